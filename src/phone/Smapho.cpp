/*
 * Switches the phone body between its pages and carries messages and replies between them and the
 * popup. A message comes down through setTalk, which marks it unread on the home page, fills the
 * talk page and sets the flags. A reply comes back up through setReply, which updates the flags,
 * the scene and the meter. PhonePop reads the two flag arrays to decide whether a heroine may get
 * another message. _start must come before the rest, since it makes the talk pages.
 */
#include "phone/Smapho.h"

#include "core/Main.h"
#include "phone/LanePageHome.h"
#include "phone/LanePageLode.h"
#include "phone/LanePageTalk.h"
#include "phone/LimePro.h"
#include "phone/PhonePop.h"
#include "phone/PhoneScene.h"

namespace veltrana {

Smapho::Smapho() : rt::MovieClip("Smapho") {
  home_ = getChild<LanePageHome>("home_page");
  loading_ = getChild<LanePageLode>("loading_page");
}

LanePageTalk* Smapho::talkPage(int charaNo) const {
  return isChara(charaNo) ? talkPages_[static_cast<std::size_t>(charaNo)] : nullptr;
}

// The talk pages are made here, under the body frame, which is then drawn above every page.
void Smapho::_start(PhonePop* pop) {
  pop_ = pop;
  if (home_) home_->_start(this);
  for (int i = 0; i < TALK_PAGE_NUM; ++i) {
    auto page = rt::make<LanePageTalk>();
    page->name = "talk_page" + std::to_string(i);
    // Only a plain pointer is kept here; the display tree, through addChild, keeps the page alive.
    talkPages_[static_cast<std::size_t>(i)] = page.get();
    addChild(page);
    page->_start(this, i);
  }
  if (auto* body = getChildByName("_body")) addChild(body->self());
}

void Smapho::_remove() {
  if (home_) home_->_remove();
  for (LanePageTalk* page : talkPages_)
    if (page) page->_remove();
}

void Smapho::_open() {
  // The loading page plays only when the phone opens on the home page; a talk page left open shows
  // at once.
  if (pageStat == 0 && loading_) loading_->gotoAndPlay(2);
  if (home_) home_->_reload();
}

void Smapho::setTalk(int limeNo) {
  const int c = LimePro::getLimeCharaNo(limeNo);
  if (!isChara(c)) return;
  if (home_) home_->setMidoku(c);
  if (LanePageTalk* page = talkPage(c))
    page->setTalk(LimePro::getLimeText(limeNo), LimePro::getSentakuArray(limeNo), LimePro::getGiwakuArray(limeNo));
  // Message 1 with reply 0 is the pair PhonePop::checkReplied reads as still waiting, so further
  // messages for her are refused until setReply or _clear.
  talkFlgArray[static_cast<std::size_t>(c)] = 1;
  replyFlgArray[static_cast<std::size_t>(c)] = 0;
}

void Smapho::openTalkPage(int charaNo) {
  LanePageTalk* page = talkPage(charaNo);
  if (!page) return;
  page->x = 0;
  page->y = 0;
  page->_open();
  pageStat = charaNo + 1;
  // The feed ad belongs to the home page, so it must not stay up over a chat.
  if (pop_) pop_->stopAd();
}

void Smapho::closeTalkPage(int charaNo) {
  LanePageTalk* page = talkPage(charaNo);
  if (!page) return;
  page->_close();
  pageStat = 0;
  if (pop_) pop_->startAd();
}

void Smapho::closeAllTalkPage() {
  for (LanePageTalk* page : talkPages_)
    if (page) page->_close();
  pageStat = 0;
  // This also runs when a message arrives on a closed phone; startAd then does nothing, because it
  // checks that the popup is fully open.
  if (pop_) pop_->startAd();
}

void Smapho::kidoku(int charaNo) {
  if (home_ && isChara(charaNo)) home_->delMidoku(charaNo);
}

// The meter moves at the tap; the result popup, opened later, only shows the change.
void Smapho::setReply(int charaNo, int giwaku) {
  if (!isChara(charaNo)) return;
  replyFlgArray[static_cast<std::size_t>(charaNo)] = 1;
  // The scene expects one change per heroine: a reply worth 5 from heroine 1 gives {0, 5}.
  std::array<int, TALK_PAGE_NUM> defs{};
  defs[static_cast<std::size_t>(charaNo)] = giwaku;
  // The scene gets the change before the meter is moved, so at that point the meter still holds
  // its old value.
  if (PhoneScene* scene = pop_ ? pop_->scene() : nullptr) scene->setKaihiPop(defs);
  Main::addGiwaku(charaNo, giwaku);
}

void Smapho::setReply2() {
  if (PhoneScene* scene = pop_ ? pop_->scene() : nullptr) scene->openKaihiPop(1, 0, 0);
}

void Smapho::_clear() {
  // With both arrays at 0 every heroine counts as replied, even one whose message was never
  // answered.
  talkFlgArray = {};
  replyFlgArray = {};
  if (home_) home_->_clear();
  for (LanePageTalk* page : talkPages_)
    if (page) page->clearTalk();
}

void Smapho::play_loop() {
  for (LanePageTalk* page : talkPages_)
    if (page) page->play_loop();
}

}  // namespace veltrana

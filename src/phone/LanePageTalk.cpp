/*
 * Runs one talk page from message to answer. setTalk() fills her bubble and the reply panel, and
 * setReply() shows the chosen answer and reports its meter change to Smapho. A change other than 0
 * starts a countdown in play_loop(), which ends by asking Smapho for the result. replyStat carries
 * this state between the calls.
 */
#include "phone/LanePageTalk.h"

#include "phone/RePanel.h"
#include "phone/Smapho.h"
#include "runtime/display/Event.h"
#include "runtime/text/TextField.h"

namespace veltrana {

LanePageTalk::LanePageTalk() : rt::MovieClip("LanePageTalk") {
  rePanel_ = getChild<RePanel>("re_panel");
  herBubble_ = getChild<rt::DisplayObjectContainer>("fukidashi1");
  myBubble_ = getChild<rt::DisplayObjectContainer>("fukidashi2");
  backBtn_ = getChild<rt::MovieClip>("back_btn");
  stop();
  visible = false;
}

// Needed before the page is used: it sets the owner and the number reported with each reply, and
// ends with an empty talk. Frames count from 1, so charaNo 1 selects frame 2.
void LanePageTalk::_start(Smapho* smapho, int charaNo) {
  smapho_ = smapho;
  index = charaNo;
  gotoAndStop(charaNo + 1);
  if (herBubble_) {
    for (const char* part : {"chara_icon", "charaName"})
      if (auto* clip = herBubble_->getChild<rt::MovieClip>(part)) clip->gotoAndStop(charaNo + 1);
  }
  if (backBtn_) backBtn_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LanePageTalk::tapBack);
  if (rePanel_) rePanel_->_start(this);
  clearTalk();
}

void LanePageTalk::_remove() {
  if (backBtn_) backBtn_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
  if (rePanel_) rePanel_->_remove();
}

// Opening the page is what marks her message as read.
void LanePageTalk::_open() {
  visible = true;
  if (smapho_) smapho_->kidoku(index);
}

void LanePageTalk::_close() { visible = false; }

// The old talk is cleared before the arguments are copied, so they must not refer to this page's
// own limeText, sentakuArray or giwakuArray.
void LanePageTalk::setTalk(const std::string& text, std::span<const std::string> sentaku, std::span<const int> giwaku) {
  clearTalk();
  limeText = text;
  sentakuArray.assign(sentaku.begin(), sentaku.end());
  giwakuArray.assign(giwaku.begin(), giwaku.end());
  showBubble(herBubble_, limeText);
  if (rePanel_) rePanel_->_set(sentakuArray);
}

// Also drops a pending result: with replyStat back at 0, play_loop() no longer reaches
// setReply2().
void LanePageTalk::clearTalk() {
  limeText.clear();
  sentakuArray.clear();
  giwakuArray.clear();
  sentakuNo = -1;
  replyStat = 0;
  dispCnt = 0;
  for (auto* bubble : {herBubble_, myBubble_}) {
    if (!bubble) continue;
    bubble->visible = false;
    if (rt::TextField* text = bubbleText(bubble)) text->setText("");
  }
  if (rePanel_) rePanel_->_clear();
}

// A number without a reply text is ignored and leaves the page as it was.
void LanePageTalk::setReply(int k) {
  if (k < 0 || k >= static_cast<int>(sentakuArray.size())) return;
  sentakuNo = k;
  showBubble(myBubble_, sentakuArray[static_cast<std::size_t>(k)]);
  // The list of changes may be shorter than the list of replies; a reply without one counts as 0.
  const int giwaku = k < static_cast<int>(giwakuArray.size()) ? giwakuArray[static_cast<std::size_t>(k)] : 0;
  if (smapho_) smapho_->setReply(index, giwaku);
  // A reply that changes nothing leaves replyStat as it is, so no result follows.
  if (giwaku != 0) {
    replyStat = 1;
    dispCnt = 0;
  }
}

// With DISP_CNT_MAX at 15, fifteen calls count up and the sixteenth shows the result. replyStat
// moves to 2 before the call, so the result is asked for once per reply.
void LanePageTalk::play_loop() {
  if (replyStat != 1) return;
  if (dispCnt < DISP_CNT_MAX) {
    ++dispCnt;
    return;
  }
  replyStat = 2;
  if (smapho_) smapho_->setReply2();
}

// Ignored while a result is pending, so the page can't be left by this button between a reply and
// its result.
void LanePageTalk::tapBack() {
  if (replyStat == 1 || !smapho_) return;
  smapho_->closeTalkPage(index);
}

// Null when the bubble, its balloon or the text field is absent; callers then leave the text
// alone.
rt::TextField* LanePageTalk::bubbleText(rt::DisplayObjectContainer* bubble) {
  auto* balloon = bubble ? bubble->getChild<rt::DisplayObjectContainer>("fukidashi") : nullptr;
  return balloon ? balloon->getChild<rt::TextField>("talk_text") : nullptr;
}

void LanePageTalk::showBubble(rt::DisplayObjectContainer* bubble, const std::string& text) {
  if (!bubble) return;
  if (rt::TextField* field = bubbleText(bubble)) field->setText(text);
  bubble->visible = true;
}

}  // namespace veltrana

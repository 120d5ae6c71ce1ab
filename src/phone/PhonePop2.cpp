/*
 * Shows a phone whose pages, bubbles and call overlay are set entirely by calls from outside. The
 * current frame of the inner smapho clip is the record of which page is up: 1 for home, 2 and 3
 * for the chats of heroines 0 and 1. The bubble calls do nothing until dispTalk has left the home
 * frame. The chat itself is kept nowhere but in the slot clips, so scrolling reads a bubble back
 * from one slot and writes it into the next.
 */
#include "phone/PhonePop2.h"

#include "runtime/text/TextField.h"

namespace veltrana {

namespace {

constexpr double kParkedX = 5000;

rt::DisplayObjectContainer* balloonOf(rt::MovieClip& slot) { return slot.getChild<rt::DisplayObjectContainer>("fukidashi"); }

rt::TextField* textOf(rt::MovieClip& slot) {
  auto* balloon = balloonOf(slot);
  return balloon ? balloon->getChild<rt::TextField>("talk_text") : nullptr;
}

rt::MovieClip* photoOf(rt::MovieClip& slot) { return slot.getChild<rt::MovieClip>("photo_mc"); }

}  // namespace

PhonePop2::PhonePop2() : rt::MovieClip("PhonePop2") {
  // The remaining methods test this pointer or go through a helper that does, so a symbol without
  // the child leaves the phone blank.
  smapho_ = getChild<rt::MovieClip>("smapho");
  // Taps go through to the play screen: a page that only shows the phone waits for a tap on the tap field.
  mouseEnabled = false;
  mouseChildren = false;
  addFrameScript(1, [this] {
    stop();
    visible = false;
    if (auto* haikei = getChildByName("haikei")) haikei->alpha = 0;
  });
  addFrameScript(2, [this] { visible = true; });
  addFrameScript(14, [this] {
    stop();
    stat = 2;
  });
  addFrameScript(28, [this] {
    x = kParkedX;
    stat = 0;
    visible = false;
  });
  if (smapho_) smapho_->gotoAndStop(FRAME_HOME);
  // The clip already stands on the home frame, so this only switches both unread marks off.
  dispHome();
}

std::optional<double> PhonePop2::inspect(std::string_view key) const {
  if (key == "stat") return stat;
  return rt::MovieClip::inspect(key);
}

void PhonePop2::_open() {
  // A call during the closing slide is dropped, not queued; the phone can open again once frame 28
  // has set stat to 0.
  if (stat != 0) return;
  stat = 1;
  x = 0;
  y = 0;
  visible = true;
  gotoAndPlay("OPEN");
}

bool PhonePop2::_close() {
  // Closing is allowed in the middle of the opening as well, so _remove also works on a phone that
  // is still sliding in.
  if (stat != 1 && stat != 2) return false;
  stat = 3;
  gotoAndPlay("CLOSE");
  return true;
}

rt::MovieClip* PhonePop2::homeRow(int i) const {
  auto* home = smapho_ ? smapho_->getChild<rt::DisplayObjectContainer>("home_page") : nullptr;
  return home ? home->getChild<rt::MovieClip>("list" + std::to_string(i)) : nullptr;
}

rt::DisplayObjectContainer* PhonePop2::talkPage() const {
  return smapho_ ? smapho_->getChild<rt::DisplayObjectContainer>("talk_page") : nullptr;
}

rt::MovieClip* PhonePop2::slot(int i) const {
  auto* page = talkPage();
  return page ? page->getChild<rt::MovieClip>("fukidashi" + std::to_string(i)) : nullptr;
}

rt::MovieClip* PhonePop2::telephone() const {
  auto* page = talkPage();
  return page ? page->getChild<rt::MovieClip>("telephone_page") : nullptr;
}

bool PhonePop2::talkShown() const { return smapho_ && smapho_->currentFrame() != FRAME_HOME; }

void PhonePop2::setRowMark(int i, bool on) {
  rt::MovieClip* row = homeRow(i);
  if (!row) return;
  // Row 0 stops on frame 1 and row 1 on frame 2, one frame per heroine.
  row->gotoAndStop(i + 1);
  if (auto* mark = row->getChildByName("midoku_mark")) mark->visible = on;
}

void PhonePop2::dispHome(int midokuFlg0, int midokuFlg1) {
  if (!smapho_) return;
  if (smapho_->currentFrame() != FRAME_HOME) smapho_->gotoAndStop(FRAME_HOME);
  setRowMark(0, midokuFlg0 != 0);
  setRowMark(1, midokuFlg1 != 0);
}

void PhonePop2::dispTalk(int charaNo) {
  if (!smapho_ || (charaNo != 0 && charaNo != 1)) return;
  // Asking for the chat already shown keeps its bubbles. Going through dispHome in between changes
  // the frame, so the same chat then starts empty.
  if (smapho_->currentFrame() == charaNo + 2) return;
  smapho_->gotoAndStop(charaNo + 2);
  // Hidden slots are what freeSlot takes for empty, so hiding them is enough to restart the chat
  // at slot 0; their old contents are overwritten later.
  hideTalk();
}

void PhonePop2::hideTalk() {
  if (rt::MovieClip* call = telephone()) call->visible = false;
  for (int i = 0; i < FUKIDASHI_NUM; ++i)
    if (rt::MovieClip* s = slot(i)) s->visible = false;
}

// Heroine 0's chat is on frame 2 and gives bubble frame 1, heroine 1's is on frame 3 and gives 2,
// and the other side's bubbles use 3. There is no null test for smapho_, so callers check
// talkShown first.
int PhonePop2::bubbleFrame(int oreFlg) const { return oreFlg == 1 ? FRAME_ORE : smapho_->currentFrame() - 1; }

void PhonePop2::dispMsg(const std::string& msg, int oreFlg) {
  if (!talkShown()) return;
  if (rt::MovieClip* call = telephone()) call->visible = false;
  if (rt::MovieClip* s = freeSlot()) write(*s, {bubbleFrame(oreFlg), msg, true, 1});
}

void PhonePop2::dispPhoto(int photoNo, int oreFlg) {
  // A text bubble leaves the photo clip on frame 1, and photo 1 goes to frame 2.
  if (!talkShown()) return;
  if (rt::MovieClip* s = freeSlot()) write(*s, {bubbleFrame(oreFlg), "", false, photoNo + 1});
}

void PhonePop2::dispTelephone(int telephoneStat) {
  if (!talkShown()) return;
  rt::MovieClip* call = telephone();
  if (!call) return;
  call->gotoAndStop(telephoneStat + 1);
  call->visible = true;
}

rt::MovieClip* PhonePop2::freeSlot() {
  for (int i = 0; i < FUKIDASHI_NUM; ++i) {
    rt::MovieClip* s = slot(i);
    if (s && !s->visible) return s;
  }
  // With all slots taken, slot 1 is copied to 0, 2 to 1 and 3 to 2. The order must rise, or a
  // bubble would be overwritten before it was read. The last slot is returned still holding its
  // old bubble, which the caller's write replaces.
  for (int i = 1; i < FUKIDASHI_NUM; ++i) {
    rt::MovieClip* from = slot(i);
    rt::MovieClip* to = slot(i - 1);
    if (from && to) write(*to, read(*from));
  }
  return slot(FUKIDASHI_NUM - 1);
}

PhonePop2::Bubble PhonePop2::read(rt::MovieClip& s) const {
  Bubble b;
  b.frame = s.currentFrame();
  if (rt::TextField* text = textOf(s)) b.text = text->text();
  if (auto* balloon = balloonOf(s)) b.balloonShown = balloon->visible;
  if (rt::MovieClip* photo = photoOf(s)) b.photoFrame = photo->currentFrame();
  return b;
}

void PhonePop2::write(rt::MovieClip& s, const Bubble& b) {
  // The frame comes first, so that the text, balloon and photo are looked up in the slot as that
  // frame shows it.
  s.gotoAndStop(b.frame);
  if (rt::TextField* text = textOf(s)) text->setText(b.text);
  if (auto* balloon = balloonOf(s)) balloon->visible = b.balloonShown;
  if (rt::MovieClip* photo = photoOf(s)) photo->gotoAndStop(b.photoFrame);
  s.visible = true;
}

}  // namespace veltrana

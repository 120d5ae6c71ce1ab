/*
 * Runs the reply panel with two separate values: stat follows the sliding, setFlg says whether a
 * message still needs an answer. _set fills the buttons and arms the panel, the toggle opens or
 * shuts it, and a pick disarms it and reports to the talk page. The scripts on frames 8 and 15
 * finish the slides, and what the end of a shut does depends on setFlg at that moment. _start must
 * run before any tap can arrive, as it adds the listeners.
 */
#include "phone/RePanel.h"

#include "phone/LanePageTalk.h"
#include "runtime/display/Event.h"
#include "runtime/text/TextField.h"

namespace veltrana {

namespace {
// Frames of the toggle clip.
constexpr int kToggleNothing = 1;
constexpr int kToggleWaiting = 2;
constexpr int kToggleOpen = 3;
}  // namespace

RePanel::RePanel() : rt::MovieClip("RePanel") {
  if (auto* in = getChild<rt::DisplayObjectContainer>("_in")) {
    reBtn_ = in->getChild<rt::MovieClip>("re_btn");
    for (int k = 0; k < SENTAKU_NUM; ++k)
      buttons_[static_cast<std::size_t>(k)] = in->getChild<rt::MovieClip>("sentaku" + std::to_string(k));
  }
  addFrameScript(1, [this] {
    stop();
    showButtons(false);
  });
  addFrameScript(2, [this] { showButtons(true); });
  addFrameScript(8, [this] { endOpening(); });
  addFrameScript(15, [this] { endShutting(); });
}

std::optional<double> RePanel::inspect(std::string_view key) const {
  if (key == "stat") return stat;
  return rt::MovieClip::inspect(key);
}

void RePanel::_start(LanePageTalk* talkPage) {
  talkPage_ = talkPage;
  if (reBtn_) {
    reBtn_->gotoAndStop(kToggleNothing);
    reBtn_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &RePanel::tapToggle);
  }
  setFlg = 0;
  for (int k = 0; k < SENTAKU_NUM; ++k) {
    rt::MovieClip* button = sentakuBtn(k);
    if (!button) continue;
    button->mouseChildren = false;  // a tap anywhere on the button is the button's
    // The copy of k tells the shared handler which button was tapped.
    button->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this, k](rt::Event&) { tapSentaku(k); }, this);
  }
}

void RePanel::_remove() {
  if (reBtn_) reBtn_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
}

void RePanel::_set(std::span<const std::string> sentakuArray) {
  // Extra texts are ignored, and with fewer than three the remaining buttons keep what they had,
  // which after _clear is nothing.
  for (int k = 0; k < SENTAKU_NUM && k < static_cast<int>(sentakuArray.size()); ++k)
    if (rt::TextField* text = buttonText(k)) text->setText(sentakuArray[static_cast<std::size_t>(k)]);
  if (reBtn_) reBtn_->gotoAndStop(kToggleWaiting);
  setFlg = 1;
}

// Back to the shut frame as well: a panel cleared while it stood open would otherwise keep showing its buttons.
void RePanel::_clear() {
  stat = 0;
  for (int k = 0; k < SENTAKU_NUM; ++k)
    if (rt::TextField* text = buttonText(k)) text->setText("");
  if (reBtn_) reBtn_->gotoAndStop(kToggleNothing);
  setFlg = 0;
  gotoAndStop(1);
}

void RePanel::tapToggle() {
  // Without a waiting message the toggle is dead, and taps during either slide match neither
  // branch below, so a slide is not restarted halfway.
  if (setFlg != 1) return;
  if (stat == 0) {
    stat = 1;
    gotoAndPlay("OPEN");
  } else if (stat == 2) {
    shut();
  }
}

// A pick while the panel still slides in shuts it too, so that it never stays open with nothing to answer.
void RePanel::tapSentaku(int k) {
  if (setFlg != 1) return;
  if (reBtn_) reBtn_->gotoAndStop(kToggleNothing);
  // A pick made while the toggle is already shutting the panel lets that slide run on; frame 15
  // finds setFlg at 0 and empties the panel.
  if (stat == 1 || stat == 2) shut();
  // From here a second tap on any reply button is turned away by the test at the top, so one
  // message cannot be answered twice.
  setFlg = 0;
  if (talkPage_) {
    // The panel's own state is settled before the talk page hears of the choice, and sentakuNo is
    // in place before setReply runs.
    talkPage_->sentakuNo = k;
    talkPage_->setReply(k);
  }
}

void RePanel::shut() {
  stat = 3;
  gotoAndPlay("CLOSE");
}

void RePanel::endOpening() {
  stop();
  // If the message was picked or cleared in the meantime, the panel must not be marked open.
  if (setFlg == 1 && stat == 1) {
    stat = 2;
    if (reBtn_) reBtn_->gotoAndStop(kToggleOpen);
  }
}

void RePanel::endShutting() {
  // An answered panel is emptied only now, so its texts stay readable while it slides out. If _set
  // delivered a new message during the slide, setFlg is 1 again and the new texts are kept, with
  // the toggle back to waiting.
  if (setFlg == 0) {
    _clear();
  } else if (stat == 3) {
    stat = 0;
    if (reBtn_) reBtn_->gotoAndStop(kToggleWaiting);
  }
}

void RePanel::showButtons(bool on) {
  for (rt::MovieClip* button : buttons_)
    if (button) button->visible = on;
}

rt::TextField* RePanel::buttonText(int k) const {
  rt::MovieClip* button = sentakuBtn(k);
  return button ? button->getChild<rt::TextField>("sentaku_text") : nullptr;
}

}  // namespace veltrana

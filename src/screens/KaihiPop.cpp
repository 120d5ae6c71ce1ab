/*
 * Shows how a change moves two meters from their old values to their clamped new ones. _set comes
 * first: it copies the meters, works out the change that fits the range and displays the starting
 * values. _open then plays the opening, whose scripts start the ad and finally set stat to 2, from
 * where play_loop counts the values and reveals the close button. A tap marks the popup as closing
 * and tells the scene; _close plays the closing frames, whose last script parks the clip.
 */
#include "screens/KaihiPop.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/GameShell.h"
#include "core/Main.h"
#include "runtime/display/Event.h"
#include "runtime/text/TextField.h"

namespace veltrana {

namespace {

constexpr double kParkedX = 5000;
constexpr int kAdStartFrame = 47;
constexpr int kOpenFrame = 57;
constexpr int kEndFrame = 66;
// Without an ad the gauges sit lower, and the close button leaves its place beside the ad for the middle of the
// place the ad would take.
constexpr double kNoAdGaugeShift = 150;
constexpr double kNoAdCloseShiftX = -160;
constexpr double kNoAdCloseShiftY = 30;

std::string percent(int value) { return std::to_string(value) + "%"; }

// A fall is good news for the player: it is drawn in its own colour, never in the authored red of a rise.
constexpr std::string_view kFallColour = "#2E8B57";

// The change as asked for: "+5%", "-3%", or nothing for no change.
void showChange(rt::TextField& field, int change) {
  if (change < 0) {
    field.setHtmlText("<font color=\"" + std::string(kFallColour) + "\">" + percent(change) + "</font>");
    return;
  }
  // A rise needs its plus sign added, while a negative number already brings its minus.
  field.setText(change > 0 ? "+" + percent(change) : "");
}

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

KaihiPop::KaihiPop() : rt::MovieClip("KaihiPop") {
  gaugeHolder_ = getChild<rt::DisplayObjectContainer>("giwaku_gauge");
  closeBtn_ = getChildByName("close_btn");
  // The authored places are kept so that _open can set each layout from them, without shifts
  // adding up over several openings.
  if (gaugeHolder_) gaugeStdY = gaugeHolder_->y;
  if (closeBtn_) {
    closeBtnStdX = closeBtn_->x;
    closeBtnStdY = closeBtn_->y;
  }
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kAdStartFrame, [this] { startAd(); });
  addFrameScript(kOpenFrame, [this] { endOpening(); });
  addFrameScript(kEndFrame, [this] { park(); });
}

// Closed until it is opened, whatever the authored placement says: hidden and off the stage.
void KaihiPop::constructed() {
  rt::MovieClip::constructed();
  park();
}

std::optional<double> KaihiPop::inspect(std::string_view key) const {
  // Lets another clip read the state by name without knowing this type, the way quitPopShowing
  // asks the quit popup.
  if (key == "stat") return stat;
  return rt::MovieClip::inspect(key);
}

rt::TextField* KaihiPop::giwakuText(int i) const { return getChild<rt::TextField>("giwaku" + std::to_string(i) + "_text"); }

rt::MovieClip* KaihiPop::effect(int i) const { return getChild<rt::MovieClip>("giwaku" + std::to_string(i) + "_eff"); }

rt::TextField* KaihiPop::effectText(int i) const {
  rt::MovieClip* eff = effect(i);
  auto* in = eff ? eff->getChild<rt::DisplayObjectContainer>("_in") : nullptr;
  return in ? in->getChild<rt::TextField>("giwaku_text") : nullptr;
}

rt::DisplayObject* KaihiPop::gauge(int i) const {
  return gaugeHolder_ ? gaugeHolder_->getChildByName("gauge" + std::to_string(i)) : nullptr;
}

void KaihiPop::_start(Scene* scene, GameShell* main) {
  scene_ = scene;
  main_ = main;
  if (closeBtn_) closeBtn_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &KaihiPop::tapClose);
}

void KaihiPop::_set(std::array<int, CHARA_NUM> requested) {
  dispCnt = 0;
  dispCntMax = 0;
  // This copy is where the count starts, so the meters must still hold their old values when _set
  // runs.
  giwakuArray = Main::giwakuArray;
  for (int i = 0; i < CHARA_NUM; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int before = giwakuArray[k];
    if (rt::TextField* text = effectText(i)) showChange(*text, requested[k]);
    // The effect text states the full request, but the count uses only what fits. If the maximum
    // were 100, a meter at 97 asked for +5 would announce "+5%" and count 3 points.
    const int cut = std::clamp(before + requested[k], Main::GIWAKU_MIN, Main::GIWAKU_MAX) - before;
    giwakuDefArray[k] = cut;
    dispDefArray[k] = sign(cut);
    dispGiwakuArray[k] = before;
    // The larger change sets the length of the count: changes of 3 and -5 take 5 steps, and the
    // first meter rests after 3.
    dispCntMax = std::max(dispCntMax, std::abs(cut));
  }
  showValues();
}

void KaihiPop::_open(int modeNo, int limeThroughFlg0, int limeThroughFlg1) {
  if (stat != 0) return;
  Main::kaihiSound.play(Main::soundTransform100);
  // The popup must be back at the origin before setAd, which adds x and y to the ad's place; the
  // parked x would carry the ad off the stage.
  x = 0;
  y = 0;
  stat = 1;
  visible = true;
  if (auto* logo = getChild<rt::MovieClip>("logo")) logo->gotoAndStop(modeNo + 1);
  gotoAndPlay("OPEN");
  if (closeBtn_) closeBtn_->visible = false;
  alpha = 1;
  show("lime_mark0", limeThroughFlg0 != 0);
  show("lime_mark1", limeThroughFlg1 != 0);
  if (gaugeHolder_) gaugeHolder_->visible = false;
  // Asked once, so the gauges, the button and the ad placement all follow the same answer.
  const bool withAd = adGateOpen();
  if (gaugeHolder_) gaugeHolder_->y = gaugeStdY + (withAd ? 0 : kNoAdGaugeShift);
  if (closeBtn_) {
    closeBtn_->x = closeBtnStdX + (withAd ? 0 : kNoAdCloseShiftX);
    closeBtn_->y = closeBtnStdY + (withAd ? 0 : kNoAdCloseShiftY);
  }
  if (withAd) setAd();
}

void KaihiPop::_close() {
  stat = 3;
  gotoAndPlay("CLOSE");
  stopAd();
}

void KaihiPop::play_loop() {
  if (stat == 2) countStep();
  // tapClose already sets 3, so the fade begins with the tap. It takes ten frames from 1 to 0, and
  // _open restores the opacity.
  if (stat == 3) alpha = std::max(0.0, alpha - 0.1);
}

// One point a frame toward the new values; the frame after the last step shows the exact values and the button.
void KaihiPop::countStep() {
  if (dispCnt < dispCntMax) {
    ++dispCnt;
    for (int i = 0; i < CHARA_NUM; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // Each step is one point in the direction of the change, so a meter lands exactly on its
      // final value and then stays there.
      if (dispGiwakuArray[k] != finalValue(i)) dispGiwakuArray[k] += dispDefArray[k];
    }
    showValues();
  } else if (dispCnt == dispCntMax) {
    for (int i = 0; i < CHARA_NUM; ++i) dispGiwakuArray[static_cast<std::size_t>(i)] = finalValue(i);
    showValues();
    if (closeBtn_) closeBtn_->visible = true;
    // Moves the counter past the maximum so this branch runs once. With no change at all both are
    // 0, and the button appears on the first counted frame.
    ++dispCnt;
  }
}

void KaihiPop::showValues() {
  for (int i = 0; i < CHARA_NUM; ++i) {
    const int value = dispGiwakuArray[static_cast<std::size_t>(i)];
    if (rt::TextField* text = giwakuText(i)) text->setText(percent(value));
    // If the range were 100 points wide, each point would be 150 / 100 = 1.5 high and a value of
    // 40 would draw a bar of 60.
    if (rt::DisplayObject* bar = gauge(i))
      bar->setHeight(static_cast<double>(GIWAKU_GAUGE_HEIGHT) / (Main::GIWAKU_MAX - Main::GIWAKU_MIN) * value);
  }
}

void KaihiPop::tapClose() {
  if (stat != 2) return;
  Main::clickSound.play(Main::clickSoundTransform);
  // Set at once, so a second tap before the scene reacts is refused by the check above.
  stat = 3;
  if (closeBtn_) closeBtn_->visible = false;
  if (scene_) scene_->closeKaihiPop();
}

void KaihiPop::endOpening() {
  stop();
  stat = 2;
  dispCnt = 0;
  for (int i = 0; i < CHARA_NUM; ++i)
    if (rt::MovieClip* eff = effect(i)) eff->gotoAndPlay(2);
  if (gaugeHolder_) gaugeHolder_->visible = true;
  startAd();
}

void KaihiPop::park() {
  stat = 0;
  visible = false;
  x = kParkedX;
}

bool KaihiPop::adGateOpen() const { return main_ && main_->sinsaCheck(); }

// The quit popup beside it on the play screen carries the same slot.
bool KaihiPop::quitPopShowing() const {
  // The quit popup is looked up as a sibling by name; if it is absent or reports no stat, it
  // counts as closed.
  auto* screen = parent();
  auto* quit = screen ? screen->getChildByName("playEnd_pop") : nullptr;
  return quit && quit->inspect("stat").value_or(0) != 0;
}

void KaihiPop::setAd() {
  rt::DisplayObject* dummy = getChildByName("ad_dummy");
  if (!main_ || !dummy) return;
  main_->setAd(GameShell::AD_300_250, x + dummy->x, y + dummy->y, dummy->width(), dummy->height(), AD_RELOAD_SEC);
}

void KaihiPop::startAd() {
  if (adGateOpen() && !quitPopShowing()) main_->startAd(GameShell::AD_300_250);
}

void KaihiPop::stopAd() {
  if (main_) main_->stopAd(GameShell::AD_300_250);
}

void KaihiPop::_remove() {
  if (closeBtn_) closeBtn_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
  stop();
  park();
}

void KaihiPop::show(const char* child, bool on) {
  if (auto* c = getChildByName(child)) c->visible = on;
}

}  // namespace veltrana

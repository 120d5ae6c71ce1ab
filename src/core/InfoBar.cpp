/*
 * Runs the bar as two small state machines, stat for the bar itself and menuBarStat for the menu
 * that slides out of it, both going 0 closed, 1 opening, 2 open, 3 closing. The open and close
 * calls set the passing states and start a timeline run; frame scripts on OPEN_FRAME and END_FRAME
 * then settle them at 2 or 0. _start must come first, since it supplies the scene and Main
 * pointers that the other calls dereference. Taps count only while stat is 2, and all but the menu
 * button's end in the scene opening a popup.
 */
#include "core/InfoBar.h"

#include <string>

#include "core/GameScene.h"
#include "core/Main.h"
#include "runtime/display/Event.h"
#include "runtime/text/TextField.h"

namespace veltrana {

namespace {
constexpr const char* kGaugeParts[] = {"_in.giwaku_gauge", "_in.giwaku0_text", "_in.giwaku1_text", "_in.giwaku_panel"};

constexpr std::string_view kTitleBtn = "_in.menu_bar._in.title_btn";
constexpr std::string_view kSctSelectBtn = "_in.menu_bar._in.sctSelect_btn";
constexpr std::string_view kSettingBtn = "_in.menu_bar._in.setting_btn";
constexpr std::string_view kLogBtn = "_in.menu_bar._in.log_btn";
constexpr std::string_view kMenuBtn = "_in.menu_btn";

// Builds the path of a numbered part: head "_in.giwaku", i = 1 and tail "_text" give
// "_in.giwaku1_text".
std::string charaPart(const char* head, int i, const char* tail) { return head + std::to_string(i) + tail; }

void playClick() { Main::clickSound.play(Main::clickSoundTransform); }
}  // namespace

InfoBar::InfoBar() : PopClip("InfoBar", Closed::InPlace) {
  holdOnFirstFrame(true);
  addFrameScript(OPEN_FRAME, [this] { _stop(); });
  addFrameScript(END_FRAME, [this] { _end(); });
  menuBar = clipPart("_in.menu_bar");
  if (menuBar) {
    menuBar->addFrameScript(OPEN_FRAME, [this] { stopMenuBar(); });
    menuBar->addFrameScript(END_FRAME, [this] { endMenuBar(); });
  }
  // The percent texts take no touches, so a tap on one goes to whatever lies beneath it.
  for (int i = 0; i < CHARA_NUM; ++i)
    if (auto* text = part(charaPart("_in.giwaku", i, "_text"))) text->mouseEnabled = false;
}

void InfoBar::_start(GameScene* scene, Main* main) {
  scene_ = scene;
  main_ = main;
  stat = 0;
  gotoAndStop(1);
  visible = false;
  menuBarStat = 0;
  menuBarCnt = 0;
  if (menuBar) menuBar->gotoAndStop(1);
  for (const auto& [path, handler] : controls()) onTap(path, this, handler);
}

void InfoBar::_remove() {
  stop();
  stat = 0;
  visible = false;
  for (const auto& control : controls()) dropTaps(control.first);
}

// _start and _remove both walk this one list, so every handler added is dropped again by the same
// path.
const std::array<InfoBar::Control, 6>& InfoBar::controls() {
  static const std::array<Control, 6> list{{{kTitleBtn, &InfoBar::_title_btn},
                                            {kSctSelectBtn, &InfoBar::_sctSelect_btn},
                                            {kSettingBtn, &InfoBar::_setting_btn},
                                            {kLogBtn, &InfoBar::_log_btn},
                                            {kMenuBtn, &InfoBar::_menu_btn},
                                            {"_in.giwaku_gauge", &InfoBar::_giwaku_gauge}}};
  return list;
}

void InfoBar::_open(int dayNo) {
  dispGauge();
  // A bar already open has just had its gauges refreshed; its day badge and timeline are left
  // alone.
  if (stat == 2) return;
  stat = 1;
  if (auto* text = textPart("_in.day_mc.day_text")) text->setText(std::to_string(dayNo));
  setShown("_in.day_mc", dayNo >= 1 && dayNo <= 5);
  gotoAndPlay("OPEN");
}

void InfoBar::_close() {
  if (stat == 0) return;
  stat = 3;
  gotoAndPlay("CLOSE");
  // The icon ad stops as the closing run begins, whereas _stop starts it only once the bar has
  // come to rest.
  scene_->stopIconAd();
  closeMenuBar();
}

void InfoBar::_stop() {
  stop();
  stat = 2;
  scene_->startIconAd();
}

void InfoBar::_end() {
  stop();
  stat = 0;
  visible = false;
}

void InfoBar::dispGauge() {
  const int sectionNo = main_->sectionNo;
  // Sections below 2 and section 3 hide the gauges, yet their heights and texts are still worked
  // out below.
  const bool shown = sectionNo == 2 || sectionNo >= 4;
  for (const char* p : kGaugeParts) setShown(p, shown);
  // The label offers the explanation only where a tap on the gauges opens it.
  if (auto* title = clipPart("_in.giwaku_panel.title_mc"))
    title->gotoAndStop(scene_->holdsTutoPop() ? TITLE_TAP_FRAME : TITLE_PLAIN_FRAME);
  for (int i = 0; i < CHARA_NUM; ++i) {
    const int giwaku = Main::giwakuArray[static_cast<std::size_t>(i)];
    // Height grows in proportion to the value: over a range of 100, a value of 40 would give 150 /
    // 100 * 40 = 60.
    const double height = GIWAKU_GAUGE_HEIGHT / (Main::GIWAKU_MAX - Main::GIWAKU_MIN) * giwaku;
    giwakuGaugeArray[static_cast<std::size_t>(i)] = height;
    if (auto* gauge = part(charaPart("_in.giwaku_gauge.gauge", i, ""))) gauge->setHeight(height);
    if (auto* text = textPart(charaPart("_in.giwaku", i, "_text"))) text->setText(std::to_string(giwaku) + "%");
  }
}

void InfoBar::openMenuBar() {
  // A closing menu can be turned round in mid-slide; one opening or open is left as it is.
  if (menuBarStat != 0 && menuBarStat != 3) return;
  menuBarStat = 1;
  if (menuBar) menuBar->gotoAndPlay("OPEN");
  if (auto* button = clipPart(kMenuBtn)) button->gotoAndStop(2);
}

void InfoBar::closeMenuBar() {
  if (menuBarStat != 1 && menuBarStat != 2) return;
  menuBarStat = 3;
  if (menuBar) menuBar->gotoAndPlay("CLOSE");
  if (auto* button = clipPart(kMenuBtn)) button->gotoAndStop(1);
}

void InfoBar::stopMenuBar() {
  // A menu told to close while still opening keeps state 3 here. The idle count restarts with each
  // completed opening.
  if (menuBarStat != 1) return;
  menuBarStat = 2;
  menuBarCnt = 0;
}

void InfoBar::endMenuBar() {
  if (menuBarStat == 3) menuBarStat = 0;
}

void InfoBar::play_loop() {
  if (menuBarStat != 2) return;
  // Counts calls only while the menu is fully open; after MENU_BAR_CNT_MAX of them the next call
  // closes it. Tapping an entry does not reset the count.
  if (menuBarCnt < MENU_BAR_CNT_MAX) {
    ++menuBarCnt;
    return;
  }
  menuBarCnt = 0;
  closeMenuBar();
}

void InfoBar::_menu_btn() {
  if (stat != 2) return;
  playClick();
  if (menuBarStat == 0 || menuBarStat == 3)
    openMenuBar();
  else
    closeMenuBar();
}

void InfoBar::_giwaku_gauge() {
  if (stat != 2) return;
  playClick();
  scene_->openTutoPop();
}

// Callers open their popup only on true, so a tap while the bar is sliding does nothing.
bool InfoBar::tapEntry(std::string_view path) {
  if (stat != 2) return false;
  if (auto* entry = clipPart(path)) entry->gotoAndPlay("TAP");
  playClick();
  return true;
}

void InfoBar::_title_btn() {
  if (tapEntry(kTitleBtn)) scene_->openPlayEndPop();
}

void InfoBar::_sctSelect_btn() {
  if (tapEntry(kSctSelectBtn)) scene_->openSctSelectPop();
}

void InfoBar::_setting_btn() {
  if (tapEntry(kSettingBtn)) scene_->openSettingPop();
}

void InfoBar::_log_btn() {
  if (tapEntry(kLogBtn)) scene_->openLogPop();
}

}  // namespace veltrana

#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/Main.h"
#include "screens/PopClip.h"

namespace veltrana {

class GameScene;

// The bar at the top of story play: the day badge, both suspicion gauges with their percent texts, and a
// menu button that slides out the menu bar (title, retry list, settings, backlog). A menu left alone closes
// itself after three seconds; a tap on the gauges opens the tutorial.
class InfoBar : public PopClip {
 public:
  static constexpr int CHARA_NUM = 2;
  static constexpr double GIWAKU_GAUGE_HEIGHT = 150;
  static constexpr int MENU_BAR_CNT_MAX = Main::FRAME_RATE * 3;
  static constexpr int OPEN_FRAME = 7;
  static constexpr int END_FRAME = 12;
  // Frames of the gauges' label: with the tap's promise, and without it.
  static constexpr int TITLE_TAP_FRAME = 1;
  static constexpr int TITLE_PLAIN_FRAME = 2;

  InfoBar();

  int menuBarStat = 0;  // 0 closed, 1 opening, 2 open, 3 closing
  int menuBarCnt = 0;
  rt::MovieClip* menuBar = nullptr;
  std::array<double, CHARA_NUM> giwakuGaugeArray{};

  void _start(GameScene* scene, Main* main);
  void _remove();
  // The chapter number: the day badge shows only for days 1 to 5.
  void _open(int dayNo);
  void _close();
  void _stop();
  void _end();
  void play_loop();

  void dispGauge();
  void openMenuBar();
  void closeMenuBar();
  void stopMenuBar();
  void endMenuBar();

 private:
  using Control = std::pair<std::string_view, void (InfoBar::*)()>;
  // The six controls the bar listens on, by path.
  static const std::array<Control, 6>& controls();
  // An entry touched on an open bar plays its "TAP" run and the click; false while the bar is not open.
  bool tapEntry(std::string_view path);
  void _menu_btn();
  void _giwaku_gauge();
  void _title_btn();
  void _sctSelect_btn();
  void _setting_btn();
  void _log_btn();

  GameScene* scene_ = nullptr;
  Main* main_ = nullptr;
};

}  // namespace veltrana

#pragma once

#include "screens/FadePop.h"

namespace veltrana {

class GameShell;
class Main;
class SettingOwner;

// Music on or off, sound effects on or off and the text speed 0 to 2, read from and written to Main at once.
// Carries the icon ad slot 2 while fully open.
class SettingPop : public FadePop {
 public:
  SettingPop();

  void _start(SettingOwner& scene, Main& main, GameShell& shell);
  void _open();

  void _bgm_btn();
  void _se_btn();
  void _late_btn();
  void _fast_btn();
  void _close_btn();

 private:
  static constexpr int ICON_RELOAD_SEC = 40;
  static constexpr int TEXT_SPEED_MAX = 2;

  void fullyOpened() override;
  void closing() override;
  void dropListeners() override;
  void redraw();
  void stepTextSpeed(int step);

  SettingOwner* scene_ = nullptr;
  Main* main_ = nullptr;
  GameShell* shell_ = nullptr;
};

}  // namespace veltrana

#pragma once

#include "screens/FadePop.h"

namespace veltrana {

class GameShell;
class PopupScene;

// The quit question: return to the title (mode 0) or end the replay (any other mode). Carries ad slot 6
// while the ad gate is open, in its ad layout (own frame 1); frame 2 is the layout without ad.
class PlayEndPop : public FadePop {
 public:
  static constexpr const char* TITLE_QUESTION = "返回标题画面吗？";
  static constexpr const char* REPLAY_QUESTION = "结束播放\n结局吗？";

  PlayEndPop();

  void _start(PopupScene& scene, GameShell& shell);
  void _open(int autoModeFlg = 0);

  void _yes_btn();
  void _no_btn();

 private:
  static constexpr int AD_RELOAD_SEC = 60;

  void fullyOpened() override;
  void closing() override;
  void dropListeners() override;

  PopupScene* scene_ = nullptr;
  GameShell* shell_ = nullptr;
};

}  // namespace veltrana

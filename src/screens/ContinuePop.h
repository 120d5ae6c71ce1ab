#pragma once

#include "screens/PopClip.h"

namespace veltrana {

class GameShell;
class PopupScene;

// The chapter-end card: plays at least 200 frames with ad slot 5 over `ad_dummy`, then holds; from then a
// tap anywhere on it has the play screen build the next play screen. It stays held until the screen goes.
class ContinuePop : public PopClip {
 public:
  static constexpr int AD_FRAME = 62;
  static constexpr int HOLD_FRAME = 200;

  ContinuePop();

  void _start(PopupScene& scene, GameShell& shell);
  void _open();
  // Hides at once; only _remove calls it.
  void _close();
  void _remove();
  void _tap();

 private:
  static constexpr int AD_RELOAD_SEC = 60;

  void startAd();

  PopupScene* scene_ = nullptr;
  GameShell* shell_ = nullptr;
};

}  // namespace veltrana

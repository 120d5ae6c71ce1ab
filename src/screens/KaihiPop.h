#pragma once

#include <array>

#include "runtime/display/MovieClip.h"

namespace rt {
class TextField;
}

namespace veltrana {

class GameShell;

// The suspicion result: both meters as they stood, a short effect stating each change, then both values and
// gauges counting one point a frame to their new values before the close button shows. It only shows a change;
// whoever opens it has added (or adds) the change to the meters itself.
class KaihiPop : public rt::MovieClip {
 public:
  // What the popup asks of the play screen it lives in.
  class Scene {
   public:
    virtual ~Scene() = default;
    virtual void closeKaihiPop() = 0;
  };

  static constexpr int CHARA_NUM = 2;
  static constexpr int GIWAKU_GAUGE_HEIGHT = 150;
  static constexpr int AD_RELOAD_SEC = 60;
  static constexpr int MODE_NAZO = 0;
  static constexpr int MODE_LIME = 1;

  KaihiPop();

  // 0 closed, 1 opening, 2 open, 3 closing.
  int stat = 0;
  std::array<int, CHARA_NUM> giwakuArray{};
  std::array<int, CHARA_NUM> giwakuDefArray{};
  std::array<int, CHARA_NUM> dispDefArray{};
  std::array<int, CHARA_NUM> dispGiwakuArray{};
  int dispCnt = 0;
  int dispCntMax = 0;
  double gaugeStdY = 0;
  double closeBtnStdX = 0;
  double closeBtnStdY = 0;

  // The shell holds the ad gate and ad slot 6.
  void _start(Scene* scene, GameShell* main);
  void _set(std::array<int, CHARA_NUM> requested);
  void _open(int modeNo = MODE_NAZO, int limeThroughFlg0 = 0, int limeThroughFlg1 = 0);
  void _close();
  void play_loop();
  bool _isActive() const { return stat != 0; }
  void setAd();
  void startAd();
  void stopAd();
  void _remove();

  rt::TextField* giwakuText(int i) const;
  rt::TextField* effectText(int i) const;
  rt::DisplayObject* gauge(int i) const;
  rt::DisplayObject* closeBtn() const { return closeBtn_; }
  std::optional<double> inspect(std::string_view key) const override;
  void constructed() override;

 private:
  bool adGateOpen() const;
  bool quitPopShowing() const;
  void tapClose();
  void endOpening();
  void park();
  void countStep();
  void showValues();
  int finalValue(int i) const { return giwakuArray[static_cast<std::size_t>(i)] + giwakuDefArray[static_cast<std::size_t>(i)]; }
  rt::MovieClip* effect(int i) const;
  void show(const char* child, bool on);

  Scene* scene_ = nullptr;
  GameShell* main_ = nullptr;
  rt::DisplayObjectContainer* gaugeHolder_ = nullptr;
  rt::DisplayObject* closeBtn_ = nullptr;
};

}  // namespace veltrana

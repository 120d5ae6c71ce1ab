#pragma once

#include <array>

#include "screens/PopClip.h"

namespace veltrana {

class Main;
class TitleScene;

// The title's gallery of cleared ends: the bad ends on pages of 16 icons, the endings on one page. A cleared
// icon replays its end on a play screen laid over the hidden title; nothing of a replay is saved. The icon ad
// slot 2 shows while the gallery is fully open. Tab and page stay as they were for as long as the title lives.
class DataPop : public PopClip {
 public:
  static constexpr int PAGE_ICON_NUM = 16;
  static constexpr int FADE_FRAMES = 10;
  static constexpr double FADE_STEP = 0.1;
  static constexpr int ICON_RELOAD_SEC = 40;
  // The endings tab lowers the second row of icons below its explanation panel.
  static constexpr int END_ROW2_DROP = 30;
  static constexpr int BLUE_START_FRAME = 20;

  DataPop();

  void _start(TitleScene& scene, Main& main);
  void _open();
  void _close();
  void play_loop();
  void _remove();
  void startAd();
  void stopAd();
  void _reload();

  int cnt = 0;
  int tabNo = 0;
  int badPageNo = 0;
  int pageNo = 0;
  int BADEND_NUM = 0;
  int BAD_PAGE_NUM = 0;
  int END_NUM = 0;
  int PAGE_NUM = 0;
  double iconLine2StdY = 0;

 private:
  void layOut(int stdY);
  void fadeIn();
  void fadeOut();
  void drawBadEnds();
  void drawEndings();
  // One icon: shown and drawn as a cleared end or a locked one, or hidden past the end of the record.
  void drawIcon(int i, int iconFrame, int n, int count, bool cleared);
  void replayBadEnd(int n);
  void replayEnding(int n);
  void replay();

  void _tapIcon(int index);
  void _bad_tab();
  void _multi_tab();
  void _prev_btn();
  void _next_btn();
  void _close_btn();

  TitleScene* scene_ = nullptr;
  Main* main_ = nullptr;
  std::array<rt::MovieClip*, PAGE_ICON_NUM> icons_{};
};

}  // namespace veltrana

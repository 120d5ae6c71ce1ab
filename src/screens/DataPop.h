#pragma once

#include <array>

#include "screens/FadePop.h"

namespace veltrana {

class Main;
class TitleScene;

// The title's gallery of cleared ends: the bad ends on pages of 16 icons, the endings on one page. A cleared
// icon replays its end on a play screen laid over the hidden title; nothing of a replay is saved. The icon ad
// slot 2 shows while the gallery is fully open. Tab and page stay as they were for as long as the title lives.
class DataPop : public FadePop {
 public:
  static constexpr int PAGE_ICON_NUM = 16;
  static constexpr int ICON_RELOAD_SEC = 40;
  // The endings tab lowers the second row of icons below its explanation panel.
  static constexpr int END_ROW2_DROP = 30;
  static constexpr int BLUE_START_FRAME = 20;

  DataPop();

  void _start(TitleScene& scene, Main& main);
  void _open();
  // Unlike the other faded popups the count runs on into the close, so a close during the fade-in takes only
  // the frames the fade-in had left.
  void _close();
  void startAd();
  void stopAd();
  void _reload();

  int tabNo = 0;
  int badPageNo = 0;
  int pageNo = 0;
  int BADEND_NUM = 0;
  int BAD_PAGE_NUM = 0;
  int END_NUM = 0;
  int PAGE_NUM = 0;
  double iconLine2StdY = 0;

 private:
  void fullyOpened() override { startAd(); }
  void dropListeners() override;
  void layOut(int stdY);
  void drawBadEnds();
  void drawEndings();
  int clearedEndings() const;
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

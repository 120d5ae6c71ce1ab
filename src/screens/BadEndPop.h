#pragma once

#include <string>

#include "screens/ResultPop.h"

namespace veltrana {

// Shown when a bad-end section's pages run out: the bad end's number, the hint where there is one, and,
// once the contents `_in` have played to their frame 101, the buttons. Own frame 1 is the layout with ad
// slot 5, frame 2 the one without; both contents carry the same named parts.
class BadEndPop : public ResultPop {
 public:
  static constexpr int AD_FRAME = 68;
  static constexpr int END_ANIME_FRAME = 101;
  // How far the ad and the share buttons drop when there is no hint to make room for.
  static constexpr double NO_HINT_DROP = 100;

  BadEndPop();

  void _start(PopupScene& scene, Main& main, GameShell& shell);
  // endNo 0 to 38; an empty hint hides the hint board.
  void _open(int endNo, const std::string& hintText = "");
  void endAnime();
  void startAd();
  void stopAd();
  void setAd();
  void play_loop();
  // Hides at once and stops the ad; only _remove calls it.
  void _close();
  void _remove();

  void _retry_btn();
  void _selectRetry_btn();

  int badEndNo = 0;
  std::string hintText;
  double adStdY = 0;
  double wakuStdY = 0;
  double lineBtnStdY = 0;
  double twBtnStdY = 0;
  double reviewBtnStdY = 0;

 private:
  static constexpr int AD_RELOAD_SEC = 60;

  int shownNo() const override { return badEndNo; }
  // The route goes back to the newest retry point, so that resuming starts there.
  void beforeTitle() override;
  void chooseLayout();
  void listenButtons();
  void dropButtons();
  void placeAdParts(double drop);
  // A sibling on the play screen shown over this popup.
  bool siblingShown(const char* name) const;
};

}  // namespace veltrana

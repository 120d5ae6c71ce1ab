#pragma once

#include <string>

#include "screens/SettingOwner.h"

namespace veltrana {

// What the play screen's popups and cards call back on the play screen.
class PopupScene : public SettingOwner {
 public:
  // 0 story play, 1 replay of a cleared end from the gallery.
  virtual int getPlayMode() const = 0;

  // The one advance request.
  virtual void toNext() = 0;
  virtual void closeBlackFadePop() = 0;
  virtual void closeClearPop() = 0;
  virtual void closeContinuePop() = 0;
  virtual void closeDayStartPop() = 0;
  virtual void closeTimeAttackPop() = 0;

  // The newest retry point at or before the current route step, or -1.
  virtual int getRetryPointSequenceNo() const = 0;
  // 1 picks the newest retry point by itself, 0 lets the player choose.
  virtual void openSctSelectPop(int autoModeFlg) = 0;
  // Leaves through the loading transition.
  virtual void toTitle() = 0;
  virtual void closePlayEndPop() = 0;
  virtual void closeTutoPop() = 0;

  // Share, LINE and review pages; `bd` names the library picture to share ("" for none).
  virtual void openTw(const std::string& str, const std::string& bd) = 0;
  virtual void _line(const std::string& str) = 0;
  virtual void _review() = 0;
};

}  // namespace veltrana

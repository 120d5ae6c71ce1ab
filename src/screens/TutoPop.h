#pragma once

#include "screens/FadePop.h"

namespace veltrana {

class PopupScene;

// The explanation of the suspicion gauges, shown until the player has closed it once.
class TutoPop : public FadePop {
 public:
  TutoPop();

  void _start(PopupScene& scene);
  // The argument is not used.
  void _open(int autoModeFlg = 0);
  void _close_btn();

 private:
  void dropListeners() override;

  PopupScene* scene_ = nullptr;
};

}  // namespace veltrana

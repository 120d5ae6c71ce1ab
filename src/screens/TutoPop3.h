#pragma once

#include "screens/TitlePop.h"

namespace veltrana {

// Tells once what the first cleared ending means.
class TutoPop3 : public TitlePop {
 public:
  TutoPop3();

  void _close_btn();

 private:
  void wire() override;
};

}  // namespace veltrana

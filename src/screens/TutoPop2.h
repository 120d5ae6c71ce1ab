#pragma once

#include "screens/TitlePop.h"

namespace veltrana {

// Tells once that the gallery of cleared ends has opened.
class TutoPop2 : public TitlePop {
 public:
  TutoPop2();

  void _close_btn();

 private:
  void wire() override;
};

}  // namespace veltrana

#pragma once

#include "screens/TitlePop.h"

namespace veltrana {

// The first of the three questions before a data reset.
class ResetPop : public TitlePop {
 public:
  ResetPop();

  void _yes_btn();
  void _no_btn();

 private:
  void wire() override;
};

}  // namespace veltrana

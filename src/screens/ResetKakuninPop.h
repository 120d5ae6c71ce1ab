#pragma once

#include "screens/TitlePop.h"

namespace veltrana {

// The second question before a data reset.
class ResetKakuninPop : public TitlePop {
 public:
  ResetKakuninPop();

  void _yes_btn();
  void _no_btn();

 private:
  void wire() override;
};

}  // namespace veltrana

#pragma once

#include "screens/TitlePop.h"

namespace veltrana {

// The last question before a data reset: its yes wipes every record, mark and snapshot.
class ResetKakuninPop2 : public TitlePop {
 public:
  ResetKakuninPop2();

  void _yes_btn();
  void _no_btn();

 private:
  void wire() override;
};

}  // namespace veltrana

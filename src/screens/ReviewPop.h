#pragma once

#include "screens/TitlePop.h"

namespace veltrana {

// Asks for a review once an ending has been cleared; yes opens the review page.
class ReviewPop : public TitlePop {
 public:
  ReviewPop();

  void _yes_btn();
  void _no_btn();

 private:
  void wire() override;
};

}  // namespace veltrana

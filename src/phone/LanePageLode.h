#pragma once

#include "runtime/display/MovieClip.h"

namespace veltrana {

// The loading screen shown over the home page while the phone opens; near its end it lets the phone start
// the feed ad.
class LanePageLode : public rt::MovieClip {
 public:
  static constexpr int LOADING_END_FRAME = 70;

  LanePageLode();

 private:
  void loadingEnd();
};

}  // namespace veltrana

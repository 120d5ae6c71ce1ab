#include "phone/LanePageLode.h"

#include "phone/PhonePop.h"

namespace veltrana {

LanePageLode::LanePageLode() : rt::MovieClip("LanePageLode") {
  addFrameScript(1, [this] {
    stop();
    visible = false;
  });
  addFrameScript(2, [this] { visible = true; });
  addFrameScript(LOADING_END_FRAME, [this] { loadingEnd(); });
}

// Only inside the messenger's popup: the same clip elsewhere has no ad to start.
void LanePageLode::loadingEnd() {
  auto* body = parent();
  auto* pop = body ? dynamic_cast<PhonePop*>(body->parent()) : nullptr;
  if (pop) pop->loadingEnd();
}

}  // namespace veltrana

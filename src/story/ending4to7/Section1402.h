#pragma once

#include "core/Section.h"

namespace veltrana {

// He comes back to two frozen women, confesses everything, and it was a cockroach. Ending 7.
class Section1402 : public Section {
 public:
  Section1402(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana

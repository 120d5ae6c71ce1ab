#pragma once

#include "core/Section.h"

namespace veltrana {

// She comes back to his evidence, laughs and admits it; he walks out free.
class Section903 : public Section {
 public:
  Section903(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana

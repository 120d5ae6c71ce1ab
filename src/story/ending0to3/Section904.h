#pragma once

#include "core/Section.h"

namespace veltrana {

// Weeks later: the current girlfriend's stew, his burn and her fussing.
class Section904 : public Section {
 public:
  Section904(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana

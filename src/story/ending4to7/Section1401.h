#pragma once

#include "core/Section.h"

namespace veltrana {

// She arrives with the current girlfriend; the cake is dropped and he goes out to buy three.
class Section1401 : public Section {
 public:
  Section1401(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana

#pragma once

#include "core/Section.h"

namespace veltrana {

// The first evening: at home with the girlfriend, the intercom rings.
class Section0 : public Section {
 public:
  Section0(Main* main, PlayScreen* gameScene, int startNo = 0);

  void _start() override;
};

}  // namespace veltrana

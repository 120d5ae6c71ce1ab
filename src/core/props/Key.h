#pragma once

#include "core/Mono.h"

namespace veltrana {

// The key outside the cell: not there while "KEY" is 0, lying there from 1 on.
class Key final : public Mono {
 public:
  Key();
};

}  // namespace veltrana

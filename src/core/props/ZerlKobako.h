#pragma once

#include "core/Mono.h"

namespace veltrana {

// Her small box: shut, open with the key, open and empty.
class ZerlKobako final : public Mono {
 public:
  ZerlKobako() : Mono("ZerlKobako", "ZERL_KOBAKO") {}
};

}  // namespace veltrana

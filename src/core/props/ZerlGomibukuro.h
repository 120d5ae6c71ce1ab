#pragma once

#include "core/Mono.h"

namespace veltrana {

// Her rubbish bag: untouched, gone through.
class ZerlGomibukuro final : public Mono {
 public:
  ZerlGomibukuro() : Mono("ZerlGomibukuro", "ZERL_GOMIBUKURO") {}
};

}  // namespace veltrana

#pragma once

#include "core/Mono.h"

namespace veltrana {

// Her notebook; nothing in the story moves it.
class ZerlNote final : public Mono {
 public:
  ZerlNote() : Mono("ZerlNote", "ZERL_NOTE") {}
};

}  // namespace veltrana

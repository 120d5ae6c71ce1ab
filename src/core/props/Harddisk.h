#pragma once

#include "core/Mono.h"

namespace veltrana {

// The metal box: shut, lid off, magnet taken.
class Harddisk final : public Mono {
 public:
  Harddisk() : Mono("Harddisk", "HARDDISK") {}
};

}  // namespace veltrana

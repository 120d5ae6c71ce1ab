#pragma once

#include <string>
#include <string_view>

#include "runtime/display/MovieClip.h"

namespace veltrana {

class FlagManager;

// A prop: shows the frame numbered its story flag's value plus one, and never plays.
class Mono : public rt::MovieClip {
 public:
  Mono(std::string_view symbol, std::string key);

  std::string flagKey;
  FlagManager* flagManager;

  // Shows the flag's value of this moment.
  void reload();
};

}  // namespace veltrana

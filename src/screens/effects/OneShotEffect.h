#pragma once

#include <string_view>
#include <vector>

#include "runtime/display/MovieClip.h"

namespace rt {
struct SoundTransform;
}

namespace veltrana {

class SoundEffect;

// An effect the authors placed in a story frame: it starts by itself when that frame is shown, is hidden on
// its first frame and shown from its second, sounds on fixed frames and holds its last picture.
class OneShotEffect : public rt::MovieClip {
 protected:
  struct Sounding {
    SoundEffect* sound = nullptr;
    const rt::SoundTransform* level = nullptr;
    std::vector<int> frames;
  };

  // A silent effect.
  OneShotEffect(std::string_view symbol, int lastFrame);
  OneShotEffect(std::string_view symbol, int lastFrame, const Sounding& sounding);
};

}  // namespace veltrana

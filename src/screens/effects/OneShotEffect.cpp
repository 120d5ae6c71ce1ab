#include "screens/effects/OneShotEffect.h"

#include <algorithm>
#include <set>

#include "core/SoundEffect.h"

namespace veltrana {

OneShotEffect::OneShotEffect(std::string_view symbol, int lastFrame) : OneShotEffect(symbol, lastFrame, Sounding{}) {}

OneShotEffect::OneShotEffect(std::string_view symbol, int lastFrame, const Sounding& sounding)
    : rt::MovieClip(symbol) {
  std::set<int> frames{1, 2, lastFrame};
  frames.insert(sounding.frames.begin(), sounding.frames.end());
  for (int frame : frames) {
    const bool sounds =
        sounding.sound && std::find(sounding.frames.begin(), sounding.frames.end(), frame) != sounding.frames.end();
    // Frame 1 does not stop: the effect plays on by itself from the moment its frame is shown.
    addFrameScript(frame, [this, frame, lastFrame, sounds, sound = sounding.sound, level = sounding.level] {
      if (frame == 1) visible = false;
      if (frame == 2) visible = true;
      if (sounds) sound->play(*level);
      if (frame == lastFrame) stop();
    });
  }
}

}  // namespace veltrana

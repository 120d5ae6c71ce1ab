#pragma once

#include <string_view>

#include "runtime/display/MovieClip.h"

namespace veltrana {

class AdHost;

// An ad laid over the game as a clip of the authored library: the interstitial, the own-app wall and the own
// full-screen ad. It joins the host's layer once it is whole and rises to its top whenever it shows; the
// own ads park far off the stage while they are hidden. Make it with rt::make.
class AdClip : public rt::MovieClip {
 public:
  static constexpr double PARKED = -3000;

  void constructed() override;

  AdHost& oya;

 protected:
  AdClip(std::string_view symbol, AdHost& host);

  // The authored child `childName` of `holder`; should the library lack it, an empty stand-in (and one message),
  // so that a broken library costs the ad its looks, not the game.
  rt::DisplayObjectContainer& part(rt::DisplayObjectContainer& holder, std::string_view childName);
  rt::DisplayObjectContainer& part(std::string_view childName) { return part(*this, childName); }
  void raise();
  void park();
  void moveHome();
  void leave();
};

}  // namespace veltrana

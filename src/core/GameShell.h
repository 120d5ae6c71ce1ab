#pragma once

#include <string>

namespace veltrana {

// What the play screen asks of the application shell beyond the game state: the display offset, the ad
// gate and the banner slots by number, the scene switches and the share pages. The shell overrides these;
// left as they are, the play screen runs as on a screen of the stage's shape, with no ads and no switch.
class GameShell {
 public:
  static constexpr int AD_ICON1 = 1;
  static constexpr int AD_ICON2 = 2;
  static constexpr int AD_FEED1 = 3;
  static constexpr int AD_FOTTER = 4;
  static constexpr int AD_450_375 = 5;
  static constexpr int AD_300_250 = 6;

  virtual ~GameShell() = default;

  // Half the height the visible display has beyond the stage (negative on a relatively taller screen).
  virtual int stdY() const { return 0; }
  // Open once the footer banner has loaded a page in this run.
  virtual bool sinsaCheck() { return false; }
  // A slot's _set (stage units, reload period in seconds), _start and _stop.
  virtual void setAd(int /*adNo*/, double /*x*/, double /*y*/, double /*width*/, double /*height*/, int /*reloadSec*/) {}
  virtual void startAd(int /*adNo*/) {}
  virtual void stopAd(int /*adNo*/) {}

  virtual void toTitle() {}
  virtual void toGame() {}
  virtual void delGame2() {}

  virtual void _tw(const std::string& /*str*/) {}
  virtual void _line(const std::string& /*str*/) {}
  virtual void _review() {}
};

}  // namespace veltrana

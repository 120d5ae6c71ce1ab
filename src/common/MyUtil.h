#pragma once

#include <string>
#include <string_view>

namespace veltrana {

// Small stateless helpers shared by the screens, the controls and the ads.
class MyUtil {
 public:
  // A whole number from nMin to nMax, both included, each equally likely.
  static int xGetRandom(int nMin, int nMax);
  // Opens the address in the system browser; a failure is ignored.
  static void webOpen(std::string_view url);
  // "MM:SS.ff" of a time in milliseconds, with `fixed` decimals of the second (none: "MM:SS"), rounded to
  // those decimals with halves upward before it is split, so 59.999 s shows 01:00.00. Hours are dropped.
  // secondFlg changes nothing.
  static std::string TimeGetMilliSecString(double time, int fixed = 2, int secondFlg = 0);
};

}  // namespace veltrana

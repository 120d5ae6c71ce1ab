/*
 * Places the wall's page over its inner area, starts it, and passes the base class's load results
 * on to the wall as _complete and _error.
 */
#include "common/AdAppJisha.h"

#include <cmath>

#include "services/Appjisha.h"

namespace veltrana {

AdAppJisha::AdAppJisha(Appjisha& wall, std::string url)
    : AdHouseView(std::move(url), {.hidingStopsLoad = false, .dropsCompletionAfterError = false}), oya2(wall) {}

// Rounded, since a resized area measures a hair under its size.
void AdAppJisha::_set() {
  const rt::DisplayObject& area = *oya2._in;
  const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
  place(whole(area.x), whole(area.y), whole(area.width()), whole(area.height()));
}

void AdAppJisha::_start() {
  StartFlg = 1;
  // showLoaded is false before the first accepted load and after a failure, which are the cases
  // that need a load.
  if (!showLoaded()) beginLoad();
}

void AdAppJisha::reportComplete() { oya2._complete(); }

void AdAppJisha::reportError() { oya2._error(); }

}  // namespace veltrana

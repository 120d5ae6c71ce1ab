#pragma once

#include <sstream>
#include <string>

#include "core/Page.h"
#include "support/PageEffects.h"

namespace veltrana::testing {

// What a page does besides its frame and line: "sleep0.5 se:BellSound@50 bgm0 shake4/0.1 zoom fade lime110".
inline std::string pageExtras(const Page& p) {
  std::ostringstream out;
  if (p.sleepTime > 0) out << " sleep" << p.sleepTime;
  if (p.se) out << " se:" << p.se->name() << levelOf(p.seVol);
  if (p.bgmNo >= 0) out << " bgm" << p.bgmNo;
  if (p.vibFlg == 1) out << " shake" << p.vibLevel << "/" << p.vibTime;
  if (p.zoomFlg == 1) out << " zoom";
  if (p.fadeFlg == 1) out << " fade";
  if (p.limeNo >= 0) out << " lime" << p.limeNo;
  phoneExtras(p, out);
  const std::string s = out.str();
  return s.empty() ? s : s.substr(1);
}

}  // namespace veltrana::testing

#pragma once

#include <map>
#include <sstream>
#include <string>

#include "core/Main.h"
#include "core/Page.h"
#include "core/SoundEffect.h"

namespace veltrana::testing {

// The shared volume a page plays its sound at, as "@100"; "@?" for any other.
inline std::string levelOf(const rt::SoundTransform* vol) {
  const std::map<const rt::SoundTransform*, std::string> kLevels = {
      {&Main::soundTransform30, "@30"},   {&Main::soundTransform50, "@50"},   {&Main::soundTransform70, "@70"},
      {&Main::soundTransform100, "@100"}, {&Main::soundTransform150, "@150"}, {&Main::soundTransform200, "@200"},
      {&Main::soundTransform250, "@250"}};
  auto it = kLevels.find(vol);
  return it == kLevels.end() ? "@?" : it->second;
}

// The scripted phone: opened, closed, the home list's marks, a heroine's talk view and the bubble added.
inline void phoneExtras(const Page& p, std::ostringstream& out) {
  if (p.lime2OpenFlg == 1) out << " open";
  if (p.lime2CloseFlg == 1) out << " close";
  if (p.lime2CharaNo == -1 && (p.lime2Midoku0 != 0 || p.lime2Midoku1 != 0))
    out << " marks" << p.lime2Midoku0 << p.lime2Midoku1;
  if (p.lime2CharaNo == -1) return;
  if (p.lime2Serif.empty())
    out << " talk" << p.lime2CharaNo;
  else
    out << (p.lime2OreFlg == 1 ? " mine" : " bubble") << p.lime2CharaNo;
}

// How much of a zoom and a call the summary names: the tables of chapters 2 and 5 were written in the short form
// (a bare "zoom", no call).
enum class EffectsForm { Whole, Short };

// What a page does besides its frame and line, in one word each:
// "sleep0.5 se:HitSound@100 bgm0 shake10/0.3 zoom270,375/0.1x3 fade lime106 open close marks10 talk0 mine0 bubble0
// call1".
inline std::string pageEffects(const Page& p, EffectsForm form) {
  const bool whole = form == EffectsForm::Whole;
  std::ostringstream out;
  if (p.sleepTime > 0) out << " sleep" << p.sleepTime;
  if (p.se) out << " se:" << p.se->name() << levelOf(p.seVol);
  if (p.bgmNo >= 0) out << " bgm" << p.bgmNo;
  if (p.vibFlg == 1) out << " shake" << p.vibLevel << "/" << p.vibTime;
  if (p.zoomFlg == 1) out << " zoom";
  if (p.zoomFlg == 1 && whole) out << p.zoomPosX << "," << p.zoomPosY << "/" << p.zoomTime << "x" << p.zoomScale;
  if (p.fadeFlg == 1) out << " fade";
  if (p.limeNo >= 0) out << " lime" << p.limeNo;
  phoneExtras(p, out);
  if (p.lime2TelephoneFlg == 1 && whole) out << " call" << p.lime2TelephoneStat;
  const std::string s = out.str();
  return s.empty() ? s : s.substr(1);
}

inline std::string pageEffects(const Page& p) { return pageEffects(p, EffectsForm::Whole); }
inline std::string pageExtras(const Page& p) { return pageEffects(p, EffectsForm::Short); }

}  // namespace veltrana::testing

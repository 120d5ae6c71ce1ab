/*
 * Answers which art and which label belong to a frame; finalize() has to run before artOn(), which
 * reads the table it builds.
 */
#include "runtime/library/SymbolDef.h"

namespace rt {

const Art& SymbolDef::artOn(int frame) const {
  static const Art none;
  return frame >= 1 && frame <= static_cast<int>(artByFrame_.size()) ? artByFrame_[frame - 1] : none;
}

void SymbolDef::finalize() {
  artByFrame_.assign(frames, {});
  // A range reaching past the timeline is cut: 3 to 9 in a 5-frame symbol fills slots 2 to 4.
  for (const auto& range : art)
    for (int f = range.frames.first; f <= range.frames.last && f <= frames; ++f) artByFrame_[f - 1].push_back(range.item);
}

std::optional<int> SymbolDef::frameOfLabel(std::string_view label) const {
  auto it = labels.find(label);
  if (it == labels.end()) return std::nullopt;
  return it->second;
}

std::string SymbolDef::labelAt(int frame) const {
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, at] : labels) {
    // On a tie the label first in map order stays.
    if (at <= frame && at > bestFrame) {
      best = label;
      bestFrame = at;
    }
  }
  return best;
}

}  // namespace rt

#include "runtime/library/SymbolDef.h"

namespace rt {

Art SymbolDef::artOn(int frame) const {
  Art shown;
  for (const auto& range : art)
    if (range.frames.contains(frame)) shown.push_back(range.item);
  return shown;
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
    if (at <= frame && at > bestFrame) {
      best = label;
      bestFrame = at;
    }
  }
  return best;
}

}  // namespace rt

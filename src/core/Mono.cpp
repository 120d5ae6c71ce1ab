#include "core/Mono.h"

#include <algorithm>

#include "core/FlagManager.h"

namespace veltrana {

Mono::Mono(std::string_view symbol, std::string key)
    : rt::MovieClip(symbol), flagKey(std::move(key)), flagManager(&FlagManager::getInstance()) {
  reload();
}

void Mono::reload() {
  // A flag from old save data may hold any 32-bit value; the clip has only its own frames.
  const long long frame = static_cast<long long>(flagManager->getObjStat(flagKey)) + 1;
  gotoAndStop(static_cast<int>(std::clamp<long long>(frame, 1, totalFrames())));
}

}  // namespace veltrana

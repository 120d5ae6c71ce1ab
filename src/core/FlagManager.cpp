#include "core/FlagManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "core/SaveCheck.h"
#include "runtime/store/SharedObject.h"

namespace veltrana {

namespace {
constexpr const char* kKeys = "dicKeyArray";
constexpr const char* kStats = "dicStatArray";
}  // namespace

FlagManager& FlagManager::getInstance() {
  static FlagManager instance;
  return instance;
}

FlagManager::FlagManager() {
  static bool made = false;
  if (made) throw std::logic_error("Please call \"FlagManager.getInstance()\" to get the instance.");
  made = true;
}

void FlagManager::setObjStat(std::string_view key, int stat) {
  const auto it = std::find(keys_.begin(), keys_.end(), key);
  if (it != keys_.end()) {
    stats_[static_cast<std::size_t>(it - keys_.begin())] = stat;
    return;
  }
  keys_.emplace_back(key);
  stats_.push_back(stat);
}

int FlagManager::getObjStat(std::string_view key) const {
  const auto it = std::find(keys_.begin(), keys_.end(), key);
  return it == keys_.end() ? 0 : stats_[static_cast<std::size_t>(it - keys_.begin())];
}

void FlagManager::delAllObjStat() {
  keys_.clear();
  stats_.clear();
}

void FlagManager::putFlag(rt::SharedObject& store) const {
  store.set(kKeys, nlohmann::json(keys_));
  store.set(kStats, nlohmann::json(stats_));
}

void FlagManager::saveFlag(rt::SharedObject& store) const {
  putFlag(store);
  store.flush();
}

// One pass with a set of the keys taken, so that a long list loads in linear time.
bool FlagManager::loadFlag(const rt::SharedObject& store) {
  delAllObjStat();
  if (!store.has(kKeys) && !store.has(kStats)) return true;
  const auto keys = store.array(kKeys);
  const auto stats = store.array(kStats);
  if (!keys || !stats) return false;
  const std::size_t pairs = std::min(keys->size(), stats->size());
  bool whole = keys->size() == stats->size();
  std::unordered_set<std::string_view> taken;
  taken.reserve(pairs);
  for (std::size_t i = 0; i < pairs; ++i) {
    const auto& key = (*keys)[i];
    const auto stat =
        SaveCheck::wholeNumber((*stats)[i], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (stat && key.is_string() && taken.insert(key.get_ref<const std::string&>()).second) {
      keys_.push_back(key.get<std::string>());
      stats_.push_back(*stat);
    } else {
      whole = false;
    }
  }
  return whole;
}

void FlagManager::initSoData(rt::SharedObject& store) {
  delAllObjStat();
  saveFlag(store);
}

}  // namespace veltrana

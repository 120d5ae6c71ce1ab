#include "core/FlagManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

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

void FlagManager::saveFlag(rt::SharedObject& store) const {
  store.set(kKeys, nlohmann::json(keys_));
  store.set(kStats, nlohmann::json(stats_));
  store.flush();
}

bool FlagManager::loadFlag(const rt::SharedObject& store) {
  delAllObjStat();
  if (!store.has(kKeys) && !store.has(kStats)) return true;
  const auto keys = store.array(kKeys).value_or(nlohmann::json::array());
  const auto stats = store.array(kStats).value_or(nlohmann::json::array());
  bool whole = store.array(kKeys) && store.array(kStats) && keys.size() == stats.size();
  for (std::size_t i = 0; i < std::min(keys.size(), stats.size()); ++i) {
    const auto stat =
        SaveCheck::wholeNumber(stats[i], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const bool fresh = keys[i].is_string() &&
                       std::find(keys_.begin(), keys_.end(), keys[i].get<std::string>()) == keys_.end();
    if (stat && fresh)
      setObjStat(keys[i].get<std::string>(), *stat);
    else
      whole = false;
  }
  return whole;
}

void FlagManager::initSoData(rt::SharedObject& store) {
  delAllObjStat();
  saveFlag(store);
}

}  // namespace veltrana

/*
 * Keeps named integers in two parallel lists, where a key and its value share one position, and
 * copies them to and from a shared store. Look-ups go through the keys in order, and loading
 * checks the pairs against the known story flags before taking them.
 */
#include "core/FlagManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "core/SaveCheck.h"
#include "runtime/store/SharedObject.h"
#include "story/StoryFlags.h"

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
  // Shared by all constructions, so the one made inside getInstance() sets it and a later one
  // throws.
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
bool FlagManager::loadFlag(const rt::SharedObject& store, std::vector<std::string>* unusable) {
  delAllObjStat();
  // A store with neither list is a valid empty state; one with a single list is broken.
  if (!store.has(kKeys) && !store.has(kStats)) return true;
  const auto keys = store.array(kKeys);
  const auto stats = store.array(kStats);
  std::vector<std::string> faults;
  bool broken = !keys || !stats || keys->size() != stats->size();
  const std::size_t pairs = keys && stats ? std::min(keys->size(), stats->size()) : 0;
  // Holds views of the texts in `keys`, which outlives it.
  std::unordered_set<std::string_view> taken;
  for (std::size_t i = 0; i < pairs; ++i) {
    const auto& key = (*keys)[i];
    const auto stat =
        SaveCheck::wholeNumber((*stats)[i], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The tests stop at the first failure, so a key enters `taken` only when its value is a whole
    // number and it is a text itself.
    if (!stat || !key.is_string() || !taken.insert(key.get_ref<const std::string&>()).second) {
      broken = true;
      continue;
    }
    const StoryFlag* flag = storyflag::find(key.get_ref<const std::string&>());
    // A key the story does not know is left out without counting as a fault.
    if (!flag) continue;
    if (!flag->takes(*stat)) {
      faults.push_back(std::string(flag->key) + " " + std::to_string(*stat));
      continue;
    }
    keys_.emplace_back(flag->key);
    stats_.push_back(*stat);
  }
  // Broken pairs are told once, however many there are: lists of 5 and 4 with four good pairs load
  // four and still answer false.
  if (broken) faults.emplace_back("dicKeyArray/dicStatArray");
  if (unusable) unusable->insert(unusable->end(), faults.begin(), faults.end());
  return faults.empty();
}

}  // namespace veltrana

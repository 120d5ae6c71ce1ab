/*
 * Builds one comparable record of the story's state from either of two sources: the running game's
 * objects or a saved snapshot. Both builders leave out flags at 0, so equality does not depend on
 * whether a flag was cleared or never set. The text functions turn a record, or the gap between
 * two, into one line for a message.
 */
#include "explorer/StoryState.h"

#include <sstream>

#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/Main.h"
#include "runtime/store/SharedObject.h"

namespace explorer {

namespace {

std::string metersText(const std::array<int, 2>& m) { return std::to_string(m[0]) + "/" + std::to_string(m[1]); }

std::string itemsText(const std::array<int, 6>& items) {
  std::string out;
  for (int i : items) out += (out.empty() ? "" : ",") + std::to_string(i);
  return out;
}

// Stops at the shorter of the two lists and drops fractions. A missing list or a short one leaves
// the remaining entries at the values they had.
template <std::size_t N>
void copyNumbers(const std::optional<std::vector<double>>& from, std::array<int, N>& to) {
  if (!from) return;
  for (std::size_t i = 0; i < N && i < from->size(); ++i) to[i] = static_cast<int>((*from)[i]);
}

}  // namespace

std::string StoryState::text() const {
  std::ostringstream s;
  s << "chapter " << chapter << ", section " << section << ", meters " << metersText(meters) << ", items "
    << itemsText(items) << ", flags";
  for (const auto& [key, value] : flags) s << " " << key << "=" << value;
  return s.str();
}

std::string StoryState::differences(const StoryState& other) const {
  std::ostringstream s;
  auto add = [&](const std::string& what, const std::string& mine, const std::string& theirs) {
    if (mine != theirs) s << (s.tellp() > 0 ? "; " : "") << what << " " << mine << " → " << theirs;
  };
  add("chapter", std::to_string(chapter), std::to_string(other.chapter));
  add("section", std::to_string(section), std::to_string(other.section));
  add("meters", metersText(meters), metersText(other.meters));
  add("items", itemsText(items), itemsText(other.items));
  // The union of both key sets, so that a flag set on one side alone is still compared: A at 1
  // here and absent there gives "flag A 1 → 0".
  std::map<std::string, int> keys = flags;
  keys.insert(other.flags.begin(), other.flags.end());
  for (const auto& [key, unused] : keys) {
    const auto mine = flags.find(key);
    const auto theirs = other.flags.find(key);
    add("flag " + key, std::to_string(mine == flags.end() ? 0 : mine->second),
        std::to_string(theirs == other.flags.end() ? 0 : theirs->second));
  }
  return s.str();
}

StoryState StoryState::inMemory(const veltrana::Main& main) {
  StoryState state;
  state.chapter = main.chapterNo;
  state.section = main.sectionNo;
  state.meters = veltrana::Main::giwakuArray;
  const auto& flags = veltrana::FlagManager::getInstance();
  for (std::size_t i = 0; i < flags.dicKeyArray().size() && i < flags.dicStatArray().size(); ++i)
    if (flags.dicStatArray()[i] != 0) state.flags[flags.dicKeyArray()[i]] = flags.dicStatArray()[i];
  const auto& items = veltrana::ItemManager::getInstance().itemArray();
  // Bounded by the source alone, so itemArray() must not hold more than the six entries of
  // state.items.
  std::copy(items.begin(), items.end(), state.items.begin());
  return state;
}

std::optional<StoryState> StoryState::stored(const rt::SharedObject& snapshot) {
  // Presence is what counts: an initFlg of 0 still marks a written snapshot.
  if (!snapshot.number("initFlg")) return std::nullopt;
  StoryState state;
  state.chapter = static_cast<int>(snapshot.number("chapterNo").value_or(0));
  // Falls back to -1, the default of an unset section, so a missing number is not taken for
  // section 0.
  state.section = static_cast<int>(snapshot.number("sectionNo").value_or(-1));
  copyNumbers(snapshot.numbers("giwakuArray"), state.meters);
  copyNumbers(snapshot.numbers("itemArray"), state.items);
  const auto keys = snapshot.array("dicKeyArray");
  const auto stats = snapshot.numbers("dicStatArray");
  // Keys and values pair up by index. Without both lists the flags stay empty.
  if (keys && stats)
    for (std::size_t i = 0; i < keys->size() && i < stats->size(); ++i)
      if ((*keys)[i].is_string() && (*stats)[i] != 0)
        state.flags[(*keys)[i].get<std::string>()] = static_cast<int>((*stats)[i]);
  return state;
}

}  // namespace explorer

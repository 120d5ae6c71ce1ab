#include "explorer/RoomRoads.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace explorer {

namespace {

// "106_solved" names room 106; the outcome part is free text.
bool roomOf(const std::string& stem, int& sctNo) {
  const auto cut = stem.find('_');
  if (cut == std::string::npos || cut == 0 || cut + 1 == stem.size()) return false;
  const auto [end, error] = std::from_chars(stem.data(), stem.data() + cut, sctNo);
  return error == std::errc() && end == stem.data() + cut && sctNo >= 0;
}

}  // namespace

bool RoomRoads::load(const std::vector<std::string>& folders, std::vector<std::string>& errors) {
  const std::size_t before = errors.size();
  for (const auto& folder : folders) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".play") continue;
      const std::string file = entry.path().string();
      RoomRoad road;
      road.name = entry.path().stem().string();
      if (!roomOf(road.name, road.sctNo)) {
        errors.push_back(file + ": a room road is named SECTION_OUTCOME.play");
        continue;
      }
      std::ifstream in(file, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      if (!in || !frontend::parseScript(text.str(), file, road.script, errors)) continue;
      byRoom_[road.sctNo].push_back(std::move(road));
    }
    if (ec) errors.push_back(folder + ": " + ec.message());
  }
  for (auto& [room, roads] : byRoom_)
    std::sort(roads.begin(), roads.end(), [](const RoomRoad& a, const RoomRoad& b) { return a.name < b.name; });
  return errors.size() == before;
}

const std::vector<RoomRoad>& RoomRoads::of(int sctNo) const {
  static const std::vector<RoomRoad> none;
  const auto it = byRoom_.find(sctNo);
  return it == byRoom_.end() ? none : it->second;
}

}  // namespace explorer

/*
 * Fills two maps keyed by section number from the files of the given folders, one of parsed play
 * scripts and one of meter pairs. load() picks a loader by file extension, and each loader checks
 * the file name before it stores anything. Problems are added to the caller's error list and
 * loading goes on, so the lookups serve whatever was good.
 */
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
  // Cuts at the first underscore, so "106_a_b" is still room 106; "106_", "_solved" and
  // "10x_solved" are refused.
  const auto cut = stem.find('_');
  if (cut == std::string::npos || cut == 0 || cut + 1 == stem.size()) return false;
  const auto [end, error] = std::from_chars(stem.data(), stem.data() + cut, sctNo);
  return error == std::errc() && end == stem.data() + cut && sctNo >= 0;
}

bool readAll(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  // An empty file counts as read: only the file's own stream is tested, not the buffer.
  return static_cast<bool>(in);
}

}  // namespace

bool RoomRoads::load(const std::vector<std::string>& folders, std::vector<std::string>& errors) {
  // The caller's list may already hold errors, so only growth during this call means failure.
  const std::size_t before = errors.size();
  for (const auto& folder : folders) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      if (!entry.is_regular_file()) continue;
      if (entry.path().extension() == ".play") loadRoad(entry.path(), errors);
      if (entry.path().extension() == ".meters") loadMeters(entry.path(), errors);
    }
    if (ec) errors.push_back(folder + ": " + ec.message());
  }
  // Directory order is unspecified; sorting by name makes the first road, and so the explorer's
  // default pick, the same on every run.
  for (auto& [room, roads] : byRoom_)
    std::sort(roads.begin(), roads.end(), [](const RoomRoad& a, const RoomRoad& b) { return a.name < b.name; });
  return errors.size() == before;
}

void RoomRoads::loadRoad(const std::filesystem::path& file, std::vector<std::string>& errors) {
  RoomRoad road;
  road.name = file.stem().string();
  if (!roomOf(road.name, road.sctNo)) {
    errors.push_back(file.string() + ": a room road is named SECTION_OUTCOME.play");
    return;
  }
  std::string text;
  if (!readAll(file, text)) {
    errors.push_back(file.string() + ": cannot be read");
    return;
  }
  // A script that does not parse adds no entry, so its room is not listed on its account.
  if (frontend::parseScript(text, file.string(), road.script, errors)) byRoom_[road.sctNo].push_back(std::move(road));
}

void RoomRoads::loadMeters(const std::filesystem::path& file, std::vector<std::string>& errors) {
  int sctNo = -1;
  const std::string stem = file.stem().string();
  const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), sctNo);
  std::string text;
  if (error != std::errc() || end != stem.data() + stem.size() || !readAll(file, text)) {
    errors.push_back(file.string() + ": meters are kept in a readable SECTION.meters");
    return;
  }
  std::istringstream lines(text);
  std::string line;
  for (int n = 1; std::getline(lines, line); ++n) {
    // Without a '#', find gives npos and the whole line stays.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    Meters m{};
    std::string rest;
    if (!(words >> m[0])) continue;
    // Reading a third word catches both "35 80 5" and "35 80x"; a refused line leaves the file's
    // other pairs in place.
    if (!(words >> m[1]) || (words >> rest) || m[0] < 0 || m[0] > 100 || m[1] < 0 || m[1] > 100)
      errors.push_back(file.string() + ":" + std::to_string(n) + ": a line holds two meters from 0 to 100");
    else
      meters_[sctNo].push_back(m);
  }
}

const std::vector<RoomRoad>& RoomRoads::of(int sctNo) const {
  static const std::vector<RoomRoad> none;
  // Looking up with find keeps an unknown room from being added to the map, which rooms() lists.
  const auto it = byRoom_.find(sctNo);
  return it == byRoom_.end() ? none : it->second;
}

// Ascending, and without sections that have only meters.
std::vector<int> RoomRoads::rooms() const {
  std::vector<int> out;
  for (const auto& [room, roads] : byRoom_) out.push_back(room);
  return out;
}

const std::vector<RoomRoads::Meters>& RoomRoads::meters(int sctNo) const {
  static const std::vector<Meters> none;
  const auto it = meters_.find(sctNo);
  return it == meters_.end() ? none : it->second;
}

}  // namespace explorer

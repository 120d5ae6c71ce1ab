#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "frontend/headless/Script.h"

namespace explorer {

// One recorded way through a puzzle room to one of its outcomes, played from the moment the room is entered.
struct RoomRoad {
  int sctNo = -1;
  std::string name;  // SECTION_OUTCOME, as the file is named
  frontend::Script script;
};

// The room roads of one or more folders: every file SECTION_OUTCOME.play, in name order per room; and for a
// branch on the meters (section 600), SECTION.meters: one pair of meters a line ("35 80"), each entered once.
class RoomRoads {
 public:
  using Meters = std::array<int, 2>;

  // False with `errors` for a file that is misnamed, unreadable or malformed (the rest still load).
  bool load(const std::vector<std::string>& folders, std::vector<std::string>& errors);
  const std::vector<RoomRoad>& of(int sctNo) const;
  const std::vector<Meters>& meters(int sctNo) const;
  std::vector<int> rooms() const;

 private:
  void loadRoad(const std::filesystem::path& file, std::vector<std::string>& errors);
  void loadMeters(const std::filesystem::path& file, std::vector<std::string>& errors);

  std::map<int, std::vector<RoomRoad>> byRoom_;
  std::map<int, std::vector<Meters>> meters_;
};

}  // namespace explorer

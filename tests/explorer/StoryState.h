#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

namespace rt {
class SharedObject;
}

namespace veltrana {
class Main;
}

namespace explorer {

// What a section snapshot holds and a retry must bring back: chapter, section, meters, flags and items.
struct StoryState {
  int chapter = 0;
  int section = -1;
  std::array<int, 2> meters{};
  std::map<std::string, int> flags;  // flags at 0 are left out: an unset flag reads 0
  std::array<int, 6> items{};

  bool operator==(const StoryState&) const = default;
  std::string text() const;
  // What differs from `other`, as "meters 20/0 → 25/0; flag SRIPPA 1 → 0".
  std::string differences(const StoryState& other) const;

  static StoryState inMemory(const veltrana::Main& main);
  // nullopt when the snapshot was never written.
  static std::optional<StoryState> stored(const rt::SharedObject& snapshot);
};

}  // namespace explorer

#pragma once

#include <string_view>

namespace veltrana {

// A story flag that some section writes: its key and the last of its values. It takes every value from 0
// (never set, or set back) to `last`, and no other.
struct StoryFlag {
  const char* key;
  int last;

  bool takes(int value) const { return value >= 0 && value <= last; }
};

// Every flag the story writes, in one table: the sections take their keys from here, and a saved snapshot
// holding another value for one of them cannot be played on. Where a section names the values, it checks its
// last name against `last` here.
namespace storyflag {

inline constexpr StoryFlag PENSTAND{"PENSTAND", 2};
inline constexpr StoryFlag INTERPHONE{"INTERPHONE", 8};
inline constexpr StoryFlag PLANTER{"PLANTER", 1};
inline constexpr StoryFlag SRIPPA{"SRIPPA", 1};
inline constexpr StoryFlag DVD_CABLE{"DVD_CABLE", 1};
inline constexpr StoryFlag DVD_PLAYER{"DVD_PLAYER", 4};
inline constexpr StoryFlag ANIME_DVD{"ANIME_DVD", 1};
inline constexpr StoryFlag ZERL_ALBUM{"ZERL_ALBUM", 1};
inline constexpr StoryFlag ZERL_HEAD{"ZERL_HEAD", 1};
inline constexpr StoryFlag BRUSH_CUP{"BRUSH_CUP", 1};
inline constexpr StoryFlag LIP_CREAM_1{"LIP_CREAM_1", 1};
inline constexpr StoryFlag TOWEL_1{"TOWEL_1", 1};
inline constexpr StoryFlag SHAMPOO_1{"SHAMPOO_1", 1};
inline constexpr StoryFlag RIBBON_1{"RIBBON_1", 1};
inline constexpr StoryFlag SECTION402{"SECTION402", 2};
inline constexpr StoryFlag ZERL_GOMIBUKURO{"ZERL_GOMIBUKURO", 1};
inline constexpr StoryFlag ZERL_KOBAKO{"ZERL_KOBAKO", 2};
inline constexpr StoryFlag KEY{"KEY", 1};
inline constexpr StoryFlag KOUGUBAKO{"KOUGUBAKO", 2};
inline constexpr StoryFlag HARDDISK{"HARDDISK", 2};
inline constexpr StoryFlag KASA{"KASA", 1};
inline constexpr StoryFlag CHEST1{"CHEST1", 1};
inline constexpr StoryFlag CHEST2{"CHEST2", 1};
inline constexpr StoryFlag CHEST3{"CHEST3", 1};

inline constexpr StoryFlag kAll[] = {
    PENSTAND,   INTERPHONE, PLANTER,     SRIPPA,     DVD_CABLE,  DVD_PLAYER,      ANIME_DVD,   ZERL_ALBUM,
    ZERL_HEAD,  BRUSH_CUP,  LIP_CREAM_1, TOWEL_1,    SHAMPOO_1,  RIBBON_1,        SECTION402,  ZERL_GOMIBUKURO,
    ZERL_KOBAKO, KEY,       KOUGUBAKO,   HARDDISK,   KASA,       CHEST1,          CHEST2,      CHEST3,
};

// The flag of that key, or nullptr for a key that no section writes.
constexpr const StoryFlag* find(std::string_view key) {
  for (const StoryFlag& flag : kAll)
    if (key == flag.key) return &flag;
  return nullptr;
}

}  // namespace storyflag
}  // namespace veltrana

#pragma once

#include <cstdint>

namespace rt {

// Counts changes to anything the display tree shows (a property, a frame's art, a child, a text, a colour), so
// a front end can tell whether the picture it presented last still stands without walking the tree. A second
// count follows which clips there are to play (a child added, removed or moved anywhere, a clip started or
// stopped), so the frame step can keep its list of playing clips while the tree keeps its shape.
class DisplayChanges {
 public:
  static std::uint64_t generation() { return generation_; }
  static void mark() { ++generation_; }
  static std::uint64_t timelines() { return timelines_; }
  static void markTimelines() { ++timelines_; }

 private:
  static inline std::uint64_t generation_ = 0;
  static inline std::uint64_t timelines_ = 0;
};

}  // namespace rt

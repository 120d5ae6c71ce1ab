#pragma once

#include <cstdint>

namespace rt {

// Counts changes to anything the display tree shows (a property, a frame's art, a child, a text, a colour), so
// a front end can tell whether the picture it presented last still stands without walking the tree.
class DisplayChanges {
 public:
  static std::uint64_t generation() { return generation_; }
  static void mark() { ++generation_; }

 private:
  static inline std::uint64_t generation_ = 0;
};

}  // namespace rt

#include "story/SectionLists.h"

namespace veltrana {

// Sections 300 to 322, 330 and 331. None is written yet.
std::span<const SectionEntry> chapter3Sections() { return {}; }

}  // namespace veltrana

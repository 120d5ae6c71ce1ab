#include "story/SectionLists.h"

namespace veltrana {

// Sections 400 to 429 and 440 to 442. None is written yet.
std::span<const SectionEntry> chapter4Sections() { return {}; }

}  // namespace veltrana

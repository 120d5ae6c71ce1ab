#include "story/SectionLists.h"

namespace veltrana {

// Sections 200 to 218. None is written yet.
std::span<const SectionEntry> chapter2Sections() { return {}; }

}  // namespace veltrana

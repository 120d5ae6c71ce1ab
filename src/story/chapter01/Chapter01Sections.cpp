#include "story/SectionLists.h"

namespace veltrana {

// Sections 0 to 18 and 100 to 111. None is written yet.
std::span<const SectionEntry> chapter01Sections() { return {}; }

}  // namespace veltrana

#include "story/SectionLists.h"

namespace veltrana {

// Sections 500 to 521. None is written yet.
std::span<const SectionEntry> chapter5Sections() { return {}; }

}  // namespace veltrana

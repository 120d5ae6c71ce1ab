#include "story/SectionLists.h"

namespace veltrana {

// Sections 600 to 603 and the runs of endings 0 to 3. None is written yet.
std::span<const SectionEntry> ending0to3Sections() { return {}; }

}  // namespace veltrana

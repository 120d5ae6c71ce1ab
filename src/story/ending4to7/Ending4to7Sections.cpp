#include "story/SectionLists.h"

namespace veltrana {

// The runs of endings 4 to 7. None is written yet.
std::span<const SectionEntry> ending4to7Sections() { return {}; }

}  // namespace veltrana

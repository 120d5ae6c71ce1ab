#pragma once

#include <span>

#include "story/SectionEntry.h"

namespace veltrana {

// The section classes of each story directory, one entry a class:
//   {1, &makeSection<Section1>},
std::span<const SectionEntry> chapter01Sections();  // chapters 0 and 1
std::span<const SectionEntry> chapter2Sections();
std::span<const SectionEntry> chapter3Sections();
std::span<const SectionEntry> chapter4Sections();
std::span<const SectionEntry> chapter5Sections();
std::span<const SectionEntry> ending0to3Sections();  // the last chapter's branch and endings 0 to 3
std::span<const SectionEntry> ending4to7Sections();

}  // namespace veltrana

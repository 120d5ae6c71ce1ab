#include "story/SectionLists.h"
#include "story/ending0to3/Section600.h"
#include "story/ending0to3/Section601.h"
#include "story/ending0to3/Section602.h"
#include "story/ending0to3/Section603.h"
#include "story/ending0to3/Section700.h"
#include "story/ending0to3/Section701.h"
#include "story/ending0to3/Section702.h"
#include "story/ending0to3/Section703.h"
#include "story/ending0to3/Section800.h"
#include "story/ending0to3/Section801.h"
#include "story/ending0to3/Section802.h"

namespace veltrana {

namespace {

// The branch of the last chapter and the runs of endings 0 and 1; the runs of endings 2 and 3 are not written yet.
const SectionEntry kSections[] = {
    {600, &makeSection<Section600>}, {601, &makeSection<Section601>}, {602, &makeSection<Section602>},
    {603, &makeSection<Section603>}, {700, &makeSection<Section700>}, {701, &makeSection<Section701>},
    {702, &makeSection<Section702>}, {703, &makeSection<Section703>}, {800, &makeSection<Section800>},
    {801, &makeSection<Section801>}, {802, &makeSection<Section802>},
};

}  // namespace

std::span<const SectionEntry> ending0to3Sections() { return kSections; }

}  // namespace veltrana

/*
 * Lists the twenty sections from 600 to 1002, each number beside a pointer to the makeSection
 * instance for its class. Only function addresses are stored, so the table itself builds no
 * section. A new section needs both its include and an entry, and the number should match the one
 * its class passes to StoryNovel, since the compiler does not compare them.
 */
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
#include "story/ending0to3/Section900.h"
#include "story/ending0to3/Section901.h"
#include "story/ending0to3/Section902.h"
#include "story/ending0to3/Section903.h"
#include "story/ending0to3/Section904.h"
#include "story/ending0to3/Section905.h"
#include "story/ending0to3/Section1000.h"
#include "story/ending0to3/Section1001.h"
#include "story/ending0to3/Section1002.h"

namespace veltrana {

namespace {

// The branch of the last chapter and the runs of endings 0 to 3.
const SectionEntry kSections[] = {
    {600, &makeSection<Section600>}, {601, &makeSection<Section601>}, {602, &makeSection<Section602>},
    {603, &makeSection<Section603>}, {700, &makeSection<Section700>}, {701, &makeSection<Section701>},
    {702, &makeSection<Section702>}, {703, &makeSection<Section703>}, {800, &makeSection<Section800>},
    {801, &makeSection<Section801>}, {802, &makeSection<Section802>}, {900, &makeSection<Section900>},
    {901, &makeSection<Section901>}, {902, &makeSection<Section902>}, {903, &makeSection<Section903>},
    {904, &makeSection<Section904>}, {905, &makeSection<Section905>}, {1000, &makeSection<Section1000>},
    {1001, &makeSection<Section1001>}, {1002, &makeSection<Section1002>},
};

}  // namespace

// The array has static storage, so the span stays valid after the return, and its length comes
// from the array, which leaves no count to update.
std::span<const SectionEntry> ending0to3Sections() { return kSections; }

}  // namespace veltrana

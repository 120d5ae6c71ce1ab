/*
 * Maps the section numbers of the third day to the functions that build them. chapter3Sections()
 * hands out the table as a span, without a copy, and the span stays valid because kSections has
 * static storage. Each class named in a row must be declared by its include, so a new section
 * needs both an include and a row.
 */
#include "story/SectionLists.h"
#include "story/chapter3/Section300.h"
#include "story/chapter3/Section301.h"
#include "story/chapter3/Section302.h"
#include "story/chapter3/Section303.h"
#include "story/chapter3/Section304.h"
#include "story/chapter3/Section305.h"
#include "story/chapter3/Section306.h"
#include "story/chapter3/Section307.h"
#include "story/chapter3/Section308.h"
#include "story/chapter3/Section309.h"
#include "story/chapter3/Section310.h"
#include "story/chapter3/Section311.h"
#include "story/chapter3/Section312.h"
#include "story/chapter3/Section313.h"
#include "story/chapter3/Section314.h"
#include "story/chapter3/Section315.h"
#include "story/chapter3/Section316.h"
#include "story/chapter3/Section317.h"
#include "story/chapter3/Section318.h"
#include "story/chapter3/Section319.h"
#include "story/chapter3/Section320.h"
#include "story/chapter3/Section321.h"
#include "story/chapter3/Section322.h"
#include "story/chapter3/Section330.h"
#include "story/chapter3/Section331.h"

namespace veltrana {

namespace {

// The number in a row must be the one its class passes to StoryNovel, as Section300 passes 300.
// The two are written separately, and the compiler won't notice a swapped pair. Rows rise by
// number: 23 from 300 to 322, then 330 and 331. Numbers in the gap have no row.
const SectionEntry kSections[] = {
    {300, &makeSection<Section300>},
    {301, &makeSection<Section301>},
    {302, &makeSection<Section302>},
    {303, &makeSection<Section303>},
    {304, &makeSection<Section304>},
    {305, &makeSection<Section305>},
    {306, &makeSection<Section306>},
    {307, &makeSection<Section307>},
    {308, &makeSection<Section308>},
    {309, &makeSection<Section309>},
    {310, &makeSection<Section310>},
    {311, &makeSection<Section311>},
    {312, &makeSection<Section312>},
    {313, &makeSection<Section313>},
    {314, &makeSection<Section314>},
    {315, &makeSection<Section315>},
    {316, &makeSection<Section316>},
    {317, &makeSection<Section317>},
    {318, &makeSection<Section318>},
    {319, &makeSection<Section319>},
    {320, &makeSection<Section320>},
    {321, &makeSection<Section321>},
    {322, &makeSection<Section322>},
    {330, &makeSection<Section330>},
    {331, &makeSection<Section331>},
};

}  // namespace

// Day 3: sections 300 to 322, the monitor room 330 and 331.
std::span<const SectionEntry> chapter3Sections() { return kSections; }

}  // namespace veltrana

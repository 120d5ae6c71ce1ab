#include "story/SectionLists.h"
#include "story/chapter4/Section400.h"
#include "story/chapter4/Section401.h"
#include "story/chapter4/Section402.h"
#include "story/chapter4/Section403.h"
#include "story/chapter4/Section404.h"
#include "story/chapter4/Section405.h"
#include "story/chapter4/Section406.h"
#include "story/chapter4/Section407.h"
#include "story/chapter4/Section408.h"
#include "story/chapter4/Section409.h"
#include "story/chapter4/Section410.h"
#include "story/chapter4/Section411.h"
#include "story/chapter4/Section412.h"
#include "story/chapter4/Section413.h"
#include "story/chapter4/Section414.h"
#include "story/chapter4/Section415.h"

namespace veltrana {

namespace {

const SectionEntry kSections[] = {
    {400, &makeSection<Section400>},
    {401, &makeSection<Section401>},
    {402, &makeSection<Section402>},
    {403, &makeSection<Section403>},
    {404, &makeSection<Section404>},
    {405, &makeSection<Section405>},
    {406, &makeSection<Section406>},
    {407, &makeSection<Section407>},
    {408, &makeSection<Section408>},
    {409, &makeSection<Section409>},
    {410, &makeSection<Section410>},
    {411, &makeSection<Section411>},
    {412, &makeSection<Section412>},
    {413, &makeSection<Section413>},
    {414, &makeSection<Section414>},
    {415, &makeSection<Section415>},
};

}  // namespace

// Sections 400 to 415 so far; 416 to 429 and 440 to 442 follow.
std::span<const SectionEntry> chapter4Sections() { return kSections; }

}  // namespace veltrana

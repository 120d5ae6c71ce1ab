/*
 * Lists the sections of chapter 5 as pairs of a section number and a function that makes the
 * section, and hands the list out as a span. The section headers are included here because the
 * makeSection template is instantiated with each class, so a new section needs its include as well
 * as its entry.
 */
#include "story/SectionLists.h"
#include "story/chapter5/Section500.h"
#include "story/chapter5/Section501.h"
#include "story/chapter5/Section502.h"
#include "story/chapter5/Section503.h"
#include "story/chapter5/Section504.h"
#include "story/chapter5/Section505.h"
#include "story/chapter5/Section506.h"
#include "story/chapter5/Section507.h"
#include "story/chapter5/Section508.h"
#include "story/chapter5/Section509.h"
#include "story/chapter5/Section510.h"
#include "story/chapter5/Section511.h"
#include "story/chapter5/Section512.h"
#include "story/chapter5/Section513.h"
#include "story/chapter5/Section514.h"
#include "story/chapter5/Section515.h"
#include "story/chapter5/Section516.h"
#include "story/chapter5/Section517.h"
#include "story/chapter5/Section518.h"
#include "story/chapter5/Section519.h"
#include "story/chapter5/Section520.h"
#include "story/chapter5/Section521.h"

namespace veltrana {

namespace {

// The number in an entry has to agree with the one the class passes to its base, as 505 does in
// Section505. The array has static storage, so the span made from it stays valid after the
// function returns, and the span takes its length from the array, so there is no separate count to
// keep.
const SectionEntry kSections[] = {
    {500, &makeSection<Section500>},
    {501, &makeSection<Section501>},
    {502, &makeSection<Section502>},
    {503, &makeSection<Section503>},
    {504, &makeSection<Section504>},
    {505, &makeSection<Section505>},
    {506, &makeSection<Section506>},
    {507, &makeSection<Section507>},
    {508, &makeSection<Section508>},
    {509, &makeSection<Section509>},
    {510, &makeSection<Section510>},
    {511, &makeSection<Section511>},
    {512, &makeSection<Section512>},
    {513, &makeSection<Section513>},
    {514, &makeSection<Section514>},
    {515, &makeSection<Section515>},
    {516, &makeSection<Section516>},
    {517, &makeSection<Section517>},
    {518, &makeSection<Section518>},
    {519, &makeSection<Section519>},
    {520, &makeSection<Section520>},
    {521, &makeSection<Section521>},
};

}  // namespace

// Day 5: the café meeting of both heroines.
std::span<const SectionEntry> chapter5Sections() { return kSections; }

}  // namespace veltrana

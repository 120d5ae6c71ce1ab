/*
 * Builds the table that ties the section numbers of chapter 4 to the functions that construct
 * them, and hands it out as one span. Each row names a number and the makeSection instance for the
 * class of that number. The row of 416 also names cellClasses, which registers Section416_Bg30
 * under its symbol, so that registration travels with the section that needs it. The numbers run
 * from 400 to 429 and go on at 440 to 442.
 */
#include "runtime/library/SymbolRegistry.h"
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
#include "story/chapter4/Section416.h"
#include "story/chapter4/Section417.h"
#include "story/chapter4/Section418.h"
#include "story/chapter4/Section419.h"
#include "story/chapter4/Section420.h"
#include "story/chapter4/Section421.h"
#include "story/chapter4/Section422.h"
#include "story/chapter4/Section423.h"
#include "story/chapter4/Section424.h"
#include "story/chapter4/Section425.h"
#include "story/chapter4/Section426.h"
#include "story/chapter4/Section427.h"
#include "story/chapter4/Section428.h"
#include "story/chapter4/Section429.h"
#include "story/chapter4/Section440.h"
#include "story/chapter4/Section441.h"
#include "story/chapter4/Section442.h"
#include "story/chapter4/Section416_Bg30.h"

namespace veltrana {

namespace {

// The throw at the key closes itself from its own timeline.
void cellClasses(rt::SymbolRegistry& symbols) { symbols.add<Section416_Bg30>(Section416_Bg30::SYMBOL); }

// A new section needs its include above and a row here. Number and class are paired by hand and
// the compiler doesn't compare them, so {405, &makeSection<Section404>} would build and open the
// wrong scene.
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
    {416, &makeSection<Section416>, &cellClasses},
    {417, &makeSection<Section417>},
    {418, &makeSection<Section418>},
    {419, &makeSection<Section419>},
    {420, &makeSection<Section420>},
    {421, &makeSection<Section421>},
    {422, &makeSection<Section422>},
    {423, &makeSection<Section423>},
    {424, &makeSection<Section424>},
    {425, &makeSection<Section425>},
    {426, &makeSection<Section426>},
    {427, &makeSection<Section427>},
    {428, &makeSection<Section428>},
    {429, &makeSection<Section429>},
    {440, &makeSection<Section440>},
    {441, &makeSection<Section441>},
    {442, &makeSection<Section442>},
};

}  // namespace

// The span points at the static table and copies nothing, so it stays valid as long as the program
// runs. Its length comes from the array type, which is why an added row needs no change here.
std::span<const SectionEntry> chapter4Sections() { return kSections; }

}  // namespace veltrana

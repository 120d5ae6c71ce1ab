#include "runtime/library/SymbolRegistry.h"
#include "story/SectionLists.h"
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

const SectionEntry kSections[] = {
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

std::span<const SectionEntry> chapter4Sections() { return kSections; }

}  // namespace veltrana

/*
 * Lists the story sections from 0 to 18 and from 100 to 111 and hands the list out as a read-only
 * span. A row pairs a section number with the factory that builds it. The rows for 0 and 1 also
 * name a function that adds a timeline class to the symbol registry, because those two rooms show
 * a class with frame scripts of its own. The span points into a constant array with static
 * storage, so callers may keep it without copying.
 */
#include "runtime/library/SymbolRegistry.h"
#include "story/SectionLists.h"
#include "story/chapter01/InterphoneEffect.h"
#include "story/chapter01/Sec1Bg20.h"
#include "story/chapter01/Section0.h"
#include "story/chapter01/Section1.h"
#include "story/chapter01/Section10.h"
#include "story/chapter01/Section100.h"
#include "story/chapter01/Section101.h"
#include "story/chapter01/Section102.h"
#include "story/chapter01/Section103.h"
#include "story/chapter01/Section104.h"
#include "story/chapter01/Section105.h"
#include "story/chapter01/Section106.h"
#include "story/chapter01/Section107.h"
#include "story/chapter01/Section108.h"
#include "story/chapter01/Section109.h"
#include "story/chapter01/Section11.h"
#include "story/chapter01/Section110.h"
#include "story/chapter01/Section111.h"
#include "story/chapter01/Section12.h"
#include "story/chapter01/Section13.h"
#include "story/chapter01/Section14.h"
#include "story/chapter01/Section15.h"
#include "story/chapter01/Section16.h"
#include "story/chapter01/Section17.h"
#include "story/chapter01/Section18.h"
#include "story/chapter01/Section2.h"
#include "story/chapter01/Section3.h"
#include "story/chapter01/Section4.h"
#include "story/chapter01/Section5.h"
#include "story/chapter01/Section6.h"
#include "story/chapter01/Section7.h"
#include "story/chapter01/Section8.h"
#include "story/chapter01/Section9.h"

namespace veltrana {

namespace {

// The ringing intercom stands on the opening picture.
void openingClasses(rt::SymbolRegistry& symbols) { symbols.add<InterphoneEffect>(InterphoneEffect::SYMBOL); }

// The first look at the monitor hands over to the clock from its own timeline.
void intercomRoomClasses(rt::SymbolRegistry& symbols) { symbols.add<Sec1Bg20>("Sec1Bg20"); }

// The numbers have a gap, so a row's position is not its section number: index 18 is section 18,
// but index 19 is section 100. Look a section up by the number in its row. For the sections
// defined here that number repeats the one the constructor passes to its base class, so change
// both together.
const SectionEntry kSections[] = {
    {0, &makeSection<Section0>, &openingClasses},
    {1, &makeSection<Section1>, &intercomRoomClasses},
    {2, &makeSection<Section2>},
    {3, &makeSection<Section3>},
    {4, &makeSection<Section4>},
    {5, &makeSection<Section5>},
    {6, &makeSection<Section6>},
    {7, &makeSection<Section7>},
    {8, &makeSection<Section8>},
    {9, &makeSection<Section9>},
    {10, &makeSection<Section10>},
    {11, &makeSection<Section11>},
    {12, &makeSection<Section12>},
    {13, &makeSection<Section13>},
    {14, &makeSection<Section14>},
    {15, &makeSection<Section15>},
    {16, &makeSection<Section16>},
    {17, &makeSection<Section17>},
    {18, &makeSection<Section18>},
    {100, &makeSection<Section100>},
    {101, &makeSection<Section101>},
    {102, &makeSection<Section102>},
    {103, &makeSection<Section103>},
    {104, &makeSection<Section104>},
    {105, &makeSection<Section105>},
    {106, &makeSection<Section106>},
    {107, &makeSection<Section107>},
    {108, &makeSection<Section108>},
    {109, &makeSection<Section109>},
    {110, &makeSection<Section110>},
    {111, &makeSection<Section111>},
};

}  // namespace

// Chapter 0 (sections 0 to 18) and chapter 1 (100 to 111).
std::span<const SectionEntry> chapter01Sections() { return kSections; }

}  // namespace veltrana

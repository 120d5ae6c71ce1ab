/*
 * Lists the sections of endings 4 to 7 for the rest of the program, pairing each number with a
 * function that makes the section. Only 1305 adds a third entry, a function that registers the
 * timeline class its intercom popup needs under that class's symbol. The table is private to this
 * file and is reached through the one function at the end.
 */
#include "runtime/library/SymbolRegistry.h"
#include "story/SectionLists.h"
#include "story/ending4to7/Section1100.h"
#include "story/ending4to7/Section1101.h"
#include "story/ending4to7/Section1102.h"
#include "story/ending4to7/Section1200.h"
#include "story/ending4to7/Section1201.h"
#include "story/ending4to7/Section1202.h"
#include "story/ending4to7/Sec1305Bg20.h"
#include "story/ending4to7/Section1300.h"
#include "story/ending4to7/Section1301.h"
#include "story/ending4to7/Section1302.h"
#include "story/ending4to7/Section1303.h"
#include "story/ending4to7/Section1304.h"
#include "story/ending4to7/Section1305.h"
#include "story/ending4to7/Section1306.h"
#include "story/ending4to7/Section1400.h"
#include "story/ending4to7/Section1401.h"
#include "story/ending4to7/Section1402.h"

namespace veltrana {

namespace {

// The intercom's last view hands over from its own timeline.
void whiteScreenClasses(rt::SymbolRegistry& symbols) { symbols.add<Sec1305Bg20>(Sec1305Bg20::SYMBOL); }

// The runs of endings 4 to 7, one entry a section in number order.
const SectionEntry kSections[] = {
    {1100, &makeSection<Section1100>},
    {1101, &makeSection<Section1101>},
    {1102, &makeSection<Section1102>},
    {1200, &makeSection<Section1200>},
    {1201, &makeSection<Section1201>},
    {1202, &makeSection<Section1202>},
    {1300, &makeSection<Section1300>},
    {1301, &makeSection<Section1301>},
    {1302, &makeSection<Section1302>},
    {1303, &makeSection<Section1303>},
    {1304, &makeSection<Section1304>},
    {1305, &makeSection<Section1305>, &whiteScreenClasses},
    {1306, &makeSection<Section1306>},
    {1400, &makeSection<Section1400>},
    {1401, &makeSection<Section1401>},
    {1402, &makeSection<Section1402>},
};

}  // namespace

// The span copies nothing: it points at the static table, which lives as long as the program, and
// takes its length from the array, so a new row needs no count changed.
std::span<const SectionEntry> ending4to7Sections() { return kSections; }

}  // namespace veltrana

#include "runtime/library/SymbolRegistry.h"
#include "story/SectionLists.h"
#include "story/ending4to7/Sec1305Bg20.h"
#include "story/ending4to7/Section1300.h"
#include "story/ending4to7/Section1301.h"
#include "story/ending4to7/Section1302.h"
#include "story/ending4to7/Section1303.h"
#include "story/ending4to7/Section1304.h"
#include "story/ending4to7/Section1305.h"
#include "story/ending4to7/Section1306.h"

namespace veltrana {

namespace {

// The intercom's last view hands over from its own timeline.
void whiteScreenClasses(rt::SymbolRegistry& symbols) { symbols.add<Sec1305Bg20>(Sec1305Bg20::SYMBOL); }

// The runs of endings 4 to 7; ending 6's is written.
const SectionEntry kSections[] = {
    {1300, &makeSection<Section1300>},
    {1301, &makeSection<Section1301>},
    {1302, &makeSection<Section1302>},
    {1303, &makeSection<Section1303>},
    {1304, &makeSection<Section1304>},
    {1305, &makeSection<Section1305>, &whiteScreenClasses},
    {1306, &makeSection<Section1306>},
};

}  // namespace

std::span<const SectionEntry> ending4to7Sections() { return kSections; }

}  // namespace veltrana

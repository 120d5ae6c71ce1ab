/*
 * Lists the sections of day 2, numbers 200 to 218, each with the function that builds it. A row
 * may name a third function, which registers picture symbols that the section's frames use. The
 * table is static and the returned span only points into it, so a caller can hold the span without
 * copying the rows.
 */
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/library/SymbolRegistry.h"
#include "story/SectionLists.h"
#include "story/chapter2/Section200.h"
#include "story/chapter2/Section201.h"
#include "story/chapter2/Section202.h"
#include "story/chapter2/Section203.h"
#include "story/chapter2/Section204.h"
#include "story/chapter2/Section205.h"
#include "story/chapter2/Section206.h"
#include "story/chapter2/Section207.h"
#include "story/chapter2/Section208.h"
#include "story/chapter2/Section209.h"
#include "story/chapter2/Section210.h"
#include "story/chapter2/Section211.h"
#include "story/chapter2/Section212.h"
#include "story/chapter2/Section213.h"
#include "story/chapter2/Section214.h"
#include "story/chapter2/Section215.h"
#include "story/chapter2/Section216.h"
#include "story/chapter2/Section217.h"
#include "story/chapter2/Section218.h"

namespace veltrana {

namespace {

// Pictures standing on a novel section's frames under a view's child name: plain clips, not views (a view
// would hide itself).
void addPicture(rt::SymbolRegistry& symbols, const std::string& symbol) {
  // Sections 201 and 202 share the living room picture, so the second request finds the symbol
  // registered and leaves it alone.
  if (!symbols.registered(symbol))
    symbols.add(symbol, [symbol] { return std::static_pointer_cast<rt::DisplayObject>(std::make_shared<rt::MovieClip>(symbol)); });
}

void livingRoomClasses(rt::SymbolRegistry& symbols) { addPicture(symbols, "Room_ゼルリビング_2_奥側"); }
void phoneHandClasses(rt::SymbolRegistry& symbols) { addPicture(symbols, "Sec203Phone"); }

// A row's number has to agree with the one its class hands to the base constructor, as 200 does
// for Section200, since the sections name their successors by these numbers.
const SectionEntry kSections[] = {
    {200, &makeSection<Section200>},
    {201, &makeSection<Section201>, &livingRoomClasses},
    {202, &makeSection<Section202>, &livingRoomClasses},
    {203, &makeSection<Section203>, &phoneHandClasses},
    {204, &makeSection<Section204>},
    {205, &makeSection<Section205>},
    {206, &makeSection<Section206>},
    {207, &makeSection<Section207>},
    {208, &makeSection<Section208>},
    {209, &makeSection<Section209>},
    {210, &makeSection<Section210>},
    {211, &makeSection<Section211>},
    {212, &makeSection<Section212>},
    {213, &makeSection<Section213>},
    {214, &makeSection<Section214>},
    {215, &makeSection<Section215>},
    {216, &makeSection<Section216>},
    {217, &makeSection<Section217>},
    {218, &makeSection<Section218>},
};

}  // namespace

// Day 2: her room, the outing and the birthday quiz.
std::span<const SectionEntry> chapter2Sections() { return kSections; }

}  // namespace veltrana

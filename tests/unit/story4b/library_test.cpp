/*
 * Compares the story's sections with the drawn symbols in the runtime library, from 416 up to 499.
 * Sections are built with read() and never played; their frames, tap areas and props are then
 * looked up in the symbol definitions. Room 416 needs its own checks because it is made of views
 * and popups, which viewDef() maps from a view number to a symbol name.
 */
#include <map>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "runtime/library/Library.h"
#include "support/StoryLibrary.h"

namespace veltrana::testing {
namespace {

using Library = Story0Test;

TEST_F(Library, EveryNovelFrameFromTheCellOnIsDrawnAndCaptioned) {
  for (int n : SectionRegistry::story().numbers()) {
    // 416 is left out, as it is checked through its views below.
    if (n < 417 || n >= 500) continue;
    expectNovelFramesCaptioned(runtime->library(), *read(n));
  }
}

// Views are Sec416Bg<N>, popups Section416_Bg<N>.
const rt::SymbolDef* viewDef(const rt::Library& library, int bgNo) {
  // 100 becomes Sec416Bg100, while 110 becomes Section416_Bg110. Callers check for null where a
  // symbol may be absent.
  return library.find((bgNo % 100 == 0 ? "Sec416Bg" : "Section416_Bg") + std::to_string(bgNo));
}

TEST_F(Library, EveryTapAreaOfTheCellLiesOverADrawnObjectClearOfTheControls) {
  auto section = read(416);
  for (std::size_t index = 0; index < section->tapArray.size(); ++index) {
    rt::DisplayObject* area = section->tapArray[index];
    if (!area) continue;
    // Here the tens name the view: 317 lies in popup 310 and 131 in popup 130. Bounds are then
    // measured in that view's own coordinates.
    const int bgNo = static_cast<int>(index) - static_cast<int>(index) % 10;
    const Bg* view = section->getBg(bgNo);
    ASSERT_NE(view, nullptr) << index;
    const rt::Rect r = area->getBounds(view);
    EXPECT_TRUE(clearOfControls(r, view->typeNo == Bg::TYPE_POPUP)) << index;
    const rt::SymbolDef* def = viewDef(runtime->library(), bgNo);
    ASSERT_NE(def, nullptr) << bgNo;
    EXPECT_TRUE(overCaptionedArt(*def, r)) << index;
  }
}

TEST_F(Library, TheCellsPropsShowTheirFlagsWhereTheirThingsAre) {
  const std::map<int, std::vector<std::string>> kProps = {
      {0, {"KEY"}},         {100, {"KOUGUBAKO"}}, {200, {}}, {300, {"KASA"}}, {10, {"KEY"}}, {20, {}}, {30, {}},
      {110, {"KOUGUBAKO"}}, {120, {}},            {130, {"HARDDISK"}},       {210, {}},
      {310, {"CHEST1", "CHEST2", "CHEST3"}},      {320, {}},                 {330, {}}};
  auto section = read(416);
  // An empty list is a check too: that view must have no prop tied to a flag.
  for (const auto& [bgNo, keys] : kProps) {
    const Bg* view = section->getBg(bgNo);
    ASSERT_NE(view, nullptr) << bgNo;
    EXPECT_EQ(propKeys(*view), keys) << bgNo;
  }
  const rt::SymbolDef* thrown = viewDef(runtime->library(), 30);
  ASSERT_NE(thrown, nullptr);
  EXPECT_GE(thrown->frames, 64) << "the throw runs to its closing frame";
  EXPECT_EQ(viewDef(runtime->library(), 20)->frames, 2) << "the lock shut and open";
  const rt::SymbolDef* card = runtime->library().find("TimeAttackCard");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(captionedFrame(*card, 4));
}

}  // namespace
}  // namespace veltrana::testing

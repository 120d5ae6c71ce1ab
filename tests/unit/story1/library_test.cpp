/*
 * Checks the built symbols of sections 100 to 111: a captioned frame for the pages of each novel
 * section, and in room 106 tap areas and props in the right views. Everything is read from
 * sections that are built but not played. The tap table and the prop table are meant to be
 * complete, so an additional area or prop fails as surely as one that is gone.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "support/StoryLibrary.h"
#include "core/Bg.h"
#include "runtime/library/Library.h"

namespace veltrana::testing {
namespace {

using Library = Story0Test;

TEST_F(Library, EveryNovelFrameIsDrawnAndCaptioned) {
  for (int n = 100; n <= 111; ++n) {
    auto section = read(n);
    // Rooms have no novel pages to draw, which leaves out 106.
    if (!section->isNazoSection()) expectNovelFramesCaptioned(runtime->library(), *section);
  }
}

// Each area lies over a captioned object drawn in its view.
bool overACaptionedObject(const rt::Library& library, const Bg& view, const rt::Rect& r) {
  // The symbol name is built from the view's number, such as "Sec106Bg210". If there is no such
  // symbol the result is false, so the tap area fails its check instead of crashing the test.
  const rt::SymbolDef* def = library.find("Sec106Bg" + std::to_string(view.bgNo));
  return def && overCaptionedArt(*def, r);
}

TEST_F(Library, EveryTapAreaLiesOverADrawnObjectClearOfTheControls) {
  const std::vector<int> kTaps = {0, 2, 11, 12, 20, 21, 22, 102, 200, 201, 202, 210, 211, 220, 230, 231, 232, 233, 234};
  auto section = read(106);
  for (int index : kTaps) {
    // Dropping the last digit gives the view: 234 belongs to popup 230 and 102 to side 100.
    const Bg* view = section->getBg(index - index % 10);
    rt::DisplayObject* area = section->getTap(index);
    ASSERT_TRUE(view && area) << index;
    const rt::Rect r = area->getBounds(view);
    EXPECT_TRUE(clearOfControls(r, view->typeNo == Bg::TYPE_POPUP)) << index;
    EXPECT_TRUE(overACaptionedObject(runtime->library(), *view, r)) << index;
  }
  // The loop above visits only the listed indices. Counting the filled slots of tapArray catches
  // an area that the table does not know.
  int areas = 0;
  for (auto* t : section->tapArray) areas += t != nullptr;
  EXPECT_EQ(areas, static_cast<int>(kTaps.size())) << "no area beyond the table";
}

TEST_F(Library, TheRoomsPropsStandWhereTheirThingsAreAndShowTheirFlags) {
  const std::map<int, std::vector<std::string>> kProps = {
      {0, {}}, {100, {}}, {200, {"DVD_PLAYER"}}, {300, {}}, {10, {}}, {20, {"DVD_CABLE"}},
      {210, {"DVD_PLAYER"}}, {220, {}}, {230, {"ANIME_DVD"}}};
  auto section = read(106);
  for (const auto& [bgNo, keys] : kProps) {
    const Bg* view = section->getBg(bgNo);
    ASSERT_NE(view, nullptr) << bgNo;
    // The sides are 0, 100, 200 and 300. The other numbers, such as 20 or 230, must be popups.
    EXPECT_EQ(view->typeNo == Bg::TYPE_POPUP, bgNo % 100 != 0) << bgNo;
    EXPECT_EQ(propKeys(*view), keys) << bgNo;
  }
}

}  // namespace
}  // namespace veltrana::testing

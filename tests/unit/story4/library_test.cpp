/*
 * Checks that the drawings in the symbol library agree with what chapter 4's sections expect of
 * them. Sections are built through read and not played; their pages, views and tap areas are then
 * compared with the symbol definitions, whose children and art carry frame ranges, rectangles and
 * captions. The novel frames are checked across the chapter, the rest on sections 407, 408 and
 * 414.
 */
#include <algorithm>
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

// Taken from the registry, so a section newly registered between 400 and 499 is covered without a
// change here.
std::vector<int> sectionsOfChapter4() {
  std::vector<int> out;
  for (int n : SectionRegistry::story().numbers())
    if (n >= 400 && n < 500) out.push_back(n);
  return out;
}

TEST_F(Library, EveryNovelFrameIsDrawnAndCaptioned) {
  for (int n : sectionsOfChapter4()) {
    auto section = read(n);
    if (!section->isNazoSection()) expectNovelFramesCaptioned(runtime->library(), *section);
  }
}

// Her bag stands in 408's room while he looks round for it, and shows it gone from page 1 on.
TEST_F(Library, TheBagStandsInTheRoomOf408) {
  const rt::SymbolDef* def = runtime->library().find("Section408");
  ASSERT_NE(def, nullptr);
  // Walks all frames of the symbol, so the bag must be absent on 7 and 12 as surely as it is
  // present on 8 to 11.
  for (int f = 1; f <= def->frames; ++f) {
    const bool bag = std::any_of(def->children.begin(), def->children.end(), [&](const rt::ChildDef& c) {
      return c.symbol == "ZerlGomibukuro" && c.frames.contains(f);
    });
    EXPECT_EQ(bag, f >= 8 && f <= 11) << f;
  }
}

// The zoom of 407 lands on the phone in her hand: a captioned object around the point that stays in place.
TEST_F(Library, TheZoomOf407LandsOnHisPhone) {
  const rt::SymbolDef* def = runtime->library().find("Section407");
  ASSERT_NE(def, nullptr);
  const auto section = read(407);
  const Page& zoom = section->pageVector[18];
  // One piece of art has to meet all conditions at once: drawn on the zoom page's frame, captioned
  // as a phone, and with the zoom point strictly inside it. The width limit keeps a wide drawing
  // that merely mentions the phone from passing.
  EXPECT_TRUE(std::any_of(def->art.begin(), def->art.end(), [&](const rt::ArtRange& a) {
    const rt::Rect& r = a.item.rect;
    return a.frames.contains(zoom.frameNo) && a.item.caption.find("手机") != std::string::npos && r.width < 200 &&
           r.x < zoom.zoomPosX && zoom.zoomPosX < r.x + r.width && r.y < zoom.zoomPosY && zoom.zoomPosY < r.y + r.height;
  }));
}

TEST_F(Library, EveryTapAreaLiesOverADrawnObjectClearOfTheControls) {
  const std::vector<int> kTaps = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 100, 101, 102, 103, 104, 105, 200, 201, 202, 203, 204, 205};
  auto section = read(414);
  for (int index : kTaps) {
    // Finds the view an area belongs to: 10 is the popup's, the others round down to the hundred,
    // so 8 gives view 0 and 203 gives view 200.
    const Bg* view = section->getBg(index < 100 && index >= 10 ? 10 : index - index % 100);
    rt::DisplayObject* area = section->getTap(index);
    ASSERT_TRUE(view && area) << index;
    // Measured in the view's own coordinates, the ones in which that view's symbol places its art.
    const rt::Rect r = area->getBounds(view);
    EXPECT_TRUE(clearOfControls(r, view->typeNo == Bg::TYPE_POPUP)) << index;
    const rt::SymbolDef* def = runtime->library().find("Section414_Bg" + std::to_string(view->bgNo));
    ASSERT_NE(def, nullptr) << index;
    EXPECT_TRUE(overCaptionedArt(*def, r)) << index;
  }
  int areas = 0;
  // tapArray can hold null slots, so the filled ones are counted. An area added to the room fails
  // here until kTaps lists it too.
  for (auto* t : section->tapArray) areas += t != nullptr;
  EXPECT_EQ(areas, static_cast<int>(kTaps.size())) << "no area beyond the table";
}

// The box on the shelf and her bag of plush toys in the corner, each over the area that touches it.
TEST_F(Library, TheRoomsPropsStandOverTheirThings) {
  auto section = read(414);
  // An empty list is a check as well: views 0 and 100 must carry no props.
  const std::map<int, std::vector<std::string>> kProps = {
      {0, {}}, {10, {"ZERL_KOBAKO"}}, {100, {}}, {200, {"ZERL_GOMIBUKURO"}}};
  for (const auto& [bgNo, keys] : kProps) {
    const Bg* view = section->getBg(bgNo);
    ASSERT_NE(view, nullptr) << bgNo;
    EXPECT_EQ(propKeys(*view), keys) << bgNo;
  }
  const std::map<int, const char*> kOver = {{10, "kobako_mc"}, {203, "gomibukuro_mc"}};
  for (const auto& [index, prop] : kOver) {
    // Tells apart just the two areas of kOver; an entry for a third view needs this choice
    // extended. Below, the corners must match exactly, while the sizes may differ.
    const Bg* view = section->getBg(index == 10 ? 10 : 200);
    auto* p = view->getChild<rt::DisplayObject>(prop);
    ASSERT_NE(p, nullptr) << prop;
    const rt::Rect a = section->getTap(index)->getBounds(view);
    const rt::Rect b = p->getBounds(view);
    EXPECT_EQ(a.x, b.x) << prop;
    EXPECT_EQ(a.y, b.y) << prop;
  }
}

}  // namespace
}  // namespace veltrana::testing

/*
 * Checks the drawn library against the sections of chapter 3: the frames that novel pages use, the
 * effect clips placed on them, and the tap areas and props of the three rooms. The sections come
 * from the story registry, the rooms from the table kRooms, which feeds both room tests.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "core/Mono.h"
#include "runtime/library/Library.h"
#include "support/StoryLibrary.h"

namespace veltrana::testing {
namespace {

using Library = Story0Test;

// Filters the registry by number, so a newly registered section from 300 to 399 is covered without
// an edit here.
std::vector<int> sectionsOfChapter3() {
  std::vector<int> out;
  for (int n : SectionRegistry::story().numbers())
    if (n >= 300 && n < 400) out.push_back(n);
  return out;
}

TEST_F(Library, EveryNovelFrameIsDrawnAndCaptioned) {
  for (int n : sectionsOfChapter3()) {
    auto section = read(n);
    if (!section->isNazoSection()) expectNovelFramesCaptioned(runtime->library(), *section);
  }
}

// The effect clips and props the pages show, on the frames that show them.
TEST_F(Library, TheStoryFramesHoldTheirEffectsAndProps) {
  struct Placed {
    int sctNo;
    const char* symbol;
    int frame;
  };
  const Placed kPlaced[] = {
      {301, "Interphone_S", 1},
      {305, "アイテム表示演出_マズ料理_158", 4},
      {306, "PenStand", 1},
      {316, "アイテム表示演出_マズ料理_158", 2},
      {316, "ヴェルカ思い出走馬灯アニメーション_178", 6},
      {318, "演出_今カノ探索_210", 5},
      {322, "Srippa", 10},
      {331, "Interphone_M", 1},
  };
  for (const Placed& p : kPlaced) {
    const rt::SymbolDef* def = runtime->library().find("Section" + std::to_string(p.sctNo));
    ASSERT_NE(def, nullptr) << p.sctNo;
    // Symbol and frame have to match on the same child. A clip that is placed, but on other
    // frames, does not count.
    EXPECT_TRUE(std::any_of(def->children.begin(), def->children.end(), [&](const rt::ChildDef& c) {
      return c.symbol == p.symbol && c.frames.contains(p.frame);
    })) << p.sctNo << " " << p.symbol;
  }
}

// One room with its tap numbers and its views. A view with an empty list is still named, so that
// it can be checked for having no props.
struct RoomCase {
  int sctNo;
  std::vector<int> taps;
  std::map<int, std::vector<std::string>> props;  // view: the flags of its props
};

// Two views can show the same flag, as 30 and 40 do with BRUSH_CUP in 317. Views without a tap
// area belong in the props as well, such as 100, 200 and 300 in 330.
const RoomCase kRooms[] = {
    {315, {0, 10}, {{0, {}}, {10, {}}}},
    {330, {0, 10, 11, 12}, {{0, {"INTERPHONE"}}, {100, {}}, {200, {}}, {300, {}}, {10, {"INTERPHONE"}}}},
    {317,
     {0, 1, 2, 3, 10, 20, 30, 31, 40, 41, 42, 50, 51, 60, 61, 70, 71, 80, 90, 91},
     {{0, {}},
      {10, {}},
      {20, {}},
      {30, {"BRUSH_CUP"}},
      {40, {"LIP_CREAM_1", "BRUSH_CUP"}},
      {50, {"TOWEL_1"}},
      {60, {"TOWEL_1", "SHAMPOO_1"}},
      {70, {}},
      {80, {}},
      {90, {"RIBBON_1"}}}},
};

TEST_F(Library, EveryTapAreaLiesOverADrawnObjectClearOfTheControls) {
  for (const RoomCase& room : kRooms) expectTapAreasOverTheirObjects(*read(room.sctNo), room.taps);
}

TEST_F(Library, TheRoomsPropsStandWhereTheirThingsAreAndShowTheirFlags) {
  for (const RoomCase& room : kRooms) expectViewsAndProps(*read(room.sctNo), room.props);
}

TEST_F(Library, TimeAttackCardThreeNamesTheBelongingsRoom) {
  const rt::SymbolDef* card = runtime->library().find("TimeAttackCard");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(captionedFrame(*card, 3));
}

}  // namespace
}  // namespace veltrana::testing

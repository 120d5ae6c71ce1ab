/*
 * Checks that the views, tap areas and props of the rooms 1303 and 1305 match the symbols in the
 * library. kRooms holds the expected layout and drives the first two tests. The last test takes
 * the animated view 20 of 1305 by itself, along with one photo frame, because its frames after the
 * first need captions as well.
 */
#include <map>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "runtime/library/Library.h"
#include "story/ending4to7/Sec1305Bg20.h"
#include "support/StoryLibrary.h"

namespace veltrana::testing {
namespace {

using Library = Story0Test;

// The numbers in taps are views as well, and each of them also appears as a key in props.
struct RoomCase {
  int sctNo;
  std::vector<int> taps;
  std::map<int, std::vector<std::string>> props;  // view: the flags of its props
};

// Views without props are listed with an empty set, since the symbol check below walks the keys
// and would otherwise pass them by.
const RoomCase kRooms[] = {
    {1303,
     {0, 10, 300, 310},
     {{0, {"INTERPHONE"}}, {100, {}}, {200, {}}, {300, {}}, {10, {"INTERPHONE"}}, {20, {}}, {310, {}}, {320, {}}}},
    {1305, {0, 10, 300}, {{0, {"INTERPHONE"}}, {100, {}}, {200, {}}, {300, {}}, {10, {"INTERPHONE"}}, {20, {}}}},
};

TEST_F(Library, EveryTapAreaLiesOverADrawnObjectClearOfTheControls) {
  for (const RoomCase& room : kRooms) expectTapAreasOverTheirObjects(*read(room.sctNo), room.taps);
}

TEST_F(Library, TheViewsAreTheNamedSymbolsAndTheIntercomPropsShowItsFlag) {
  const std::map<int, const char*> kNamed = {{20, "Section1303_Bg20_完成"}, {320, "Section1303_Bg320_完成"}};
  for (const RoomCase& room : kRooms) {
    auto section = read(room.sctNo);
    expectViewsAndProps(*section, room.props);
    for (const auto& [bgNo, keys] : room.props) {
      const Bg* view = section->getBg(bgNo);
      ASSERT_NE(view, nullptr) << room.sctNo << " " << bgNo;
      // The number 20 exists in both rooms, so the section is tested too; without that, view 20 of
      // 1305 would be expected under the name from 1303 and not as "Sec1305Bg20".
      const bool named = room.sctNo == 1303 && kNamed.contains(bgNo);
      const rt::SymbolDef* def = view->symbol();
      ASSERT_NE(def, nullptr);
      const std::string plain = "Sec" + std::to_string(room.sctNo) + "Bg" + std::to_string(bgNo);
      EXPECT_EQ(def->name, named ? kNamed.at(bgNo) : plain);
      // The animated view rests on a plain black frame until it plays.
      EXPECT_TRUE(captionedFrame(*def, 1) || (room.sctNo == 1305 && bgNo == 20)) << def->name;
    }
  }
  for (const char* prop : {"Interphone_S", "Interphone_M"}) {
    const rt::SymbolDef* def = runtime->library().find(prop);
    ASSERT_NE(def, nullptr);
    // The prop's frame is the INTERPHONE state plus 1, so frames 8 and 9 belong to states 7 and 8.
    for (int f : {8, 9}) EXPECT_TRUE(captionedFrame(*def, f)) << prop << " " << f;
  }
}

// Its last frame is the one that hands over; every frame it plays shows a caption.
TEST_F(Library, TheWhiteScreenPlaysItsCaptionedFramesToItsLast) {
  auto section = read(1305);
  // The cast gives null if view 20 is of another class, which the assertion stops before the
  // pointer is used.
  auto* view = dynamic_cast<Sec1305Bg20*>(section->getBg(20));
  ASSERT_NE(view, nullptr);
  // Ties the constant in the class to the length of the drawn symbol, so a change to one has to be
  // made in the other.
  EXPECT_EQ(view->totalFrames(), Sec1305Bg20::END_FRAME);
  const rt::SymbolDef* def = runtime->library().find(Sec1305Bg20::SYMBOL);
  ASSERT_NE(def, nullptr);
  // Starts at 2 because frame 1 is the black one the view rests on.
  for (int f = 2; f <= Sec1305Bg20::END_FRAME; ++f) EXPECT_TRUE(captionedFrame(*def, f)) << f;
  const rt::SymbolDef* photos = runtime->library().find("Phone2Photo");
  ASSERT_NE(photos, nullptr);
  EXPECT_TRUE(captionedFrame(*photos, 2)) << "photo 1 of 1306";
}

}  // namespace
}  // namespace veltrana::testing

#include <string>

#include "Story0Test.h"
#include "core/ItemPro.h"
#include "story/chapter01/Section106.h"
#include "story/chapter4/Section414.h"

namespace veltrana::testing {
namespace {

class FlagDefaults : public Story0Test {
 protected:
  // Goes on as a player who taps whatever asks for a tap, until the story leaves the section.
  int leave() {
    const int from = scene->section->sctNo;
    for (int i = 0; i < 3000 && scene->section->sctNo == from; ++i) {
      if (!scene->serif_board->toNext()) scene->toNext();
      frame();
    }
    return scene->section->sctNo;
  }
  // The room on the saved step `sctNo`, shown, with the flag set to `value`.
  template <class Room>
  Room* roomWith(int sctNo, const char* key, int value) {
    playAt(sctNo);
    frame(kLoadingFrames);
    flags().setObjStat(key, value);
    return dynamic_cast<Room*>(scene->section);
  }
};

// A flag holding a value the story never gives it (which no saved game can bring, but story code might) is
// read as the flag's first value: the section still leaves, or the room can still be played.
TEST_F(FlagDefaults, AnUnexpectedValueTakesTheWayOfTheFirstValue) {
  struct Case {
    int sctNo;
    const char* key;
    int value;
    int pick;  // the choice taken first, -1 none
    int next;
  };
  const Case kCases[] = {
      {6, "PLANTER", 7, 0, 7},  // over the railing now
      {8, "SRIPPA", 5, -1, 9},
      {406, "SECTION402", 3, -1, 407},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
    TearDown();
    SetUp();
    playAt(c.sctNo);
    frame(kLoadingFrames);
    flags().setObjStat(c.key, c.value);
    if (c.pick >= 0) {
      scene->setSentakuNo(c.pick);
      scene->toNext();
    }
    EXPECT_EQ(leave(), c.next);
  }
}

TEST_F(FlagDefaults, TheDvdPlayerWithAnUnexpectedValueCountsAsWithoutPower) {
  auto* room = roomWith<Section106>(106, "DVD_PLAYER", 9);
  ASSERT_NE(room, nullptr);
  for (int look = 0; look < 3; ++look) {
    room->_tap210();
    closeLine();
  }
  EXPECT_EQ(flags().getObjStat("DVD_PLAYER"), 2) << "the missing cord is noticed";
}

TEST_F(FlagDefaults, TheSmallBoxWithAnUnexpectedValueCountsAsShut) {
  auto* room = roomWith<Section414>(414, "ZERL_KOBAKO", 5);
  ASSERT_NE(room, nullptr);
  room->_tap10();
  EXPECT_EQ(flags().getObjStat("ZERL_KOBAKO"), 1);
  room->_tap10();
  EXPECT_TRUE(items().isExistItem(ItemPro::ITEM_KEY));
}

}  // namespace
}  // namespace veltrana::testing

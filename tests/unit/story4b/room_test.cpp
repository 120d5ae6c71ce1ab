#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "core/ItemPro.h"
#include "core/TimeLimitBoard.h"
#include "story/chapter4/Section416.h"

namespace veltrana::testing {
namespace {

// Room 416 on a real play screen, entered with the key from the living room as 415 leaves it.
class CellRoom : public Story0Test {
 protected:
  Section416& enter() {
    flags().setObjStat("KEY", 1);
    items().addItem(ItemPro::ITEM_KEY);
    Main::giwakuArray = {15, 42};
    playAt(416);
    frame(kLoadingFrames);
    room = dynamic_cast<Section416*>(scene->section);
    EXPECT_NE(room, nullptr);
    return *room;
  }
  std::string tapAndRead(int index) { return lineAfter(*room->getTap(index)); }
  void open(int bgNo) {
    room->openPopUp(bgNo);
    frame(10);
  }
  void close() {
    room->closePopUp();
    frame(10);
  }
  void inHand(int itemNo) {
    items().delAllItem();
    items().addItem(itemNo);
  }
  int flag(const char* key) { return flags().getObjStat(key); }

  Section416* room = nullptr;
};

TEST_F(CellRoom, EnteringStartsCardFourOnTrackEightWithTheKeyOutsideTheBars) {
  Section416& r = enter();
  EXPECT_EQ(r.sctTitle, "从牢中脱身");
  EXPECT_EQ(r.timeLimitMilliSec, 60000);
  EXPECT_EQ(r.giwakuChara, 0);
  EXPECT_EQ(r.giwakuPointMax, 30);
  EXPECT_EQ(r.nowBgNo, 0);
  EXPECT_EQ(main->mainSoundFlg, 8);
  EXPECT_GT(statOf("timeAttack_pop"), 0);
  EXPECT_FALSE(items().isExistItem(ItemPro::ITEM_KEY));
  EXPECT_EQ(flag("KEY"), 1);
  std::vector<int> right = {r.nowBgNo};
  for (int i = 0; i < 4; ++i) right.push_back((r.moveRightBg(), r.nowBgNo));
  EXPECT_EQ(right, (std::vector<int>{0, 100, 200, 300, 0}));
  for (int bgNo : {10, 20, 30, 110, 120, 130, 210, 310, 320, 330}) {
    const Bg* p = r.getBg(bgNo);
    ASSERT_NE(p, nullptr) << bgNo;
    EXPECT_EQ(p->typeNo, Bg::TYPE_POPUP) << bgNo;
    EXPECT_EQ(p->closeTypeNo, Bg::CLOSE_TYPE_DOWN) << bgNo;
    EXPECT_EQ(p->rightBgNo, bgNo);
    EXPECT_EQ(p->playFlg, bgNo == 30 ? 1 : 0) << bgNo;
  }
  int areas = 0;
  for (auto* t : r.tapArray) areas += t != nullptr;
  EXPECT_EQ(areas, 33);
}

// The share of the minute used until the key is back, of 30, a half counting up; the lock takes no time.
TEST_F(CellRoom, TheSuspicionIsFrozenWhenTheKeyIsFished) {
  struct Case {
    double left;  // ms on the board when the key is found held
    int added;
  };
  for (const Case c : {Case{45000, 8}, Case{30000, 15}, Case{59000, 1}, Case{59990, 0}}) {
    SCOPED_TRACE(c.left);
    TearDown();
    SetUp();
    Section416& r = enter();
    scene->openTimeLimitBoard();
    for (int f = 2; f < TimeLimitBoard::COUNT_FRAME; ++f) runtime->tick();  // its opening run, in no time
    clock->advance(60000 - c.left);
    items().addItem(ItemPro::ITEM_KEY);
    runtime->tick();
    clock->advance(20000);  // the lock in its own time
    runtime->tick();
    r.doorOpenFlg = Section416::DOOR_OPEN;
    r.openPopUp(20);
    frame(10);
    r.closePopUp();
    EXPECT_EQ(scene->section->sctNo, 418);
    EXPECT_EQ(Main::giwakuArray[0], 15 + c.added);
    EXPECT_EQ(Main::giwakuArray[1], 42);
  }
}

TEST_F(CellRoom, TheClockRunningOutLeadsToTheCaughtBranchWithNothingAdded) {
  enter();
  open(10);
  tapAndRead(10);
  scene->openTimeLimitBoard();
  for (int f = 2; f < TimeLimitBoard::COUNT_FRAME; ++f) runtime->tick();
  clock->advance(60000);
  runtime->tick();
  EXPECT_EQ(scene->section->sctNo, 441);
  EXPECT_EQ(Main::giwakuArray, (std::array<int, 2>{15, 42}));
}

// The lock: two taps with the key in hand, the second whatever is in hand; then nothing.
TEST_F(CellRoom, TheLockTurnsWithTheKeyInHandAndOpensOnTheNextTap) {
  Section416& r = enter();
  open(20);
  inHand(ItemPro::ITEM_SAO);
  EXPECT_EQ(tapAndRead(20), Section416::LOCKED_LINE);
  EXPECT_EQ(count("PrizonSound1"), 1u);
  inHand(ItemPro::ITEM_KEY);
  EXPECT_EQ(tapAndRead(20), "");
  EXPECT_EQ(r.doorOpenFlg, Section416::DOOR_KEY_TURNED);
  EXPECT_EQ(r.getBg(20)->currentFrame(), 1);
  EXPECT_EQ(count("KeySound"), 1u);
  inHand(ItemPro::ITEM_DRIVER);
  EXPECT_NE(tapAndRead(20), "");
  EXPECT_EQ(r.doorOpenFlg, Section416::DOOR_OPEN);
  EXPECT_EQ(r.getBg(20)->currentFrame(), 2);
  EXPECT_EQ(count("KaijouSound"), 1u);
  EXPECT_EQ(tapAndRead(20), "");
  EXPECT_TRUE(soundsSince().empty());
  EXPECT_EQ(scene->section->sctNo, 416) << "still in the room until the lock's popup closes";
  close();
  EXPECT_EQ(scene->section->sctNo, 418);
}

TEST_F(CellRoom, TheKeyAnswersByWhatIsInHand) {
  Section416& r = enter();
  open(10);
  EXPECT_EQ(tapAndRead(10), Section416::DROPPED_KEY_LINE);
  EXPECT_EQ(tapAndRead(10), Section416::CELL_KEY_LINE);
  inHand(ItemPro::ITEM_KASA);
  EXPECT_EQ(tapAndRead(10), Section416::TOO_SHORT_LINE);
  EXPECT_EQ(flag("KEY"), 1);
  inHand(ItemPro::ITEM_SAO);
  tapAndRead(10);
  EXPECT_EQ(flag("KEY"), 0);
  EXPECT_TRUE(items().isExistItem(ItemPro::ITEM_KEY));
  EXPECT_EQ(count("MagnetSound"), 1u);
  frame(80);
  while (!r.popupStac.empty()) close();
  open(10);
  EXPECT_EQ(tapAndRead(10), "") << "nothing left to fish";
}

// The magnet only once the manual is read; the lid's area then gives way for good.
TEST_F(CellRoom, TheMagnetComesOnlyAfterTheManual) {
  Section416& r = enter();
  open(120);
  tapAndRead(120);
  inHand(ItemPro::ITEM_DRIVER);
  tapAndRead(130);
  EXPECT_EQ(flag("HARDDISK"), 1);
  EXPECT_EQ(tapAndRead(131), "");
  EXPECT_TRUE(r.getTap(130)->mouseEnabled) << "lid opened before the manual";
  flags().setObjStat("CHEST2", 1);
  open(310);
  tapAndRead(317);
  EXPECT_EQ(r.setsumeiReadFlg, 1);
  EXPECT_EQ(count("ItemDispSound"), 1u);
  tapAndRead(317);
  EXPECT_EQ(count("ItemDispSound"), 0u) << "the manual's sound once";
  while (!r.popupStac.empty()) close();
  open(120);
  tapAndRead(120);
  EXPECT_FALSE(r.getTap(130)->mouseEnabled);
  tapAndRead(131);
  EXPECT_EQ(flag("HARDDISK"), 2);
  EXPECT_TRUE(items().isExistItem(ItemPro::ITEM_MAGNET));
}

// A drawer toggles between its own areas; its inside answers while open and the one above is shut.
TEST_F(CellRoom, TheDrawersOpenShutAndShowTheirInsides) {
  struct Case {
    std::vector<int> open;  // drawers open, 1 to 3
    int inside;             // tap area
    bool answers;
  };
  const Case kCases[] = {{{1}, 316, true},     {{}, 316, false},     {{2}, 317, true}, {{1, 2}, 317, false},
                         {{3}, 318, true},     {{2, 3}, 318, false}, {{1, 3}, 318, true}};
  for (const Case& c : kCases) {
    TearDown();
    SetUp();
    Section416& r = enter();
    open(310);
    for (int d : c.open) {
      tapAndRead(309 + d);
      tapAndRead(309 + d);
      EXPECT_EQ(flags().getObjStat(("CHEST" + std::to_string(d)).c_str()), 1) << "a second open does nothing";
    }
    EXPECT_EQ(tapAndRead(c.inside) != "" || r.popupStac.back()->bgNo == 330, c.answers) << c.inside;
    for (int d : c.open) tapAndRead(312 + d);
    for (const char* k : {"CHEST1", "CHEST2", "CHEST3"}) EXPECT_EQ(flags().getObjStat(k), 0) << k;
  }
}

// The rod at the next view change or popup close, to the first free slot; umbrella and thread come again.
TEST_F(CellRoom, TheRodIsMadeAtTheNextChangeAndNotPutInHand) {
  Section416& r = enter();
  r.setsumeiReadFlg = 1;
  items().addItem(ItemPro::ITEM_DRIVER);
  items().addItem(ItemPro::ITEM_MAGNET);
  r.loadBg(300);
  frame(10);
  tapAndRead(303);
  EXPECT_EQ(flag("KASA"), 1);
  open(210);
  tapAndRead(210);
  EXPECT_FALSE(items().isExistItem(ItemPro::ITEM_SAO)) << "not before the close";
  close();
  EXPECT_EQ(board(), Section416::ROD_LINE);
  EXPECT_EQ(items().itemArray()[0], ItemPro::ITEM_DRIVER);
  EXPECT_EQ(items().itemArray()[1], ItemPro::ITEM_SAO);
  EXPECT_FALSE(items().isExistItem(ItemPro::ITEM_KASA));
  closeLine();
  tapAndRead(303);
  EXPECT_TRUE(items().isExistItem(ItemPro::ITEM_KASA));
  r.moveLeftBg();
  EXPECT_EQ(items().itemArray()[3], ItemPro::ITEM_NONE) << "no second rod";
}

}  // namespace
}  // namespace veltrana::testing

/*
 * Plays the DVD room, section 106, with real touches on its tap areas and checks flags, items,
 * lines and the section that follows. The fixture enters the room with the scissors already held,
 * and helpers open a view, tap in it and close it again. The central chain is three looks at the
 * player, finding the cord, taking it in hand, then plugging in, powering up and ejecting. The
 * disc together with the case solves the room, while running out of time picks one of three other
 * sections by what was found.
 */
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "core/ItemPro.h"
#include "story/chapter01/Section106.h"

namespace veltrana::testing {
namespace {

// The DVD room on a real play screen, entered as from the evening before: the scissors in hand.
class DvdRoom : public Story0Test {
 protected:
  // The scissors are added before the room is entered, so they take slot 0 and later finds line up
  // behind them. Later calls return the running section with its progress intact.
  Section106& room() {
    if (!scene) {
      items().addItem(ItemPro::ITEM_SCISSOR);
      playAt(106);
      frame(kLoadingFrames);
    }
    auto* r = dynamic_cast<Section106*>(scene->section);
    EXPECT_NE(r, nullptr);
    return *r;
  }
  int player() { return flags().getObjStat("DVD_PLAYER"); }
  // Touches the area and returns the line it brought up, or "" when the tap says nothing.
  std::string tapAndRead(int index) { return lineAfter(*room().getTap(index)); }
  // Popups take a few frames to fade in before they take a close.
  void open(int bgNo) {
    room().openPopUp(bgNo);
    frame(10);
  }
  void close() {
    room().closePopUp();
    frame(10);
  }
  // Ends by closing its popup, so a caller who wants to go on at the player has to open view 210
  // again.
  void findCord() {
    open(20);
    tapAndRead(21);
    close();
  }
  void equipCord() {
    // Slot 1 is the cord because the scissors hold slot 0. With other items picked up first, this
    // would equip the wrong thing.
    items().soubiItem(1);
    scene->reloadItemPanel();
  }
};

TEST_F(DvdRoom, EnteringShowsThePlayerSideWithCardTwoAndTrackSix) {
  Section106& r = room();
  EXPECT_EQ(r.nowBgNo, 200);
  EXPECT_EQ(r.sctTitle, "寻找DVD！");
  EXPECT_EQ(r.timeLimitMilliSec, 40000);
  EXPECT_EQ(r.giwakuChara, 1);
  EXPECT_EQ(main->mainSoundFlg, 6);
  EXPECT_EQ(r.tlCount, 0) << "the clock waits for the card";
  const std::vector<std::pair<int, int>> kRing = {{0, 100}, {100, 200}, {200, 300}, {300, 0}};
  // Every link is checked from both ends: the right arrow of one side must lead to the side whose
  // left arrow leads back.
  for (auto [from, to] : kRing) {
    EXPECT_EQ(r.getBg(from)->rightBgNo, to);
    EXPECT_EQ(r.getBg(to)->leftBgNo, from);
  }
}

// Taps on the player in order, and the value and line after each: the whole chain with the cord.
TEST_F(DvdRoom, ThePlayerNeedsThreeLooksTheCordInHandPowerAndEject) {
  room();
  open(210);
  struct Step {
    const char* before;  // "" nothing, "find" the cord found, "equip" taken in hand
    int value;
    const char* linePart;
  };
  // The value is a state and not a progress count. It waits at 0, becomes 2 on the third look,
  // stays 2 while the cord is found but not in hand, then goes 3 when plugged in, 1 with power, 4
  // when the tray opens and back to 1 once the disc is out. Later taps repeat the last line and
  // leave it at 1.
  const Step kSteps[] = {
      {"", 0, "电源灯"},  {"", 0, "没电"},           {"", 2, "电源线"},   {"find", 2, "找到的"},
      {"equip", 3, "插上"}, {"", 1, "有电"},       {"", 4, "出仓"},     {"", 1, "光盘果然"},
      {"", 1, "一直在"},  {"", 1, "一直在"},
  };
  for (const Step& s : kSteps) {
    if (std::string(s.before) == "find") {
      findCord();
      open(210);
    }
    if (std::string(s.before) == "equip") equipCord();
    const std::string line = tapAndRead(210);
    EXPECT_EQ(player(), s.value) << line;
    // Matches a fragment, so the wording around it can change without breaking the test.
    EXPECT_NE(line.find(s.linePart), std::string::npos) << line;
  }
  EXPECT_TRUE(items().isExistItem(ItemPro::ITEM_ANIME_DVD));
  EXPECT_FALSE(items().isExistItem(ItemPro::ITEM_DVD_CABLE)) << "plugged in and gone";
  EXPECT_EQ(items().itemArray()[0], ItemPro::ITEM_SCISSOR) << "the scissors close up back into the hand";
  EXPECT_EQ(flags().getObjStat("DVD_CABLE"), 1);
}

TEST_F(DvdRoom, AFoundSpotSaysNothingTheSecondTime) {
  Section106& r = room();
  open(20);
  EXPECT_FALSE(tapAndRead(21).empty());
  EXPECT_EQ(tapAndRead(21), "");
  EXPECT_EQ(items().itemArray()[1], ItemPro::ITEM_DVD_CABLE) << "the cord lands behind the scissors";
  close();
  open(230);
  EXPECT_FALSE(tapAndRead(234).empty());
  EXPECT_EQ(tapAndRead(234), "");
  EXPECT_EQ(flags().getObjStat("ANIME_DVD"), 1);
  // View 230 holds the case. Its flag is set although the disc is still in the player, so the flag
  // alone must not count as success.
  EXPECT_EQ(r.releasedFlg, 0) << "the case alone is not the disc";
}

TEST_F(DvdRoom, HerFourthLineRepeatsOnEveryLaterTap) {
  Section106& r = room();
  // The room opens on side 200, and she stands on side 100.
  r.loadBg(100);
  std::vector<std::string> lines;
  for (int i = 0; i < 6; ++i) lines.push_back(tapAndRead(102));
  EXPECT_EQ(r.imakanoCnt, 6);
  // Taps one to four each differ from the one before. Index 3 is the fourth line, which the fifth
  // and sixth must repeat.
  for (int i = 0; i < 3; ++i) EXPECT_NE(lines[i], lines[i + 1]) << i;
  EXPECT_EQ(lines[4], lines[3]);
  EXPECT_EQ(lines[5], lines[3]);
}

TEST_F(DvdRoom, TheOneOfTwoLineShowsOnceAtTheNextViewChange) {
  Section106& r = room();
  open(230);
  tapAndRead(234);
  // Finding the case does not bring up this line by itself. It appears when the popup closes and
  // itemOneGetFlg then keeps it from coming back.
  close();
  EXPECT_NE(board().find("空的"), std::string::npos) << board();
  EXPECT_EQ(r.itemOneGetFlg, 1);
  closeLine();
  open(210);
  close();
  EXPECT_EQ(board(), "") << "never again in this visit";
}

// The timed lines: counted frames in units of 32, each waiting for a free board and dropped when its window closes.
TEST_F(DvdRoom, TheCoffeeAndSugarLinesWaitForAFreeBoardWithinTheirWindows) {
  struct Case {
    int busyUntil;  // the board stays taken up to this count
    int coffee, sugar;
  };
  // With the board taken up to 700, both lines still fit. Freed at count 960, which is 30 units of
  // 32, the coffee line is too late and the sugar line is not. Freed at 1216, which is 38 units,
  // both are lost.
  const Case kCases[] = {{0, 1, 1}, {700, 1, 1}, {959, 0, 1}, {1215, 0, 0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.busyUntil);
    Section106& live = room();
    // The same room serves all four cases, so the count and both marks go back to zero by hand.
    live.tlCount = 0;
    live.coffeeStat = live.sugerStat = 0;
    scene->closeSerifBoard();
    for (int count = 1; count <= 1300; ++count) {
      if (count <= c.busyUntil && !scene->serif_board->_isActive()) scene->openSerifBoard("", "……");
      if (count == c.busyUntil + 1) scene->closeSerifBoard();
      // Remembers whether the board was free, so that only a line opened by this very count is
      // closed again. Left open, the coffee line would hold up the sugar line.
      const bool freeBefore = !scene->serif_board->_isActive();
      live.timeLimitCounting();
      if (freeBefore && scene->serif_board->_isActive()) scene->closeSerifBoard();
    }
    EXPECT_EQ(live.coffeeStat, c.coffee);
    EXPECT_EQ(live.sugerStat, c.sugar);
  }
}

TEST_F(DvdRoom, TimeUpGoesByDiscAndCordAndWinsOverSuccess) {
  struct Case {
    bool cord, disc, boxHeld;
    int next;
  };
  // The disc decides first and leads to 107. Without it the cord flag chooses between 110 and 109,
  // and holding the case makes no difference.
  const Case kCases[] = {{false, false, false, 109}, {true, false, false, 110}, {true, false, true, 110},
                         {false, true, false, 107},  {true, true, true, 107}};
  Section106& r = room();
  for (const Case& c : kCases) {
    items().delAllItem();
    flags().setObjStat("DVD_CABLE", c.cord);
    if (c.disc) items().addItem(ItemPro::ITEM_ANIME_DVD);
    if (c.boxHeld) items().addItem(ItemPro::ITEM_ANIME_CASE);
    // The last case marks the room as solved and out of time at once, and time up must win.
    r.releasedFlg = c.disc && c.boxHeld;
    r.timeUpFlg = 1;
    EXPECT_EQ(r.getNextSectionNo(), c.next) << c.cord << c.disc << c.boxHeld;
    EXPECT_EQ(items().isExistItem(ItemPro::ITEM_ANIME_DVD), c.disc) << "time up changes nothing";
  }
  r.timeUpFlg = 0;
  r.releasedFlg = 0;
  EXPECT_EQ(r.getNextSectionNo(), -1);
}

TEST_F(DvdRoom, SolvedInTimeLeadsToTheChapterEndWithOnlyTheScissorsAndTheSuspicionForTheTime) {
  Section106& r = room();
  scene->closeTimeAttackPop();
  frame(10);
  open(210);
  // The three looks come first so that the player is at 2 when the cord arrives. The four taps
  // further down then plug in, power up, eject and take the disc.
  for (int i = 0; i < 3; ++i) tapAndRead(210);
  close();
  findCord();
  equipCord();
  open(210);
  for (int i = 0; i < 4; ++i) tapAndRead(210);
  close();
  open(230);
  touch(*r.getTap(234));
  // Checked before the line is closed, because closing it moves the story on to section 108.
  EXPECT_EQ(r.releasedFlg, 1) << "the find itself sees the pair";
  EXPECT_GT(r.tlCount, 0);
  closeLine();
  ASSERT_EQ(scene->section->sctNo, 108);
  EXPECT_EQ(items().itemArray()[0], ItemPro::ITEM_SCISSOR);
  EXPECT_EQ(items().itemArray()[1], ItemPro::ITEM_NONE);
  EXPECT_EQ(flags().getObjStat("DVD_CABLE"), 1);
  EXPECT_EQ(flags().getObjStat("DVD_PLAYER"), 1);
  EXPECT_EQ(flags().getObjStat("ANIME_DVD"), 1);
  EXPECT_GT(Main::giwakuArray[1], Main::GIWAKU_DEFAULT_IMA);
  EXPECT_LE(Main::giwakuArray[1], Main::GIWAKU_DEFAULT_IMA + 20);
}

TEST_F(DvdRoom, TimeUpWithNothingFoundLeadsToTheCordExcuseWithNoSuspicion) {
  room();
  scene->closeTimeAttackPop();
  // Two seconds more than the limit of 40000 ms. With neither disc nor cord found, the exit is
  // 109.
  frame(Main::FRAME_RATE * 42);
  ASSERT_EQ(scene->section->sctNo, 109);
  EXPECT_EQ(Main::giwakuArray[1], Main::GIWAKU_DEFAULT_IMA);
}

}  // namespace
}  // namespace veltrana::testing

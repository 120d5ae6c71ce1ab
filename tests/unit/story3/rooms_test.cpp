/*
 * Plays three rooms of chapter 3, sections 315, 330 and 317, on a running screen and checks what
 * the player would see and get. A test enters a room, taps areas by number, lets frames pass so
 * that popups settle, then reads the popup stack, prop frames, items, flags and section number.
 * The case tables played on screen rebuild the fixture for each row, so no state is carried from
 * one row to the next. The last test builds 317 just to be read and asks it directly whether it is
 * released and where it leads.
 */
#include <string>
#include <vector>

#include "../story0/RoomTest.h"
#include "core/Bg.h"
#include "core/ItemPro.h"
#include "core/Mono.h"
#include "story/chapter3/Section315.h"
#include "story/chapter3/Section317.h"
#include "story/chapter3/Section330.h"

namespace veltrana::testing {
namespace {

// A room of chapter 3 on a real play screen, entered as from the section before it.
using Rooms = RoomTest;

TEST_F(Rooms, TheFridgeRoomIsLeftOnlyByTheFridgeDoor) {
  auto& r = enter<Section315>(315);
  EXPECT_EQ(r.sctTitle, "冰箱");
  EXPECT_EQ(r.timeLimitMilliSec, 0);
  EXPECT_EQ(r.giwakuChara, -1);
  EXPECT_EQ(main->mainSoundFlg, 0);
  EXPECT_EQ(r.nowBgNo, 0);
  EXPECT_EQ(r.getBg(0)->rightBgNo, 0) << "no arrows";
  tapAndSettle(0);
  EXPECT_EQ(topPopup(), r.getBg(10));
  r.closePopUp();
  frame(10);
  EXPECT_EQ(topPopup(), nullptr);
  scene->toNext();
  EXPECT_EQ(sectionNo(), 315) << "the down arrow leaves the room standing";
  tapAndSettle(0);
  // Read before the tap, so the last check can tell whether the change of section altered it. The
  // tap replaces the room, which is why r is not used after the touch.
  const auto giwaku = Main::giwakuArray;
  touch(*r.getTap(10));
  EXPECT_EQ(sectionNo(), 316) << "replaced from inside its own tap";
  EXPECT_EQ(Main::giwakuArray, giwaku);
}

TEST_F(Rooms, TheMonitorRoomTurnsInARingAndOnlyTwoMonitorButtonsAnswerTheDoor) {
  struct Case {
    int button;  // tap area of the monitor popup
    int next;    // section afterwards
  };
  for (const Case c : {Case{10, 331}, Case{11, 330}, Case{12, 331}}) {
    SCOPED_TRACE(c.button);
    // A fresh fixture per row: the touch at the end of the row before may have left the screen on
    // another section.
    TearDown();
    SetUp();
    // Stored before the room is entered, since the prop is checked right after entry: stored 6
    // must show as frame 7.
    flags().setObjStat("INTERPHONE", 6);
    auto& r = enter<Section330>(330);
    EXPECT_EQ(r.sctTitle, "来访的是谁？");
    // Both lists start with the entry view, and the comma expression moves first and reads the
    // view afterwards. The left run relies on the right run having come full circle, because it
    // starts from wherever those four moves ended.
    std::vector<int> right = {r.nowBgNo}, left = {r.nowBgNo};
    for (int i = 0; i < 4; ++i) right.push_back((r.moveRightBg(), r.nowBgNo));
    for (int i = 0; i < 4; ++i) left.push_back((r.moveLeftBg(), r.nowBgNo));
    EXPECT_EQ(right, (std::vector<int>{0, 100, 200, 300, 0}));
    EXPECT_EQ(left, (std::vector<int>{0, 300, 200, 100, 0}));
    // The three other views of the ring must have no tap areas at their first nine indices, such
    // as 100 to 108.
    for (int bgNo : {100, 200, 300})
      for (int k = 0; k < 9; ++k) EXPECT_EQ(r.getTap(bgNo + k), nullptr) << bgNo;
    EXPECT_EQ(propFrame(0, "interphone_mc"), 7) << "a visitor at the door";
    tapAndSettle(0);
    EXPECT_EQ(topPopup(), r.getBg(10));
    EXPECT_EQ(propFrame(10, "interphone_mc"), 7);
    const auto giwaku = Main::giwakuArray;
    touch(*r.getTap(c.button));
    EXPECT_EQ(sectionNo(), c.next);
    EXPECT_EQ(Main::giwakuArray, giwaku);
  }
}

// The pick-up test goes through startClock, while the cabinet and empty-place tests tap straight
// after room().
class BelongingsRoom : public Rooms {
 protected:
  Section317& room() { return enter<Section317>(317); }
  // The card tapped away: the clock counts from here.
  void startClock() {
    room();
    frame(60);
    scene->closeTimeAttackPop();
    frame(10);
  }
  bool held(int itemNo) { return items().isExistItem(itemNo); }
};

TEST_F(BelongingsRoom, EnteringShowsCardThreeOnTrackThreeWithNothingTaken) {
  Section317& r = room();
  EXPECT_EQ(r.sctTitle, "回收瑟兰娜的全部私物吧！");
  EXPECT_EQ(r.timeLimitMilliSec, 20000);
  EXPECT_EQ(r.giwakuChara, 1);
  EXPECT_EQ(r.giwakuPointMax, 30);
  EXPECT_EQ(main->mainSoundFlg, 3);
  EXPECT_GT(statOf("timeAttack_pop"), 0);
  EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_NONE);
  for (const auto& b : Section317::BELONGINGS) EXPECT_EQ(flags().getObjStat(b.flag), 0) << b.flag;
  for (int bgNo : {10, 20, 30, 40, 50, 60, 70, 80, 90}) {
    EXPECT_EQ(r.getBg(bgNo)->typeNo, Bg::TYPE_POPUP) << bgNo;
    EXPECT_EQ(r.getBg(bgNo)->closeTypeNo, Bg::CLOSE_TYPE_DOWN) << bgNo;
  }
}

// Each belonging from each of its places: the first take gives it, its line and its prop's second frame; a
// second take from either place gives nothing.
TEST_F(BelongingsRoom, EachBelongingIsTakenOnceFromWhicheverOfItsPlacesComesFirst) {
  struct Case {
    std::vector<int> path;  // taps that lead to the place, from view 0
    int area;               // the pick-up area
    std::vector<int> otherPath;  // the road to the belonging's other area, if it has one
    int other;
    int popup;  // where the prop stands
    const char* prop;
    std::size_t belonging;
  };
  // The second row reads: area 1 opens popup 30, area 30 there opens popup 40, and area 42 gives
  // the cup. The cup and the towel have two places, so each has two rows with path and other road
  // swapped; the rest have an empty road and -1.
  const Case kCases[] = {
      {{1}, 31, {1, 30}, 42, 30, "brushCup_mc", 0}, {{1, 30}, 42, {1}, 31, 40, "brushCup_mc", 0},
      {{1, 30}, 41, {}, -1, 40, "lipCream_mc", 1},  {{2}, 51, {2, 50}, 60, 50, "towel_mc", 2},
      {{2, 50}, 60, {2}, 51, 60, "towel_mc", 2},    {{2, 50}, 61, {}, -1, 60, "shampoo_mc", 3},
      {{3, 71}, 91, {}, -1, 90, "ribbon_mc", 4},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.area);
    TearDown();
    SetUp();
    startClock();
    const auto& b = Section317::BELONGINGS[c.belonging];
    for (int tap : c.path) tapAndSettle(tap);
    EXPECT_EQ(propFrame(c.popup, c.prop), 1);
    // The result is dropped on purpose: it clears the sounds made on the way here, so that the
    // count below sees those of the take alone.
    soundsSince();
    const std::string line = b.line;  // the board shows the heroine's name in colour
    // Compares from "的" onwards, leaving out the name before it. Each line in BELONGINGS must
    // contain that character, or find returns npos and substr throws.
    EXPECT_NE(tapAndRead(c.area).find(line.substr(line.find("的"))), std::string::npos);
    EXPECT_EQ(propFrame(c.popup, c.prop), 2);
    EXPECT_EQ(flags().getObjStat(b.flag), 1);
    EXPECT_EQ(items().getNowItem(), b.itemNo);
    frame(30);
    EXPECT_EQ(count("ItemGetSound"), 1u);
    EXPECT_EQ(tapAndRead(c.area), "");
    if (c.other >= 0) {
      // The other place of the same belonging, reached along its own road.
      while (topPopup()) {
        room().closePopUp();
        frame(10);
      }
      for (int tap : c.otherPath) tapAndSettle(tap);
      EXPECT_EQ(tapAndRead(c.other), "");
    }
    // The first take fills slot 0, so a second one would show up in slot 1. The sound count below
    // has to be 0 although the take was counted as 1 above: it covers what came after that count.
    EXPECT_EQ(items().itemArray()[1], ItemPro::ITEM_NONE) << "taken once";
    EXPECT_EQ(count("ItemGetSound"), 0u);
  }
}

TEST_F(BelongingsRoom, OpeningACabinetReplacesItsClosedPopupWithItsSound) {
  struct Case {
    int opener, closedNo, openNo;
    const char* sound;  // "" none
  };
  for (const Case c : {Case{1, 30, 40, "MirrorOpenSound"}, Case{2, 50, 60, "TodanaOpenSound"}, Case{3, 70, 90, ""}}) {
    SCOPED_TRACE(c.openNo);
    TearDown();
    SetUp();
    Section317& r = room();
    tapAndSettle(c.opener);
    // A reference to the backend's growing list, so entries from index before onwards are the
    // sounds started by the cabinet's opening. The cast throws if the fixture runs on another
    // backend.
    const auto& starts = dynamic_cast<rt::RecordingAudioBackend&>(runtime->sound().backend()).starts();
    const std::size_t before = starts.size();
    // Popups 30 and 50 are opened by the area of their own number, but popup 70 by area 71, as in
    // the ribbon's path above.
    touch(*r.getTap(c.closedNo + (c.closedNo == 70 ? 1 : 0)));
    frame(10);
    ASSERT_EQ(r.popupStac.size(), 1u) << "the closed one gave way";
    EXPECT_EQ(topPopup(), r.getBg(c.openNo));
    std::vector<std::string> made;
    for (std::size_t i = before; i < starts.size(); ++i) made.push_back(starts[i].name);
    // The whole list is compared, so an extra sound fails as well as a missing one; the third
    // cabinet must open in silence.
    EXPECT_EQ(made, std::string(c.sound).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sound});
    if (c.openNo == 40) {
      EXPECT_EQ(starts[before].offsetMs, Section317::MIRROR_OFFSET_MS);
      EXPECT_DOUBLE_EQ(starts[before].volume, 2);
    }
    r.closePopUp();
    frame(10);
    EXPECT_EQ(topPopup(), nullptr) << "closing the open cabinet returns to the room";
  }
}

TEST_F(BelongingsRoom, ACabinetTappedWhileStillFadingInStaysUnderTheOpenOne) {
  Section317& r = room();
  // Plain touches instead of tapAndSettle: waiting for the fade here would give the case of the
  // test above, where the closed popup gives way and one popup is left.
  touch(*r.getTap(1));  // one frame in: popup 30 is still fading in
  touch(*r.getTap(30));
  frame(10);
  ASSERT_EQ(r.popupStac.size(), 2u);
  EXPECT_EQ(r.popupStac[0], r.getBg(30));
  EXPECT_EQ(topPopup(), r.getBg(40));
  tapAndSettle(40);
  EXPECT_EQ(topPopup(), r.getBg(30)) << "closing the open cabinet shows the closed one again";
}

TEST_F(BelongingsRoom, EmptyPlacesSayTheSameLineOnEveryTapAndLieOverTheirPlace) {
  struct Case {
    int opener, inner, area, under;
  };
  // In the first row area 0 opens popup 10, area 10 opens popup 20 over it, and area 20 speaks.
  // These popups stack, so closing 20 must uncover 10 and not the room.
  for (const Case c : {Case{0, 10, 20, 10}, Case{3, 70, 80, 70}}) {
    TearDown();
    SetUp();
    Section317& r = room();
    tapAndSettle(c.opener);
    tapAndSettle(c.inner);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tapAndRead(c.area), Section317::EMPTY_LINE);
    r.closePopUp();
    frame(10);
    EXPECT_EQ(topPopup(), r.getBg(c.under));
  }
}

// What the room answers once asked to go on: a release wins over a time-up.
TEST_F(BelongingsRoom, AllFiveHeldReleaseTheRoomIntoTheExcusesAndTimeUpLeadsToTheBadEnd) {
  struct Case {
    int held;  // belongings held, in table order
    int timeUp;
    bool released;
    int next;
  };
  // Four held with time left gives -1, so the room goes on; four with the time up gives 318; five
  // give 319 whether or not the time is up.
  const Case kCases[] = {{0, 0, false, -1}, {4, 0, false, -1}, {4, 1, false, 318}, {5, 0, true, 319}, {5, 1, true, 319}};
  for (const Case c : kCases) {
    items().delAllItem();
    auto r = read(317);
    // Items are added after the section is built and no belonging's flag is set here, so the
    // release has to follow from what is held at the moment of the call.
    for (int k = 0; k < c.held; ++k) items().addItem(Section317::BELONGINGS[static_cast<std::size_t>(k)].itemNo);
    r->timeUpFlg = c.timeUp;
    EXPECT_EQ(r->checkTLReleased(), c.released) << c.held;
    EXPECT_EQ(r->getNextSectionNo(), c.next) << c.held << " " << c.timeUp;
  }
}

}  // namespace
}  // namespace veltrana::testing

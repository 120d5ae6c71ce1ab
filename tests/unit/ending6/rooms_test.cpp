/*
 * Plays the two rooms, 1303 and 1305, by taps and view changes and checks when each one lets the
 * player go. 1303 leaves for 1304 once the intercom's screen has been opened and the window popup
 * is then tapped; 1305 leaves for 1306 when its animated popup has run out. Time moves only as the
 * tests run frames, so steps can be counted exactly. A room's reference is good only while that
 * room is on the play screen, which decides where the checks stand.
 */
#include <string>
#include <vector>

#include "../story0/RoomTest.h"
#include "core/Bg.h"
#include "core/Mono.h"
#include "story/ending4to7/Sec1305Bg20.h"
#include "story/ending4to7/Section1303.h"
#include "story/ending4to7/Section1305.h"

namespace veltrana::testing {
namespace {

// A room of ending 6's run on a real play screen, entered as from the section before it.
class Rooms : public RoomTest {
 protected:
  // Closes one popup, the topmost, and runs ten frames before the next step; nested popups need
  // one call each.
  void closeTop() {
    scene->section->closePopUp();
    frame(10);
  }
  bool shown(const char* control) const { return scene->getChild<rt::DisplayObject>(control)->visible; }
};

// Both rooms: their titles, start views, ring, popups, flag and track; no clock, no items.
TEST_F(Rooms, BothRoomsOpenOnTheirViewSetTheIntercomAndKeepTheirTrack) {
  struct Case {
    int sctNo;
    const char* title;
    int startBg, interphone, bgm;
    std::vector<int> popups;
  };
  const Case kCases[] = {{1303, "违和感", 200, 7, 2, {10, 20, 310, 320}}, {1305, "视线", 300, 8, 0, {10, 20}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.sctNo);
    // Gives each case a fresh play screen. The framework has already called SetUp once and calls
    // TearDown once more after the body, so this order keeps the pairs matched.
    TearDown();
    SetUp();
    // Cleared first, so that the 7 or 8 expected below can come only from entering the room.
    flags().setObjStat("INTERPHONE", 0);
    Section& r = enter<Section>(c.sctNo);
    EXPECT_EQ(r.sctTitle, c.title);
    EXPECT_EQ(r.nowBgNo, c.startBg);
    EXPECT_EQ(r.timeLimitMilliSec, 0);
    EXPECT_EQ(r.giwakuChara, -1);
    EXPECT_EQ(r.giwakuPointMax, 0);
    EXPECT_FALSE(r.checkTLReleased());
    EXPECT_EQ(flags().getObjStat("INTERPHONE"), c.interphone);
    EXPECT_EQ(main->mainSoundFlg, c.bgm);
    // Four moves to the right must come back to the start: 1303 goes 200, 300, 0, 100, 200. The
    // comma expression moves before it reads the view. Equal ends would also result if no move
    // worked, so the neighbours are checked separately.
    std::vector<int> right = {r.nowBgNo};
    for (int i = 0; i < 4; ++i) right.push_back((r.moveRightBg(), r.nowBgNo));
    EXPECT_EQ(right.front(), right.back());
    EXPECT_EQ(r.getBg(0)->rightBgNo, 100);
    EXPECT_EQ(r.getBg(0)->leftBgNo, 300);
    EXPECT_EQ(r.getBg(300)->rightBgNo, 0);
    for (int bgNo : c.popups) {
      EXPECT_EQ(r.getBg(bgNo)->typeNo, Bg::TYPE_POPUP) << bgNo;
      const bool animated = c.sctNo == 1305 && bgNo == 20;
      EXPECT_EQ(r.getBg(bgNo)->closeTypeNo, animated ? Bg::CLOSE_TYPE_NONE : Bg::CLOSE_TYPE_DOWN) << bgNo;
      EXPECT_EQ(r.getBg(bgNo)->playFlg, animated ? 1 : 0) << bgNo;
    }
    frame(10);
    scene->toNext();
    EXPECT_EQ(sectionNo(), c.sctNo) << "nothing leaves before the exit";
  }
}

TEST_F(Rooms, TheWindowShowsTheQuietStreetUntilTheIntercomsScreenWasOpened) {
  auto& r = enter<Section1303>(1303);
  r.moveRightBg();  // 300
  frame(10);
  // Done twice to show that looking out of the window leaves no trace: the second round finds the
  // same popups and the room still has no successor.
  for (int i = 0; i < 2; ++i) {
    tapAndSettle(300);
    EXPECT_EQ(topPopup(), r.getBg(310));
    EXPECT_NE(tapAndRead(310).find("冷冷清清"), std::string::npos);
    EXPECT_EQ(topPopup(), r.getBg(320));
    scene->toNext();
    EXPECT_EQ(sectionNo(), 1303);
    closeTop();
    closeTop();
  }
  EXPECT_EQ(r.getNextSectionNo(), -1);
  r.moveRightBg();  // 0
  frame(10);
  // Frames count from 1, so the state 7 shows as frame 8.
  EXPECT_EQ(propFrame(0, "interphone_mc"), 8) << "INTERPHONE 7";
  EXPECT_NE(tapAndRead(0).find("指示灯"), std::string::npos);
  EXPECT_EQ(topPopup(), r.getBg(10));
  EXPECT_NE(tapAndRead(10).find("门铃"), std::string::npos);
  EXPECT_EQ(topPopup(), r.getBg(20));
  EXPECT_EQ(r.interPhoneFlg, 1);
  closeTop();
  closeTop();
  EXPECT_EQ(sectionNo(), 1303) << "closing the screen at once leaves the room standing";
  r.moveLeftBg();  // 300
  frame(10);
  tapAndSettle(300);
  // Taken before the tap, to show that leaving the room adds one step to the sequence and leaves
  // this array as it was.
  const auto giwaku = Main::giwakuArray;
  const int step = main->sequenceNo;
  touch(*r.getTap(310));
  EXPECT_EQ(sectionNo(), 1304) << "replaced from inside its own tap, popup 310 still open";
  EXPECT_EQ(main->sequenceNo, step + 1);
  EXPECT_EQ(Main::giwakuArray, giwaku);
}

TEST_F(Rooms, TheExitReadsTheFlagsAndTheViewChangeAsksAgain) {
  auto r = read(1303);
  auto* room = dynamic_cast<Section1303*>(r.get());
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->getNextSectionNo(), -1);
  // The intercom flag alone does not open the exit; `nextFlg` has to be set as well before 1304 is
  // the answer.
  room->interPhoneFlg = 1;
  EXPECT_EQ(room->getNextSectionNo(), -1);
  room->nextFlg = 1;
  EXPECT_EQ(room->getNextSectionNo(), 1304);
  room->updateBgView();  // built only to be read: no play screen to ask
  auto white = read(1305);
  EXPECT_EQ(white->getNextSectionNo(), -1);
}

class WhiteScreen : public Rooms {
 protected:
  // Stops with popup 10 open and its tap still to be made, so each test can make that tap and
  // count from it.
  Section1305& openScreen() {
    auto& r = enter<Section1305>(1305);
    r.moveRightBg();  // 0
    frame(10);
    EXPECT_NE(tapAndRead(0).find("一片白"), std::string::npos);
    return r;
  }
};

TEST_F(WhiteScreen, TheWindowOnlySaysItsLine) {
  auto& r = enter<Section1305>(1305);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(tapAndRead(300).find("窗外"), std::string::npos);
    EXPECT_EQ(topPopup(), nullptr);
    EXPECT_EQ(r.nextFlg, 0);
    EXPECT_EQ(r.nowBgNo, 300);
  }
}

// Frame 2 is shown by the tap; the room is gone in the 106th frame after it and not before.
TEST_F(WhiteScreen, TheAnimatedScreenLeavesTheRoomExactly106FramesAfterTheTap) {
  auto& r = openScreen();
  auto* view = dynamic_cast<Sec1305Bg20*>(r.getBg(20));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->currentFrame(), 1);
  const int step = main->sequenceNo;
  rt::DisplayObject& screen = *r.getTap(10);
  const rt::Rect b = screen.getBounds(nullptr);
  // Sent straight to the target at its centre, with no frame run in between, so frame 2 is seen as
  // the tap's own doing and the count below starts at zero.
  rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true, b.x + b.width / 2, b.y + b.height / 2);
  screen.dispatchEvent(down);
  EXPECT_EQ(view->currentFrame(), 2);
  EXPECT_EQ(r.nextFlg, 1);
  EXPECT_EQ(r.getNextSectionNo(), 1306);
  // Covers frames 1 to 105. The successor is already 1306 by now, yet the room must stay, with its
  // buttons and the text board hidden. The section check is an ASSERT because the room's view is
  // used again after the loop.
  for (int f = 1; f < 106; ++f) {
    frame();
    ASSERT_EQ(sectionNo(), 1305) << "frame " << f;
    EXPECT_FALSE(shown("right_btn") || shown("left_btn") || shown("down_btn") || scene->serif_board->_isActive())
        << "frame " << f;
  }
  // Read before the last frame: the next one brings the view to its end and replaces the room.
  EXPECT_EQ(view->currentFrame(), Sec1305Bg20::END_FRAME - 1);
  frame();
  EXPECT_EQ(sectionNo(), 1306);
  EXPECT_EQ(main->sequenceNo, step + 1);
  EXPECT_FALSE(shown("down_btn"));
}

// The play screen going away takes the room and its playing view with it: no 1306, no step saved.
TEST_F(WhiteScreen, LeavingThePlayScreenWhileItPlaysNeitherStarts1306NorSaves) {
  auto& r = openScreen();
  auto* view = r.getBg(20);
  touch(*r.getTap(10));
  frame(50);
  const int step = main->sequenceNo;
  EXPECT_EQ(main->sequenceArray[static_cast<std::size_t>(step)], 1305);
  const auto keep = scene;  // the screen object outlives its removal, as a dispatch would hold it
  scene->_remove();
  main->removeChild(scene.get());
  // 50 of the 106 frames have passed, so 56 more would finish the view if it were still running;
  // 120 leave ample room for a wrong exit to show. `keep` holds the screen so that its section and
  // view can still be read.
  frame(120);
  EXPECT_EQ(keep->section->sctNo, 1305);
  EXPECT_LT(view->currentFrame(), Sec1305Bg20::END_FRAME);
  EXPECT_EQ(main->sequenceNo, step);
  EXPECT_EQ(main->sectionNo, 1305);
}

}  // namespace
}  // namespace veltrana::testing

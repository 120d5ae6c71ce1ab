/*
 * Exercises a section made of views and popups: fades, arrows, the popup stack, tap areas and the
 * refresh of props. Base views replace one another through loadBg and the two move calls, while
 * popups go on popupStac and come off newest first. A view's stat decides whether it may open or
 * close, and play_loop moves the fades on, so most tests run a full fade before the next step. The
 * recording screen keeps both the calls made and the arrows now showing.
 */
#include "SectionTest.h"
#include "core/Mono.h"
#include "core/Room.h"

namespace veltrana::testing {
namespace {

using Calls = std::vector<std::string>;
// Six steps reach 0.90 and the seventh would reach 1.05, which ends the fade at 1.
constexpr int kFade = 7;  // frames of a fade at 0.15 a frame

// The field order right, left, down matters: the tables and arrows() fill it by position.
struct Arrows {
  bool right, left, down;
  bool operator==(const Arrows&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Arrows& a) {
  return os << "right " << a.right << " left " << a.left << " down " << a.down;
}

class PuzzleTest : public SectionTest {
 protected:
  // The ring started, its start view fully open.
  std::shared_ptr<Section> ring() {
    // The start view must finish its fade, since a view that is still opening refuses to close.
    // Taking the calls afterwards leaves a test with just those it causes itself.
    auto section = start(kRing);
    frames(*section, kFade);
    screen.take();
    return section;
  }
  // The calls recorded while opening stay on the screen; a test that compares calls must take them
  // first.
  void openFully(Section& section, int n) {
    section.openPopUp(n);
    frames(section, kFade);
  }
  Arrows arrows() const { return {screen.right, screen.left, screen.down}; }
  void touch(double x, double y) {
    runtime->input().touchDown({x, y});
    runtime->tick();
  }
};

TEST_F(PuzzleTest, AViewFadesInAndOutInSevenFrames) {
  auto section = start(kRing);
  Bg* view = section->bg;
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->bgNo, 0);
  // One frame short of the full fade the view must still be opening, which pins the length at
  // exactly seven.
  frames(*section, kFade - 1);
  EXPECT_EQ(view->stat, Bg::STAT_OPENING);
  frames(*section, 1);
  EXPECT_EQ(view->stat, Bg::STAT_OPEN);
  EXPECT_DOUBLE_EQ(view->alpha, 1);
  EXPECT_FALSE(view->_open()) << "open already";
  ASSERT_TRUE(view->_close());
  frames(*section, kFade - 1);
  // A closing view stays visible until its last step, which hides it and moves it to PARKED_X.
  EXPECT_TRUE(view->visible);
  frames(*section, 1);
  EXPECT_EQ(view->stat, Bg::STAT_CLOSED);
  EXPECT_FALSE(view->visible);
  EXPECT_DOUBLE_EQ(view->x, Bg::PARKED_X);
  EXPECT_FALSE(view->_close()) << "closed already";
}

TEST_F(PuzzleTest, OnlyAnOpenViewCloses) {
  // A closing view may be opened again, but an opening one refuses both calls and has to finish
  // first.
  const struct {
    int stat;
    bool opens, closes;
  } cases[] = {{Bg::STAT_CLOSED, true, false},
               {Bg::STAT_OPENING, false, false},
               {Bg::STAT_OPEN, false, true},
               {Bg::STAT_CLOSING, true, false}};
  auto section = build(kRing, &screen);
  Bg* view = section->getBg(200);
  for (const auto& c : cases) {
    view->stat = c.stat;
    EXPECT_EQ(view->_open(), c.opens) << c.stat;
    // _open may have changed stat, so the row's value is set again before _close is tried.
    view->stat = c.stat;
    EXPECT_EQ(view->_close(), c.closes) << c.stat;
  }
}

TEST_F(PuzzleTest, ArrowsFollowEachViewsLinks) {
  const struct {
    int section, view;
    bool popup;
    Arrows arrows;
  } cases[] = {
      {kRing, 0, false, {true, true, false}},    {kRing, 300, false, {true, true, false}},
      {kRing, 10, true, {false, false, true}},   {kRing, 20, true, {false, false, false}},
      {kLinked, 0, false, {true, false, false}}, {kLinked, 100, false, {true, true, false}},
  };
  for (const auto& c : cases) {
    auto section = start(c.section);
    c.popup ? section->openPopUp(c.view) : section->loadBg(c.view);
    EXPECT_EQ(arrows(), c.arrows) << c.section << " view " << c.view;
  }
}

TEST_F(PuzzleTest, TheArrowsTurnTheRing) {
  auto section = ring();
  // Right leads 0, 100, 200, 300 and back to 0; left from 0 then gives 300, so the ring closes
  // both ways. A full fade after each right turn lets the next one leave an open view.
  for (int expected : {100, 200, 300, 0}) {
    EXPECT_TRUE(section->moveRightBg());
    EXPECT_EQ(section->nowBgNo, expected);
    EXPECT_EQ(section->bg, section->getBg(expected));
    frames(*section, kFade);
  }
  EXPECT_TRUE(section->moveLeftBg());
  EXPECT_EQ(section->nowBgNo, 300);
}

TEST_F(PuzzleTest, TurningFadesTheNewViewInOverTheOldOne) {
  auto section = ring();
  Bg* from = section->getBg(0);
  Bg* to = section->getBg(100);
  section->moveRightBg();
  // The controls are closed twice before the new view's arrows open; the comparison fixes the
  // whole sequence, repeats included.
  EXPECT_EQ(screen.take(), (Calls{"closeAllCtrl", "closeAllCtrl", "openRightCtrl", "openLeftCtrl"}));
  // The new view has to be the last child, as later children are drawn on top and it fades in over
  // the old one.
  EXPECT_EQ(section->getChildIndex(to), section->numChildren() - 1);
  EXPECT_EQ(from->stat, Bg::STAT_CLOSING);
  EXPECT_EQ(to->stat, Bg::STAT_OPENING);
  frames(*section, kFade);
  EXPECT_EQ(from->stat, Bg::STAT_CLOSED);
  EXPECT_FALSE(from->visible);
  EXPECT_EQ(to->stat, Bg::STAT_OPEN);
}

// Only a fully open view fades out: one left while fading in finishes and stays beneath.
TEST_F(PuzzleTest, TurningAwayDuringAFadeInLeavesThatViewOpenBeneath) {
  auto section = ring();
  section->moveRightBg();
  // After two of seven frames view 100 is still opening, so the second turn can't close it.
  frames(*section, 2);
  section->moveRightBg();
  Bg* passed = section->getBg(100);
  EXPECT_EQ(passed->stat, Bg::STAT_OPENING);
  frames(*section, kFade);
  EXPECT_EQ(passed->stat, Bg::STAT_OPEN);
  EXPECT_TRUE(passed->visible);
  EXPECT_LT(section->getChildIndex(passed), section->getChildIndex(section->getBg(200)));
}

TEST_F(PuzzleTest, APopupStackOfTwoClosesNewestFirst) {
  auto section = ring();
  openFully(*section, 10);
  screen.take();
  section->openPopUp(30);
  EXPECT_EQ(screen.take(), (Calls{"closeAllCtrl", "openDownCtrl", "openSerifBoard 我 抽屉里。"}))
      << "a popup's line opens after its controls";
  frames(*section, kFade);
  ASSERT_EQ(section->popupStac.size(), 2u);
  EXPECT_EQ(section->getChildIndex(section->getBg(30)), section->numChildren() - 1);

  section->closePopUp();
  // The stack shrinks as soon as closing begins, while popup 30 still has its fade-out to run.
  EXPECT_EQ(section->popupStac, std::vector<Bg*>{section->getBg(10)});
  EXPECT_EQ(arrows(), (Arrows{false, false, true})) << "the older popup's down arrow";
  frames(*section, kFade);
  section->closePopUp();
  EXPECT_TRUE(section->popupStac.empty());
  EXPECT_EQ(arrows(), (Arrows{true, true, false})) << "the base view's arrows";
}

TEST_F(PuzzleTest, ThePopupDownArrowDoesNothingDuringItsFadeIn) {
  auto section = ring();
  section->openPopUp(10);
  screen.take();
  // Six rounds each try to close and then advance one step, leaving the popup one step from open.
  // The seventh step opens it, and the same call then works.
  for (int i = 0; i < kFade - 1; ++i) {
    section->closePopUp();
    section->play_loop();
  }
  EXPECT_TRUE(screen.take().empty());
  EXPECT_EQ(section->popupStac.size(), 1u);
  section->play_loop();
  section->closePopUp();
  EXPECT_TRUE(section->popupStac.empty());
  EXPECT_EQ(section->getBg(10)->stat, Bg::STAT_CLOSING);
}

// Opened again while it stands on the stack, a popup is not pushed twice: a second entry would be a popup
// already closing, which the down arrow could never close.
TEST_F(PuzzleTest, APopupOpenedAgainStandsOnTheStackOnce) {
  auto section = ring();
  section->openPopUp(10);
  // The second call comes during the fade-in and the third when the popup is fully open; neither
  // may add an entry.
  section->openPopUp(10);
  frames(*section, kFade);
  section->openPopUp(10);
  ASSERT_EQ(section->popupStac.size(), 1u);
  section->closePopUp();
  EXPECT_TRUE(section->popupStac.empty());
  EXPECT_EQ(arrows(), (Arrows{true, true, false}));
}

TEST_F(PuzzleTest, APopupReopenedDuringItsFadeOutFadesInFromClear) {
  auto section = ring();
  openFully(*section, 10);
  section->closePopUp();
  // Three steps of fade-out bring alpha to about 0.55. Reopening starts again from 0 and puts the
  // popup back on the stack once.
  frames(*section, 3);
  section->openPopUp(10);
  Bg* popup = section->getBg(10);
  EXPECT_EQ(popup->stat, Bg::STAT_OPENING);
  EXPECT_DOUBLE_EQ(popup->alpha, 0);
  EXPECT_EQ(section->popupStac.size(), 1u);
  frames(*section, kFade);
  section->closePopUp();
  EXPECT_TRUE(section->popupStac.empty());
}

TEST_F(PuzzleTest, AnAnimatedPopupPlaysFromFrameTwoAndRestsOnFrameOne) {
  auto section = ring();
  section->openPopUp(20);
  Bg* popup = section->getBg(20);
  EXPECT_EQ(popup->currentFrame(), 2);
  EXPECT_TRUE(popup->isPlaying());
  // Four ticks go from frame 2 through 3, 4 and 5 and round to 1, where the clip stops.
  for (int i = 0; i < 4; ++i) runtime->tick();
  EXPECT_EQ(popup->currentFrame(), 1);
  EXPECT_FALSE(popup->isPlaying());
  EXPECT_EQ(popup->section(), section.get());
}

TEST_F(PuzzleTest, RemovingStopsEveryChildClipAndTheTapHandlers) {
  auto section = ring();
  openFully(*section, 10);
  section->openPopUp(20);
  section->_remove();
  EXPECT_FALSE(section->getBg(20)->isPlaying());
  // The same touch sets ZERL_KOBAKO to 1 while the handlers are in place, so a flag still at 0
  // shows they are gone.
  touch(150, 150);
  EXPECT_EQ(flags().getObjStat("ZERL_KOBAKO"), 0);
}

// The tap area's own handler changes the flag; the section's refresh of the same touch shows it.
TEST_F(PuzzleTest, PropsShowAFlagChangedByTheTouchThatChangedIt) {
  auto section = ring();
  openFully(*section, 10);
  auto* box = section->getBg(10)->room->getChild<Mono>("kobako");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentFrame(), 1);
  // No updateMono is called here: the single touch must both change the flag and move the box to
  // frame 2.
  touch(150, 150);
  EXPECT_EQ(flags().getObjStat("ZERL_KOBAKO"), 1);
  EXPECT_EQ(box->currentFrame(), 2);
}

TEST_F(PuzzleTest, TheKeyShowsOnlyOnceItsFlagIsSet) {
  auto section = ring();
  openFully(*section, 10);
  auto* key = section->getBg(10)->getChild<Mono>("key");
  ASSERT_NE(key, nullptr);
  // Going back to 0 shows that the key is hidden again and not merely revealed once.
  for (int value : {0, 1, 0}) {
    flags().setObjStat("KEY", value);
    section->updateMono();
    EXPECT_EQ(key->currentFrame(), value + 1);
    EXPECT_EQ(key->visible, value == 1);
  }
}

// The tap areas are those of a view's topmost room; the refresh reaches its bottom-most one.
TEST_F(PuzzleTest, TapAreasComeFromTheTopRoomAndPropsFromTheBottomOne) {
  auto section = ring();
  Bg* popup = section->getBg(30);
  auto* bottom = popup->getChild<Room>("room");
  auto* top = popup->getChild<Room>("room2");
  ASSERT_TRUE(bottom && top);
  EXPECT_EQ(popup->room, top);
  // A slot in tapArray is the view number plus the tap index: tap 0 of view 30 is slot 30, tap 1
  // of view 100 is slot 101. Slot 31 is null because the top room has no second area.
  EXPECT_EQ(section->tapArray[30], top->tap(0));
  EXPECT_EQ(section->tapArray[31], nullptr);
  EXPECT_EQ(section->tapArray[101], section->getBg(100)->room->tap(1));
  openFully(*section, 30);
  flags().setObjStat("ZERL_KOBAKO", 2);
  section->updateMono();
  EXPECT_EQ(bottom->getChild<Mono>("kobako")->currentFrame(), 3);
  EXPECT_EQ(top->getChild<Mono>("kobako")->currentFrame(), 1);
}

TEST_F(PuzzleTest, PropsOfViewsNotShownKeepTheirFrame) {
  auto section = ring();
  // View 0 is showing, so its planter goes to frame 2. View 100 is hidden and the deco prop sits
  // inside a container, so neither is reached.
  flags().setObjStat("PLANTER", 1);
  section->updateMono();
  EXPECT_EQ(section->getBg(0)->getChild<Mono>("planter")->currentFrame(), 2);
  EXPECT_EQ(section->getBg(100)->getChild<Mono>("planter")->currentFrame(), 1);
  EXPECT_EQ(section->getChild<rt::DisplayObjectContainer>("deco")->getChild<Mono>("deep")->currentFrame(), 1);
}

TEST_F(PuzzleTest, EmptySlotsShowNothingAndChangeNothing) {
  auto noStart = start(kNoStart);
  EXPECT_EQ(screen.take(), Calls{"openItemPanel"});
  EXPECT_EQ(noStart->bg, nullptr);
  EXPECT_FALSE(noStart->moveRightBg());

  auto linked = start(kLinked);
  frames(*linked, kFade);
  screen.take();
  // The target is checked before anything changes: view 100 stays open and current, and no call
  // reaches the screen.
  EXPECT_FALSE(linked->moveRightBg()) << "its right arrow names slot 500, which is empty";
  EXPECT_EQ(linked->nowBgNo, 100);
  EXPECT_EQ(linked->bg->stat, Bg::STAT_OPEN);
  EXPECT_TRUE(screen.take().empty());
  EXPECT_TRUE(linked->moveLeftBg());
  EXPECT_EQ(linked->nowBgNo, 0);
}

TEST_F(PuzzleTest, PopupNumbersOutsideTheTableDoNothingAnEmptySlotOnlyRefreshes) {
  auto section = ring();
  flags().setObjStat("PLANTER", 1);
  // Both numbers lie just outside the table and return before the refresh, so the planter keeps
  // frame 1. Slot 400 is inside but empty, so the refresh runs and no popup is pushed.
  for (int n : {-1, Section::BG_MAX}) section->openPopUp(n);
  EXPECT_EQ(section->getBg(0)->getChild<Mono>("planter")->currentFrame(), 1);
  section->openPopUp(400);
  EXPECT_EQ(section->getBg(0)->getChild<Mono>("planter")->currentFrame(), 2);
  EXPECT_TRUE(section->popupStac.empty());
  EXPECT_TRUE(screen.take().empty());
}

TEST_F(PuzzleTest, AViewShownAsBaseAppliesItsMusicAPopupDoesNot) {
  auto main = rt::make<Main>();
  auto section = build(kRing, &screen, main.get());
  runtime->stage().addChild(section);
  // The section is built and not yet started, so the music numbers are in place before a view is
  // shown.
  section->getBg(100)->bgmNo = 5;
  section->getBg(10)->bgmNo = 6;
  section->_start();
  section->openPopUp(10);
  EXPECT_EQ(main->mainSoundFlg, 0);
  section->loadBg(100);
  EXPECT_EQ(main->mainSoundFlg, 5);
}

}  // namespace
}  // namespace veltrana::testing

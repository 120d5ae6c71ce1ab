/*
 * Steps the story cards through their timelines frame by frame and checks what they ask of the
 * scene. A card's requests are noted in scene->calls, and where a test needs the screen's answer
 * it puts a lambda in scene->reactions that closes or reopens the card. Opening leaves a card on
 * frame 2, so frame(n) right after it ends on frame n + 2 for as long as the card plays on.
 * scene->calls keeps growing through a test, while sounds() and shell.take() hand over what came
 * since their last call.
 */
#include <gtest/gtest.h>

#include "PopupTest.h"
#include "screens/BlackFadePop.h"
#include "screens/ClearPop.h"
#include "screens/ContinuePop.h"
#include "screens/DayStartPop.h"
#include "screens/SaveMark.h"
#include "screens/TimeAttackPop.h"

namespace veltrana::testing {
namespace {

using Calls = std::vector<std::string>;

class CardsTest : public PopupTest {
 protected:
  // A closed card has state 0, is hidden and is parked at x = 5000; all three must hold, since a
  // card that is hidden but still in place is not fully closed.
  template <class T>
  static void expectEnded(const T& card) {
    EXPECT_EQ(card.stat, 0);
    EXPECT_FALSE(card.visible);
    EXPECT_EQ(card.x, 5000);
  }
};

TEST_F(CardsTest, BlackFadeAdvancesAtFullBlackAndClears) {
  auto& fade = add<BlackFadePop>("BlackFadePop", "blackFade_pop");
  fade._start(*scene);
  scene->reactions["closeBlackFadePop"] = [&] { fade._close(); };
  // Parked first, so that x == 0 below proves that _open brings the fade back.
  fade.x = 5000;
  fade._open();
  EXPECT_EQ(fade.stat, 1);
  EXPECT_TRUE(fade.visible);
  EXPECT_EQ(fade.x, 0);
  frame(31);
  EXPECT_TRUE(scene->calls.empty());
  frame(1);  // frame 34: dark
  // toNext comes first, so the page changes under full black. The close reaction then jumps to
  // frame 35, which is why the fade is no longer on 34.
  EXPECT_EQ(scene->calls, (Calls{"toNext", "closeBlackFadePop"}));
  EXPECT_EQ(fade.stat, 2);
  EXPECT_EQ(fade.currentFrame(), 35);
  frame(28);
  EXPECT_TRUE(fade._isActive()) << "still active while it clears";
  frame(1);  // frame 64
  expectEnded(fade);
  frame(40);
  EXPECT_EQ(scene->calls.size(), 2u) << "one advance per fade";
}

TEST_F(CardsTest, ASecondFadePageLosesItsFade) {
  auto& fade = add<BlackFadePop>("BlackFadePop", "blackFade_pop");
  fade._start(*scene);
  scene->reactions["toNext"] = [&] { fade._open(); };  // the next page asks for a fade again
  scene->reactions["closeBlackFadePop"] = [&] { fade._close(); };
  fade._open();
  // On frame 34 toNext sends the fade back to its opening, and closeBlackFadePop, coming straight
  // after, moves it on to 35. From there 29 frames lead to 64.
  frame(32);
  EXPECT_EQ(fade.currentFrame(), 35) << "the new fade's opening is replaced by the clearing";
  frame(29);
  expectEnded(fade);
  EXPECT_EQ(scene->calls, (Calls{"toNext", "closeBlackFadePop"})) << "no dark phase, no second advance";
}

TEST_F(CardsTest, ClearCardRunsOnceWhenAskedTwice) {
  auto& clear = add<ClearPop>("ClearPop", "clear_pop");
  clear._start(*scene);
  scene->reactions["closeClearPop"] = [&] { clear._close(); };
  clear._open();
  clear._open();  // countdown board and room in the same step
  EXPECT_EQ(clear.currentFrame(), 2);
  // 2 + 15 = 17; if the third opening counted, the card would be back on frame 2.
  frame(15);
  clear._open();
  EXPECT_EQ(clear.currentFrame(), 17) << "an opening while it runs is ignored";
  frame(15);  // frame 32
  EXPECT_EQ(scene->calls, (Calls{"closeClearPop"}));
  EXPECT_EQ(clear.stat, 3);
  frame(31);
  expectEnded(clear);
}

TEST_F(CardsTest, ContinueCardHoldsWithItsAdAndBuildsTheNextScreenOnATap) {
  auto& card = add<ContinuePop>("ContinuePop", "continue_pop");
  card._start(*scene, shell);
  card._open();  // the gate stays closed: the card has one layout
  EXPECT_EQ(shell.take(), (Calls{"set 5 95,380 450x375 60"}));
  frame(59);
  EXPECT_TRUE(shell.take().empty());
  frame(1);  // frame 62
  EXPECT_EQ(shell.take(), (Calls{"start 5"}));
  tap(card);
  EXPECT_TRUE(scene->calls.empty()) << "a tap before it holds is ignored";
  frame(138);  // frame 200
  EXPECT_EQ(card.stat, 2);
  EXPECT_EQ(shell.take(), (Calls{"start 5"}));
  tap(card);
  tap(card);
  EXPECT_EQ(scene->calls, (Calls{"closeContinuePop", "closeContinuePop"})) << "every tap asks for the transition";
  // No reaction is set for closeContinuePop, so the card stays held until _remove is called.
  frame(30);
  EXPECT_TRUE(card.visible);
  EXPECT_EQ(card.stat, 2);
  card._remove();
  expectEnded(card);
  EXPECT_EQ(shell.take(), (Calls{"stop 5"}));
}

TEST_F(CardsTest, DayCardChimesAndHandsOverAtItsEnd) {
  auto& card = add<DayStartPop>("DayStartPop", "dayStart_pop");
  card._start(*scene);
  scene->reactions["closeDayStartPop"] = [&] { card._close(); };
  sounds();
  card._open(3);
  EXPECT_EQ(card.getChild<rt::MovieClip>("logo")->currentFrame(), 3);
  frame(22);
  EXPECT_TRUE(sounds().empty());
  frame(1);  // frame 25
  EXPECT_EQ(sounds(), (std::vector<std::pair<std::string, double>>{{"DayStartSound", 1.0}}));
  tap(card);
  // 25 + 146 = 171, one short of the end, so the tap above has not shortened the run.
  frame(146);
  EXPECT_TRUE(scene->calls.empty()) << "no input";
  frame(1);  // frame 172
  EXPECT_EQ(scene->calls, (Calls{"closeDayStartPop"}));
  expectEnded(card);
}

TEST_F(CardsTest, TimeAttackCardStartsTheClockOnlyFromATapOnTheHeldCard) {
  auto& card = add<TimeAttackPop>("TimeAttackPop", "timeAttack_pop");
  card._start(*scene);
  scene->reactions["closeTimeAttackPop"] = [&] { card._close(); };
  sounds();
  card._open(4);
  EXPECT_EQ(sounds(), (std::vector<std::pair<std::string, double>>{{"KaihiSound", 1.0}}));
  EXPECT_EQ(card.getChild<rt::MovieClip>("_in")->currentFrame(), 4);
  frame(5);
  tap(card);
  EXPECT_TRUE(scene->calls.empty()) << "a tap during the opening run does nothing";
  frame(5);  // frame 12
  EXPECT_EQ(card.stat, 2);
  // Frame 12 is a real stop: twenty more frames change nothing. The tap moves the card to 13, and
  // ten frames then reach 23.
  frame(20);
  EXPECT_EQ(card.stat, 2) << "held";
  tap(card);
  EXPECT_EQ(scene->calls, (Calls{"closeTimeAttackPop"}));
  EXPECT_EQ(card.stat, 3);
  frame(10);  // frame 23
  expectEnded(card);
}

TEST_F(CardsTest, SavingMarkRepeatsTwiceThenHidesAndStartsOverWhenPlayedAgain) {
  auto& mark = add<SaveMark>("SaveMark", "save_mc");
  EXPECT_FALSE(mark.visible);
  // Counts the frames until the mark hides. The limit of 500 turns a mark that never hides into a
  // failed comparison instead of an endless loop.
  auto shownFrames = [&] {
    int shown = 0;
    while (mark.visible && shown < 500) {
      frame(1);
      ++shown;
    }
    return shown;
  };
  mark.gotoAndPlay(2);
  // 3..22, 22 going straight on at 4 then 5..22 twice, then 23..30; wrapping to frame 1 hides it.
  constexpr int kShowing = 20 + 18 + 18 + 8 + 1;
  EXPECT_EQ(shownFrames(), kShowing);
  EXPECT_FALSE(mark.isPlaying());
  mark.gotoAndPlay(2);
  // Twenty frames reach 22, where the mark goes on at 4; five more bring it to 9 with one repeat
  // counted.
  frame(25);  // into its first repeat
  EXPECT_EQ(mark.cnt, 1);
  mark.gotoAndPlay(2);
  // The count must be cleared here: with 1 left over, the second showing would lose a repeat of 18
  // frames.
  EXPECT_EQ(mark.cnt, 0);
  EXPECT_EQ(shownFrames(), kShowing);
}

}  // namespace
}  // namespace veltrana::testing

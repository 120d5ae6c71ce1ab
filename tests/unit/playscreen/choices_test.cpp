/*
 * Follows the choice popup from its sliding entry through a tap to its closing run, after which
 * the pick reaches the section. Tests either use the choices of the kChoice page or open four on a
 * plain page. Frames are stepped by hand, since taps count only once the popup is ready and the
 * story moves on only once it has closed. ChoiceNovel::seenPick stays -2 until the section is
 * asked for its next number.
 */
#include "PlayScreenTest.h"
#include "core/Sentakushi.h"

namespace veltrana::testing {
namespace {

class Choices : public PlayScreenTest {
 protected:
  Sentakushi& choice(int i) { return *choices().sentaku[static_cast<std::size_t>(i)]; }
  // The limit of 120 frames turns a popup that never gets ready into a failure instead of an
  // endless loop.
  void untilReady() {
    for (int i = 0; i < 120 && !choices().ready(); ++i) frame();
    ASSERT_TRUE(choices().ready());
  }
  void untilClosed() {
    for (int i = 0; i < 120 && choices().stat != 0; ++i) frame();
  }
  // Four choices standing ready on a page of their own.
  void readyWithFour() {
    standAt(kPlain);
    playShown();
    scene->openSentakushiPop({"甲", "乙", "丙", "丁"});
    untilReady();
  }
};

// Choice 0 moves from the 2nd frame and rests in the 8th, choice 1 from the 12th to the 18th.
TEST_F(Choices, RefuseTapsUntilEveryButtonStands) {
  standAt(kPlain);
  playShown();
  scene->openSentakushiPop({"甲", "乙", "", ""});
  EXPECT_EQ(choices().sentakuNum, 2);
  std::vector<double> x0, x1;
  for (int f = 1; f <= 20; ++f) {
    frame();
    x0.push_back(choice(0).x);
    x1.push_back(choice(1).x);
  }
  EXPECT_EQ(x0[0], -900);
  EXPECT_EQ(x0[1], -750);
  EXPECT_EQ(x0[6], 0);
  EXPECT_EQ(x0[7], 80);
  EXPECT_EQ(x1[10], -900);
  EXPECT_EQ(x1[11], -750);
  EXPECT_EQ(x1[17], 80);
  tap(choice(1));  // lands in the 21st frame, before its step
  EXPECT_EQ(choices().sentakuNo, -1);
  EXPECT_TRUE(choices().ready());
  tap(choice(1));
  EXPECT_EQ(choices().sentakuNo, 1);
  EXPECT_EQ(choices().stat, 3);
}

// Pick 1 makes the section answer 10 + 1, which is kPlain.
TEST_F(Choices, HandThePickToTheSectionBeforeTheStoryMovesOn) {
  standAt(kChoice);
  playShown();
  untilReady();
  EXPECT_EQ(choices().sentakuNum, 3);
  tap(choice(1));
  EXPECT_EQ(scene->section->sctNo, kChoice) << "the closing run plays first";
  untilClosed();
  EXPECT_EQ(ChoiceNovel::seenPick, 1);
  EXPECT_EQ(scene->section->sctNo, kPlain);
  EXPECT_EQ(main->sequenceNo, 1);
}

TEST_F(Choices, SlideTheOthersOutAndFadeThePick) {
  readyWithFour();
  tap(choice(0));
  while (choices().currentFrame() < SentakushiPop::FADE_FRAME) {
    EXPECT_EQ(choice(0).alpha, 1);
    frame();
  }
  // Five frames into the fade the pick is half transparent, still at its resting place of 80.
  frame(5);
  EXPECT_NEAR(choice(0).alpha, 0.5, 1e-9);
  EXPECT_EQ(choice(0).x, 80);
  EXPECT_GT(choice(3).x, 840) << "the others keep moving";
  EXPECT_EQ(choice(0).currentFrame(), 2) << "the picked look";
}

// A slot picked at one choice looks like every other slot at the next, background included.
TEST_F(Choices, ShowEveryOptionAlikeAtTheNextChoice) {
  readyWithFour();
  tap(choice(1));
  untilClosed();
  scene->openSentakushiPop({"戊", "己", "庚", "辛"});
  untilReady();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(choice(i).currentFrame(), 1) << i;
    // The background is a clip with a playhead of its own, so the button's frame alone would not
    // show that it was reset.
    EXPECT_EQ(choice(i).getChild<rt::MovieClip>("bg")->currentFrame(), 1) << i;
  }
}

TEST_F(Choices, HoldBackEveryOtherTapWhileShown) {
  standAt(kChoice);
  playShown();
  untilReady();
  const std::string line = scene->serif_board->shownText();
  // The line already stands whole, so an accepted tap here would close the board.
  tap(*scene->serif_board);
  tapAt(320, 100);
  tapAt(600, 360);
  EXPECT_TRUE(scene->serif_board->_isActive());
  EXPECT_EQ(scene->serif_board->shownText(), line);
  EXPECT_EQ(scene->section->sctNo, kChoice);
  EXPECT_EQ(ChoiceNovel::seenPick, -2) << "no advance was asked for";
  EXPECT_TRUE(choices().ready());
}

TEST_F(Choices, ClosedByTheScreenEndWithoutAPick) {
  standAt(kChoice);
  playShown();
  untilReady();
  scene->closeAllCtrl();
  untilClosed();
  EXPECT_EQ(choices().stat, 0);
  EXPECT_FALSE(choices().visible);
  EXPECT_EQ(scene->section->sctNo, kChoice);
  EXPECT_EQ(scene->section->sentakuNo, -1);
  // Asking the section for its next number would have stored its sentakuNo, -1, here.
  EXPECT_EQ(ChoiceNovel::seenPick, -2);
}

}  // namespace
}  // namespace veltrana::testing

/*
 * Checks the popup that shows both meters moving from their old values to the new ones. raise
 * performs the calls a caller makes and plays the opening run, after which tests step frame by
 * frame and compare the texts, the close button, the recorded ad calls and stat, which is 2 when
 * open, 3 while closing and 0 when closed.
 */
#include "PhoneTest.h"

namespace veltrana::testing {
namespace {

// The opening run goes from the OPEN label on frame 35 to frame 57, where it stops: 22 frames.
constexpr int kOpeningFrames = 57 - 35;

class Kaihi : public PhoneTest {
 protected:
  KaihiPop& pop() { return *screen->kaihi; }
  // As a caller does it: the popup takes the meters first, the change is added, then it opens.
  void raise(std::array<int, 2> before, std::array<int, 2> change, int mode = KaihiPop::MODE_LIME) {
    Main::giwakuArray = before;
    // _set must come before addGiwaku, since it takes the current meters as the start of the
    // count. With the two swapped, 98 + 5 would start at 100 and have nothing to count.
    pop()._set(change);
    for (int i = 0; i < 2; ++i) Main::addGiwaku(i, change[static_cast<std::size_t>(i)]);
    pop()._open(mode);
    frame(kOpeningFrames);
  }
  std::string shown() { return kaihiText(0) + " " + kaihiText(1) + (pop().closeBtn()->visible ? " x" : ""); }
};

TEST_F(Kaihi, CountsOnePointAFrameToTheClampedValueThenShowsTheButton) {
  struct Case {
    std::array<int, 2> before;
    std::array<int, 2> change;
    std::string effects;
    std::vector<std::string> frames;  // what shows on each frame after the open frame
  };
  // In the first case 98 + 5 is clamped to 100, so two frames count 99 and 100 and the third shows
  // the button, while the effect text keeps the full +5%. With two changes the button waits for
  // the longer count: 97 stops at 100 after three frames, 40 goes on to 45, and the sixth frame
  // brings the button.
  const Case cases[] = {
      {{98, 0}, {5, 0}, "+5% ", {"99% 0%", "100% 0%", "100% 0% x"}},
      {{100, 0}, {5, 0}, "+5% ", {"100% 0% x"}},
      {{97, 40}, {5, 5}, "+5% +5%", {"98% 41%", "99% 42%", "100% 43%", "100% 44%", "100% 45%", "100% 45% x"}},
      {{30, 10}, {0, -3}, " -3%", {"30% 9%", "30% 8%", "30% 7%", "30% 7% x"}},
      {{2, 0}, {-5, 0}, "-5% ", {"1% 0%", "0% 0%", "0% 0% x"}},
      {{10, 10}, {3, -2}, "+3% -2%", {"11% 9%", "12% 8%", "13% 8%", "13% 8% x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effects);
    raise(c.before, c.change);
    ASSERT_EQ(pop().stat, 2);
    EXPECT_EQ(pop().effectText(0)->text() + " " + pop().effectText(1)->text(), c.effects);
    for (int i = 0; i < 2; ++i) {
      // A zero change has an empty text, with no run whose colour could be read.
      if (c.change[static_cast<std::size_t>(i)] == 0) continue;
      const rt::TextField& effect = *pop().effectText(i);
      const bool inRisingRed = effect.layout().lines.front().runs.front().color == effect.defaultTextFormat().color;
      EXPECT_EQ(inRisingRed, c.change[static_cast<std::size_t>(i)] > 0) << "a fall has its own colour";
    }
    EXPECT_EQ(kaihiText(0), std::to_string(c.before[0]) + "%");
    for (const std::string& expected : c.frames) {
      frame();
      EXPECT_EQ(shown(), expected);
    }
    EXPECT_EQ(pop().gauge(0)->height(), 1.5 * Main::giwakuArray[0]);
    // Puts the popup away, because an _open while it is showing would be ignored in the next case.
    pop()._remove();
  }
}

// The change stays in view once the count has ended, for a few points of a LIME reply as for the 30 points a timed
// room gives at most: the player reads it with the close button.
TEST_F(Kaihi, TheChangeStillShowsWellAfterTheCloseButtonAppears) {
  constexpr int kReadingFrames = 60;
  for (const auto& [mode, change] : {std::pair{KaihiPop::MODE_LIME, 5}, {KaihiPop::MODE_NAZO, 30}}) {
    SCOPED_TRACE(change);
    raise({10, 10}, {change, 0}, mode);
    // One frame for each point and one more for the button: 6 for a change of 5, 31 for 30.
    frame(change + 1);
    ASSERT_TRUE(pop().closeBtn()->visible);
    frame(kReadingFrames);
    EXPECT_TRUE(pop().effectText(0)->shownOnStage());
    EXPECT_EQ(pop().effectText(0)->text(), "+" + std::to_string(change) + "%");
    pop()._remove();
  }
}

TEST_F(Kaihi, ClosesFromItsButtonFadingAndParksOffStage) {
  raise({50, 50}, {3, 0});
  frame(4);
  soundsStarted();
  tap(pop().closeBtn());
  EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"ClickSound"}));
  EXPECT_EQ(pop().stat, 3);
  EXPECT_FALSE(pop().closeBtn()->visible);
  EXPECT_LT(pop().alpha, 1);
  // Closing runs from frame 58 to 66, eight frames, and the tap has already used one of them.
  frame(66 - 58 - 1);
  EXPECT_EQ(pop().stat, 0);
  EXPECT_FALSE(pop().visible);
  EXPECT_EQ(pop().x, 5000);
}

TEST_F(Kaihi, OpenWhileShowingIsIgnoredAndASetRestartsTheCount) {
  raise({10, 10}, {5, 0});
  frame(2);
  soundsStarted();
  // The meters stay at {40, 10} with no addGiwaku call, so the 13% reached below comes from the
  // change handed to _set. The ignored _open leaves its traces out: no sound, no marks, and the
  // logo still on the frame of the first mode.
  Main::giwakuArray = {40, 10};
  pop()._set({0, 3});
  pop()._open(KaihiPop::MODE_NAZO, 1, 1);
  EXPECT_TRUE(soundsStarted().empty());
  EXPECT_FALSE(pop().getChildByName("lime_mark0")->visible);
  EXPECT_EQ(pop().getChild<rt::MovieClip>("logo")->currentFrame(), 2);
  EXPECT_EQ(shown(), "40% 10%");
  frame(4);
  EXPECT_EQ(shown(), "40% 13% x");
}

TEST_F(Kaihi, MarksShowOnlyForTheIgnoredHeroines) {
  Main::giwakuArray = {20, 20};
  pop()._set({5, 0});
  pop()._open(KaihiPop::MODE_LIME, 1, 0);
  EXPECT_TRUE(pop().getChildByName("lime_mark0")->visible);
  EXPECT_FALSE(pop().getChildByName("lime_mark1")->visible);
}

TEST_F(Kaihi, LayoutAndAdFollowTheGateAtEveryOpening) {
  const double gaugeY = pop().gaugeStdY;
  const double closeX = pop().closeBtnStdX;
  const double closeY = pop().closeBtnStdY;
  raise({0, 0}, {5, 0});
  EXPECT_EQ(pop().getChildByName("giwaku_gauge")->y, gaugeY + 150);
  EXPECT_EQ(pop().closeBtn()->x, closeX - 160);
  EXPECT_EQ(pop().closeBtn()->y, closeY + 30);
  for (const auto& call : screen->kaihiAd) EXPECT_EQ(call.what, "stop");
  pop()._remove();

  // The second opening is held to the same stored positions, so the shifts made with the gate
  // closed must be undone and not add up.
  screen->gateOpen = true;
  screen->kaihiAd.clear();
  raise({0, 0}, {5, 0});
  EXPECT_EQ(pop().getChildByName("giwaku_gauge")->y, gaugeY);
  EXPECT_EQ(pop().closeBtn()->x, closeX);
  EXPECT_EQ(pop().closeBtn()->y, closeY);
  ASSERT_EQ(screen->kaihiAd.size(), 3u);
  rt::DisplayObject* dummy = pop().getChildByName("ad_dummy");
  EXPECT_EQ(screen->kaihiAd[0].what, "set");
  EXPECT_EQ(screen->kaihiAd[0].x, dummy->x);
  EXPECT_EQ(screen->kaihiAd[0].width, dummy->width());
  EXPECT_EQ(screen->kaihiAd[0].reloadSec, 60);
  EXPECT_EQ(screen->kaihiAd[1].what, "start");
  EXPECT_EQ(screen->kaihiAd[2].what, "start");
}

TEST_F(Kaihi, NoAdStartsWhileTheQuitPopupShowsNorAfterItCloses) {
  screen->gateOpen = true;
  screen->quit->stat = 2;
  raise({0, 0}, {5, 0});
  // The ad's frame, 47, was passed during the opening run while the quit popup showed; clearing
  // its state afterwards does not bring the start back.
  screen->quit->stat = 0;
  frame(10);
  for (const auto& call : screen->kaihiAd) EXPECT_NE(call.what, "start");
}

}  // namespace
}  // namespace veltrana::testing

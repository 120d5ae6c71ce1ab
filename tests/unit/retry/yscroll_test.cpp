/*
 * Drives a YScroll by hand, sending mouse events to a touch area and calling its frame loop
 * directly, then checks where a column of sprites stands. The first sprite's y is the measured
 * position and the other two must keep their distance from it. A press and move drags the column,
 * the release may leave a speed that decays by the frame, and a position beyond a bound springs
 * back. Tests with several cases rebuild the fixture for each one, so no motion carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "screens/YScroll.h"

namespace veltrana::testing {
namespace {

constexpr int kMax = 100;
constexpr int kMin = -300;

// A column of three objects 90 px apart under a touch area; touches are sent to the area as the runtime does.
class YScrollTest : public ::testing::Test {
 protected:
  void SetUp() override { build(kMax, kMin); }

  // maxY is also the starting y, so the column begins at rest on the upper bound. Equal bounds
  // give a column with no room to scroll.
  void build(int maxY, int minY) {
    area = std::make_shared<rt::Sprite>();
    column.clear();
    for (int i = 0; i < 3; ++i) {
      column.push_back(std::make_shared<rt::Sprite>());
      column.back()->y = maxY + 90 * i;
      area->addChild(column.back());
    }
    scroll = std::make_shared<YScroll>(std::vector<rt::DisplayObject*>{column[0].get(), column[1].get(), column[2].get()},
                                       area.get(), maxY, minY);
    scroll->_start();
  }

  void send(const char* type, double stageY) {
    rt::MouseEvent e(type, type != rt::MouseEvent::ROLL_OUT, 320, stageY);
    area->dispatchEvent(e);
  }
  void down(double y) { send(rt::MouseEvent::MOUSE_DOWN, y); }
  void move(double y) { send(rt::MouseEvent::MOUSE_MOVE, y); }
  void up(double y) { send(rt::MouseEvent::MOUSE_UP, y); }
  // A drag from `from` to `to` in one move, then the release.
  void drag(double from, double to) {
    down(from);
    move(to);
    up(to);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) scroll->play_loop();
  }
  double lead() const { return column[0]->y; }
  void expectColumnKept() const {
    EXPECT_DOUBLE_EQ(column[1]->y, lead() + 90);
    EXPECT_DOUBLE_EQ(column[2]->y, lead() + 180);
  }

  std::shared_ptr<rt::Sprite> area;
  std::vector<std::shared_ptr<rt::Sprite>> column;
  std::shared_ptr<YScroll> scroll;
};

TEST_F(YScrollTest, ADragStartsBeyondTenPixelsAndCatchesUpAtOnce) {
  // Ten pixels either way leave the lead at 100; eleven move it to 89 or 111, the full distance
  // with the threshold included. The 489.5 row expects that 10.5 px does not start a drag either.
  const struct {
    double to;
    double lead;
  } cases[] = {{490, kMax}, {510, kMax}, {489, kMax - 11}, {511, kMax + 11}, {489.5, kMax}};
  for (const auto& c : cases) {
    build(kMax, kMin);
    down(500);
    move(c.to);
    EXPECT_DOUBLE_EQ(lead(), c.lead) << c.to;
    expectColumnKept();
  }
}

TEST_F(YScrollTest, ReleaseGlidesOnWithTheLastStepOnlyWhenItWasAPixelOrMore) {
  // The release comes at the same y as the last move, so that move's step becomes the speed. The
  // first frame already applies the decay: 20 gives 19 and 1 gives 0.95, while 0.9 is dropped.
  const struct {
    double lastStep;
    double firstFrame;
  } cases[] = {{0.9, 0}, {-0.9, 0}, {20, 19}, {-20, -19}, {1, 0.95}};
  for (const auto& c : cases) {
    build(kMax, kMin);
    down(500);
    move(480);  // into the drag, 20 px up
    move(480 - c.lastStep);
    up(480 - c.lastStep);
    const double released = lead();
    frames(1);
    EXPECT_NEAR(released - lead(), c.firstFrame, 1e-9) << c.lastStep;
    expectColumnKept();
  }
}

// Speed × 0.95 a frame until it falls under 0.1 px a frame.
TEST_F(YScrollTest, GlideDecaysAndStops) {
  // The lower bound is put far away because this glide runs about 568 px from y 70 and would
  // otherwise cross kMin and start the spring.
  build(kMax, -100000);
  drag(500, 470);
  double speed = 30;
  double expected = lead();
  int moving = 0;
  for (int i = 0; i < 200; ++i) {
    speed *= 0.95;
    if (std::abs(speed) < 0.1) speed = 0;
    expected -= speed;
    frames(1);
    ASSERT_NEAR(lead(), expected, 1e-9) << "frame " << i;
    if (speed != 0) ++moving;
  }
  EXPECT_EQ(scroll->loopMovementY, 0);
  // The logarithms give about 111.2, so frame 112 is the first with a speed under 0.1 and 111
  // frames move.
  EXPECT_EQ(moving, static_cast<int>(std::ceil(std::log(0.1 / 30) / std::log(0.95))) - 1);
}

TEST_F(YScrollTest, TouchDuringAGlideStopsItAndAStillReleaseKeepsItStopped) {
  drag(500, 470);
  frames(2);
  down(300);
  const double held = lead();
  frames(3);
  EXPECT_DOUBLE_EQ(lead(), held);
  up(300);
  frames(10);
  EXPECT_DOUBLE_EQ(lead(), held);
}

TEST_F(YScrollTest, SpringsBackToEitherBoundInEightEqualSteps) {
  const struct {
    double from;
    int bound;
    double step;
  } cases[] = {{kMax + 80, kMax, -10}, {kMin - 80, kMin, 10}};
  for (const auto& c : cases) {
    build(kMax, kMin);
    // Only the first sprite is displaced, and 80 px in eight steps is 10 a frame. The column check
    // at the end therefore also shows that the followers are placed from the first sprite, not
    // shifted by its steps.
    column[0]->y = c.from;
    for (int i = 1; i <= 8; ++i) {
      frames(1);
      EXPECT_DOUBLE_EQ(lead(), c.from + c.step * i) << c.bound << " frame " << i;
    }
    EXPECT_DOUBLE_EQ(lead(), c.bound);
    frames(5);
    EXPECT_DOUBLE_EQ(lead(), c.bound);
    EXPECT_EQ(scroll->zeroFlg, 0);
    expectColumnKept();
  }
}

TEST_F(YScrollTest, ReturnSnapsOntoTheBoundWithinFivePixels) {
  column[0]->y = kMax + 36;  // 4.5 a frame: 31.5, 27, ... then 4.5 is within 5 and lands exactly
  frames(20);
  EXPECT_DOUBLE_EQ(lead(), kMax);
}

TEST_F(YScrollTest, TouchDuringAReturnIsIgnored) {
  column[0]->y = kMax + 80;
  // Two of the eight steps bring the lead from 180 to 160; the six left after the ignored press
  // finish the return.
  frames(2);
  down(500);
  move(300);
  EXPECT_DOUBLE_EQ(lead(), kMax + 60);
  frames(6);
  EXPECT_DOUBLE_EQ(lead(), kMax);
}

TEST_F(YScrollTest, ShortContentReturnsToRestAfterADragEitherWay) {
  for (double to : {300.0, 700.0}) {
    build(kMax, kMax);
    drag(500, to);
    EXPECT_NE(lead(), kMax);
    frames(60);
    EXPECT_DOUBLE_EQ(lead(), kMax) << to;
  }
}

TEST_F(YScrollTest, RollOutEndsThePressAndAppliesTheLastMovement) {
  down(500);
  move(495);  // under the threshold
  // Leaving the area applies the 5 px although no drag had begun, and keeps them as the speed.
  send(rt::MouseEvent::ROLL_OUT, 495);
  EXPECT_DOUBLE_EQ(lead(), kMax - 5);
  EXPECT_EQ(scroll->mouseDownFlg, 0);
  EXPECT_DOUBLE_EQ(scroll->loopMovementY, 5);
  send(rt::MouseEvent::ROLL_OUT, 400);
  EXPECT_DOUBLE_EQ(lead(), kMax - 5) << "a released scroller ignores roll-outs";
}

TEST_F(YScrollTest, LockedScrollerMovesNothingAndUnlockClearsMotion) {
  column[0]->y = kMax + 80;
  scroll->_lock();
  drag(500, 300);
  frames(10);
  EXPECT_DOUBLE_EQ(lead(), kMax + 80);
  scroll->_unlock();
  EXPECT_EQ(scroll->mouseDownFlg, 0);
  EXPECT_EQ(scroll->loopMovementY, 0);
  EXPECT_EQ(scroll->movementY, 0);
  EXPECT_EQ(scroll->zeroFlg, 0);
  frames(9);
  EXPECT_DOUBLE_EQ(lead(), kMax) << "free again, it springs back";
}

TEST_F(YScrollTest, SetBottomRestsOnTheLowerBound) {
  // Leaves a speed of 50 behind, so ten frames at rest on kMin also show that setBottom lets no
  // glide carry on.
  drag(500, 450);
  scroll->setBottom();
  EXPECT_DOUBLE_EQ(lead(), kMin);
  expectColumnKept();
  frames(10);
  EXPECT_DOUBLE_EQ(lead(), kMin);
}

TEST_F(YScrollTest, RemoveStopsListening) {
  scroll->_remove();
  drag(500, 300);
  EXPECT_DOUBLE_EQ(lead(), kMax);
  for (const char* type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::MOUSE_MOVE,
                           rt::MouseEvent::ROLL_OUT})
    EXPECT_FALSE(area->hasEventListener(type)) << type;
}

}  // namespace
}  // namespace veltrana::testing

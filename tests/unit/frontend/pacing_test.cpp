/*
 * Checks when the next frame is due and where the stage lies in a window, using made-up times and
 * sizes, so no real clock or window is involved. A FramePacer is asked whether a frame is due,
 * then either told that one ran or asked how long to wait.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frontend/render/StageFit.h"
#include "frontend/sdl/FramePacer.h"

namespace frontend {
namespace {

TEST(FramePacerTest, FramesComeAtTheGamesRateWithoutCatchingUp) {
  struct Step {
    double now;
    bool due;
    double wait;  // before running it (when not due)
  };
  struct Case {
    const char* what;
    int fps;
    std::vector<Step> steps;  // each step that is due runs a frame
  };
  // In the first case a frame runs at 33.4, but the next stays due at 66.67, not 66.73, hence the
  // wait of 6.67 at 60. After the stall the schedule restarts from 500: the next frame is due at
  // 533.33, 23.33 after 510.
  const Case cases[] = {
      {"30 a second: every 33.3 ms, cadence kept when a frame runs a little late",
       30,
       {{0, true, 0}, {10, false, 23.33}, {33.4, true, 0}, {60, false, 6.67}, {67, true, 0}, {100, true, 0}}},
      {"24 a second", 24, {{0, true, 0}, {41, false, 0.67}, {41.7, true, 0}}},
      {"a stall of several frames starts a new schedule instead of a burst", 30, {{0, true, 0}, {500, true, 0}, {510, false, 23.33}}},
      {"rate 0: events are pumped about every 50 ms", 0, {{0, true, 0}, {20, false, 30}, {50, true, 0}, {99, false, 1}}},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    for (const Step& s : c.steps) {
      ASSERT_EQ(pacer.due(s.now), s.due) << c.what << " at " << s.now;
      if (s.due)
        pacer.ran(s.now, c.fps);
      else
        EXPECT_NEAR(pacer.waitMs(s.now, c.fps), s.wait, 0.01) << c.what << " at " << s.now;
    }
  }
}

// The idle schedule leaves 49 ms to wait at time 1, which must be cut to one period at 30 a
// second.
TEST(FramePacerTest, AWaitNeverExceedsOnePeriodOfTheCurrentRate) {
  FramePacer pacer;
  pacer.ran(0, 0);  // in the background: next pump in 50 ms
  EXPECT_NEAR(pacer.waitMs(1, 30), 33.33, 0.01) << "coming back at 30 a second is not held up by the idle wait";
}

TEST(StageFitTest, TheWholeStageFitsWithBandsOnTheSidesLeftOver) {
  struct Case {
    int w, h;
    double scale, x, y;
  };
  // The smaller ratio wins: 800x600 gives min(800/640, 600/960) = 0.625, a stage 400 wide and
  // bands of 200. An empty window still gets a scale above zero.
  const Case cases[] = {
      {640, 960, 1, 0, 0},    {320, 480, 0.5, 0, 0},   {1280, 960, 1, 320, 0},
      {640, 1920, 1, 0, 480}, {800, 600, 0.625, 200, 0}, {0, 0, 1.0 / 960, 0, 0},
  };
  for (const Case& c : cases) {
    const StageFit fit = StageFit::fit(c.w, c.h);
    EXPECT_NEAR(fit.scale, c.scale, 1e-9) << c.w << "x" << c.h;
    EXPECT_NEAR(fit.x, c.x, 1) << c.w << "x" << c.h;
    EXPECT_NEAR(fit.y, c.y, 1) << c.w << "x" << c.h;
    const rt::Point centre = fit.toStage(c.w / 2.0, c.h / 2.0);
    // An empty window has no centre to compare.
    if (c.w > 0) {
      EXPECT_NEAR(centre.x, 320, 1) << c.w << "x" << c.h;
      EXPECT_NEAR(centre.y, 480, 1) << c.w << "x" << c.h;
    }
  }
  const StageFit wide = StageFit::fit(1280, 960);
  EXPECT_LT(wide.toStage(100, 10).x, 0) << "a point in the left band lies left of the stage";
  const SDL_Rect area = wide.area();
  EXPECT_EQ(area.x, 320);
  EXPECT_EQ(area.w, 640);
  EXPECT_EQ(area.h, 960);
}

}  // namespace
}  // namespace frontend

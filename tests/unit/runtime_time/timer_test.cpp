/*
 * Drives Timer and setTimeout() through the fixture's frames and clock and counts the events that
 * arrive. Due timers are served when a frame or pumpEvents() runs, not at the instant they fall
 * due.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/time/Timer.h"
#include "support/RuntimeFixture.h"

namespace rt {
namespace {

class TimerTest : public testing::RuntimeFixture {};

TEST_F(TimerTest, FiresOnTheFramesStepAndCompletesAfterItsCount) {
  auto timer = std::make_shared<Timer>(100, 3);
  std::string log;
  timer->addEventListener(TimerEvent::TIMER, [&](Event&) { log.append("t").append(std::to_string(timer->currentCount())); });
  timer->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { log += "!"; });
  timer->start();
  frame(2);
  EXPECT_EQ(log, "");  // 66.7 ms
  frame(1);
  EXPECT_EQ(log, "t1");  // 100 ms, due exactly on the third frame
  // Thirty frames last about a second, far beyond the 300 ms needed, so the log also shows that
  // nothing fires after the third tick.
  frame(30);
  EXPECT_EQ(log, "t1t2t3!");
  EXPECT_FALSE(timer->running());
}

TEST_F(TimerTest, ALongPauseDeliversOneEventAndStopOrDropCancels) {
  auto timer = std::make_shared<Timer>(1000);
  int ticks = 0;
  timer->addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
  timer->start();
  clock->advance(60'000);
  runtime->pumpEvents();
  // Sixty intervals have passed, but missed ticks are not made up; the next one comes a full
  // interval later.
  EXPECT_EQ(ticks, 1);
  frame(30);
  EXPECT_EQ(ticks, 2);
  timer->stop();
  frame(60);
  EXPECT_EQ(ticks, 2);

  int later = 0;
  auto handle = setTimeout([&] { ++later; }, 50);
  auto dropped = setTimeout([&] { ++later; }, 50);
  // Dropping the handle cancels its callback.
  dropped.reset();
  frame(2);
  EXPECT_EQ(later, 1);
  frame(10);
  EXPECT_EQ(later, 1);
}

TEST_F(TimerTest, AHandlerMayStopAnotherDueTimer) {
  auto first = std::make_shared<Timer>(10);
  auto second = std::make_shared<Timer>(20);
  int secondTicks = 0;
  // Both timers are due within this one frame, so the second is released while its own tick is
  // still pending.
  first->addEventListener(TimerEvent::TIMER, [&](Event&) { second.reset(); });
  second->addEventListener(TimerEvent::TIMER, [&](Event&) { ++secondTicks; });
  first->start();
  second->start();
  frame();
  EXPECT_EQ(secondTicks, 0);
  EXPECT_EQ(second, nullptr);
}

}  // namespace
}  // namespace rt

/*
 * Checks the countdown board of a timed room against a clock the tests can move by hand. The
 * board's stat is 1 while opening, 2 while open, 3 while closing and 0 when hidden. _open() sets
 * the limit and the room, and startCnt() switches the count on; the time left then follows the
 * clock, so time without frames counts too. When it runs out the room is marked as timed out,
 * whereas solving the room freezes the value.
 */
#include "InfoBarTest.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace veltrana::testing {
namespace {

constexpr double kLimit = 40000;
// Length of one frame in ms at 30 frames a second.
constexpr double kFrameMs = 1000.0 / 30;

class BoardTest : public InfoBarTest {
 protected:
  void SetUp() override {
    // The base set-up must come first, since playIn() works on the game it prepares and then fills
    // the pointer behind board().
    InfoBarTest::SetUp();
    playIn(kTimed);
  }
  std::string shown() { return text(board(), "_in.time_text"); }
  // Opened and counting, as the play screen does when the time-attack card is dismissed.
  void openBoard() {
    board()._open(kLimit, scene->section);
    board().startCnt();
  }
  // Runs frames until the board stands open; the frames it took.
  int untilCounting() { return framesUntil([&] { return board().stat == 2; }); }
};

TEST_F(BoardTest, ShowsTheFullLimitUntilItStandsOpen) {
  EXPECT_EQ(board().getNokoriTime(), 0) << "never opened";
  openBoard();
  const double opened = clock->sinceStart();
  EXPECT_EQ(board().stat, 1);
  EXPECT_TRUE(board()._isActive());
  for (int n = 0; board().stat != 2; ++n) {
    ASSERT_LT(n, 20);
    EXPECT_EQ(shown(), "00:40.00");
    EXPECT_EQ(board().getNokoriTime(), kLimit);
    frame();
  }
  // The first frame after the board stands open takes off the opening time as well, so the display
  // drops from the full limit by more than one frame.
  frame();
  const double used = clock->sinceStart() - opened;
  EXPECT_DOUBLE_EQ(board().getNokoriTime(), kLimit - used);
  EXPECT_LT(board().getNokoriTime(), kLimit);
  EXPECT_EQ(shown(), MyUtil::TimeGetMilliSecString(kLimit - used, 2));
}

// The board's "MM:SS.ff" in hundredths.
int hundredths(const std::string& shown) {
  // Relies on two digits per part with separators at positions 2 and 5: 01:05.43 gives (60 + 5) *
  // 100 + 43 = 6543.
  return (std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3, 2))) * 100 + std::stoi(shown.substr(6, 2));
}

TEST_F(BoardTest, NeverRisesFromOneFrameToTheNextAndNeverShowsASecondTooFew) {
  openBoard();
  untilCounting();
  int last = hundredths(shown());
  int edges = 0;
  while (board().stat == 2) {
    // Frames as a real clock gives them, a little late, so the count passes just under whole seconds.
    clock->advance(1);
    frame();
    // On the last frame the time left can be below zero while the text stays at 00:00.00.
    const double left = std::max(board().getNokoriTime(), 0.0);
    const int now = hundredths(shown());
    ASSERT_LE(now, last) << shown() << " after " << last;
    // Rounding to hundredths moves the value by at most 5 ms.
    EXPECT_NEAR(now * 10.0, left, 5) << shown();
    // From 995 ms on, the fraction rounds up into the next second: 38996 ms must read 00:39.00,
    // not 00:38.00. The counter makes sure that such frames really came up.
    edges += std::fmod(left, 1000) >= 995;
    last = now;
  }
  EXPECT_EQ(shown(), "00:00.00");
  EXPECT_GT(edges, 0) << "the count stood just under a whole second at least once";
}

struct AwayCase {
  const char* what;
  bool inSettings;  // else in the background: time passes with no frames at all
  double awayMs;
  bool timedOut;
};

class AwayTest : public BoardTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(AwayTest, TimeAwayIsUsedUp) {
  const AwayCase& c = GetParam();
  openBoard();
  const double opened = clock->sinceStart();
  untilCounting();
  frame();
  const double before = board().getNokoriTime();
  if (c.inSettings) {
    scene->openSettingPop();
    // 10000 ms is about 300 frames. The cast drops any fraction of a frame, and the frame run
    // after closing makes up for it.
    frame(static_cast<int>(c.awayMs / kFrameMs));
    scene->closeSettingPop();
  } else {
    clock->advance(c.awayMs);
  }
  frame();
  if (!c.timedOut) {
    EXPECT_LE(board().getNokoriTime(), before - c.awayMs);
    // Measured from the moment of opening, so neither the opening nor the time away is given back.
    EXPECT_DOUBLE_EQ(board().getNokoriTime(), kLimit - (clock->sinceStart() - opened));
    EXPECT_EQ(board().stat, 2);
    EXPECT_EQ(scene->section->timeUpFlg, 0);
    return;
  }
  // 50000 ms away exceeds the 40000 ms limit, so the time left is negative while the text stops at
  // zero.
  EXPECT_LE(board().getNokoriTime(), 0);
  EXPECT_EQ(shown(), "00:00.00");
  EXPECT_EQ(scene->section->timeUpFlg, 1) << "the room takes its time-out branch on the first frame back";
  EXPECT_EQ(board().stat, 3);
  EXPECT_FALSE(board()._isActive());
}

INSTANTIATE_TEST_SUITE_P(Away, AwayTest,
                         ::testing::Values(AwayCase{"settings", true, 10000, false},
                                           AwayCase{"background", false, 10000, false},
                                           AwayCase{"backgroundPastTheDeadline", false, 50000, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BoardTest, SolveFreezesTheBoardAtTheValueOfThatFrame) {
  openBoard();
  untilCounting();
  frame(300);
  flags().setObjStat("PLANTER", 1);
  frame();
  const double frozen = board().getNokoriTime();
  EXPECT_EQ(shown(), MyUtil::TimeGetMilliSecString(frozen, 2));
  EXPECT_EQ(board().cntFlg, 0);
  EXPECT_TRUE(popupActive("clear_pop"));
  // A whole limit passes with the count off; were it still running, the time would be up here.
  clock->advance(kLimit);
  frame(60);
  EXPECT_EQ(board().getNokoriTime(), frozen);
  EXPECT_EQ(shown(), MyUtil::TimeGetMilliSecString(frozen, 2));
  EXPECT_EQ(board().stat, 2) << "it stays shown until the play screen closes it";
  scene->toNext();
  // Up to 20 points in proportion to the time used, halves rounded up: with 29000 ms left, 20 *
  // 11000 / 40000 = 5.5 becomes 6.
  const int share = static_cast<int>(std::floor(20 * (kLimit - frozen) / kLimit + 0.5));
  EXPECT_EQ(Main::giwakuArray[0], Main::GIWAKU_DEFAULT_ZERL + share) << "the suspicion comes from the frozen value";
}

TEST_F(BoardTest, CountsOnlyWhileSwitchedOn) {
  board()._open(kLimit, scene->section);
  // Standing open is not enough: without startCnt() the full limit stays.
  untilCounting();
  frame(5);
  EXPECT_EQ(board().getNokoriTime(), kLimit);
  board().startCnt();
  frame();
  EXPECT_LT(board().getNokoriTime(), kLimit);
  board().stopCnt();
  const double held = board().getNokoriTime();
  frame(5);
  EXPECT_EQ(board().getNokoriTime(), held);
}

TEST_F(BoardTest, ClosesFromAnyStateAndEndsHidden) {
  openBoard();
  // Closed before a single frame has run, so the board is still opening.
  board()._close();
  EXPECT_EQ(board().stat, 3);
  EXPECT_FALSE(board()._isActive());
  ASSERT_GE(framesUntil([&] { return board().stat == 0; }), 0);
  EXPECT_FALSE(board().visible);
  frame(3);
  EXPECT_EQ(board().stat, 0);
}

TEST_F(BoardTest, AReplacedRoomIsNoLongerAsked) {
  openBoard();
  untilCounting();
  // The board was opened with the old room. After the swap, a full limit of clock time must leave
  // its value above zero and the board open.
  ASSERT_TRUE(scene->loadSection(kPlain));
  clock->advance(kLimit);
  frame();
  EXPECT_GT(board().getNokoriTime(), 0) << "no time-out for a room that is gone";
  EXPECT_EQ(board().stat, 2);
}

}  // namespace
}  // namespace veltrana::testing

/*
 * Checks time formatting, random draws and URL opening through static calls. The formatting cases
 * need no running game; the other two tests use a fixture that supplies the runtime. Time is
 * written as minutes, seconds and a rounded fraction, with whole hours dropped, so 3661000 ms
 * gives 01:01.00.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameStateTest.h"
#include "common/MyUtil.h"
#include "runtime/system/System.h"

namespace veltrana::testing {
namespace {

TEST(MyUtilTest, TimeText) {
  struct Case {
    // Fractional so that a case can sit on or just under a rounding edge: 4.999 ms gives 00:00.00
    // where 5 ms gives 00:00.01.
    double ms;
    int fixed;
    const char* text;
  };
  const Case cases[] = {
      {0, 2, "00:00.00"},        {10000, 2, "00:10.00"},     {65432, 2, "01:05.43"},
      {59000, 2, "00:59.00"},    {60000, 2, "01:00.00"},     {600000, 2, "10:00.00"},
      // A fraction that rounds to a whole second carries into the seconds, and on into the minutes.
      {58995, 2, "00:59.00"},    {58994, 2, "00:58.99"},     {59999, 2, "01:00.00"},
      {995, 2, "00:01.00"},      {994, 2, "00:00.99"},       {9999, 2, "00:10.00"},
      {3599996, 2, "00:00.00"},  {119995, 2, "02:00.00"},    {1999.5, 3, "00:02.000"},
      // Halves round upward, on the milliseconds themselves.
      {125, 2, "00:00.13"},      {15, 2, "00:00.02"},        {5, 2, "00:00.01"},
      {4.999, 2, "00:00.00"},    {83456.5, 2, "01:23.46"},   {1950, 1, "00:02.0"},
      {3661000, 2, "01:01.00"},  {1234, 3, "00:01.234"},     {1500, 1, "00:01.5"},
      {1500, 0, "00:02"},        {1499, 0, "00:01"},
  };
  for (const Case& c : cases) EXPECT_EQ(MyUtil::TimeGetMilliSecString(c.ms, c.fixed, 1), c.text) << c.ms;
  EXPECT_EQ(MyUtil::TimeGetMilliSecString(1250), "00:01.25");
}

using MyUtilRuntimeTest = GameStateTest;

TEST_F(MyUtilRuntimeTest, RandomNumbersCoverTheWholeRangeAndNoMore) {
  struct Case {
    int lo, hi;
  };
  for (const Case c : {Case{-2, 2}, Case{0, 0}, Case{1, 1000}}) {
    std::set<int> seen;
    // With even draws, the chance that a given value of 1 to 1000 is missed in 20000 tries is
    // about 2 in a billion, so a gap points to the range.
    for (int i = 0; i < 20000; ++i) seen.insert(MyUtil::xGetRandom(c.lo, c.hi));
    EXPECT_EQ(*seen.begin(), c.lo);
    EXPECT_EQ(*seen.rbegin(), c.hi);
    // The right ends alone would let gaps through; for -2 to 2 the set must hold all 5 values.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo + 1));
  }
}

TEST_F(MyUtilRuntimeTest, WebOpenIgnoresWhatTheBrowserRefuses) {
  MyUtil::webOpen("https://example.invalid/api_v1/review.php?app_id=77");
  MyUtil::webOpen("file:///etc/passwd");
  EXPECT_EQ(runtime->system().openedURLs(),
            std::vector<std::string>{"https://example.invalid/api_v1/review.php?app_id=77"});
}

}  // namespace
}  // namespace veltrana::testing

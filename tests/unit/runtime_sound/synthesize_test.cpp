/*
 * Checks the samples that synthesize returns without playing them: how many there are, how loud
 * they get, that they begin and end quietly, and that a glide moves in pitch. One helper measures
 * the largest magnitude in a range, the other counts sign changes as a measure of frequency.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "runtime/sound/Synthesize.h"

namespace rt {
namespace {

int loudest(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  int most = 0;
  // The magnitude is taken in int, since 32768 does not fit in 16 bits.
  for (std::size_t i = from; i < to; ++i) most = std::max(most, std::abs(static_cast<int>(samples[i])));
  return most;
}

int signChanges(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  int changes = 0;
  // Zero counts as positive, so going from 0 to 5 is no change but 0 to -1 is one.
  for (std::size_t i = from + 1; i < to; ++i) changes += (samples[i - 1] < 0) != (samples[i] < 0);
  return changes;
}

TEST(Synthesize, SamplesFitTheLengthAndTheGainAndStartAndEndQuietly) {
  struct Case {
    SoundDef def;
    int rate;
    std::size_t count;
    double peak;  // the gain a sample may reach, at most 1
    bool heard;   // some sample comes near the peak
  };
  // The count is seconds times rate, rounded: 0.25 * 22050 = 5512.5 gives 5513.
  const Case cases[] = {
      {{0.3, 440, 440, "sine", 0.5}, 44100, 13230, 0.5, true},
      {{0.25, 300, 900, "square", 0.8}, 22050, 5513, 0.8, true},
      {{1.0, 2000, 200, "noise", 0.6}, 8000, 8000, 0.6, true},
      {{0.1, 440, 440, "sine", 2.0}, 48000, 4800, 1.0, true},  // no wrap-around past full scale
      {{0.2, 440, 440, "square", 0}, 44100, 8820, 0, false},
      {{0.2, 1e9, -5, "sine", 0.5}, 44100, 8820, 0.5, false},  // held to the highest frequency there is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.def.wave + " at " + std::to_string(c.rate));
    const auto samples = synthesize(c.def, c.rate);
    ASSERT_EQ(samples.size(), c.count);
    // A peak of 0.5 gives a limit of 16383. The first and last samples may then reach 819, and a
    // wave that is heard must reach 14744.
    const int limit = static_cast<int>(std::floor(c.peak * 32767));
    EXPECT_LE(loudest(samples, 0, samples.size()), limit);
    EXPECT_LE(std::abs(samples.front()), limit / 20);
    EXPECT_LE(std::abs(samples.back()), limit / 20);
    if (c.heard) {
      EXPECT_GE(loudest(samples, 0, samples.size()), limit * 9 / 10);
    }
    // The same definition gives the same samples again, noise included.
    EXPECT_EQ(synthesize(c.def, c.rate), samples);
  }
}

TEST(Synthesize, AGlideRisesFromTheFirstFrequencyToTheLast) {
  const auto samples = synthesize({1.0, 200, 800, "sine", 0.5}, 40000);
  // A tenth is 4000 samples, or 0.1 s, so about 46 changes are expected at the start and 154 at
  // the end.
  const std::size_t tenth = samples.size() / 10;
  // About two sign changes a cycle: ~230 Hz over the first tenth, ~770 Hz over the last.
  EXPECT_NEAR(signChanges(samples, 0, tenth), 2 * 230 / 10, 6);
  EXPECT_NEAR(signChanges(samples, samples.size() - tenth, samples.size()), 2 * 770 / 10, 6);
}

TEST(Synthesize, NothingComesOfNoLengthOrNoRate) {
  EXPECT_TRUE(synthesize({0.3, 440, 440, "sine", 0.5}, 0).empty());
  EXPECT_TRUE(synthesize({0, 440, 440, "sine", 0.5}, 44100).empty());
  EXPECT_TRUE(synthesize({std::nan(""), 440, 440, "sine", 0.5}, 44100).empty());
}

}  // namespace
}  // namespace rt

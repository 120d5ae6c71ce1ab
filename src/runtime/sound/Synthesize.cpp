/*
 * Turns a sound definition into samples by stepping a phase: each sample advances it by the
 * current frequency over the sample rate, reads the wave there and scales it by the fade and the
 * gain. The phase carries on while the frequency glides, so the wave does not jump.
 */
#include "runtime/sound/Synthesize.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

constexpr double kFadeMs = 5;         // short ramps at both ends keep the speaker from clicking
constexpr double kLongestSeconds = 600;
constexpr std::uint32_t kNoiseSeed = 0x9E3779B9u;

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// A fixed xorshift, so a noise placeholder sounds the same on every run.
class Noise {
 public:
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Half of the largest 32-bit value, so 0 maps to -1 and 4294967295 to 1.
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
  }

 private:
  // Must not start at 0: shifts and xors would keep it there, and each value would be -1.
  std::uint32_t state_ = kNoiseSeed;
};

// One sample in -1..1 at `phase` (0..1 within a cycle). Noise takes a fresh value every half cycle, so the
// frequency still colours it.
class Oscillator {
 public:
  explicit Oscillator(const std::string& wave)
      : wave_(wave == "square" ? Wave::Square : wave == "noise" ? Wave::Noise : Wave::Sine) {}

  double sample(double phase, bool newHalfCycle) {
    switch (wave_) {
      case Wave::Square:
        return phase < 0.5 ? 1.0 : -1.0;
      case Wave::Noise:
        if (newHalfCycle) held_ = noise_.next();
        return held_;
      case Wave::Sine:
        break;
    }
    return std::sin(2 * std::numbers::pi * phase);
  }

 private:
  enum class Wave { Sine, Square, Noise };
  Wave wave_;
  Noise noise_;
  double held_ = 0;
};

}  // namespace

std::vector<std::int16_t> synthesize(const SoundDef& def, int sampleRate) {
  const double seconds = std::min(finiteOr(def.seconds, 0), kLongestSeconds);
  if (sampleRate <= 0 || seconds <= 0) return {};
  const auto count = static_cast<std::size_t>(std::lround(seconds * sampleRate));
  // With frequencies held to half the sample rate, a step is at most 0.5 of a cycle, so no half
  // cycle is skipped.
  const double nyquist = sampleRate / 2.0;
  const double from = std::clamp(finiteOr(def.frequency, 0), 0.0, nyquist);
  const double to = std::clamp(finiteOr(def.endFrequency, from), 0.0, nyquist);
  // Rounded down to stay within the gain: 0.5 gives 16383, not 16384.
  const double peak = std::floor(std::clamp(finiteOr(def.gain, 0), 0.0, 1.0) * 32767);
  // At 44100 Hz the ramp is 220.5 samples; a sound of 100 samples gets ramps of 50.
  const double fade = std::max(1.0, std::min(kFadeMs * sampleRate / 1000, count / 2.0));

  std::vector<std::int16_t> out(count);
  Oscillator oscillator(def.wave);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double along = static_cast<double>(i) / static_cast<double>(count);
    const double envelope = std::min({1.0, i / fade, (count - 1 - i) / fade});
    const double before = phase;
    phase += (from + (to - from) * along) / sampleRate;
    phase -= std::floor(phase);
    // A phase smaller than before has wrapped past 1. The first sample counts too, or noise would
    // hold 0 until the first crossing.
    const bool newHalfCycle = i == 0 || phase < before || (before < 0.5 && phase >= 0.5);
    out[i] = static_cast<std::int16_t>(std::lround(oscillator.sample(phase, newHalfCycle) * envelope * peak));
  }
  return out;
}

}  // namespace rt

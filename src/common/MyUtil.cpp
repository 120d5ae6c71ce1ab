#include "common/MyUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/system/System.h"

namespace veltrana {

namespace {

// What the platform's fixed-point text takes.
constexpr int kMostDecimals = 20;

// The time in units of its last shown decimal, halves upward. Rounding before the split carries a fraction
// that comes to a whole second into the seconds; scaling the milliseconds by a power of ten keeps 995 ms at
// exactly 99.5 hundredths.
double shownUnits(double milliSec, int decimals) {
  const double scaled =
      decimals <= 3 ? milliSec / std::pow(10, 3 - decimals) : milliSec * std::pow(10, decimals - 3);
  return std::floor(scaled + 0.5);
}

// The whole number `units` as `width` digits, zeros in front.
std::string zeroPadded(double units, int width) {
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), units, std::chars_format::fixed, 0).ptr;
  const std::string text(buffer.data(), end);
  return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), '0') + text;
}

std::string twoDigits(double whole) {
  const std::string digits = std::to_string(static_cast<long long>(whole));
  return whole < 10 ? "0" + digits : digits;
}

}  // namespace

int MyUtil::xGetRandom(int nMin, int nMax) {
  const double r = rt::Runtime::current().random().next();
  return static_cast<int>(std::floor(r * (static_cast<double>(nMax) - nMin + 1))) + nMin;
}

void MyUtil::webOpen(std::string_view url) { rt::Runtime::current().system().openURL(url); }

std::string MyUtil::TimeGetMilliSecString(double time, int fixed, int /*secondFlg*/) {
  // A time that is no number at all would make no text; the board never passes one.
  const double t = std::isfinite(time) ? time : 0;
  const int decimals = std::clamp(fixed, 0, kMostDecimals);
  const double perSecond = std::pow(10, decimals);
  const double units = shownUnits(t, decimals);
  const double s = std::trunc(units / perSecond);
  const double sec = std::fmod(s, 60);
  const double min = std::fmod((s - sec) / 60, 60);
  const std::string fraction = decimals > 0 ? "." + zeroPadded(std::fabs(units - s * perSecond), decimals) : "";
  return twoDigits(min) + ":" + twoDigits(sec) + fraction;
}

}  // namespace veltrana

#include "common/MyUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/system/System.h"

namespace veltrana {

namespace {

// Every decimal digit a double can have after the point: enough to see its exact value.
constexpr int kExactDecimals = 1074;
// What the platform's fixed-point text takes.
constexpr int kMostDecimals = 20;

// The exact decimal text of |x|, integer part, a point and kExactDecimals digits.
std::string exactDigits(double x) {
  std::array<char, 400 + kExactDecimals> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                 std::chars_format::fixed, kExactDecimals)
                       .ptr;
  return std::string(buffer.data(), end);
}

// Adds one unit in the last place of a text of digits and one point.
void roundUp(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it == '.') continue;
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// x in fixed-point notation with `decimals` decimals: the text nearest to its exact value, the larger one
// on an exact tie (0.125 gives 0.13).
std::string toFixed(double x, int decimals) {
  const std::string exact = exactDigits(x);
  const std::size_t point = exact.find('.');
  std::string text = exact.substr(0, decimals > 0 ? point + 1 + static_cast<std::size_t>(decimals) : point);
  const std::string rest = exact.substr(point + 1 + static_cast<std::size_t>(decimals));
  const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
  const bool tie = rest[0] == '5' && !aboveHalf;
  // Rounding |x|: a tie goes away from zero for a positive x, toward it for a negative one.
  if (aboveHalf || (tie && x >= 0)) roundUp(text);
  return (x < 0 ? "-" : "") + text;
}

void eraseFirst(std::string& text, std::string_view part) {
  if (const auto at = text.find(part); at != std::string::npos) text.erase(at, part.size());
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
  const double ms = std::fmod(t, 1000);
  const double s = (t - ms) / 1000;
  const double sec = std::fmod(s, 60);
  const double min = std::fmod((s - sec) / 60, 60);
  std::string fraction = toFixed(ms / 1000, std::clamp(fixed, 0, kMostDecimals));
  eraseFirst(fraction, "0.");
  eraseFirst(fraction, "1.");
  return twoDigits(min) + ":" + twoDigits(sec) + "." + fraction;
}

}  // namespace veltrana

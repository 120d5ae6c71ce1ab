#include "runtime/net/WebAddress.h"

#include <algorithm>
#include <array>

namespace rt {

namespace {

// Schemes are ASCII; the locale has no say.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool isWebAddress(std::string_view url) {
  constexpr std::array<std::string_view, 2> schemes{"http://", "https://"};
  return std::any_of(schemes.begin(), schemes.end(), [url](std::string_view scheme) {
    return url.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(), [](char s, char u) { return s == lowerAscii(u); });
  });
}

}  // namespace rt

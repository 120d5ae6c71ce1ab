/*
 * Compares address prefixes without regard to ASCII case, lowering only the text and not the
 * prefix.
 */
#include "runtime/net/WebAddress.h"

#include <algorithm>
#include <array>

namespace rt {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  // The size is checked first because std::equal reads as many characters of the text as the
  // prefix has.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) { return p == lowerAscii(t); });
}

bool isWebAddress(std::string_view url) {
  constexpr std::array<std::string_view, 2> schemes{"http://", "https://"};
  return std::any_of(schemes.begin(), schemes.end(),
                     [url](std::string_view scheme) { return url.size() > scheme.size() && startsWithNoCase(url, scheme); });
}

}  // namespace rt

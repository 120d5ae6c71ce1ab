#pragma once

#include <string_view>

namespace rt {

// Web text is matched in ASCII case; the locale has no say.
char lowerAscii(char c);
// Whether `text` begins with `prefix` (given in lower case) in any case.
bool startsWithNoCase(std::string_view text, std::string_view prefix);

// An address on the web: "http://" or "https://" (any case) followed by something.
bool isWebAddress(std::string_view url);

}  // namespace rt

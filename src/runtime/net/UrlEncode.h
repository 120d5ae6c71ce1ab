#pragma once

#include <string>
#include <string_view>

namespace rt {

// Percent-encodes every byte of UTF-8 text except the unreserved characters A-Z a-z 0-9 - . _ ~,
// so the result can stand as a query value.
std::string urlEncode(std::string_view text);

// The other way: %XX escapes become their bytes and '+' a space, as in form-encoded answers. A '%' that
// is not followed by two hex digits stays as it is.
std::string urlDecode(std::string_view text);

}  // namespace rt

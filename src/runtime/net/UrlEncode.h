#pragma once

#include <string>
#include <string_view>

namespace rt {

// Percent-encodes every byte of UTF-8 text except the unreserved characters A-Z a-z 0-9 - . _ ~,
// so the result can stand as a query value.
std::string urlEncode(std::string_view text);

}  // namespace rt

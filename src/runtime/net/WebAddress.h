#pragma once

#include <string_view>

namespace rt {

// An address on the web: "http://" or "https://" (any case) followed by something.
bool isWebAddress(std::string_view url);

}  // namespace rt

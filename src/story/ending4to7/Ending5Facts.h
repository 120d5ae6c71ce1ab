#pragma once

#include <string>

namespace veltrana::ending5 {

// What she promises as she leaves his room, and the message she brings back the next day: one source for both.
inline constexpr const char* PROMISE = "我帮你删掉";
// Six characters, one a page.
inline std::string message() { return std::string(PROMISE) + "了"; }

}  // namespace veltrana::ending5

#pragma once

namespace veltrana {

// Both wrong explanations of the first evening point the same way.
inline constexpr const char* CUTE_THINGS_HINT = "她好像对可爱的东西毫无抵抗力……";

}  // namespace veltrana

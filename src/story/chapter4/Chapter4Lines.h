#pragma once

namespace veltrana::chapter4 {

// 403 and 404 open alike: the phone in his hand before he puts it away.
inline constexpr const char* PHONE_IN_HAND = "我把手机调成静音，攥在手里想了想。";

}  // namespace veltrana::chapter4

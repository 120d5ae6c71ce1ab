#pragma once

namespace veltrana::speaker {

// The name plates of the story; narration has none.
inline constexpr const char* ME = "我";
inline constexpr const char* ZERL = "瑟兰娜";
inline constexpr const char* IMA = "现女友";
inline constexpr const char* UNKNOWN = "？？？";
// Both heroines in one voice.
inline constexpr const char* ZERL_AND_IMA = "瑟兰娜・现女友";
inline constexpr const char* NARRATION = "";

}  // namespace veltrana::speaker

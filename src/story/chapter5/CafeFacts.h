#pragma once

namespace veltrana::cafe {

// What the café of day 5 says in more than one section: one source for every end.

// The handles the two women know each other by, from the brand's fan circle online.
inline constexpr const char* HANDLE_ZERL = "草莓兔";
inline constexpr const char* HANDLE_IMA = "喵铃";

// How the current girlfriend leaves the table when she has seen through him (503, 512, 513).
inline constexpr const char* PARTING = "我不光失去了你，\n连朋友也一起失去了。";
inline constexpr const char* SHE_LEAVES = "她静静地站起身，\n头也不回地走出了咖啡店。";

// The greeting at the table and the call that broke it off (505), word for word as ending 2 remembers them.
inline constexpr const char* HIS_GREETING = "你、你好……";
inline constexpr const char* HER_GREETING = "……你好。";
inline constexpr const char* TAKING_THE_CALL = "啊，不好意思，我接个电话，马上回来～";
inline constexpr const char* EXPLAIN_US = "你先跟她解释一下我们的关系哦～";

}  // namespace veltrana::cafe

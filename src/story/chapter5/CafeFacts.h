#pragma once

namespace veltrana::cafe {

// What the café of day 5 says in more than one section: one source for every end.

// The handles the two women know each other by, from the brand's fan circle online.
inline constexpr const char* HANDLE_ZERL = "草莓兔";
inline constexpr const char* HANDLE_IMA = "喵铃";

// How the current girlfriend leaves the table when she has seen through him (503, 512, 513).
inline constexpr const char* PARTING = "我不光失去了你，\n连朋友也一起失去了。";
inline constexpr const char* SHE_LEAVES = "她静静地站起身，\n头也不回地走出了咖啡店。";

}  // namespace veltrana::cafe

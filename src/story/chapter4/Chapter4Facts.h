#pragma once

namespace veltrana::chapter4 {

// How long he has been going out with her, as 406 and 412 say it.
inline constexpr const char* TOGETHER = "半年";

// Where he left his phone at 402 ("SECTION402"): 406 reads it to pick the way the bath scene ends.
inline constexpr const char* SECTION402 = "SECTION402";
inline constexpr int PHONE_IN_POCKET = 0;
inline constexpr int PHONE_IN_BATH = 1;
inline constexpr int PHONE_IN_ROOM = 2;

// Her bag of discarded dolls, thrown out in 408.
inline constexpr const char* ZERL_GOMIBUKURO = "ZERL_GOMIBUKURO";

// The small box of room 414 (0 shut, 1 open with the key, 2 emptied) and the key taken from it.
inline constexpr const char* ZERL_KOBAKO = "ZERL_KOBAKO";
inline constexpr const char* KEY = "KEY";

}  // namespace veltrana::chapter4

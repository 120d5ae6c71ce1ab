#pragma once

#include "story/StoryFlags.h"

namespace veltrana::chapter4 {

// How long he has been going out with her, as 406 and 412 say it.
inline constexpr const char* TOGETHER = "半年";

// Where he left his phone at 402 ("SECTION402"): 406 reads it to pick the way the bath scene ends.
inline constexpr const char* SECTION402 = storyflag::SECTION402.key;
inline constexpr int PHONE_IN_POCKET = 0;
inline constexpr int PHONE_IN_BATH = 1;
inline constexpr int PHONE_IN_ROOM = 2;
static_assert(PHONE_IN_ROOM == storyflag::SECTION402.last);

// Her bag of discarded dolls, thrown out in 408.
inline constexpr const char* ZERL_GOMIBUKURO = storyflag::ZERL_GOMIBUKURO.key;

// The small box of room 414 (0 shut, 1 open with the key, 2 emptied) and the key taken from it.
inline constexpr const char* ZERL_KOBAKO = storyflag::ZERL_KOBAKO.key;
inline constexpr const char* KEY = storyflag::KEY.key;

}  // namespace veltrana::chapter4

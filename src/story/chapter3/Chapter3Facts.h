#pragma once

#include "story/StoryFlags.h"

namespace veltrana::fact {

// The intercom's story flag and the state in which the visitor of day 3 stands at the door.
inline constexpr const char* INTERPHONE = storyflag::INTERPHONE.key;
inline constexpr int INTERPHONE_VISITOR = 6;

// How long the former girlfriend's family trip lasts, as he tells himself more than once that day.
inline constexpr const char* TRIP = "两天一夜";

}  // namespace veltrana::fact

#pragma once

#include <algorithm>
#include <string>

#include "core/SerifBoard.h"

namespace veltrana::testing {

// Lines the dialogue board gives a text, cut as the board cuts it; an empty text still takes one.
inline int boardLines(const std::string& text) {
  return std::max(1, static_cast<int>(SerifBoard::lines(text).size()));
}

}  // namespace veltrana::testing

#pragma once

#include <algorithm>
#include <string>

#include "core/SerifBoard.h"

namespace veltrana::testing {

// Lines the dialogue board gives a text: every character one unit, a line cut every 21 units.
inline int boardLines(const std::string& text) {
  int lines = 0, units = 0;
  auto endLine = [&] {
    lines += std::max(1, (units + SerifBoard::RETURN_LENGTH - 1) / SerifBoard::RETURN_LENGTH);
    units = 0;
  };
  for (unsigned char c : text) {
    if (c == '\n')
      endLine();
    else if ((c & 0xC0) != 0x80)
      ++units;
  }
  endLine();
  return lines;
}

}  // namespace veltrana::testing

#pragma once

#include <string>
#include <vector>

#include "core/SerifBoard.h"

namespace veltrana::testing {

// The lines the dialogue board starts by wrapping a text (every 21 units since the last line break).
inline std::vector<std::u32string> wrappedRows(const std::string& text) {
  std::u32string all;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
    for (int k = 1; k < n && i + static_cast<std::size_t>(k) < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    all += cp;
    i += static_cast<std::size_t>(n);
  }
  std::vector<std::u32string> rows;
  std::size_t units = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == U'\n') {
      units = 0;
      continue;
    }
    if (units == static_cast<std::size_t>(SerifBoard::RETURN_LENGTH)) {
      rows.push_back(all.substr(i, SerifBoard::RETURN_LENGTH));
      units = 0;
    }
    ++units;
  }
  return rows;
}

// Punctuation that may not open a board line.
inline bool opensWithClosingMark(const std::u32string& row) {
  static const std::u32string kClosing = U"，。、！？；：」』）…—～";
  return !row.empty() && kClosing.find(row[0]) != std::u32string::npos;
}

}  // namespace veltrana::testing

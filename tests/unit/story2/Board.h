#pragma once

#include <regex>
#include <string>
#include <string_view>

#include "core/Page.h"
#include "core/SerifBoard.h"
#include "support/BoardLines.h"

namespace veltrana::testing {

// What the board shows of a text: the font markup takes no room.
inline std::string shownText(const std::string& text) {
  static const std::regex kTag("</?font[^>]*>");
  return std::regex_replace(text, kTag, "");
}

// Characters (code points) of a text as shown.
inline int boardUnits(const std::string& text) {
  int units = 0;
  for (unsigned char c : shownText(text)) units += (c & 0xC0) != 0x80;
  return units;
}

inline bool fitsOneScreen(const std::string& text) { return boardLines(shownText(text)) <= SerifBoard::GYOU_NUM; }

// No line the board cuts by itself may start with closing punctuation.
inline bool wrapsCleanly(const std::string& text) {
  static const std::u8string_view kClosing = u8"，。、！？；：」』）…—～";
  const std::string shown = shownText(text);
  int units = 0;
  for (std::size_t i = 0; i < shown.size();) {
    std::size_t n = 1;
    while (i + n < shown.size() && (static_cast<unsigned char>(shown[i + n]) & 0xC0) == 0x80) ++n;
    const std::string_view ch(shown.data() + i, n);
    if (ch == "\n") {
      units = 0;
    } else {
      if (units == SerifBoard::RETURN_LENGTH) {
        const std::string_view closing(reinterpret_cast<const char*>(kClosing.data()), kClosing.size());
        if (closing.find(ch) != std::string_view::npos) return false;
        units = 0;
      }
      ++units;
    }
    i += n;
  }
  return true;
}

// A spoken line wrapped whole in 「」: the board already names who speaks.
inline bool spokenInBrackets(const Page& p) {
  return !p.serifCharaName.empty() && p.serifText.starts_with("「") && p.serifText.ends_with("」");
}

}  // namespace veltrana::testing

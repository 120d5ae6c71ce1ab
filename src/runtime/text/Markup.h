#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/TextFormat.h"

namespace rt {

// A stretch of text in one colour and size; line breaks are '\n' inside the text.
struct StyledSpan {
  std::u32string text;
  Color color = 0;
  double size = 12;
};

struct StyledText {
  std::vector<StyledSpan> spans;

  // The characters without styles, as UTF-8.
  std::string plain() const;
};

// Markup subset: <font color="#RRGGBB" size="N"> (nested, either attribute optional), <br>, the five
// named entities and numeric ones. Unknown tags are dropped with their text kept; a '<' that opens no
// tag is text. `\n`, `\r` and `\r\n` are line breaks; `<br>` only counts when `lineBreakTags` is set
// (single-line fields ignore it).
StyledText parseMarkup(std::string_view markup, const TextFormat& format, bool lineBreakTags);
// Plain text taken literally, in the format's colour and size.
StyledText plainText(std::string_view text, const TextFormat& format);

// Makes plain text safe to put into markup: it then reads back as the same characters.
std::string escapeMarkup(std::string_view text);

}  // namespace rt

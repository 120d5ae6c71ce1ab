/*
 * Checks the markup parser, the literal-text path and the escaper by the styled spans they
 * produce. Each parse starts from baseFormat(), and spansOf() flattens the result into UTF-8 text,
 * colour and size for comparison with a table row. Neighbouring text of equal style is expected as
 * one span, so the tables test merging along with parsing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text/Markup.h"
#include "runtime/text/Unicode.h"

namespace rt {
namespace {

constexpr Color kBase = 0x112233;
constexpr double kBaseSize = 20;

// The defaults equal baseFormat(), so a row written as just a text means that the style is
// unchanged. The defaulted comparison covers all three fields.
struct Span {
  std::string text;
  Color color = kBase;
  double size = kBaseSize;
  bool operator==(const Span&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails. The stream is set
// back to decimal because it is shared with the rest of the message.
void PrintTo(const Span& s, std::ostream* os) { *os << '"' << s.text << "\" #" << std::hex << s.color << std::dec << " " << s.size; }

std::vector<Span> spansOf(const StyledText& styled) {
  std::vector<Span> out;
  for (const auto& s : styled.spans) out.push_back({encodeUtf8(s.text), s.color, s.size});
  return out;
}

TextFormat baseFormat() {
  TextFormat f;
  f.color = kBase;
  f.size = kBaseSize;
  return f;
}

struct MarkupCase {
  const char* what;
  std::string markup;
  std::vector<Span> spans;
  // Passed on as the last argument of parseMarkup(); false stands for a single-line field, where a
  // break tag vanishes and "a<br>b" becomes "ab".
  bool lineBreakTags = true;
};

// Bad UTF-8 is counted per byte: the truncated pair E4 B8 gives two replacement characters, and
// the five bytes C0 AF ED A0 80 give five. Numeric entities are normalised too: code 0 becomes
// U+FFFD and code 13 a newline.
TEST(Markup, ParsesTheSubsetAndSurvivesAnythingElse) {
  const MarkupCase cases[] = {
      {"plain text", "你好 world", {{"你好 world"}}},
      {"empty", "", {}},
      {"nested fonts inherit what they do not set",
       R"(a<font color="#FF3399">b<font size="30">c</font>d</font>e)",
       {{"a"}, {"b", 0xFF3399}, {"c", 0xFF3399, 30}, {"d", 0xFF3399}, {"e"}}},
      {"quotes of either kind, bare values, any case",
       "<FONT COLOR='#00ff00' Size=18>x</FONT>",
       {{"x", 0x00FF00, 18}}},
      {"bad attribute values keep the inherited style",
       R"(<font color="#GG0000" size="-3">a</font><font color="red" size="abc">b</font><font size="0">c</font>)",
       {{"abc"}}},
      {"huge sizes are clamped", R"(<font size="99999">x</font>)", {{"x", kBase, 500}}},
      {"a font of the field's own style merges with its neighbours", "<font color='#112233'>x</font>y", {{"xy"}}},
      {"named entities", "&lt;b&gt; &amp; &quot;q&quot; &apos;", {{"<b> & \"q\" '"}}},
      {"numeric entities", "&#20013;&#x6587;&#0;&#13;", {{"中文\xEF\xBF\xBD\n"}}},
      {"unknown or unterminated entities are text", "&nbsp; & &lt", {{"&nbsp; & &lt"}}},
      {"line break tags", "a<br>b<br/>c<BR />d", {{"a\nb\nc\nd"}}},
      {"line break tags ignored by single-line fields", "a<br>b", {{"ab"}}, false},
      {"CR, LF and CRLF are one break each", "a\r\nb\rc\nd\n\ne", {{"a\nb\nc\nd\n\ne"}}},
      {"unknown tags dropped, their text kept", "<b>bold</b> <p align='center'>x</p><img src='a.png'/>", {{"bold x"}}},
      {"a '<' that opens no tag is text", "a < b <> c <3 <", {{"a < b <> c <3 <"}}},
      {"an unclosed tag is text", "x<font color='#FF0000'", {{"x<font color='#FF0000'"}}},
      {"stray closing tags never pop the field's style", "x</font></font>y<font color='#FF0000'>z", {{"xy"}, {"z", 0xFF0000}}},
      {"an unterminated quote ends at the tag", R"(<font color="#FF0000>x</font>y)", {{"x", 0xFF0000}, {"y"}}},
      {"bad UTF-8 becomes U+FFFD", "a\xFF" "b\xE4\xB8", {{"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD"}}},
      {"overlong forms and surrogates are bad UTF-8", "\xC0\xAF\xED\xA0\x80",
       {{"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(spansOf(parseMarkup(c.markup, baseFormat(), c.lineBreakTags)), c.spans) << c.what;
  }
}

TEST(Markup, PlainTextIsTakenLiterally) {
  // Tags and entities stay as typed, but CRLF still becomes a single newline.
  StyledText styled = plainText("<font color='#FF0000'>&amp;</font>\r\nx", baseFormat());
  EXPECT_EQ(spansOf(styled), (std::vector<Span>{{"<font color='#FF0000'>&amp;</font>\nx"}}));
}

TEST(Markup, EscapedTextReadsBackAsTheSameCharacters) {
  const std::string texts[] = {
      R"(<font color="#FF3399">瑟兰娜</font>)", "a & b", "'\"<>&", "line\nbreak", "&lt;&#20013;", "", "<br>"};
  for (const auto& text : texts) {
    // Break tags are on for the way back, so an unescaped "<br>" would return as a newline and an
    // unescaped "&lt;" as "<".
    EXPECT_EQ(parseMarkup(escapeMarkup(text), baseFormat(), true).plain(), text) << text;
  }
}

}  // namespace
}  // namespace rt

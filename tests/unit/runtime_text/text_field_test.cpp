/*
 * Checks how TextField breaks, places, scrolls and sizes its text, and how FontEngine behaves
 * without a font file. Expected positions are computed from the shared FontEngine's advances and
 * metrics, not written down as pixels, so they follow the font in use. Most tests get a box from
 * field(), set its text and read layout(), where lines hold runs with text, colour and x. The
 * constants 2 and 4 that recur are the gutter on one side of the box and on both sides together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/library/SymbolDef.h"
#include "runtime/text/FontEngine.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Unicode.h"

namespace rt {
namespace {

// Shared by field() and the measuring helpers; the two must agree or the expected widths would not
// match the layout.
constexpr double kSize = 24;
// 21 characters, the longest line the dialogue board gets.
const std::string kLine21 = "瑟兰娜抬起头来看着窗外的雨水慢慢地落下来了";

FontEngine& fonts() { return FontEngine::instance(); }

// Adds up the advances of single code points, so the tests expect layout to place glyphs without
// kerning.
double advanceOf(const std::string& utf8, double size = kSize) {
  double w = 0;
  for (char32_t c : decodeUtf8(utf8)) w += fonts().advance(c, size);
  return w;
}

double lineHeight(double size = kSize) { return fonts().metrics(size).lineHeight; }

// Multiline without wrapping unless told otherwise; the format is applied as the default before
// any text is set.
std::shared_ptr<TextField> field(double width, double height, bool multiline = true, bool wordWrap = false) {
  auto f = make<TextField>();
  TextFormat format;
  format.size = kSize;
  f->setDefaultTextFormat(format);
  f->setMultiline(multiline);
  f->setWordWrap(wordWrap);
  f->setWidth(width);
  f->setHeight(height);
  return f;
}

// Breaks go between lines only, since a trailing one would add an empty line: lines(2) is
// "第1行<br>第2行" and counts as two.
std::string lines(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += (i > 1 ? "<br>" : "") + std::string("第") + std::to_string(i) + "行";
  return s;
}

// Other tests compare the engine with itself and could pass on made-up metrics, so this one makes
// sure that a real font was loaded.
TEST(TextField, MeasuresWithTheGameFont) { EXPECT_FALSE(fonts().fallback()); }

TEST(TextField, CountsLines) {
  ASSERT_EQ(decodeUtf8(kLine21).size(), 21u);
  double em = fonts().advance(U'瑟', kSize);
  // The division below gives the number of characters per line only if all of them are equally
  // wide.
  for (char32_t c : decodeUtf8(kLine21)) ASSERT_EQ(fonts().advance(c, kSize), em) << "CJK glyphs share one advance";
  const double narrow = 200;
  // With an advance of 24, for example, (200 - 4) / 24 rounds down to 8 per line, and the 21
  // characters need (21 + 7) / 8 = 3 lines.
  const int perLine = static_cast<int>((narrow - 4) / em);
  struct Case {
    const char* what;
    std::string markup;
    double width;
    bool multiline;
    bool wordWrap;
    int lines;
  } cases[] = {
      {"a full dialogue line fits the board", kLine21, 520, true, true, 1},
      {"no wrapping unless asked", kLine21, narrow, true, false, 1},
      {"CJK wraps per character", kLine21, narrow, true, true, (21 + perLine - 1) / perLine},
      {"four board lines", kLine21 + "<br>" + kLine21 + "<br>" + kLine21 + "<br>" + kLine21, 520, true, false, 4},
      {"a single-line field ignores <br>", "a<br>b", 520, false, false, 1},
      {"text line breaks break a single-line field too", "a\nb\rc", 520, false, false, 3},
      {"a trailing break starts an empty line", "a<br>", 520, true, false, 2},
      {"empty lines count", "a\n\nb", 520, true, false, 3},
      {"empty text has one line", "", 520, true, false, 1},
      {"a box too narrow for one glyph still places one a line", "中文字", 3, true, true, 3},
  };
  for (const auto& c : cases) {
    auto f = field(c.width, 100, c.multiline, c.wordWrap);
    f->setHtmlText(c.markup);
    EXPECT_EQ(f->numLines(), c.lines) << c.what;
  }
}

// Joins the runs of each line, so that only the break positions are compared and not how a line is
// split by style.
std::vector<std::string> lineTexts(const TextField& f) {
  std::vector<std::string> out;
  for (const auto& line : f.layout().lines) {
    std::string text;
    for (const auto& run : line.runs) text += run.text;
    out.push_back(text);
  }
  return out;
}

TEST(TextField, WrapsLatinAtSpacesWherePossible) {
  struct Case {
    const char* what;
    std::string text;
    // The advance of what should just fit, plus 4 for the gutters. "hello w" leaves room for one
    // letter of the second word, so the break has to go back to the space, which stays at the end
    // of the first line.
    double width;
    std::vector<std::string> lines;
  } cases[] = {
      {"at the space, which hangs", "hello world", advanceOf("hello w") + 4, {"hello ", "world"}},
      {"runs of spaces hang together", "ab   cd", advanceOf("ab c") + 4, {"ab   ", "cd"}},
      {"a word longer than the box breaks by characters", "abcdefgh", advanceOf("abcde") + 4, {"abcde", "fgh"}},
      {"between CJK and Latin", "ab中文字", advanceOf("ab中") + 4, {"ab中", "文字"}},
      {"an exact fit stays on the line", "中文中文", advanceOf("中文中文") + 4, {"中文中文"}},
  };
  for (const auto& c : cases) {
    auto f = field(c.width, 100, true, true);
    f->setText(c.text);
    EXPECT_EQ(lineTexts(*f), c.lines) << c.what;
  }
}

// A closing mark stays with what it closes: the character before it goes down to the next line with it, and
// where no break is left before it, it hangs past the edge. A wrapped paragraph's last line holds two characters
// at least where a break allows: one left alone under a full line takes its neighbour down with it.
TEST(TextField, BreaksCJKNeverBeforeAClosingMarkNorLeavingALastCharacterAlone) {
  struct Case {
    const char* what;
    const char* fits;  // what one line holds
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a full stop at the edge", "中文", "中文。", {"中", "文。"}},
      {"an ellipsis and a bracket, hanging", "中文", "中文……」", {"中", "文……」"}},
      {"a comma mid-line, and a break after it", "中文", "中文，中", {"中", "文，", "中"}},
      {"a character and its full stop", "中文中文", "中文中文吗。", {"中文中", "文吗。"}},
      {"a character alone", "中文中文", "中文中文吗", {"中文中", "文吗"}},
      {"two stay as they are", "中文中文", "中文中文好吗。", {"中文中文", "好吗。"}},
      {"only a paragraph's last line", "中文中文", "中文中文吗。\n中", {"中文中", "文吗。", "中"}},
      {"a comma goes down with the character before it", "中文中文", "中文中，吗", {"中文", "中，吗"}},
  };
  for (const auto& c : cases) {
    // In a box of four characters, "中文中文吗" would leave 吗 alone, so 文 joins it and the lines are
    // three and two long. With "好吗。" three characters remain and the full line stays whole. In
    // "中文，中" the last 中 does stay alone, because its neighbour is a comma, which may not start a
    // line.
    auto f = field(advanceOf(c.fits) + 4, 200, true, true);
    f->setText(c.text);
    EXPECT_EQ(lineTexts(*f), c.lines) << c.what;
  }
}

TEST(TextField, PlacesColouredRunsOnLines) {
  auto f = field(520, 200);
  f->setHtmlText(R"(<font color="#FF3399">瑟兰娜</font>：你好<br><font size="36">大</font>字)");
  const auto& layout = f->layout();
  ASSERT_EQ(layout.lines.size(), 2u);
  const auto& first = layout.lines[0];
  // Two runs, because the colour changes after the name; the full-width colon belongs to the
  // second.
  ASSERT_EQ(first.runs.size(), 2u);
  EXPECT_EQ(first.runs[0].text, "瑟兰娜");
  EXPECT_EQ(first.runs[0].color, 0xFF3399u);
  EXPECT_EQ(first.runs[0].x, 2);
  EXPECT_EQ(first.runs[1].text, "：你好");
  EXPECT_EQ(first.runs[1].color, 0x000000u);
  // A run starts where the one before it ends, measured from the left gutter.
  EXPECT_EQ(first.runs[1].x, 2 + advanceOf("瑟兰娜"));
  EXPECT_EQ(first.y, 2);
  EXPECT_EQ(first.height, lineHeight());
  // textWidth() leaves out the gutters and reports the first line, the longer of the two.
  EXPECT_EQ(f->textWidth(), advanceOf("瑟兰娜：你好"));

  // A bigger run lifts the shared baseline and deepens the line.
  const auto& second = layout.lines[1];
  FontMetrics big = fonts().metrics(36), normal = fonts().metrics(kSize);
  EXPECT_EQ(second.y, 2 + first.height);
  EXPECT_EQ(second.ascent, std::max(big.ascent, normal.ascent));
  // The depth below the baseline is a maximum of its own, so the line can be deeper than either
  // font's own line height.
  EXPECT_EQ(second.height, second.ascent + std::max(big.lineHeight - big.ascent, normal.lineHeight - normal.ascent));
  EXPECT_EQ(f->textHeight(), first.height + second.height);
}

TEST(TextField, AlignsAndLeadsLines) {
  const double box = 300;
  const double w = advanceOf("中文");
  struct Case {
    TextAlign align;
    // With w = 48, for example, the centred line starts at 2 + (300 - 4 - 48) / 2 = 126 and the
    // right-aligned one at 300 - 2 - 48 = 250.
    double x;
  } cases[] = {{TextAlign::Left, 2}, {TextAlign::Center, 2 + (box - 4 - w) / 2}, {TextAlign::Right, box - 2 - w}};
  for (const auto& c : cases) {
    auto f = field(box, 200);
    // Starts from the field's present format so that the size given by field() is kept.
    TextFormat format = f->defaultTextFormat();
    format.align = c.align;
    format.leading = 5;
    f->setDefaultTextFormat(format);
    f->setText("中文\n中文");
    EXPECT_EQ(f->layout().lines[1].runs[0].x, c.x) << static_cast<int>(c.align);
    EXPECT_EQ(f->layout().lines[1].y, 2 + lineHeight() + 5);
    // Leading counts between lines and not after the last, so two lines add it once.
    EXPECT_EQ(f->textHeight(), 2 * lineHeight() + 5);
  }
}

TEST(TextField, TextIsLiteralAndMarkupReadsBackAsCharacters) {
  auto f = field(520, 100);
  f->setText("<font color='#FF0000'>a</font> & b");
  EXPECT_EQ(f->text(), "<font color='#FF0000'>a</font> & b");
  EXPECT_EQ(f->layout().lines[0].runs[0].color, 0x000000u);
  auto g = field(520, 100);
  // htmlText() has to escape the literal tag and ampersand, otherwise the second field would parse
  // them as markup and lose characters.
  g->setHtmlText(f->htmlText());
  EXPECT_EQ(g->text(), f->text());

  f->setHtmlText("<font color='#FF3399'>瑟兰娜</font><br>你好&amp;");
  EXPECT_EQ(f->text(), "瑟兰娜\n你好&");
  // Plain text goes through the same UTF-8 repair as markup: the stray byte comes back as U+FFFD.
  f->setText("a\xFF");
  EXPECT_EQ(f->text(), "a\xEF\xBF\xBD");
}

// Gives each test a fresh ten-line board with a counter of SCROLL events. The listener is added
// after the text is set, so the count starts from the test's own actions.
class ScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Room for three whole lines and most of a fourth.
    board = field(520, 4 + 3.9 * lineHeight());
    board->setHtmlText(lines(10));
    board->addEventListener(Event::SCROLL, [this](Event&) { ++events; });
  }
  std::shared_ptr<TextField> board;
  int events = 0;
};

TEST_F(ScrollTest, ReportsTheVisibleRange) {
  EXPECT_EQ(board->numLines(), 10);
  EXPECT_EQ(board->scrollV(), 1);
  EXPECT_EQ(board->bottomScrollV(), 3);
  // The 3.9 line heights hold three whole lines, and the last page starts at 10 - 3 + 1 = 8.
  EXPECT_EQ(board->maxScrollV(), 8);
}

TEST_F(ScrollTest, ClampsAndTellsEveryChange) {
  struct Step {
    int set;
    int scrollV;
    int bottom;
    int events;
  } steps[] = {{3, 3, 5, 1}, {3, 3, 5, 1}, {100, 8, 10, 2}, {0, 1, 3, 3}, {-5, 1, 3, 3}, {8, 8, 10, 4}};
  // The events column is a running total. Setting 3 twice counts once, 100 is clamped to 8, 0 to
  // 1, and -5 then adds nothing because the board already stands at 1.
  for (const auto& s : steps) {
    board->setScrollV(s.set);
    EXPECT_EQ(board->scrollV(), s.scrollV) << "set " << s.set;
    EXPECT_EQ(board->bottomScrollV(), s.bottom) << "set " << s.set;
    EXPECT_EQ(events, s.events) << "set " << s.set;
  }
  EXPECT_EQ(board->scrollOffset(), 7 * lineHeight());
}

TEST_F(ScrollTest, NewTextShowsFromTheFirstLine) {
  board->setScrollV(6);
  board->setHtmlText(lines(12));
  EXPECT_EQ(board->scrollV(), 1);
  // One event for scrolling to 6 and one for the return to the first line when the text is
  // replaced.
  EXPECT_EQ(events, 2);
  board->setText("x");
  EXPECT_EQ(events, 2) << "already at the first line";
}

TEST_F(ScrollTest, AShorterRangeMovesTheFirstLine) {
  board->setScrollV(8);
  board->setHeight(4 + 5 * lineHeight());
  // Five lines now fit, so the last valid first line is 10 - 5 + 1 = 6; the position 8 is pulled
  // back to it, which counts as a change.
  EXPECT_EQ(board->maxScrollV(), 6);
  EXPECT_EQ(board->scrollV(), 6);
  EXPECT_EQ(events, 2);
  board->setHeight(1000);
  // All ten lines fit, leaving 1 as the only position.
  EXPECT_EQ(board->scrollV(), 1);
  EXPECT_EQ(board->bottomScrollV(), 10);
  EXPECT_EQ(events, 3);
}

TEST_F(ScrollTest, ABoxShorterThanALineStillShowsOne) {
  // Less the gutters, one pixel of height remains. One line is still treated as visible, so each
  // of the ten lines can be scrolled to the top.
  board->setHeight(5);
  EXPECT_EQ(board->bottomScrollV(), 1);
  EXPECT_EQ(board->maxScrollV(), 10);
}

TEST(TextField, AutoSizeGrowsFromTheAnchoredEdge) {
  const double startX = 100, startWidth = 200;
  struct Case {
    AutoSize mode;
    // The point x + anchor * width must stay where it was: 100 for Left, 200 for Center and 300
    // for Right.
    double anchor;  // 0 left edge, 0.5 middle, 1 right edge
  } cases[] = {{AutoSize::Left, 0}, {AutoSize::Center, 0.5}, {AutoSize::Right, 1}};
  for (const auto& c : cases) {
    auto f = field(startWidth, 50);
    f->x = startX;
    f->setAutoSize(c.mode);
    // The same field takes all three texts, so the anchor has to hold while the box shrinks, grows
    // and shrinks again.
    for (const std::string text : {"短", "长一点的文字", "中\n二\n三"}) {
      f->setText(text);
      EXPECT_EQ(f->width(), f->textWidth() + 4) << text;
      EXPECT_EQ(f->height(), f->textHeight() + 4) << text;
      EXPECT_DOUBLE_EQ(f->x + c.anchor * f->width(), startX + c.anchor * startWidth) << text;
    }
  }
}

TEST(TextField, AutoSizeWithWrapKeepsTheWidth) {
  auto f = field(4 + advanceOf("中文"), 10, true, true);
  f->x = 50;
  // The mode is Center, yet x must not move: with wrapping on, the width is the limit for the
  // lines and only the height follows the text.
  f->setAutoSize(AutoSize::Center);
  f->setText("中文中文中");
  EXPECT_EQ(f->numLines(), 3);
  EXPECT_EQ(f->width(), 4 + advanceOf("中文"));
  EXPECT_EQ(f->height(), f->textHeight() + 4);
  EXPECT_EQ(f->x, 50);
}

TEST(TextField, BoxIsSizedNotScaledAndTakesTouches) {
  auto f = field(100, 40);
  f->setWidth(250);
  f->setHeight(60);
  EXPECT_EQ(f->scaleX, 1);
  EXPECT_EQ(f->scaleY, 1);
  EXPECT_EQ(f->width(), 250);
  EXPECT_EQ(f->height(), 60);
  EXPECT_TRUE(f->hitContent({249, 59}));
  // The right edge is exclusive: in a box 250 wide, 249 is inside and 250 is not.
  EXPECT_FALSE(f->hitContent({250, 10}));
  f->scaleX = 2;
  f->setWidth(100);
  // width() includes the scale, so at scaleX 2 a requested width of 100 becomes a box of 50.
  EXPECT_EQ(f->contentBounds().width, 50);
  EXPECT_EQ(f->width(), 100);
}

TEST(TextField, BuildsFromTheLibrary) {
  TextDef def;
  def.width = 300;
  def.height = 80;
  def.size = 30;
  def.color = 0xFF0000;
  def.align = "right";
  def.multiline = true;
  def.wordWrap = true;
  def.leading = 4;
  def.text = "中文<br><font color='#00FF00'>绿</font>";
  auto f = TextField::fromDef(def);
  EXPECT_EQ(f->width(), 300);
  EXPECT_EQ(f->height(), 80);
  EXPECT_EQ(f->defaultTextFormat().size, 30);
  EXPECT_EQ(f->defaultTextFormat().align, TextAlign::Right);
  EXPECT_TRUE(f->wordWrap());
  ASSERT_EQ(f->numLines(), 2);
  EXPECT_EQ(f->layout().lines[0].runs[0].color, 0xFF0000u);
  // The size 30 comes from the definition; with an advance of 30 the two characters would start at
  // 300 - 2 - 60 = 238.
  EXPECT_EQ(f->layout().lines[0].runs[0].x, 300 - 2 - advanceOf("中文", 30));
  EXPECT_EQ(f->layout().lines[1].y, 2 + lineHeight(30) + 4);
  EXPECT_EQ(f->layout().lines[1].runs[0].color, 0x00FF00u);
}

TEST(FontEngine, FallsBackToFixedMetricsAfterOneMessage) {
  ::testing::internal::CaptureStderr();
  // Capturing starts before construction, so the message is caught whether it comes from the
  // constructor or from the first measurement.
  FontEngine missing("/nonexistent/font.ttf");
  // The fixed metrics scale with the size: a full em for a CJK character, half an em for a Latin
  // letter and 1.25 em for the line height, here 20, 10 and 25.
  EXPECT_EQ(missing.advance(U'中', 20), 20);
  EXPECT_EQ(missing.advance(U'a', 20), 10);
  EXPECT_EQ(missing.metrics(20).lineHeight, 25);
  // Asks for a second size, which must not bring a second message.
  EXPECT_EQ(missing.advance(U'中', 32), 32);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(missing.fallback());
  std::size_t first = err.find("fixed metrics");
  EXPECT_NE(first, std::string::npos) << err;
  EXPECT_EQ(err.find("fixed metrics", first + 1), std::string::npos) << err;
}

}  // namespace
}  // namespace rt

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StoryTexts.h"
#include "core/SerifBoard.h"
#include "screens/LogPop.h"
#include "runtime/library/SymbolRegistry.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Unicode.h"

namespace veltrana::testing {
namespace {

using Texts = StoryTexts;
using Cut = std::function<std::vector<std::string>(const std::string&)>;

// No line a wrap begins may start with a mark that closes what stands before it.
bool opensWithClosingMark(const std::string& line) {
  const std::u32string chars = rt::decodeUtf8(line);
  return !chars.empty() && rt::closesPhrase(chars.front());
}

// The lines that a wrap begins; a line break written in the text begins none.
std::vector<std::string> wrappedLines(const std::string& text, const Cut& cut) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t end; from <= text.size(); from = end + 1) {
    end = std::min(text.find('\n', from), text.size());
    const std::vector<std::string> lines = cut(text.substr(from, end - from));
    if (lines.size() > 1) out.insert(out.end(), lines.begin() + 1, lines.end());
  }
  return out;
}

// The lines as the author broke them; a break that ends the text begins no line.
std::vector<std::string> authoredLines(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find('\n', from);
    out.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  if (out.size() > 1 && out.back().empty()) out.pop_back();
  return out;
}

// The board cuts a line its author left longer than the board (a 21st unit before a break leaves an empty line).
// The board only ever adds breaks, so more lines than the author's mean a cut; markup takes no room.
bool boardBreaksUnbidden(const std::string& text) {
  return SerifBoard::lines(text).size() != authoredLines(text).size();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += (out.empty() ? "" : " / ") + line;
  return out;
}

std::vector<std::string> fieldLines(rt::TextField& field, const std::string& text, bool markup = false) {
  if (markup)
    field.setHtmlText(SerifBoard::markup(text));
  else
    field.setText(text);
  std::vector<std::string> lines;
  for (const rt::TextLine& line : field.layout().lines) {
    std::string shown;
    for (const rt::TextRun& run : line.runs) shown += run.text;
    lines.push_back(shown);
  }
  return lines;
}

// The library fields that show a text off the board; a reply shows on its button and, once sent, in his balloon.
struct Field {
  Shown shown;
  const char* symbol;
  const char* name;
};
constexpr Field kFields[] = {
    {Shown::Choice, "Sentakushi", "sentakushi_text"},     {Shown::Message, "LaneBalloon", "talk_text"},
    {Shown::Reply, "SentakuBtn", "sentaku_text"},         {Shown::Reply, "LaneBalloonOre", "talk_text"},
    {Shown::PhoneText, "Phone2Balloon", "talk_text"},     {Shown::Hint, "BadEndHintBoard", "hint_text"},
};

// The text field `name` of a library symbol, built and kept in `holders`; none when the library lacks it.
rt::TextField* libraryField(rt::SymbolRegistry& symbols, std::vector<std::shared_ptr<rt::DisplayObject>>& holders,
                            const char* symbol, const char* name) {
  holders.push_back(symbols.create(symbol));
  auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(holders.back().get());
  return holder ? holder->getChild<rt::TextField>(name) : nullptr;
}

TEST_F(Texts, NoWrapStartsALineWithAClosingMark) {
  std::vector<std::shared_ptr<rt::DisplayObject>> holders;
  std::multimap<Shown, Cut> cuts = {{Shown::Board, [](const std::string& t) { return SerifBoard::lines(t); }}};
  for (const Field& f : kFields) {
    rt::TextField* field = libraryField(runtime->symbols(), holders, f.symbol, f.name);
    ASSERT_NE(field, nullptr) << f.symbol << "." << f.name;
    cuts.insert({f.shown, [field](const std::string& t) { return fieldLines(*field, t); }});
  }
  const std::vector<StoryText> texts = everyText();
  ASSERT_FALSE(texts.empty());
  for (const StoryText& t : texts) {
    const auto [first, last] = cuts.equal_range(t.shown);
    for (auto c = first; c != last; ++c)
      for (const std::string& line : wrappedLines(t.text, c->second))
        if (opensWithClosingMark(line)) ADD_FAILURE() << t.where << ": a wrap leaves \"" << line << "\" of: " << t.text;
  }
}

TEST(BoardBreaks, OnlyALineLongerThanTheBoardIsCutWhereItsAuthorDidNotBreakIt) {
  const std::string units20 = "一二三四五六七八九十一二三四五六七八九十";
  const struct {
    const char* what;
    std::string text;
    bool unbidden;
  } cases[] = {
      {"a last line of 21 units", units20 + "完", false},
      {"a line of 20 units and its break", units20 + "\n再说", false},
      {"a line of 21 units and its break, which leaves an empty line", units20 + "完\n再说", true},
      {"a line of 22 units", units20 + "完了", true},
      {"markup takes no room", "\n<font size=\"18\">" + units20 + "完</font>", false},
      {"301's line as it was, 23 units", "不会的。瑟兰娜正和家人在外面旅行呢，两天一夜。", true},
      {"301's line as it is", "不会的。瑟兰娜和家人旅行去了，\n两天一夜，明天才回来。", false},
  };
  for (const auto& c : cases) EXPECT_EQ(boardBreaksUnbidden(c.text), c.unbidden) << c.what;
}

// Every break a player sees on the board is the author's, where a reader pauses.
TEST_F(Texts, TheBoardBreaksNoLineWhereItsAuthorDidNot) {
  for (const StoryText& t : everyText())
    if (t.shown == Shown::Board && boardBreaksUnbidden(t.text))
      ADD_FAILURE() << t.where << ": the board shows " << joined(SerifBoard::lines(t.text)) << " of: " << t.text;
}

// The backlog drops a line's first break and brackets a spoken line, so its field wraps where no author broke;
// its wrap still never begins a line with a closing mark, not even with a bracket or "……」" at the edge.
TEST_F(Texts, TheBacklogWrapsNoLineToStartWithAClosingMark) {
  std::vector<std::shared_ptr<rt::DisplayObject>> holders;
  rt::TextField* field = libraryField(runtime->symbols(), holders, "LogPop", "log_text");
  ASSERT_NE(field, nullptr);
  const Cut cut = [field](const std::string& t) { return fieldLines(*field, t, true); };
  auto badWrap = [&cut](const std::string& shown) {
    for (const std::string& line : wrappedLines(shown, cut))
      if (opensWithClosingMark(line)) return line;
    return std::string();
  };
  // The characters a backlog line holds, found by filling one.
  std::size_t perLine = 1;
  auto ofLength = [](std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += "字";
    return s;
  };
  while (cut(ofLength(perLine + 1)).size() == 1) ++perLine;
  ASSERT_GT(perLine, 21u);
  const std::string atTheEdge[] = {ofLength(perLine - 1), ofLength(perLine - 2) + "……", ofLength(perLine - 1) + "……"};
  for (const std::string& text : atTheEdge)
    EXPECT_EQ(badWrap(LogPop::shownLine("瑟兰娜", text)), "") << text;

  for (const StoryText& t : everyText())
    if (t.shown == Shown::Board)
      if (const std::string line = badWrap(LogPop::shownLine(t.speaker, t.text)); !line.empty())
        ADD_FAILURE() << t.where << ": the backlog's wrap leaves \"" << line << "\" of: " << t.text;
}

// A choice, a message and a reply are one line each, without a break: a choice on its one-line button, a reply on
// a button it fits unwrapped. A message's balloon wraps it as it must; so does his balloon, a sent reply.
TEST_F(Texts, ChoicesMessagesAndRepliesAreOneLine) {
  std::vector<std::shared_ptr<rt::DisplayObject>> holders;
  const std::map<Shown, rt::TextField*> buttons = {
      {Shown::Choice, libraryField(runtime->symbols(), holders, "Sentakushi", "sentakushi_text")},
      {Shown::Reply, libraryField(runtime->symbols(), holders, "SentakuBtn", "sentaku_text")}};
  for (const auto& [shown, field] : buttons) ASSERT_NE(field, nullptr);
  for (const StoryText& t : everyText()) {
    if (t.shown != Shown::Choice && t.shown != Shown::Message && t.shown != Shown::Reply) continue;
    EXPECT_EQ(t.text.find('\n'), std::string::npos) << t.where << ": " << t.text;
    if (const auto button = buttons.find(t.shown); button != buttons.end()) {
      EXPECT_EQ(fieldLines(*button->second, t.text).size(), 1u) << t.where << ": " << t.text;
    }
  }
}

// The board shows the name; the backlog adds the brackets. Thoughts are narration.
TEST_F(Texts, SpokenLinesCarryNoOuterBracketsAndThoughtsNoParentheses) {
  auto wrappedIn = [](const std::string& text, const char* open, const char* close) {
    return text.starts_with(open) && text.ends_with(close);
  };
  for (const StoryText& t : everyText()) {
    const bool narration = t.shown == Shown::Board && t.speaker.empty();
    EXPECT_FALSE(!narration && wrappedIn(t.text, "「", "」")) << t.where << ": " << t.text;
    EXPECT_FALSE(wrappedIn(t.text, "（", "）")) << t.where << ": " << t.text;
  }
}

// The walks are the only way to the lines of tap handlers: in the rooms written so far they reach every one.
TEST_F(Texts, TheRoomWalksReachEveryLineOfTheRoomsWrittenSoFar) {
  const struct {
    int sctNo;
    std::size_t lines;
    std::size_t choices;
  } cases[] = {{1, 5, 0}, {6, 1, 2}, {106, 29, 0}, {206, 19, 2}};
  for (const auto& c : cases) {
    const RecordingScreen said = walk(c.sctNo);
    EXPECT_EQ(said.lines.size(), c.lines) << c.sctNo;
    EXPECT_EQ(said.choices.size(), c.choices) << c.sctNo;
  }
}

}  // namespace
}  // namespace veltrana::testing

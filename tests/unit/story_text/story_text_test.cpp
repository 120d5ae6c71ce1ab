#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StoryTexts.h"
#include "core/SerifBoard.h"
#include "runtime/library/SymbolRegistry.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Unicode.h"

namespace veltrana::testing {
namespace {

using Texts = StoryTexts;
using Cut = std::function<std::vector<std::string>(const std::string&)>;

// Marks that close what stands before them; no line a wrap begins may start with one.
bool opensWithClosingMark(const std::string& line) {
  static const std::u32string kClosing = U"，。、！？；：」』）】》〉”’…—～．,.!?;:)]}~";
  const std::u32string chars = rt::decodeUtf8(line);
  return !chars.empty() && kClosing.find(chars.front()) != std::u32string::npos;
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

std::vector<std::string> fieldLines(rt::TextField& field, const std::string& text) {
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

TEST_F(Texts, NoWrapStartsALineWithAClosingMark) {
  std::vector<std::shared_ptr<rt::DisplayObject>> holders;
  std::multimap<Shown, Cut> cuts = {{Shown::Board, [](const std::string& t) { return SerifBoard::lines(t); }}};
  for (const Field& f : kFields) {
    holders.push_back(runtime->symbols().create(f.symbol));
    auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(holders.back().get());
    auto* field = holder ? holder->getChild<rt::TextField>(f.name) : nullptr;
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

#include <string>
#include <vector>

#include "StoryTexts.h"
#include "core/EndPro.h"
#include "core/SectionPro.h"
#include "runtime/library/Library.h"
#include "runtime/library/SymbolDef.h"
#include "runtime/text/Unicode.h"

namespace veltrana::testing {
namespace {

using Texts = StoryTexts;

// Hiragana, katakana and half-width katakana read as Japanese to a Chinese player. ・ is the interpunct the texts
// use (瑟兰娜・现女友, 通话键・开锁键) and stays.
bool holdsKana(const std::string& text) {
  for (char32_t c : rt::decodeUtf8(text)) {
    if (c == U'・') continue;
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F)) return true;
  }
  return false;
}

TEST(Kana, IsFoundWhereverItStandsButTheInterpunctIsNone) {
  EXPECT_TRUE(holdsKana("瑟兰娜的房间を探索"));
  EXPECT_TRUE(holdsKana("タップ"));
  EXPECT_TRUE(holdsKana("ｶﾞ"));
  EXPECT_TRUE(holdsKana("好ー"));
  EXPECT_FALSE(holdsKana("瑟兰娜・现女友"));
  EXPECT_FALSE(holdsKana("「探索瑟兰娜的房间」……——～"));
}

// Every story text and name plate, the titles and headings of the retry list, the ending subtitles, and what the
// library writes on its pictures and fields. Symbol names are never shown.
TEST_F(Texts, NoTextAPlayerSeesHoldsKana) {
  std::vector<std::pair<std::string, std::string>> shown;
  for (const StoryText& t : everyText()) {
    shown.emplace_back(t.where, t.text);
    shown.emplace_back(t.where + " name plate", t.speaker);
  }
  for (int n = 0; n < SectionPro::SECTION_NUM; ++n)
    shown.emplace_back("heading of " + std::to_string(n), SectionPro::getSectionMidashi(n));
  for (int e = 0; e < EndPro::END_NUM; ++e) shown.emplace_back("ending " + std::to_string(e), EndPro::getTitle2(e));
  for (const auto& [name, def] : runtime->library().symbols()) {
    for (const rt::ArtRange& art : def.art) shown.emplace_back(name + " caption", art.item.caption);
    for (const rt::ChildDef& child : def.children)
      if (child.text) shown.emplace_back(name + "." + child.name, child.text->text);
  }
  ASSERT_GT(shown.size(), 1000u);
  for (const auto& [where, text] : shown) EXPECT_FALSE(holdsKana(text)) << where << ": " << text;
}

}  // namespace
}  // namespace veltrana::testing

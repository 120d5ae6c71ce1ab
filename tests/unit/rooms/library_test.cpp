#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "core/Mono.h"
#include "core/Room.h"
#include "frontend/render/FontSet.h"
#include "runtime/library/Library.h"
#include "runtime/library/SymbolDef.h"
#include "story/chapter3/Section317.h"

// Every puzzle room as authored, looked at as the player sees it: what can be tapped is drawn with a border, what
// cannot is drawn as dim decoration, every caption keeps the lines its author gave it, and no prop hides half a
// caption.
namespace veltrana::testing {
namespace {

using RoomLibrary = Story0Test;

constexpr rt::Rect kStage{0, 0, 640, 960};
constexpr rt::Rect kTitleBand{90, 180, 460, 40};
constexpr rt::Color kDecorationCaption = 0xBBBBBB;
constexpr double kDecorationMostAlpha = 0.6;

struct View {
  int sctNo;
  int bgNo;
  const Bg* bg;
  std::string where() const { return std::to_string(sctNo) + " view " + std::to_string(bgNo); }
};

std::vector<std::shared_ptr<Section>> rooms() {
  std::vector<std::shared_ptr<Section>> out;
  for (int n : SectionRegistry::story().numbers())
    if (auto s = SectionRegistry::story().create(n, nullptr, nullptr); s && s->isNazoSection()) out.push_back(s);
  return out;
}

std::vector<View> viewsOf(const Section& room) {
  std::vector<View> out;
  for (std::size_t n = 0; n < room.bgVector.size(); ++n)
    if (const Bg* bg = room.bgVector[n]) out.push_back({room.sctNo, static_cast<int>(n), bg});
  return out;
}

bool inside(const rt::Rect& inner, const rt::Rect& outer) {
  constexpr double e = 0.5;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.right() <= outer.right() + e &&
         inner.bottom() <= outer.bottom() + e;
}

bool meets(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The wired tap areas of a view, in its own coordinates.
std::vector<rt::Rect> tapAreas(const Section& room, const View& v) {
  std::vector<rt::Rect> out;
  for (int j = 0; j < 9; ++j)
    if (const rt::DisplayObject* area = room.getTap(v.bgNo + j)) out.push_back(area->getBounds(v.bg));
  return out;
}

// The props a view shows: its own and those in its rooms.
std::vector<const Mono*> propsOf(const Bg& view) {
  std::vector<const Mono*> out;
  auto collect = [&](const rt::DisplayObjectContainer& holder) {
    for (const auto& child : holder.children())
      if (auto* prop = dynamic_cast<const Mono*>(child.get())) out.push_back(prop);
  };
  collect(view);
  if (view.room) collect(*view.room);
  return out;
}

std::vector<std::string> authoredLines(const std::string& caption) {
  std::vector<std::string> lines;
  std::istringstream in(caption);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::size_t characters(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

int widthOf(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

TTF_Font* captionFont(const rt::ArtItem& item) {
  return frontend::FontSet::instance().font(static_cast<int>(item.captionSize + 0.5), false);
}

// Every line the author gave a caption fits its box, so the picture never breaks one (a break the renderer makes
// falls anywhere, leaving a character alone or running over the border); and no line is a lone character.
void expectCaptionKeepsItsLines(const rt::ArtItem& item, const std::string& where) {
  if (item.caption.empty()) return;
  TTF_Font* font = captionFont(item);
  ASSERT_NE(font, nullptr);
  const std::vector<std::string> lines = authoredLines(item.caption);
  for (const std::string& line : lines) {
    EXPECT_LE(widthOf(font, line), item.rect.width) << where << ": \"" << line << "\" is wider than its box";
    if (lines.size() > 1) {
      EXPECT_GT(characters(line), 1u) << where << ": \"" << item.caption << "\" leaves one alone";
    }
  }
  EXPECT_LE(TTF_FontLineSkip(font) * static_cast<int>(lines.size()), item.rect.height)
      << where << ": \"" << item.caption << "\" is taller than its box";
}

// Where a caption's text stands in its box (centred, line by line).
rt::Rect captionArea(const rt::ArtItem& item) {
  TTF_Font* font = captionFont(item);
  const std::vector<std::string> lines = authoredLines(item.caption);
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, widthOf(font, line));
  const double height = TTF_FontLineSkip(font) * static_cast<double>(lines.size());
  return {item.rect.x + (item.rect.width - widest) / 2, item.rect.y + (item.rect.height - height) / 2,
          static_cast<double>(widest), height};
}

TEST_F(RoomLibrary, TheStoryHasItsTwelveRooms) { EXPECT_EQ(rooms().size(), 12u); }

TEST_F(RoomLibrary, WhatCanBeTappedHasABorderAndWhatCannotIsDimDecoration) {
  for (const auto& room : rooms())
    for (const View& v : viewsOf(*room)) {
      if (v.bg->playFlg == 1) continue;  // a short scene played in the room, nothing to look for
      const std::vector<rt::Rect> areas = tapAreas(*room, v);
      for (const rt::ArtRange& a : v.bg->symbol()->art) {
        const rt::ArtItem& item = a.item;
        if (item.rect == kStage || item.rect == kTitleBand) continue;
        const bool tappable =
            std::any_of(areas.begin(), areas.end(), [&](const rt::Rect& r) { return inside(item.rect, r); });
        const std::string what = v.where() + " \"" + item.caption + "\"";
        if (tappable) {
          EXPECT_TRUE(item.line.has_value()) << what << ": can be tapped and has no border";
        } else {
          EXPECT_FALSE(item.line.has_value()) << what << ": cannot be tapped and has a border";
          EXPECT_LE(item.fillAlpha, kDecorationMostAlpha) << what;
          if (!item.caption.empty()) {
            EXPECT_EQ(item.captionColor, kDecorationCaption) << what;
          }
        }
      }
    }
}

TEST_F(RoomLibrary, EveryViewShowsItsTitleBand) {
  for (const auto& room : rooms())
    for (const View& v : viewsOf(*room)) {
      if (v.bg->playFlg == 1) continue;
      const auto& art = v.bg->symbol()->art;
      EXPECT_TRUE(std::any_of(art.begin(), art.end(), [](const rt::ArtRange& a) {
        return a.item.rect == kTitleBand && !a.item.caption.empty();
      })) << v.where();
      for (const rt::ArtRange& a : art) {
        if (a.item.rect == kStage || a.item.rect == kTitleBand) continue;
        EXPECT_FALSE(meets(a.item.rect, kTitleBand)) << v.where() << " \"" << a.item.caption << "\" covers it";
      }
    }
}

TEST_F(RoomLibrary, EveryCaptionOfAViewOrAPropKeepsItsLines) {
  for (const auto& room : rooms())
    for (const View& v : viewsOf(*room)) {
      for (const rt::ArtRange& a : v.bg->symbol()->art) expectCaptionKeepsItsLines(a.item, v.where());
      for (const Mono* prop : propsOf(*v.bg))
        for (const rt::ArtRange& a : prop->symbol()->art)
          expectCaptionKeepsItsLines(a.item, v.where() + " prop " + prop->flagKey);
    }
}

// A prop stands beside a caption or over its whole box; never over part of the words.
TEST_F(RoomLibrary, NoPropHidesPartOfACaption) {
  for (const auto& room : rooms())
    for (const View& v : viewsOf(*room))
      for (const Mono* prop : propsOf(*v.bg)) {
        const rt::Rect at = prop->getBounds(v.bg);
        for (const rt::ArtRange& a : v.bg->symbol()->art) {
          if (a.item.caption.empty()) continue;
          const rt::Rect words = captionArea(a.item);
          EXPECT_TRUE(!meets(at, words) || inside(words, at))
              << v.where() << ": " << prop->flagKey << " covers part of \"" << a.item.caption << "\"";
        }
      }
}

// The belongings room's card says what to do and how many there are, as the room counts them.
TEST_F(RoomLibrary, TheBelongingsCardStatesTheGoalAndTheCount) {
  const rt::SymbolDef* card = runtime->library().find("TimeAttackCard");
  ASSERT_NE(card, nullptr);
  const auto goal = std::find_if(card->children.begin(), card->children.end(), [](const rt::ChildDef& c) {
    return c.name == "goal_text" && c.frames.contains(Section317::TIME_ATTACK_CARD);
  });
  ASSERT_TRUE(goal != card->children.end()) << "card " << Section317::TIME_ATTACK_CARD << " has no goal";
  ASSERT_TRUE(goal->text.has_value());
  const std::string& text = goal->text->text;
  EXPECT_NE(text.find(read(317)->getSectionTitle()), std::string::npos) << text;
  EXPECT_NE(text.find("一共" + std::to_string(Section317::BELONGINGS.size()) + "件"), std::string::npos) << text;
}

// The item panel is drawn over the dialogue board, so a line said in a room leaves the item in hand in sight.
TEST_F(RoomLibrary, TheItemPanelStandsOverTheDialogueBoard) {
  const rt::SymbolDef* scene = runtime->library().find("GameScene");
  ASSERT_NE(scene, nullptr);
  auto order = [&](const char* name) {
    return std::find_if(scene->children.begin(), scene->children.end(),
                        [&](const rt::ChildDef& c) { return c.name == name; }) -
           scene->children.begin();
  };
  EXPECT_GT(order("item_panel"), order("serif_board"));
}

}  // namespace
}  // namespace veltrana::testing

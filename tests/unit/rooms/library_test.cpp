#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "core/GameScene.h"
#include "core/Mono.h"
#include "core/Room.h"
#include "core/props/PropClasses.h"
#include "frontend/render/FontSet.h"
#include "runtime/library/Library.h"
#include "runtime/library/SymbolDef.h"
#include "story/chapter3/Section317.h"

// Every puzzle room as authored, looked at as the player sees it: what can be tapped is drawn with a border, what
// cannot is drawn as dim decoration, every caption keeps the lines its author gave it, and no prop hides half a
// caption. Then the novel pages of chapter 2 onwards: their captions keep their lines clear of their frames, and
// none lies where the info bar, the dialogue board or the phone button covers it.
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

// A picture at `at` in its view: a border where a tap area holds it, dim decoration without one elsewhere.
void expectLooksAsItActs(const rt::ArtItem& item, const rt::Rect& at, const std::vector<rt::Rect>& areas,
                         const std::string& what) {
  const bool tappable = std::any_of(areas.begin(), areas.end(), [&](const rt::Rect& r) { return inside(at, r); });
  if (tappable) {
    EXPECT_TRUE(item.line.has_value()) << what << ": can be tapped and has no border";
    return;
  }
  EXPECT_FALSE(item.line.has_value()) << what << ": cannot be tapped and has a border";
  EXPECT_LE(item.fillAlpha, kDecorationMostAlpha) << what;
  if (!item.caption.empty()) {
    EXPECT_EQ(item.captionColor, kDecorationCaption) << what;
  }
}

// The view's own pictures and its props, on every frame a prop can show.
TEST_F(RoomLibrary, WhatCanBeTappedHasABorderAndWhatCannotIsDimDecoration) {
  for (const auto& room : rooms())
    for (const View& v : viewsOf(*room)) {
      if (v.bg->playFlg == 1) continue;  // a short scene played in the room, nothing to look for
      const std::vector<rt::Rect> areas = tapAreas(*room, v);
      for (const rt::ArtRange& a : v.bg->symbol()->art) {
        if (a.item.rect == kStage || a.item.rect == kTitleBand) continue;
        expectLooksAsItActs(a.item, a.item.rect, areas, v.where() + " \"" + a.item.caption + "\"");
      }
      for (const Mono* prop : propsOf(*v.bg))
        for (const rt::ArtRange& a : prop->symbol()->art)
          expectLooksAsItActs(a.item, prop->getBounds(v.bg), areas,
                              v.where() + " prop " + prop->flagKey + " \"" + a.item.caption + "\"");
    }
}

// A prop stands inside a box of its view (the thing whose state it shows) or clear of every box, never half out
// of one.
TEST_F(RoomLibrary, NoPropStandsHalfOutOfABox) {
  for (const auto& room : rooms())
    for (const View& v : viewsOf(*room))
      for (const Mono* prop : propsOf(*v.bg)) {
        const rt::Rect at = prop->getBounds(v.bg);
        for (const rt::ArtRange& a : v.bg->symbol()->art)
          if (a.item.rect != kStage) {
            EXPECT_TRUE(!at.overlaps(a.item.rect) || inside(at, a.item.rect))
                << v.where() << ": " << prop->flagKey << " stands half out of \"" << a.item.caption << "\"";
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
        EXPECT_FALSE(a.item.rect.overlaps(kTitleBand)) << v.where() << " \"" << a.item.caption << "\" covers it";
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
          EXPECT_TRUE(!at.overlaps(words) || inside(words, at))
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


// --- Novel pages

using NovelLibrary = Story0Test;

constexpr int kFirstNovelLooked = 200;  // chapters 2 to 6 and the endings
constexpr double kCaptionMargin = 6;    // centred words keep this far from either side of their frame

// One picture a novel page shows: its caption as placed on the stage.
struct Shown {
  rt::ArtItem item;  // its box in stage coordinates
  std::string where;
  bool isProp;  // a room's prop, whose captions the rooms' rule holds
  bool showsAFlag = false;  // a prop of the story's flags
};

bool showsAFlag(std::string_view symbol) {
  const auto props = propClasses();
  return std::any_of(props.begin(), props.end(), [&](const PropClass& p) { return p.name == symbol; });
}

rt::Rect placed(const rt::Rect& r, const rt::ChildDef& c) {
  return {c.x + r.x * c.scaleX, c.y + r.y * c.scaleY, r.width * c.scaleX, r.height * c.scaleY};
}

// Every captioned picture of a novel section on a frame its pages show: the frame's own art and that of the
// props placed on it (any of their frames, since story code picks them).
std::vector<Shown> shownOn(const rt::Library& library, int sctNo, int frame) {
  std::vector<Shown> out;
  const rt::SymbolDef* clip = library.find("Section" + std::to_string(sctNo));
  if (!clip) return out;
  const std::string where = std::to_string(sctNo) + " frame " + std::to_string(frame);
  for (const rt::ArtItem& item : clip->artOn(frame))
    if (!item.caption.empty()) out.push_back({item, where, false});
  for (const rt::ChildDef& child : clip->children) {
    const rt::SymbolDef* prop = library.find(child.symbol);
    if (!prop || !child.frames.contains(frame)) continue;
    for (const rt::ArtRange& a : prop->art) {
      if (a.item.caption.empty()) continue;
      rt::ArtItem item = a.item;
      item.rect = placed(item.rect, child);
      item.captionSize *= child.scaleY;
      out.push_back({item, where + " prop " + child.name, true, showsAFlag(child.symbol)});
    }
  }
  return out;
}

std::vector<Shown> novelPictures(const rt::Library& library) {
  std::vector<Shown> out;
  for (int n : SectionRegistry::story().numbers()) {
    if (n < kFirstNovelLooked) continue;
    auto s = SectionRegistry::story().create(n, nullptr, nullptr);
    if (!s || s->isNazoSection()) continue;
    std::vector<int> frames;
    for (const Page& p : s->pageVector)
      if (std::find(frames.begin(), frames.end(), p.frameNo) == frames.end()) frames.push_back(p.frameNo);
    for (int f : frames)
      for (Shown& shown : shownOn(library, n, f)) out.push_back(std::move(shown));
  }
  return out;
}

const rt::ChildDef& childOf(const rt::SymbolDef& holder, const std::string& name) {
  const auto c = std::find_if(holder.children.begin(), holder.children.end(),
                              [&](const rt::ChildDef& d) { return d.name == name; });
  EXPECT_TRUE(c != holder.children.end()) << holder.name << " has no " << name;
  static const rt::ChildDef none;
  return c != holder.children.end() ? *c : none;
}

rt::Rect sizedAt(const rt::Library& library, const rt::ChildDef& c) {
  const rt::SymbolDef* s = library.find(c.symbol);
  if (!s) return {};
  double w = s->width, h = s->height;
  if (w == 0 && !s->art.empty()) w = s->art.front().item.rect.width, h = s->art.front().item.rect.height;
  return {c.x, c.y, w, h};
}

// What the play screen draws over a novel page, as its library places it: the info bar, the dialogue board and its
// name plate at both heights (with the footer ad, and lower without), and the phone button of a message.
std::vector<rt::Rect> controlsOverAPage(const rt::Library& library) {
  const rt::SymbolDef* scene = library.find("GameScene");
  const rt::SymbolDef* board = library.find("SerifBoard");
  if (!scene || !board) return {};
  const rt::Rect at = sizedAt(library, childOf(*scene, "serif_board"));
  const rt::ChildDef& plate = childOf(*board, "name_waku");
  const rt::Rect plateSize = sizedAt(library, plate);
  std::vector<rt::Rect> out{sizedAt(library, childOf(*scene, "info_bar")),  // first: boxes keep clear of it too
                            sizedAt(library, childOf(*scene, "phone_btn"))};
  for (double shift : {0.0, static_cast<double>(GameScene::NO_AD_SHIFT)}) {
    out.push_back({at.x, at.y + shift, at.width, at.height});
    out.push_back({at.x + plate.x, at.y + plate.y + shift, plateSize.width, plateSize.height});
  }
  return out;
}

TEST_F(NovelLibrary, EveryCaptionKeepsItsLinesClearOfItsFrame) {
  const std::vector<Shown> shown = novelPictures(runtime->library());
  ASSERT_FALSE(shown.empty());
  for (const Shown& s : shown) {
    expectCaptionKeepsItsLines(s.item, s.where);
    if (s.isProp) continue;
    const rt::Rect words = captionArea(s.item);
    EXPECT_GE(words.x - s.item.rect.x, kCaptionMargin)
        << s.where << ": \"" << s.item.caption << "\" touches its frame's border";
  }
}

// A prop on a page stands inside the page's picture frame, never below it where the phone button, the saving mark
// and the board come.
TEST_F(NovelLibrary, EveryPropStandsInsideItsPagesFrame) {
  const std::vector<Shown> shown = novelPictures(runtime->library());
  for (const Shown& prop : shown) {
    if (!prop.showsAFlag) continue;
    const std::string page = prop.where.substr(0, prop.where.find(" prop "));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const Shown& s) {
      return !s.isProp && s.where == page && inside(prop.item.rect, s.item.rect);
    })) << prop.where << ": \"" << prop.item.caption << "\" stands outside the page's frame";
  }
}

TEST_F(NovelLibrary, NoCaptionLiesUnderTheInfoBarTheBoardOrThePhoneButton) {
  const std::vector<rt::Rect> controls = controlsOverAPage(runtime->library());
  ASSERT_EQ(controls.size(), 6u);
  for (const Shown& s : novelPictures(runtime->library())) {
    const rt::Rect words = captionArea(s.item);
    EXPECT_TRUE(inside(words, kStage)) << s.where << ": \"" << s.item.caption << "\" leaves the stage";
    if (!s.isProp) {
      EXPECT_FALSE(s.item.rect.overlaps(controls.front()))
          << s.where << ": the frame of \"" << s.item.caption << "\" lies under the info bar";
    }
    for (const rt::Rect& c : controls)
      EXPECT_FALSE(words.overlaps(c)) << s.where << ": \"" << s.item.caption << "\" lies under a control at " << c.x
                                    << "," << c.y;
  }
}

}  // namespace
}  // namespace veltrana::testing

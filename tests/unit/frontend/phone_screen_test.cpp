#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "GamePlay.h"
#include "Pixels.h"
#include "core/GameScene.h"
#include "frontend/render/Screenshot.h"
#include "phone/PhonePop2.h"
#include "runtime/library/SymbolDef.h"

namespace frontend {
namespace {

using veltrana::GameScene;
using veltrana::PhonePop2;

constexpr int kTolerance = 8;  // per channel, as for the stored pictures

constexpr const char* kResume = R"(start
until frame title.demo_mc 260 within 400
tap title.saikai_btn
until scene game within 20
)";

// Chapter 3's chat: the home list with her unread mark, then four bubbles under a line of narration.
constexpr const char* kChat = R"(until not exists game.dayStart_pop within 600
advance-until visible game.phone_pop2 within 600
until stat game.phone_pop2 2 within 60
screenshot home.png
advance-until board ~ "握紧了手机" within 600
frames 60
expect visible game.phone_pop2.smapho.talk_page.fukidashi3
screenshot chat.png
)";

// Section 900's call to 瑟兰娜, with her line on the board.
constexpr const char* kCall = R"(advance-until choices 2 within 900
choose 2
until section 900 within 200
advance-until board ~ "居然主动打电话" within 900
frames 60
screenshot call.png
)";

rt::Rect onStage(const rt::DisplayObject& o, const rt::Rect& local) {
  const rt::Point a = o.localToGlobal({local.x, local.y});
  const rt::Point z = o.localToGlobal({local.right(), local.bottom()});
  return {a.x, a.y, z.x - a.x, z.y - a.y};
}

// Where what shows of an object lies on the stage; hidden parts take no room.
rt::Rect shownBounds(const rt::DisplayObject& o) {
  if (!o.visible) return {};
  rt::Rect r = onStage(o, o.contentBounds());
  if (auto* c = o.asContainer())
    for (const auto& child : c->children()) r = r.united(shownBounds(*child));
  return r;
}

std::vector<std::string> captions(const rt::MovieClip& clip) {
  std::vector<std::string> out;
  if (const rt::Art* art = clip.frameArt())
    for (const rt::ArtItem& item : *art) out.push_back(item.caption);
  return out;
}

// A point of the picture and the colour its clip's own art gives it there.
struct Probe {
  rt::Point at;
  rt::Color fill = 0;
};

// The play screen as it stood at one screenshot.
struct Shot {
  SurfacePtr picture;
  rt::Rect infoBar, screen, page;
  std::vector<rt::Rect> bubbles, rows;
  Probe header, newestBubble;
  rt::Rect call;
  std::vector<std::string> callSays;
  double namePlateTop = 0;  // the board's name plate where it stands highest, in the layout with ads
};

// The fill of the last art item of `clip` under a stage point: what the picture must show there.
Probe probe(const rt::MovieClip& clip, rt::Point stagePoint) {
  const rt::Point p = clip.globalToLocal(stagePoint);
  Probe out{stagePoint};
  if (const rt::Art* art = clip.frameArt())
    for (const rt::ArtItem& item : *art)
      if (item.fill && item.rect.contains(p)) out.fill = *item.fill;
  return out;
}

Shot take(rt::Runtime& runtime, GameScene& scene) {
  Shot s;
  s.picture = Screenshot::capture(runtime);
  s.infoBar = shownBounds(*scene.getChildByName("info_bar"));
  // The board's highest part as authored (its name plate), also on pages without a name.
  double boardTop = 0;
  if (const rt::SymbolDef* board = runtime.library().find("SerifBoard"))
    for (const rt::ChildDef& c : board->children) boardTop = std::min(boardTop, c.y);
  s.namePlateTop = scene.localToGlobal({0, scene.serifBoardStdY + boardTop}).y;
  auto* phone = scene.getChild<PhonePop2>("phone_pop2");
  rt::MovieClip* screen = phone->screen();
  s.screen = shownBounds(*screen);
  // The page's own picture: the part of the screen that the rows and bubbles must keep to.
  for (const char* name : {"home_page", "talk_page"})
    if (auto* page = screen->getChildByName(name)) s.page = onStage(*page, page->contentBounds());
  s.header = probe(*screen, {s.screen.x + 20, (s.screen.y + s.page.y) / 2});
  for (int i = 0; i < 2; ++i)
    if (rt::MovieClip* row = phone->homeRow(i); row && row->shownOnStage()) s.rows.push_back(shownBounds(*row));
  for (int i = 0; i < PhonePop2::FUKIDASHI_NUM; ++i) {
    rt::MovieClip* slot = phone->slot(i);
    if (!slot || !slot->shownOnStage()) continue;
    s.bubbles.push_back(shownBounds(*slot));
    if (auto* balloon = slot->getChild<rt::MovieClip>("fukidashi")) {
      const rt::Rect b = shownBounds(*balloon);
      s.newestBubble = probe(*balloon, {b.right() - 8, b.bottom() - 6});  // away from its text
    }
  }
  if (rt::MovieClip* call = phone->telephone(); call && call->shownOnStage()) {
    s.call = shownBounds(*call);
    s.callSays = captions(*call);
  }
  return s;
}

// The road played from a saved game; a failed step is reported with the whole output.
std::map<std::string, Shot> play(const std::string& saveFrom, const std::string& road) {
  std::map<std::string, Shot> shots;
  PlayOptions options = testing::gameOptions();
  options.saveFrom = std::string(VELTRANA_TEST_DIR "/fixtures/saves/") + saveFrom;
  options.screenshot = [&](rt::Runtime& runtime, const std::string& name) {
    veltrana::GameProbeImpl game(runtime);
    auto* scene = dynamic_cast<GameScene*>(game.pathRoot("game"));
    if (scene) shots[name] = take(runtime, *scene);
    return scene != nullptr;
  };
  const testing::Played played = testing::playScript(options, std::string(kResume) + road, "phone.play");
  EXPECT_EQ(played.failed, 0) << played.output;
  return shots;
}

bool inside(const rt::Rect& inner, const rt::Rect& outer) {
  return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y && inner.bottom() <= outer.bottom();
}

picture::Rgb rgb(rt::Color c) { return {static_cast<int>(c >> 16 & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c & 0xFF)}; }

// The picture shows the clip's own colour there: nothing lies over it.
void expectUncovered(const Shot& s, const Probe& p) {
  ASSERT_NE(p.fill, 0u) << "the clip draws at the probed point";
  const picture::Rgb shown = picture::pixelAt(*s.picture, static_cast<int>(p.at.x), static_cast<int>(p.at.y));
  EXPECT_TRUE(shown.near(rgb(p.fill), kTolerance)) << shown << " instead of " << rgb(p.fill);
}

// What every picture of the phone must keep: its header below the info bar, drawn as the phone draws it, and
// the phone clear of the board's name plate.
void expectHeaderReadable(const Shot& s, const char* name) {
  SCOPED_TRACE(name);
  ASSERT_TRUE(s.picture);
  ASSERT_FALSE(s.infoBar.empty()) << "the info bar shows";
  EXPECT_GE(s.screen.y, s.infoBar.bottom());
  EXPECT_LE(s.screen.bottom(), s.namePlateTop);
  expectUncovered(s, s.header);
}

TEST(PhoneScreenTest, AChatShowsItsHeaderFourBubblesAndTheNarrationApart) {
  const auto shots = play("chapter3", kChat);
  ASSERT_TRUE(shots.contains("home.png") && shots.contains("chat.png"));
  const Shot& home = shots.at("home.png");
  expectHeaderReadable(home, "home");
  ASSERT_EQ(home.rows.size(), 2u);
  for (const rt::Rect& row : home.rows) EXPECT_TRUE(inside(row, home.page)) << "a row sticks out of the list";

  const Shot& chat = shots.at("chat.png");
  expectHeaderReadable(chat, "chat");
  ASSERT_EQ(chat.bubbles.size(), 4u);
  for (const rt::Rect& bubble : chat.bubbles) {
    EXPECT_TRUE(inside(bubble, chat.page)) << bubble.y << " to " << bubble.bottom();
    EXPECT_LE(bubble.bottom(), chat.namePlateTop);
  }
  // Nothing, the board least of all, lies over the newest bubble.
  expectUncovered(chat, chat.newestBubble);
}

TEST(PhoneScreenTest, ACallNamesWhoIsCalled) {
  const auto shots = play("ending2", kCall);
  ASSERT_TRUE(shots.contains("call.png"));
  const Shot& call = shots.at("call.png");
  expectHeaderReadable(call, "call");
  ASSERT_FALSE(call.call.empty()) << "the call panel shows";
  EXPECT_TRUE(inside(call.call, call.page));
  const auto says = [&](const char* text) {
    for (const std::string& c : call.callSays)
      if (c == text) return true;
    return false;
  };
  EXPECT_TRUE(says("瑟兰娜")) << ::testing::PrintToString(call.callSays);
  EXPECT_TRUE(says("通话中")) << ::testing::PrintToString(call.callSays);
}

}  // namespace
}  // namespace frontend

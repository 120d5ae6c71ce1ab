#include <algorithm>

#include "PhoneTest.h"
#include "runtime/text/Unicode.h"

namespace veltrana::testing {
namespace {

using PhoneLibrary = PhoneTest;

// Every child the phone's clips place names a symbol there is, and every class the code builds has its clip.
TEST_F(PhoneLibrary, ChildrenAndClassesResolve) {
  auto& symbols = runtime->symbols();
  EXPECT_TRUE(runtime->library().unresolvedChildren([&](std::string_view n) { return symbols.exists(n); }).empty());
  for (const char* name : {"PhoneBtn", "PhonePop", "Smapho", "LanePageHome", "LanePageLode", "LanePageTalk", "RePanel",
                           "PhonePop2", "KaihiPop", "LaneHomeList"})
    EXPECT_TRUE(runtime->library().has(name)) << name;
}

// Placed on a screen's timeline, as the play screen places them: none shows or takes a touch before it is used.
TEST_F(PhoneLibrary, PlacedOnATimelineTheyStartHidden) {
  const char* library = R"({"symbols": {"FxScreen": {"children": [
    {"name": "phone_btn", "symbol": "PhoneBtn", "x": 530, "y": 470}, {"name": "phone_pop", "symbol": "PhonePop"},
    {"name": "phone_pop2", "symbol": "PhonePop2"}, {"name": "kaihi_pop", "symbol": "KaihiPop"}]}}})";
  std::vector<std::string> errors;
  runtime->library().loadText(library, "fx.json", errors);
  ASSERT_TRUE(errors.empty());
  auto fx = runtime->symbols().create("FxScreen");
  runtime->stage().addChild(fx);
  auto* placed = dynamic_cast<rt::DisplayObjectContainer*>(fx.get());
  for (const char* name : {"phone_btn", "phone_pop", "phone_pop2", "kaihi_pop"})
    EXPECT_FALSE(placed->getChildByName(name)->visible) << name;
  for (rt::Point p : {rt::Point{320, 480}, rt::Point{585, 525}}) {
    rt::DisplayObject* hit = runtime->stage().hitTarget(p);
    for (rt::DisplayObject* o = hit; o; o = o->parent()) EXPECT_NE(o, fx.get());
  }
}

// A timed room's result opens with the countdown board still up: the popup, opened at the origin, leaves the time
// left in view above its panel.
TEST_F(PhoneLibrary, TheResultPopupLeavesTheCountdownBoardInView) {
  std::vector<std::string> errors;
  for (const char* file : {"gamescene.json", "infobar.json"})
    runtime->library().loadFile(std::string(VELTRANA_ASSETS) + "/library/" + file, errors);
  ASSERT_TRUE(errors.empty());
  const rt::SymbolDef* screen = runtime->library().find("GameScene");
  const rt::SymbolDef* board = runtime->library().find("TimeLimitBoard");
  const rt::SymbolDef* result = runtime->library().find("KaihiPop");
  ASSERT_TRUE(screen && board && result);
  double boardBottom = 0;
  for (const rt::ChildDef& c : screen->children)
    if (c.name == "timeLimit_board") boardBottom = c.y + board->height;
  ASSERT_GT(boardBottom, 0);
  EXPECT_GE(rt::artBounds(result->artOn(57)).y, boardBottom);
}

// The result's mark of a message left unanswered stands beside the name of the one it means, not between the two.
TEST_F(PhoneLibrary, EachUnansweredMarkStandsByItsOwnName) {
  constexpr double kBeside = 12;
  const rt::SymbolDef* result = runtime->library().find("KaihiPop");
  const rt::SymbolDef* mark = runtime->library().find("KaihiLimeMark");
  ASSERT_TRUE(result && mark);
  // Each name's words, centred in their box, a full-width character each.
  std::vector<rt::Rect> names;
  for (const char* name : {"瑟兰娜", "现女友"})
    for (const rt::ArtRange& a : result->art)
      if (a.item.caption == name) {
        const double width = static_cast<double>(rt::decodeUtf8(name).size()) * a.item.captionSize;
        names.push_back({a.item.rect.x + (a.item.rect.width - width) / 2, a.item.rect.y, width, a.item.rect.height});
      }
  ASSERT_EQ(names.size(), 2u);
  auto gap = [](const rt::Rect& a, const rt::Rect& b) { return std::max({0.0, a.x - b.right(), b.x - a.right()}); };
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto at = std::find_if(result->children.begin(), result->children.end(),
                                 [&](const rt::ChildDef& c) { return c.name == "lime_mark" + std::to_string(i); });
    ASSERT_TRUE(at != result->children.end()) << i;
    const rt::Rect shown{at->x, at->y, mark->width, mark->height};
    EXPECT_LE(gap(shown, names[i]), kBeside) << "mark " << i;
    EXPECT_LT(gap(shown, names[i]), gap(shown, names[1 - i])) << "mark " << i;
    EXPECT_TRUE(shown.y < names[i].bottom() && names[i].y < shown.bottom()) << "mark " << i;
  }
}

// The phone's frame closes round its pages on every side: nothing of the page under the phone shows between them.
// An outline is drawn centred on its box's edge.
TEST_F(PhoneLibrary, ThePhonesFrameMeetsItsPages) {
  const rt::SymbolDef* phone = runtime->library().find("Smapho");
  const rt::SymbolDef* body = runtime->library().find("SmaphoBody");
  ASSERT_TRUE(phone && body);
  const auto frame = std::find_if(body->art.begin(), body->art.end(),
                                  [](const rt::ArtRange& a) { return a.item.line && !a.item.fill; });
  ASSERT_TRUE(frame != body->art.end());
  const rt::Rect& edge = frame->item.rect;
  const double half = frame->item.lineWidth / 2;
  EXPECT_LE(edge.x + half, 0) << "a gap on the left";
  EXPECT_GE(edge.right() - half, phone->width) << "a gap on the right";
  EXPECT_GE(edge.bottom() - half, phone->height) << "a gap at the foot";
}

TEST_F(PhoneLibrary, ClipsCarryTheFramesAndLabelsTheCodeRunsTo) {
  struct Clip {
    const char* name;
    int frames;
    std::vector<std::pair<const char*, int>> labels;
  };
  const Clip clips[] = {
      {"PhoneBtn", 28, {{"OPEN", 2}, {"CLOSE", 15}}}, {"PhonePop", 28, {{"OPEN", 2}, {"CLOSE", 15}}},
      {"PhonePop2", 28, {{"OPEN", 2}, {"CLOSE", 15}}}, {"RePanel", 15, {{"OPEN", 2}, {"CLOSE", 9}}},
      {"KaihiPop", 66, {{"OPEN", 35}, {"CLOSE", 58}}}, {"LanePageLode", 75, {}},
  };
  for (const Clip& c : clips) {
    const rt::SymbolDef* def = runtime->library().find(c.name);
    ASSERT_NE(def, nullptr) << c.name;
    EXPECT_EQ(def->frames, c.frames) << c.name;
    for (const auto& [label, frame] : c.labels) EXPECT_EQ(def->frameOfLabel(label), frame) << c.name << " " << label;
  }
  // The opening run of the result passes the ad frame before it stops; its closing run starts after it.
  EXPECT_LT(*runtime->library().find("KaihiPop")->frameOfLabel("OPEN"), 47);
}

}  // namespace
}  // namespace veltrana::testing

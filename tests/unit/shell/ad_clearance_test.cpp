#include "ShellTest.h"

#include <functional>
#include <set>
#include <tuple>

#include "common/Ad.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "screens/DataPop.h"

// Every screen and popup a player meets with the ads on, in the layout the ad gate chooses: no point under an ad
// shown with it (the footer band, the popup's own slot) takes a touch meant for a button or a tap area. What takes
// touches is what the game wired (a touch listener on the way a touch bubbles), found by hit testing, so a part
// covered by its own bar does not count and nothing is listed by hand. A field over the whole stage takes a tap
// anywhere and is no button.
namespace veltrana::testing {
namespace {

namespace fs = std::filesystem;

constexpr rt::Rect kStage{0, 0, 640, 960};
constexpr double kProbeStep = 4;
// The last chapter's saved game: the retry list has pages to turn, the play screen every popup.
constexpr const char* kSave = "chapter6";

class AdClearance;

struct Case {
  const char* name;
  bool play;  // on the play screen, else on the title
  std::function<void(AdClearance&)> open;
  const char* then = nullptr;  // a control tapped once it is open (a page button, a tab)
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class AdClearance : public ShellTest, public ::testing::WithParamInterface<std::tuple<Case, bool>> {
 public:
  using ShellTest::frames;
  using ShellTest::shown;
  TitleScene& title() { return *main().titleScene; }
  GameScene& game() { return *main().gameScene; }
  void tapAt(std::string_view path) {
    rt::DisplayObject* o = find(path);
    ASSERT_TRUE(o && o->shownOnStage()) << path;
    tap(*o);
  }

 protected:
  void copySave(const std::string& name) {
    for (const auto& file : fs::directory_iterator(fs::path(VELTRANA_TEST_DIR) / "fixtures/saves" / name))
      fs::copy_file(file.path(), fs::path(saveDir) / file.path().filename());
  }
  void enterPlay() {
    tapAt("title.saikai_btn");
    frames(90);
    ASSERT_TRUE(main().gameScene);
  }

  // The rectangles of the slots a holder wants on screen; with the gate closed the footer never loaded.
  std::vector<std::pair<std::string, rt::Rect>> shownAds(bool gate) {
    const std::pair<const char*, Ad*> slots[] = {
        {"icon 1", main().ad_icon1.get()},   {"icon 2", main().ad_icon2.get()},
        {"feed", main().ad_feed1.get()},     {"footer", main().ad_fotter.get()},
        {"450x375", main().ad_450_375.get()}, {"300x250", main().ad_300_250.get()}};
    std::vector<std::pair<std::string, rt::Rect>> out;
    for (const auto& [name, ad] : slots)
      if (ad && ad->StartFlg == 1 && (gate || ad != main().ad_fotter.get()))
        out.emplace_back(name, rt::Rect{double(ad->adX), double(ad->adY), double(ad->adW), double(ad->adH)});
    return out;
  }

  // The button a touch at `at` reaches, through hit testing and bubbling; null for none or a whole-stage field.
  const rt::DisplayObject* buttonAt(rt::Point at) {
    for (const rt::DisplayObject* o = session->runtime().stage().hitTarget(at); o; o = o->parent()) {
      if (!o->hasEventListener(rt::MouseEvent::MOUSE_DOWN) && !o->hasEventListener(rt::MouseEvent::MOUSE_UP)) continue;
      const rt::Rect b = o->getBounds(nullptr);
      if (b.x <= kStage.x && b.y <= kStage.y && b.right() >= kStage.right() && b.bottom() >= kStage.bottom()) continue;
      return o;
    }
    return nullptr;
  }

  static std::string pathOf(const rt::DisplayObject& o) {
    std::string path = o.name;
    for (const rt::DisplayObject* p = o.parent(); p; p = p->parent())
      if (!p->name.empty()) path = p->name + "." + path;
    return path;
  }
};

TEST_P(AdClearance, NothingToTapLiesUnderAShownAd) {
  const auto& [c, gate] = GetParam();
  copySave(kSave);
  boot();
  throughDemo();
  main().checkOKFlg = gate ? 1 : 0;
  if (c.play) enterPlay();
  c.open(*this);
  if (c.then) {
    frames(12);
    tapAt(c.then);
  }
  frames(40);
  const auto ads = shownAds(gate);
  if (gate) {
    EXPECT_FALSE(ads.empty()) << "an ad shows with the gate open";
  }
  for (const auto& [ad, r] : ads) {
    std::set<std::string> under;
    for (double y = r.y + kProbeStep / 2; y < r.bottom(); y += kProbeStep)
      for (double x = r.x + kProbeStep / 2; x < r.right(); x += kProbeStep)
        if (const rt::DisplayObject* b = buttonAt({x, y})) under.insert(pathOf(*b));
    for (const std::string& path : under) ADD_FAILURE() << c.name << ": " << path << " lies under the " << ad << " ad";
  }
}

const Case kCases[] = {
    {"title", false, [](AdClearance&) {}},
    {"gallery_middle_page", false, [](AdClearance& t) { t.title().openDataPop(); }, "title.data_pop.next_btn"},
    {"gallery_endings", false, [](AdClearance& t) { t.title().openDataPop(); }, "title.data_pop.top_bar.multi_tab"},
    {"retry_list_title", false, [](AdClearance& t) { t.title().openSctSelectPop(); }, "title.sctSelect_pop.prev_btn"},
    {"settings_title", false, [](AdClearance& t) { t.title().openSettingPop(); }},
    {"play", true, [](AdClearance&) {}},
    {"info_bar", true, [](AdClearance& t) { t.game().openInfoBar(); }},
    {"suspicion_result", true,
     [](AdClearance& t) {
       t.game().setKaihiPop({5, 0});
       t.game().openKaihiPop();
       t.frames(60);
       ASSERT_TRUE(t.shown("game.kaihi_pop.close_btn"));
     }},
    {"quit", true, [](AdClearance& t) { t.game().openPlayEndPop(); }},
    {"retry_list_play", true, [](AdClearance& t) { t.game().openSctSelectPop(); }, "game.sctSelect_pop.prev_btn"},
    {"settings_play", true, [](AdClearance& t) { t.game().openSettingPop(); }},
    {"backlog", true, [](AdClearance& t) { t.game().openLogPop(); }},
    {"bad_end", true,
     [](AdClearance& t) {
       t.game().openBadEndPop(1, "提示");
       t.frames(150);
     }},
    {"chapter_card", true,
     [](AdClearance& t) {
       t.game().openContinuePop();
       t.frames(150);
     }},
};

INSTANTIATE_TEST_SUITE_P(Library, AdClearance, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_with_ads" : "_ad_free");
                         });

}  // namespace
}  // namespace veltrana::testing

/*
 * Checks the large ad that keeps two page views and shows the fresher one that is ready. Making it
 * loads the first view only; from then on a minute tick reloads the older or failed one. _start
 * chooses a view, closes the in-house panels, pauses the banners and raises the clip to the top of
 * the layer, and the close button reverses this and tells the shell. Load times are compared
 * through timeStamp, which the tests set by hand to decide which view is the older. One test reads
 * the library alone for the clips the ads need.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTest.h"
#include "runtime/library/Library.h"
#include "runtime/net/WebView.h"
#include "services/Appjisha.h"
#include "services/InterAdMC.h"
#include "services/Zengamen.h"

namespace veltrana::testing {
namespace {

using Calls = std::vector<std::string>;

constexpr const char* kPage = "/ad/veltrana/veltrana_600_500.php?app_id=77&v_no=1.0.0";

class Interstitial : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    server.page("/ad/", "广告");
    server.page("/app_cm/", "自家广告");
  }
  void TearDown() override {
    // The clip hangs on the host's layer, so it is released before the base class drops that
    // layer.
    inter.reset();
    ServicesTest::TearDown();
  }
  void make() {
    inter = rt::make<InterAdMC>(host, adAddress(kPage));
    host.take();
  }
  // Both views loaded; the second a second after the first unless told otherwise.
  void bothReady() {
    // A failed ASSERT leaves only this helper and not the test that called it, which then runs on.
    ASSERT_TRUE(pumpUntil([&] { return inter->ad1->ready(); }));
    inter->ad2->_reload();
    ASSERT_TRUE(pumpUntil([&] { return inter->ad2->ready(); }));
    // Set by hand because both loads may finish within the same second, which would leave neither
    // view older.
    inter->ad1->timeStamp = inter->ad2->timeStamp - 1;
    host.take();
  }
  bool onTop() const { return host.layer->getChildAt(host.layer->numChildren() - 1) == inter.get(); }

  std::shared_ptr<InterAdMC> inter;
};

TEST_F(Interstitial, MadeHiddenWithItsFirstViewLoading) {
  make();
  EXPECT_FALSE(inter->visible);
  EXPECT_FALSE(inter->ad_dummy->visible);
  EXPECT_EQ(inter->currentFrame(), 1);
  EXPECT_FALSE(inter->isPlaying());
  EXPECT_EQ(inter->parent(), host.layer.get());
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_TRUE(sent()[0].starts_with("http://" + server.host() + kPage + "&xram=")) << sent()[0];
  // 99 marks a view that has never loaded, apart from 0 while loading or loaded and 1 after a
  // failure.
  EXPECT_EQ(inter->ad2->ngFlg, 99);
  for (const Ad* ad : {inter->ad1.get(), inter->ad2.get()}) {
    EXPECT_EQ(ad->AdNo, 999);
    // An hour for each view's own timer, far longer than the minute after which one of them is
    // reloaded anyway.
    EXPECT_EQ(ad->reload_sec, 3600);
    EXPECT_EQ((std::vector<int>{ad->adX, ad->adY, ad->adW, ad->adH}), (std::vector<int>{20, 230, 600, 500}));
  }
}

TEST_F(Interstitial, TheMinuteTickLoadsTheOlderView) {
  for (const bool firstLoads : {true, false}) {
    boot({server.host(), server.host()});
    if (!firstLoads) server.page("/ad/", "404 Not Found", 404);
    make();
    // Either outcome ends the wait, since one pass expects a page and the other a failure.
    ASSERT_TRUE(pumpUntil([&] { return inter->ad1->ngFlg != 0 || inter->ad1->compFlg == 1; }));
    host.chudanFlg = 1;
    // Background seconds do not count towards the minute, so all sixty are needed again once the
    // flag is cleared.
    seconds(60);
    EXPECT_EQ(sent().size(), 1u);
    host.chudanFlg = 0;
    seconds(60);
    ASSERT_EQ(sent().size(), 2u);
    // After a good first load the turn goes to the second view, which has never loaded. After a
    // failure the first view is tried again instead.
    const Ad& reloaded = firstLoads ? *inter->ad2 : *inter->ad1;
    EXPECT_EQ(reloaded.ngFlg, 0) << firstLoads;
    EXPECT_EQ(reloaded.compFlg, 0) << firstLoads;
    inter.reset();
  }
}

TEST_F(Interstitial, NothingReadyShowsNothing) {
  server.page("/ad/", "", 200);
  make();
  ASSERT_TRUE(pumpUntil([&] { return inter->ad1->ngFlg == 1; }));
  host.take();
  EXPECT_FALSE(inter->_start(1));
  // The frame changes even though nothing can be shown: _start(1) goes to frame 2, and the clip
  // just stays invisible.
  EXPECT_EQ(inter->currentFrame(), 2);
  EXPECT_EQ(inter->dispFlg, 0);
  EXPECT_FALSE(inter->visible);
  // With no view ready the banners are left running; if they were paused here, no closing would
  // follow to resume them.
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(Interstitial, ShowingClosesTheOwnAdsPausesTheBannersAndRisesToTheTop) {
  auto wall = rt::make<Appjisha>(host, runtime->stage(), server.host(), 77, "1.0.0", 1, nullptr, nullptr, nullptr);
  auto own = rt::make<Zengamen>(host, runtime->stage(), server.host(), 77, "1.0.0");
  host.wall = wall.get();
  host.own = own.get();
  make();
  ASSERT_TRUE(pumpUntil([&] { return inter->ad1->ready(); }));
  auto later = rt::make<rt::Sprite>();
  // Lies above the ad from now on, so reaching the top takes a real move and not just the order of
  // creation.
  host.layer->addChild(later);
  host.take();

  EXPECT_TRUE(inter->_start(0));
  // Compared in order: the in-house panels close, the banners pause, and only then does the chosen
  // view report itself shown.
  EXPECT_EQ(host.take(), (Calls{"appJisha_stop 0", "zengamen_stop 0", "chudan_all", "OK 999"}));
  EXPECT_EQ(inter->dispFlg, 1);
  EXPECT_TRUE(inter->visible);
  EXPECT_TRUE(onTop());
  EXPECT_EQ(inter->ad, inter->ad1.get());
  EXPECT_TRUE(shown(*inter->ad1));

  // Adding the sprite again puts it back on top, which lets the last check prove that a second
  // _start does not raise the clip.
  host.layer->addChild(later);
  EXPECT_FALSE(inter->_start(1));  // already up: only the own ads and the banners again
  EXPECT_EQ(host.take(), (Calls{"appJisha_stop 0", "zengamen_stop 0", "chudan_all"}));
  EXPECT_EQ(inter->currentFrame(), 2);
  EXPECT_FALSE(onTop());
}

TEST_F(Interstitial, TheCloseButtonResumesTheBannersAndTellsTheShell) {
  make();
  ASSERT_TRUE(pumpUntil([&] { return inter->ad1->ready(); }));
  ASSERT_TRUE(inter->_start(1));
  host.take();
  const rt::Rect button = inter->close_btn->getBounds(nullptr);
  runtime->input().touchDown({button.x + button.width / 2, button.y + button.height / 2});
  frames(1);
  EXPECT_EQ(host.take(), (Calls{"NG 999", "active_all", "stopInterAd 1"}));
  EXPECT_EQ(inter->dispFlg, 0);
  EXPECT_FALSE(inter->visible);
  EXPECT_TRUE(hidden(*inter->ad1));

  ASSERT_TRUE(inter->_start(0));
  inter->_stop();
  // _stop only takes the ad away: active_all and stopInterAd are absent, so resuming the banners
  // is left to the caller. The in-house panels' lines are missing because the host has neither
  // panel in this test.
  EXPECT_EQ(host.take(), (Calls{"chudan_all", "OK 999", "NG 999"}));
  EXPECT_EQ(inter->dispFlg, 0);
}

TEST_F(Interstitial, TheFresherViewShowsAndTheOlderReloadsNext) {
  make();
  bothReady();
  inter->ad1->timeStamp = inter->ad2->timeStamp;  // loaded in the same second: the second shows
  ASSERT_TRUE(inter->_start(0));
  EXPECT_EQ(inter->ad, inter->ad2.get());
  // The minute runs out while the second view is on display, so the tick reloads the first one out
  // of sight.
  seconds(60);
  EXPECT_EQ(inter->ad1->compFlg, 0);
  EXPECT_TRUE(inter->ad2->ready());
  inter->_stop();

  ASSERT_TRUE(pumpUntil([&] { return inter->ad1->ready(); }));
  // By its stamp the second view would now win. It is passed over only because the reload below
  // leaves it without a ready page.
  inter->ad2->timeStamp = inter->ad1->timeStamp + 1;
  inter->ad2->_reload();  // loading again: the older, ready first view shows
  ASSERT_TRUE(inter->_start(0));
  EXPECT_EQ(inter->ad, inter->ad1.get());
  ASSERT_TRUE(pumpUntil([&] { return inter->ad2->ready(); }));  // its answer, not wanted, comes before the tick
  seconds(60);  // the tick reloads the older view while it is up; it shows the new page when it comes
  EXPECT_EQ(inter->ad1->compFlg, 0);
  host.take();
  ASSERT_TRUE(pumpUntil([&] { return inter->ad1->ready(); }));
  EXPECT_EQ(host.take(), Calls{"OK 999"});
  EXPECT_TRUE(shown(*inter->ad1));
}

TEST(AdLibrary, HoldsEveryPartTheAdsUse) {
  rt::Library library;
  std::vector<std::string> errors;
  ASSERT_TRUE(library.loadFile(std::string(VELTRANA_ASSETS) + "/library/ads.json", errors));
  const struct {
    const char* symbol;
    std::vector<std::string> children;
  } clips[] = {{"InterAdMC", {"close_btn", "ad_dummy"}},
               {"Appjisha", {"_in", "close_btn", "haikei", "moji", "loading"}},
               {"Zengamen", {"haikei", "loading"}},
               {"ZengamenHaikei", {"close_btn"}},
               {"JishaH", {}},
               {"JishaC", {}},
               {"JishaM", {}}};
  for (const auto& clip : clips) {
    const rt::SymbolDef* def = library.find(clip.symbol);
    ASSERT_NE(def, nullptr) << clip.symbol;
    // Children are matched by name alone; for a clip with an empty list, only the symbol itself
    // has to exist.
    for (const auto& name : clip.children)
      EXPECT_TRUE(std::any_of(def->children.begin(), def->children.end(),
                              [&](const rt::ChildDef& c) { return c.name == name; }))
          << clip.symbol << "." << name;
  }
  // _start(1) goes to frame 2, so the clip needs at least that many.
  EXPECT_GE(library.find("InterAdMC")->frames, 2);
  EXPECT_EQ(library.find("Zengamen")->children[0].symbol, "ZengamenHaikei");
  // Answering false for each name says that nothing is defined elsewhere, so the library has to
  // resolve its children by itself.
  EXPECT_TRUE(library.unresolvedChildren([](std::string_view) { return false; }).empty());
}

TEST_F(Interstitial, ALibraryWithoutItsClipsCostsLooksNotTheGame) {
  boot({server.host(), server.host(), false, 640, 960, false});
  make();
  // Without the library the parts still exist under their usual names, so code that reaches for
  // them finds an object and not null.
  EXPECT_EQ(inter->close_btn->name, "close_btn");
  EXPECT_EQ(inter->ad_dummy->parent(), inter.get());
  ASSERT_TRUE(pumpUntil([&] { return inter->ad1->compFlg == 1; }));
  EXPECT_TRUE(inter->_start(0));
  // A minute with the ad up takes the reload tick through the same bare clip.
  seconds(60);
  inter->_stop_and_ad_active();
  EXPECT_EQ(inter->dispFlg, 0);
}

}  // namespace
}  // namespace veltrana::testing

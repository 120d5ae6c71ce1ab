/*
 * Checks a single ad slot through loading, showing, failing, reloading, pausing and taps. _set
 * places the slot and loads a page if there is none or the old one is overdue; _start marks it as
 * wanted. The outcome arrives later through pumped events and is read from the flags and from the
 * OK and NG lines of the fake host. Reload and retry timers run on virtual seconds, so the tests
 * alternate between pumping for an answer and stepping the clock, and empty the list of calls with
 * take in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTest.h"
#include "common/AdPage.h"
#include "frontend/render/WebViewPanels.h"
#include "runtime/net/ErrorEvent.h"
#include "runtime/net/Http.h"
#include "runtime/net/HttpWebViewBackend.h"
#include "runtime/net/LocationChangeEvent.h"
#include "runtime/net/WebView.h"
#include "runtime/system/System.h"

namespace veltrana::testing {
namespace {

using Calls = std::vector<std::string>;

constexpr const char* kGood = "/ad/veltrana/veltrana_600_500.php?app_id=77&v_no=1.0.0&width=300&bgcolor=000000";

class AdSlot : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Answers for the paths below /ad/ unless a test routes one itself; a path outside, such as
    // /none, has no page and serves as the failing slot.
    server.page("/ad/", "广告");
  }
  // A slot placed as the shell places slot 6 at start-up, its first page loaded.
  std::shared_ptr<Ad> readySlot(const std::string& path = kGood, int period = 60) {
    auto ad = slot(path, 6);
    // There is no _start here, so the page completes unwanted and reports NG; the take below drops
    // that line.
    ad->_set(-1000, -1000, 300, 250, period);
    EXPECT_TRUE(pumpUntil([&] { return ad->ready(); }));
    host.take();
    return ad;
  }
  bool failed(const Ad& ad) {
    // ngFlg turns 1 on a failure and goes back to 0 when the next load begins, so this must be
    // asked before a retry starts.
    return pumpUntil([&] { return ad.ngFlg == 1; });
  }
};

TEST_F(AdSlot, EachSlotAsksForItsOwnAddressWithACacheBuster) {
  const struct {
    int AdNo;
    const char* path;
  } slots[] = {
      {6, kGood},
      {5, "/ad/veltrana/veltrana_600_500.php?app_id=77&v_no=1.0.0&width=450&bgcolor=000000"},
      {4, "/ad/veltrana/veltrana_fotter.php?app_id=77&v_no=1.0.0&bgcolor=000000"},
      {1, "/ad/veltrana/veltrana_icon.php?app_id=77&icon_no=1&v_no=1.0.0&width=80&bgcolor=464443"},
      {2, "/ad/veltrana/veltrana_icon.php?app_id=77&icon_no=1&v_no=1.0.0&width=80&bgcolor=000000"},
      {3,
       "/ad/veltrana/veltrana_feed.php?app_id=77&feed_no=1&all_width=420&icon_width=100&textcolor=000000"
       "&bgcolor=FFFFFF&v_no=1.0.0"},
      {999, "/ad/veltrana/veltrana_600_500.php?app_id=77&v_no=1.0.0"},
  };
  std::vector<std::shared_ptr<Ad>> made;
  for (const auto& s : slots) {
    made.push_back(slot(s.path, s.AdNo));
    made.back()->_set(-1000, -1000, 80, 80, 40);
  }
  ASSERT_TRUE(pumpUntil([&] { return made[0]->ready(); }));
  made[0]->_reload();  // a second load differs only in its cache-buster
  // Seven slots load once each and the first loads again, which makes eight requests.
  ASSERT_TRUE(pumpUntil([&] { return server.targets().size() == 8; }));
  for (const auto& target : server.targets()) {
    const std::size_t buster = target.find("&xram=");
    ASSERT_NE(buster, std::string::npos) << target;
    // Six is the length of "&xram=", so parsing starts right after the equals sign.
    const int n = std::stoi(target.substr(buster + 6));
    EXPECT_TRUE(n >= 1 && n <= 1000) << target;
    // stoi stops quietly at the first character that is no digit; turning the number back into
    // text catches anything trailing it, and leading zeros too.
    EXPECT_EQ(target.substr(buster + 6), std::to_string(n)) << target;
  }
  std::vector<std::string> asked;
  for (const auto& target : server.targets()) asked.push_back(target.substr(0, target.find("&xram=")));
  for (const auto& s : slots)
    EXPECT_EQ(std::count(asked.begin(), asked.end(), s.path), s.path == std::string(kGood) ? 2 : 1);
}

TEST_F(AdSlot, StartUpLoadStaysHiddenThenShowsAtTheFirstStart) {
  auto ad = slot(kGood, 6);
  ad->_set(-1000, -1000, 300, 250, 60);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(frontend::webViewPanel(ad->webView.view()).caption, "") << "no page yet, and no address for one";
  ASSERT_TRUE(pumpUntil([&] { return ad->ready(); }));
  // The page arrived well, but nobody has started the slot: NG here means not on display, not
  // failed.
  EXPECT_EQ(host.take(), Calls{"NG 6"});
  EXPECT_TRUE(hidden(*ad));
  EXPECT_GT(ad->timeStamp, 0);

  ad->_set(20, 300, 300, 250, 60);
  ad->_start();
  EXPECT_EQ(host.take(), Calls{"OK 6"});
  EXPECT_TRUE(shown(*ad));
  EXPECT_EQ(sent().size(), 1u);  // a page that was never counted is not old
}

TEST_F(AdSlot, StartWhileLoadingShowsWhenThePageArrives) {
  auto ad = slot(kGood, 6);
  ad->_set(20, 300, 300, 250, 60);
  // On a slot that is still loading, _start only records the wish. The completion acts on it, so
  // OK comes with the page and not before.
  ad->_start();
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(hidden(*ad));
  ASSERT_TRUE(pumpUntil([&] { return ad->ready(); }));
  EXPECT_EQ(host.take(), Calls{"OK 6"});
  EXPECT_TRUE(shown(*ad));
}

TEST_F(AdSlot, FailuresHideTheSlotAndAWantedOneRetriesAfterTenSeconds) {
  server.page("/t/404", "404 Not Found", 404);
  // From here to the empty page the status is the same default the good pages use, so only the
  // content can mark these answers as failures.
  server.page("/t/notfound", "Not Found");
  server.page("/t/notice", "Notice");
  server.page("/t/cn", "页面不存在");
  server.page("/t/empty", "");
  // The length is given because the text holds a zero byte, which would otherwise end the string
  // early.
  server.route("/t/binary", {200, std::string("\x89PNG\r\n\x1a\n\0\xff", 10)});
  server.route("/t/junk", {200, "this is not HTTP at all\r\n\r\n", 0, true});
  server.page("/t/slow", "late", 200, 3000);
  // The timeout of 300 is well below the 3000 that the slow page waits, so that case fails by time
  // and not by content.
  runtime->http().setTimeout(300);
  const std::string down = "httpad://" + LoopbackServer::closedHost() + "/ad/x?a=1";
  const std::string cases[] = {adAddress("/t/404?a=1"),  adAddress("/t/notfound?a=1"), adAddress("/t/notice?a=1"),
                               adAddress("/t/cn?a=1"),   adAddress("/t/empty?a=1"),    adAddress("/t/binary?a=1"),
                               adAddress("/t/junk?a=1"), adAddress("/t/slow?a=1"),     down};
  for (const auto& url : cases) {
    auto ad = std::make_shared<Ad>(host, runtime->stage(), url, 5);
    ad->_set(70, 200, 450, 375, 60);
    ad->_start();
    ASSERT_TRUE(failed(*ad)) << url;
    EXPECT_EQ(host.take(), Calls{"NG 5"}) << url;
    EXPECT_TRUE(hidden(*ad)) << url;
    const std::size_t loads = sent().size();
    // Nine ticks of a second bring no request and the tenth brings one, which pins the retry delay
    // from both sides. ngFlg is 0 again because the retry is already loading.
    seconds(9);
    EXPECT_EQ(sent().size(), loads) << url;
    seconds(1);
    EXPECT_EQ(sent().size(), loads + 1) << url;
    EXPECT_EQ(ad->ngFlg, 0) << url;
  }
}

TEST_F(AdSlot, ReloadsAfterItsPeriodOnlyWhileWanted) {
  auto ad = readySlot(kGood, 40);
  ad->_set(20, 300, 300, 250, 40);
  ad->_start();
  EXPECT_EQ(host.take(), Calls{"OK 6"});
  const std::size_t loads = sent().size();
  // The period is 40: after 39 ticks nothing has been asked, and the 40th asks for the new page.
  seconds(39);
  EXPECT_EQ(sent().size(), loads);
  seconds(1);
  EXPECT_EQ(sent().size(), loads + 1);
  // The old page stays up while the new one loads, drawn as itself and never as the address in flight.
  EXPECT_TRUE(shown(*ad));
  EXPECT_EQ(frontend::webViewPanel(ad->webView.view()).caption, "广告");
  ASSERT_TRUE(pumpUntil([&] { return ad->ready(); }));
  EXPECT_EQ(host.take(), Calls{"OK 6"});

  ad->_stop();
  EXPECT_EQ(host.take(), Calls{"NG 6"});
  // A hundred seconds are more than two periods, yet a stopped slot asks for nothing. Its age
  // takes effect only at the next _set.
  seconds(100);
  EXPECT_EQ(sent().size(), loads + 1);
  ad->_set(20, 300, 300, 250, 40);  // overdue: loads at once
  EXPECT_EQ(sent().size(), loads + 2);
  ASSERT_TRUE(pumpUntil([&] { return ad->ready(); }));
  // The slot is still stopped when this page arrives, so the completion reports NG although the
  // load went well.
  EXPECT_EQ(host.take(), Calls{"NG 6"});

  ad->_stop();
  seconds(10);
  ad->_set(20, 300, 300, 250, 40);  // stopped for less than its period: the same page again
  ad->_start();
  EXPECT_EQ(sent().size(), loads + 2);
  // NG belongs to _stop and OK to _start; _set on a page that is still fresh adds no line.
  EXPECT_EQ(host.take(), (Calls{"NG 6", "OK 6"}));
}

TEST_F(AdSlot, StartEveryFrameOnAFailingSlotLoadsOncePerFailure) {
  auto ad = slot("/none?a=1", 5);
  ad->_set(70, 200, 450, 375, 60);
  ASSERT_TRUE(failed(*ad));
  host.take();
  const std::size_t before = sent().size();
  ASSERT_TRUE(pumpUntil([&] {
    ad->_start();  // as the bad-end popup does on every frame
    return host.count("NG 5") >= 3;
  }));
  EXPECT_EQ(host.count("NG 5"), 3);
  // Three failures need three loads. The _start inside the condition runs before the count is
  // read, so when the third failure is seen a fourth load has already begun.
  EXPECT_LE(sent().size() - before, 4u);
}

TEST_F(AdSlot, PauseHidesAndHoldsTheTimerResumeShowsAgain) {
  auto ad = readySlot(kGood, 40);
  ad->_start();
  host.take();
  ad->_chudan();
  EXPECT_EQ(host.take(), Calls{"NG 6"});
  EXPECT_TRUE(hidden(*ad));
  EXPECT_EQ(ad->StartFlg, 1);
  const int counted = ad->timerCnt;
  const std::size_t loads = sent().size();
  // Longer than the period of 40, so a timer that still ran would have asked for a page. The
  // counter has to stand where the pause found it.
  seconds(60);
  EXPECT_EQ(ad->timerCnt, counted);
  EXPECT_EQ(sent().size(), loads);

  ad->_reload();  // a page that completes during the pause stays hidden
  ASSERT_TRUE(pumpUntil([&] { return ad->ready(); }));
  EXPECT_EQ(host.take(), Calls{"NG 6"});
  ad->_onActive();
  EXPECT_EQ(host.take(), Calls{"OK 6"});
  EXPECT_TRUE(shown(*ad));
  EXPECT_EQ(ad->timerFlg, 1);

  host.chudanFlg = 1;  // in the background the ticks are not counted
  seconds(60);
  EXPECT_EQ(ad->timerCnt, 0);
  host.chudanFlg = 0;
  seconds(40);
  // One request is the _reload made during the pause, the other comes from the timer. The sixty
  // background ticks added nothing, so all forty of these were needed.
  EXPECT_EQ(sent().size(), loads + 2);
}

TEST_F(AdSlot, ResumeLeavesAnUnwantedSlotHiddenAndRetriesAFailedWantedOne) {
  auto idle = readySlot(kGood, 40);
  // This slot was never started, so resuming must neither show it nor set its timer going.
  idle->_onActive();
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(hidden(*idle));
  EXPECT_EQ(idle->timerFlg, 0);

  auto failing = slot("/none?a=1", 5);
  failing->_set(70, 200, 450, 375, 60);
  failing->_start();
  ASSERT_TRUE(failed(*failing));
  failing->_chudan();
  const std::size_t loads = sent().size();
  // Wanted and failed: resuming asks again at once instead of waiting out the ten seconds of a
  // retry.
  failing->_onActive();
  EXPECT_EQ(sent().size(), loads + 1);
}

TEST_F(AdSlot, TapsOnALoadedAdGoToTheBrowserAndTheAdStays) {
  auto ad = readySlot(kGood, 60);
  ad->_start();
  rt::WebView& view = ad->webView.view();
  // Raises the event by hand, so no page is fetched and the slot's decision can be read from the
  // result alone.
  const auto navigate = [&](const std::string& target) {
    rt::LocationChangeEvent changing(rt::LocationChangeEvent::LOCATION_CHANGING, target);
    return view.dispatchEvent(changing);  // true: the view goes there
  };
  // The host name decides, not the text of the address. A click on img.adnetwork.example stays in
  // the view, while the same domain as the beginning of another host, or inside a query, goes to
  // the browser, and so does its www host. The javascript and file addresses go nowhere: the view
  // refuses them and the browser is not opened.
  const struct {
    const char* target;
    bool staysInView;
    bool browser;
  } cases[] = {
      {"http://shop.example/item?id=3", false, true},
      {"https://www.adnetwork.example/", false, true},
      {"http://www.adnetwork.example/about", false, true},
      {"https://img.adnetwork.example/click?id=9", true, false},
      {"https://adnetwork.example.evil.test/", false, true},
      {"https://evil.test/?adnetwork.example", false, true},
      {"javascript:alert(1)", false, false},
      {"file:///etc/passwd", false, false},
  };
  for (const auto& c : cases) {
    // The list of opened addresses grows through the loop, so each case compares with the count
    // just before it.
    const std::size_t opened = runtime->system().openedURLs().size();
    EXPECT_EQ(navigate(c.target), c.staysInView) << c.target;
    EXPECT_EQ(runtime->system().openedURLs().size(), opened + (c.browser ? 1 : 0)) << c.target;
    if (c.browser) {
      EXPECT_EQ(runtime->system().openedURLs().back(), c.target);
    }
  }
  EXPECT_TRUE(shown(*ad));
  EXPECT_EQ(navigate(view.location()), true);  // the page itself again

  ad->_reload();  // redirects while a page loads stay in the view
  // The same host went to the browser a moment ago; the only difference is that a load is now
  // running.
  EXPECT_TRUE(navigate("http://shop.example/landing"));
}

TEST_F(AdSlot, ALinkFollowedInTheRealPageOpensTheBrowser) {
  server.route("/ad/linked", {200, "<title>广告</title><a href=\"http://shop.example/item\">buy</a>"});
  auto ad = readySlot("/ad/linked?a=1", 60);
  ad->_start();
  // Unlike the events raised by hand in the test before, this link is read from the page the
  // backend loaded and followed there.
  const auto links = pages->links(ad->webView.view().id());
  ASSERT_EQ(links.size(), 1u);
  pages->follow(ad->webView.view().id(), links[0]);
  // Gives a page load begun by mistake the time to show up before the view's location is checked.
  settle();
  EXPECT_EQ(runtime->system().openedURLs(), std::vector<std::string>{"http://shop.example/item"});
  // The loaded address carries a random number, which has to come off before it can equal the
  // slot's own address.
  EXPECT_EQ(AdPage::withoutCacheBuster(ad->webView.view().location()), ad->adUrl);
  EXPECT_TRUE(shown(*ad));
}

// The ad's own scheme is not where a page comes from: relative links lead to the server that answered.
TEST_F(AdSlot, RelativeLinksLeadWhereThePageReallyCameFrom) {
  server.route("/ad/dir/page.php", {200, "<title>广告</title><a href=\"click.php?id=3\">buy</a>"});
  // With the last field set the text goes out as it stands, headers included, so the route can
  // answer with a redirect into another folder.
  server.route("/ad/moved", {0, "HTTP/1.1 302 Found\r\nLocation: /shop/item/page.html\r\nContent-Length: 0\r\n"
                                "Connection: close\r\n\r\n", 0, true});
  server.route("/shop/item/page.html", {200, "<title>店</title><a href=\"/buy?id=9\">x</a><a href=\"more\">y</a>"});
  // After the redirect the page lives at /shop/item/page.html. "/buy?id=9" therefore starts at the
  // root of the server, and "more" becomes /shop/item/more, not /ad/more.
  const struct {
    const char* page;
    std::size_t link;
    std::string opened;
  } cases[] = {
      {"/ad/dir/page.php?a=1", 0, server.url("/ad/dir/click.php?id=3")},
      {"/ad/moved?a=1", 0, server.url("/buy?id=9")},
      {"/ad/moved?a=1", 1, server.url("/shop/item/more")},
  };
  for (const auto& c : cases) {
    auto ad = readySlot(c.page, 60);
    ad->_start();
    const auto links = pages->links(ad->webView.view().id());
    ASSERT_GT(links.size(), c.link) << c.page;
    pages->follow(ad->webView.view().id(), links[c.link]);
    settle();
    ASSERT_FALSE(runtime->system().openedURLs().empty()) << c.page;
    EXPECT_EQ(runtime->system().openedURLs().back(), c.opened) << c.page;
    EXPECT_TRUE(shown(*ad)) << c.page;
  }
}

TEST_F(AdSlot, BandsFitTheVisibleDisplay) {
  // The rows follow from a stage of 640 by 960 fitted to the screen and centred. 640x1136 leaves
  // 176 more units of height, 88 above and 88 below: the display header sits at -88 and the footer
  // at 960 + 88 - 100 = 948. 768x1024 shows 720 units across, so x is -40. On the two tall screens
  // the stage bands lie one unit further in, at 1 and 859. A screen of size 0 gives the same
  // places as 640x960.
  const struct {
    int sx, sy;
    int x, width;
    int stageHeader, stageFotter, displayHeader, displayFotter;
  } screens[] = {
      {640, 960, 0, 640, 0, 860, 0, 860},     {640, 1136, 0, 640, 1, 859, -88, 948},
      {1080, 1920, 0, 640, 1, 859, -88, 948}, {768, 1024, -40, 720, 0, 860, 0, 860},
      {0, 0, 0, 640, 0, 860, 0, 860},
  };
  for (const auto& s : screens) {
    boot({server.host(), server.host(), false, s.sx, s.sy});
    auto ad = slot(kGood, 4);
    const auto expect = [&](int y, const char* which) {
      EXPECT_EQ(ad->adX, s.x) << s.sx << "x" << s.sy << " " << which;
      EXPECT_EQ(ad->adY, y) << s.sx << "x" << s.sy << " " << which;
      EXPECT_EQ(ad->adW, s.width) << s.sx << "x" << s.sy << " " << which;
      EXPECT_EQ(ad->adH, 100) << which;
      EXPECT_EQ(ad->reload_sec, 40) << which;
    };
    ad->_setOnlyStageHeader(40);
    expect(s.stageHeader, "stage header");
    ad->_setOnlyStageFotter(40);
    expect(s.stageFotter, "stage footer");
    ad->_setOnlyDisplayHeader(40);
    expect(s.displayHeader, "display header");
    ad->_setOnlyDisplayBanner(300, 40);
    expect(300, "banner");
    // The four Only calls place the slot without loading; _setDisplayFotter places it and asks for
    // the page.
    EXPECT_TRUE(sent().empty());
    ad->_setDisplayFotter(40);
    expect(s.displayFotter, "display footer");
    EXPECT_EQ(sent().size(), 1u);
  }
}

TEST_F(AdSlot, WithoutAnAppServerNothingIsAskedAndEverySlotFailsOnTheNextTick) {
  boot({"", ""});
  auto ad = std::make_shared<Ad>(host, runtime->stage(), "httpad:///ad/veltrana/veltrana_fotter.php?app_id=77", 4);
  ad->_setDisplayFotter(40);
  ad->_start();
  EXPECT_TRUE(host.calls.empty());
  // The failure is held back until a tick instead of being reported inside _start, so the host is
  // not called while it is still starting the slot.
  frames(1);
  EXPECT_EQ(host.take(), Calls{"NG 4"});
  EXPECT_EQ(ad->ngFlg, 1);
  EXPECT_TRUE(hidden(*ad));
  seconds(10);
  // The ten seconds bring the retry, and the extra frame lets its failure come out as well.
  frames(1);
  EXPECT_EQ(host.take(), Calls{"NG 4"});
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(server.targets().empty());
}

TEST_F(AdSlot, ASlowServerNeverHoldsTheFrames) {
  server.page("/slow", "late", 200, 30000);  // far beyond the test, however slow the machine
  auto ad = slot("/slow?a=1", 4);
  ad->_setDisplayFotter(40);
  ad->_start();
  frames(30);
  // Both flags at 0 mean the load is still open: thirty ticks went by without waiting for the
  // answer.
  EXPECT_EQ(ad->ngFlg, 0);
  EXPECT_EQ(ad->compFlg, 0);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(AdSlot, ACompletionAfterAnErrorOfTheSameLoadLeavesItFailed) {
  auto ad = readySlot(kGood, 60);
  ad->_start();
  host.take();
  // The page had loaded well, so both events are raised by hand. Once the error has counted, a
  // COMPLETE must not bring the slot back on display.
  rt::ErrorEvent error("lost");
  ad->webView.view().dispatchEvent(error);
  EXPECT_EQ(host.take(), Calls{"NG 6"});
  rt::Event complete(rt::Event::COMPLETE);
  ad->webView.view().dispatchEvent(complete);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(ad->ngFlg, 1);
  EXPECT_TRUE(hidden(*ad));
}

}  // namespace
}  // namespace veltrana::testing

/*
 * Checks the text helpers behind ad pages on tables of inputs, then drives views against a
 * loopback server. A view's listeners turn its events into lines in one list shared by the
 * namespace, and the tests wait for that list to fill and compare it whole, so both order and
 * surplus events matter. Where a load is meant to be dropped, the test waits longer to see that it
 * adds nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServicesTest.h"
#include "common/AdPage.h"
#include "runtime/net/ErrorEvent.h"
#include "runtime/net/HttpWebViewBackend.h"
#include "runtime/net/LocationChangeEvent.h"
#include "runtime/net/QueryString.h"
#include "runtime/net/UrlEncode.h"
#include "runtime/net/WebView.h"
#include "runtime/net/WebViews.h"

namespace veltrana::testing {
namespace {

using rt::HttpWebViewBackend;

TEST(AdPageTitle, FailsOnBlankAndErrorPages) {
  // Matching is case-sensitive, so "not found" passes, and the digits must stand together, so
  // "Page 40 4" passes. A blank title fails too, which is what a page without a title element
  // yields.
  const struct {
    const char* title;
    bool fails;
  } cases[] = {{"", true},    {"404 Not Found", true}, {"Not Found", true},  {"Notice", true}, {"页面不存在", true},
               {"404", true}, {"Welcome", false},      {"not found", false}, {"广告", false},  {"Page 40 4", false}};
  for (const auto& c : cases) EXPECT_EQ(AdPage::titleFails(c.title), c.fails) << '"' << c.title << '"';
}

TEST(AdPageAddress, HostIsParsedNotSearched) {
  // The host ends at the first slash or backslash, text before an @ in that part is user info, and
  // case, port and a trailing dot are dropped. A network host must equal the domain or end with a
  // dot plus the domain, which rules out notadnetwork.example.
  const struct {
    const char* url;
    const char* host;
    bool network;
    bool top;
  } cases[] = {
      {"https://www.adnetwork.example/", "www.adnetwork.example", true, true},
      {"http://WWW.AdNetwork.Example:8080/x?y", "www.adnetwork.example", true, true},
      {"https://img.adnetwork.example/c?id=1", "img.adnetwork.example", true, false},
      {"https://adnetwork.example.", "adnetwork.example", true, false},
      {"https://adnetwork.example.evil.test/", "adnetwork.example.evil.test", false, false},
      {"https://evil.test/?go=adnetwork.example", "evil.test", false, false},
      {"https://www.adnetwork.example@evil.test/", "evil.test", false, false},
      {"https://evil.test\\@www.adnetwork.example/", "evil.test", false, false},
      {"http://notadnetwork.example/", "notadnetwork.example", false, false},
      {"javascript:alert('adnetwork.example')", "", false, false},
      {"httpad:///ad/page.php", "", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AdPage::host(c.url), c.host) << c.url;
    EXPECT_EQ(AdPage::onAdNetwork(c.url), c.network) << c.url;
    EXPECT_EQ(AdPage::isAdNetworkTop(c.url), c.top) << c.url;
  }
}

using AdPageRun = ServicesTest;

TEST_F(AdPageRun, CacheBusterComesAndGoes) {
  const std::string url = "httpad://h/ad/x.php?app_id=77";
  // The number may differ on each call, so the range is sampled 200 times. The 6 skips "&xram=",
  // which is joined by & because the address already has a query.
  for (int i = 0; i < 200; ++i) {
    const std::string busted = AdPage::withCacheBuster(url);
    ASSERT_TRUE(busted.starts_with(url + "&xram=")) << busted;
    const int n = std::stoi(busted.substr(url.size() + 6));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 1000);
    EXPECT_EQ(AdPage::withoutCacheBuster(busted), url);
  }
  EXPECT_EQ(AdPage::withoutCacheBuster("&xram=5"), "&xram=5");
}

TEST(PageReading, TitleOfPages) {
  auto repeated = [](std::string_view unit, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += unit;
    return out;
  };
  // Titles are cut at 256 characters, not bytes: 200 repeats of two characters make 400, and 128
  // repeats remain. Entities are decoded before spaces are folded, so "a&#32;&nbsp; b" becomes "a
  // b". Unknown entities and a lone & stay as they are, and a missing end tag takes the rest of
  // the text.
  const struct {
    std::string html;
    std::string title;
  } cases[] = {
      {"<html><head><title>Ad</title></head></html>", "Ad"},
      {"<TITLE lang=\"zh\">\n  今日\n  推荐 </TITLE>", "今日 推荐"},
      {"<title>A &amp; B &lt;&#20013;&#x6587;&gt; &bogus; &</title>", "A & B <中文> &bogus; &"},
      {"<title>unterminated", "unterminated"},
      {"<html><body>no title here</body></html>", ""},
      {"<title></title>", ""},
      {"\x89PNG\r\n\x1a\n\xff\xfe<titl", ""},
      {"<title>" + repeated("x", 1'000'000) + "</title>", repeated("x", 256)},
      {"<title>" + repeated("页面", 200), repeated("页面", 128)},
      {"<title>" + repeated("&", 200'000) + "&amp;</title>", repeated("&", 256)},
      {"<TiTlE>" + repeated(" \n", 100'000) + "a&#32;&nbsp; b </title>", "a b"},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpWebViewBackend::titleOf(c.html), c.title) << c.html.substr(0, 40);
}

TEST(PageReading, LinksAndAddresses) {
  EXPECT_EQ(HttpWebViewBackend::linksOf("<a href=\"http://a.example/?x=1&amp;y=2\">x</a> <abbr href=no>"
                                        "<A class=b HREF='/c'>c</A><a name=n><a\nhref=d.html>"),
            (std::vector<std::string>{"http://a.example/?x=1&y=2", "/c", "d.html"}));
  // Tags that never close are read once, as one tag.
  EXPECT_EQ(HttpWebViewBackend::linksOf("<a href=first " + std::string(200'000, 'x') + "<a href=x>" +
                                        [] {
                                          // Looking for a closing bracket again from each of the
                                          // 100'000 openings would take quadratic time.
                                          std::string open;
                                          for (int i = 0; i < 100'000; ++i) open += "<a ";
                                          return open;
                                        }()),
            std::vector<std::string>{"first"});
  // A relative path replaces what follows the last slash of the base path, so next.php against
  // /ad/p.php gives /ad/next.php. A reference that is just a query keeps the path and drops the
  // old query and fragment; an empty base returns the reference unchanged.
  const struct {
    const char* base;
    const char* ref;
    const char* resolved;
  } cases[] = {
      {"http://h:8/ad/p.php?a=1", "https://x.example/", "https://x.example/"},
      {"http://h:8/ad/p.php?a=1", "/go?to=1", "http://h:8/go?to=1"},
      {"http://h:8/ad/p.php?a=1", "//cdn.example/i", "http://cdn.example/i"},
      {"http://h:8/ad/p.php?a=1", "next.php", "http://h:8/ad/next.php"},
      {"http://h:8/ad/p.php?a=1#top", "?b=2", "http://h:8/ad/p.php?b=2"},
      {"http://h:8", "x", "http://h:8/x"},
      {"httpad://h/ad/p.php", "/c", "httpad://h/c"},
      {"", "rel", "rel"},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpWebViewBackend::resolve(c.base, c.ref), c.resolved) << c.ref;
  EXPECT_EQ(HttpWebViewBackend::fetchAddress("httpad://h:1/ad/a.php?q=1"), "http://h:1/ad/a.php?q=1");
  EXPECT_EQ(HttpWebViewBackend::fetchAddress("HTTPAD://h/a"), "http://h/a");
  EXPECT_EQ(HttpWebViewBackend::fetchAddress("https://h/a"), "https://h/a");
}

TEST(FormAnswers, ValuesAreFoundByNameAndDecoded) {
  // An absent name gives nullopt, while a name without = gives an empty string. The first of two
  // equal names wins and broken escapes stay as typed. In "x%2By+z" the escaped plus survives and
  // the bare one becomes a space.
  const struct {
    const char* answer;
    const char* key;
    std::optional<std::string> value;
  } cases[] = {
      {"a=1&unic_id=x%2By+z&b=2", "unic_id", "x+y z"},
      {"unic_id=%E4%B8%AD&unic_id=second", "unic_id", "中"},
      {"unic_idx=1&flag", "flag", ""},
      {"a=%zz%4", "a", "%zz%4"},
      {"a=1", "unic_id", std::nullopt},
      {"", "a", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::QueryString::find(c.answer, c.key), c.value) << c.answer;
  EXPECT_EQ(rt::urlDecode(rt::urlEncode("a b&c=中/%")), "a b&c=中/%");
}

// Every event of a view as one line.
std::vector<std::string> events;

void record(rt::WebView& view) {
  view.addEventListener(rt::Event::COMPLETE, [&view](rt::Event&) { events.push_back("complete " + view.title()); });
  view.addEventListener(rt::ErrorEvent::ERROR, [](rt::Event&) { events.push_back("error"); });
  view.addEventListener(rt::LocationChangeEvent::LOCATION_CHANGING, [](rt::Event& e) {
    events.push_back("changing " + static_cast<rt::LocationChangeEvent&>(e).location);
  });
  view.addEventListener(rt::LocationChangeEvent::LOCATION_CHANGE, [](rt::Event& e) {
    events.push_back("change " + static_cast<rt::LocationChangeEvent&>(e).location);
  });
}

class HttpPages : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The list outlives each test, so lines from an earlier one would otherwise count here.
    events.clear();
    view = runtime->webViews().create();
    record(*view);
  }
  void TearDown() override {
    view.reset();
    ServicesTest::TearDown();
  }
  std::shared_ptr<rt::WebView> view;
};

TEST_F(HttpPages, AnyAnswerIsAPageWithItsTitleNoAnswerIsAnError) {
  server.page("/ad/good", "今日推荐");
  server.route("/ad/plain", {500, "<p>Internal</p>"});
  // An HTTP failure still completes: the 500 page has no title and reports an empty one. In these
  // rows just the closed host and the ftp scheme end in error.
  const struct {
    std::string url;
    std::string event;
  } cases[] = {
      {adAddress("/ad/good.php?a=1"), "complete 今日推荐"},
      {"http://" + server.host() + "/ad/good.php", "complete 今日推荐"},
      {adAddress("/missing"), "complete 404 Not Found"},
      {adAddress("/ad/plain"), "complete "},
      {"httpad://" + LoopbackServer::closedHost() + "/ad/x", "error"},
      {"ftp://" + server.host() + "/ad/good", "error"},
  };
  for (const auto& c : cases) {
    events.clear();
    view->loadURL(c.url);
    ASSERT_TRUE(pumpUntil([] { return !events.empty(); })) << c.url;
    EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.url;
    if (c.event != "error") {
      EXPECT_EQ(view->location(), c.url);
    }
  }
}

TEST_F(HttpPages, StoppedAndReplacedLoadsReportNothing) {
  server.page("/slow", "late", 200, 300);
  server.page("/ad/good", "fresh");
  view->loadURL(adAddress("/slow"));
  view->stop();
  // Gives the abandoned answer time to arrive; checking at once would pass even if stop did
  // nothing.
  settle(450);
  EXPECT_TRUE(events.empty());
  view->loadURL(adAddress("/slow"));
  view->loadURL(adAddress("/ad/good"));
  ASSERT_TRUE(pumpUntil([] { return !events.empty(); }));
  settle(450);
  EXPECT_EQ(events, std::vector<std::string>{"complete fresh"});
}

TEST_F(HttpPages, FollowedLinksAreNavigationsTheGameMayCancel) {
  server.route("/ad/links", {200, "<title>t</title><a href=\"/ad/next\">n</a>"});
  server.page("/ad/next", "next");
  view->loadURL(adAddress("/ad/links"));
  ASSERT_TRUE(pumpUntil([] { return !events.empty(); }));
  const auto links = pages->links(view->id());
  ASSERT_EQ(links, std::vector<std::string>{"/ad/next"});

  // The recording listener stays beside this one, so the attempt is still listed; preventDefault
  // must then hold back both the change and the load, and leave location as it was.
  auto veto =
      view->addEventListener(rt::LocationChangeEvent::LOCATION_CHANGING, [](rt::Event& e) { e.preventDefault(); });
  events.clear();
  pages->follow(view->id(), links[0]);
  settle();
  EXPECT_EQ(events, std::vector<std::string>{"changing " + server.url("/ad/next")});
  EXPECT_EQ(view->location(), adAddress("/ad/links"));

  view->removeEventListener(veto);
  events.clear();
  pages->follow(view->id(), links[0]);
  // With the veto removed the same link gives changing, change and complete in that order; the raw
  // "/ad/next" has been resolved against the page's address.
  ASSERT_TRUE(pumpUntil([] { return events.size() >= 3; }));
  EXPECT_EQ(events, (std::vector<std::string>{"changing " + server.url("/ad/next"), "change " + server.url("/ad/next"),
                                              "complete next"}));
}

}  // namespace
}  // namespace veltrana::testing

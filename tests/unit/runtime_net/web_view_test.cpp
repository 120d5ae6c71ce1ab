/*
 * Checks how WebViews carries page reports from a backend to the views and requests from the views
 * back to it. A test queues reports in a scripted backend, calls poll, and compares two logs: the
 * events the view's listeners heard and the calls the backend received. The null backend is tested
 * first, as the one that fails its loads. The last tests cover lifetimes: views disposed by their
 * own handlers, dropped by their owner, or left over after the registry has gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/net/ErrorEvent.h"
#include "runtime/net/LocationChangeEvent.h"
#include "runtime/net/NullWebViewBackend.h"
#include "runtime/net/WebViews.h"

namespace rt {
namespace {

using Kind = PageReport::Kind;
using Strings = std::vector<std::string>;

// Pages that do what the test says, and a log of what the views asked of them.
class ScriptedBackend : public WebViewBackend {
 public:
  // Loading just writes a log line; no report follows unless the test queues one itself.
  void load(WebViewId view, const std::string& url) override { calls.push_back(call("load", view, url)); }
  void stop(WebViewId view) override { calls.push_back(call("stop", view, "")); }
  void allow(WebViewId view, const std::string& url) override { calls.push_back(call("allow", view, url)); }
  void close(WebViewId view) override { calls.push_back(call("close", view, "")); }
  // Hands over the queued reports and leaves the list empty, so a second poll does not deliver
  // them again.
  std::vector<PageReport> takeReports() override { return std::exchange(reports, {}); }

  static std::string call(const char* what, WebViewId view, const std::string& url) {
    return std::string(what) + " " + std::to_string(view) + (url.empty() ? "" : " " + url);
  }

  std::vector<PageReport> reports;
  Strings calls;
};

// Every event of a view as one line: "complete TITLE", "error TEXT", "changing URL", "change URL".
void record(WebView& view, Strings& events) {
  // The title is read when the event fires, so it must already be set before complete is
  // dispatched.
  view.addEventListener(Event::COMPLETE, [&](Event&) { events.push_back("complete " + view.title()); });
  view.addEventListener(ErrorEvent::ERROR,
                        [&](Event& e) { events.push_back("error " + static_cast<ErrorEvent&>(e).text); });
  view.addEventListener(LocationChangeEvent::LOCATION_CHANGING, [&](Event& e) {
    events.push_back("changing " + static_cast<LocationChangeEvent&>(e).location);
  });
  view.addEventListener(LocationChangeEvent::LOCATION_CHANGE, [&](Event& e) {
    events.push_back("change " + static_cast<LocationChangeEvent&>(e).location);
  });
}

TEST(NullWebView, EveryLoadFailsAtTheNextPoll) {
  WebViews views(std::make_unique<NullWebViewBackend>());
  auto view = views.create();
  Strings events;
  record(*view, events);
  view->loadURL("httpad://ads.example/ad.php?app_id=1");
  EXPECT_TRUE(events.empty());
  views.poll();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].starts_with("error ")) << events[0];
  EXPECT_FALSE(view->loaded());
  views.poll();
  // The failure is reported once; a second poll finds nothing left to deliver.
  EXPECT_EQ(events.size(), 1u);
}

TEST(NullWebView, StoppedOrDisposedLoadsReportNothing) {
  WebViews views(nullptr);  // no backend given: the failing one
  auto stopped = views.create();
  auto disposed = views.create();
  Strings events;
  record(*stopped, events);
  record(*disposed, events);
  stopped->loadURL("http://a.example/");
  disposed->loadURL("http://b.example/");
  // Both calls come before the first poll, which is when the failures would have been delivered.
  stopped->stop();
  disposed->dispose();
  views.poll();
  EXPECT_TRUE(events.empty());
}

class WebViewTest : public ::testing::Test {
 protected:
  WebViewTest() {
    auto owned = std::make_unique<ScriptedBackend>();
    // The registry takes ownership below, so the plain pointer is saved first. It is valid only as
    // long as views exists.
    backend = owned.get();
    views = std::make_unique<WebViews>(std::move(owned));
    view = views->create();
    record(*view, events);
  }
  void report(Kind kind, std::string location, std::string title = "") {
    // Nothing reaches the view until the next poll. The last field is the error text, which a
    // Failed report turns into "error broken".
    backend->reports.push_back({view->id(), kind, std::move(location), std::move(title), "broken"});
  }

  ScriptedBackend* backend;
  std::unique_ptr<WebViews> views;
  std::shared_ptr<WebView> view;
  Strings events;
};

TEST_F(WebViewTest, CompleteCarriesTitleAndLocation) {
  view->loadURL("http://a.example/ad?xram=1");
  // The location is the requested address at once, before any report has come in.
  EXPECT_EQ(view->location(), "http://a.example/ad?xram=1");
  report(Kind::Loaded, "http://a.example/ad2", "Welcome");
  views->poll();
  EXPECT_EQ(events, Strings{"complete Welcome"});
  EXPECT_TRUE(view->loaded());
  EXPECT_EQ(view->location(), "http://a.example/ad2");  // where a redirect took it
  view->reload();
  EXPECT_FALSE(view->loaded());
  EXPECT_EQ(view->title(), "Welcome") << "the page shown stays while the next one loads";
  // The reload asks for ad2, the address the page ended at, and not for the one first passed to
  // loadURL.
  EXPECT_EQ(backend->calls, (Strings{"load 1 http://a.example/ad?xram=1", "load 1 http://a.example/ad2"}));
}

TEST_F(WebViewTest, PreventedNavigationStaysAndAllowedOneGoesOn) {
  view->addEventListener(LocationChangeEvent::LOCATION_CHANGING, [](Event& e) {
    if (static_cast<LocationChangeEvent&>(e).location.find("shop") != std::string::npos) e.preventDefault();
  });
  view->loadURL("http://a.example/ad");
  // Both navigations wait in the same poll, so preventing the first must not affect the second.
  report(Kind::Navigating, "http://shop.example/item");
  report(Kind::Navigating, "http://a.example/next");
  views->poll();
  EXPECT_EQ(events, (Strings{"changing http://shop.example/item", "changing http://a.example/next"}));
  // A prevented navigation gets no call at all, while the other is passed on through allow. The
  // location stays the old one until the backend reports Navigated.
  EXPECT_EQ(backend->calls, (Strings{"load 1 http://a.example/ad", "allow 1 http://a.example/next"}));
  EXPECT_EQ(view->location(), "http://a.example/ad");

  report(Kind::Navigated, "http://a.example/next");
  views->poll();
  EXPECT_EQ(events.back(), "change http://a.example/next");
  EXPECT_EQ(view->location(), "http://a.example/next");
}

TEST_F(WebViewTest, DisposedByItsHandlerHearsNothingMore) {
  view->addEventListener(ErrorEvent::ERROR, [this](Event&) { view->dispose(); });
  report(Kind::Failed, "http://a.example/");
  // Queued behind the failure in the same batch, so disposal has to be checked again before each
  // report and not just once for the poll.
  report(Kind::Loaded, "http://a.example/", "Late");
  views->poll();
  EXPECT_EQ(events, Strings{"error broken"});
  EXPECT_TRUE(views->views().empty());
  EXPECT_EQ(view->viewPort().width, 0);
  view->loadURL("http://a.example/again");
  // The load after disposal left no line here: a disposed view no longer reaches the backend.
  EXPECT_EQ(backend->calls, Strings{"close 1"});
}

TEST_F(WebViewTest, RegistryListsLiveViewsAndClosesDroppedOnes) {
  auto second = views->create();
  auto third = views->create();
  second->setViewPort({0, -1000, 300, 250});
  EXPECT_EQ(views->views(), (std::vector<std::shared_ptr<WebView>>{view, second, third}));
  EXPECT_EQ(views->views()[1]->viewPort().y, -1000);
  // Copied now, because the view is destroyed on the next line and its id is still needed for the
  // late report.
  const WebViewId secondId = second->id();
  second.reset();
  third->dispose();
  EXPECT_EQ(views->views(), std::vector<std::shared_ptr<WebView>>{view});
  // Dropping the last pointer closes a view just as dispose does, so the registry cannot be
  // holding views strongly. Ids count up from 1 in order of creation, which makes the third view
  // 3.
  EXPECT_EQ(backend->calls, (Strings{ScriptedBackend::call("close", secondId, ""), "close 3"}));
  backend->reports.push_back({secondId, Kind::Loaded, "http://gone.example/", "Gone", ""});
  views->poll();  // a report for a view that died is dropped
  EXPECT_TRUE(events.empty());
}

TEST_F(WebViewTest, ViewOutlivingTheRegistryIsHarmless) {
  // The backend ends together with the registry that owns it, so the calls below must do without
  // both.
  views.reset();
  view->loadURL("http://a.example/");
  view->stop();
  view->dispose();
  EXPECT_TRUE(view->disposed());
}

}  // namespace
}  // namespace rt

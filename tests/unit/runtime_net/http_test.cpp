/*
 * Runs URLLoader and Http against a loopback server and checks which events a load delivers, in
 * which order and when. A load only queues its outcome; the listeners hear of it from Http::poll,
 * so the tests wait by polling, with a deadline. Listeners write each event into a list of
 * strings, which is compared with the expected list after some extra polling, to catch late or
 * repeated events. The later tests cancel, replace or drop loaders midway or from inside their own
 * handlers, and check what inFlight and sent report.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackServer.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/net/HTTPStatusEvent.h"
#include "runtime/net/Http.h"
#include "runtime/net/IOErrorEvent.h"
#include "runtime/net/QueryString.h"
#include "runtime/net/URLLoader.h"

namespace rt {
namespace {

using std::chrono::milliseconds;
using testing::LoopbackServer;
using Events = std::vector<std::string>;

constexpr milliseconds kPatience{5000};  // bound of every wait; answers come far sooner
constexpr int kSlowMs = 800;

// /ok... answers "hello", /slow "late" after kSlowMs, anything else 404 "nope".
struct NetServer : LoopbackServer {
  NetServer() {
    route("/", {404, "nope"});
    route("/ok", {200, "hello"});
    route("/slow", {200, "late", kSlowMs});
  }
};

// Writes what a loader receives as "status N", "complete BODY" and "ioError".
void record(URLLoader& loader, Events& events) {
  // The listeners keep references to the loader and the list, so both must still exist whenever a
  // poll delivers an event.
  loader.addEventListener(HTTPStatusEvent::HTTP_STATUS, [&events](Event& e) {
    events.push_back("status " + std::to_string(static_cast<HTTPStatusEvent&>(e).status));
  });
  loader.addEventListener(Event::COMPLETE,
                         [&events, &loader](Event&) { events.push_back("complete " + loader.data()); });
  loader.addEventListener(IOErrorEvent::IO_ERROR, [&events](Event& e) {
    EXPECT_FALSE(static_cast<IOErrorEvent&>(e).text.empty());
    events.push_back("ioError");
  });
}

// Asks done before the first poll and once more after the loop, so a condition met by the last
// poll still counts although the deadline has passed.
bool pollUntil(Http& http, const std::function<bool()>& done, milliseconds patience = kPatience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!done() && std::chrono::steady_clock::now() < end) {
    http.poll();
    std::this_thread::sleep_for(milliseconds(2));
  }
  return done();
}

// The condition is never met, so this polls for the whole span; tests use it to show that nothing
// more arrives.
void pollFor(Http& http, milliseconds span) { pollUntil(http, [] { return false; }, span); }

// A status alone does not end a load: the last entry must be a complete or an ioError.
bool finished(const Events& events) {
  return !events.empty() && (events.back().starts_with("complete") || events.back() == "ioError");
}

class HttpTest : public ::testing::Test {
 protected:
  // Keeps requests to the loopback address away from a proxy set in the environment; the 1
  // replaces a value that is already there.
  static void SetUpTestSuite() { ::setenv("no_proxy", "127.0.0.1", 1); }

  // Members are destroyed in reverse order, so the loader goes before the Http it was made with,
  // and the server goes last.
  NetServer server;
  Http http;
  std::shared_ptr<URLLoader> loader = make<URLLoader>(http);
  Events events;
};

struct FetchCase {
  const char* name;
  std::string url;  // "@" stands for the test server
  long timeoutMs;
  Events expected;
  bool refused = false;  // never leaves the process: fails at the very next poll
};

class FetchTest : public HttpTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchTest, DeliversItsEventsFromPollOnly) {
  const FetchCase& c = GetParam();
  std::string url = c.url;
  if (url.starts_with("@")) url = server.url(url.substr(1));
  // The closed port is known only at run time, so the table holds a six-letter placeholder that is
  // replaced by the number here.
  if (const auto at = url.find("CLOSED"); at != std::string::npos)
    url.replace(at, 6, std::to_string(LoopbackServer::closedPort()));
  http.setTimeout(c.timeoutMs);
  record(*loader, events);

  loader->load(url);
  EXPECT_TRUE(events.empty()) << "events before the first poll";
  EXPECT_EQ(http.inFlight(), 1u);
  // A refused address needs a single poll and no waiting on the network, yet its failure still
  // comes from poll and not from within load.
  if (c.refused) {
    http.poll();
    EXPECT_EQ(events, c.expected);
  }
  ASSERT_TRUE(pollUntil(http, [&] { return finished(events); })) << ::testing::PrintToString(events);
  // The load has finished; 50 ms more of polling would bring out a second ending or a stray event
  // before the lists are compared.
  pollFor(http, milliseconds(50));
  EXPECT_EQ(events, c.expected);
  EXPECT_EQ(http.inFlight(), 0u);
  // The address is listed exactly as it was passed, even when its scheme was refused.
  EXPECT_EQ(http.sent(), std::vector<std::string>{url});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FetchTest,
    ::testing::Values(FetchCase{"Found", "@/ok", 15000, {"status 200", "complete hello"}},
                      FetchCase{"NotFound", "@/missing", 15000, {"status 404", "complete nope"}},
                      FetchCase{"ConnectionRefused", "http://127.0.0.1:CLOSED/ok", 15000, {"ioError"}},
                      FetchCase{"TimedOut", "@/slow", 150, {"ioError"}},
                      FetchCase{"FileScheme", "file:///etc/passwd", 15000, {"ioError"}, true},
                      FetchCase{"FtpScheme", "ftp://127.0.0.1/x", 15000, {"ioError"}, true},
                      FetchCase{"AdScheme", "httpad://127.0.0.1/ad", 15000, {"ioError"}, true},
                      FetchCase{"Empty", "", 15000, {"ioError"}, true},
                      FetchCase{"SchemeOnly", "http://", 15000, {"ioError"}, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HttpTest, SchemeIsCaseInsensitive) {
  record(*loader, events);
  std::string url = server.url("/ok");
  url.replace(0, 4, "HtTp");
  loader->load(url);
  ASSERT_TRUE(pollUntil(http, [&] { return finished(events); }));
  EXPECT_EQ(events, (Events{"status 200", "complete hello"}));
}

// The slow request reached the server, so the transfer is truly under way when the test acts.
class MidwayTest : public HttpTest {
 protected:
  void startSlow() {
    record(*loader, events);
    loader->load(server.url("/slow"));
    ASSERT_TRUE(pollUntil(http, [&] { return server.targets().size() == 1; }));
  }
};

TEST_F(MidwayTest, CloseStopsEveryEvent) {
  startSlow();
  loader->close();
  EXPECT_EQ(http.inFlight(), 0u);
  // 800 + 300 = 1100 ms of polling goes past the moment when the slow answer would have come, so
  // an empty list shows that the close took effect.
  pollFor(http, milliseconds(kSlowMs + 300));
  EXPECT_TRUE(events.empty()) << ::testing::PrintToString(events);
}

TEST_F(MidwayTest, DestroyedLoaderCancelsItsTransfer) {
  startSlow();
  // Watches without owning: if the running transfer held the loader strongly, the reset below
  // would not destroy it and nothing would be cancelled.
  std::weak_ptr<URLLoader> watch = loader;
  loader.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(http.inFlight(), 0u);
  pollFor(http, milliseconds(kSlowMs + 300));
  EXPECT_TRUE(events.empty());
}

TEST_F(MidwayTest, SecondLoadReplacesTheFirst) {
  startSlow();
  loader->load(server.url("/ok"));
  // The first transfer is cancelled inside load itself, before another poll, so the count stays at
  // one. The list of sent addresses still keeps both.
  EXPECT_EQ(http.inFlight(), 1u);
  ASSERT_TRUE(pollUntil(http, [&] { return finished(events); }));
  pollFor(http, milliseconds(kSlowMs + 300));  // the slow answer never arrives
  EXPECT_EQ(events, (Events{"status 200", "complete hello"}));
  EXPECT_EQ(http.sent(), (std::vector<std::string>{server.url("/slow"), server.url("/ok")}));
}

TEST_F(HttpTest, ClosingOnStatusSkipsComplete) {
  record(*loader, events);
  // Closes in the middle of a delivery: the body may already be there when the status is
  // announced, and complete must still be held back.
  loader->addEventListener(HTTPStatusEvent::HTTP_STATUS, [this](Event&) { loader->close(); });
  loader->load(server.url("/ok"));
  ASSERT_TRUE(pollUntil(http, [&] { return !events.empty(); }));
  pollFor(http, milliseconds(50));
  EXPECT_EQ(events, Events{"status 200"});
}

TEST_F(HttpTest, LoaderDroppedByItsHandlerStillCompletes) {
  record(*loader, events);
  std::weak_ptr<URLLoader> watch = loader;
  loader->addEventListener(HTTPStatusEvent::HTTP_STATUS, [this](Event&) { loader.reset(); });
  // The temporary pointer from lock is gone after this statement, so the fixture's pointer is the
  // last one the test holds. When the status handler drops it, the delivery itself has to keep the
  // loader alive until complete, and release it afterwards.
  watch.lock()->load(server.url("/ok"));
  ASSERT_TRUE(pollUntil(http, [&] { return finished(events); }));
  EXPECT_EQ(events, (Events{"status 200", "complete hello"}));
  EXPECT_TRUE(watch.expired());
}

TEST_F(HttpTest, LoadFromCompleteStartsAnotherRequest) {
  record(*loader, events);
  loader->addEventListener(Event::COMPLETE, [this](Event&) {
    // One address has been sent when the first complete arrives and two at the second, so the
    // chain stops there; without the check each complete would start a further load.
    if (http.sent().size() == 1) loader->load(server.url("/missing"));
  });
  loader->load(server.url("/ok"));
  ASSERT_TRUE(pollUntil(http, [&] { return events.size() == 4; }));
  EXPECT_EQ(events, (Events{"status 200", "complete hello", "status 404", "complete nope"}));
}

TEST_F(HttpTest, ManyRequestsAtOnceEachAnswerTheirLoader) {
  constexpr int kLoaders = 4;
  std::vector<std::shared_ptr<URLLoader>> loaders;
  // Sized before the loop because the listeners keep references to the elements, which a growing
  // vector would move.
  std::vector<Events> received(kLoaders);
  for (int i = 0; i < kLoaders; ++i) {
    loaders.push_back(make<URLLoader>(http));
    record(*loaders.back(), received[i]);
    // Loaders 0 to 3 ask in turn for /missing, /ok?n=1, /missing and /ok?n=3, so an answer handed
    // to the wrong neighbour shows up as the wrong status and body.
    loaders.back()->load(server.url(i % 2 ? "/ok?n=" + std::to_string(i) : "/missing"));
  }
  EXPECT_EQ(http.inFlight(), static_cast<std::size_t>(kLoaders));
  ASSERT_TRUE(pollUntil(http, [&] { return http.inFlight() == 0; }));
  for (int i = 0; i < kLoaders; ++i)
    EXPECT_EQ(received[i], i % 2 ? (Events{"status 200", "complete hello"}) : (Events{"status 404", "complete nope"}));
}

TEST_F(HttpTest, EncodedQueryReachesTheServerAsBuilt) {
  // The ampersand inside the first value becomes %26, so the one left bare is the separator
  // between the two pairs.
  const std::string query = QueryString().add("registration_id", "a b&c").add("msg", "你好").str();
  record(*loader, events);
  loader->load(server.url("/ok?" + query));
  ASSERT_TRUE(pollUntil(http, [&] { return finished(events); }));
  EXPECT_EQ(server.targets(), std::vector<std::string>{"/ok?registration_id=a%20b%26c&msg=%E4%BD%A0%E5%A5%BD"});
}

TEST_F(HttpTest, LoaderOutlivingHttpIsHarmless) {
  // Held by pointer so that the Http can end before its loader, the reverse of the fixture's
  // order.
  auto orphan = std::make_unique<Http>();
  auto survivor = make<URLLoader>(*orphan);
  record(*survivor, events);
  survivor->load(server.url("/slow"));
  orphan.reset();
  ::testing::internal::CaptureStderr();
  // With its Http gone, the loader has nothing to send through: the calls must leave a message on
  // stderr and raise no event.
  survivor->load(server.url("/ok"));
  survivor->close();
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  survivor.reset();
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace rt

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/net/Http.h"
#include "runtime/net/IOErrorEvent.h"
#include "runtime/net/URLLoader.h"

namespace {

// Hosts whose name lookups never answer until their test lets them, one for each test.
constexpr const char* kStalledHosts[] = {"stalled-lookup.test", "crowded-lookup.test"};
constexpr const char* kStalledHost = kStalledHosts[0];
constexpr const char* kCrowdedHost = kStalledHosts[1];

struct StalledLookups {
  std::mutex mutex;
  std::condition_variable changed;
  int entered = 0;
  bool released = false;
};

// Kept for the whole process: the resolver threads left behind may end after the test.
StalledLookups& stalled(const char* host = kStalledHost) {
  static auto* lookups = new StalledLookups[std::size(kStalledHosts)];
  return lookups[host == kStalledHost ? 0 : 1];
}

}  // namespace

// The test program's own name lookup stands in front of the system's, as the HTTP library's resolver thread calls it.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
  for (const char* host : kStalledHosts) {
    if (!node || std::strcmp(node, host) != 0) continue;
    StalledLookups& s = stalled(host);
    std::unique_lock lock(s.mutex);
    ++s.entered;
    s.changed.notify_all();
    s.changed.wait(lock, [&s] { return s.released; });
    return EAI_AGAIN;
  }
  using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  static const auto system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return system(node, service, hints, result);
}

namespace rt {
namespace {

using namespace std::chrono_literals;

// Lets the stalled lookups go when the test ends. Should a cancel wait for its lookup, the rescue lets them go
// after a minute, so that the test fails instead of hanging; a cancel that does not wait returns at once.
class LookupRelease {
 public:
  explicit LookupRelease(const char* host = kStalledHost) : host_(host), rescue_([this] { release(60s); }) {}
  ~LookupRelease() {
    release(0s);
    rescue_.join();
  }
  // Whether the lookups were let go by now.
  bool released() {
    std::lock_guard lock(stalled(host_).mutex);
    return stalled(host_).released;
  }
  // Lets the lookups go once `after` has passed, or at once.
  void release(std::chrono::seconds after) {
    StalledLookups& s = stalled(host_);
    std::unique_lock lock(s.mutex);
    s.changed.wait_for(lock, after, [&s] { return s.released; });
    s.released = true;
    s.changed.notify_all();
  }

 private:
  const char* host_;
  std::thread rescue_;
};

// Polls until `count` lookups of the stalled host have begun.
bool lookupsBegun(Http& http, int count) {
  StalledLookups& s = stalled();
  for (int i = 0; i < 1000; ++i) {
    http.poll();
    std::unique_lock lock(s.mutex);
    if (s.changed.wait_for(lock, 10ms, [&] { return s.entered >= count; })) return true;
  }
  return false;
}

TEST(NameLookup, CancellingNeverWaitsForALookupThatNeverAnswers) {
  ::setenv("no_proxy", "*", 1);
  LookupRelease lookups;
  const std::string address = std::string("http://") + kStalledHost + "/ad";
  bool waitedOnCancel = true;
  std::shared_ptr<URLLoader> outliving;
  {
    Http http;
    auto loader = make<URLLoader>(http);
    bool answered = false;
    loader->addEventListener(Event::COMPLETE, [&](Event&) { answered = true; });
    loader->load(address);
    ASSERT_TRUE(lookupsBegun(http, 1));
    loader->close();
    waitedOnCancel = lookups.released();
    EXPECT_EQ(http.inFlight(), 0u);

    loader->load(address);
    ASSERT_TRUE(lookupsBegun(http, 2));
    loader.reset();  // a view or loader that dies cancels the same way
    EXPECT_FALSE(answered);

    bool failed = false;
    loader = make<URLLoader>(http);
    loader->addEventListener(IOErrorEvent::IO_ERROR, [&](Event&) { failed = true; });
    http.setTimeout(50);  // the timeout ends the lookup's transfer from inside a poll
    loader->load(address);
    ASSERT_TRUE(lookupsBegun(http, 3));
    for (int i = 0; i < 1000 && !failed; ++i) {
      http.poll();
      std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(failed);

    outliving = make<URLLoader>(http);
    outliving->load(address);
    ASSERT_TRUE(lookupsBegun(http, 4));
  }  // the Http ends with the lookup still under way, as the game does when it quits
  EXPECT_FALSE(waitedOnCancel) << "the cancel waited for the name lookup";
  EXPECT_FALSE(lookups.released()) << "a cancel or the end of the Http waited for the name lookup";
}

// Threads of this process now.
int threads() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Threads:")) return std::atoi(line.c_str() + 8);
  return 0;
}

// Eight views reloading again and again against a host whose lookups never answer, as the ad slots do on a fast
// clock: the lookups given up stay counted until they end, so no more than Http::kMaxRunning threads ever wait
// on them, and once the lookups answer every request still asked for is made and fails.
TEST(NameLookup, LookupsThatNeverAnswerHoldABoundedNumberOfThreads) {
  ::setenv("no_proxy", "*", 1);
  LookupRelease lookups(kCrowdedHost);
  const int before = threads();  // curl makes a lookup's thread inside the poll that starts it
  Http http;
  std::vector<std::shared_ptr<URLLoader>> views(8);
  int failed = 0;
  for (auto& view : views) {
    view = make<URLLoader>(http);
    view->addEventListener(IOErrorEvent::IO_ERROR, [&](Event&) { ++failed; });
  }
  const std::string address = std::string("http://") + kCrowdedHost + "/ad";
  for (int round = 0; round < 50; ++round)
    for (auto& view : views) {
      view->load(address);
      http.poll();
    }
  EXPECT_LE(threads() - before, static_cast<int>(Http::kMaxRunning));
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(http.inFlight(), views.size());

  lookups.release(0s);
  for (int i = 0; i < 1000 && failed < static_cast<int>(views.size()); ++i) {
    http.poll();
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(failed, static_cast<int>(views.size()));
  EXPECT_EQ(http.inFlight(), 0u);
}

}  // namespace
}  // namespace rt

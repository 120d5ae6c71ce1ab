#include <gtest/gtest.h>

#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "runtime/display/DisplayObject.h"
#include "runtime/net/Http.h"
#include "runtime/net/IOErrorEvent.h"
#include "runtime/net/URLLoader.h"

namespace {

constexpr const char* kStalledHost = "stalled-lookup.test";

// Name lookups of kStalledHost, which never answer until the test lets them.
struct StalledLookups {
  std::mutex mutex;
  std::condition_variable changed;
  int entered = 0;
  bool released = false;
};

// Kept for the whole process: the resolver threads left behind may end after the test.
StalledLookups& stalled() {
  static auto* lookups = new StalledLookups;
  return *lookups;
}

}  // namespace

// The test program's own name lookup stands in front of the system's, as the HTTP library's resolver thread calls it.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
  if (node && std::strcmp(node, kStalledHost) == 0) {
    StalledLookups& s = stalled();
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
  LookupRelease() : rescue_([this] { release(60s); }) {}
  ~LookupRelease() {
    release(0s);
    rescue_.join();
  }
  // Whether the lookups were let go by now.
  bool released() {
    std::lock_guard lock(stalled().mutex);
    return stalled().released;
  }

 private:
  static void release(std::chrono::seconds after) {
    StalledLookups& s = stalled();
    std::unique_lock lock(s.mutex);
    s.changed.wait_for(lock, after, [&s] { return s.released; });
    s.released = true;
    s.changed.notify_all();
  }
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

}  // namespace
}  // namespace rt

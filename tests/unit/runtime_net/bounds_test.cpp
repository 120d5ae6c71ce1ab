#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "runtime/net/ErrorEvent.h"
#include "runtime/net/Http.h"
#include "runtime/net/WebView.h"
#include "runtime/net/WebViews.h"
#include "support/Gzip.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeFixture.h"

namespace rt {
namespace {

using testing::gzipOfZeros;
using testing::LoopbackServer;

constexpr long kMemoryBoundKb = 100 * 1024;
constexpr std::size_t kMax = Http::kMaxBodyBytes;

std::string head(const std::string& fields) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n" + fields + "Connection: close\r\n\r\n";
}

std::function<std::string()> endless(std::string piece) {
  return [piece] { return piece; };
}

// A page of exactly `size` bytes with a title.
std::string pageOf(std::size_t size) {
  std::string page = "<title>满</title>";
  page.resize(size, ' ');
  return page;
}

// The page gzipped whole, with its length: a few kilobytes on the wire.
std::string gzippedAnswer(const std::string& page) {
  const std::string body = testing::gzipped(page);
  return head("Content-Encoding: gzip\r\nContent-Length: " + std::to_string(body.size()) + "\r\n") + body;
}

// "VmRSS:" (resident now) or "VmHWM:" (the most ever resident) of this process, in kB.
long memoryKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field)) return std::atol(line.c_str() + field.size());
  return 0;
}

class EndlessAnswers : public testing::RuntimeFixture {
 protected:
  static void SetUpTestSuite() { ::setenv("no_proxy", "127.0.0.1", 1); }

  // Frames as the game runs them, until the view has answered; false when it never does.
  bool framesUntilAnswered() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (events.empty() && std::chrono::steady_clock::now() < end) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !events.empty();
  }

  LoopbackServer server;
  std::vector<std::string> events;
};

// Each answer ends as a failed load once it passes the bound, however it is sent, and memory stays low; the
// frames go on and the same view loads the next page.
TEST_F(EndlessAnswers, EndAsFailedLoadsAndTheFramesGoOn) {
  server.route("/bomb", {0, head("Content-Encoding: gzip\r\n"), 0, true, gzipOfZeros()});
  server.route("/chunks", {0, head("Transfer-Encoding: chunked\r\n"), 0, true,
                           endless("4000\r\n" + std::string(0x4000, 'a') + "\r\n")});
  server.route("/title", {0, head("") + "<html><head><title>", 0, true, endless(std::string(0x4000, 'x'))});
  server.route("/declared", {0, head("Content-Length: 1000000000\r\n"), 0, true, endless(std::string(0x4000, 'b'))});
  server.route("/full", {200, pageOf(kMax)});
  server.route("/over", {200, pageOf(kMax + 1)});
  server.route("/zfull", {0, gzippedAnswer(pageOf(kMax)), 0, true});
  server.route("/zover", {0, gzippedAnswer(pageOf(kMax + 1)), 0, true});
  server.route("/zbroken", {0, head("Content-Encoding: gzip\r\nContent-Length: 6\r\n") + "<html>", 0, true});
  server.page("/ok", "还在");
  auto view = runtime->webViews().create();
  view->addEventListener(Event::COMPLETE, [&](Event&) { events.push_back("complete " + view->title()); });
  view->addEventListener(ErrorEvent::ERROR,
                         [&](Event& e) { events.push_back("error " + static_cast<ErrorEvent&>(e).text); });
  const std::string tooLarge = "error answer larger than " + std::to_string(kMax) + " bytes: ";
  const struct {
    const char* path;
    std::string answer;
  } cases[] = {
      {"/bomb", tooLarge},  {"/chunks", tooLarge},       {"/title", tooLarge},
      {"/declared", tooLarge}, {"/full", "complete 满"}, {"/over", tooLarge},
      {"/zfull", "complete 满"}, {"/zover", tooLarge},     {"/zbroken", "error answer not in the gzip it claims: "},
  };
  for (const auto& c : cases) {
    const long before = memoryKb("VmRSS:");
    events.clear();
    view->loadURL(server.url(c.path));
    ASSERT_TRUE(framesUntilAnswered()) << c.path;
    ASSERT_EQ(events.size(), 1u) << c.path;
    EXPECT_TRUE(events[0].starts_with(c.answer)) << c.path << ": " << events[0];
    EXPECT_LT(memoryKb("VmHWM:") - before, kMemoryBoundKb) << c.path;

    events.clear();
    view->loadURL(server.url("/ok"));
    ASSERT_TRUE(framesUntilAnswered()) << c.path;
    EXPECT_EQ(events, std::vector<std::string>{"complete 还在"}) << c.path;
  }
}

// A body that never ends and never grows large enough to hit the size bound ends at the time bound.
TEST_F(EndlessAnswers, ADrippingBodyEndsAtTheTimeout) {
  server.route("/drip", {0, head("") + "<title>", 0, true, [] {
                           std::this_thread::sleep_for(std::chrono::milliseconds(10));
                           return std::string("x");
                         }});
  runtime->http().setTimeout(300);
  auto view = runtime->webViews().create();
  view->addEventListener(ErrorEvent::ERROR,
                         [&](Event& e) { events.push_back("error " + static_cast<ErrorEvent&>(e).text); });
  view->loadURL(server.url("/drip"));
  ASSERT_TRUE(framesUntilAnswered());
  EXPECT_TRUE(events[0].starts_with("error Operation timed out")) << events[0];
}

}  // namespace
}  // namespace rt

// The longest frame while the game's eight ad views read a hostile answer each from a loopback server: a gzip
// bomb, an endless title, a page of exactly the size bound. Counter `longest_ms` is the longest tick from the
// start of the loads until every view has answered.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/net/ErrorEvent.h"
#include "runtime/net/Http.h"
#include "runtime/net/WebView.h"
#include "runtime/net/WebViews.h"
#include "support/Gzip.h"
#include "support/LoopbackServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using rt::testing::gzipOfZeros;
using rt::testing::gzipped;
using rt::testing::LoopbackServer;

// The six banner slots and the interstitial's two views all load at start-up.
constexpr int kViews = 8;

std::string head(const std::string& fields) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n" + fields + "Connection: close\r\n\r\n";
}

// A title of `size` bytes, closed, in a page just within the bound.
std::string longTitlePage(std::size_t size) {
  std::string page = "<title>" + std::string(size, 'x') + "</title>";
  return page;
}

void loadAndTimeFrames(benchmark::State& state, const LoopbackServer::Answer& answer) {
  ::setenv("no_proxy", "127.0.0.1", 1);
  LoopbackServer server;
  server.route("/page", answer);
  rt::RuntimeConfig config;
  auto owned = std::make_unique<rt::VirtualClock>();
  rt::VirtualClock* clock = owned.get();
  config.clock = std::move(owned);
  config.openBrowser = false;
  config.saveDir = "/tmp/veltrana-bench";
  rt::Runtime runtime(std::move(config));
  std::vector<std::shared_ptr<rt::WebView>> views;
  int answered = 0;
  for (int i = 0; i < kViews; ++i) {
    views.push_back(runtime.webViews().create());
    views.back()->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++answered; });
    views.back()->addEventListener(rt::ErrorEvent::ERROR, [&](rt::Event&) { ++answered; });
  }
  double longest = 0;
  for (auto _ : state) {
    answered = 0;
    for (auto& view : views) view->loadURL(server.url("/page"));
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (answered < kViews && Clock::now() < end) {
      const auto start = Clock::now();
      clock->advance(1000.0 / 30);
      runtime.tick();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  state.counters["longest_ms"] = longest;
}

void BM_GzipBomb(benchmark::State& state) {
  loadAndTimeFrames(state, {0, head("Content-Encoding: gzip\r\n"), 0, true, gzipOfZeros()});
}
BENCHMARK(BM_GzipBomb)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EndlessTitle(benchmark::State& state) {
  loadAndTimeFrames(state, {0, head("") + "<html><head><title>", 0, true, [] { return std::string(0x4000, 'x'); }});
}
BENCHMARK(BM_EndlessTitle)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TitleAtTheSizeBound(benchmark::State& state) {
  loadAndTimeFrames(state, {200, longTitlePage(rt::Http::kMaxBodyBytes - 15)});
}
BENCHMARK(BM_TitleAtTheSizeBound)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GzippedTitleAtTheSizeBound(benchmark::State& state) {
  const std::string body = gzipped(longTitlePage(rt::Http::kMaxBodyBytes - 15));
  loadAndTimeFrames(state, {0, head("Content-Encoding: gzip\r\nContent-Length: " + std::to_string(body.size()) +
                                    "\r\n") + body, 0, true});
}
BENCHMARK(BM_GzippedTitleAtTheSizeBound)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

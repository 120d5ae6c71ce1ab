// The longest frame while the game's eight ad views read a hostile answer each from a loopback server: a gzip
// bomb, an endless title, a page of exactly the size bound. Counter `longest_ms` is the longest tick from the
// start of the loads until every view has answered.
#include <benchmark/benchmark.h>
#include <zlib.h>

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
#include "support/LoopbackServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using rt::testing::LoopbackServer;

// The six banner slots and the interstitial's two views all load at start-up.
constexpr int kViews = 8;

std::string head(const std::string& fields) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n" + fields + "Connection: close\r\n\r\n";
}

// Gzip of zeros without end: every piece is about a kilobyte and inflates to a megabyte.
std::function<std::string()> gzipOfZeros() {
  auto stream = std::shared_ptr<z_stream>(new z_stream{}, [](z_stream* z) {
    deflateEnd(z);
    delete z;
  });
  deflateInit2(stream.get(), Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  return [stream] {
    static const std::vector<unsigned char> zeros(1 << 20);
    std::string out(16 << 10, '\0');
    stream->next_in = const_cast<Bytef*>(zeros.data());
    stream->avail_in = static_cast<uInt>(zeros.size());
    stream->next_out = reinterpret_cast<Bytef*>(out.data());
    stream->avail_out = static_cast<uInt>(out.size());
    deflate(stream.get(), Z_SYNC_FLUSH);
    out.resize(out.size() - stream->avail_out);
    return out;
  };
}

// A title of `size` bytes, closed, in a page just within the bound.
std::string longTitlePage(std::size_t size) {
  std::string page = "<title>" + std::string(size, 'x') + "</title>";
  return page;
}

// `text` gzipped whole: a few kilobytes on the wire for megabytes of page.
std::string gzipped(const std::string& text) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, text.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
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

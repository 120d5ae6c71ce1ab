#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace rt::testing {

// A tiny HTTP/1.1 server on 127.0.0.1 at a free port, serving from its own thread:
//   /ok...     200 "hello"
//   otherwise  404 "nope"
//   /slow      200 "late", kSlowMs after the request
// It records every request line and stops when destroyed, or by itself after kLifetime.
class TestServer {
 public:
  static constexpr int kSlowMs = 800;
  static constexpr std::chrono::seconds kLifetime{30};

  TestServer();
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  std::string url(std::string_view path) const;
  std::vector<std::string> requestLines() const;
  std::size_t requestCount() const;

  // A port on which nothing listens.
  static int closedPort();

 private:
  struct Held {
    int client;
    std::chrono::steady_clock::time_point due;
  };
  void serve();
  void answer(int client);
  void answerDue(bool all);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<Held> held_;  // slow requests, answered when due
  std::thread thread_;
};

}  // namespace rt::testing

#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace rt::testing {

// A tiny HTTP/1.1 server on 127.0.0.1 at a free port for tests that speak HTTP: each path prefix
// answers as told (the longest matching prefix wins; anything else is 404 with a "404 Not Found" page).
// It records the target of every request and stops when destroyed, or by itself after its lifetime.
class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    int delayMs = 0;
    bool raw = false;  // the body alone, no HTTP at all
    // When set, what it gives is sent after the body again and again, until the client leaves.
    std::function<std::string()> more = nullptr;
  };
  static constexpr std::chrono::seconds kLifetime{60};

  explicit LoopbackServer(std::chrono::seconds lifetime = kLifetime);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void route(std::string prefix, Answer answer);
  // A page whose <title> is `title`.
  void page(std::string prefix, std::string_view title, int status = 200, int delayMs = 0);
  // HOST:PORT, as the app server setting takes it.
  std::string host() const;
  // "http://HOST:PORT" + path.
  std::string url(std::string_view path) const { return "http://" + host() + std::string(path); }
  // The request targets ("/path?query") in the order they came.
  std::vector<std::string> targets() const;

  // A HOST:PORT on which nothing listens, and its port.
  static std::string closedHost();
  static int closedPort();

 private:
  struct Held {
    int client;
    std::chrono::steady_clock::time_point due;
    Answer answer;
  };
  void serve();
  void take(int client);
  void answerDue(bool all);
  Answer answerFor(const std::string& target) const;

  int listener_ = -1;
  int port_ = 0;
  std::chrono::seconds lifetime_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Answer> routes_;
  std::vector<std::string> targets_;
  std::vector<Held> held_;
  std::thread thread_;
};

}  // namespace rt::testing

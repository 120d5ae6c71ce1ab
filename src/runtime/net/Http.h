#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class URLLoader;

using RequestId = std::uint64_t;

// GET requests through one curl multi handle, driven by poll() from the frame loop: no threads, no blocking.
// Finished requests are delivered as events on their loaders during poll(). Every answer is bounded in time
// (the timeout) and in size (kMaxBodyBytes after decoding); one that goes beyond is a failed request. A gzipped
// answer is decoded over as many polls as it needs, kDecodeBytesPerPoll at a time. A request cancelled or timed
// out during its name lookup stays with curl, counted, until the lookup ends (see leave), so lookups that never
// answer hold at most kMaxRunning threads.
class Http {
 public:
  static constexpr long kDefaultTimeoutMs = 15000;
  // Pages and service answers are a few kilobytes.
  static constexpr std::size_t kMaxBodyBytes = 4 << 20;
  // Bytes of compressed answers decoded in one poll, all transfers together: about 3 ms of a frame.
  static constexpr std::size_t kDecodeBytesPerPoll = 1 << 20;
  // Transfers with curl at once, those left behind by their lookups included; more wait their turn. The game
  // asks for at most eleven at a time; each may hold a name lookup's thread.
  static constexpr std::size_t kMaxRunning = 16;

  Http();
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // Moves every transfer on and delivers the ones that finished.
  void poll();
  // Applies to requests started from now on; above 0.
  void setTimeout(long ms);
  // Every address asked for so far, in order, refused ones included.
  const std::vector<std::string>& sent() const { return sent_; }
  // Requests started and not yet delivered or cancelled, those waiting their turn included.
  std::size_t inFlight() const { return transfers_.size(); }

 private:
  friend class URLLoader;
  struct Transfer;
  using Clock = std::chrono::steady_clock;
  // How long a lookup may keep its transfer with curl after the request was given up: a day.
  static constexpr long kLeftBehindMs = 24L * 3600 * 1000;

  // curl's write callback: keeps a transfer's body within kMaxBodyBytes.
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);
  // curl's header callback: notes a gzipped body.
  static std::size_t receiveHead(char* data, std::size_t size, std::size_t count, void* transfer);

  RequestId start(URLLoader& loader, std::string url);
  void cancel(RequestId id);
  // Why the transfer could not start; empty when it runs.
  std::string startTransfer(Transfer& transfer);
  // Transfers with curl, those left behind included.
  std::size_t running() const;
  // Drops a transfer no one waits for, or keeps it with curl while its lookup runs.
  void leave(std::unique_ptr<Transfer> transfer);
  // Fails the requests past their timeout.
  void expire();
  // Starts requests waiting for room, oldest first.
  void startWaiting();
  void markFinished();
  // Decodes up to kDecodeBytesPerPoll of gzipped answers.
  void decodeShare();
  void deliver(RequestId id);
  std::weak_ptr<const void> lifeToken() const { return life_; }

  // Loads curl and sets up the multi handle the first time; false when there is none.
  bool ready();

  void* multi_ = nullptr;  // CURLM, kept out of this header so callers need no curl headers
  bool triedCurl_ = false;
  long timeoutMs_ = kDefaultTimeoutMs;
  RequestId nextId_ = 1;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::unique_ptr<Transfer>> left_;  // given up while their lookups run
  std::vector<std::string> sent_;
  std::shared_ptr<const void> life_;
};

}  // namespace rt

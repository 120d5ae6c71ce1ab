/*
 * Answers HTTP requests on a loopback port from one background thread. A request is read, its
 * target recorded and matched to a route, and the client held until its delay is over; the same
 * thread then sends the answer and closes the connection. The mutex guards the routes and recorded
 * targets, which callers may touch while the thread runs, whereas the held clients belong to the
 * serving thread.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace rt::testing {

namespace {

using Clock = std::chrono::steady_clock;

// The port is left at 0, so the system picks a free one, and getsockname reads back which.
int bindLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("bind");
  port = ntohs(address.sin_port);
  return fd;
}

bool readable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, timeoutMs) > 0;
}

// Ends at the blank line after the headers, when the client closes, after 50 ms of silence or
// after about two seconds. What has come by then is returned, even if incomplete.
std::string readHead(int client) {
  std::string head;
  char buffer[1024];
  const auto deadline = Clock::now() + std::chrono::seconds(2);
  while (head.find("\r\n\r\n") == std::string::npos && Clock::now() < deadline && readable(client, 50)) {
    const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  return head;
}

// False when the client left, or when `stopping` is set while it does not read.
bool sendAll(int client, const std::string& data, const std::atomic<bool>* stopping) {
  for (std::size_t sent = 0; sent < data.size();) {
    pollfd p{client, POLLOUT, 0};
    // The 50 ms limit brings the loop back to `stopping` even when the client reads nothing.
    if ((stopping && *stopping) || ::poll(&p, 1, 50) < 0) return false;
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
    if (!(p.revents & POLLOUT)) continue;
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the process; MSG_DONTWAIT keeps a full buffer from blocking past the stop check.
    const ssize_t n = ::send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno != EAGAIN) return false;
    if (n > 0) sent += static_cast<std::size_t>(n);
  }
  return true;
}

void respond(int client, const LoopbackServer::Answer& answer, const std::atomic<bool>& stopping) {
  const std::string response =
      answer.raw ? answer.body
                 : "HTTP/1.1 " + std::to_string(answer.status) +
                       " Whatever\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                       std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
  // Passes no stop flag, so answers flushed at shutdown still go out; the flag cuts short just the
  // pieces from `more`.
  bool going = sendAll(client, response, nullptr);
  while (going && answer.more) going = sendAll(client, answer.more(), &stopping);
  ::close(client);
}

}  // namespace

LoopbackServer::LoopbackServer(std::chrono::seconds lifetime) : lifetime_(lifetime) {
  listener_ = bindLoopback(port_);
  if (::listen(listener_, 32) != 0) throw std::runtime_error("listen");
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  stopping_ = true;
  // The thread polls the listener until it ends, so the join must come before the close.
  thread_.join();
  ::close(listener_);
}

void LoopbackServer::route(std::string prefix, Answer answer) {
  std::lock_guard lock(mutex_);
  routes_[std::move(prefix)] = std::move(answer);
}

void LoopbackServer::page(std::string prefix, std::string_view title, int status, int delayMs) {
  route(std::move(prefix),
        {status, "<html><head><title>" + std::string(title) + "</title></head><body>ad</body></html>", delayMs});
}

std::string LoopbackServer::host() const { return "127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LoopbackServer::targets() const {
  std::lock_guard lock(mutex_);
  return targets_;
}

// The port was free a moment ago and nothing listens on it, so a connection is refused unless
// another process takes it meanwhile.
int LoopbackServer::closedPort() {
  int port = 0;
  ::close(bindLoopback(port));
  return port;
}

std::string LoopbackServer::closedHost() { return "127.0.0.1:" + std::to_string(closedPort()); }

void LoopbackServer::serve() {
  const auto end = Clock::now() + lifetime_;
  while (!stopping_ && Clock::now() < end) {
    // Waits briefly so that held answers and the stop flag get their turn when no client comes.
    if (readable(listener_, 5)) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client >= 0) take(client);
    }
    answerDue(false);
  }
  // Held clients are answered now, whatever delay they have left.
  answerDue(true);
}

void LoopbackServer::take(int client) {
  const std::string head = readHead(client);
  const std::string line = head.substr(0, head.find("\r\n"));
  // For "GET /ad/1 HTTP/1.1" start is 4 and the last space is at 9, which leaves the five
  // characters "/ad/1". A line without spaces is taken whole, since npos + 1 is 0.
  const std::size_t start = line.find(' ') + 1;
  const std::string target = line.substr(start, line.rfind(' ') - start);
  Answer answer;
  {
    std::lock_guard lock(mutex_);
    targets_.push_back(target);
    answer = answerFor(target);
  }
  // Braced values are evaluated left to right, so delayMs is read before the answer is moved away.
  held_.push_back({client, Clock::now() + std::chrono::milliseconds(answer.delayMs), std::move(answer)});
  answerDue(false);
}

void LoopbackServer::answerDue(bool all) {
  // The test itself sends the answer; returning true then drops the entry, whose socket is already
  // closed.
  std::erase_if(held_, [this, all](const Held& h) {
    if (!all && Clock::now() < h.due) return false;
    respond(h.client, h.answer, stopping_);
    return true;
  });
}

LoopbackServer::Answer LoopbackServer::answerFor(const std::string& target) const {
  const Answer* best = nullptr;
  std::size_t length = 0;
  // The longest matching prefix wins: with routes "/" and "/ad/", the target "/ad/1" gets the
  // second.
  for (const auto& [prefix, answer] : routes_)
    if (target.starts_with(prefix) && prefix.size() >= length) {
      best = &answer;
      length = prefix.size();
    }
  if (best) return *best;
  return {404, "<html><head><title>404 Not Found</title></head><body>nope</body></html>", 0};
}

}  // namespace rt::testing

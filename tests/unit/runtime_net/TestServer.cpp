/*
 * Answers HTTP requests on a loopback port from a single background thread, for tests that need a
 * real connection. The thread accepts a client, reads the request head, records its first line and
 * replies at once, or puts the client aside and replies when its delay is over. The recorded lines
 * are shared with the test's thread and guarded by a mutex; the clients put aside are touched by
 * the server thread alone.
 */
#include "TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace rt::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Binds a TCP socket to 127.0.0.1 at a free port; returns the socket, sets the port.
int bindLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port is left at 0, so the system picks a free one; getsockname then writes the chosen port
  // back into the same address.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("bind");
  port = ntohs(address.sin_port);
  return fd;
}

// A peer that has closed also counts as readable; recv then returns 0 and ends the read.
bool readable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, timeoutMs) > 0;
}

// The request head, up to the blank line; empty when the client sent nothing in time.
std::string readHead(int client) {
  std::string head;
  char buffer[1024];
  const auto deadline = Clock::now() + std::chrono::seconds(2);
  // Gives up after 50 ms of silence or 2 seconds in all, so a client that stalls cannot hold up
  // the single thread for long.
  while (head.find("\r\n\r\n") == std::string::npos && Clock::now() < deadline && readable(client, 50)) {
    const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  return head;
}

// Takes over the socket and closes it. MSG_NOSIGNAL turns a client that has already left into a
// failed send instead of a signal that would end the process.
void respond(int client, int status, std::string_view reason, std::string_view body) {
  const std::string response = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
                               "\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + std::string(body);
  ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
  ::close(client);
}

}  // namespace

TestServer::TestServer() {
  listener_ = bindLoopback(port_);
  // Listening starts before the thread does, so a client may connect as soon as the constructor
  // returns; it waits in the queue until accepted.
  if (::listen(listener_, 16) != 0) throw std::runtime_error("listen");
  thread_ = std::thread([this] { serve(); });
}

TestServer::~TestServer() {
  // The flag must be set before the join, or the join would wait out the server's lifetime. The
  // listener is closed last, when the thread no longer uses it.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string TestServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> TestServer::requestLines() const {
  // Returns a copy made under the lock, as the server thread may append at any moment.
  std::lock_guard lock(mutex_);
  return lines_;
}

std::size_t TestServer::requestCount() const { return requestLines().size(); }

// Binds a port to learn a free number and closes it at once without listening, so a connection to
// it should be refused.
int TestServer::closedPort() {
  int port = 0;
  ::close(bindLoopback(port));
  return port;
}

void TestServer::serve() {
  const auto end = Clock::now() + kLifetime;
  while (!stopping_ && Clock::now() < end) {
    // Waits at most 5 ms for a new client, so that delayed replies are looked at often.
    if (readable(listener_, 5)) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client >= 0) answer(client);
    }
    answerDue(false);
  }
  // Replies to the clients still held, due or not, so their sockets are closed before the thread
  // ends.
  answerDue(true);
}

void TestServer::answer(int client) {
  const std::string head = readHead(client);
  const std::string line = head.substr(0, head.find("\r\n"));
  {
    // Recorded before the reply is sent, so a client that has its answer can count on finding its
    // request here. A client that sent nothing adds an empty line and gets the 404.
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  }
  if (line.starts_with("GET /ok"))
    respond(client, 200, "OK", "hello");
  else if (line.starts_with("GET /slow"))
    held_.push_back({client, Clock::now() + std::chrono::milliseconds(kSlowMs)});
  else
    respond(client, 404, "Not Found", "nope");
}

void TestServer::answerDue(bool all) {
  // The test for removal also does the work: a due client is answered and closed, then dropped
  // from the list, so none is answered twice.
  std::erase_if(held_, [all](const Held& h) {
    if (!all && Clock::now() < h.due) return false;
    respond(h.client, 200, "OK", "late");
    return true;
  });
}

}  // namespace rt::testing

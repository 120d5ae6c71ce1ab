/*
 * Runs a virtual X server for as long as a test needs one. findXvfb() gives the path that the
 * Server constructor spawns; the constructor then blocks until the child reports its display
 * number through a pipe. A failed start throws nothing and shows only as an empty display(), which
 * callers must check.
 */
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace frontend::xvfb {

// The X server binary on PATH, or "" when Xvfb is not installed.
inline std::string findXvfb() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  // `<=` lets an empty last entry be looked at too; with "/a:/b" start goes 0, 3, 6 and the loop
  // ends.
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / "Xvfb";
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return "";
}

// A private Xvfb on a display number it picks itself (-displayfd), ended with the object.
class Server {
 public:
  explicit Server(const std::string& binary) {
    int fds[2];
    if (pipe(fds) != 0) return;
    // pipe() sets no close-on-exec flag, so the child inherits the write end under this same
    // number.
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {binary, "-displayfd", fd, "-screen", "0", "1024x1024x24", "-nolisten", "tcp"};
    // The pointers lead into the strings of `args`, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // Our copy of the write end must go before reading, or a child that dies early would cause no
    // end of file and the read would sit out its timeout.
    close(fds[1]);
    display_ = pid_ > 0 ? readDisplay(fds[0]) : "";
    close(fds[0]);
  }
  ~Server() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Reaps the child, so no zombie is left.
    waitpid(pid_, nullptr, 0);
  }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // ":N" once the server is ready, "" when it did not start.
  const std::string& display() const { return display_; }

 private:
  static std::string readDisplay(int fd) {
    // The limit holds for each byte anew, not for the whole number; "99" and a newline give ":99".
    constexpr int kStartMs = 10000;
    std::string number;
    pollfd p{fd, POLLIN, 0};
    char c;
    while (poll(&p, 1, kStartMs) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number.empty() ? "" : ":" + number;
  }

  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace frontend::xvfb

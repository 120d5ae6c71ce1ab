#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

extern char** environ;

// Runs a command beside a loopback app server whose ad pages all load (titled "广告"; anything else is 404), with
// every argument "@APP_SERVER@" replaced by the server's HOST:PORT. Exits as the command does.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: with-app-server COMMAND [ARG|@APP_SERVER@]...\n";
    return 2;
  }
  // It serves as long as the command runs, however slow the build; CTest's timeout ends a stuck one.
  rt::testing::LoopbackServer server{std::chrono::hours(1)};
  server.page("/ad/", "广告");
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::string& arg : args)
    if (arg == "@APP_SERVER@") arg = server.host();
  std::vector<char*> command;
  for (std::string& arg : args) command.push_back(arg.data());
  command.push_back(nullptr);
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, command[0], nullptr, nullptr, command.data(), environ); error != 0) {
    std::cerr << "with-app-server: cannot run " << args[0] << '\n';
    return 2;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return 2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "XvfbServer.h"

// After every other header: Xlib defines macros such as None and Bool.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace frontend {
namespace {

// Generous bounds on events, not timings: a loaded machine under the sanitizers may take this long.
constexpr auto kFirstFrameBound = std::chrono::seconds(180);
constexpr auto kEndBound = std::chrono::seconds(60);
constexpr auto kPollStep = std::chrono::milliseconds(50);
constexpr const char* kWindowTitle = "Veltrana";

int ignoreXError(Display*, XErrorEvent*) { return 0; }

::Window findWindow(Display* display, ::Window at, const char* title) {
  char* name = nullptr;
  const bool match = XFetchName(display, at, &name) && name && std::string(name) == title;
  if (name) XFree(name);
  if (match) return at;
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  ::Window found = 0;
  if (XQueryTree(display, at, &root, &parent, &children, &count))
    for (unsigned i = 0; i < count && !found; ++i) found = findWindow(display, children[i], title);
  if (children) XFree(children);
  return found;
}

// The number of colours the window shows (capped), 0 while it is missing or not mapped.
std::size_t coloursShown(Display* display, const char* title) {
  const ::Window window = findWindow(display, DefaultRootWindow(display), title);
  XWindowAttributes attributes{};
  if (!window || !XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return 0;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return 0;
  std::set<unsigned long> colours;
  for (int y = 0; y < attributes.height && colours.size() < 16; y += 4)
    for (int x = 0; x < attributes.width && colours.size() < 16; x += 4) colours.insert(XGetPixel(image, x, y));
  XDestroyImage(image);
  return colours.size();
}

std::optional<int> exitStatus(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The first command of the README: scripts/play.sh, here on a game that is already built, under a private X
// server with a fresh save folder. It must open its window, draw the title and end cleanly when asked to.
TEST(PlayCommand, OpensTheWindowDrawsTheTitleAndEnds) {
  const std::string binary = xvfb::findXvfb();
  if (binary.empty()) GTEST_SKIP() << "Xvfb is not installed";
  xvfb::Server server(binary);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  std::string pattern = ::testing::TempDir() + "play-command-XXXXXX";
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const std::filesystem::path saveDir = pattern;

  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("VELTRANA_BUILT", VELTRANA_BUILD_DIR, 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  std::vector<std::string> args = {"/bin/bash", VELTRANA_SOURCE_DIR "/scripts/play.sh", "--save-dir", saveDir.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);

  XSetErrorHandler(ignoreXError);
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(server.display().c_str()), XCloseDisplay);
  ASSERT_TRUE(display);
  std::optional<int> ended;
  bool drawn = false;
  for (auto until = std::chrono::steady_clock::now() + kFirstFrameBound;
       !drawn && !ended && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(kPollStep)) {
    ended = exitStatus(pid);
    drawn = coloursShown(display.get(), kWindowTitle) > 1;
  }
  EXPECT_FALSE(ended) << "the play command ended by itself with status " << ended.value_or(0);
  EXPECT_TRUE(drawn) << "no drawn window titled " << kWindowTitle;
  EXPECT_TRUE(std::filesystem::exists(saveDir / "veltrana.json")) << "the game saves into the folder it was given";

  if (!ended) kill(pid, SIGTERM);
  for (auto until = std::chrono::steady_clock::now() + kEndBound; !ended && std::chrono::steady_clock::now() < until;
       std::this_thread::sleep_for(kPollStep))
    ended = exitStatus(pid);
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  EXPECT_EQ(ended, 0) << "the game ends cleanly when asked to";
  std::filesystem::remove_all(saveDir);
}

}  // namespace
}  // namespace frontend

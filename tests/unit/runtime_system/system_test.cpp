/*
 * Exercises the desktop System object: which addresses openURL() takes, how a launcher is started
 * and collected, what the device queries report, and how lifecycle calls turn into events. Most
 * tests build System from quietConfig(), with openBrowser off, and read accepted addresses back
 * from openedURLs(). The FakeBrowser fixture instead puts a script at the front of PATH, lets
 * System start it, and reads the file the script leaves behind. Stderr is captured around
 * openURL() calls, either to keep refusal messages out of the test output or to inspect them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/system/System.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// With openBrowser off, the accepted addresses in these tables do not reach a browser on the
// machine that runs the tests.
RuntimeConfig quietConfig() {
  RuntimeConfig config;
  config.openBrowser = false;
  return config;
}

TEST(OpenURL, AcceptsWebAddressesOnly) {
  const struct {
    std::string url;
    bool accepted;
  } cases[] = {
      {"http://app.example/api_v1/review.php?app_id=77", true},
      {"https://app.example/api_v1/tw_ver2.php?app_id=77&tw_ins=1&in_msg=END%2001%0A", true},
      {"HTTPS://APP.EXAMPLE/", true},
      {"http://app.example/你好", true},
      {"http://app.example/?a=$(touch${IFS}x);`id`|y'\"", true},  // no shell ever sees them
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"httpad://app.example/ad", false},
      {"", false},
      {"http://", false},
      {" http://app.example/", false},
      {"http://app.example/a b", false},
      {"http://app.example/\nhttp://evil.example/", false},
      {"http://app.example/\t", false},
      {"http://app.example/\x7F", false},
  };
  System system(quietConfig());
  // One System serves the whole table, so the final comparison also proves that refused addresses
  // leave no entry and accepted ones keep their order.
  Strings expected;
  ::testing::internal::CaptureStderr();
  for (const auto& c : cases) {
    EXPECT_EQ(system.openURL(c.url), c.accepted) << c.url;
    if (c.accepted) expected.push_back(c.url);
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(system.openedURLs(), expected);
}

TEST(OpenURL, RefusalIsReportedOncePerAddress) {
  System system(quietConfig());
  ::testing::internal::CaptureStderr();
  system.openURL("file:///a");
  system.openURL("file:///a");
  system.openURL("javascript:x\n");
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Two lines for three refusals: the repeated file address is reported once and the javascript
  // one once. The newline inside the third address is printed as a question mark, otherwise it
  // would add a third line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_NE(err.find("javascript:x?"), std::string::npos) << err;
}

// A stand-in xdg-open on PATH that writes its arguments to a file.
class FakeBrowser : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run at the same time apart.
  FakeBrowser() : dir(fs::path(::testing::TempDir()) / ("browser-" + std::to_string(::getpid()))) {
    fs::create_directories(dir);
    // The script writes the argument count and the first argument to args.tmp and then renames it
    // to args, so a reader that finds args finds it complete. The temporary stream closes at the
    // end of this statement, before the file is made executable.
    std::ofstream(dir / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.tmp\"\n"
                                       "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n";
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    // Copied into a string at once, because the pointer from getenv() may no longer be valid after
    // setenv().
    if (const char* path = std::getenv("PATH")) savedPath = path;
    ::setenv("PATH", (dir.string() + ":" + savedPath).c_str(), 1);
  }
  // PATH is put back before the folder goes, so later tests in this process do not search a
  // removed directory.
  ~FakeBrowser() override {
    ::setenv("PATH", savedPath.c_str(), 1);
    fs::remove_all(dir);
  }

  // Waits (bounded) for the fake browser's record.
  std::string arguments() const {
    // On timeout the file is missing, the stream reads as empty, and the caller's comparison fails
    // instead of hanging.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fs::exists(dir / "args") && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(dir / "args");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // True once no child of this process is left, exited or running; never reaps one itself.
  static bool noChildrenLeft(System& system) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      system.openURL("not an address");  // every call collects launchers that have ended
      siginfo_t info{};
      // WNOWAIT leaves an ended child in place, so only System's own collecting can make it
      // disappear. A result of 0 means children still exist, running or ended, and the loop goes
      // on; ECHILD means there are none.
      if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 && errno == ECHILD) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  fs::path dir;
  std::string savedPath;
};

TEST_F(FakeBrowser, GetsTheAddressAsOneArgumentAndIsReaped) {
  // openBrowser keeps its default here, unlike in quietConfig(), so that the launcher really runs.
  RuntimeConfig config;
  System system(config);
  const std::string url = "http://app.example/?a=1&b=$(touch${IFS}x);`id`|y'\"*";
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(system.openURL(url));
  EXPECT_EQ(arguments(), "1\n" + url + "\n");
  EXPECT_TRUE(noChildrenLeft(system));
  ::testing::internal::GetCapturedStderr();
  // Had a shell expanded the address, the embedded touch command would have created x in the
  // working directory.
  EXPECT_FALSE(fs::exists("x"));
}

TEST(Share, DesktopHasNoShareDialog) {
  System system(quietConfig());
  EXPECT_FALSE(system.shareSupported());
  EXPECT_FALSE(system.share("END 01\n", "http://app.example/qv-app", "end01.png"));
}

TEST(Device, ReportsWhatTheFrontEndConfigured) {
  // The second row mixes the iOS flag with a desktop front end on purpose: os() must follow ios,
  // while manufacturer() must follow frontEnd.
  const struct {
    bool ios;
    const char* frontEnd;
    const char* os;
  } cases[] = {{false, "headless", "Linux"}, {true, "desktop", "iPhone OS"}};
  for (const auto& c : cases) {
    RuntimeConfig config = quietConfig();
    config.ios = c.ios;
    config.frontEnd = c.frontEnd;
    config.screenWidth = 768;
    config.screenHeight = 1024;
    config.appServer = "app.example:8080";
    config.pushServer = "push.example";
    System system(config);
    EXPECT_EQ(system.os(), c.os);
    EXPECT_EQ(system.isIOS(), c.ios);
    EXPECT_EQ(system.manufacturer(), c.frontEnd);
    EXPECT_EQ(system.screenResolution().width, 768);
    EXPECT_EQ(system.screenResolution().height, 1024);
    EXPECT_EQ(system.appServer(), "app.example:8080");
    EXPECT_EQ(system.pushServer(), "push.example");
  }
}

TEST(Lifecycle, EventsComeOncePerChangeInOrder) {
  System system(quietConfig());
  Strings events;
  for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE, Event::EXITING})
    system.application().addEventListener(type, [&events](Event& e) { events.push_back(e.type()); });
  EXPECT_TRUE(system.active());
  system.activate();  // already active
  system.deactivate();
  system.deactivate();
  EXPECT_FALSE(system.active());
  system.activate();
  system.activate();
  system.deactivate();
  system.exiting();
  system.exiting();
  // Eight calls give four events: the first activate() finds the system already active, and the
  // second call of each repeated pair changes nothing.
  EXPECT_EQ(events, (Strings{Event::DEACTIVATE, Event::ACTIVATE, Event::DEACTIVATE, Event::EXITING}));
  // exiting() only announces the end; the quit request is raised by exit().
  EXPECT_FALSE(system.quitRequested());
  system.exit();
  EXPECT_TRUE(system.quitRequested());
}

}  // namespace
}  // namespace rt

#include "runtime/system/System.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "runtime/Runtime.h"
#include "runtime/net/WebAddress.h"

namespace rt {

namespace {

bool controlOrSpace(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F;
}

// What a browser may be given: a web address in one piece, nothing a terminal or a launcher could misread.
bool browsable(std::string_view url) {
  return isWebAddress(url) && std::none_of(url.begin(), url.end(), controlOrSpace);
}

std::string printable(std::string_view text) {
  std::string out(text);
  std::replace_if(out.begin(), out.end(), controlOrSpace, '?');
  return out;
}

// The desktop has no descriptor of its own: a plain one that asks for the development push environment.
constexpr const char* kDescriptor =
    "<application>\n  <iPhone>\n    <Entitlements><![CDATA[\n      <key>aps-environment</key>\n"
    "      <string>development</string>\n    ]]></Entitlements>\n  </iPhone>\n</application>\n";

constexpr const char* kSimulatedPushToken = "5f1c0a9e3b7d42e6a8c1f0d9b2e4a7c35f1c0a9e3b7d42e6a8c1f0d9b2e4a7c3";

}  // namespace

System::System(const RuntimeConfig& config)
    : appServer_(config.appServer),
      pushServer_(config.pushServer),
      ios_(config.ios),
      os_(config.ios ? "iPhone OS" : "Linux"),
      manufacturer_(config.frontEnd),
      screen_{config.screenWidth, config.screenHeight},
      openBrowser_(config.openBrowser),
      application_(std::make_shared<EventDispatcher>()) {
  applicationDescriptor = kDescriptor;
  if (ios_) pushTokenSource = [] { return std::string(kSimulatedPushToken); };
}

System::~System() { reapBrowsers(); }

bool System::openURL(std::string_view url) {
  reapBrowsers();
  if (!browsable(url)) {
    if (refused_.emplace(url).second) std::cerr << "browser: refused address \"" << printable(url) << "\"\n";
    return false;
  }
  opened_.emplace_back(url);
  return !openBrowser_ || startBrowser(opened_.back());
}

// xdg-open without a shell: the address is one argument, whatever characters it holds.
bool System::startBrowser(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (failed) {
    static bool reported = false;
    if (!reported) std::cerr << "browser: cannot start " << program << ": " << std::strerror(failed) << '\n';
    reported = true;
    return false;
  }
  browsers_.push_back(pid);
  return true;
}

// Launchers end quickly; collect the ones that did so the process keeps no zombies, without ever waiting.
void System::reapBrowsers() {
  std::erase_if(browsers_, [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

bool System::share(std::string_view, std::string_view, std::string_view) { return false; }

void System::activate() {
  if (active_) return;
  active_ = true;
  dispatch(Event::ACTIVATE);
}

void System::deactivate() {
  if (!active_) return;
  active_ = false;
  dispatch(Event::DEACTIVATE);
}

void System::exiting() {
  if (exited_) return;
  exited_ = true;
  dispatch(Event::EXITING);
}

void System::dispatch(const char* type) {
  Event event(type);
  application_->dispatchEvent(event);
}

}  // namespace rt

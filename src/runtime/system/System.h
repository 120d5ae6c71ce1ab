#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "runtime/display/EventDispatcher.h"

namespace rt {

struct RuntimeConfig;

// What the device and the operating system offer the game: the browser, sharing, device facts, the
// application's life cycle and the servers it talks to.
class System {
 public:
  struct Resolution {
    int width = 0;
    int height = 0;
  };
  // Wishes the game states for the device; the desktop keeps them and does nothing with them.
  struct Hints {
    bool keepAwake = false;
    std::string renderQuality = "high";
    bool gestureInput = false;
    bool ambientAudio = false;
  };

  explicit System(const RuntimeConfig& config);
  ~System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  // Opens an http or https address in the system browser; false when the address is refused or no browser starts.
  bool openURL(std::string_view url);
  // Every address openURL accepted, in order.
  const std::vector<std::string>& openedURLs() const { return opened_; }

  // The desktop has no share dialog.
  bool shareSupported() const { return false; }
  bool share(std::string_view message, std::string_view url, std::string_view picture);

  Resolution screenResolution() const { return screen_; }
  const std::string& os() const { return os_; }
  const std::string& manufacturer() const { return manufacturer_; }
  bool isIOS() const { return ios_; }

  // ACTIVATE, DEACTIVATE and EXITING are dispatched here.
  EventDispatcher& application() { return *application_; }
  bool active() const { return active_; }
  // Called by the front ends when the window comes back, goes to the background and is closing.
  void activate();
  void deactivate();
  void exiting();
  // The game asks to end; the front end ends its loop.
  void exit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  Hints hints;

  // The application's descriptor as text; the push environment is declared in it.
  std::string applicationDescriptor;
  // What the device hands an app that subscribes to remote notifications: its token, or empty when it
  // refuses. On iOS a fixed simulated token; tests and the scripted player may put another source here.
  std::function<std::string()> pushTokenSource;

  const std::string& appServer() const { return appServer_; }
  const std::string& pushServer() const { return pushServer_; }

 private:
  bool startBrowser(const std::string& url);
  void reapBrowsers();
  void dispatch(const char* type);

  std::string appServer_;
  std::string pushServer_;
  bool ios_;
  std::string os_;
  std::string manufacturer_;
  Resolution screen_;
  bool openBrowser_;
  std::vector<std::string> opened_;
  std::set<std::string, std::less<>> refused_;
  std::vector<pid_t> browsers_;
  std::shared_ptr<EventDispatcher> application_;
  bool active_ = true;
  bool exited_ = false;
  bool quitRequested_ = false;
};

}  // namespace rt

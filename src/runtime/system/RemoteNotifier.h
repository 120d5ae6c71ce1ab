#pragma once

#include <memory>

#include "runtime/display/EventDispatcher.h"

namespace rt {

class Timer;

// A subscription to the system's remote notifications. subscribe() answers on the next event pump, never
// inside the call: a RemoteNotificationEvent TOKEN with the device token from System::pushTokenSource, or a
// STATUS with code "denied" (the source gave none) or "unsupported" (the system has no such service).
// Make it with std::make_shared: events are delivered to a subscriber held strongly.
class RemoteNotifier : public EventDispatcher {
 public:
  RemoteNotifier();
  ~RemoteNotifier() override;

  // Whether the running system delivers remote notifications in at least one style.
  static bool supported();

  void subscribe();
  // Drops an answer still to come.
  void unsubscribe();

 private:
  void answer();

  std::shared_ptr<Timer> pending_;
};

}  // namespace rt

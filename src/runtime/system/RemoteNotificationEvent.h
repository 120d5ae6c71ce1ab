#pragma once

#include <map>
#include <string>

#include "runtime/display/Event.h"

namespace rt {

// What the remote-notification service tells a subscriber: its device token, a notification that arrived
// while the app runs, or a status such as a refused subscription.
class RemoteNotificationEvent : public Event {
 public:
  static constexpr const char* TOKEN = "token";
  static constexpr const char* NOTIFICATION = "notification";
  static constexpr const char* STATUS = "status";

  using Event::Event;

  std::string token;
  std::string code;                         // of a status
  std::map<std::string, std::string> data;  // of a notification
};

}  // namespace rt

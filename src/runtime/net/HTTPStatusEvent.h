#pragma once

#include "runtime/display/Event.h"

namespace rt {

// The server answered; comes just before COMPLETE, whatever the status.
class HTTPStatusEvent : public Event {
 public:
  static constexpr const char* HTTP_STATUS = "httpStatus";

  explicit HTTPStatusEvent(int code) : Event(HTTP_STATUS), status(code) {}

  int status;
};

}  // namespace rt

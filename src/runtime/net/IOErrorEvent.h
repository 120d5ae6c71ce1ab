#pragma once

#include <string>

#include "runtime/net/ErrorEvent.h"

namespace rt {

// A request got no answer: no connection, a broken transfer, a timeout or an address it may not fetch.
class IOErrorEvent : public ErrorEvent {
 public:
  static constexpr const char* IO_ERROR = "ioError";

  explicit IOErrorEvent(std::string why) : ErrorEvent(std::move(why), IO_ERROR) {}
};

}  // namespace rt

#pragma once

#include <string>

#include "runtime/display/Event.h"

namespace rt {

// Something failed; `text` says what, for logs.
class ErrorEvent : public Event {
 public:
  static constexpr const char* ERROR = "error";

  explicit ErrorEvent(std::string why, std::string type = ERROR) : Event(std::move(type)), text(std::move(why)) {}

  std::string text;
};

}  // namespace rt

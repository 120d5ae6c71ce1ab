#pragma once

#include <string>

#include "runtime/display/Event.h"

namespace rt {

// A page navigates. LOCATION_CHANGING comes first; preventDefault() on it keeps the view where it is.
class LocationChangeEvent : public Event {
 public:
  static constexpr const char* LOCATION_CHANGING = "locationChanging";
  static constexpr const char* LOCATION_CHANGE = "locationChange";

  LocationChangeEvent(std::string type, std::string address) : Event(std::move(type)), location(std::move(address)) {}

  std::string location;
};

}  // namespace rt

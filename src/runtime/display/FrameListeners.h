#pragma once

#include <memory>
#include <vector>

namespace rt {

class EventDispatcher;
class Event;

// ENTER_FRAME listeners of the whole process, in registration order, whichever object they are on.
class FrameListeners {
 public:
  static FrameListeners& instance();
  void add(const EventDispatcher& on, std::weak_ptr<void> listener);
  // Calls every live listener once; listeners added meanwhile wait for the next frame.
  void run();

 private:
  struct Entry {
    const EventDispatcher* on;
    std::weak_ptr<const void> onLife;
    std::weak_ptr<void> listener;
  };
  std::vector<Entry> entries_;
};

}  // namespace rt

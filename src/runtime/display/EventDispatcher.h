#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Event.h"

namespace rt {

using ListenerId = std::uint64_t;

// Listeners never keep their owner alive: a listener with an owner is skipped and dropped once the owner
// has died. During a call the owner and the dispatcher are held strongly, so a handler may drop either.
// Objects that take listeners must be made through rt::make (or std::make_shared).
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  using Handler = std::function<void(Event&)>;

  EventDispatcher();
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  ListenerId addEventListener(std::string type, Handler handler, const EventDispatcher* owner = nullptr);

  // Member-function listener, weak on its owner. The handler is skipped for events of another class.
  template <class Owner, class E>
  ListenerId addEventListener(std::string type, Owner* owner, void (Owner::*method)(E&)) {
    return addEventListener(
        std::move(type),
        [owner, method](Event& e) {
          if (auto* typed = dynamic_cast<E*>(&e)) (owner->*method)(*typed);
        },
        owner);
  }
  template <class Owner>
  ListenerId addEventListener(std::string type, Owner* owner, void (Owner::*method)()) {
    return addEventListener(std::move(type), [owner, method](Event&) { (owner->*method)(); }, owner);
  }

  void removeEventListener(ListenerId id);
  // Removes every listener of `type` that `owner` added here.
  void removeEventListener(std::string_view type, const EventDispatcher* owner);
  bool hasEventListener(std::string_view type) const;

  // Calls this object's listeners only; display objects bubble (DisplayObject::dispatchEvent).
  virtual bool dispatchEvent(Event& event);

  // A token that expires when this object dies; listeners use it to see whether their owner lives.
  std::weak_ptr<const void> lifeToken() const { return life_; }

 protected:
  struct Listener {
    ListenerId id;
    std::string type;
    Handler handler;
    const EventDispatcher* owner;
    std::weak_ptr<const void> ownerLife;
    bool removed = false;
  };
  // Runs the listeners of event.type() on this object, as fixed when the call starts.
  void callListeners(Event& event);

 private:
  friend class FrameListeners;
  std::shared_ptr<const void> life_;
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace rt

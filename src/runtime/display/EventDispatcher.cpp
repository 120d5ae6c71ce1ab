/*
 * Stores listeners in the order they were added and calls those matching an event's type. Each
 * call works on a copy of the matching list, and a removed flag on the shared record tells running
 * loops to skip what was taken off meanwhile. ENTER_FRAME listeners are also registered with
 * FrameListeners, which holds them weakly.
 */
#include "runtime/display/EventDispatcher.h"

#include <algorithm>

#include "runtime/display/FrameListeners.h"

namespace rt {

namespace {
// Shared by all dispatchers, so an id from one object matches nothing on another.
ListenerId nextListenerId = 1;
}

// Only the token's lifetime matters, not its value: it expires when this member is destroyed with
// the object.
EventDispatcher::EventDispatcher() : life_(std::make_shared<char>(0)) {}

EventDispatcher::~EventDispatcher() = default;

ListenerId EventDispatcher::addEventListener(std::string type, Handler handler, const EventDispatcher* owner) {
  auto listener = std::make_shared<Listener>();
  listener->id = nextListenerId++;
  listener->type = std::move(type);
  listener->handler = std::move(handler);
  listener->owner = owner;
  if (owner) listener->ownerLife = owner->lifeToken();
  // The listener goes into both lists, but listeners_ holds the lasting reference, so removing it
  // there also lets the frame entry expire.
  if (listener->type == Event::ENTER_FRAME) FrameListeners::instance().add(*this, listener);
  listeners_.push_back(listener);
  return listener->id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& l) {
    if (l->id != id) return false;
    // A dispatch under way may hold its own copy of the pointer; erasing alone would not stop that
    // call.
    l->removed = true;
    return true;
  });
}

void EventDispatcher::removeEventListener(std::string_view type, const EventDispatcher* owner) {
  std::erase_if(listeners_, [&](const auto& l) {
    if (l->type != type || l->owner != owner) return false;
    l->removed = true;
    return true;
  });
}

// A listener whose owner has died still counts until a dispatch of its type drops it.
bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l->type == type; });
}

bool EventDispatcher::dispatchEvent(Event& event) {
  event.target_ = this;
  // Keeps this object alive if a handler releases the last outside reference.
  auto keep = weak_from_this().lock();
  callListeners(event);
  return !event.isDefaultPrevented();
}

void EventDispatcher::callListeners(Event& event) {
  std::vector<std::shared_ptr<Listener>> fixed;
  for (const auto& l : listeners_)
    if (l->type == event.type()) fixed.push_back(l);
  event.currentTarget_ = this;
  for (const auto& l : fixed) {
    if (l->removed) continue;
    std::shared_ptr<EventDispatcher> ownerHold;
    if (l->owner) {
      if (l->ownerLife.expired()) {
        removeEventListener(l->id);
        continue;
      }
      ownerHold = const_cast<EventDispatcher*>(l->owner)->weak_from_this().lock();
      if (!ownerHold) continue;  // still being built or already going away
    }
    auto handler = l->handler;  // the listener may remove itself while it runs
    handler(event);
    if (event.immediateStopped_) break;
  }
}

}  // namespace rt

/*
 * Runs ENTER_FRAME handlers straight from one process-wide list, without going through
 * dispatchEvent. Entries hold weak references, so run() first discards the dead ones and then
 * checks each again just before its call, because an earlier handler may have ended it.
 */
#include "runtime/display/FrameListeners.h"

#include <algorithm>

#include "runtime/display/EventDispatcher.h"

namespace rt {

FrameListeners& FrameListeners::instance() {
  static FrameListeners listeners;
  return listeners;
}

void FrameListeners::add(const EventDispatcher& on, std::weak_ptr<void> listener) {
  // The raw pointer says nothing about whether the object lives, so the token is stored with it
  // and tested before the pointer is used.
  entries_.push_back({&on, on.lifeToken(), std::move(listener)});
}

void FrameListeners::run() {
  std::erase_if(entries_, [](const Entry& e) { return e.onLife.expired() || e.listener.expired(); });
  // A handler may add listeners and reallocate entries_, so the loop runs over a copy.
  const auto fixed = entries_;
  for (const auto& entry : fixed) {
    if (entry.onLife.expired()) continue;
    auto listener = std::static_pointer_cast<EventDispatcher::Listener>(entry.listener.lock());
    if (!listener || listener->removed) continue;
    auto on = const_cast<EventDispatcher*>(entry.on)->weak_from_this().lock();
    if (!on) continue;
    std::shared_ptr<EventDispatcher> ownerHold;
    if (listener->owner) {
      if (listener->ownerLife.expired()) continue;
      ownerHold = const_cast<EventDispatcher*>(listener->owner)->weak_from_this().lock();
      if (!ownerHold) continue;
    }
    // Each listener gets a fresh event, so stopping it in one handler does not affect the next.
    Event event(Event::ENTER_FRAME);
    event.target_ = event.currentTarget_ = on.get();
    auto handler = listener->handler;
    handler(event);
  }
}

}  // namespace rt

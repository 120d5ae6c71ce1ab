#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/EventDispatcher.h"

namespace rt {

// Listeners that one owner put on other objects, taken off together (a screen that leaves). Targets are held
// weakly: one that died first is skipped.
class ListenerSet {
 public:
  ListenerSet() = default;
  ListenerSet(const ListenerSet&) = delete;
  ListenerSet& operator=(const ListenerSet&) = delete;
  ~ListenerSet() { clear(); }

  template <class Owner>
  void add(EventDispatcher& target, std::string type, Owner* owner, void (Owner::*method)()) {
    entries_.emplace_back(target.weak_from_this(), target.addEventListener(std::move(type), owner, method));
  }
  void clear() {
    for (const auto& [target, id] : entries_)
      if (auto held = target.lock()) held->removeEventListener(id);
    entries_.clear();
  }

 private:
  std::vector<std::pair<std::weak_ptr<EventDispatcher>, ListenerId>> entries_;
};

}  // namespace rt

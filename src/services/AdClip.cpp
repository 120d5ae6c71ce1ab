/*
 * Keeps an ad clip on the host's ad layer and shows or hides it by position: parking moves it off
 * the stage, moveHome brings it back to 0, 0.
 */
#include "services/AdClip.h"

#include <iostream>
#include <string>

#include "common/AdHost.h"
#include "runtime/library/SymbolDef.h"

namespace veltrana {

AdClip::AdClip(std::string_view symbol, AdHost& host) : rt::MovieClip(symbol), oya(host) {}

void AdClip::constructed() {
  rt::MovieClip::constructed();
  oya.adLayer().addChild(self());
}

rt::DisplayObjectContainer& AdClip::part(rt::DisplayObjectContainer& holder, std::string_view childName) {
  if (auto* found = holder.getChild<rt::DisplayObjectContainer>(childName)) return *found;
  std::cerr << "library: " << (symbol() ? symbol()->name : std::string("ad clip")) << " has no clip " << childName
            << "; using an empty one\n";
  auto standIn = rt::make<rt::MovieClip>();
  standIn->name = std::string(childName);
  holder.addChild(standIn);
  return *standIn;
}

// Adding a child that is already there moves it to the top of the layer.
void AdClip::raise() { oya.adLayer().addChild(self()); }

void AdClip::park() {
  x = PARKED;
  y = PARKED;
}

void AdClip::moveHome() {
  x = 0;
  y = 0;
}

// The parent check makes a second call, or one after the clip has moved elsewhere, do nothing.
void AdClip::leave() {
  if (parent() == &oya.adLayer()) oya.adLayer().removeChild(this);
}

}  // namespace veltrana

/*
 * Keeps a popup's state, visibility and place in step, and finds its parts by dotted path. The
 * typed lookups, setShown and dropTaps go through part, so a missing part makes them do nothing or
 * answer nullptr.
 */
#include "screens/PopClip.h"

#include <cstdio>

#include "runtime/display/Event.h"
#include "runtime/library/SymbolDef.h"
#include "runtime/text/TextField.h"

namespace veltrana {

PopClip::PopClip(std::string_view symbol, Closed closed) : rt::MovieClip(symbol), closed_(closed) {}

void PopClip::constructed() {
  rt::MovieClip::constructed();
  if (closed_ == Closed::OffStage) park();
}

std::optional<double> PopClip::inspect(std::string_view key) const {
  if (key == "stat") return stat;
  return rt::MovieClip::inspect(key);
}

void PopClip::showAtOrigin() {
  x = 0;
  y = 0;
  stat = 1;
  visible = true;
}

void PopClip::park() {
  stat = 0;
  visible = false;
  x = PARK_X;
}

void PopClip::holdOnFirstFrame(bool hides) {
  addFrameScript(1, [this, hides] {
    stop();
    if (hides) visible = false;
  });
  if (hides) addFrameScript(2, [this] { visible = true; });
}

rt::DisplayObject* PopClip::part(std::string_view path) {
  // For "_in.hint_board" the first pass finds "_in" in this popup, the second "hint_board" inside
  // that. An empty path answers the popup itself.
  rt::DisplayObject* at = this;
  for (std::string_view rest = path; at && !rest.empty();) {
    const auto dot = rest.find('.');
    // A part that cannot hold children ends the walk, and the full path counts as missing.
    const auto* holder = at->asContainer();
    at = holder ? holder->getChildByName(rest.substr(0, dot)) : nullptr;
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
  }
  // insert reports true for a new path, which keeps a lookup repeated every frame from flooding
  // stderr.
  if (!at && reported_.insert(std::string(path)).second)
    std::fprintf(stderr, "%s: no part %.*s in the library\n", symbol() ? symbol()->name.c_str() : "popup",
                 static_cast<int>(path.size()), path.data());
  return at;
}

rt::MovieClip* PopClip::clipPart(std::string_view path) {
  auto* p = part(path);
  return p ? p->asClip() : nullptr;
}

rt::TextField* PopClip::textPart(std::string_view path) { return dynamic_cast<rt::TextField*>(part(path)); }

void PopClip::setShown(std::string_view path, bool shown) {
  if (auto* p = part(path)) p->visible = shown;
}

void PopClip::dropTaps(std::string_view path) {
  if (auto* p = part(path)) p->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
}

}  // namespace veltrana

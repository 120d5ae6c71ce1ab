/*
 * Keeps the full intersection at the top, so current() needs no walk; reset must come before any
 * other call.
 */
#include "frontend/render/ClipStack.h"

namespace frontend {

void ClipStack::reset(const SDL_Rect& area) {
  stack_.assign(1, area);
}

bool ClipStack::push(const SDL_Rect& area) {
  SDL_Rect inside;
  if (!SDL_IntersectRect(&stack_.back(), &area, &inside)) return false;
  stack_.push_back(inside);
  return true;
}

void ClipStack::pop() {
  if (stack_.size() > 1) stack_.pop_back();
}

}  // namespace frontend

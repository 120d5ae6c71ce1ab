#include "frontend/render/ClipStack.h"

namespace frontend {

void ClipStack::reset(const SDL_Rect& area) {
  stack_.assign(1, area);
  apply();
}

bool ClipStack::push(const SDL_Rect& area) {
  SDL_Rect inside;
  if (!SDL_IntersectRect(&stack_.back(), &area, &inside)) return false;
  stack_.push_back(inside);
  apply();
  return true;
}

void ClipStack::pop() {
  if (stack_.size() > 1) stack_.pop_back();
  apply();
}

void ClipStack::apply() const { SDL_RenderSetClipRect(renderer_, &stack_.back()); }

}  // namespace frontend

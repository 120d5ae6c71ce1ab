/*
 * Records drawing calls as ops instead of making them, then replays the ones that matter for a
 * given area. fill and copy build an op, add stamps it with the clip of the moment, and list order
 * is paint order. changedSince compares two such lists to find the areas to repaint, and replay
 * starts an area from the last op that hides everything under it. Only run makes drawing calls on
 * the renderer.
 */
#include "frontend/render/DrawList.h"

#include <algorithm>

#include "frontend/render/ClipStack.h"
#include "frontend/render/TextureCache.h"

namespace frontend {

namespace {

// Beyond this many separate areas one box around them all costs less than a pass over the list for each.
constexpr std::size_t kMostAreas = 8;

bool same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool same(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  return a.has_value() == b.has_value() && (!a || same(*a, *b));
}

bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Keeps the areas free of overlap. A merged box is larger and may reach boxes already passed, so
// the search starts again: with 0..10 and 20..30 held on one row, 8..22 becomes 0..22 and then
// 0..30.
void join(std::vector<SDL_Rect>& areas, SDL_Rect area) {
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = areas.begin(); it != areas.end(); ++it) {
      if (!SDL_HasIntersection(&*it, &area)) continue;
      SDL_UnionRect(&*it, &area, &area);
      areas.erase(it);
      merged = true;
      break;
    }
  }
  areas.push_back(area);
  if (areas.size() <= kMostAreas) return;
  for (const SDL_Rect& a : areas) SDL_UnionRect(&a, &area, &area);
  areas.assign(1, area);
}

}  // namespace

bool DrawList::Op::operator==(const Op& o) const {
  return kind == o.kind && blend == o.blend && same(color, o.color) && texture == o.texture && serial == o.serial &&
         same(source, o.source) && same(dest, o.dest) && same(clip, o.clip) && flip == o.flip;
}

// Copies the clip, since the stack moves on, and drops an op with nothing to show, so touched is
// never empty in the list.
void DrawList::add(Op op) {
  op.clip = clip_.current();
  if (SDL_IntersectRect(&op.dest, &op.clip, &op.touched)) ops_.push_back(op);
}

void DrawList::fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend) {
  Op op;
  op.kind = Op::Kind::Fill;
  op.blend = blend;
  op.color = color;
  op.dest = rect;
  add(op);
}

void DrawList::copy(const CachedTexture& texture, const SDL_Rect* source, const SDL_Rect& dest, Uint8 alpha,
                    SDL_RendererFlip flip) {
  Op op;
  op.kind = Op::Kind::Copy;
  op.color.a = alpha;
  op.texture = texture.texture;
  op.serial = texture.serial;
  if (source) op.source = *source;
  op.dest = dest;
  op.flip = flip;
  const int fromW = source ? source->w : texture.width, fromH = source ? source->h : texture.height;
  op.scaled = flip != SDL_FLIP_NONE || fromW != dest.w || fromH != dest.h;
  add(op);
}

std::vector<SDL_Rect> DrawList::changedSince(const DrawList& before) const {
  const std::vector<Op>& now = ops_;
  const std::vector<Op>& was = before.ops_;
  std::size_t head = 0;
  while (head < now.size() && head < was.size() && now[head] == was[head]) ++head;
  std::size_t tail = 0;
  // The tail stops short of the head so that no op counts in both: from [A] to [A, A] the head is
  // 1, nothing is left of the old list, and the second A is repainted.
  while (tail < now.size() - head && tail < was.size() - head && now[now.size() - 1 - tail] == was[was.size() - 1 - tail])
    ++tail;
  std::vector<SDL_Rect> areas;
  for (std::size_t i = head; i + tail < now.size(); ++i) join(areas, now[i].touched);
  // Ops that are gone or have moved must have their old place painted over too.
  for (std::size_t i = head; i + tail < was.size(); ++i) join(areas, was[i].touched);
  return areas;
}

bool DrawList::scalesIn(const SDL_Rect& area) const {
  return std::any_of(ops_.begin(), ops_.end(), [&](const Op& op) { return op.scaled && SDL_HasIntersection(&op.touched, &area); });
}

std::size_t DrawList::coverOf(const SDL_Rect& area) const {
  for (std::size_t i = ops_.size(); i-- > 0;) {
    const Op& op = ops_[i];
    if (op.kind == Op::Kind::Fill && op.blend == SDL_BLENDMODE_NONE && inside(area, op.touched)) return i;
  }
  return ops_.size();
}

void DrawList::replay(SDL_Renderer* renderer, const SDL_Rect& area) const {
  std::size_t first = coverOf(area);
  if (first == ops_.size()) {
    first = 0;
    // A default Op is an unblended fill, so only its colour and boxes need setting.
    Op black;
    black.color = {0, 0, 0, 255};
    black.dest = black.clip = black.touched = area;
    black.run(renderer, area);
  }
  for (std::size_t i = first; i < ops_.size(); ++i) ops_[i].run(renderer, area);
}

void DrawList::Op::run(SDL_Renderer* renderer, const SDL_Rect& area) const {
  SDL_Rect within;
  if (!SDL_IntersectRect(&touched, &area, &within)) return;
  SDL_Rect cut;
  // Cannot be empty, as touched lies within clip. dest is passed whole and cut by the renderer's
  // clip, so the scale is the same whatever the area.
  SDL_IntersectRect(&clip, &area, &cut);
  SDL_RenderSetClipRect(renderer, &cut);
  if (kind == Kind::Fill) {
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &dest);
    return;
  }
  // Set for each copy because ops with different fades can share one texture.
  SDL_SetTextureAlphaMod(texture, color.a);
  const SDL_Rect* from = source ? &*source : nullptr;
  if (flip == SDL_FLIP_NONE)
    SDL_RenderCopy(renderer, texture, from, &dest);
  else
    SDL_RenderCopyEx(renderer, texture, from, &dest, 0, nullptr, flip);
}

}  // namespace frontend

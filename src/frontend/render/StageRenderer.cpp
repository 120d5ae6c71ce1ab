/*
 * Turns the display tree into a draw list and puts that on the target. draw walks the tree twice
 * with the same code: the first walk only finds the last thing that hides the whole stage, the
 * second lists what comes from there on. present then replays the list, in full or only over the
 * areas where it differs from the last frame's. Both walks share a counter that starts again at
 * zero, and the cover found by the first steers the second, so their order matters.
 */
#include "frontend/render/StageRenderer.h"

#include <algorithm>
#include <cstring>

#include "frontend/render/FontSet.h"
#include "frontend/render/Tint.h"
#include "frontend/render/WebViewPanels.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayChanges.h"
#include "runtime/display/Sprite.h"
#include "runtime/net/WebViews.h"
#include "runtime/text/TextField.h"

namespace frontend {

namespace {

// Software targets are plain memory that holds its pixels from one present to the next; what the others hold
// after a present is undefined.
bool keepsPicture(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer) : StageRenderer(renderer, FontSet::instance()) {}

StageRenderer::StageRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer),
      keepsPicture_(keepsPicture(renderer)),
      list_(clip_),
      shown_(clip_),
      text_(renderer, cache_, fonts, clip_, list_),
      art_(renderer, cache_, text_, clip_, list_) {}

void StageRenderer::draw(rt::Runtime& runtime, const StageFit& fit) {
  const SDL_Rect area = fit.area();
  const Affine stageAt{fit.scale, fit.scale, fit.x, fit.y};
  cover_.reset();
  clip_.reset(area);
  visitStage(runtime, stageAt, true);
  list_.clear();
  clip_.reset(area);
  visitStage(runtime, stageAt, false);
  std::vector<rt::ArtItem> panels = webViewPanels(runtime.webViews());
  drawWebViews(panels, stageAt);
  // The old picture can be built upon only if the target still holds it and the stage has not
  // moved.
  present(area, whole_ || !keepsPicture_ || !drawn_ || !(drawn_->fit == fit));
  drawn_ = Drawn{rt::DisplayChanges::generation(), fit, std::move(panels)};
  whole_ = false;
  // Swaps the ops, not the objects, so the painters go on writing to list_. shown_ is only
  // compared, never replayed, so its texture pointers need not stay alive.
  list_.swap(shown_);
  cache_.endFrame();
}

void StageRenderer::present(const SDL_Rect& area, bool whole) {
  std::vector<SDL_Rect> areas;
  if (!whole) {
    areas = list_.changedSince(shown_);
    // One changed area with a scaled copy in it is enough to redraw the stage whole; with no areas
    // at all nothing is drawn.
    whole = std::any_of(areas.begin(), areas.end(), [&](const SDL_Rect& a) { return list_.scalesIn(a); });
  }
  if (whole) {
    clearBands(area);
    areas.assign(1, area);
  }
  drawnPixels_ = 0;
  for (const SDL_Rect& a : areas) {  // within the stage: every call is clipped to it
    list_.replay(renderer_, a);
    drawnPixels_ += static_cast<long long>(a.w) * a.h;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void StageRenderer::visitStage(rt::Runtime& runtime, const Affine& stageAt, bool finding) {
  finding_ = finding;
  next_ = 0;
  for (const auto& child : runtime.stage().children()) drawObject(*child, stageAt, {});
}

// Black around the stage.
void StageRenderer::clearBands(const SDL_Rect& area) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const int right = area.x + area.w, bottom = area.y + area.h;
  // On 1920 x 1080 with the stage at 600, 0 and 720 x 1080, the side bands are 600 wide, and the
  // upper and lower ones have no height and are skipped.
  const SDL_Rect bands[] = {{0, 0, w, area.y}, {0, bottom, w, h - bottom}, {0, area.y, area.x, area.h},
                            {right, area.y, w - right, area.h}};
  for (const SDL_Rect& band : bands)
    if (band.w > 0 && band.h > 0) SDL_RenderFillRect(renderer_, &band);
}

bool StageRenderer::upToDate(rt::Runtime& runtime, const StageFit& fit) const {
  // The panel list is built last, only when the cheaper checks pass.
  return drawn_ && !whole_ && drawn_->generation == rt::DisplayChanges::generation() && drawn_->fit == fit &&
         drawn_->panels == webViewPanels(runtime.webViews());
}

void StageRenderer::drawObject(const rt::DisplayObject& object, const Affine& parentAt,
                               const rt::ColorTransform& parentTint) {
  if (!object.visible) return;
  const Affine at = parentAt.child(object);
  const rt::ColorTransform tint = nestTint(parentTint, object);
  // Leaves out the children too, in both walks alike, so the numbering in reached stays in step.
  if (at.degenerate() || fullyTransparent(tint)) return;
  if (const auto* field = dynamic_cast<const rt::TextField*>(&object)) {
    // Text takes a number but, passed as null, cannot be a cover.
    if (reached(nullptr, at, tint)) drawField(*field, at, tint);
    return;
  }
  if (const auto* sprite = dynamic_cast<const rt::Sprite*>(&object)) {
    drawArt(sprite->graphics, at, tint);
    if (const rt::Art* frame = sprite->frameArt()) drawArt(*frame, at, tint);
  }
  if (const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
    for (const auto& child : container->children()) drawObject(*child, at, tint);
}

void StageRenderer::drawField(const rt::TextField& field, const Affine& at, const rt::ColorTransform& tint) {
  if (!clip_.push(at.snap(field.contentBounds()))) return;
  text_.drawField(field, at, tint);
  clip_.pop();
}

void StageRenderer::drawArt(const rt::Art& art, const Affine& at, const rt::ColorTransform& tint) {
  for (const rt::ArtItem& item : art)
    if (reached(&item, at, tint)) art_.draw(item, at, tint);
}

// Numbers things the same way in both walks, so both must call it for the same things in the same
// order. With a cover at index 5 of 9, the first walk draws nothing and the second draws 5 to 8; a
// later cover overwrites an earlier one.
bool StageRenderer::reached(const rt::ArtItem* item, const Affine& at, const rt::ColorTransform& tint) {
  const std::size_t index = next_++;
  if (!finding_) return !cover_ || index >= *cover_;
  if (item && ArtPainter::covers(*item, at, tint, clip_.current())) cover_ = index;
  return false;
}

// Panels bypass reached: they come after the whole tree, so no cover can hide them.
void StageRenderer::drawWebViews(const std::vector<rt::ArtItem>& panels, const Affine& at) {
  for (const rt::ArtItem& panel : panels) art_.draw(panel, at, {});
}

}  // namespace frontend

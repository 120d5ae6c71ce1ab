#pragma once

#include <SDL.h>

#include "frontend/render/ArtPainter.h"
#include "frontend/render/ClipStack.h"
#include "frontend/render/StageFit.h"
#include "frontend/render/TextPainter.h"
#include "frontend/render/TextureCache.h"

namespace rt {
class DisplayObject;
class Runtime;
class TextField;
class WebViews;
}  // namespace rt

namespace frontend {

class FontSet;

// Draws the display tree onto any renderer: the window's and the software one of screenshots share it, so a
// screenshot is the picture a player sees. Order: parents first, children bottom to top, an object's own art
// under its children; web views last, over the stage.
class StageRenderer {
 public:
  explicit StageRenderer(SDL_Renderer* renderer);
  StageRenderer(SDL_Renderer* renderer, FontSet& fonts);
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Clears the target (bands and all) and draws one frame of the stage where `fit` places it.
  void draw(rt::Runtime& runtime, const StageFit& fit);

  TextureCache& cache() { return cache_; }

 private:
  void drawObject(const rt::DisplayObject& object, const Affine& parentAt, const rt::ColorTransform& parentTint);
  void drawField(const rt::TextField& field, const Affine& at, const rt::ColorTransform& tint);
  void drawWebViews(const rt::WebViews& views, const Affine& at);

  SDL_Renderer* renderer_;
  TextureCache cache_;
  ClipStack clip_;
  TextPainter text_;
  ArtPainter art_;
};

}  // namespace frontend

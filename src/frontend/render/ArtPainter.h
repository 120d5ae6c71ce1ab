#pragma once

#include <SDL.h>

#include <string>

#include "frontend/render/Affine.h"
#include "frontend/render/TextureCache.h"
#include "runtime/display/Art.h"

namespace frontend {

class ClipStack;
class DrawList;
class TextPainter;

// Draws placeholder art into a frame's draw list: opaque boxes as plain fills; see-through boxes and ellipses from textures
// cached per size and colour (faded with the texture's alpha); outlines centred on the edge; captions over
// their shape.
class ArtPainter {
 public:
  ArtPainter(SDL_Renderer* renderer, TextureCache& cache, TextPainter& text, const ClipStack& clip, DrawList& list);

  void draw(const rt::ArtItem& item, const Affine& at, const rt::ColorTransform& tint);
  // Whether the item's fill hides all of `area`: an opaque box, drawn without blending, over every pixel of it.
  static bool covers(const rt::ArtItem& item, const Affine& at, const rt::ColorTransform& tint, const SDL_Rect& area);

 private:
  void drawFill(const rt::ArtItem& item, const Affine& at, const rt::ColorTransform& tint);
  void drawLine(const rt::ArtItem& item, const Affine& at, const rt::ColorTransform& tint);
  void drawBoxLine(const SDL_Rect& outer, int thickX, int thickY, SDL_Color color);
  void drawSeeThroughBox(const SDL_Rect& box, SDL_Color color);
  CachedTexture solidTexture(int w, int h, SDL_Color color);
  void drawEllipse(const SDL_Rect& box, int ringX, int ringY, SDL_Color color);
  // An ellipse of one colour filling w x h with alpha as coverage; a ring of that thickness when ringX > 0.
  const CachedTexture* ellipseMask(int w, int h, int ringX, int ringY, SDL_Color color);
  bool onTarget(const SDL_Rect& box) const;

  SDL_Renderer* renderer_;
  TextureCache& cache_;
  TextPainter& text_;
  const ClipStack& clip_;
  DrawList& list_;
};

}  // namespace frontend

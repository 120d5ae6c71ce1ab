#pragma once

#include <SDL.h>

namespace frontend {

class DrawList;
struct CachedTexture;

// Lists a copy of a texture to `dst`, faded by `alpha`, only the part inside `clip`. A scaled copy is cut down
// to what shows first: SDL's software renderer would otherwise build a temporary surface of the whole
// destination, which for a zoomed picture means megabytes a frame (and for an absurd size, an allocation that
// fails).
void blitClipped(DrawList& list, const CachedTexture& texture, const SDL_Rect& dst, const SDL_Rect& clip,
                 Uint8 alpha = 255, SDL_RendererFlip flip = SDL_FLIP_NONE);

}  // namespace frontend

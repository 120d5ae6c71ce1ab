#pragma once

#include <SDL.h>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geom.h"

namespace frontend {

// The colour a solid colour takes on screen under a colour transform; `alpha` is the colour's own opacity.
SDL_Color tint(rt::Color color, double alpha, const rt::ColorTransform& transform);

// An object's alpha folded into its own colour transform, applied under its parent's.
rt::ColorTransform nestTint(const rt::ColorTransform& parent, const rt::DisplayObject& object);

// Whether nothing drawn under this transform can show (children cannot raise it again).
bool fullyTransparent(const rt::ColorTransform& transform);

}  // namespace frontend

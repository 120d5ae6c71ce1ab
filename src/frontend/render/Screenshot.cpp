/*
 * Draws one frame through a StageRenderer made for that picture alone, so it has its own cache and
 * draw list and paints the stage whole. capture builds the picture and save writes it out; a
 * failed capture has already been reported, so save adds no second line.
 */
#include "frontend/render/Screenshot.h"

#include <SDL_image.h>

#include <iostream>

#include "frontend/render/StageRenderer.h"
#include "runtime/Runtime.h"

namespace frontend {

namespace {

struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

void report(const std::string& what, const char* why) { std::cerr << "screenshot " << what << ": " << why << "\n"; }

}  // namespace

// Drawn in the format of a window's surface, where SDL's software blending is fastest, then handed out as RGBA.
SurfacePtr Screenshot::capture(rt::Runtime& runtime) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, rt::Stage::WIDTH, rt::Stage::HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    report("of the stage", SDL_GetError());
    return nullptr;
  }
  // Declared after the surface it draws into, so it is destroyed first.
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    report("of the stage", SDL_GetError());
    return nullptr;
  }
  StageRenderer stage(renderer.get());
  stage.draw(runtime, StageFit{});
  // Flushes drawing that SDL may still hold queued, before the pixels are read.
  SDL_RenderPresent(renderer.get());
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) report("of the stage", SDL_GetError());
  return rgba;
}

bool Screenshot::save(rt::Runtime& runtime, const std::string& path) {
  SurfacePtr picture = capture(runtime);
  if (!picture) return false;
  if (IMG_SavePNG(picture.get(), path.c_str()) != 0) {
    report(path, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace frontend

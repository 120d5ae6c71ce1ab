#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "frontend/render/ArtPainter.h"
#include "frontend/render/ClipStack.h"
#include "frontend/render/DrawList.h"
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
// under its children; web views last, over the stage. What lies under an opaque box filling the whole stage is
// not drawn at all: it could not show. On a software target, which keeps its picture, a frame after the first
// is drawn again only where its draw list differs from the last one's.
class StageRenderer {
 public:
  explicit StageRenderer(SDL_Renderer* renderer);
  StageRenderer(SDL_Renderer* renderer, FontSet& fonts);
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Brings the target up to one frame of the stage where `fit` places it (the bands black).
  void draw(rt::Runtime& runtime, const StageFit& fit);
  // Whether the last frame drawn still shows the stage as it stands at `fit`: nothing in the display tree
  // changed since, the stage sits where it sat, the web-view panels are the same, and the target kept it.
  bool upToDate(rt::Runtime& runtime, const StageFit& fit) const;
  // The target lost its picture (the window was resized, say): the next frame is drawn whole.
  void invalidate() { whole_ = true; }
  // Target pixels the last frame drew again.
  long long drawnPixels() const { return drawnPixels_; }

  TextureCache& cache() { return cache_; }

 private:
  void drawObject(const rt::DisplayObject& object, const Affine& parentAt, const rt::ColorTransform& parentTint);
  void drawField(const rt::TextField& field, const Affine& at, const rt::ColorTransform& tint);
  // Walks the tree in drawing order: finding the last cover, or listing what is drawn from it on.
  void visitStage(rt::Runtime& runtime, const Affine& stageAt, bool finding);
  // Puts the frame's draw list on the target: whole, or where it differs from the last frame's.
  void present(const SDL_Rect& area, bool whole);
  void clearBands(const SDL_Rect& area);
  void drawArt(const rt::Art& art, const Affine& at, const rt::ColorTransform& tint);
  // Counts one more thing in drawing order; true when it is to be drawn (finding: false, noting a cover).
  bool reached(const rt::ArtItem* item, const Affine& at, const rt::ColorTransform& tint);
  void drawWebViews(const std::vector<rt::ArtItem>& panels, const Affine& at);

  struct Drawn {
    std::uint64_t generation = 0;
    StageFit fit;
    std::vector<rt::ArtItem> panels;
  };

  SDL_Renderer* renderer_;
  bool keepsPicture_;
  TextureCache cache_;
  ClipStack clip_;
  DrawList list_;
  DrawList shown_;  // the last frame's list, whose picture the target holds
  TextPainter text_;
  ArtPainter art_;
  bool finding_ = false;
  std::size_t next_ = 0;   // things met so far in drawing order
  std::optional<std::size_t> cover_;  // the last that hides the whole stage
  std::optional<Drawn> drawn_;
  bool whole_ = true;
  long long drawnPixels_ = 0;
};

}  // namespace frontend

#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace frontend {

class ClipStack;
struct CachedTexture;

// One frame's drawing as the renderer calls it: plain fills and texture copies, each with the clip it is drawn
// in. Two frames' lists tell exactly which pixels can differ (where a call differs, or is there in only one),
// so a target that keeps its picture is drawn again only there; the same calls give the same pixels however
// the target is cut up, except scaled copies, which SDL samples from where the clip starts.
class DrawList {
 public:
  explicit DrawList(const ClipStack& clip) : clip_(clip) {}

  void clear() { ops_.clear(); }
  void swap(DrawList& other) { ops_.swap(other.ops_); }
  // Both in the clip current when called; an empty or clipped-away call is left out.
  void fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend);
  // `source` null: the whole texture; `alpha` fades it.
  void copy(const CachedTexture& texture, const SDL_Rect* source, const SDL_Rect& dest, Uint8 alpha,
            SDL_RendererFlip flip);

  // Areas where this list's picture can differ from `before`'s: what lies under calls they do not share,
  // between the longest common start and end. Overlapping areas are joined; many become one.
  std::vector<SDL_Rect> changedSince(const DrawList& before) const;
  // Whether a scaled copy lands in `area` (drawn there alone it could come out other than in the whole).
  bool scalesIn(const SDL_Rect& area) const;
  // Draws the part of the picture inside `area`: black, unless an opaque fill covers it, then every call.
  void replay(SDL_Renderer* renderer, const SDL_Rect& area) const;

 private:
  struct Op {
    enum class Kind : std::uint8_t { Fill, Copy };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color color{};  // a copy's alpha in color.a
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;  // the texture's, which a new texture at a freed address does not share
    std::optional<SDL_Rect> source;
    SDL_Rect dest{};
    SDL_Rect clip{};
    SDL_Rect touched{};  // dest within clip
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool scaled = false;

    bool operator==(const Op& other) const;
    void run(SDL_Renderer* renderer, const SDL_Rect& area) const;
  };

  // The last call that paints over all of `area` without blending; what comes before it cannot show there.
  std::size_t coverOf(const SDL_Rect& area) const;
  void add(Op op);

  const ClipStack& clip_;
  std::vector<Op> ops_;
};

}  // namespace frontend

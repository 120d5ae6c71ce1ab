/*
 * Plain value types for positions, boxes and colours, compared and combined by value. Boxes are
 * half-open and ignore empty partners when joined, which lets bounds be gathered starting from a
 * default Rect.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const Rect&) const = default;

  // Zero or negative size on either axis counts as empty, so a line with length but no thickness
  // is empty too.
  bool empty() const { return width <= 0 || height <= 0; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  // Left and top edges are inside, right and bottom are not: a box at 0 with width 10 holds x 0
  // but not 10, so neighbours never both claim a point.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  // Some point lies inside both; boxes that only touch do not overlap.
  bool overlaps(const Rect& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
  Rect united(const Rect& o) const {
    // An empty box must not pull the result towards its position. Joining 0,0,10,10 with 20,5,5,5
    // gives 0,0,25,10.
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
};

// 0xRRGGBB.
using Color = std::uint32_t;

// Multipliers then offsets, per channel, as authoring tools apply them.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  bool operator==(const ColorTransform&) const = default;
  bool identity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }
  // Applies `inner` first, then this one.
  ColorTransform concat(const ColorTransform& inner) const {
    ColorTransform r;
    r.redMultiplier = redMultiplier * inner.redMultiplier;
    r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    // The outer multiplier also scales the inner offset. Inner times 2 plus 20, then outer times
    // 0.5 plus 10, becomes times 1 plus 20: a value of 100 gives 120 either way. Nothing is
    // clamped between the steps.
    r.redOffset = redOffset + redMultiplier * inner.redOffset;
    r.greenOffset = greenOffset + greenMultiplier * inner.greenOffset;
    r.blueOffset = blueOffset + blueMultiplier * inner.blueOffset;
    r.alphaOffset = alphaOffset + alphaMultiplier * inner.alphaOffset;
    return r;
  }
};

}  // namespace rt

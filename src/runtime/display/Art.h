#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Geom.h"

namespace rt {

// One placeholder shape: a filled or outlined box or ellipse with an optional caption naming what a real
// picture would show. A fill takes touches even at fill alpha 0 (invisible tap areas); an outline alone does not.
struct ArtItem {
  enum class Shape { Box, Ellipse };
  Shape shape = Shape::Box;
  Rect rect;
  std::optional<Color> fill;
  double fillAlpha = 1;
  std::optional<Color> line;
  double lineWidth = 1;
  std::string caption;
  Color captionColor = 0xFFFFFF;
  double captionSize = 20;

  bool operator==(const ArtItem&) const = default;
};

using Art = std::vector<ArtItem>;

Rect artBounds(const Art& art);
bool artHit(const Art& art, Point p);

}  // namespace rt

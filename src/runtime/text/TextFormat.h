#pragma once

#include "runtime/display/Geom.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

// How a field's text looks where markup says nothing else.
struct TextFormat {
  double size = 12;  // pixels
  Color color = 0x000000;
  TextAlign align = TextAlign::Left;
  double leading = 0;  // extra pixels between lines
  bool bold = false;
};

}  // namespace rt

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Geom.h"
#include "runtime/text/Markup.h"

namespace rt {

class FontEngine;

// Empty space between a field's box and its text, on every side.
constexpr double kTextGutter = 2;
// Rounding error forgiven when deciding whether text fits a width or a height.
constexpr double kTextFitSlack = 1e-6;

// Laid-out text in the field's own coordinates, ready to draw. A run is drawn with its first glyph's
// origin at x and its baseline at the line's y + ascent; front ends draw with kerning off so that glyphs
// fall on the advances measured here.
struct TextRun {
  std::string text;  // UTF-8
  Color color = 0;
  double size = 12;
  bool bold = false;
  double x = 0;
  double width = 0;
};

struct TextLine {
  double y = 0;       // top, before scrolling
  double height = 0;  // the tallest run's line height, without leading
  double ascent = 0;  // the tallest run's ascent
  double width = 0;   // trailing spaces of a wrapped line left out
  std::vector<TextRun> runs;
};

struct TextLayout {
  std::vector<TextLine> lines;  // at least one, even for empty text
  double textWidth = 0;
  double textHeight = 0;
};

struct LayoutOptions {
  std::optional<double> wrapWidth;  // none: lines end at line breaks only
  double leading = 0;
  bool bold = false;
  double emptySize = 12;  // the size an empty text's line takes
};

// Breaks styled text into lines (left-aligned, x from the gutter) with the font's real advances.
TextLayout layOutText(const StyledText& text, const LayoutOptions& options, FontEngine& fonts);
// Moves each line within a box of `boxWidth` (gutters included); lines wider than the box stay left.
void alignLines(TextLayout& layout, TextAlign align, double boxWidth);

}  // namespace rt

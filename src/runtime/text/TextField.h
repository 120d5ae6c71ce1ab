#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextLayout.h"

namespace rt {

struct TextDef;

// How an auto-sized field takes its text's size: which edge stays put (Center keeps the middle).
enum class AutoSize { None, Left, Center, Right };

// A box of text, plain or in markup, with Flash-style line scrolling. The box has a 2-pixel gutter on
// every side. Layout is worked out when first needed and kept until the text, format or box changes;
// auto-sized fields and scrolled fields lay out at once, since that moves the box or the first line.
class TextField : public DisplayObject {
 public:
  TextField() = default;

  // An authored field; its text is markup.
  static std::shared_ptr<TextField> fromDef(const TextDef& def);

  // The characters shown, line breaks as '\n' (markup removed).
  const std::string& text() const;
  // Shown literally, '<' and all; shows from the first line.
  void setText(std::string_view text);
  // The markup last set, or the plain text escaped.
  std::string htmlText() const;
  void setHtmlText(std::string_view markup);

  const TextFormat& defaultTextFormat() const { return format_; }
  void setDefaultTextFormat(const TextFormat& format);
  // A single-line field ignores <br> in markup; line breaks in the text itself always break.
  bool multiline() const { return multiline_; }
  void setMultiline(bool on);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize mode);

  // The box, not the scale.
  double width() const override;
  double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;
  Rect contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }

  double textWidth() const { return layout().textWidth; }
  double textHeight() const { return layout().textHeight; }

  // Lines count from 1. scrollV is the first line shown, bottomScrollV the last whole line shown (at
  // least the first), maxScrollV the largest first line that still shows the last line.
  int numLines() const { return static_cast<int>(layout().lines.size()); }
  int scrollV() const { return scrollV_; }
  // Clamped to 1..maxScrollV(); a change dispatches Event::SCROLL.
  void setScrollV(int line);
  int bottomScrollV() const;
  int maxScrollV() const;
  // How far the layout moves up on screen for the current scroll position.
  double scrollOffset() const;

  const TextLayout& layout() const;

 private:
  void setContent(std::string source, bool markup);
  // Something the layout depends on changed.
  void invalidate();
  // The same for a setting that changes what the field shows.
  void reflow();
  void applyAutoSize();
  void changeScrollV(int line);
  // Whole lines that fit the box when `first` (0-based) is the top line; at least one.
  int linesShownFrom(int first) const;

  std::string source_;
  bool markup_ = false;
  TextFormat format_;
  bool multiline_ = false;
  bool wordWrap_ = false;
  AutoSize autoSize_ = AutoSize::None;
  double boxWidth_ = 100;
  double boxHeight_ = 100;
  int scrollV_ = 1;

  mutable bool stale_ = true;
  mutable TextLayout layout_;
  mutable std::string plain_;
};

}  // namespace rt

/*
 * Keeps a text field's source, box and scroll line, and works out the layout when something asks
 * for it. Changes of content, format or size go through invalidate(), which marks the layout
 * stale, fits an auto-sized box and pulls the scroll line back into range. layout() then parses,
 * breaks and aligns the text, and the measuring and scrolling methods read its result. Scroll
 * lines count from 1, the layout's lines from 0.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "runtime/library/SymbolDef.h"
#include "runtime/text/FontEngine.h"
#include "runtime/text/Markup.h"

namespace rt {

namespace {

// The library reader has already complained about any other name.
TextAlign alignNamed(std::string_view name) {
  if (name == "center") return TextAlign::Center;
  if (name == "right") return TextAlign::Right;
  return TextAlign::Left;
}

// A box size in own coordinates for a size on screen.
double unscaled(double size, double scale) {
  // The sign of a mirrored scale is ignored: 100 on screen at scale -2 is a box of 50. A zero
  // scale keeps the size as given.
  double box = scale == 0 ? size : size / std::abs(scale);
  return std::isfinite(box) ? std::max(0.0, box) : 0.0;
}

}  // namespace

std::shared_ptr<TextField> TextField::fromDef(const TextDef& def) {
  auto field = std::make_shared<TextField>();
  TextFormat format;
  format.size = def.size;
  format.color = def.color;
  format.align = alignNamed(def.align);
  format.leading = def.leading;
  field->format_ = format;
  field->multiline_ = def.multiline;
  field->wordWrap_ = def.wordWrap;
  field->setWidth(def.width);
  field->setHeight(def.height);
  field->setHtmlText(def.text);
  return field;
}

const std::string& TextField::text() const {
  // plain_ is refreshed only by layout(), so it may be out of date until this call.
  layout();
  return plain_;
}

void TextField::setText(std::string_view text) { setContent(std::string(text), false); }

std::string TextField::htmlText() const { return markup_ ? source_ : escapeMarkup(source_); }

void TextField::setHtmlText(std::string_view markup) { setContent(std::string(markup), true); }

void TextField::setContent(std::string source, bool markup) {
  int before = scrollV_;
  // The same text again (a countdown or a typed line set every frame) shows nothing new.
  if (before != 1 || markup != markup_ || source != source_) pictureChanged();
  source_ = std::move(source);
  markup_ = markup;
  // Set before invalidate(), which would otherwise send a SCROLL of its own for a shorter text.
  // The event below goes out once, after the new content is in place.
  scrollV_ = 1;
  invalidate();
  if (before != 1) {
    Event scrolled(Event::SCROLL);
    dispatchEvent(scrolled);
  }
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
  format_ = format;
  reflow();
}

void TextField::setMultiline(bool on) {
  multiline_ = on;
  reflow();
}

void TextField::setWordWrap(bool on) {
  wordWrap_ = on;
  reflow();
}

void TextField::setAutoSize(AutoSize mode) {
  autoSize_ = mode;
  reflow();
}

// The box is stored unscaled, so a later change of scale changes the reported width and not the
// wrapping.
double TextField::width() const { return boxWidth_ * std::abs(scaleX); }
double TextField::height() const { return boxHeight_ * std::abs(scaleY); }

void TextField::setWidth(double w) {
  boxWidth_ = unscaled(w, scaleX);
  reflow();
}

void TextField::setHeight(double h) {
  boxHeight_ = unscaled(h, scaleY);
  reflow();
}

void TextField::reflow() {
  pictureChanged();
  invalidate();
}

void TextField::invalidate() {
  // Has to come first, because both steps below read the layout. The box is fitted before the
  // scroll line, whose limit depends on the box height.
  stale_ = true;
  if (autoSize_ != AutoSize::None) applyAutoSize();
  if (scrollV_ > 1) changeScrollV(std::min(scrollV_, maxScrollV()));
}

// The box takes the text's size; without wrapping the width follows too, the anchored edge staying put.
void TextField::applyAutoSize() {
  const TextLayout& l = layout();
  double w = wordWrap_ ? boxWidth_ : l.textWidth + 2 * kTextGutter;
  // At scale 1, a box shrinking from 100 to 60 grows by -40: centred, x moves right by 20;
  // right-anchored, by 40.
  double grow = (w - boxWidth_) * scaleX;
  if (autoSize_ == AutoSize::Center) x -= grow / 2;
  if (autoSize_ == AutoSize::Right) x -= grow;
  boxWidth_ = w;
  boxHeight_ = l.textHeight + 2 * kTextGutter;
}

void TextField::setScrollV(int line) { changeScrollV(std::clamp(line, 1, maxScrollV())); }

void TextField::changeScrollV(int line) {
  if (line == scrollV_) return;
  scrollV_ = line;
  pictureChanged();
  Event scrolled(Event::SCROLL);
  dispatchEvent(scrolled);
}

int TextField::linesShownFrom(int first) const {
  const auto& lines = layout().lines;
  double room = boxHeight_ - 2 * kTextGutter + kTextFitSlack;
  double top = lines[first].y;
  int shown = 0;
  // Counts whole lines only: with room for 40, lines of 15 end at 15, 30 and 45, so two are shown.
  // A first line taller than the box still counts as one.
  for (auto i = static_cast<std::size_t>(first); i < lines.size(); ++i, ++shown)
    if (lines[i].y + lines[i].height - top > room) break;
  return std::max(1, shown);
}

int TextField::bottomScrollV() const { return scrollV_ - 1 + linesShownFrom(scrollV_ - 1); }

int TextField::maxScrollV() const {
  const auto& lines = layout().lines;
  double room = boxHeight_ - 2 * kTextGutter + kTextFitSlack;
  double bottom = lines.back().y + lines.back().height;
  std::size_t first = lines.size() - 1;
  while (first > 0 && bottom - lines[first - 1].y <= room) --first;
  return static_cast<int>(first) + 1;
}

// Shifting the text up by this much puts the first shown line one gutter below the top of the box.
double TextField::scrollOffset() const { return layout().lines[scrollV_ - 1].y - kTextGutter; }

const TextLayout& TextField::layout() const {
  if (!stale_) return layout_;
  StyledText content = markup_ ? parseMarkup(source_, format_, multiline_) : plainText(source_, format_);
  plain_ = content.plain();
  LayoutOptions options;
  if (wordWrap_) options.wrapWidth = boxWidth_ - 2 * kTextGutter;
  options.leading = format_.leading;
  options.bold = format_.bold;
  options.emptySize = format_.size;
  layout_ = layOutText(content, options, FontEngine::instance());
  // applyAutoSize() sets the box only after this layout and does not lay out again, so the lines
  // are aligned to the width the box is about to take.
  bool boxFollowsText = autoSize_ != AutoSize::None && !wordWrap_;
  alignLines(layout_, format_.align, boxFollowsText ? layout_.textWidth + 2 * kTextGutter : boxWidth_);
  stale_ = false;
  return layout_;
}

}  // namespace rt

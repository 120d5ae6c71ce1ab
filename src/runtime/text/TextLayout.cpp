#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "runtime/text/FontEngine.h"
#include "runtime/text/Unicode.h"

namespace rt {

namespace {

struct Glyph {
  char32_t c;
  std::uint32_t span;
  std::uint32_t offset;  // in its span's text
  double advance;
};

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// The fewest characters a wrapped paragraph's last line holds where it can.
constexpr std::size_t kShortestTail = 2;

// Spaces hang at the end of a line, so a line may break after them but never before one; CJK text
// breaks between any two characters, except before a closing mark, which stays with what it closes.
bool breakBetween(char32_t before, char32_t after) {
  if (isSpace(after) || closesPhrase(after)) return false;
  return isSpace(before) || isCjk(before) || isCjk(after);
}

class LineBuilder {
 public:
  LineBuilder(const StyledText& text, const LayoutOptions& options, FontEngine& fonts)
      : text_(text), options_(options), fonts_(fonts) {}

  TextLayout build() {
    measure();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= glyphs_.size(); ++i) {
      if (i < glyphs_.size() && glyphs_[i].c != U'\n') continue;
      paragraph(start, i);
      start = i + 1;
    }
    const TextLine& last = out_.lines.back();
    out_.textHeight = last.y + last.height - kTextGutter;
    return std::move(out_);
  }

 private:
  void measure() {
    std::size_t total = 0;
    for (const StyledSpan& span : text_.spans) total += span.text.size();
    glyphs_.reserve(total);
    for (std::uint32_t s = 0; s < text_.spans.size(); ++s) {
      const StyledSpan& span = text_.spans[s];
      for (std::uint32_t i = 0; i < span.text.size(); ++i) {
        char32_t c = span.text[i];
        glyphs_.push_back({c, s, i, c == U'\n' ? 0 : fonts_.advance(c, span.size, options_.bold)});
      }
    }
  }

  // One paragraph: the glyphs in [start, end), which holds no line break.
  void paragraph(std::size_t start, std::size_t end) {
    if (start == end) {
      emptyLine(end);
      return;
    }
    while (start < end) {
      std::size_t cut = keepTailCompany(start, wrapEnd(start, end), end);
      line(start, cut, cut < end);
      start = cut;
    }
  }

  // A paragraph's last line never holds one character alone ("吗。" under a full line): when the rest after `cut`
  // is that short, the line ends at the break before, so the character takes its neighbour down with it.
  std::size_t keepTailCompany(std::size_t start, std::size_t cut, std::size_t end) const {
    if (cut >= end || wrapEnd(cut, end) != end || characters(cut, end) >= kShortestTail) return cut;
    for (std::size_t b = cut - 1; b > start; --b)
      if (breakBetween(glyphs_[b - 1].c, glyphs_[b].c)) return wrapEnd(b, end) == end ? b : cut;
    return cut;
  }

  // Characters in [start, end), not counting spaces and closing marks.
  std::size_t characters(std::size_t start, std::size_t end) const {
    return static_cast<std::size_t>(std::count_if(glyphs_.begin() + static_cast<std::ptrdiff_t>(start),
                                                  glyphs_.begin() + static_cast<std::ptrdiff_t>(end),
                                                  [](const Glyph& g) { return !isSpace(g.c) && !closesPhrase(g.c); }));
  }

  // Where the line that starts at `start` has to end so that it fits the wrap width.
  std::size_t wrapEnd(std::size_t start, std::size_t end) const {
    if (!options_.wrapWidth) return end;
    double width = 0;
    std::size_t lastBreak = start;
    for (std::size_t i = start; i < end; ++i) {
      const Glyph& g = glyphs_[i];
      if (i > start && breakBetween(glyphs_[i - 1].c, g.c)) lastBreak = i;
      if (i > start && !isSpace(g.c) && width + g.advance > *options_.wrapWidth + kTextFitSlack)
        return lastBreak > start ? lastBreak : hangClosingMarks(i, end);
      width += g.advance;
    }
    return end;
  }

  // A line too narrow to break anywhere before glyph `at`: closing marks there hang past its edge rather than
  // start the next line.
  std::size_t hangClosingMarks(std::size_t at, std::size_t end) const {
    while (at < end && closesPhrase(glyphs_[at].c)) ++at;
    return at;
  }

  // The glyphs in [start, end) as one line, a run for each stretch of one span.
  void line(std::size_t start, std::size_t end, bool wrapped) {
    TextLine line;
    double x = kTextGutter;
    double inkEnd = x;
    for (std::size_t i = start, j = start; i < end; i = j) {
      const StyledSpan& span = text_.spans[glyphs_[i].span];
      TextRun run{{}, span.color, span.size, options_.bold, x, 0};
      for (; j < end && glyphs_[j].span == glyphs_[i].span; ++j) {
        run.width += glyphs_[j].advance;
        if (!isSpace(glyphs_[j].c)) inkEnd = x + run.width;
      }
      run.text = encodeUtf8(std::u32string_view(span.text).substr(glyphs_[i].offset, j - i));
      x += run.width;
      fit(line, run.size);
      line.runs.push_back(std::move(run));
    }
    line.width = (wrapped ? inkEnd : x) - kTextGutter;
    add(std::move(line));
  }

  // An empty line takes the size of the break that made it (the field's size when there is no text).
  void emptyLine(std::size_t breakAt) {
    TextLine line;
    std::size_t from = breakAt < glyphs_.size() ? breakAt : breakAt - 1;
    fit(line, glyphs_.empty() ? options_.emptySize : text_.spans[glyphs_[from].span].size);
    add(std::move(line));
  }

  // Grows the line to hold text of `size` on a shared baseline.
  void fit(TextLine& line, double size) const {
    FontMetrics m = fonts_.metrics(size, options_.bold);
    double descent = std::max(line.height - line.ascent, m.lineHeight - m.ascent);
    line.ascent = std::max(line.ascent, m.ascent);
    line.height = line.ascent + descent;
  }

  void add(TextLine line) {
    line.y = y_;
    y_ += line.height + options_.leading;
    out_.textWidth = std::max(out_.textWidth, line.width);
    out_.lines.push_back(std::move(line));
  }

  const StyledText& text_;
  const LayoutOptions& options_;
  FontEngine& fonts_;
  std::vector<Glyph> glyphs_;
  TextLayout out_;
  double y_ = kTextGutter;
};

}  // namespace

TextLayout layOutText(const StyledText& text, const LayoutOptions& options, FontEngine& fonts) {
  return LineBuilder(text, options, fonts).build();
}

void alignLines(TextLayout& layout, TextAlign align, double boxWidth) {
  if (align == TextAlign::Left) return;
  double room = boxWidth - 2 * kTextGutter;
  double share = align == TextAlign::Center ? 0.5 : 1;
  for (TextLine& line : layout.lines) {
    double shift = std::max(0.0, room - line.width) * share;
    for (TextRun& run : line.runs) run.x += shift;
  }
}

}  // namespace rt

/*
 * Turns markup or plain text into spans of one colour and size. The parser walks the source once,
 * offering each '<' to tag() and each '&' to entity(); what they decline is taken as text. Font
 * tags push and pop a stack of styles, and emitted text takes the style on top. Text is decoded
 * from UTF-8 as it is emitted, and neighbouring pieces of equal style are merged into one span.
 */
#include "runtime/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <optional>
#include <utility>

#include "runtime/text/Unicode.h"

namespace rt {

namespace {

struct Style {
  Color color;
  double size;
};

constexpr double kMinSize = 1;
constexpr double kMaxSize = 500;

bool sameStyle(const StyledSpan& span, const Style& style) {
  return span.color == style.color && span.size == style.size;
}

// Appends text in a style, extending the last span when the style is the same.
void append(StyledText& out, const Style& style, std::u32string_view text) {
  if (text.empty()) return;
  // Merging keeps "a&amp;b" as one span, although the parser emits it in three pieces.
  if (out.spans.empty() || !sameStyle(out.spans.back(), style)) out.spans.push_back({{}, style.color, style.size});
  out.spans.back().text.append(text);
}

// Text with "\r\n", "\r" and "\n" all made '\n'.
std::u32string withUnixBreaks(std::u32string text) {
  // Compacts in place: `w` never overtakes `r`, so no unread character is overwritten. "a\r\nb\rc"
  // shrinks from six characters to five, "a\nb\nc".
  std::size_t w = 0;
  for (std::size_t r = 0; r < text.size(); ++r) {
    if (text[r] == U'\r' && r + 1 < text.size() && text[r + 1] == U'\n') continue;
    text[w++] = text[r] == U'\r' ? U'\n' : text[r];
  }
  text.resize(w);
  return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // With both ends given, std::equal is false for different lengths, so "fonts" does not match
  // "font". The casts matter because tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::optional<std::uint32_t> parseNumber(std::string_view digits, int base) {
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // The whole string has to be digits of the base: an empty string, trailing characters or a value
  // beyond 32 bits gives nothing rather than a partial number.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<Color> parseColor(std::string_view value) {
  // Exactly six digits must follow the '#': "#FF8000" gives 0xFF8000, while "#F80" is refused.
  if (value.size() != 7 || value[0] != '#') return std::nullopt;
  return parseNumber(value.substr(1), 16);
}

std::optional<double> parseSize(std::string_view value) {
  double size = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // Written as !(size > 0) so that NaN, which from_chars can read from "nan", is refused along
  // with zero and negatives. A positive size out of range is clamped instead: 0.5 becomes 1 and
  // 900 becomes 500.
  if (value.empty() || error != std::errc() || end != value.data() + value.size() || !(size > 0)) return std::nullopt;
  return std::clamp(size, kMinSize, kMaxSize);
}

std::optional<char32_t> namedEntity(std::string_view name) {
  static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
      {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}};
  for (const auto& [entity, c] : kNamed)
    if (name == entity) return c;
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  bool hex = name[1] == 'x' || name[1] == 'X';
  auto code = parseNumber(name.substr(hex ? 2 : 1), hex ? 16 : 10);
  if (!code) return std::nullopt;
  // A number that parses but names no character (zero, a surrogate, above 0x10FFFF) becomes the
  // replacement character, whereas an unknown name returns nothing and stays in the text as typed.
  bool valid = *code > 0 && *code <= 0x10FFFF && !(*code >= 0xD800 && *code <= 0xDFFF);
  return valid ? static_cast<char32_t>(*code) : kReplacementChar;
}

// Reads "name=value" pairs of a tag; values may be quoted with either quote or bare.
class AttributeReader {
 public:
  explicit AttributeReader(std::string_view text) : text_(text) {}

  // Stops at the first thing that is not a name, even if more pairs follow it. A name without '='
  // comes with an empty value, which parseColor and parseSize refuse. Both views point into the
  // tag's source text.
  bool next(std::string_view& name, std::string_view& value) {
    skipSpaces();
    std::size_t start = pos_;
    while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
    if (pos_ == start) return false;
    name = text_.substr(start, pos_ - start);
    value = {};
    skipSpaces();
    if (pos_ < text_.size() && text_[pos_] == '=') {
      ++pos_;
      skipSpaces();
      value = readValue();
    }
    return true;
  }

 private:
  void skipSpaces() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
  }

  std::string_view readValue() {
    if (pos_ >= text_.size()) return {};
    char quote = text_[pos_];
    bool quoted = quote == '"' || quote == '\'';
    std::size_t start = quoted ? pos_ + 1 : pos_;
    std::size_t end = quoted ? text_.find(quote, start) : start;
    if (!quoted)
      while (end < text_.size() && !isSpace(text_[end])) ++end;
    // An unclosed quote leaves `end` at npos; the value then runs to the end of the tag.
    end = std::min(end, text_.size());
    // Steps over the closing quote as well: reading "12" with its quotes from position 0 takes
    // characters 1 and 2 and leaves pos_ at 4.
    pos_ = std::min(end + (quoted ? 1 : 0), text_.size());
    return text_.substr(start, end - start);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

class MarkupParser {
 public:
  MarkupParser(std::string_view source, const TextFormat& format, bool lineBreakTags)
      : source_(source), lineBreakTags_(lineBreakTags), styles_{{format.color, format.size}} {}

  StyledText parse() {
    while (pos_ < source_.size()) {
      char c = source_[pos_];
      // tag() and entity() move pos_ only when they return true, so a refused character is still
      // there for text().
      if (c == '<' && tag()) continue;
      if (c == '&' && entity()) continue;
      if (c == '\r' || c == '\n') {
        lineBreak();
        continue;
      }
      text();
    }
    return std::move(out_);
  }

 private:
  void emit(std::u32string_view text) { append(out_, styles_.back(), text); }

  // Everything up to the next character that means something in markup (a lone '<' or '&' too).
  void text() {
    // The search starts one past pos_, so a refused '<' or '&' is itself consumed and the loop
    // always advances. Stopping only at ASCII characters never splits a UTF-8 sequence.
    std::size_t end = source_.find_first_of("<&\r\n", pos_ + 1);
    if (end == std::string_view::npos) end = source_.size();
    emit(decodeUtf8(source_.substr(pos_, end - pos_)));
    pos_ = end;
  }

  void lineBreak() {
    bool crlf = source_[pos_] == '\r' && pos_ + 1 < source_.size() && source_[pos_ + 1] == '\n';
    pos_ += crlf ? 2 : 1;
    emit(U"\n");
  }

  bool entity() {
    std::size_t semicolon = source_.find(';', pos_ + 1);
    constexpr std::size_t kLongest = 10;
    // Leaves at most nine characters between '&' and ';', enough for "#x10FFFF". A stray '&' is
    // thus not paired with a semicolon far down the text.
    if (semicolon == std::string_view::npos || semicolon - pos_ > kLongest) return false;
    auto c = namedEntity(source_.substr(pos_ + 1, semicolon - pos_ - 1));
    if (!c) return false;
    if (*c == U'\r') c = U'\n';  // &#13; breaks a line like the character itself
    // Goes straight to the output and is not parsed again, so "&lt;br&gt;" shows as "<br>" instead
    // of breaking the line.
    emit(std::u32string_view(&*c, 1));
    pos_ = semicolon + 1;
    return true;
  }

  // A tag starts with a letter or '/' right after '<' and ends at the next '>'; anything else is text.
  bool tag() {
    std::size_t close = source_.find('>', pos_ + 1);
    // "<>" is text; refusing it here also makes sure that inner[0] exists.
    if (close == std::string_view::npos || pos_ + 1 == close) return false;
    std::string_view inner = source_.substr(pos_ + 1, close - pos_ - 1);
    bool closing = inner[0] == '/';
    if (closing) inner.remove_prefix(1);
    // In "a<b <br>" the first '<' finds the '>' of the later tag. The '<' inside gives that away,
    // so "<b " stays text and "<br>" is still recognised.
    if (inner.empty() || !std::isalpha(static_cast<unsigned char>(inner[0])) ||
        inner.find('<') != std::string_view::npos)
      return false;
    // Needed for bare values: in <font size=20/> the value would otherwise be "20/", which
    // parseSize refuses.
    if (inner.back() == '/') inner.remove_suffix(1);
    std::size_t nameEnd = 0;
    while (nameEnd < inner.size() && isNameChar(inner[nameEnd])) ++nameEnd;
    apply(inner.substr(0, nameEnd), inner.substr(nameEnd), closing);
    pos_ = close + 1;
    return true;
  }

  void apply(std::string_view name, std::string_view attributes, bool closing) {
    if (equalsIgnoringCase(name, "br")) {
      if (lineBreakTags_ && !closing) emit(U"\n");
    } else if (equalsIgnoringCase(name, "font")) {
      if (closing)
        closeFont();
      else
        openFont(attributes);
    }
  }

  void openFont(std::string_view attributes) {
    // Starts from the enclosing style, so an attribute that is missing or malformed is inherited.
    Style style = styles_.back();
    AttributeReader reader(attributes);
    std::string_view name, value;
    while (reader.next(name, value)) {
      if (equalsIgnoringCase(name, "color")) style.color = parseColor(value).value_or(style.color);
      if (equalsIgnoringCase(name, "size")) style.size = parseSize(value).value_or(style.size);
    }
    // Pushed even when nothing changed, so that the matching closing tag pops this entry and not
    // an outer one.
    styles_.push_back(style);
  }

  // A stray closing tag never pops the field's own format.
  void closeFont() {
    if (styles_.size() > 1) styles_.pop_back();
  }

  std::string_view source_;
  bool lineBreakTags_;
  // Innermost style last. The first entry is the field's own format and is never popped, which
  // keeps back() valid.
  std::vector<Style> styles_;
  std::size_t pos_ = 0;
  StyledText out_;
};

}  // namespace

std::string StyledText::plain() const {
  std::string out;
  for (const auto& span : spans) appendUtf8(out, span.text);
  return out;
}

StyledText parseMarkup(std::string_view markup, const TextFormat& format, bool lineBreakTags) {
  return MarkupParser(markup, format, lineBreakTags).parse();
}

StyledText plainText(std::string_view text, const TextFormat& format) {
  StyledText out;
  append(out, {format.color, format.size}, withUnixBreaks(decodeUtf8(text)));
  return out;
}

std::string escapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte is fine for UTF-8, since the bytes of longer sequences never equal these
  // ASCII characters.
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace rt

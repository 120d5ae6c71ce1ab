#include "runtime/text/Unicode.h"

namespace rt {

namespace {

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length and payload bits of a sequence by its first byte; 0 when it cannot start one.
int sequenceLength(unsigned char lead, char32_t& bits) {
  if (lead < 0x80) return bits = lead, 1;
  if (lead >= 0xC2 && lead <= 0xDF) return bits = lead & 0x1F, 2;
  if (lead >= 0xE0 && lead <= 0xEF) return bits = lead & 0x0F, 3;
  if (lead >= 0xF0 && lead <= 0xF4) return bits = lead & 0x07, 4;
  return 0;
}

// The smallest code point that needs `length` bytes: anything below is an overlong form.
constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};

// Decodes one sequence at the start of `bytes`; returns the bytes used (at least 1).
std::size_t decodeOne(std::string_view bytes, char32_t& out) {
  char32_t c = 0;
  int length = sequenceLength(static_cast<unsigned char>(bytes[0]), c);
  out = kReplacementChar;
  if (length == 0 || bytes.size() < static_cast<std::size_t>(length)) return 1;
  for (int i = 1; i < length; ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    if (!continuation(b)) return 1;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 1;
  out = c;
  return static_cast<std::size_t>(length);
}

}  // namespace

std::u32string decodeUtf8(std::string_view bytes) {
  // Never more code points than bytes: sized once, trimmed at the end.
  std::u32string out(bytes.size(), U'\0');
  char32_t* p = out.data();
  while (!bytes.empty()) bytes.remove_prefix(decodeOne(bytes, *p++));
  out.resize(static_cast<std::size_t>(p - out.data()));
  return out;
}

namespace {

char32_t encodable(char32_t c) { return c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? kReplacementChar : c; }

std::size_t encodedLength(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// Writes one encodable code point; returns the byte after it.
char* writeUtf8(char* p, char32_t c) {
  std::size_t length = encodedLength(c);
  static constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
  for (std::size_t i = length - 1; i > 0; --i, c >>= 6) p[i] = static_cast<char>(0x80 | (c & 0x3F));
  p[0] = static_cast<char>(length == 1 ? c : kLead[length] | c);
  return p + length;
}

}  // namespace

// Sized first and written through a pointer: layout encodes every run of every line this way.
void appendUtf8(std::string& out, std::u32string_view chars) {
  std::size_t bytes = 0;
  for (char32_t c : chars) bytes += encodedLength(encodable(c));
  std::size_t old = out.size();
  out.resize(old + bytes);
  char* p = out.data() + old;
  for (char32_t c : chars) p = writeUtf8(p, encodable(c));
}

std::string encodeUtf8(std::u32string_view chars) {
  std::string out;
  appendUtf8(out, chars);
  return out;
}

bool isCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||   // hangul jamo
         (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, CJK punctuation, kana, unified ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||   // vertical and compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||
         (c >= 0x20000 && c <= 0x3FFFF);   // supplementary ideographs
}

bool closesPhrase(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。、！？；：」』）】》〉”’…—～．,.!?;:)]}~";
  return kClosing.find(c) != std::u32string_view::npos;
}

}  // namespace rt

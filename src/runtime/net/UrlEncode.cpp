/*
 * Converts between raw bytes and percent-encoded text, one byte at a time, so a multi-byte UTF-8
 * character becomes several escapes.
 */
#include "runtime/net/UrlEncode.h"

namespace rt {

namespace {

// ASCII only, whatever the locale says about bytes above 0x7F.
bool unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string urlEncode(std::string_view text) {
  constexpr const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    if (unreserved(ch)) {
      out += ch;
    } else {
      out += '%';
      // Where char is signed, a byte above 0x7F would be negative and index outside the hex table.
      const auto byte = static_cast<unsigned char>(ch);
      out += hex[byte >> 4];
      out += hex[byte & 0xF];
    }
  }
  return out;
}

std::string urlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // An escape needs two more characters, so a "%4" at the end is copied as it stands.
    const int high = ch == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low >= 0) {
      // "%2F" gives 2 * 16 + 15 = 47, which is '/'.
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += ch == '+' ? ' ' : ch;
    }
  }
  return out;
}

}  // namespace rt

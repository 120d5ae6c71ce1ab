#include "runtime/net/UrlEncode.h"

namespace rt {

namespace {

// ASCII only, whatever the locale says about bytes above 0x7F.
bool unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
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
      const auto byte = static_cast<unsigned char>(ch);
      out += hex[byte >> 4];
      out += hex[byte & 0xF];
    }
  }
  return out;
}

}  // namespace rt

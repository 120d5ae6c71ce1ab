/*
 * Builds form-encoded text pair by pair and finds single values in such text, leaving the escaping
 * to urlEncode() and urlDecode().
 */
#include "runtime/net/QueryString.h"

#include "runtime/net/UrlEncode.h"

namespace rt {

QueryString& QueryString::add(std::string_view key, std::string_view value) {
  if (!text_.empty()) text_ += '&';
  text_ += urlEncode(key);
  text_ += '=';
  text_ += urlEncode(value);
  return *this;
}

std::optional<std::string> QueryString::find(std::string_view query, std::string_view key) {
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    const std::size_t equals = pair.find('=');
    // Splitting comes before decoding, so an escaped %26 or %3D stays inside its key or value.
    if (urlDecode(pair.substr(0, equals)) == key)
      return equals == std::string_view::npos ? std::string() : urlDecode(pair.substr(equals + 1));
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
  }
  return std::nullopt;
}

}  // namespace rt

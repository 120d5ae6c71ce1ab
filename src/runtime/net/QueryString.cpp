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

}  // namespace rt

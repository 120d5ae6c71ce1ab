#pragma once

#include <string>
#include <string_view>

namespace rt {

// key=value pairs joined by '&', both sides percent-encoded: QueryString().add("a", "1").add("b", "x y").str().
class QueryString {
 public:
  QueryString& add(std::string_view key, std::string_view value);
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

}  // namespace rt

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// key=value pairs joined by '&', both sides percent-encoded: QueryString().add("a", "1").add("b", "x y").str().
class QueryString {
 public:
  QueryString& add(std::string_view key, std::string_view value);
  const std::string& str() const { return text_; }

  // The decoded value of the first pair named `key` in a form-encoded text; nullopt when there is none.
  static std::optional<std::string> find(std::string_view query, std::string_view key);

 private:
  std::string text_;
};

}  // namespace rt

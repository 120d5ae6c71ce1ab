/*
 * Compares percent-encoding with a table of texts and their escaped forms, then checks that
 * chained pairs become a query string with names and values both escaped.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/net/QueryString.h"
#include "runtime/net/UrlEncode.h"

namespace rt {
namespace {

TEST(UrlEncode, KeepsUnreservedAndEscapesEveryOtherByte) {
  const struct {
    std::string text;
    std::string encoded;
  } cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"&=?", "%26%3D%3F"},
      {"/+%#", "%2F%2B%25%23"},
      {"END 01\n", "END%2001%0A"},
      {"你好", "%E4%BD%A0%E5%A5%BD"},
      {"\xFF", "%FF"},  // not UTF-8: still one escape per byte
      {std::string("a\0b", 3), "a%00b"},
  };
  for (const auto& c : cases) EXPECT_EQ(urlEncode(c.text), c.encoded) << c.text;
}

TEST(QueryString, JoinsEncodedPairsInOrder) {
  // No pairs give an empty string, while a pair with an empty value keeps its name and equals
  // sign, as in "empty=".
  EXPECT_EQ(QueryString().str(), "");
  EXPECT_EQ(QueryString().add("app_id", "qv-app").add("in msg", "a&b=c").add("empty", "").str(),
            "app_id=qv-app&in%20msg=a%26b%3Dc&empty=");
}

}  // namespace
}  // namespace rt

#pragma once

#include <string>
#include <string_view>

namespace rt {

constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes UTF-8; every byte that does not start a well-formed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view bytes);
// Code points that UTF-8 cannot carry (surrogates, beyond U+10FFFF) are written as U+FFFD.
void appendUtf8(std::string& out, std::u32string_view chars);
std::string encodeUtf8(std::u32string_view chars);

// Han, kana, hangul, CJK punctuation and full-width forms: one em wide, and a line may break on
// either side of them.
bool isCjk(char32_t c);
// Marks that close what stands before them (，。」…… and their half-width kin): no line may start with one.
bool closesPhrase(char32_t c);

}  // namespace rt

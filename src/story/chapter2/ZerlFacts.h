#pragma once

#include <string>

#include "core/Page.h"

namespace veltrana::zerl {

// What her room shows and what her quizzes on the outing ask: one source for both ends.

// The accessory brand on the paper bag in her room; the brand quiz writes it exactly as option BRAND_PICK.
inline constexpr const char* BRAND = "露露米";
inline constexpr int BRAND_PICK = 3;
SentakuTexts brandQuiz();

// Her birthday, as her album writes it; the birthday quiz offers four July days, the right one at BIRTHDAY_PICK.
inline constexpr int BIRTH_YEAR = 2003;
inline constexpr int BIRTH_MONTH = 7;
inline constexpr int BIRTH_DAY = 24;
inline constexpr int BIRTHDAY_PICK = 2;
inline constexpr int BIRTHDAY_QUIZ_DAYS[] = {8, 12, BIRTH_DAY, 28};
// "7月24日"
std::string monthDay(int day);
// "2003.7.24"
std::string albumDate();
SentakuTexts birthdayQuiz();

}  // namespace veltrana::zerl

#include "story/chapter2/ZerlFacts.h"

#include <cstddef>

namespace veltrana::zerl {

// Near misses: the brand with a middle dot and one or two characters more.
SentakuTexts brandQuiz() {
  const std::string brand = BRAND;
  SentakuTexts options = {brand + "·娜", brand + "·亚", brand + "·莉亚", ""};
  options[BRAND_PICK] = brand;
  return options;
}

std::string monthDay(int day) { return std::to_string(BIRTH_MONTH) + "月" + std::to_string(day) + "日"; }

std::string albumDate() {
  return std::to_string(BIRTH_YEAR) + "." + std::to_string(BIRTH_MONTH) + "." + std::to_string(BIRTH_DAY);
}

SentakuTexts birthdayQuiz() {
  SentakuTexts options;
  for (std::size_t k = 0; k < options.size(); ++k) options[k] = monthDay(BIRTHDAY_QUIZ_DAYS[k]);
  return options;
}

}  // namespace veltrana::zerl

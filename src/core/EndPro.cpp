/*
 * Answers look-ups in fixed tables that tie ending and bad end numbers to section numbers and
 * titles. A number is simply a position in its table, and an unknown one gives -1 or an empty text
 * instead of an access outside the table.
 */
#include "core/EndPro.h"

#include <algorithm>

namespace veltrana {

namespace {

// Null for a position outside the table: with 39 entries, 38 gives the last one, while 39 and -1
// give null.
template <class T, std::size_t N>
const T* entry(const std::array<T, N>& table, int n) {
  return n >= 0 && n < static_cast<int>(N) ? &table[static_cast<std::size_t>(n)] : nullptr;
}

template <std::size_t N>
std::string text(const std::array<std::string_view, N>& table, int n) {
  const auto* t = entry(table, n);
  return t ? std::string(*t) : std::string();
}

}  // namespace

// The order is the numbering: section 3 is bad end 0 and section 102 is bad end 6. Moving an entry
// renumbers the bad ends after it.
const std::array<int, EndPro::BADEND_NUM> EndPro::badEndSectionNo = {
    3,   4,   7,   10,  16,  17,  102, 103, 107, 111, 203, 204, 209, 212, 215, 217, 303, 309, 310, 312,
    313, 318, 320, 321, 407, 408, 410, 411, 417, 420, 421, 502, 503, 504, 510, 512, 513, 516, 518,
};

const std::array<int, EndPro::END_NUM> EndPro::endPlaySectionNo = {700, 800, 900, 1000, 1100, 1200, 1300, 1400};

const std::array<std::string_view, EndPro::END_NUM> EndPro::TITLE1 = {
    "confrontation ending",
    "good end of the former girlfriend",
    "good end of the current girlfriend",
    "normal end of the former girlfriend",
    "normal end of the current girlfriend",
    "bad end of the former girlfriend",
    "bad end of the current girlfriend",
    "lonely end",
};

const std::array<std::string_view, EndPro::END_NUM> EndPro::TITLE2 = {
    "「维斯塔隆」",         "「红耳环」",         "「甜美的生活」",       "\"da capo\"",
    "「曾期望过的世界」", "「他和她的消失」", "\"PRESENT FOR YOU\"", "「然后谁都不在了」",
};

// The inverse of getBadEndSctNo: 102 gives 6, and 6 gives 102 back.
int EndPro::getBadEndNo(int sctNo) {
  const auto it = std::find(badEndSectionNo.begin(), badEndSectionNo.end(), sctNo);
  return it == badEndSectionNo.end() ? -1 : static_cast<int>(it - badEndSectionNo.begin());
}

int EndPro::getBadEndSctNo(int badEndNo) {
  const int* sct = entry(badEndSectionNo, badEndNo);
  return sct ? *sct : -1;
}

int EndPro::getEndSctNo(int endNo) {
  const int* sct = entry(endPlaySectionNo, endNo);
  return sct ? *sct : -1;
}

std::string EndPro::getTitle1(int endNo) { return text(TITLE1, endNo); }

std::string EndPro::getTitle2(int endNo) { return text(TITLE2, endNo); }

}  // namespace veltrana

#pragma once

#include "core/Main.h"

namespace veltrana::ending {

// The two meters as the last chapter reads them: 50 and more is deep suspicion, 9 and less next to none.
inline constexpr int GIWAKU_HIGH = 50;
inline constexpr int GIWAKU_LOW = 10;

inline int zerlGiwaku() { return Main::giwakuArray[0]; }
inline int imaGiwaku() { return Main::giwakuArray[1]; }
inline bool high(int giwaku) { return giwaku >= GIWAKU_HIGH; }
inline bool low(int giwaku) { return giwaku < GIWAKU_LOW; }

// The first section of each run the branch leads to.
inline constexpr int RUN_BOTH_SUSPECT = 601;
inline constexpr int RUN_CHOOSE_ONE = 602;
inline constexpr int RUN_CHOOSE_ANY = 603;

// The last choice, in its index order.
inline constexpr int PICK_ZERL = 0;
inline constexpr int PICK_IMA = 1;
inline constexpr int PICK_NONE = 2;
inline constexpr const char* CHOICE_ZERL = "选择瑟兰娜";
inline constexpr const char* CHOICE_IMA = "选择现女友";
inline constexpr const char* CHOICE_NONE = "不选择";

// 601, 602 and 603 open on the same words: he begins to say it and breaks off.
inline constexpr const char* TODAY_I_WILL = "今天，我要……";

}  // namespace veltrana::ending

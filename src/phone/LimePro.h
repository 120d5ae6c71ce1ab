#pragma once

#include <array>
#include <span>
#include <string>

namespace veltrana {

// The interactive LIME messages: for each of 200 slots the heroine's text, three replies and the change
// each reply makes to her suspicion meter. Slots 0 to 99 are the former girlfriend's, 100 to 199 the current
// girlfriend's; a number outside them belongs to nobody and reads empty.
class LimePro {
 public:
  static constexpr int TALK_INDEX_ZERL = 0;
  static constexpr int TALK_INDEX_IMA = 100;
  static constexpr int CHARA_NO_ZERL = 0;
  static constexpr int CHARA_NO_IMA = 1;
  static constexpr int TALK_INDEX_NUM = 200;
  static constexpr int SENTAKU_NUM_MAX = 3;

  // 0 or 1 by range alone, -1 outside 0..199.
  static int getLimeCharaNo(int limeNo);
  static const std::string& getLimeText(int limeNo);
  // Three entries inside 0..199 (empty texts and zeros in an unused slot), none outside.
  static std::span<const std::string> getSentakuArray(int limeNo);
  static std::span<const int> getGiwakuArray(int limeNo);

 private:
  struct Entry {
    std::string text;
    std::array<std::string, SENTAKU_NUM_MAX> sentaku;
    std::array<int, SENTAKU_NUM_MAX> giwaku{};
  };
  static const std::array<Entry, TALK_INDEX_NUM>& table();
  static const Entry* find(int limeNo);
};

}  // namespace veltrana

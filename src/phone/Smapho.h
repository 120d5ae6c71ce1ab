#pragma once

#include <array>

#include "runtime/display/MovieClip.h"

namespace veltrana {

class LanePageHome;
class LanePageLode;
class LanePageTalk;
class PhonePop;

// The phone body inside the messenger popup: switches between the home page and the two talk pages and
// keeps, per heroine, whether a message came since the last clear and whether it was answered.
class Smapho : public rt::MovieClip {
 public:
  static constexpr int TALK_PAGE_NUM = 2;

  Smapho();

  // 0 home page, 1 talk page of heroine 0, 2 talk page of heroine 1.
  int pageStat = 0;
  std::array<int, TALK_PAGE_NUM> talkFlgArray{};
  std::array<int, TALK_PAGE_NUM> replyFlgArray{};

  void _start(PhonePop* pop);
  void _remove();
  void _open();
  void setTalk(int limeNo);
  void openTalkPage(int charaNo);
  void closeTalkPage(int charaNo);
  void closeAllTalkPage();
  void kidoku(int charaNo);
  void setReply(int charaNo, int giwaku);
  void setReply2();
  void _clear();
  void play_loop();

  LanePageHome* homePage() const { return home_; }
  LanePageLode* loadingPage() const { return loading_; }
  LanePageTalk* talkPage(int charaNo) const;

 private:
  static bool isChara(int charaNo) { return charaNo >= 0 && charaNo < TALK_PAGE_NUM; }

  PhonePop* pop_ = nullptr;
  LanePageHome* home_ = nullptr;
  LanePageLode* loading_ = nullptr;
  std::array<LanePageTalk*, TALK_PAGE_NUM> talkPages_{};
};

}  // namespace veltrana

#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"

namespace rt {
class TextField;
}

namespace veltrana {

class RePanel;
class Smapho;

// One heroine's talk page: her latest message in her bubble, the player's answer in his, and the reply
// panel. After a reply that moves her meter it waits half a second and then has the result shown.
class LanePageTalk : public rt::MovieClip {
 public:
  static constexpr int DISP_CNT_MAX = 15;

  LanePageTalk();

  int index = 0;
  std::string limeText;
  std::vector<std::string> sentakuArray;
  std::vector<int> giwakuArray;
  int sentakuNo = -1;
  // 0 idle, 1 waiting to show the result, 2 result shown.
  int replyStat = 0;
  int dispCnt = 0;

  void _start(Smapho* smapho, int charaNo);
  void _remove();
  void _open();
  void _close();
  void setTalk(const std::string& text, std::span<const std::string> sentaku, std::span<const int> giwaku);
  void setReply(int k);
  void clearTalk();
  void play_loop();

  RePanel* rePanel() const { return rePanel_; }
  rt::DisplayObjectContainer* herBubble() const { return herBubble_; }
  rt::DisplayObjectContainer* myBubble() const { return myBubble_; }
  rt::MovieClip* backBtn() const { return backBtn_; }
  static rt::TextField* bubbleText(rt::DisplayObjectContainer* bubble);

 private:
  void tapBack();
  static void showBubble(rt::DisplayObjectContainer* bubble, const std::string& text);

  Smapho* smapho_ = nullptr;
  RePanel* rePanel_ = nullptr;
  rt::DisplayObjectContainer* herBubble_ = nullptr;
  rt::DisplayObjectContainer* myBubble_ = nullptr;
  rt::MovieClip* backBtn_ = nullptr;
};

}  // namespace veltrana

#pragma once

#include <array>
#include <span>
#include <string>

#include "runtime/display/MovieClip.h"

namespace rt {
class TextField;
}

namespace veltrana {

class LanePageTalk;

// The reply panel of a talk page: a toggle that shows whether a message waits, and three reply buttons that
// slide in when the panel opens. A message is answered once: a pick shuts the panel and empties it.
class RePanel : public rt::MovieClip {
 public:
  static constexpr int SENTAKU_NUM = 3;

  RePanel();

  // 0 shut, 1 opening, 2 open, 3 shutting.
  int stat = 0;
  // 1 while a message awaits its answer.
  int setFlg = 0;

  void _start(LanePageTalk* talkPage);
  void _remove();
  void _set(std::span<const std::string> sentakuArray);
  void _clear();

  rt::MovieClip* reBtn() const { return reBtn_; }
  rt::MovieClip* sentakuBtn(int k) const { return buttons_[static_cast<std::size_t>(k)]; }
  std::optional<double> inspect(std::string_view key) const override;

 private:
  void tapToggle();
  void tapSentaku(int k);
  void endOpening();
  void endShutting();
  void shut();
  void showButtons(bool on);
  rt::TextField* buttonText(int k) const;

  LanePageTalk* talkPage_ = nullptr;
  rt::MovieClip* reBtn_ = nullptr;
  std::array<rt::MovieClip*, SENTAKU_NUM> buttons_{};
};

}  // namespace veltrana

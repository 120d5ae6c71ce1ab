#pragma once

#include <string>

#include "runtime/display/MovieClip.h"

namespace veltrana {

// The phone that the story plays by itself: LIME's home list with unread marks, or one heroine's chat in
// four bubble slots with photos and a call overlay. Every change comes from the page shown; it takes no input
// and changes no meter.
class PhonePop2 : public rt::MovieClip {
 public:
  static constexpr int FUKIDASHI_NUM = 4;
  static constexpr int FRAME_HOME = 1;
  static constexpr int FRAME_ORE = 3;

  PhonePop2();

  // 0 closed, 1 opening, 2 open, 3 closing.
  int stat = 0;

  void _remove() { _close(); }
  void _open();
  bool _close();
  bool _isActive() const { return stat != 0; }
  void dispHome(int midokuFlg0 = 0, int midokuFlg1 = 0);
  void dispTalk(int charaNo);
  void dispMsg(const std::string& msg, int oreFlg = 0);
  void dispPhoto(int photoNo, int oreFlg = 0);
  void dispTelephone(int telephoneStat);

  rt::MovieClip* screen() const { return smapho_; }
  rt::MovieClip* slot(int i) const;
  rt::MovieClip* telephone() const;
  rt::MovieClip* homeRow(int i) const;
  std::optional<double> inspect(std::string_view key) const override;

 private:
  struct Bubble {
    int frame = 1;
    std::string text;
    bool balloonShown = false;
    int photoFrame = 1;
  };

  bool talkShown() const;
  rt::DisplayObjectContainer* talkPage() const;
  // The slot the next bubble goes into, after moving every bubble up one when all four are taken.
  rt::MovieClip* freeSlot();
  void write(rt::MovieClip& slot, const Bubble& bubble);
  Bubble read(rt::MovieClip& slot) const;
  int bubbleFrame(int oreFlg) const;
  void hideTalk();
  void setRowMark(int i, bool on);

  rt::MovieClip* smapho_ = nullptr;
};

}  // namespace veltrana

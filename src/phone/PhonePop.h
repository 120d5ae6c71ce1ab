#pragma once

#include "runtime/display/MovieClip.h"

namespace veltrana {

class GameShell;
class PhoneScene;
class Smapho;

// The LIME phone over the play screen. It takes the messages that pages deliver, one unanswered message per
// heroine at a time, and holds them until the play screen clears it; nothing of it is saved.
class PhonePop : public rt::MovieClip {
 public:
  static constexpr int FEED_AD_RELOAD_SEC = 40;

  PhonePop();

  // 0 closed, 1 opening, 2 open, 3 closing.
  int stat = 0;

  // The shell carries the feed ad slot shown over the home page.
  void _start(PhoneScene* scene, GameShell* main);
  void _remove();
  // False when refused: her previous message still waits, or the number belongs to no heroine.
  bool _set(int limeNo);
  void _open();
  bool _close();
  bool _isActive() const { return stat == 2; }
  void _clear();
  void play_loop();
  bool checkReplied(int charaNo) const;
  bool checkAllReplied() const;
  void startAd();
  void stopAd();
  void loadingEnd();

  PhoneScene* scene() const { return scene_; }
  Smapho* smapho() const { return smapho_; }
  std::optional<double> inspect(std::string_view key) const override;

 private:
  void endOpening();
  void endClosing();

  PhoneScene* scene_ = nullptr;
  GameShell* main_ = nullptr;
  Smapho* smapho_ = nullptr;
};

}  // namespace veltrana

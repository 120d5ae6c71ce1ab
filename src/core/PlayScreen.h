#pragma once

#include <string>

#include "core/Page.h"

namespace veltrana {

// What a section asks of the play screen while it is shown: its controls, the page effects, the dialogue
// board, the choice popup, the messenger, the scripted phone, the item panel and the room cards. The play screen implements
// it; a section built only to be read has none and asks nothing.
class PlayScreen {
 public:
  virtual ~PlayScreen() = default;

  // The one advance request.
  virtual void toNext() = 0;

  // Dialogue board, arrows, tap field and choice popup all closed.
  virtual void closeAllCtrl() = 0;
  virtual void openTapField() = 0;
  virtual void openRightCtrl() = 0;
  virtual void openLeftCtrl() = 0;
  virtual void openDownCtrl() = 0;
  virtual void openSerifBoard(const std::string& charaName, const std::string& serifText) = 0;
  // In a room the tap field goes with it.
  virtual void closeSerifBoard() = 0;
  // True while the dialogue board shows a line.
  virtual bool isSerifBoardActive() const = 0;
  virtual void openSentakushiPop(const SentakuTexts& sentakuTextVector) = 0;

  virtual void startSleep(double sleepTime) = 0;
  virtual void startZoomUp(int posX, int posY, double sec, double scale) = 0;
  virtual void startVibration(unsigned vibLevel, double sec) = 0;
  virtual void openBlackFadePop() = 0;

  // False when that heroine's previous message is still unanswered.
  virtual bool setPhonePop(int limeNo) = 0;
  virtual void setPhoneBtn() = 0;
  virtual void openPhonePop2() = 0;
  virtual void closePhonePop2() = 0;
  virtual void dispHomePhonePop2(int midokuFlg0, int midokuFlg1) = 0;
  virtual void dispTalkPhonePop2(int charaNo) = 0;
  virtual void dispMsgPhonePop2(const std::string& msg, int oreFlg) = 0;
  virtual void dispPhotoPhonePop2(int photoNo, int oreFlg) = 0;
  virtual void dispTelephonePhonePop2(int telephoneStat) = 0;

  virtual void openItemPanel() = 0;
  virtual void closeItemPanel() = 0;
  virtual void reloadItemPanel() = 0;
  virtual void openItemGetPop(int itemNo) = 0;

  // A timed room's start card (its frame is the card's number) and the card of a solved room.
  virtual void openTimeAttackPop(int frameNo) = 0;
  virtual void openClearPop() = 0;
};

}  // namespace veltrana

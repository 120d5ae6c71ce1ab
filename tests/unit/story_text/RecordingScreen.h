/*
 * Gathers what a room sends to its screen during simulated play into two sets, which the caller
 * reads once the walks are over. One instance can serve many rooms in turn, since nothing here
 * clears the sets.
 */
#pragma once

#include <set>
#include <string>
#include <utility>

#include "core/PlayScreen.h"

namespace veltrana::testing {

// A play screen that only notes what a room says and offers; the board is always free, so timed lines show.
class RecordingScreen : public PlayScreen {
 public:
  // A set, so a line met again on a later walk adds nothing and size() counts distinct lines.
  std::set<std::pair<std::string, std::string>> lines;  // speaker, text
  std::set<std::string> choices;

  void openSerifBoard(const std::string& charaName, const std::string& serifText) override {
    // Speaker and text form the key together: one text under two names makes two entries.
    lines.insert({charaName, serifText});
  }
  bool isSerifBoardActive() const override { return false; }
  void openSentakushiPop(const SentakuTexts& texts) override {
    // Empty texts are skipped, so "a", "", "a" leaves one choice.
    for (const std::string& t : texts)
      if (!t.empty()) choices.insert(t);
  }

  // Nothing is noted from here on; walk() learns that a room has ended from getNextSectionNo().
  void toNext() override {}
  void closeAllCtrl() override {}
  void openTapField() override {}
  void openRightCtrl() override {}
  void openLeftCtrl() override {}
  void openDownCtrl() override {}
  void startSleep(double) override {}
  void startZoomUp(int, int, double, double) override {}
  void startVibration(unsigned, double) override {}
  void openBlackFadePop() override {}
  bool setPhonePop(int) override { return false; }
  void setPhoneBtn() override {}
  void openPhonePop2() override {}
  void closePhonePop2() override {}
  void dispHomePhonePop2(int, int) override {}
  void dispTalkPhonePop2(int) override {}
  void dispMsgPhonePop2(const std::string&, int) override {}
  void dispPhotoPhonePop2(int, int) override {}
  void dispTelephonePhonePop2(int) override {}
  void openItemPanel() override {}
  void closeItemPanel() override {}
  void reloadItemPanel() override {}
  void openItemGetPop(int) override {}
  void openTimeAttackPop(int) override {}
  void openClearPop() override {}
};

}  // namespace veltrana::testing

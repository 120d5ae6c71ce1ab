/*
 * Stands in for the real play screen in tests, so that what the code under test asks of a screen
 * can be compared as text. The overrides that act go through note(), which adds one line per call
 * to `calls`, and take() hands those lines over and leaves an empty list. The control flags, the
 * two sets and the advance count are kept apart from that list, so they persist across take().
 */
#pragma once

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayScreen.h"

namespace veltrana::testing {

// A play screen that notes every call in order and keeps the state of its controls. The board is always free.
class RecordingScreen : public PlayScreen {
 public:
  std::vector<std::string> calls;
  // A set, so a line opened twice counts once and the order is lost; `calls` has both.
  std::set<std::pair<std::string, std::string>> lines;  // every line opened on the board: speaker, text
  std::set<std::string> choices;                         // every option offered
  bool right = false, left = false, down = false, tapField = false;
  // The answer setPhonePop gives; a test sets it to false to see how the caller handles a refusal.
  // The call is noted either way.
  bool acceptLime = true;
  int advances = 0;

  void toNext() override {
    ++advances;
    note("toNext");
  }
  void closeAllCtrl() override {
    // The tap field goes down with the three arrows, so a control that should stay usable has to
    // be opened again afterwards.
    right = left = down = tapField = false;
    note("closeAllCtrl");
  }
  void openTapField() override {
    tapField = true;
    note("openTapField");
  }
  void openRightCtrl() override {
    right = true;
    note("openRightCtrl");
  }
  void openLeftCtrl() override {
    left = true;
    note("openLeftCtrl");
  }
  void openDownCtrl() override {
    down = true;
    note("openDownCtrl");
  }
  void openSerifBoard(const std::string& name, const std::string& text) override {
    lines.insert({name, text});
    note("openSerifBoard", name, text);
  }
  // Leaves no entry in `calls`, so polling it does not disturb an expected sequence.
  bool isSerifBoardActive() const override { return false; }
  void closeSerifBoard() override { note("closeSerifBoard"); }
  void openSentakushiPop(const SentakuTexts& texts) override {
    // Empty texts are left out of `choices`, and the note carries the first text alone.
    for (const std::string& t : texts)
      if (!t.empty()) choices.insert(t);
    note("openSentakushiPop", texts[0]);
  }
  void startSleep(double s) override { note("startSleep", s); }
  void startZoomUp(int x, int y, double s, double scale) override { note("startZoomUp", x, y, s, scale); }
  void startVibration(unsigned level, double s) override { note("startVibration", level, s); }
  void openBlackFadePop() override { note("openBlackFadePop"); }
  bool setPhonePop(int limeNo) override {
    note("setPhonePop", limeNo);
    return acceptLime;
  }
  void setPhoneBtn() override { note("setPhoneBtn"); }
  void openPhonePop2() override { note("openPhonePop2"); }
  void closePhonePop2() override { note("closePhonePop2"); }
  void dispHomePhonePop2(int m0, int m1) override { note("dispHomePhonePop2", m0, m1); }
  void dispTalkPhonePop2(int chara) override { note("dispTalkPhonePop2", chara); }
  void dispMsgPhonePop2(const std::string& msg, int ore) override { note("dispMsgPhonePop2", msg, ore); }
  void dispPhotoPhonePop2(int photo, int ore) override { note("dispPhotoPhonePop2", photo, ore); }
  void dispTelephonePhonePop2(int stat) override { note("dispTelephonePhonePop2", stat); }
  void openItemPanel() override { note("openItemPanel"); }
  void closeItemPanel() override { note("closeItemPanel"); }
  void reloadItemPanel() override { note("reloadItemPanel"); }
  void openItemGetPop(int itemNo) override { note("openItemGetPop", itemNo); }
  void openTimeAttackPop(int frameNo) override { note("openTimeAttackPop", frameNo); }
  void openClearPop() override { note("openClearPop"); }

  // The calls since the last take().
  std::vector<std::string> take() { return std::exchange(calls, {}); }

 private:
  // Joins the name and the arguments with single spaces: startZoomUp(270, 375, 0.1, 3) becomes
  // "startZoomUp 270 375 0.1 3". Strings are not quoted, and a call without arguments leaves the
  // bare name.
  template <class... A>
  void note(const char* what, const A&... args) {
    std::ostringstream line;
    line << what;
    ((line << ' ' << args), ...);
    calls.push_back(line.str());
  }
};

}  // namespace veltrana::testing

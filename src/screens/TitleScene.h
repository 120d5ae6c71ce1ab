#pragma once

#include <array>
#include <utility>
#include <vector>

#include "runtime/display/EventDispatcher.h"
#include "runtime/display/ListenerSet.h"
#include "runtime/display/MovieClip.h"
#include "screens/SctSelectPop.h"
#include "screens/SettingOwner.h"

namespace veltrana {

class DataPop;
class Main;
class ResetKakuninPop;
class ResetKakuninPop2;
class ResetPop;
class ReviewPop;
class SettingPop;
class TutoPop2;
class TutoPop3;

// The title screen, over the library clip "TitleScene": a demo movie that reveals the menu buttons towards
// its end, and the nine popups of the title. It leaves through its loading clip for play, for a replay of a
// cleared end over itself, or for a fresh title, and runs the footer banner while it is shown.
class TitleScene : public rt::MovieClip, public SettingOwner, public SctSelectPop::Owner {
 public:
  // The demo runs 1 skippable, 2 no longer skippable, 3 over: the buttons act. 0 before _start.
  static constexpr int SKIPPABLE_END_FRAME = 184;

  // Built but not running; the chapter number is not used.
  TitleScene(Main& main, int chapterNo);
  ~TitleScene() override;

  int moviePlayFlg = 0;
  int moveSceneNo = 0;

  DataPop* data_pop;
  SctSelectPop* sctSelect_pop;
  SettingPop* setting_pop;
  ResetPop* reset_pop;
  ResetKakuninPop* resetKakunin_pop;
  ResetKakuninPop2* resetKakunin_pop2;
  ReviewPop* review_pop;
  TutoPop2* tuto_pop2;
  TutoPop3* tuto_pop3;

  void _start();
  void _restart();
  void _remove();
  void play_loop();

  // --- The demo's frames
  void openMenu0();
  void openMenu1();
  void openMenu2();
  void openMenu3();
  void openMenu4();
  void openMenu5();
  void endDemoMovie();

  // --- Scene changes through the loading clip
  void toGame() override;
  void toGame2();
  void toTitle();
  void moveScene();
  void startAd();
  void stopAd();
  void resetGameData();
  void _review();

  // --- Popups
  void openSctSelectPop();
  void closeSctSelectPop() override;
  void openDataPop();
  void closeDataPop();
  void openSettingPop();
  void closeSettingPop() override;
  void openResetPop();
  void closeResetPop();
  void openResetKakuninPop();
  void closeResetKakuninPop();
  void openResetKakuninPop2();
  void closeResetKakuninPop2();
  void openReviewPop();
  void closeReviewPop();
  void openTutoPop2();
  void closeTutoPop2();
  void openTutoPop3();
  void closeTutoPop3();

 private:
  void findChildren();
  void startPopups();
  void startDemo();
  void scriptDemo();
  void holdDemo();
  void leave(int sceneNo);
  bool gameStarted() const;
  bool anyEndCleared() const;
  bool anyEndingCleared() const;
  void reveal(rt::MovieClip* button);
  void listen(rt::DisplayObject* target, void (TitleScene::*handler)());

  void _saikai_btn();
  void _select_btn();
  void _ending_btn();
  void _reset_btn();
  void _setting_btn();
  void _jisha_btn();
  void _demo_mc();

  Main& main_;
  rt::MovieClip* demo_mc_;
  rt::MovieClip* saikai_btn_;
  rt::MovieClip* select_btn_;
  rt::MovieClip* ending_btn_;
  rt::MovieClip* reset_btn_;
  rt::MovieClip* setting_btn_;
  rt::MovieClip* jisha_btn_;
  rt::MovieClip* loading_;
  rt::ListenerSet touchListeners_;
  rt::ListenerId frameListener_ = 0;
};

}  // namespace veltrana

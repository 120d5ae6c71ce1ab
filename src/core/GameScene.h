#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayScreen.h"
#include "phone/PhoneScene.h"
#include "runtime/display/EventDispatcher.h"
#include "runtime/display/ListenerSet.h"
#include "runtime/display/MovieClip.h"
#include "screens/KaihiPop.h"
#include "screens/LogPop.h"
#include "screens/PopupScene.h"
#include "screens/SctSelectPop.h"
#include "story/SectionRegistry.h"

namespace veltrana {

class BadEndPop;
class BlackFadePop;
class ClearPop;
class ContinuePop;
class DayStartPop;
class EndPop;
class GameShell;
class InfoBar;
class ItemGetPop;
class ItemPanel;
class Main;
class PhoneBtn;
class PhonePop;
class PhonePop2;
class PlayEndPop;
class Section;
class SentakushiPop;
class SerifBoard;
class SettingPop;
class TimeAttackPop;
class TimeLimitBoard;
class TutoPop;

// The play screen, over the library clip "GameScene": it holds the current story section and every control
// and popup of play, runs them every frame and moves the story on. toNext is the one advance request; in
// story mode every section entered is written to the route and its snapshot.
class GameScene : public rt::MovieClip,
                  public PlayScreen,
                  public PhoneScene,
                  public KaihiPop::Scene,
                  public PopupScene,
                  public SctSelectPop::Owner,
                  public LogPop::Owner {
 public:
  static constexpr int PLAY_MODE_STORY = 0;
  static constexpr int PLAY_MODE_REPLAY = 1;
  static constexpr int LIME_THROUGH_GIWAKU = 5;
  // How much lower the board, the item panel and the saving mark stand while no footer ad has loaded.
  static constexpr int NO_AD_SHIFT = 50;
  // While a line shows in a room the item panel stands this much higher, above the board and its name plate.
  static constexpr int ITEM_PANEL_RISE = 320;

  // Built, its first section loaded (and in story mode saved), but not running until _start. Without a
  // shell the screen has no ads and no way out; sections come from `sections`.
  GameScene(Main& main, int playMode = PLAY_MODE_STORY, GameShell* shell = nullptr,
            const SectionRegistry& sections = SectionRegistry::story());
  ~GameScene() override;

  const int playMode;
  int getPlayMode() const override { return playMode; }
  Section* section = nullptr;
  int timeLimitMilliSec = 0;
  int giwakuChara = -1;
  int giwakuPointMax = 0;
  int moveSceneNo = 0;
  int leavingFlg = 0;  // 1 from the start of the switch away: no further step is taken

  int sleepFlg = 0;
  int sleepTimeCnt = 0;
  int zoomFlg = 0;
  int zoomTimeCnt = 0;
  double zoomScale = 0;
  int zoomPosX = 0;
  int zoomPosY = 0;
  int vibFlg = 0;
  int vibTimeCnt = 0;
  int vibWidth = 0;
  int vibHeight = 0;
  double serifBoardStdY = 0;
  double itemPanelStdY = 0;
  double saveMcStdY = 0;

  // Children that others read.
  SerifBoard* serif_board;
  PhonePop* phone_pop;
  SettingPop* setting_pop;
  LogPop* log_pop;
  PlayEndPop* playEnd_pop;
  SctSelectPop* sctSelect_pop;
  BadEndPop* badEnd_pop;
  ContinuePop* continue_pop;
  KaihiPop* kaihi_pop;
  rt::DisplayObject* waku1;

  void _start();
  void _remove();

  // --- Progression
  // Replaces the current section without starting it; false (nothing changed) for a number with no class.
  bool loadSection(int sctNo);
  void toNext() override;
  bool toNextSection();
  // The newest route step at or before the current one that is a retry point, or -1.
  int getRetryPointSequenceNo() const override;

  // --- Scene switch through the loading clip
  void toTitle() override;
  void toGame() override;
  void moveScene();

  // --- Frame loop and page effects
  void play_loop();
  void startSleep(double sleepTime) override;
  void startZoomUp(int posX, int posY, double sec = 1, double scale = 2) override;
  void startVibration(unsigned vibLevel, double sec = 1) override;

  // --- Dialogue, choices and controls
  void openSerifBoard(const std::string& charaName, const std::string& serifText) override;
  bool isSerifBoardActive() const override;
  void closeSerifBoard() override;
  void call_back_endSerifDisp();
  void openSentakushiPop(const SentakuTexts& sentakuTextVector) override;
  void closeSentakushiPop();
  void setSentakuNo(int sentakuNo);
  void openRightCtrl() override;
  void closeRightCtrl();
  void openLeftCtrl() override;
  void closeLeftCtrl();
  void openDownCtrl() override;
  void closeDownCtrl();
  void openTapField() override;
  void closeTapField();
  void closeAllCtrl() override;

  // --- Messenger and scripted phone
  bool setPhonePop(int limeNo) override;
  void setPhoneBtn() override;
  void delPhoneBtn();
  void openPhonePop() override;
  void closePhonePop() override;
  bool checkPhonePopAllReplied() override;
  void openPhonePop2() override;
  void closePhonePop2() override;
  void dispHomePhonePop2(int midokuFlg0 = 0, int midokuFlg1 = 0) override;
  void dispTalkPhonePop2(int charaNo = 0) override;
  void dispMsgPhonePop2(const std::string& msg = "", int oreFlg = 0) override;
  void dispPhotoPhonePop2(int photoNo = 0, int oreFlg = 0) override;
  void dispTelephonePhonePop2(int telephoneStat) override;

  // --- Menu popups, suspicion result, tutorial
  void openSettingPop();
  void closeSettingPop() override;
  void openLogPop();
  void closeLogPop() override;
  const Section* currentSection() const override { return section; }
  void openSctSelectPop(int autoModeFlg = 0) override;
  void closeSctSelectPop() override;
  void openPlayEndPop(int autoModeFlg = 0);
  void closePlayEndPop() override;
  void openTutoPop();
  void closeTutoPop() override;
  // Whether a tap on the info bar's gauges opens the tutorial on this screen.
  bool holdsTutoPop() const { return tuto_pop_ != nullptr; }
  void setKaihiPop(const std::array<int, 2>& giwakuDefArray) override;
  void openKaihiPop(int modeNo = 0, int throughFlg0 = 0, int throughFlg1 = 0) override;
  void closeKaihiPop() override;

  // --- Ends, cards and fades
  void openEndPop(int endNo);
  void openBadEndPop(int badEndNo, const std::string& hintText = "");
  void openContinuePop();
  void closeContinuePop() override;
  void openDayStartPop(int chapterNo);
  void closeDayStartPop() override;
  void openBlackFadePop() override;
  void closeBlackFadePop() override;
  void openClearPop() override;
  void closeClearPop() override;

  // --- Countdown and items
  void setTimeLimitBoard(int timeLimitMilliSec, int giwakuCharaNo, int giwakuPointMax);
  void openTimeLimitBoard();
  void closeTimeLimitBoard();
  void startTimeLimitBoard();
  void stopTimeLimitBoard();
  void timeup();
  void openTimeAttackPop(int frameNo) override;
  void closeTimeAttackPop() override;
  void openItemPanel() override;
  void closeItemPanel() override;
  void reloadItemPanel() override;
  void openItemGetPop(int itemNo) override;
  bool closeItemGetPop();

  // --- Info bar
  void openInfoBar();
  void closeInfoBar();

  // --- Ads
  void startAd();
  void stopAd();
  void startIconAd();
  void stopIconAd();
  bool isActiveAdPop() const;

  // --- Sharing and links
  void openTw(const std::string& str = "", const std::string& bd = "") override;
  void _tw(const std::string& str);
  void _line(const std::string& str) override;
  void _review() override;

 private:
  template <class T>
  T* child(const char* name);
  void findChildren();
  void startChildren();
  void removeChildrenPops();
  void anchorToDisplay();
  void coverMenusWith(rt::DisplayObject* endPop);
  void listen(rt::DisplayObject* target, void (GameScene::*handler)());
  // Takes a popup off the screen for good; every later use tests for it.
  template <class T>
  void drop(T*& popup) {
    if (popup) removeChild(popup);
    popup = nullptr;
  }

  // The steps of toNext.
  bool knownSection(int sctNo) const;
  void enterSection(int sctNo);
  void addTimeLimitGiwaku();
  void stepAndSave();
  void chargeUnanswered();
  void clearPhone();
  void lastPageDone();
  void playSaveMark();
  bool pageFading() const;
  void layOutForAds();
  bool storyMode() const { return playMode == PLAY_MODE_STORY; }

  void endSleep();
  void zoomUp();
  void endZoomUp();
  void resetZoom();
  void vibration();
  void endVibration();
  void resetVibration();

  void _tap_field();
  void _tapItemPop();
  void _right_btn();
  void _left_btn();
  void _down_btn();
  void _close_btn();
  void _phone_btn();

  Main& main_;
  GameShell& shell_;
  const SectionRegistry& sections_;

  rt::MovieClip* section_outer_;
  rt::DisplayObject* tap_field_;
  SentakushiPop* sentakushi_pop_;
  InfoBar* info_bar_;
  ItemPanel* item_panel_;
  ItemGetPop* itemGet_pop_;
  TimeLimitBoard* timeLimit_board_;
  PhoneBtn* phone_btn_;
  PhonePop2* phone_pop2_;
  EndPop* end_pop_;
  BlackFadePop* blackFade_pop_;
  ClearPop* clear_pop_;
  DayStartPop* dayStart_pop_;
  TimeAttackPop* timeAttack_pop_;
  TutoPop* tuto_pop_;
  rt::MovieClip* save_mc_;
  rt::DisplayObject* right_btn_;
  rt::DisplayObject* left_btn_;
  rt::DisplayObject* down_btn_;
  rt::DisplayObject* close_btn_;
  rt::MovieClip* loading_;
  rt::DisplayObject* icon1_;

  rt::ListenerSet touchListeners_;
  rt::ListenerId frameListener_ = 0;
};

}  // namespace veltrana

/*
 * Runs the title: an opening demo whose frame scripts reveal the menu, the buttons, their popups
 * and the way to the next scene. moviePlayFlg leads through it: 1 while the demo can be skipped, 2
 * when it no longer can, 3 once it has ended and the menu buttons act. The popups call back into
 * this scene to be closed. A scene change is only noted by leave and carried out by a frame script
 * of the loading clip, so the title lives on until then. The constructor prepares the children,
 * and _start adds the listeners and plays the demo.
 */
#include "screens/TitleScene.h"

#include <algorithm>

#include "common/Ad.h"
#include "core/Main.h"
#include "core/NamedChild.h"
#include "runtime/Runtime.h"
#include "runtime/display/Event.h"
#include "screens/DataPop.h"
#include "screens/ResetKakuninPop.h"
#include "screens/ResetKakuninPop2.h"
#include "screens/ResetPop.h"
#include "screens/ReviewPop.h"
#include "screens/SettingPop.h"
#include "screens/TutoPop2.h"
#include "screens/TutoPop3.h"
#include "services/Appjisha.h"
#include "services/Zengamen.h"
#include "common/AdZengamen.h"

namespace veltrana {

namespace {

// The helpers share their names with Main's sounds, so the Main:: prefix is needed to reach the
// sound and not the function itself.
void popOpenSound() { Main::popOpenSound.play(Main::soundTransform150); }
void popCloseSound() { Main::popCloseSound.play(Main::soundTransform150); }
void warningSound() { Main::warningSound.play(Main::soundTransform150); }
void clickSound() { Main::clickSound.play(Main::clickSoundTransform); }
void sentakuSound() { Main::sentakuSound.play(Main::soundTransform100); }

void tapRun(rt::MovieClip* button) { button->gotoAndPlay("TAP"); }

// Gives null when the demo has no such child, so callers test the result.
rt::MovieClip* heroine(rt::MovieClip& demo, const char* name) { return demo.getChild<rt::MovieClip>(name); }

}  // namespace

TitleScene::TitleScene(Main& main, int /*chapterNo*/) : rt::MovieClip("TitleScene"), main_(main) {
  stop();
  // Has to come first: everything below works through the pointers it fills.
  findChildren();
  loading_->gotoAndStop("start");
  // These two buttons move down by half of stdY; a stdY of 100 shifts them by 50.
  for (rt::MovieClip* edge : {setting_btn_, jisha_btn_}) edge->y += main_.stdY() / 2.0;
  startPopups();
  scriptDemo();
  demo_mc_->gotoAndStop(1);
  for (const char* name : {"ima", "zerl"})
    if (auto* h = heroine(*demo_mc_, name)) h->stop();
  for (rt::MovieClip* b : {saikai_btn_, select_btn_, ending_btn_, reset_btn_, setting_btn_, jisha_btn_}) b->visible = false;
}

TitleScene::~TitleScene() = default;

void TitleScene::findChildren() {
  auto clip = [this](const char* name) { return namedChild<rt::MovieClip>(*this, "TitleScene", name); };
  demo_mc_ = clip("demo_mc");
  saikai_btn_ = clip("saikai_btn");
  select_btn_ = clip("select_btn");
  ending_btn_ = clip("ending_btn");
  reset_btn_ = clip("reset_btn");
  setting_btn_ = clip("setting_btn");
  jisha_btn_ = clip("jisha_btn");
  loading_ = clip("loading");
  // This script carries out the change that leave has stored in moveSceneNo.
  loading_->addFrameScript(15, [this] { moveScene(); });
  loading_->addFrameScript(31, [this] { startAd(); });
  data_pop = namedChild<DataPop>(*this, "TitleScene", "data_pop");
  sctSelect_pop = namedChild<SctSelectPop>(*this, "TitleScene", "sctSelect_pop");
  setting_pop = namedChild<SettingPop>(*this, "TitleScene", "setting_pop");
  reset_pop = namedChild<ResetPop>(*this, "TitleScene", "reset_pop");
  resetKakunin_pop = namedChild<ResetKakuninPop>(*this, "TitleScene", "resetKakunin_pop");
  resetKakunin_pop2 = namedChild<ResetKakuninPop2>(*this, "TitleScene", "resetKakunin_pop2");
  review_pop = namedChild<ReviewPop>(*this, "TitleScene", "review_pop");
  tuto_pop2 = namedChild<TutoPop2>(*this, "TitleScene", "tuto_pop2");
  tuto_pop3 = namedChild<TutoPop3>(*this, "TitleScene", "tuto_pop3");
}

void TitleScene::startPopups() {
  data_pop->_start(*this, main_);
  sctSelect_pop->_start(*this, main_, main_);
  setting_pop->_start(*this, main_, main_);
  reset_pop->_start(*this, main_);
  resetKakunin_pop->_start(*this, main_);
  resetKakunin_pop2->_start(*this, main_);
  review_pop->_start(*this, main_);
  tuto_pop2->_start(*this, main_);
  tuto_pop3->_start(*this, main_);
}

// The demo's own frames reveal the menu and end the demo.
void TitleScene::scriptDemo() {
  rt::MovieClip& demo = *demo_mc_;
  demo.addFrameScript(1, [&demo] {
    demo.stop();
    for (const char* name : {"ima", "zerl"})
      if (auto* h = heroine(demo, name)) h->stop();
  });
  demo.addFrameScript(2, [&demo] {
    for (const char* name : {"ima", "zerl"})
      if (auto* h = heroine(demo, name)) h->play();
  });
  // From here on a tap no longer skips, the same state as after a skip, which keeps a late tap
  // from jumping back to "SKIP".
  demo.addFrameScript(SKIPPABLE_END_FRAME, [this] { moviePlayFlg = 2; });
  demo.addFrameScript(240, [this] { openMenu0(); });
  demo.addFrameScript(244, [this] { openMenu1(); });
  demo.addFrameScript(248, [this] { openMenu2(); });
  demo.addFrameScript(252, [this] {
    openMenu4();
    openMenu3();
  });
  demo.addFrameScript(256, [this] { openMenu5(); });
  // The demo rests here, and endDemoMovie opens the menu buttons to taps.
  demo.addFrameScript(260, [this, &demo] {
    demo.stop();
    endDemoMovie();
  });
  demo.addFrameScript(261, [&demo] { demo.stop(); });
}

void TitleScene::_start() {
  loading_->gotoAndPlay("in");
  listen(saikai_btn_, &TitleScene::_saikai_btn);
  listen(select_btn_, &TitleScene::_select_btn);
  listen(ending_btn_, &TitleScene::_ending_btn);
  listen(reset_btn_, &TitleScene::_reset_btn);
  listen(setting_btn_, &TitleScene::_setting_btn);
  listen(jisha_btn_, &TitleScene::_jisha_btn);
  listen(demo_mc_, &TitleScene::_demo_mc);
  main_.setMainSound(Main::TITLE_TRACK);
  frameListener_ = addEventListener(rt::Event::ENTER_FRAME, this, &TitleScene::play_loop);
  startDemo();
}

void TitleScene::listen(rt::DisplayObject* target, void (TitleScene::*handler)()) {
  // Collecting the listeners in one place lets _remove release them with a single clear.
  touchListeners_.add(*target, rt::MouseEvent::MOUSE_DOWN, this, handler);
}

void TitleScene::startDemo() {
  moviePlayFlg = 1;
  // Playback starts at frame 2 because the script on frame 1 stops the demo.
  demo_mc_->gotoAndPlay(2);
  for (rt::MovieClip* b : {saikai_btn_, select_btn_, ending_btn_, reset_btn_, setting_btn_, jisha_btn_}) {
    b->visible = false;
    b->gotoAndStop(1);
  }
}

// After a replay: the game state of the real progress again, and only the loading clip's way in.
void TitleScene::_restart() {
  main_.loadPlayData(main_.sequenceNo);
  loading_->visible = true;
  loading_->gotoAndPlay("in");
  main_.setMainSound(Main::TITLE_TRACK);
}

void TitleScene::_remove() {
  // The stored id is set to 0 as it is handed over, so a second _remove skips this step.
  if (frameListener_ != 0) removeEventListener(std::exchange(frameListener_, 0));
  touchListeners_.clear();
  stopAd();
  data_pop->_remove();
  sctSelect_pop->_remove();
  setting_pop->_remove();
  reset_pop->_remove();
  resetKakunin_pop->_remove();
  resetKakunin_pop2->_remove();
  review_pop->_remove();
  tuto_pop2->_remove();
  tuto_pop3->_remove();
}

void TitleScene::play_loop() {
  review_pop->play_loop();
  tuto_pop2->play_loop();
  tuto_pop3->play_loop();
  sctSelect_pop->play_loop();
  data_pop->play_loop();
  setting_pop->play_loop();
  resetKakunin_pop2->play_loop();
  resetKakunin_pop->play_loop();
  reset_pop->play_loop();
  holdDemo();
}

// The demo and its two heroines hold still while the own full-screen ad shows.
void TitleScene::holdDemo() {
  // In state 3 the demo has to stay stopped; without this return the play() below would set it
  // going again on the next frame.
  if (moviePlayFlg != 1 && moviePlayFlg != 2) return;
  const bool held = main_.ad_jisha_zengamen_check();
  for (rt::MovieClip* clip : {demo_mc_, heroine(*demo_mc_, "ima"), heroine(*demo_mc_, "zerl")}) {
    if (!clip) continue;
    if (held)
      clip->stop();
    else
      clip->play();
  }
}

// --- The demo's frames

bool TitleScene::gameStarted() const { return main_.gameStartFlg == 1; }

// A flag counts only when it is exactly 1.
bool TitleScene::anyEndingCleared() const {
  return std::ranges::any_of(main_.endClearFlg, [](int f) { return f == 1; });
}

// Bad ends count here too. The gallery opens with any end, while the notice in openTutoPop3 asks
// for an ending from endClearFlg.
bool TitleScene::anyEndCleared() const {
  return anyEndingCleared() || std::ranges::any_of(main_.badEndClearFlg, [](int f) { return f == 1; });
}

void TitleScene::reveal(rt::MovieClip* button) { button->gotoAndPlay(2); }

// Resuming and choosing a step need a started game, so openMenu0 and openMenu1 do nothing on a
// first start, while openMenu2 reveals its button regardless.
void TitleScene::openMenu0() {
  if (gameStarted()) reveal(saikai_btn_);
}

void TitleScene::openMenu1() {
  if (gameStarted()) reveal(select_btn_);
}

void TitleScene::openMenu2() { reveal(reset_btn_); }

// The gallery, and the one-time popups that come with the first cleared ends.
void TitleScene::openMenu3() {
  if (!gameStarted()) return;
  if (anyEndCleared()) {
    reveal(ending_btn_);
    // The flag is set when the popup is closed, not here, so a notice that was not closed comes up
    // again with the next demo.
    if (main_.dataReleaseFlg == 0) openTutoPop2();
  }
  if (main_.reviewFlg == 0) {
    // Asks once per ending, and for one ending at a time. With endings 0 and 2 cleared and 0
    // already marked, the loop passes 0 and 1, opens the popup for 2, saves that mark and stops.
    // Another unmarked ending waits for a later run of the demo.
    for (std::size_t n = 0; n < main_.endClearFlg.size(); ++n) {
      if (main_.endClearFlg[n] != 1 || main_.endReviewPopFlg[n] != 0) continue;
      openReviewPop();
      main_.saveEndReviewFlg(static_cast<int>(n));
      break;
    }
  }
  if (main_.firstEndPopFlg == 0 && anyEndingCleared()) openTutoPop3();
}

void TitleScene::openMenu4() { reveal(setting_btn_); }

void TitleScene::openMenu5() { reveal(jisha_btn_); }

// The title was built at the title rate; the rest of its life runs at the play rate.
void TitleScene::endDemoMovie() {
  // State 3 lets the button handlers through and ends the work of holdDemo.
  moviePlayFlg = 3;
  rt::Runtime::current().stage().setFrameRate(Main::FRAME_RATE);
  // Main's own fps value has to follow the stage's rate, so both are set together.
  main_.fps = Main::FRAME_RATE;
  setting_btn_->visible = true;
}

// --- Buttons

void TitleScene::_demo_mc() {
  if (moviePlayFlg != 1) return;
  // Set before the jump, so that a second tap does not restart the skip.
  moviePlayFlg = 2;
  demo_mc_->gotoAndPlay("SKIP");
}

void TitleScene::_saikai_btn() {
  if (moviePlayFlg != 3) return;
  sentakuSound();
  toGame();
  tapRun(saikai_btn_);
}

void TitleScene::_select_btn() {
  if (moviePlayFlg != 3) return;
  clickSound();
  openSctSelectPop();
  tapRun(select_btn_);
}

void TitleScene::_ending_btn() {
  if (moviePlayFlg != 3) return;
  clickSound();
  openDataPop();
  tapRun(ending_btn_);
}

// A new game needs no confirmation; once one was started this button wipes the data, after three.
void TitleScene::_reset_btn() {
  if (moviePlayFlg != 3) return;
  // Without a started game the button goes straight into play, and toGame sets the flag that makes
  // the next tap on a later title ask first.
  if (!gameStarted()) {
    clickSound();
    sentakuSound();
    toGame();
    return;
  }
  openResetPop();
  tapRun(reset_btn_);
}

void TitleScene::_setting_btn() {
  if (moviePlayFlg != 3) return;
  openSettingPop();
  tapRun(setting_btn_);
}

void TitleScene::_jisha_btn() {
  if (moviePlayFlg != 3) return;
  clickSound();
  tapRun(jisha_btn_);
  main_.call_appJisha_start();
  main_.ad_appJisha->_start();
}

// --- Scene changes

void TitleScene::leave(int sceneNo) {
  // The target is stored before the loading clip plays, since moveScene reads it only when that
  // clip reaches its script frame.
  moveSceneNo = sceneNo;
  loading_->visible = true;
  loading_->gotoAndPlay("out");
  stopAd();
}

void TitleScene::toGame() {
  // The flag makes later titles show the resume and select buttons; toGame2 leaves it as it is.
  main_.gameStartFlg = 1;
  leave(Main::SCENE_GAME);
}

void TitleScene::toGame2() { leave(Main::SCENE_GAME2); }

void TitleScene::toTitle() { leave(Main::SCENE_TITLE); }

void TitleScene::moveScene() {
  main_.setMainSound(0);
  // Any number other than the two play scenes leads to the title.
  if (moveSceneNo == Main::SCENE_GAME)
    main_.toGame();
  else if (moveSceneNo == Main::SCENE_GAME2)
    main_.toGame2();
  else
    main_.toTitle();
}

void TitleScene::startAd() {
  main_.ad_fotter->_start();
  // The data popup can still be open when the title comes back through _restart, and leave has
  // stopped the ads by then, so its own are started again.
  if (data_pop->_isActive()) data_pop->startAd();
}

void TitleScene::stopAd() {
  main_.ad_fotter->_stop();
  main_.ad_icon1->_stop();
  main_.ad_icon2->_stop();
}

// Every record, mark and snapshot goes; the new title shows a first start.
void TitleScene::resetGameData() {
  // The old data go first, then both sets are created anew, and only then is the title requested.
  // This title keeps running on the fresh data until the loading clip makes the change.
  main_.delAllGameData();
  main_.createMainData();
  main_.createGameData();
  toTitle();
}

void TitleScene::_review() { main_._review(); }

// --- Popups

void TitleScene::openSctSelectPop() {
  popOpenSound();
  sctSelect_pop->_open(0);
}

void TitleScene::closeSctSelectPop() {
  popCloseSound();
  sctSelect_pop->_close();
}

void TitleScene::openDataPop() {
  popOpenSound();
  data_pop->_open();
}

void TitleScene::closeDataPop() {
  popCloseSound();
  data_pop->_close();
}

void TitleScene::openSettingPop() {
  popOpenSound();
  setting_pop->_open();
}

void TitleScene::closeSettingPop() {
  popCloseSound();
  setting_pop->_close();
}

void TitleScene::openResetPop() {
  warningSound();
  reset_pop->_open();
}

// The three reset popups close without a sound from the scene, unlike those that call
// popCloseSound.
void TitleScene::closeResetPop() { reset_pop->_close(); }

void TitleScene::openResetKakuninPop() {
  warningSound();
  resetKakunin_pop->_open();
}

void TitleScene::closeResetKakuninPop() { resetKakunin_pop->_close(); }

void TitleScene::openResetKakuninPop2() {
  warningSound();
  resetKakunin_pop2->_open();
}

void TitleScene::closeResetKakuninPop2() { resetKakunin_pop2->_close(); }

void TitleScene::openReviewPop() {
  // With reviewFlg at 1 the request stays closed and silent, whoever calls.
  if (main_.reviewFlg == 1) return;
  popOpenSound();
  review_pop->_open();
}

void TitleScene::closeReviewPop() {
  popCloseSound();
  review_pop->_close();
}

void TitleScene::openTutoPop2() {
  popOpenSound();
  tuto_pop2->_open();
}

void TitleScene::closeTutoPop2() {
  popCloseSound();
  // Closing is what marks the notice as seen; the test saves the flag only the first time.
  // closeTutoPop3 works the same way with its own flag.
  if (main_.dataReleaseFlg == 0) {
    main_.dataReleaseFlg = 1;
    main_.saveDataReleaseFlg();
  }
  tuto_pop2->_close();
}

void TitleScene::openTutoPop3() { tuto_pop3->_open(); }

void TitleScene::closeTutoPop3() {
  popCloseSound();
  if (main_.firstEndPopFlg == 0) {
    main_.firstEndPopFlg = 1;
    main_.saveFirstEndPopFlg();
  }
  tuto_pop3->_close();
}

}  // namespace veltrana

/*
 * Runs one play screen, in the story or as a replay, from building its first section to handing
 * over to the next screen. The constructor restores the saved state and builds the section; _start
 * then hooks up touches and the frame handler and sets the section going. Taps, arrows and the
 * ends of sleep and zoom lead to toNext, which lets the current section decide between staying,
 * turning a page, entering another section and ending. In story mode a change of section also
 * saves a step. The effect flags and leavingFlg hold toNext back, and _remove undoes the listeners
 * when the screen goes.
 */
#include "core/GameScene.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iostream>

#include "common/MyUtil.h"
#include "core/EndPro.h"
#include "core/GameShell.h"
#include "core/InfoBar.h"
#include "core/ItemGetPop.h"
#include "core/ItemPanel.h"
#include "core/Main.h"
#include "core/NamedChild.h"
#include "core/Section.h"
#include "core/SectionPro.h"
#include "core/SentakushiPop.h"
#include "core/SerifBoard.h"
#include "core/TimeLimitBoard.h"
#include "phone/PhoneBtn.h"
#include "phone/PhonePop.h"
#include "phone/PhonePop2.h"
#include "runtime/Runtime.h"
#include "runtime/display/Event.h"
#include "runtime/system/System.h"
#include "screens/BadEndPop.h"
#include "screens/BlackFadePop.h"
#include "screens/ClearPop.h"
#include "screens/ContinuePop.h"
#include "screens/DayStartPop.h"
#include "screens/EndPop.h"
#include "screens/PlayEndPop.h"
#include "screens/SettingPop.h"
#include "screens/TimeAttackPop.h"
#include "screens/TutoPop.h"

namespace veltrana {

namespace {

// Chapters count from 0, so the last one is one below their number.
constexpr int kLastChapter = SectionPro::CHAPTER_NUM - 1;
constexpr int kIconAdReloadSec = 40;
constexpr std::string_view kShareTitle = "维斯塔隆";

// Stands in when the constructor gets a null shell, so that shell_ can be a reference and be
// called without a test. Screens built that way share the one object.
GameShell& noShell() {
  static GameShell none;
  return none;
}

// Cuts to whole frames. A time shorter than one frame gives 0, and the effect then ends in the
// first play_loop that counts it.
int framesOf(double seconds) { return static_cast<int>(Main::FRAME_RATE * seconds); }

void popOpenSound() { Main::popOpenSound.play(Main::soundTransform150); }
void popCloseSound() { Main::popCloseSound.play(Main::soundTransform150); }

// True at the first section of chapters 1 to 5: chapter 3 with section 300 opens one, section 301
// does not, and neither does chapter 0.
bool opensChapter(const Main& main) {
  return main.chapterNo >= 1 && main.chapterNo <= 5 && main.sectionNo % 100 == 0;
}

}  // namespace

GameScene::GameScene(Main& main, int mode, GameShell* shell, const SectionRegistry& sections)
    : rt::MovieClip("GameScene"), playMode(mode), main_(main), shell_(shell ? *shell : noShell()), sections_(sections) {
  stop();
  findChildren();
  // Must come before the section number is read below, since loading restores the state of the
  // step or of the replayed section.
  if (storyMode())
    main_.loadPlayData(main_.sequenceNo);
  else
    main_.loadSectionData(main_.sectionNo);
  loading_->gotoAndStop("start");
  startChildren();
  anchorToDisplay();
  closeAllCtrl();
  // A negative number means that no section is set yet; the chapter then begins at its first one.
  if (main_.sectionNo < 0) main_.sectionNo = SectionPro::getSectionNo(main_.chapterNo, 0);
  // Only builds the section. It starts in _start or, behind a day card, in closeDayStartPop.
  loadSection(main_.sectionNo);
  // The step and its snapshot are written again before the section starts.
  if (storyMode()) main_.savePlayData(main_.sequenceNo);
  close_btn_->visible = !storyMode();
  // These three popups stay only on a screen that can need them, so code that runs later tests
  // their pointers before use.
  if (main_.tutoFlg == 1) drop(tuto_pop_);
  if (!opensChapter(main_)) drop(dayStart_pop_);
  if (main_.chapterNo < kLastChapter) drop(end_pop_);
}

GameScene::~GameScene() = default;

template <class T>
T* GameScene::child(const char* name) {
  return namedChild<T>(*this, "GameScene", name);
}

void GameScene::findChildren() {
  section_outer_ = child<rt::MovieClip>("section_outer");
  tap_field_ = child<rt::MovieClip>("tap_field");
  right_btn_ = child<rt::MovieClip>("right_btn");
  left_btn_ = child<rt::MovieClip>("left_btn");
  down_btn_ = child<rt::MovieClip>("down_btn");
  item_panel_ = child<ItemPanel>("item_panel");
  serif_board = child<SerifBoard>("serif_board");
  itemGet_pop_ = child<ItemGetPop>("itemGet_pop");
  sentakushi_pop_ = child<SentakushiPop>("sentakushi_pop");
  timeLimit_board_ = child<TimeLimitBoard>("timeLimit_board");
  info_bar_ = child<InfoBar>("info_bar");
  icon1_ = child<rt::MovieClip>("icon1");
  waku1 = child<rt::MovieClip>("waku1");
  phone_btn_ = child<PhoneBtn>("phone_btn");
  close_btn_ = child<rt::MovieClip>("close_btn");
  phone_pop = child<PhonePop>("phone_pop");
  phone_pop2_ = child<PhonePop2>("phone_pop2");
  save_mc_ = child<rt::MovieClip>("save_mc");
  kaihi_pop = child<KaihiPop>("kaihi_pop");
  clear_pop_ = child<ClearPop>("clear_pop");
  timeAttack_pop_ = child<TimeAttackPop>("timeAttack_pop");
  blackFade_pop_ = child<BlackFadePop>("blackFade_pop");
  dayStart_pop_ = child<DayStartPop>("dayStart_pop");
  continue_pop = child<ContinuePop>("continue_pop");
  badEnd_pop = child<BadEndPop>("badEnd_pop");
  end_pop_ = child<EndPop>("end_pop");
  setting_pop = child<SettingPop>("setting_pop");
  log_pop = child<LogPop>("log_pop");
  sctSelect_pop = child<SctSelectPop>("sctSelect_pop");
  playEnd_pop = child<PlayEndPop>("playEnd_pop");
  tuto_pop_ = child<TutoPop>("tuto_pop");
  loading_ = child<rt::MovieClip>("loading");
  // The only call of moveScene: toTitle and toGame merely note the target and play this clip from
  // "out", and the switch itself waits until the clip gets to this frame.
  loading_->addFrameScript(15, [this] { moveScene(); });
  loading_->addFrameScript(31, [this] { startAd(); });
}

void GameScene::startChildren() {
  Main* m = &main_;
  tuto_pop_->_start(*this);
  playEnd_pop->_start(*this, shell_);
  dayStart_pop_->_start(*this);
  log_pop->useSections(sections_);
  log_pop->_start(*this, main_, shell_);
  setting_pop->_start(*this, main_, shell_);
  timeAttack_pop_->_start(*this);
  phone_btn_->_start(this);
  phone_pop->_start(this, &shell_);
  sctSelect_pop->useSections(sections_);
  sctSelect_pop->_start(*this, main_, shell_);
  end_pop_->_start(*this, main_, shell_);
  badEnd_pop->_start(*this, main_, shell_);
  continue_pop->_start(*this, shell_);
  sentakushi_pop_->_start(this);
  itemGet_pop_->_start(this);
  blackFade_pop_->_start(*this);
  clear_pop_->_start(*this);
  // The clear card is never seen.
  clear_pop_->alpha = 0;
  kaihi_pop->_start(this, &shell_);
  serif_board->_start(this, m);
  item_panel_->_start(this);
  timeLimit_board_->_start(this);
  info_bar_->_start(this, m);
}

// Top items move down by the offset, bottom items up; a taller screen has a negative one.
void GameScene::anchorToDisplay() {
  // With an offset of 20 the info bar goes from y 0 to 20 and a bottom item from 700 to 680; with
  // -20 both move outward instead.
  const int stdY = shell_.stdY();
  using Items = std::initializer_list<rt::DisplayObject*>;
  for (rt::DisplayObject* top : Items{info_bar_, timeLimit_board_, close_btn_, waku1, icon1_}) top->y += stdY;
  for (rt::DisplayObject* bottom : Items{phone_btn_, item_panel_, right_btn_, left_btn_, down_btn_, serif_board, save_mc_})
    bottom->y -= stdY;
  // Taken after the shift above, as the rest positions from which layOutForAds works out these
  // three places in each frame. Taken earlier, they would lose the offset again on the first
  // frame.
  serifBoardStdY = serif_board->y;
  itemPanelStdY = item_panel_->y;
  saveMcStdY = save_mc_->y;
}

void GameScene::_start() {
  loading_->gotoAndPlay("in");
  listen(phone_btn_, &GameScene::_phone_btn);
  listen(tap_field_, &GameScene::_tap_field);
  listen(itemGet_pop_, &GameScene::_tapItemPop);
  listen(serif_board, &GameScene::_tap_field);
  listen(right_btn_, &GameScene::_right_btn);
  listen(left_btn_, &GameScene::_left_btn);
  listen(down_btn_, &GameScene::_down_btn);
  listen(close_btn_, &GameScene::_close_btn);
  frameListener_ = addEventListener(rt::Event::ENTER_FRAME, this, &GameScene::play_loop);
  // Comes before the day card, whose opening closes the bar again until closeDayStartPop.
  if (storyMode()) openInfoBar();
  // With a day card the section is not started here, because closeDayStartPop does it; starting it
  // in both places would run it twice.
  if (dayStart_pop_ && opensChapter(main_))
    openDayStartPop(main_.chapterNo);
  else if (section)
    section->_start();
}

void GameScene::listen(rt::DisplayObject* target, void (GameScene::*handler)()) {
  // Collected in one place so that _remove can take all of them off with a single clear.
  touchListeners_.add(*target, rt::MouseEvent::MOUSE_DOWN, this, handler);
}

// The section goes with the screen, so that nothing of it runs on into a screen that is gone.
void GameScene::_remove() {
  removeEventListener(frameListener_);
  frameListener_ = 0;
  touchListeners_.clear();
  stopAd();
  for (const auto& c : children())
    if (auto* clip = c->asClip()) clip->stop();
  removeChildrenPops();
  if (section) section->_remove();
}

void GameScene::removeChildrenPops() {
  if (tuto_pop_) tuto_pop_->_remove();
  playEnd_pop->_remove();
  if (dayStart_pop_) dayStart_pop_->_remove();
  log_pop->_remove();
  setting_pop->_remove();
  timeAttack_pop_->_remove();
  phone_pop2_->_remove();
  phone_btn_->_remove();
  phone_pop->_remove();
  sctSelect_pop->_remove();
  if (end_pop_) end_pop_->_remove();
  badEnd_pop->_remove();
  continue_pop->_remove();
  sentakushi_pop_->_remove();
  itemGet_pop_->_remove();
  blackFade_pop_->_remove();
  clear_pop_->_remove();
  kaihi_pop->_remove();
  serif_board->_remove();
  item_panel_->_remove();
  timeLimit_board_->_remove();
  info_bar_->_remove();
}

// --- Progression

bool GameScene::knownSection(int sctNo) const {
  // Callers ask this before they close or replace anything, so a number without a class leaves the
  // current section running.
  if (sections_.exists(sctNo)) return true;
  std::cerr << "play screen: no section class Section" << sctNo << "; the story stays where it is\n";
  return false;
}

bool GameScene::loadSection(int sctNo) {
  if (sctNo < 0 || !knownSection(sctNo)) return false;
  closeAllCtrl();
  if (section) {
    // The old section ends its own work while it is still on the stage; only then is it taken off
    // and the pointer cleared.
    section->_remove();
    section_outer_->removeChild(section);
    section = nullptr;
  }
  main_.sectionNo = sctNo;
  auto made = sections_.create(sctNo, &main_, this);
  section_outer_->addChild(made);
  // A plain pointer that owns nothing: section_outer_ keeps the section alive as its child. Code
  // that may cause a change of section while one of its methods runs therefore holds
  // section->self() first.
  section = made.get();
  // Only notes the limit. The board opens later, through openTimeLimitBoard.
  setTimeLimitBoard(section->timeLimitMilliSec, section->giwakuChara, section->giwakuPointMax);
  return true;
}

// The number must have passed knownSection, because the result of loadSection is not looked at
// before the section is started.
void GameScene::enterSection(int sctNo) {
  loadSection(sctNo);
  section->_start();
}

void GameScene::toNext() {
  // A step asked for during sleep, zoom or vibration is dropped, not queued. leavingFlg stops
  // steps for good once the switch to another screen has begun.
  if (sleepFlg != 0 || zoomFlg != 0 || vibFlg != 0 || !section || leavingFlg != 0) return;
  resetZoom();
  resetVibration();
  // Whoever asked may be the section itself; it lives until this step is over.
  const auto keep = section->self();
  const int next = section->getNextSectionNo();
  if (section->isNazoSection()) {
    // A nazo section without a next number is not solved yet, so the step changes nothing.
    if (next == -1 || !knownSection(next)) return;
    // Has to run before enterSection, which replaces the section, its timeUpFlg and the limit
    // values read here, and before the save, so that the snapshot includes the points.
    addTimeLimitGiwaku();
    enterSection(next);
    if (storyMode()) stepAndSave();
    return;
  }
  // Outside nazo sections a next number wins over remaining pages. Without one the section turns
  // its own page, and only when it has none left does lastPageDone decide how to go on.
  if (next != -1) {
    if (!knownSection(next)) return;
    enterSection(next);
    if (storyMode()) stepAndSave();
    // Must precede clearPhone, since it asks phone_pop which messages were answered and clearPhone
    // clears that popup.
    chargeUnanswered();
    clearPhone();
    return;
  }
  if (!section->toNext()) lastPageDone();
}

// Solved in time: the share of the limit used, times the most the room can add, to the nearest whole point.
void GameScene::addTimeLimitGiwaku() {
  // No points without a character 0 or 1 to give them to, after the time ran out, or without a
  // limit; the last test also keeps the division below from dividing by zero.
  if ((giwakuChara != 0 && giwakuChara != 1) || section->timeUpFlg != 0 || timeLimitMilliSec <= 0) return;
  const double remaining = timeLimit_board_->getNokoriTime();
  // With at most 10 points, a limit of 60000 and 15000 left, 10 * 45000 / 60000 is 7.5, and adding
  // 0.5 before the floor makes it 8.
  const int d = static_cast<int>(std::floor(giwakuPointMax * (timeLimitMilliSec - remaining) / timeLimitMilliSec + 0.5));
  std::array<int, 2> changes{};
  changes[static_cast<std::size_t>(giwakuChara)] = d;
  setKaihiPop(changes);
  openKaihiPop();
  Main::addGiwaku(giwakuChara, d);
}

// savePlayData stores the step number with the route.
void GameScene::stepAndSave() {
  main_.advanceSequenceNo();
  main_.savePlayData(main_.sequenceNo);
  playSaveMark();
}

// After the snapshot: the charge reaches the save data with the next one.
void GameScene::chargeUnanswered() {
  std::array<int, 2> changes{};
  std::array<int, 2> marks{};
  for (int i = 0; i < 2; ++i) {
    if (phone_pop->checkReplied(i)) continue;
    changes[static_cast<std::size_t>(i)] = LIME_THROUGH_GIWAKU;
    marks[static_cast<std::size_t>(i)] = 1;
  }
  // With both answered no popup opens. With only character 1 unanswered, changes holds 0 and the
  // charge, and marks holds 0 and 1.
  if (marks[0] == 0 && marks[1] == 0) return;
  setKaihiPop(changes);
  openKaihiPop(1, marks[0], marks[1]);
  for (int i = 0; i < 2; ++i)
    if (marks[static_cast<std::size_t>(i)] == 1) Main::addGiwaku(i, LIME_THROUGH_GIWAKU);
}

void GameScene::clearPhone() {
  delPhoneBtn();
  closePhonePop();
  phone_pop->_clear();
}

void GameScene::lastPageDone() {
  // The kinds are tested in this order, and the first that fits ends the method; a section that is
  // none of them falls through to the next number.
  if (section->isEnd()) {
    closeInfoBar();
    const int endNo = section->getEndNo();
    openEndPop(endNo);
    // The save mark plays only when saveEndClear answers true, and a replay does not even ask, so
    // replaying an ending leaves the save data alone.
    if (storyMode() && main_.saveEndClear(endNo)) playSaveMark();
    return;
  }
  if (section->isBadEnd()) {
    closeInfoBar();
    const int badEndNo = EndPro::getBadEndNo(main_.sectionNo);
    openBadEndPop(badEndNo, section->getBadEndHint());
    if (storyMode() && main_.saveBadEndClear(badEndNo)) playSaveMark();
    return;
  }
  if (section->isChapterEnd()) {
    // The snapshot holds the state at the end of the old chapter; the next screen builds the new one.
    main_.chapterNo += 1;
    main_.sectionNo = SectionPro::getSectionNo(main_.chapterNo, 0);
    if (!storyMode()) return;
    stepAndSave();
    openContinuePop();
    return;
  }
  // Plain sections follow each other by number, 104 after 103. The test stands before the closing,
  // saving and charging below, so that a gap in the numbers leaves everything as it was.
  if (!knownSection(main_.sectionNo + 1)) return;
  closePhonePop2();
  toNextSection();
  if (storyMode()) stepAndSave();
  chargeUnanswered();
  clearPhone();
}

bool GameScene::toNextSection() {
  if (!loadSection(main_.sectionNo + 1)) return false;
  section->_start();
  return true;
}

// Goes back from the current step to the nearest one worth restarting from: the start of a
// chapter, or a nazo, sentaku or talk section. If steps 0 to 2 hold 200, 201 and 202 and the last
// two are of none of these kinds, the answer is 0. It is a step number, not a section number, and
// -1 when no step fits.
int GameScene::getRetryPointSequenceNo() const {
  // Clamped because the step number may have run past the end of sequenceArray.
  for (int i = std::min(main_.sequenceNo, Main::SEQUENCE_NUM_MAX - 1); i >= 0; --i) {
    const int sctNo = main_.sequenceArray[static_cast<std::size_t>(i)];
    // Only read, never started: building a section has no effect outside it.
    auto s = sections_.create(sctNo, &main_, nullptr);
    // A step whose number has no section class is passed over.
    if (!s) continue;
    if (sctNo % 100 == 0 || s->isNazoSection() || s->isSentakuSection() || s->isTalkSection()) return i;
  }
  return -1;
}

void GameScene::playSaveMark() { save_mc_->gotoAndPlay(2); }

// --- Scene switch

// While the loading clip covers the switch, a room's own timeline may still ask to go on; the screen is gone
// for the story from here, so that nothing is started or saved behind it.
void GameScene::toTitle() {
  leavingFlg = 1;
  moveSceneNo = Main::SCENE_TITLE;
  loading_->visible = true;
  loading_->gotoAndPlay("out");
  stopAd();
}

void GameScene::toGame() {
  leavingFlg = 1;
  moveSceneNo = Main::SCENE_GAME;
  loading_->visible = true;
  loading_->gotoAndPlay("out");
  stopAd();
}

void GameScene::moveScene() {
  const auto keep = self();  // the shell drops this screen
  main_.setMainSound(0);
  // toTitle sets the same scene number in both modes, so the mode decides here: the story goes to
  // the title, while a replay is taken down with delGame2.
  if (moveSceneNo == Main::SCENE_GAME)
    shell_.toGame();
  else if (storyMode())
    shell_.toTitle();
  else
    shell_.delGame2();
}

// --- Frame loop

void GameScene::play_loop() {
  if (tuto_pop_) tuto_pop_->play_loop();
  playEnd_pop->play_loop();
  badEnd_pop->play_loop();
  log_pop->play_loop();
  setting_pop->play_loop();
  phone_btn_->play_loop();
  phone_pop->play_loop();
  sctSelect_pop->play_loop();
  sentakushi_pop_->play_loop();
  serif_board->play_loop();
  timeLimit_board_->play_loop();
  kaihi_pop->play_loop();
  info_bar_->play_loop();
  // The count stands still while the phone or the settings are open, so that the story does not
  // move on behind them.
  if (sleepFlg == 1 && !phone_pop->_isActive() && !setting_pop->_isActive()) {
    if (sleepTimeCnt > 0)
      --sleepTimeCnt;
    else
      endSleep();
  }
  // The frame that finds the count at 0 ends the effect: a count of 3 gives three steps of zoomUp
  // and endZoomUp in the fourth frame. Sleep and vibration count in the same way.
  if (zoomFlg == 1) {
    if (zoomTimeCnt > 0) {
      --zoomTimeCnt;
      zoomUp();
    } else {
      endZoomUp();
    }
  }
  if (vibFlg == 1) {
    if (vibTimeCnt > 0) {
      --vibTimeCnt;
      vibration();
    } else {
      endVibration();
    }
  }
  // Read only now, because endSleep and endZoomUp call toNext, which may have replaced the section
  // in this same frame.
  if (section) section->play_loop();
  if (pageFading()) {
    delPhoneBtn();
    closePhonePop();
  }
  layOutForAds();
}

bool GameScene::pageFading() const {
  // Pages count from 0, so of five pages the last is nowPageNo 4. While the black fade is active
  // over it, play_loop takes away the phone button and popup in each frame, which also covers a
  // phone opened during the fade.
  return section && !section->isNazoSection() && section->nowPageNo == section->pageCount() - 1 &&
         blackFade_pop_->_isActive();
}

void GameScene::layOutForAds() {
  const double shift = shell_.sinsaCheck() ? 0 : NO_AD_SHIFT;
  // Below the board there is no room for the panel once the footer ad shows, so it makes way while a line shows;
  // not while its list is out, which would climb over the room's arrows.
  const bool overBoard =
      section && section->isNazoSection() && serif_board->_isActive() && !item_panel_->_isActive();
  serif_board->y = serifBoardStdY + shift;
  // Set outright from the rest position, not adjusted, so that neither the shift nor the rise adds
  // up from frame to frame.
  item_panel_->y = itemPanelStdY + shift - (overBoard ? ITEM_PANEL_RISE : 0);
  save_mc_->y = saveMcStdY + shift;
}

// --- Page effects

void GameScene::startSleep(double sleepTime) {
  // A second call during a sleep starts the count anew; the times do not add up.
  sleepFlg = 1;
  sleepTimeCnt = framesOf(sleepTime);
}

void GameScene::endSleep() {
  // The flag must be down before toNext, which returns at once while it is set. endZoomUp clears
  // its own flag first for the same reason.
  sleepFlg = 0;
  sleepTimeCnt = 0;
  toNext();
}

void GameScene::startZoomUp(int posX, int posY, double sec, double scale) {
  zoomFlg = 1;
  zoomPosX = posX;
  zoomPosY = posY;
  zoomTimeCnt = framesOf(sec);
  // The growth in whole percent, shared out over the frames: a scale of 1.5 over 20 frames gives
  // 50 and a step of 0.025, and 20 steps add up to 0.5.
  const int p = static_cast<int>(scale * 100) - 100;
  // A zoom of no frames gets a step of 0 instead of a division by zero.
  zoomScale = zoomTimeCnt > 0 ? static_cast<double>(p) / zoomTimeCnt / 100 : 0;
}

// The section's point (zoomPosX, zoomPosY) stays where it is on the screen.
void GameScene::zoomUp() {
  const double before = section_outer_->scaleX;
  section_outer_->scaleX += zoomScale;
  section_outer_->scaleY += zoomScale;
  const double grown = section_outer_->scaleX - before;
  // Moves the section back by what the growth pushed the point out: from scale 1 to 1.02, a point
  // at 200 would land on 204, so x goes down by 4.
  section_outer_->x -= grown * zoomPosX;
  section_outer_->y -= grown * zoomPosY;
}

void GameScene::endZoomUp() {
  zoomFlg = 0;
  zoomTimeCnt = 0;
  zoomScale = 0;
  toNext();
}

// Called from toNext, so a finished zoom stays in view until a step is actually taken.
void GameScene::resetZoom() {
  section_outer_->scaleX = section_outer_->scaleY = 1;
  section_outer_->x = section_outer_->y = 0;
}

void GameScene::startVibration(unsigned vibLevel, double sec) {
  vibFlg = 1;
  x = y = 0;
  // The level is the furthest the screen may move on each axis: 4 allows -4 to 4.
  vibWidth = vibHeight = static_cast<int>(vibLevel);
  vibTimeCnt = framesOf(sec);
}

void GameScene::vibration() {
  // A fresh offset from 0 in each frame, not added to the last one, so the shaking cannot carry
  // the screen away. It moves the whole screen, whereas the zoom moves only section_outer_.
  x = MyUtil::xGetRandom(-vibWidth, vibWidth);
  y = MyUtil::xGetRandom(-vibHeight, vibHeight);
}

// Unlike sleep and zoom, the end of a vibration does not call toNext; the story waits for the next
// tap or other step.
void GameScene::endVibration() { resetVibration(); }

void GameScene::resetVibration() {
  vibFlg = 0;
  vibTimeCnt = 0;
  x = y = 0;
  vibWidth = vibHeight = 0;
}

// --- Touch handlers

void GameScene::_tap_field() {
  if (sleepFlg == 1 || zoomFlg == 1 || vibFlg == 1) return;
  if (serif_board->_isActive()) {
    // True means that the board itself used the tap, so the story stays. Otherwise the same tap
    // closes the board and also takes the next step.
    if (serif_board->toNext()) return;
    closeSerifBoard();
  }
  toNext();
}

void GameScene::_tapItemPop() {
  if (sleepFlg != 0 || zoomFlg != 0 || serif_board->_isPlaying()) return;
  if (phone_pop2_->stat == 2 || phone_pop2_->stat == 3) return;
  // The tap counts once more as a tap on the field, but only if the popup really closed; a refused
  // close leaves the story alone.
  if (itemGet_pop_->visible && itemGet_pop_->_close()) _tap_field();
}

void GameScene::_right_btn() {
  if (sleepFlg != 0 || zoomFlg != 0 || serif_board->_isPlaying() || !section) return;
  // The view changes first, so that toNext asks the section in its new state whether it now leads
  // elsewhere. The left and down buttons keep the same order.
  section->moveRightBg();
  toNext();
}

void GameScene::_left_btn() {
  if (sleepFlg != 0 || zoomFlg != 0 || serif_board->_isPlaying() || !section) return;
  section->moveLeftBg();
  toNext();
}

void GameScene::_down_btn() {
  if (sleepFlg != 0 || zoomFlg != 0 || serif_board->_isPlaying() || !section) return;
  section->closePopUp();
  toNext();
}

void GameScene::_close_btn() {
  if (!storyMode()) openPlayEndPop(1);
}

void GameScene::_phone_btn() { phone_btn_->_tap(); }

// --- Dialogue, choices and controls

void GameScene::openSerifBoard(const std::string& charaName, const std::string& serifText) {
  serif_board->_open(charaName, serifText);
  // A visible tap field takes taps as a wish to go on, so a nazo section shows it only along with
  // a line, and closeSerifBoard hides it again.
  if (section && section->isNazoSection()) openTapField();
}

bool GameScene::isSerifBoardActive() const { return serif_board->_isActive(); }

void GameScene::closeSerifBoard() {
  serif_board->_close();
  if (section && section->isNazoSection()) closeTapField();
}

void GameScene::call_back_endSerifDisp() {
  if (!section) return;
  // A null pointer means that the section offers no choice at this point.
  if (const SentakuTexts* texts = section->getSentakuTextVector()) openSentakushiPop(*texts);
}

void GameScene::openSentakushiPop(const SentakuTexts& texts) { sentakushi_pop_->_open(texts); }
void GameScene::closeSentakushiPop() { sentakushi_pop_->_close(); }

void GameScene::setSentakuNo(int sentakuNo) {
  if (section) section->setSentakuNo(sentakuNo);
}

void GameScene::openRightCtrl() { right_btn_->visible = true; }
void GameScene::closeRightCtrl() { right_btn_->visible = false; }
void GameScene::openLeftCtrl() { left_btn_->visible = true; }
void GameScene::closeLeftCtrl() { left_btn_->visible = false; }
void GameScene::openDownCtrl() { down_btn_->visible = true; }
void GameScene::closeDownCtrl() { down_btn_->visible = false; }
void GameScene::openTapField() { tap_field_->visible = true; }
void GameScene::closeTapField() { tap_field_->visible = false; }

// Runs in the constructor before there is a section, and in loadSection while the old one is still
// set. The tap field is closed outright, as closeSerifBoard hides it for a nazo section only.
void GameScene::closeAllCtrl() {
  closeSerifBoard();
  closeRightCtrl();
  closeLeftCtrl();
  closeDownCtrl();
  closeTapField();
  closeSentakushiPop();
}

// --- Messenger and scripted phone

bool GameScene::setPhonePop(int limeNo) { return phone_pop->_set(limeNo); }

void GameScene::setPhoneBtn() {
  Main::limeSound2.play(Main::soundTransform100);
  phone_btn_->_set();
}

void GameScene::delPhoneBtn() { phone_btn_->_del(); }

void GameScene::openPhonePop() {
  phone_pop->_open();
  closeInfoBar();
}

void GameScene::closePhonePop() {
  // The popup closes first, because openInfoBar refuses while phone_pop is active.
  phone_pop->_close();
  openInfoBar();
}

bool GameScene::checkPhonePopAllReplied() { return phone_pop->checkAllReplied(); }
void GameScene::openPhonePop2() { phone_pop2_->_open(); }
void GameScene::closePhonePop2() { phone_pop2_->_close(); }
void GameScene::dispHomePhonePop2(int midokuFlg0, int midokuFlg1) { phone_pop2_->dispHome(midokuFlg0, midokuFlg1); }
void GameScene::dispTalkPhonePop2(int charaNo) { phone_pop2_->dispTalk(charaNo); }

void GameScene::dispMsgPhonePop2(const std::string& msg, int oreFlg) {
  if (!msg.empty()) phone_pop2_->dispMsg(msg, oreFlg);
}

void GameScene::dispPhotoPhonePop2(int photoNo, int oreFlg) { phone_pop2_->dispPhoto(photoNo, oreFlg); }
void GameScene::dispTelephonePhonePop2(int telephoneStat) { phone_pop2_->dispTelephone(telephoneStat); }

// --- Menu popups, suspicion result, tutorial

void GameScene::openSettingPop() {
  popOpenSound();
  closeInfoBar();
  setting_pop->_open();
}

void GameScene::closeSettingPop() {
  popCloseSound();
  setting_pop->_close();
  openInfoBar();
}

void GameScene::openLogPop() {
  popOpenSound();
  closeInfoBar();
  log_pop->_open();
}

void GameScene::closeLogPop() {
  popCloseSound();
  log_pop->_close();
  openInfoBar();
}

void GameScene::openSctSelectPop(int autoModeFlg) {
  popOpenSound();
  closeInfoBar();
  sctSelect_pop->_open(autoModeFlg);
}

void GameScene::closeSctSelectPop() {
  popCloseSound();
  sctSelect_pop->_close();
  openInfoBar();
}

void GameScene::openPlayEndPop(int autoModeFlg) {
  popOpenSound();
  closeInfoBar();
  playEnd_pop->_open(autoModeFlg);
}

void GameScene::closePlayEndPop() {
  popCloseSound();
  playEnd_pop->_close();
  openInfoBar();
}

// A screen built after the tutorial was seen has none, and the call does nothing at all.
void GameScene::openTutoPop() {
  if (!tuto_pop_) return;
  tuto_pop_->_open();
  popOpenSound();
}

void GameScene::closeTutoPop() {
  if (tuto_pop_) tuto_pop_->_close();
  // Closing the tutorial for the first time stores that it was seen; from then on closeKaihiPop no
  // longer opens it.
  if (main_.tutoFlg == 0) {
    main_.tutoFlg = 1;
    main_.saveTutoFlg();
  }
  popCloseSound();
}

// The popup takes the meters as they stand as its before values: callers add the changes afterwards.
void GameScene::setKaihiPop(const std::array<int, 2>& giwakuDefArray) { kaihi_pop->_set(giwakuDefArray); }

void GameScene::openKaihiPop(int modeNo, int throughFlg0, int throughFlg1) {
  popOpenSound();
  kaihi_pop->_open(modeNo, throughFlg0, throughFlg1);
  closeInfoBar();
}

void GameScene::closeKaihiPop() {
  popCloseSound();
  kaihi_pop->_close();
  // closeTimeLimitBoard opens the info bar itself once the board is closed. Calling openInfoBar
  // alone would fail here, since an active board makes it refuse.
  if (timeLimit_board_->_isActive())
    closeTimeLimitBoard();
  else
    openInfoBar();
  // Until the tutorial has been seen, closing this popup brings it up.
  if (main_.tutoFlg == 0) openTutoPop();
}

// --- Ends, cards and fades

void GameScene::openEndPop(int endNo) {
  stopAd();
  if (end_pop_) end_pop_->_open(endNo);
  coverMenusWith(end_pop_);
}

void GameScene::openBadEndPop(int badEndNo, const std::string& hintText) {
  stopAd();
  badEnd_pop->_open(badEndNo, hintText);
  coverMenusWith(badEnd_pop);
}

// The menus go out of sight without closing. In replay the close button is the only way on, so it stands
// above the end popup, still under the quit popup it opens.
void GameScene::coverMenusWith(rt::DisplayObject* endPop) {
  sctSelect_pop->visible = log_pop->visible = setting_pop->visible = false;
  // The popup is null when the constructor dropped it, which happens before the last chapter.
  if (storyMode() || !endPop) return;
  // With the button at index 3 and the popup at 8, the button moves to 8 and the popup slides down
  // to 7. A button already above stays where it is.
  if (const int at = getChildIndex(endPop); getChildIndex(close_btn_) < at) setChildIndex(close_btn_, at);
}

void GameScene::openContinuePop() {
  continue_pop->_open();
  closeInfoBar();
}

// Every tap asks for the transition anew.
void GameScene::closeContinuePop() { toGame(); }

void GameScene::openDayStartPop(int chapterNo) {
  if (dayStart_pop_) dayStart_pop_->_open(chapterNo);
  closeInfoBar();
}

void GameScene::closeDayStartPop() {
  if (dayStart_pop_) dayStart_pop_->_close();
  openInfoBar();
  // The start that _start left out on account of the card.
  if (section) section->_start();
  drop(dayStart_pop_);
}

void GameScene::openBlackFadePop() { blackFade_pop_->_open(); }
void GameScene::closeBlackFadePop() { blackFade_pop_->_close(); }
void GameScene::openClearPop() { clear_pop_->_open(); }
void GameScene::closeClearPop() { clear_pop_->_close(); }

// --- Countdown and items

void GameScene::setTimeLimitBoard(int ms, int giwakuCharaNo, int pointMax) {
  // Kept for two later uses: opening the board and working out the points in addTimeLimitGiwaku. A
  // limit of 0 or less means that the section has no countdown.
  timeLimitMilliSec = ms;
  giwakuChara = giwakuCharaNo;
  giwakuPointMax = pointMax;
}

void GameScene::openTimeLimitBoard() {
  if (timeLimitMilliSec <= 0) return;
  stopIconAd();
  // Opened before the bar is closed and the count started; from here on the active board keeps
  // openInfoBar from bringing the bar back over it.
  timeLimit_board_->_open(timeLimitMilliSec, section);
  if (info_bar_->_isActive()) closeInfoBar();
  startTimeLimitBoard();
}

void GameScene::closeTimeLimitBoard() {
  timeLimit_board_->_close();
  openInfoBar();
}

void GameScene::startTimeLimitBoard() { timeLimit_board_->startCnt(); }
void GameScene::stopTimeLimitBoard() { timeLimit_board_->stopCnt(); }

void GameScene::timeup() {
  if (!section) return;
  // Keeps the section alive through the call, in case its own timeup leads to a change of section
  // that takes it off the stage.
  const auto keep = section->self();
  section->timeup();
  stopTimeLimitBoard();
}

void GameScene::openTimeAttackPop(int frameNo) { timeAttack_pop_->_open(frameNo); }

void GameScene::closeTimeAttackPop() {
  // Opening the board also starts the count, so no time runs while the card is up.
  openTimeLimitBoard();
  timeAttack_pop_->_close();
}

void GameScene::openItemPanel() { item_panel_->_open(); }
void GameScene::closeItemPanel() { item_panel_->_close(); }
void GameScene::reloadItemPanel() { item_panel_->_reload(); }
void GameScene::openItemGetPop(int itemNo) { itemGet_pop_->_open(itemNo); }
bool GameScene::closeItemGetPop() { return itemGet_pop_->_close(); }

// --- Info bar: refused silently in a replay and while a board, card or popup of its own holds the top edge.

void GameScene::openInfoBar() {
  // Code that closes a popup asks for the bar without checking the mode or the other popups; these
  // tests decide for all such calls.
  if (!storyMode() || timeLimit_board_->_isActive() || continue_pop->_isActive() || phone_pop->_isActive() ||
      badEnd_pop->_isActive() || (end_pop_ && end_pop_->_isActive()))
    return;
  info_bar_->_open(main_.chapterNo);
}

void GameScene::closeInfoBar() { info_bar_->_close(); }

// --- Ads

void GameScene::startAd() { shell_.startAd(GameShell::AD_FOTTER); }

void GameScene::stopAd() {
  // Goes through places that this class does not start itself as well, so that none of them runs
  // on into an ending or another screen.
  for (int adNo : {GameShell::AD_FOTTER, GameShell::AD_300_250, GameShell::AD_450_375, GameShell::AD_ICON1,
                   GameShell::AD_ICON2, GameShell::AD_FEED1})
    shell_.stopAd(adNo);
}

void GameScene::startIconAd() {
  // The place is read from icon1_ at the call, so it includes the offset added by anchorToDisplay.
  shell_.setAd(GameShell::AD_ICON1, icon1_->x, icon1_->y, icon1_->width(), icon1_->height(), kIconAdReloadSec);
  shell_.startAd(GameShell::AD_ICON1);
}

void GameScene::stopIconAd() { shell_.stopAd(GameShell::AD_ICON1); }

bool GameScene::isActiveAdPop() const {
  return badEnd_pop->_isActive() || kaihi_pop->_isActive() || playEnd_pop->_isActive() || continue_pop->_isActive();
}

// --- Sharing and links

void GameScene::openTw(const std::string& str, const std::string& bd) {
  Main::clickSound.play(Main::clickSoundTransform);
  rt::System& system = rt::Runtime::current().system();
  // Without a share function on the platform, the shell's _tw gets the text alone; the link and
  // `bd` go only with the share call below.
  if (!system.shareSupported()) {
    _tw(str);
    return;
  }
  const std::string link = "http://" + system.appServer() + "/" + std::string(Main::push_app_id);
  system.share(std::string(kShareTitle) + "\n" + str, link, bd);
}

void GameScene::_tw(const std::string& str) { shell_._tw(str); }
void GameScene::_line(const std::string& str) { shell_._line(str); }
void GameScene::_review() { shell_._review(); }

}  // namespace veltrana

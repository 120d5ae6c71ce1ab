/*
 * Runs one story section, either as a row of pages or as a set of views with popups, and turns its
 * data into calls on the play screen. _start picks the mode from typeNo, loads the first page or
 * view and then adds the mouse listeners, which _remove takes off again. Pages go through
 * loadPage, which toNext calls with the next number; views go through loadBg, with open popups
 * stacked over the current view in popupStac. Without a play screen both loaders return early,
 * while the queries still read the data.
 */
#include "core/Section.h"

#include <algorithm>
#include <string>

#include "core/Bg.h"
#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/Main.h"
#include "core/Mono.h"
#include "core/PlayScreen.h"
#include "core/Room.h"
#include "core/SoundEffect.h"
#include "runtime/display/Event.h"

namespace veltrana {

namespace {

void playEffect(SoundEffect* se, const rt::SoundTransform* level) {
  if (se) se->play(level ? *level : rt::SoundTransform{});
}

// The props that stand directly in `holder` and in its bottom-most Room, walked from the top child down.
void reloadProps(const rt::DisplayObjectContainer& holder) {
  // Overwritten at every Room met, so the one with the lowest child index remains after the loop.
  const Room* room = nullptr;
  for (int i = holder.numChildren() - 1; i >= 0; --i) {
    rt::DisplayObject* child = holder.getChildAt(i);
    if (auto* prop = dynamic_cast<Mono*>(child))
      prop->reload();
    else if (auto* r = dynamic_cast<const Room*>(child))
      room = r;
  }
  if (!room) return;
  for (int i = room->numChildren() - 1; i >= 0; --i)
    if (auto* prop = dynamic_cast<Mono*>(room->getChildAt(i))) prop->reload();
}

}  // namespace

// The type decides what startNo means, so it is stored both as page and as view number. bgVector
// starts with BG_MAX null slots, so views 0 to 4999 can be looked up before any is bound.
Section::Section(int no, Main* owner, PlayScreen* screen, int type, int startNo)
    : rt::MovieClip("Section" + std::to_string(no)),
      sctNo(no),
      main(owner),
      gameScene(screen),
      typeNo(type),
      nowPageNo(startNo),
      flagManager(&FlagManager::getInstance()),
      itemManager(&ItemManager::getInstance()),
      nowBgNo(startNo),
      bgVector(BG_MAX, nullptr) {
  // The pictures are frames to show, never a run to play.
  addFrameScript(1, [this] { stop(); });
}

// --- Hooks

void Section::_start() {
  if (!gameScene) return;
  // Only TYPE_NAZO takes the view path; TYPE_TALK runs through pages like a novel section.
  if (isNazoSection()) {
    loadBg(nowBgNo);
    gameScene->openItemPanel();
  } else {
    loadPage(nowPageNo);
    gameScene->closeItemPanel();
  }
  // A tap area's own handler runs first; the refresh then shows what it changed.
  propListener_ = addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Section::updateMono);
  wireTaps();
}

void Section::_remove() {
  for (const auto& child : children())
    if (auto* clip = dynamic_cast<rt::MovieClip*>(child.get())) clip->stop();
  removeEventListener(propListener_);
  propListener_ = 0;
  unwireTaps();
}

int Section::getNextSectionNo() { return -1; }
void Section::timeLimitCounting() {}
bool Section::checkTLReleased() { return true; }
void Section::updateBgView() {}

// The flag is set before the advance request, so code that runs during toNext already sees the
// time as up.
void Section::timeup() {
  timeUpFlg = 1;
  if (gameScene) gameScene->toNext();
}

void Section::play_loop() {
  if (!isNazoSection()) return;
  // Walks every slot of the table, so views that are not on show get the call too.
  for (Bg* view : bgVector)
    if (view) view->play_loop();
}

// --- Pages

void Section::loadPage(int pageNo) {
  if (isNazoSection() || pageNo < 0 || pageNo >= pageCount() || !gameScene) return;
  PlayScreen& scene = *gameScene;
  // Must come first: it also closes the tap field and the dialogue board, which the steps below
  // open again for this page.
  scene.closeAllCtrl();
  nowPageNo = pageNo;
  // Points into pageVector, so adding pages after this would leave the pointer dangling.
  page = &pageVector[static_cast<std::size_t>(pageNo)];
  const Page& p = *page;
  scene.openTapField();
  gotoAndStop(p.frameNo);
  if (p.sleepTime > 0) scene.startSleep(p.sleepTime);
  if (p.zoomFlg == 1) scene.startZoomUp(p.zoomPosX, p.zoomPosY, p.zoomTime, p.zoomScale);
  playEffect(p.se, p.seVol);
  if (!p.serifText.empty()) scene.openSerifBoard(p.serifCharaName, p.serifText);
  // A negative bgmNo makes no call, so the page asks for no change of music.
  if (p.bgmNo >= 0) setMusic(p.bgmNo);
  // Comes after gotoAndStop, so that the props refreshed are those of this page's frame.
  updateMono();
  if (p.vibFlg == 1) scene.startVibration(p.vibLevel, p.vibTime);
  if (p.fadeFlg == 1) scene.openBlackFadePop();
  // The button is set only when setPhonePop accepts the message; an unanswered earlier one leaves
  // it alone.
  if (p.limeNo >= 0 && scene.setPhonePop(p.limeNo)) scene.setPhoneBtn();
  showPhoneStep(p);
}

// Runs on every page: a page that names no heroine takes the scripted phone back to its home list.
void Section::showPhoneStep(const Page& p) {
  PlayScreen& scene = *gameScene;
  if (p.lime2OpenFlg == 1) scene.openPhonePop2();
  if (p.lime2CloseFlg == 1) scene.closePhonePop2();
  // Returns early, so a message, photo or call on a page without a heroine is not shown.
  if (p.lime2CharaNo == -1) {
    scene.dispHomePhonePop2(p.lime2Midoku0, p.lime2Midoku1);
    return;
  }
  scene.dispTalkPhonePop2(p.lime2CharaNo);
  // Text wins over a photo when a page has both, and photo number 0 counts as none.
  if (!p.lime2Serif.empty())
    scene.dispMsgPhonePop2(p.lime2Serif, p.lime2OreFlg);
  else if (p.lime2PhotoNo > 0)
    scene.dispPhotoPhonePop2(p.lime2PhotoNo, p.lime2OreFlg);
  if (p.lime2TelephoneFlg == 1) scene.dispTelephonePhonePop2(p.lime2TelephoneStat);
}

bool Section::toNext() {
  // With five pages the last is number 4: 4 + 1 >= 5 gives false and the page stays.
  if (isNazoSection() || nowPageNo + 1 >= pageCount()) return false;
  loadPage(nowPageNo + 1);
  return true;
}

const SentakuTexts* Section::getSentakuTextVector() const {
  return page && !isNazoSection() && page->isSentakuPage() ? &page->sentakuTextVector : nullptr;
}

void Section::setMusic(int bgmNo) {
  if (main) main->setMainSound(bgmNo);
}

// --- Queries

bool Section::isSentakuSection() const {
  return std::any_of(pageVector.begin(), pageVector.end(), [](const Page& p) { return p.isSentakuPage(); });
}

bool Section::isTalkSection() const {
  // Goes by the pages, not by typeNo: one page with a limeNo is enough.
  return std::any_of(pageVector.begin(), pageVector.end(), [](const Page& p) { return p.limeNo != -1; });
}

std::string Section::getFirstText() const {
  for (const Page& p : pageVector)
    if (!p.serifText.empty()) return p.serifText;
  return {};
}

std::vector<std::string> Section::getTextArray() const {
  std::vector<std::string> texts;
  texts.reserve(pageVector.size());
  // Pages without text add an empty string, so an entry's index is its page number and matches
  // getSerifCharaArray.
  for (const Page& p : pageVector) texts.push_back(p.serifText);
  return texts;
}

std::vector<std::string> Section::getSerifCharaArray() const {
  std::vector<std::string> names;
  names.reserve(pageVector.size());
  for (const Page& p : pageVector) names.push_back(p.serifCharaName);
  return names;
}

// --- Views

Bg* Section::getBg(int n) const { return n >= 0 && n < BG_MAX ? bgVector[static_cast<std::size_t>(n)] : nullptr; }

// An empty slot shows nothing and changes nothing.
void Section::loadBg(int n) {
  Bg* view = getBg(n);
  if (!view || !gameScene) return;
  gameScene->closeAllCtrl();
  // The old view is closed before bg moves on; popups in popupStac are left as they are.
  if (bg) bg->_close();
  nowBgNo = n;
  bg = view;
  // Moves the view to the top of the child list, so it is drawn over its siblings.
  setChildIndex(view, numChildren() - 1);
  view->x = view->y = 0;
  view->visible = true;
  // Closes the dialogue board as well, so the view's own line can only be opened after it.
  setBgCtrl(n);
  view->_open();
  if (view->bgmNo >= 0) setMusic(view->bgmNo);
  playEffect(view->se, view->seVol);
  if (!view->serifText.empty()) gameScene->openSerifBoard(view->serifCharaName, view->serifText);
  updateBgView();
  updateMono();
}

bool Section::moveToBg(int n) {
  // An arrow number equal to the current view means no way in that direction, and an empty slot
  // leads nowhere; neither reloads anything.
  if (n == nowBgNo || !getBg(n)) return false;
  loadBg(n);
  return true;
}

bool Section::moveRightBg() { return bg && moveToBg(bg->rightBgNo); }
bool Section::moveLeftBg() { return bg && moveToBg(bg->leftBgNo); }

bool Section::onPopupStack(const Bg* view) const {
  return std::find(popupStac.begin(), popupStac.end(), view) != popupStac.end();
}

void Section::openPopUp(int n) {
  if (n < 0 || n >= BG_MAX) return;
  if (Bg* view = getBg(n); view && gameScene) {
    view->_open();
    // Pushed twice, a popup could never be closed: its second entry would be closing already.
    if (!onPopupStack(view)) popupStac.push_back(view);
    setChildIndex(view, numChildren() - 1);
    setBgCtrl(n);
    // Starts at frame 2, past the first frame.
    if (view->playFlg == 1) view->gotoAndPlay(2);
    playEffect(view->se, view->seVol);
    if (!view->serifText.empty()) gameScene->openSerifBoard(view->serifCharaName, view->serifText);
  }
  updateMono();
}

// Only a fully open popup closes; one still fading in stays.
void Section::closePopUp() {
  if (popupStac.empty() || !popupStac.back()->_isActive() || !gameScene) return;
  // The view shown after the close may lead out of the room, and the play screen then drops this section.
  const auto keep = self();
  Bg* view = popupStac.back();
  popupStac.pop_back();
  view->_close();
  // Gives the controls back to what is now on top: the next popup in the stack or, when none is
  // left, the base view.
  setBgCtrl(popupStac.empty() ? nowBgNo : popupStac.back()->bgNo);
  updateBgView();
  updateMono();
}

void Section::setBgCtrl(int n) {
  if (n < 0 || n >= BG_MAX || !gameScene) return;
  gameScene->closeAllCtrl();
  const Bg* view = getBg(n);
  if (!view) return;
  // A view that names itself as neighbour has no arrow on that side: view 100 with rightBgNo 100
  // shows no right arrow.
  if (view->rightBgNo != n) gameScene->openRightCtrl();
  if (view->leftBgNo != n) gameScene->openLeftCtrl();
  if (view->hasDownArrow()) gameScene->openDownCtrl();
}

void Section::updateMono() {
  if (!isNazoSection()) {
    reloadProps(*this);
    return;
  }
  // The base view stays visible under the popups, so its props are refreshed along with those of
  // every open popup.
  if (bg) reloadProps(*bg);
  for (const Bg* popup : popupStac) reloadProps(*popup);
}

// --- Tap areas

void Section::addTapHandler(int index, std::function<void()> handler) {
  tapHandlers_.push_back({index, std::move(handler)});
}

rt::DisplayObject* Section::getTap(int index) const {
  return index >= 0 && index < static_cast<int>(tapArray.size()) ? tapArray[static_cast<std::size_t>(index)] : nullptr;
}

void Section::wireTaps() {
  for (TapHandler& t : tapHandlers_) {
    // The handler is copied into the listener. One added after _start is not heard until the
    // section is started again.
    if (rt::DisplayObject* area = getTap(t.index))
      t.listener = area->addEventListener(
          rt::MouseEvent::MOUSE_DOWN, [handler = t.handler](rt::Event&) { handler(); }, this);
  }
}

void Section::unwireTaps() {
  for (TapHandler& t : tapHandlers_) {
    if (!t.listener) continue;
    // Needs no null test as long as tapArray keeps its entries: a listener id is set only where
    // getTap found an area.
    getTap(t.index)->removeEventListener(t.listener);
    t.listener = 0;
  }
}

}  // namespace veltrana

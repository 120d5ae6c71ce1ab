/*
 * Draws a gallery from the two records of cleared flags in Main and starts a replay when a cleared
 * icon is tapped. _start sizes the pages from the records and binds the taps; _open, the tabs and
 * the page buttons then all end in _reload, which redraws the icons for the current tab and page.
 * A tap turns the icon's place into the same record index the drawing used, writes the chapter and
 * section into Main and hands over to the title scene.
 */
#include "screens/DataPop.h"

#include <algorithm>
#include <string>

#include "common/Ad.h"
#include "core/EndPro.h"
#include "core/Main.h"
#include "runtime/text/TextField.h"
#include "screens/TitleScene.h"

namespace veltrana {

namespace {

constexpr const char* kTopParts[] = {"logo", "top_bar", "waku2", "icon2"};
constexpr const char* kBottomParts[] = {"bottom_bar", "close_btn", "next_btn", "prev_btn"};
// An exclusive bound: replayBadEnd accepts sections 0 to 599, which gives chapters 0 to 5.
constexpr int kLastBadSection = 600;

void clickSound() { Main::clickSound.play(Main::clickSoundTransform); }

// Rounds up: 17 ends give (17 + 15) / 16 = 2 pages, and an empty record gives 15 / 16 = 0.
int pagesOf(int count) { return (count + DataPop::PAGE_ICON_NUM - 1) / DataPop::PAGE_ICON_NUM; }

std::string twoDigits(int n) {
  const std::string digits = std::to_string(n);
  return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

DataPop::DataPop() : FadePop("DataPop", 0) {
  park();
  alpha = 0;
}

void DataPop::_start(TitleScene& scene, Main& main) {
  scene_ = &scene;
  main_ = &main;
  park();
  alpha = 0;
  BADEND_NUM = static_cast<int>(main.badEndClearFlg.size());
  BAD_PAGE_NUM = pagesOf(BADEND_NUM);
  END_NUM = static_cast<int>(main.endClearFlg.size());
  PAGE_NUM = pagesOf(END_NUM);
  onTap("close_btn", this, &DataPop::_close_btn);
  onTap("prev_btn", this, &DataPop::_prev_btn);
  onTap("next_btn", this, &DataPop::_next_btn);
  onTap("top_bar.bad_tab", this, &DataPop::_bad_tab);
  onTap("top_bar.multi_tab", this, &DataPop::_multi_tab);
  for (int i = 0; i < PAGE_ICON_NUM; ++i) {
    icons_[static_cast<std::size_t>(i)] = clipPart("end" + std::to_string(i));
    rt::MovieClip* icon = icons_[static_cast<std::size_t>(i)];
    if (!icon) continue;
    icon->mouseChildren = false;
    icon->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this, i](rt::Event&) { _tapIcon(i); }, this);
  }
  // Both tabs set the second row from this stored height instead of adding to the current one, so
  // repeated redraws do not push the row further down.
  if (rt::DisplayObject* row2 = part("end4")) iconLine2StdY = row2->y;
  layOut(main.stdY());
  setShown("setsumei_mc", false);
}

// The bars and buttons follow the visible top and bottom edges.
void DataPop::layOut(int stdY) {
  // The shift is added to the current position, so the layout must be applied once per placement
  // of the parts.
  for (const char* name : kTopParts)
    if (auto* p = part(name)) p->y += stdY / 2.0;
  for (const char* name : kBottomParts)
    if (auto* p = part(name)) p->y -= stdY / 2.0;
}

void DataPop::_open() {
  if (beginOpen()) _reload();
}

void DataPop::_close() {
  // cnt is left as it stands: closed with cnt at 4, fadeOut counts 6 more frames and parks on the
  // next. From fully open cnt is 0 and the fade takes its full length.
  stat = 3;
  stopAd();
}

void DataPop::dropListeners() {
  for (const char* name : {"close_btn", "prev_btn", "next_btn", "top_bar.bad_tab", "top_bar.multi_tab"}) dropTaps(name);
  // The icon handlers are lambdas, so they are removed through the owner given when they were
  // added.
  for (rt::MovieClip* icon : icons_)
    if (icon) icon->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
}

void DataPop::startAd() {
  rt::DisplayObject* holder = part("icon2");
  if (!holder || !main_->ad_icon2) return;
  main_->ad_icon2->_set(static_cast<int>(holder->x), static_cast<int>(holder->y), static_cast<int>(holder->width()),
                        static_cast<int>(holder->height()), ICON_RELOAD_SEC);
  main_->ad_icon2->_start();
}

void DataPop::stopAd() {
  if (main_ && main_->ad_icon2) main_->ad_icon2->_stop();
}

void DataPop::_reload() {
  for (const char* tab : {"top_bar.bad_tab", "top_bar.multi_tab"})
    if (auto* t = clipPart(tab)) t->gotoAndStop(1);
  // Hidden first because only drawBadEnds shows them again; the endings tab leaves both hidden.
  setShown("prev_btn", false);
  setShown("next_btn", false);
  if (tabNo == 0)
    drawBadEnds();
  else
    drawEndings();
}

void DataPop::drawBadEnds() {
  if (auto* t = clipPart("top_bar.bad_tab")) t->gotoAndStop(2);
  setShown("setsumei_mc", false);
  for (int i = 0; i < PAGE_ICON_NUM; ++i) {
    // The place in the record: icon 3 on page 1 is end 1 * 16 + 3 = 19.
    const int n = badPageNo * PAGE_ICON_NUM + i;
    if (i >= 4 && i < 8 && icons_[static_cast<std::size_t>(i)]) icons_[static_cast<std::size_t>(i)]->y = iconLine2StdY;
    // The bound is tested before the flag is read, which keeps a partly filled last page inside
    // the record.
    drawIcon(i, 1, n, BADEND_NUM, n < BADEND_NUM && main_->badEndClearFlg[static_cast<std::size_t>(n)] == 1);
  }
  setShown("prev_btn", badPageNo > 0);
  setShown("next_btn", badPageNo < BAD_PAGE_NUM - 1);
}

void DataPop::drawEndings() {
  if (auto* t = clipPart("top_bar.multi_tab")) t->gotoAndStop(2);
  setShown("setsumei_mc", true);
  // The bar runs up to the share of the endings cleared, not to full.
  if (auto* blue = clipPart("setsumei_mc.gauge._blue")) {
    // With 3 of 8 endings cleared the scale is 0.375; an empty record gives 0 instead of a
    // division by zero.
    blue->scaleX = END_NUM > 0 ? static_cast<double>(clearedEndings()) / END_NUM : 0;
    blue->gotoAndPlay(BLUE_START_FRAME);
  }
  for (int i = 0; i < PAGE_ICON_NUM; ++i) {
    const int n = pageNo * PAGE_ICON_NUM + i;
    if (i >= 4 && i < 8 && icons_[static_cast<std::size_t>(i)])
      icons_[static_cast<std::size_t>(i)]->y = iconLine2StdY + END_ROW2_DROP;
    drawIcon(i, 2, n, END_NUM, n < END_NUM && main_->endClearFlg[static_cast<std::size_t>(n)] == 1);
  }
}

int DataPop::clearedEndings() const {
  return static_cast<int>(std::count(main_->endClearFlg.begin(), main_->endClearFlg.end(), 1));
}

void DataPop::drawIcon(int i, int iconFrame, int n, int count, bool cleared) {
  rt::MovieClip* icon = icons_[static_cast<std::size_t>(i)];
  if (!icon) return;
  icon->gotoAndStop(iconFrame);
  icon->visible = n < count;
  if (!icon->visible) return;
  // Frame 1 is the locked picture, so end 0 uses frame 2 and end 5 frame 7. The printed number
  // counts from 1, so end 0 reads "01".
  if (auto* picture = icon->getChild<rt::MovieClip>("_in")) picture->gotoAndStop(cleared ? n + 2 : 1);
  if (auto* number = icon->getChild<rt::TextField>("endNo_text")) number->setText(cleared ? twoDigits(n + 1) : "");
}

void DataPop::_tapIcon(int index) {
  if (tabNo == 0)
    replayBadEnd(badPageNo * PAGE_ICON_NUM + index);
  else
    replayEnding(pageNo * PAGE_ICON_NUM + index);
}

void DataPop::replayBadEnd(int n) {
  // The bounds come first, so a tap past the end of the record never reads a flag.
  if (n < 0 || n >= BADEND_NUM || main_->badEndClearFlg[static_cast<std::size_t>(n)] != 1) return;
  const int s = EndPro::getBadEndSctNo(n);
  if (s < 0 || s >= kLastBadSection) return;
  main_->sectionNo = s;
  // Integer division takes the chapter from the section number: 345 belongs to chapter 3.
  main_->chapterNo = s / 100;
  replay();
}

void DataPop::replayEnding(int n) {
  if (n < 0 || n >= END_NUM || main_->endClearFlg[static_cast<std::size_t>(n)] != 1) return;
  main_->chapterNo = 6;
  main_->sectionNo = EndPro::getEndSctNo(n);
  replay();
}

void DataPop::replay() {
  stopAd();
  scene_->toGame2();
  Main::sentakuSound.play(Main::soundTransform100);
}

void DataPop::_bad_tab() {
  // A tap on the tab already shown ends here, before the click sound and the redraw.
  if (stat != 2 || tabNo == 0) return;
  clickSound();
  tabNo = 0;
  _reload();
}

void DataPop::_multi_tab() {
  if (stat != 2 || tabNo == 1) return;
  clickSound();
  tabNo = 1;
  _reload();
}

void DataPop::_prev_btn() {
  // Keeps badPageNo from going below 0, so the index computed from it is never negative.
  if (badPageNo <= 0) return;
  clickSound();
  --badPageNo;
  _reload();
}

void DataPop::_next_btn() {
  // With an empty record the bound is -1, so this returns there as well.
  if (badPageNo >= BAD_PAGE_NUM - 1) return;
  clickSound();
  ++badPageNo;
  _reload();
}

void DataPop::_close_btn() {
  clickSound();
  if (auto* b = clipPart("close_btn")) b->gotoAndPlay("TAP");
  scene_->closeDataPop();
}

}  // namespace veltrana

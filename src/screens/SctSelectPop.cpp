/*
 * Lists the retry points among the steps played so far, page by page, and takes play back to a
 * chosen one. _open sorts the steps into pages, reloadPage turns one page into headings and rows
 * with a fresh scroller, and play_loop drives scrolling, fading and the automatic pick. A touched
 * row leads to the confirmation popup with its section and step; automatic mode sets
 * main_->sequenceNo and calls toGame itself. _start must run before _open, as it keeps the
 * references, measures where the list begins and wires the touches.
 */
#include "screens/SctSelectPop.h"

#include <algorithm>
#include <string>

#include "core/GameShell.h"
#include "core/Main.h"
#include "core/Section.h"
#include "core/SectionPro.h"
#include "runtime/display/Event.h"
#include "runtime/library/SymbolRegistry.h"
#include "screens/KakuninPop.h"
#include "screens/MapSectionBtn.h"
#include "screens/SectionMidashi.h"
#include "screens/YScroll.h"
#include "story/SectionRegistry.h"

namespace veltrana {

namespace {
constexpr const char* kButtons[] = {"close_btn", "prev_btn", "next_btn"};
// Raised in this order above the rows: the rows scroll beneath the bars, the confirmation stays on top.
constexpr const char* kRaised[] = {"_footer", "_header", "close_btn", "prev_btn", "next_btn", "kakunin_pop"};
constexpr double kDotPitch = 45;
}  // namespace

bool SctSelectPop::isRetryPoint(const Section& section) {
  // 300 qualifies by its number alone, 312 only if it is of one of the three kinds.
  return section.sctNo % 100 == 0 || section.isNazoSection() || section.isSentakuSection() ||
         section.isTalkSection();
}

void SctSelectPop::registerClasses(rt::SymbolRegistry& symbols) {
  symbols.add<SctSelectPop>("SctSelectPop");
  symbols.add<KakuninPop>("KakuninPop");
}

SctSelectPop::SctSelectPop() : FadePop("SctSelectPop", 0), sections_(&SectionRegistry::story()) {}

SctSelectPop::~SctSelectPop() = default;

void SctSelectPop::_start(Owner& scene, Main& main, GameShell& shell) {
  scene_ = &scene;
  main_ = &main;
  kakunin_ = getChild<KakuninPop>("kakunin_pop");
  if (kakunin_) kakunin_->_start(*this, main);
  // Sets BTN_STD_Y, from which every line position and scroll limit is later counted.
  layOut(shell.stdY());
  // These slots are reused by every page; more are made when a page needs them.
  for (int i = 0; i < MIDASHI_NUM_MAX; ++i) headingSlot(static_cast<std::size_t>(i));
  for (int i = 0; i < BTN_NUM_MAX; ++i) rowSlot(static_cast<std::size_t>(i));
  // Adding a child again moves it to the top, so this has to follow the making of the slots.
  for (const char* name : kRaised)
    if (auto* bar = part(name)) addChild(bar->self());
  wire();
  park();
}

// Bars at the top move down on a taller screen, bars at the bottom up.
void SctSelectPop::layOut(double stdY) {
  for (const char* name : {"_header", "close_btn"})
    if (auto* p = part(name)) p->y += stdY;
  for (const char* name : {"prev_btn", "next_btn", "_footer"})
    if (auto* p = part(name)) p->y -= stdY;
  // Measured after the shift above, so the list begins at the header's final foot.
  if (auto* header = part("_header")) BTN_STD_Y = static_cast<int>(header->y + header->height());
}

void SctSelectPop::wire() {
  onTap("close_btn", this, &SctSelectPop::_close_btn);
  onTap("prev_btn", this, &SctSelectPop::_prev_btn);
  onTap("next_btn", this, &SctSelectPop::_next_btn);
  // Release is heard on the whole popup, so letting go away from the touched row also ends the
  // touch.
  addEventListener(rt::MouseEvent::MOUSE_UP, this, &SctSelectPop::_releaseList);
  addEventListener(rt::MouseEvent::ROLL_OUT, this, &SctSelectPop::_rollOutList);
}

void SctSelectPop::dropListeners() {
  for (const char* b : kButtons) dropTaps(b);
  for (auto* row : sctBtnArray_) row->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
  removeEventListener(rt::MouseEvent::MOUSE_UP, this);
  removeEventListener(rt::MouseEvent::ROLL_OUT, this);
}

// New lines go just above the last row, so that they stay beneath the bars.
void SctSelectPop::addUnderBars(const std::shared_ptr<rt::DisplayObject>& line) {
  // With no row yet the line goes on top of everything; in _start the bars are raised afterwards.
  if (sctBtnArray_.empty())
    addChild(line);
  else
    addChildAt(line, getChildIndex(sctBtnArray_.back()) + 1);
}

MapSectionBtn* SctSelectPop::rowSlot(std::size_t i) {
  // Fills every gap up to i, so a row's index equals its place in the array. The listener and
  // getIndexNo both rely on that.
  while (sctBtnArray_.size() <= i) {
    const int index = static_cast<int>(sctBtnArray_.size());
    auto row = rt::make<MapSectionBtn>(index);
    row->name = "row" + std::to_string(index);
    row->x = BTN_X;  // a slot made while a page fills is past the parking pass
    // Registered with this as owner, which is how dropListeners finds it again.
    row->addEventListener(
        rt::MouseEvent::MOUSE_DOWN,
        [this, index](rt::Event& e) {
          if (auto* touch = dynamic_cast<rt::MouseEvent*>(&e)) _tapSectionBtn(index, *touch);
        },
        this);
    addUnderBars(row);
    // The display list keeps the row alive; the array just points to it.
    sctBtnArray_.push_back(row.get());
  }
  return sctBtnArray_[i];
}

SectionMidashi* SctSelectPop::headingSlot(std::size_t i) {
  while (sctMidashiArray_.size() <= i) {
    auto heading = rt::make<SectionMidashi>();
    heading->name = "heading" + std::to_string(sctMidashiArray_.size());
    addUnderBars(heading);
    sctMidashiArray_.push_back(heading.get());
  }
  return sctMidashiArray_[i];
}

void SctSelectPop::_open(int mode) {
  autoModeFlg = mode;
  buildPages();
  // The start page is also the last one that can be turned to.
  pageNo = DISP_PAGE_MAX = startPage(main_->chapterNo);
  reloadPage();
  // Needs the scroller that reloadPage has just made, as does setMode below; the newest points
  // stand at the bottom.
  yScroll_->setBottom();
  showAtOrigin();
  cnt = 0;
  alpha = 0;
  setMode();
}

// Every step up to the current one, by page; a page ends where the next page's first section is reached.
void SctSelectPop::buildPages() {
  for (int p = 0; p < PAGE_NUM; ++p) {
    dayLogArray[static_cast<std::size_t>(p)].clear();
    daySeqArray_[static_cast<std::size_t>(p)].clear();
  }
  std::size_t page = 0;
  // Keeps the walk inside sequenceArray when the step number has run past its end.
  const int last = std::min(main_->sequenceNo, Main::SEQUENCE_NUM_MAX - 1);
  for (int step = 0; step <= last; ++step) {
    // The page moves forward only. If pages 1 and 2 start at 200 and 300, sections 150, 210 and
    // 190 land on pages 0, 1 and 1.
    const int sctNo = main_->sequenceArray[static_cast<std::size_t>(step)];
    while (page + 1 < PAGE_NUM && sctNo >= DAY_START_SEC[page + 1]) ++page;
    // A negative entry holds no section. Both arrays skip it together, so equal positions keep
    // belonging to the same step.
    if (sctNo < 0) continue;
    dayLogArray[page].push_back(sctNo);
    daySeqArray_[page].push_back(step);
  }
}

// Chapters count from 1 and pages from 0; chapter 0 also gives the first page, and a chapter past
// the end the last.
int SctSelectPop::startPage(int chapterNo) { return std::clamp(chapterNo - 1, 0, PAGE_NUM - 1); }

void SctSelectPop::reloadPage() {
  parkLines();
  // n counts lines of the list, headings and the blank top line included, while rows and headings
  // count used slots.
  int n = 0;
  std::size_t rows = 0;
  std::size_t headings = 0;
  for (int sctNo : dayLogArray[static_cast<std::size_t>(pageNo)]) addLines(sctNo, n, rows, headings);
  // The order matters: setBounds needs the line count, and makeScroller needs the bounds.
  scrollObjNum = n;
  showPageControls();
  setBounds();
  makeScroller();
}

void SctSelectPop::parkLines() {
  for (std::size_t i = 0; i < sctBtnArray_.size(); ++i) {
    // Freeing every row first keeps autoSelectRetry from finding one left over from another page.
    sctBtnArray_[i]->_del();
    sctBtnArray_[i]->x = BTN_X;
    sctBtnArray_[i]->y = BTN_STD_Y + BTN_HEIGHT * static_cast<int>(i);
  }
  for (std::size_t i = 0; i < sctMidashiArray_.size(); ++i) {
    sctMidashiArray_[i]->visible = false;
    sctMidashiArray_[i]->x = 0;
    sctMidashiArray_[i]->y = BTN_STD_Y + BTN_HEIGHT * static_cast<int>(i);
  }
}

// A retry point takes its heading line, if it has one, and its row.
void SctSelectPop::addLines(int sctNo, int& n, std::size_t& rows, std::size_t& headings) {
  const auto section = sections_->create(sctNo, main_, nullptr);
  // An unknown section number or one that is no retry point takes no line.
  if (!section || !isRetryPoint(*section)) return;
  std::string text = section->getFirstText();
  if (text.empty()) text = section->getSectionTitle();
  const std::string midashi = SectionPro::getSectionMidashi(sctNo);
  if (!midashi.empty()) {
    SectionMidashi* heading = headingSlot(headings++);
    heading->_set(midashi);
    heading->y = BTN_STD_Y + BTN_HEIGHT * n++;
  } else if (n == 0) {
    ++n;  // a page with no heading at its top (the last chapter's) keeps that line, so its rows stand as elsewhere
  }
  MapSectionBtn* row = rowSlot(rows++);
  row->y = BTN_STD_Y + BTN_HEIGHT * n++;
  row->_set(sctNo, section->isSentakuSection(), section->isNazoSection(), section->isTalkSection(),
            section->isBadEnd(), text);
}

void SctSelectPop::showPageControls() {
  if (auto* footer = clipPart("_footer")) footer->gotoAndStop(pageNo + 1);
  for (int i = 0; i < PAGE_NUM; ++i) {
    auto* dot = clipPart("_footer.pageDot_bar.dot" + std::to_string(i));
    if (!dot) continue;
    dot->visible = DISP_PAGE_MAX > 0 && i <= DISP_PAGE_MAX;
    // Centres the dots around 0: with DISP_PAGE_MAX 2 they stand at -45, 0 and 45, with 1 at -22.5
    // and 22.5.
    dot->x = (i - DISP_PAGE_MAX / 2.0) * kDotPitch;
    dot->gotoAndStop(i == pageNo ? 2 : 1);
  }
  setShown("prev_btn", pageNo > 0);
  setShown("next_btn", pageNo < DISP_PAGE_MAX);
}

// The lines show between the bars, from the header's foot to the footer's top, wherever the screen's shape put
// them (the footer stands above the footer ad's band).
void SctSelectPop::setBounds() {
  const auto* footer = part("_footer");
  const int visibleHeight = static_cast<int>((footer ? double(footer->y) : Main::stageHeight) - BTN_STD_Y);
  const int contentHeight = BTN_HEIGHT * scrollObjNum;
  MAX_Y = BTN_STD_Y;
  // A list that fits gets equal limits and so no travel. With 1000 px of lines in 600 px of view,
  // MIN_Y lies 400 above MAX_Y.
  MIN_Y = contentHeight < visibleHeight ? MAX_Y : MAX_Y + visibleHeight - contentHeight;
}

// Headings first: the first heading slot always stands on the top line and leads.
void SctSelectPop::makeScroller() {
  // The old scroller goes first, since the new one takes over the same lines.
  if (yScroll_) yScroll_->_remove();
  std::vector<rt::DisplayObject*> lines(sctMidashiArray_.begin(), sctMidashiArray_.end());
  lines.insert(lines.end(), sctBtnArray_.begin(), sctBtnArray_.end());
  yScroll_ = std::make_shared<YScroll>(std::move(lines), this, MAX_Y, MIN_Y, this);
  yScroll_->_start();
}

void SctSelectPop::setMode() {
  const bool automatic = autoModeFlg == 1;
  setShown("close_btn", !automatic);
  // Starting past AUTO_MODE_CNT keeps stepAutoMode idle while the player chooses.
  autoModeCnt = automatic ? 0 : AUTO_MODE_CNT + 1;
  // Forgets the pick of an earlier opening, which would otherwise start play even if this page has
  // nothing to pick.
  autoSelectSctNo = -1;
  if (automatic)
    yScroll_->_lock();
  else
    yScroll_->_unlock();
}

void SctSelectPop::play_loop() {
  if (stat == 0) return;
  if (yScroll_) yScroll_->play_loop();
  FadePop::play_loop();
  stepAutoMode();
}

// Picks in the 32nd frame and starts play in the 106th. With nothing to pick it hands the list to the player.
void SctSelectPop::stepAutoMode() {
  if (autoModeCnt < AUTO_MODE_CNT) {
    if (++autoModeCnt == AUTO_SELECT_CNT) autoSelectRetry();
  } else if (autoModeCnt == AUTO_MODE_CNT) {
    // Moved past the limit before acting, so play is started once and not again in the next frame.
    autoModeCnt = AUTO_MODE_CNT + 1;
    if (autoSelectSctNo != -1) {
      toGame();
    } else {
      autoModeFlg = 0;
      setMode();
    }
  }
}

// The last row of the start page: the newest retry point up to the current step.
void SctSelectPop::autoSelectRetry() {
  // Slots are filled from 0 up, so the last one in use is the lowest row on the page.
  const auto last = std::find_if(sctBtnArray_.rbegin(), sctBtnArray_.rend(),
                                 [](const MapSectionBtn* row) { return row->stat == 1; });
  if (last == sctBtnArray_.rend()) return;
  MapSectionBtn& row = **last;
  autoSelectSctNo = row.getSectionNo();
  selectSequenceNo = getSeqNo(pageNo, autoSelectSctNo);
  // The step is written at the pick already; toGame follows when the counter runs out.
  main_->sequenceNo = selectSequenceNo;
  highlight(row);
  Main::sentakuSound.play(Main::soundTransform100);
}

int SctSelectPop::getSeqNo(int page, int sctNo) const {
  if (page < 0 || page >= PAGE_NUM) return -1;
  const auto& sections = dayLogArray[static_cast<std::size_t>(page)];
  // The position in one array is the position in the other: with sections 200, 205, 210 and steps
  // 14, 15, 16, section 205 gives 15. A section listed twice answers with its first step.
  const auto at = std::find(sections.begin(), sections.end(), sctNo);
  if (at == sections.end()) return -1;
  return daySeqArray_[static_cast<std::size_t>(page)][static_cast<std::size_t>(at - sections.begin())];
}

// In the popup's own units, so the distance limit does not depend on how the stage is scaled.
rt::Point SctSelectPop::listPoint(const rt::MouseEvent& e) const { return globalToLocal({e.stageX, e.stageY}); }

void SctSelectPop::_tapSectionBtn(int index, rt::MouseEvent& e) {
  if (autoModeFlg == 1) return;
  const rt::Point at = listPoint(e);
  tapSecBtnIndex = index;
  preTapX = static_cast<int>(at.x);
  preTapY = static_cast<int>(at.y);
}

// A row is chosen by a release on the same row, no more than 10 px from where it was touched.
void SctSelectPop::_releaseList(rt::MouseEvent& e) {
  if (autoModeFlg == 1 || tapSecBtnIndex == -1) return;
  const int index = tapSecBtnIndex;
  // Cleared before the checks, so a release that chooses nothing still ends the touch.
  tapSecBtnIndex = -1;
  const rt::Point at = listPoint(e);
  const int dx = static_cast<int>(at.x) - preTapX;
  const int dy = static_cast<int>(at.y) - preTapY;
  // Compares squares: a move of 6 and 8 gives 100 and still counts, 7 and 8 gives 113 and does
  // not.
  if (dx * dx + dy * dy > 100) return;
  // Rows switch mouseChildren off, so the target is the row itself and not its text or an icon.
  auto* row = dynamic_cast<MapSectionBtn*>(e.target());
  if (row && row->getIndexNo() == index) selectRow(*row);
}

void SctSelectPop::_rollOutList() {
  if (autoModeFlg == 1) return;
  tapSecBtnIndex = -1;
}

void SctSelectPop::selectRow(MapSectionBtn& row) {
  selectSequenceNo = getSeqNo(pageNo, row.getSectionNo());
  Main::clickSound.play(Main::clickSoundTransform);
  openKakuninPop(row.getSectionNo(), selectSequenceNo);
  highlight(row);
}

void SctSelectPop::highlight(const MapSectionBtn& chosen) {
  // Free rows are dimmed too; they are hidden, and _del resets them before the next page uses
  // them.
  for (auto* row : sctBtnArray_) {
    if (row == &chosen)
      row->playSelectAnime();
    else
      row->dispUnselected();
  }
}

void SctSelectPop::openKakuninPop(int sctNo, int seqNo) {
  Main::popOpenSound.play(Main::soundTransform150);
  if (kakunin_) kakunin_->_open(sctNo, seqNo);
}

void SctSelectPop::closeKakuninPop() {
  Main::popCloseSound.play(Main::soundTransform150);
  if (kakunin_) kakunin_->_close();
  // Takes back the highlight and the dimming that selectRow put on the rows.
  for (auto* row : sctBtnArray_) row->resetDisp();
}

void SctSelectPop::toGame() { scene_->toGame(); }

void SctSelectPop::_prev_btn() {
  if (autoModeFlg == 1 || pageNo <= 0) return;
  Main::clickSound.play(Main::clickSoundTransform);
  --pageNo;
  reloadPage();
}

void SctSelectPop::_next_btn() {
  // DISP_PAGE_MAX was set at opening, so pages beyond the current chapter stay out of reach.
  if (autoModeFlg == 1 || pageNo >= DISP_PAGE_MAX) return;
  Main::clickSound.play(Main::clickSoundTransform);
  ++pageNo;
  reloadPage();
}

void SctSelectPop::_close_btn() {
  if (autoModeFlg == 1) return;
  if (auto* b = clipPart("close_btn")) b->gotoAndPlay("TAP");
  Main::clickSound.play(Main::clickSoundTransform);
  scene_->closeSctSelectPop();
}

void SctSelectPop::_remove() {
  dropListeners();
  if (yScroll_) yScroll_->_remove();
  if (kakunin_) kakunin_->_remove();
  _close();
}

}  // namespace veltrana

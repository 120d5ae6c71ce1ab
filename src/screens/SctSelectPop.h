#pragma once

#include <array>
#include <memory>
#include <vector>

#include "screens/FadePop.h"

namespace rt {
class MouseEvent;
class SymbolRegistry;
}  // namespace rt

namespace veltrana {

class GameShell;
class KakuninPop;
class Main;
class MapSectionBtn;
class Section;
class SectionMidashi;
class SectionRegistry;
class YScroll;

// The retry list: the retry points among the steps played so far, on six pages by chapter with the section
// headings between them. A confirmed row sets the current step back to it and has the owner start play
// there; after a bad end the automatic mode picks the newest retry point by itself. The sections are built
// only to be read: never started, with no play screen.
class SctSelectPop : public FadePop {
 public:
  // The screen that holds the list: the play screen or the title.
  class Owner {
   public:
    virtual ~Owner() = default;
    virtual void closeSctSelectPop() = 0;
    // Starts play at Main's current step.
    virtual void toGame() = 0;
  };

  static constexpr int AUTO_MODE_CNT = 105;  // 3.5 s
  static constexpr int AUTO_SELECT_CNT = 32;
  static constexpr int PAGE_NUM = 6;
  static constexpr std::array<int, PAGE_NUM> DAY_START_SEC = {0, 200, 300, 400, 500, 600};
  // Rows and headings made by _start; a page that needs more adds them (chapter 4's search loop can). Slot i
  // is named rowI or headingI, so that a script can tap it.
  static constexpr int BTN_NUM_MAX = 30;
  static constexpr int MIDASHI_NUM_MAX = 10;
  static constexpr int BTN_HEIGHT = 90;
  static constexpr int BTN_X = 80;

  // The one test of a step to restart from, shared with the play screen's search.
  static bool isRetryPoint(const Section& section);
  // The list and its confirmation popup, by their library names.
  static void registerClasses(rt::SymbolRegistry& symbols);

  SctSelectPop();
  ~SctSelectPop() override;

  void _start(Owner& scene, Main& main, GameShell& shell);
  void _open(int autoModeFlg = 0);
  void play_loop();
  void _remove();
  // Where the section classes come from; the story's own unless told otherwise.
  void useSections(const SectionRegistry& sections) { sections_ = &sections; }

  void reloadPage();
  int getSeqNo(int pageNo, int sctNo) const;
  void openKakuninPop(int sctNo, int seqNo);
  void closeKakuninPop();
  void toGame();

  int autoModeFlg = 0;
  int autoModeCnt = AUTO_MODE_CNT + 1;
  int autoSelectSctNo = -1;
  int selectSequenceNo = -1;
  std::array<std::vector<int>, PAGE_NUM> dayLogArray;
  int pageNo = 0;
  int DISP_PAGE_MAX = 0;
  int BTN_STD_Y = 0;
  int scrollObjNum = 0;
  int MAX_Y = 0;
  int MIN_Y = 0;
  int tapSecBtnIndex = -1;
  int preTapX = 0;
  int preTapY = 0;

  const std::vector<MapSectionBtn*>& sctBtnArray() const { return sctBtnArray_; }
  const std::vector<SectionMidashi*>& sctMidashiArray() const { return sctMidashiArray_; }
  YScroll* yScroll() const { return yScroll_.get(); }

 private:
  void layOut(double stdY);
  void wire();
  void buildPages();
  static int startPage(int chapterNo);
  MapSectionBtn* rowSlot(std::size_t i);
  SectionMidashi* headingSlot(std::size_t i);
  void addUnderBars(const std::shared_ptr<rt::DisplayObject>& line);
  void parkLines();
  void addLines(int sctNo, int& n, std::size_t& rows, std::size_t& headings);
  void showPageControls();
  void setBounds();
  void makeScroller();
  void setMode();
  void stepAutoMode();
  void autoSelectRetry();
  void selectRow(MapSectionBtn& row);
  // The chosen row plays its animation, every other one is dimmed.
  void highlight(const MapSectionBtn& chosen);
  rt::Point listPoint(const rt::MouseEvent& e) const;

  void _tapSectionBtn(int index, rt::MouseEvent& e);
  void _releaseList(rt::MouseEvent& e);
  void _rollOutList();
  void _prev_btn();
  void _next_btn();
  void _close_btn();
  void dropListeners() override;

  Owner* scene_ = nullptr;
  Main* main_ = nullptr;
  const SectionRegistry* sections_;
  KakuninPop* kakunin_ = nullptr;
  std::vector<MapSectionBtn*> sctBtnArray_;
  std::vector<SectionMidashi*> sctMidashiArray_;
  // The steps behind dayLogArray, entry for entry.
  std::array<std::vector<int>, PAGE_NUM> daySeqArray_;
  std::shared_ptr<YScroll> yScroll_;
};

}  // namespace veltrana

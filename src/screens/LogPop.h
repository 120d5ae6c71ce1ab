#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/FadePop.h"

namespace rt {
class MouseEvent;
class SymbolRegistry;
class TextField;
}  // namespace rt

namespace veltrana {

class GameShell;
class Main;
class Section;
class SectionRegistry;

// The backlog: the lines of the 15 steps before the current one and of the current novel section up to the
// page shown, as one scrollable text with the speakers above their lines. Rebuilt at every opening; the
// sections of earlier steps are built only to be read. Carries the icon ad slot 2 while fully open.
class LogPop : public FadePop {
 public:
  // The play screen.
  class Owner {
   public:
    virtual ~Owner() = default;
    virtual void closeLogPop() = 0;
    // The section now played, or none.
    virtual const Section* currentSection() const = 0;
  };

  static constexpr int SEQUENCE_NUM = 15;
  static constexpr std::string_view FONT_COLOR_ZERL = "#FF3399";
  static constexpr std::string_view FONT_COLOR_IMA = "#33CCFF";
  static constexpr std::string_view FONT_COLOR_JI = "#999999";

  static void registerClass(rt::SymbolRegistry& symbols);

  LogPop();

  void _start(Owner& scene, Main& main, GameShell& shell);
  void _open();
  void play_loop();
  // The text with every heroine label in her colour.
  static std::string changeTextNameFont(std::string_view str);
  // A page's text as the backlog shows it under its speaker: its first line break dropped, a spoken line in 「」.
  static std::string shownLine(std::string_view name, std::string text);
  // Where the section classes come from; the story's own unless told otherwise.
  void useSections(const SectionRegistry& sections) { sections_ = &sections; }

  std::vector<std::string> logTextArray;
  std::vector<std::string> logCharaNameArray;
  std::string dispLogText;
  double SCROLL_BAR_HEIGHT = 0;
  int TEXT_FIELD_LINES = 0;
  double scrollMoveMax = 0;
  int scrollPointerTapFlg = 0;
  double preY = 0;

 private:
  static constexpr int ICON_RELOAD_SEC = 40;

  void layOut(double stdY);
  void collect();
  void appendPages(const Section& section, std::size_t pages);
  void assemble();
  void show();
  void placePointer();
  void setMarkers();
  void dragPointer();
  double fingerY() const;
  int lineCount() const;

  void _up_btn();
  void _down_btn();
  void _close_btn();
  void _pointerDown(rt::MouseEvent& e);
  void _endDrag();
  void _scrolled();
  void fullyOpened() override;
  void closing() override;
  void dropListeners() override;

  Owner* scene_ = nullptr;
  Main* main_ = nullptr;
  GameShell* shell_ = nullptr;
  const SectionRegistry* sections_;
  rt::TextField* text_ = nullptr;
  rt::DisplayObject* bar_ = nullptr;
  rt::DisplayObject* pointer_ = nullptr;
};

}  // namespace veltrana

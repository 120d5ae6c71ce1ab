#pragma once

#include <string>
#include <string_view>

#include "screens/PopClip.h"

namespace veltrana {

class GameShell;
class Main;
class PopupScene;

// What the bad-end and ending popups share: the references they are started with, the number they show,
// and the review, share and LINE buttons.
class ResultPop : public PopClip {
 public:
  // Only while open: the decisive sound, then straight to the title.
  void _title_btn();
  void _review_btn();
  void _tw_btn();
  void _line_btn();

  // "01" to "99": the number with a leading zero below 10.
  static std::string twoDigits(int n);
  // The share text and the library picture of end number `no` (from 0).
  static std::string shareText(std::string_view word, int no);
  static std::string pictureName(std::string_view picturePrefix, int no);

 protected:
  ResultPop(std::string_view symbol, std::string_view shareWord, std::string_view picturePrefix);

  void keep(PopupScene& scene, Main& main, GameShell& shell);
  // Touch-down on the three buttons below `holder` ("" for the popup itself, else a dotted path and a dot).
  void listenShareButtons(const std::string& holder);
  void dropShareButtons(const std::string& holder);
  void showShareButtons(const std::string& holder, bool shown);
  virtual int shownNo() const = 0;
  // What the title button does before it leaves.
  virtual void beforeTitle() {}

  PopupScene* scene_ = nullptr;
  Main* main_ = nullptr;
  GameShell* shell_ = nullptr;

 private:
  std::string shareWord_;
  std::string picturePrefix_;
};

}  // namespace veltrana

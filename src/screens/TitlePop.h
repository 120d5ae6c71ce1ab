#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/FadePop.h"

namespace veltrana {

class Main;
class TitleScene;

// A small popup of the title: the reset confirmations, the review request and the one-time notices. It
// fades in and out in code, its buttons act at any time, also during the fades.
class TitlePop : public FadePop {
 public:
  void _start(TitleScene& scene, Main& main);
  void _open();

 protected:
  // infoOnOpen: plays the notice sound once fully open.
  TitlePop(std::string_view symbol, bool infoOnOpen);

  // Adds the button listeners through tap().
  virtual void wire() = 0;
  template <class P>
  void tap(const char* button, void (P::*method)()) {
    onTap(button, static_cast<P*>(this), method);
    buttons_.emplace_back(button);
  }
  static void clickSound();
  static void closeSound();

  TitleScene* scene_ = nullptr;
  Main* main_ = nullptr;

 private:
  void fullyOpened() override;
  void dropListeners() override;

  bool infoOnOpen_;
  std::vector<std::string> buttons_;
};

}  // namespace veltrana

#pragma once

#include "screens/ResultPop.h"

namespace veltrana {

// Shown when an ending section's pages run out: the ending's title picture and subtitle, then at frame 218
// the title button (story play only) and the share panel.
class EndPop : public ResultPop {
 public:
  static constexpr int END_ANIME_FRAME = 218;

  EndPop();

  void _start(PopupScene& scene, Main& main, GameShell& shell);
  // endNo 0 to 7.
  void _open(int endNo);
  // Hides at once.
  void _close();
  void _remove();

  int endNo = 0;

 private:
  int shownNo() const override { return endNo; }
  void endAnime();
};

}  // namespace veltrana

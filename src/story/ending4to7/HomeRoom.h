#pragma once

#include <string>

#include "core/Section.h"

namespace veltrana {

class SectionKit;

// His own room at the end of ending 6's run: four views in a ring, the intercom close-up as popup 10, no clock
// and no items. Entering sets the intercom's state and the track; the room gives way once its exit was taken.
class HomeRoom : public Section {
 public:
  int nextFlg = 0;  // 1 once the exit was taken

  void _start() override;
  int getNextSectionNo() override;
  bool checkTLReleased() override { return false; }

 protected:
  HomeRoom(int sctNo, Main* main, PlayScreen* gameScene, int startBg, int interphone, int bgm, int next);

  // The ring of views, the intercom close-up and the title.
  static void furnish(SectionKit& kit, std::string title);
  void say(const char* line);

 private:
  int interphone_;
  int bgm_;
  int next_;
};

}  // namespace veltrana

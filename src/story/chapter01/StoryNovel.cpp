/*
 * Sets a section's track once the common start has run, and turns an option picked on the last
 * page into a section number, with -1 for no move.
 */
#include "story/chapter01/StoryNovel.h"

#include "core/Main.h"

namespace veltrana {

StoryNovel::StoryNovel(int sctNo, Main* main, PlayScreen* gameScene, int startBgm, int startNo)
    : Section(sctNo, main, gameScene, TYPE_NOVEL, startNo), startBgm_(startBgm) {}

void StoryNovel::_start() {
  Section::_start();
  if (main) main->setMainSound(startBgm_);
}

int StoryNovel::pickOnLastPage(std::initializer_list<int> nexts) const {
  // With {202, 205}, pick 1 gives 205, while pick 2 is past the end and gives -1.
  if (!onLastPage() || sentakuNo < 0 || sentakuNo >= static_cast<int>(nexts.size())) return -1;
  return nexts.begin()[sentakuNo];
}

}  // namespace veltrana

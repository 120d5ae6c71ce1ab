/*
 * Chooses the next section on the last page, either closing the board first or sending the section
 * back to page 0.
 */
#include "story/chapter4/Day4Novel.h"

#include "core/PlayScreen.h"

namespace veltrana {

int Day4Novel::leaveOnLastPage(int next) {
  if (!onLastPage()) return -1;
  if (gameScene) gameScene->closeSerifBoard();
  return next;
}

int Day4Novel::pickOrAskAgain(std::initializer_list<int> nexts) {
  if (!onLastPage()) return -1;
  const int next = pickOnLastPage(nexts);
  // The pick comes first, because this line takes the section off its last page.
  nowPageNo = 0;
  return next;
}

}  // namespace veltrana

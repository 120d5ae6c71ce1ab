/*
 * Puts together her visit to the cell from the two CellTalk runs that Section441 also uses,
 * without the key pages 441 sets between them.
 */
#include "story/chapter4/Section442.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/CellTalk.h"

namespace veltrana {

using namespace speaker;

Section442::Section442(Main* main, PlayScreen* gameScene, int startNo) : Day4Novel(442, main, gameScene, 8, startNo) {
  SectionKit kit(*this);
  // Section441 compares its page number with KEY_PAGE after this same run, so changing the run's
  // length means adjusting that constant.
  cell_talk::addVisit(kit);
  cell_talk::addClosing(kit);
}

int Section442::getNextSectionNo() { return leaveOnLastPage(417); }

}  // namespace veltrana

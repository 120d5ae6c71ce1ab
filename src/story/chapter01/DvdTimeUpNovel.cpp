/*
 * Stays put with -1 until the last page, then updates the player's flag and the inventory in the
 * same call that answers 111, so asking for the next section changes state.
 */
#include "story/chapter01/DvdTimeUpNovel.h"

#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/ItemPro.h"
#include "story/StoryFlags.h"

namespace veltrana {

namespace {
constexpr int POWERED = 1;
constexpr int WRONG_BUTTON = 111;
}  // namespace

DvdTimeUpNovel::DvdTimeUpNovel(int sctNo, Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(sctNo, main, gameScene, 0, startNo) {}

int DvdTimeUpNovel::getNextSectionNo() {
  if (!onLastPage()) return -1;
  flagManager->setObjStat(storyflag::DVD_PLAYER.key, POWERED);
  itemManager->delItem(ItemPro::ITEM_DVD_CABLE);
  return WRONG_BUTTON;
}

}  // namespace veltrana

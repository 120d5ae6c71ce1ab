/*
 * A popup driven by stat: the script on OPEN_FRAME sets 2, which lets _close() set 3 and play on
 * until END_FRAME parks the clip.
 */
#include "core/ItemGetPop.h"

#include "core/Main.h"

namespace veltrana {

ItemGetPop::ItemGetPop() : PopClip("ItemGetPop", Closed::InPlace) {
  holdOnFirstFrame(true);
  addFrameScript(OPEN_FRAME, [this] {
    stop();
    stat = 2;
    Main::itemGetSound.play(Main::soundTransform100);
  });
  addFrameScript(END_FRAME, [this] {
    stop();
    park();
  });
}

void ItemGetPop::_start(GameScene* /*scene*/) { closeAtOnce(); }

void ItemGetPop::_remove() { closeAtOnce(); }

void ItemGetPop::closeAtOnce() {
  stop();
  stat = 0;
  visible = false;
}

void ItemGetPop::_open(int itemNo) {
  showAtOrigin();
  // Id 3 lands on frame 4; without an icon clip the popup opens all the same.
  if (auto* icon = clipPart("_in._icon")) icon->gotoAndStop(itemNo + 1);
  gotoAndPlay("OPEN");
}

bool ItemGetPop::_close() {
  if (stat != 2) return false;
  stat = 3;
  gotoAndPlay("CLOSE");
  return true;
}

}  // namespace veltrana

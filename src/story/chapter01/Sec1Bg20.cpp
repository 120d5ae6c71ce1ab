/*
 * Acts once its timeline reaches frame 132: closes the popup, then sets sound 3 and opens card 1
 * where the section has them.
 */
#include "story/chapter01/Sec1Bg20.h"

#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/Section.h"

namespace veltrana {

Sec1Bg20::Sec1Bg20() : Bg("Sec1Bg20") { addFrameScript(END_FRAME, [this] { monitorSeen(); }); }

void Sec1Bg20::monitorSeen() {
  Section* room = section();
  if (!room) return;
  room->closePopUp();
  if (room->main) room->main->setMainSound(3);
  if (room->gameScene) room->gameScene->openTimeAttackPop(1);
}

}  // namespace veltrana

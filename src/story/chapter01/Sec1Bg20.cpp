#include "story/chapter01/Sec1Bg20.h"

#include "core/Main.h"
#include "core/Section.h"
#include "story/chapter01/PlayScene.h"

namespace veltrana {

Sec1Bg20::Sec1Bg20() : Bg("Sec1Bg20") { addFrameScript(END_FRAME, [this] { monitorSeen(); }); }

void Sec1Bg20::monitorSeen() {
  Section* room = section();
  if (!room) return;
  room->closePopUp();
  if (room->main) room->main->setMainSound(3);
  if (GameScene* scene = playScene(room->gameScene)) scene->openTimeAttackPop(1);
}

}  // namespace veltrana

#include "story/ending4to7/Sec1305Bg20.h"

#include "core/PlayScreen.h"
#include "core/Section.h"

namespace veltrana {

// Frame 1's stop comes with Bg.
Sec1305Bg20::Sec1305Bg20() : Bg(SYMBOL) { addFrameScript(END_FRAME, [this] { seen(); }); }

// The play screen replaces the room from inside this frame: nothing of the popup is touched after it.
void Sec1305Bg20::seen() {
  Section* room = section();
  if (!room) return;
  room->closePopUp();
  if (room->gameScene) room->gameScene->toNext();
}

}  // namespace veltrana

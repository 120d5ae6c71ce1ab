/*
 * Halts the throw at its end frame, then closes the popup if it is still the top one.
 */
#include "story/chapter4/Section416_Bg30.h"

#include "core/Section.h"

namespace veltrana {

Section416_Bg30::Section416_Bg30() : Bg(SYMBOL) { addFrameScript(END_FRAME, [this] { thrown(); }); }

void Section416_Bg30::thrown() {
  stop();
  Section* room = section();
  if (!room || room->popupStac.empty() || room->popupStac.back() != this) return;
  room->closePopUp();
}

}  // namespace veltrana

#pragma once

#include <array>
#include <string>

#include "core/PageLine.h"

namespace veltrana {

class SectionKit;

namespace cafe {

// The closing attack run (thirteen pages): the former girlfriend's breakdown on the frames of `lead`, track 11
// from its fourth page (asked for once more on the fifth where `trackAgain`), then the blow from `blowFrame`.
void closingAttack(SectionKit& kit, const std::array<int, 8>& lead, int blowFrame, bool trackAgain);

// The last five pages of the closing attack run: the blow and the fade on `frame`, the two closing lines on
// the two frames after it.
void theBlow(SectionKit& kit, int frame);

// After the fade that ends the café: a page without a line and a fade into track 1 on `frame`, then his
// shut-in days with the notification tones on the frame after it.
void shutInEpilogue(SectionKit& kit, int frame);

// Two narration pages with soft notification tones, then three wordless two-second pages with louder ones,
// after which the bad end follows untouched. Answers the first page, for what a section adds to it.
PageLine notificationTones(SectionKit& kit, int frame, std::string first, std::string second);

}  // namespace cafe
}  // namespace veltrana

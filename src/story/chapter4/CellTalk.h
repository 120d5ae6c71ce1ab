#pragma once

namespace veltrana {

class SectionKit;

// Left in the cell, with or without the key outside the bars, the day runs alike: his rage, the wait, her
// return and their talk (441 and 442 from page 0), and the door slammed on him at the end.
namespace cell_talk {

void addVisit(SectionKit& kit);
void addClosing(SectionKit& kit);

// Pages of the visit, and the frame of the closing run.
inline constexpr int VISIT_PAGES = 34;
inline constexpr int CLOSING_FRAME = 18;

}  // namespace cell_talk
}  // namespace veltrana

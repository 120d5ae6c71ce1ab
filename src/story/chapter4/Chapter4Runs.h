#pragma once

#include <array>

namespace veltrana {

class SectionKit;

namespace chapter4 {

// The shake levels of the six strike pages; only these differ between the sections that end with a blow.
using StrikeShakes = std::array<unsigned, 6>;

// Pages 0 to 11 of 407 and 408: she calls through the bathroom door, he gets out, and thanks her in the room.
void bathRun(SectionKit& kit);

// Six wordless pages on one frame that run by themselves: one heavy blow, then five fading ones.
void strikeBlock(SectionKit& kit, int frameNo, const StrikeShakes& shakes);

// The end of 410 and 411: she asks for his phone, he refuses, and the strike block follows. The run's four
// lines stand on firstFrame, firstFrame + 1 (twice) and firstFrame + 2, the blows on firstFrame + 3.
void demandRun(SectionKit& kit, int firstFrame, const StrikeShakes& shakes);

}  // namespace chapter4
}  // namespace veltrana

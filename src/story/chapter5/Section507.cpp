/*
 * Passes WhoSheIs the number 507 and the phrase for a junior at his school.
 */
#include "story/chapter5/Section507.h"

namespace veltrana {

Section507::Section507(Main* main, PlayScreen* gameScene, int startNo)
    : WhoSheIs(507, main, gameScene, "我们学校的学妹", startNo) {}

}  // namespace veltrana

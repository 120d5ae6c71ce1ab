/*
 * Passes WhoSheIs the number 509 and the phrase for his girlfriend.
 */
#include "story/chapter5/Section509.h"

namespace veltrana {

Section509::Section509(Main* main, PlayScreen* gameScene, int startNo)
    : WhoSheIs(509, main, gameScene, "我的女朋友", startNo) {}

}  // namespace veltrana

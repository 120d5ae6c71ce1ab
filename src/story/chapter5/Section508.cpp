/*
 * Passes WhoSheIs the number 508 and the phrase for his childhood friend.
 */
#include "story/chapter5/Section508.h"

namespace veltrana {

Section508::Section508(Main* main, PlayScreen* gameScene, int startNo)
    : WhoSheIs(508, main, gameScene, "我的青梅竹马", startNo) {}

}  // namespace veltrana

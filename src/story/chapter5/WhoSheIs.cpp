/*
 * Builds a one-page section from the number and phrase it is given; since that page is also the
 * last, atLastPage(510) applies from the start.
 */
#include "story/chapter5/WhoSheIs.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

WhoSheIs::WhoSheIs(int sctNo, Main* main, PlayScreen* gameScene, const std::string& whatSheIs, int startNo)
    : StoryNovel(sctNo, main, gameScene, 6, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(6);
  kit.page().say(NARRATION, "“她……只是" + whatSheIs + "而已。”");
}

int WhoSheIs::getNextSectionNo() { return atLastPage(510); }

}  // namespace veltrana

/*
 * Gives room tests a real play screen and short ways to enter a room, tap its areas by index and
 * read the state of its props.
 */
#pragma once

#include <string>

#include "Story0Test.h"
#include "core/Bg.h"
#include "core/Mono.h"

namespace veltrana::testing {

// A room on a real play screen, entered as from the section before it.
class RoomTest : public Story0Test {
 protected:
  // Starts play on the first call; later calls return the current section and ignore sctNo. R must
  // be that section's type, since a failed cast is reported but still dereferenced.
  template <class R>
  R& enter(int sctNo) {
    if (!scene) {
      playAt(sctNo);
      frame(kLoadingFrames);
    }
    auto* r = dynamic_cast<R*>(scene->section);
    EXPECT_NE(r, nullptr);
    return *r;
  }
  int sectionNo() const { return scene->section ? scene->section->sctNo : -1; }
  Bg* topPopup() { return scene->section->popupStac.empty() ? nullptr : scene->section->popupStac.back(); }
  std::string tapAndRead(int index) { return lineAfter(*scene->section->getTap(index)); }
  void tapAndSettle(int index) {
    touch(*scene->section->getTap(index));
    frame(10);
  }
  int propFrame(int bgNo, const char* name) {
    auto* prop = scene->section->getBg(bgNo)->getChild<Mono>(name);
    return prop ? prop->currentFrame() : -1;
  }
};

}  // namespace veltrana::testing

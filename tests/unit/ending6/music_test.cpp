#include <string>
#include <vector>

#include "../story0/Story0Test.h"

namespace veltrana::testing {
namespace {

// From 1301 on a real play screen, page by page as a player taps, until `sctNo` is entered.
class Music : public Story0Test {
 protected:
  void playUntil(int sctNo) {
    for (int i = 0; i < 30000 && scene->section->sctNo != sctNo; ++i) {
      if (scene->serif_board->_isActive())
        closeLine();
      else if (statOf("blackFade_pop") == 0 && scene->sleepFlg == 0)
        scene->toNext();
      frame();
    }
    ASSERT_EQ(scene->section->sctNo, sctNo);
  }
  // The background tracks started since the last call, by library name.
  std::vector<std::string> tracksSince() {
    std::vector<std::string> tracks;
    for (const std::string& s : soundsSince())
      if (s.starts_with("Main") && s.ends_with("Sound")) tracks.push_back(s);
    return tracks;
  }
};

// 1302 asks for the track 1301 plays and the room asks for the one 1302 ends on: neither starts again.
TEST_F(Music, TheWalkHomeAndTheFirstRoomRunOnWithoutRestartingTheirTracks) {
  playAt(1301);
  frame(kLoadingFrames);
  EXPECT_EQ(tracksSince(), std::vector<std::string>{"Main10Sound"});
  playUntil(1302);
  EXPECT_EQ(tracksSince(), std::vector<std::string>{});
  playUntil(1303);
  EXPECT_EQ(tracksSince(), std::vector<std::string>{"Main2Sound"}) << "his room's track, once";
  EXPECT_EQ(main->mainSoundFlg, 2);
}

}  // namespace
}  // namespace veltrana::testing

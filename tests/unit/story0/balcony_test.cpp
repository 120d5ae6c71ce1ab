/*
 * Plays the balcony, section 6, on a real play screen and checks how its taps set the PLANTER and
 * SRIPPA flags, how the props follow them, and which section the escape choice leads to. Some
 * tests call the tap handlers directly, others send a touch through the tap area, which also runs
 * a frame.
 */
#include <string>
#include <vector>

#include "Story0Test.h"
#include "core/Bg.h"
#include "story/chapter01/Section6.h"

namespace veltrana::testing {
namespace {

class Balcony : public Story0Test {
 protected:
  Section6& room() {
    // Play starts once per scene; later calls return the same room with its flags as they are.
    if (!scene) {
      playAt(6);
      frame(kLoadingFrames);
    }
    auto* r = dynamic_cast<Section6*>(scene->section);
    EXPECT_NE(r, nullptr);
    return *r;
  }
  int planter() { return flags().getObjStat("PLANTER"); }
  int srippa() { return flags().getObjStat("SRIPPA"); }
  // A pick in the choice popup, handed over as the popup does at the end of its closing run.
  void pick(int option) {
    scene->setSentakuNo(option);
    scene->toNext();
  }
};

// Taps: P the planter where it stands, R the railing spot, W the slippers, E the escape spot; then a pick.
struct EscapeCase {
  // Read from left to right: in PRE the planter is moved and put back, so PLANTER ends at 0 and
  // pick 0 leads to section 7, where PE alone leads to 8.
  const char* taps;
  int option;
  int planter;
  int srippa;
  int next;  // -1: still on the balcony
};

TEST_F(Balcony, ThePickLeavesByThePlanterAndTheSlippersStayOn) {
  const EscapeCase kCases[] = {
      {"E", 0, 0, 0, 7},   {"PE", 0, 1, 0, 8},   {"PRE", 0, 0, 0, 7}, {"WPE", 0, 1, 1, 8},
      {"PE", 1, 1, 0, -1}, {"RRPPE", 0, 1, 0, 8}, {"WWPE", 0, 1, 1, 8},
  };
  for (const EscapeCase& c : kCases) {
    SCOPED_TRACE(std::string(c.taps) + " pick " + std::to_string(c.option));
    // Each case needs a fresh scene and cleared flags; without this room() would hand back the
    // balcony as the last case left it.
    TearDown();
    SetUp();
    Section6& r = room();
    for (std::size_t i = 0; c.taps[i]; ++i) {
      switch (c.taps[i]) {
        case 'P': r._tap1(); break;
        case 'R': r._tap3(); break;
        // The slippers open a line of text, which is paged away before the next tap.
        case 'W': r._tap2(); closeLine(); break;
        default: r._tap0(); break;
      }
    }
    EXPECT_EQ(planter(), c.planter);
    EXPECT_EQ(srippa(), c.srippa);
    pick(c.option);
    EXPECT_EQ(scene->section->sctNo, c.next == -1 ? 6 : c.next);
  }
}

TEST_F(Balcony, TheRoomHasNoClockNoArrowsAndItsOwnTrack) {
  Section6& r = room();
  EXPECT_EQ(main->mainSoundFlg, 4);
  EXPECT_EQ(r.timeLimitMilliSec, 0);
  EXPECT_EQ(r.giwakuChara, -1);
  EXPECT_EQ(r.getSectionTitle(), "从阳台脱身");
  EXPECT_EQ(r.bg->leftBgNo, 0);
  EXPECT_EQ(r.bg->rightBgNo, 0);
  EXPECT_EQ(r.getNextSectionNo(), -1);
}

TEST_F(Balcony, TheSlippersLineShowsOnceAndItsCloseAsksToGoOnInVain) {
  Section6& r = room();
  r._tap2();
  EXPECT_TRUE(scene->serif_board->_isActive());
  closeLine();
  // closeLine() ends by asking the scene to go on, and with no next section the same room must
  // still stand.
  EXPECT_EQ(scene->section, &r);
  r._tap2();
  EXPECT_FALSE(scene->serif_board->_isActive());
  EXPECT_EQ(srippa(), 1);
}

TEST_F(Balcony, TheEscapeSpotOffersTheTwoOptionsAgainAndAgain) {
  Section6& r = room();
  r._tap0();
  EXPECT_EQ(scene->getChild<rt::DisplayObject>("sentakushi_pop")->visible, true);
  pick(1);
  EXPECT_EQ(scene->section, &r);
  frame(30);
  r._tap0();
  EXPECT_EQ(scene->getChild<rt::DisplayObject>("sentakushi_pop")->visible, true);
}

TEST_F(Balcony, PropsFollowTheirFlagsInTheSameTouch) {
  Section6& r = room();
  auto* planterProp = r.bg->getChild<rt::MovieClip>("planter");
  auto* srippaProp = r.bg->getChild<rt::MovieClip>("srippa");
  ASSERT_TRUE(planterProp && srippaProp);
  touch(*r.getTap(1));
  EXPECT_EQ(planterProp->currentFrame(), 2);
  touch(*r.getTap(1));
  EXPECT_EQ(planterProp->currentFrame(), 2) << "its own place is empty now";
  // The railing spot puts the moved planter back, so its prop returns to frame 1.
  touch(*r.getTap(3));
  EXPECT_EQ(planterProp->currentFrame(), 1);
  touch(*r.getTap(2));
  EXPECT_EQ(srippaProp->currentFrame(), 2);
}

}  // namespace
}  // namespace veltrana::testing

/*
 * Plays the intercom room from entry to its two exits and checks state, sounds and the next
 * section at the steps between. The fixture's room() enters section 1 on first use. The tests then
 * call the tap handlers directly or send real touches, and step time with frame(). The order
 * matters: a first look at the monitor brings up the card, closing the card starts the clock, and
 * the cord reacts only after that look. Two tests skip this path and call the counter or set the
 * end marks by hand.
 */
#include <string>
#include <vector>

#include "Story0Test.h"
#include "core/Bg.h"
#include "core/ItemPro.h"
#include "story/chapter01/Sec1Bg20.h"
#include "story/chapter01/Section1.h"

namespace veltrana::testing {
namespace {

class Intercom : public Story0Test {
 protected:
  // Enters section 1 on the first call and afterwards returns whatever section is current, so it
  // must not be called once the story has moved on to another section: the cast would then give
  // null.
  Section1& room() {
    if (!scene) {
      playAt(1);
      frame(kLoadingFrames);
    }
    auto* r = dynamic_cast<Section1*>(scene->section);
    EXPECT_NE(r, nullptr);
    return *r;
  }
  int interphone() { return flags().getObjStat("INTERPHONE"); }
  Bg* topPopup() { return room().popupStac.empty() ? nullptr : room().popupStac.back(); }
  // The first look at the monitor played to its end: the time-attack card is up.
  void lookAndWaitForCard() {
    room()._tap10();
    frame(Sec1Bg20::END_FRAME + 10);
  }
  // The card tapped away: the clock counts from here.
  void startClock() {
    scene->closeTimeAttackPop();
    frame(10);
  }
};

TEST_F(Intercom, TheChimeSpeedsUpEveryThreeSecondsOfCounting) {
  // The gaps shrink at counts 90, 180 and 270: first 30, then 15, then 7 or 8 in turn, then 3 or
  // 4. The same 29 counts serve twice, once against the pure chimesAt() and once against the live
  // counter.
  const std::vector<int> kRings = {30,  60,  90,  105, 120, 135, 150, 165, 180, 188, 195, 203, 210, 218, 225,
                                   233, 240, 248, 255, 263, 270, 274, 278, 282, 285, 289, 293, 297, 300};
  std::vector<int> rings;
  for (int c = 1; c <= 300; ++c)
    if (Section1::chimesAt(c)) rings.push_back(c);
  EXPECT_EQ(rings, kRings);

  Section1& r = room();
  soundsSince();
  // Calling the counter directly takes exactly 300 steps without closing the card first, which
  // frame() could not do.
  for (int c = 0; c < 300; ++c) r.timeLimitCounting();
  EXPECT_EQ(r.tlCount, 300);
  EXPECT_EQ(count("ChimeSound"), kRings.size());
}

// Taps: L the monitor, S the pen stand, C the cord; after each, the intercom's state and the sound it made.
struct CordCase {
  const char* taps;
  std::vector<int> states;
  std::vector<const char*> sounds;
};

TEST_F(Intercom, TheCordTakesThreeCutsAndPressingItWithoutScissorsToggles) {
  // In "LSCCC" the look leaves state 1, the pen stand gives the scissors, and three cord taps go
  // 3, 4, 5. "LCSCCC" shows that a pressed button (2) does not block the first cut. The last case
  // shows that the cord is dead before the look, scissors or not, and that a tap after 5 changes
  // nothing and is silent.
  const CordCase kCases[] = {
      {"CCC", {1, 1, 1}, {"", "", ""}},
      {"LCCC", {1, 2, 1, 2}, {"ShockSound", "PuniSound", "PuniSound", "PuniSound"}},
      {"LSCCC", {1, 1, 3, 4, 5}, {"ShockSound", "", "ScissorSound", "ScissorSound", "ScissorSound"}},
      {"LCSCCC", {1, 2, 2, 3, 4, 5}, {"ShockSound", "PuniSound", "", "ScissorSound", "ScissorSound", "ScissorSound"}},
      {"SCLCCCC", {1, 1, 1, 3, 4, 5, 5}, {"", "", "ShockSound", "ScissorSound", "ScissorSound", "ScissorSound", ""}},
  };
  for (const CordCase& c : kCases) {
    SCOPED_TRACE(c.taps);
    // Several cases share one test body, so the fixture is rebuilt by hand. Otherwise the cut
    // state and the scissors of one case would leak into the next.
    TearDown();
    SetUp();
    Section1& r = room();
    for (std::size_t i = 0; c.taps[i]; ++i) {
      soundsSince();
      switch (c.taps[i]) {
        case 'L': r._tap10(); break;
        case 'S': r._tap101(); break;
        default: r._tap11(); break;
      }
      std::vector<std::string> made;
      // The pickup sound is dropped here, which is why the table lists "" for the pen stand taps.
      for (const auto& s : soundsSince())
        if (s != "ItemGetSound") made.push_back(s);
      EXPECT_EQ(interphone(), c.states[i]) << "after tap " << i;
      // An empty name in the table means no sound at all, so it becomes an empty list and not a
      // list holding one empty name.
      EXPECT_EQ(made, c.sounds[i][0] ? std::vector<std::string>{c.sounds[i]} : std::vector<std::string>{}) << i;
    }
  }
}

TEST_F(Intercom, EnteringRingsTheIntercomAndPlaysTrackTwoOnTheKitchenSide) {
  flags().setObjStat("PENSTAND", 0);
  Section1& r = room();
  EXPECT_EQ(interphone(), 1);
  EXPECT_EQ(main->mainSoundFlg, 2);
  EXPECT_EQ(r.nowBgNo, Section1::START_BG);
  EXPECT_EQ(r.timeLimitMilliSec, 10000);
  EXPECT_EQ(r.giwakuChara, 0);
  EXPECT_EQ(r.giwakuPointMax, 20);
  EXPECT_EQ(r.getSectionTitle(), "停止对话机！");
  EXPECT_EQ(r.getNextSectionNo(), -1);
}

TEST_F(Intercom, TheFirstLookPlaysOnceThenHandsOverToTheCardWithTrackThree) {
  Section1& r = room();
  soundsSince();
  r._tap10();
  EXPECT_EQ(topPopup(), r.getBg(20));
  EXPECT_EQ(main->mainSoundFlg, 0);
  EXPECT_EQ(count("ShockSound"), 1u);
  EXPECT_EQ(r.nz_interPhoneUP, 1);
  EXPECT_EQ(statOf("timeAttack_pop"), 0);
  // The look ends at END_FRAME. The ten extra frames leave room for the popup to close and the
  // card to appear.
  frame(Sec1Bg20::END_FRAME + 10);
  EXPECT_TRUE(r.popupStac.empty());
  EXPECT_EQ(main->mainSoundFlg, 3);
  EXPECT_NE(statOf("timeAttack_pop"), 0);
  r._tap10();
  EXPECT_EQ(topPopup(), r.getBg(30)) << "later looks show the still monitor";
  EXPECT_TRUE(r.getBg(30)->hasDownArrow());
  EXPECT_FALSE(r.getBg(20)->hasDownArrow());
}

TEST_F(Intercom, TheTalkButtonAndTheGirlfriendSpeakUntilTheMonitorIsSeen) {
  Section1& r = room();
  r._tap12();
  EXPECT_TRUE(scene->serif_board->_isActive());
  // Both lines are copied because the board's text is replaced by the next speaker.
  const std::string before = scene->serif_board->serifText;
  closeLine();
  r._tap100();
  const std::string kitchen = scene->serif_board->serifText;
  closeLine();
  lookAndWaitForCard();
  r._tap12();
  EXPECT_FALSE(scene->serif_board->_isActive());
  r._tap100();
  EXPECT_NE(scene->serif_board->serifText, kitchen);
  // rfind with position 0 tests for a prefix. Together with the inequality above, it means that
  // the new line is the old one plus more.
  EXPECT_EQ(scene->serif_board->serifText.rfind(kitchen, 0), 0u) << "the line goes on from the same start";
  EXPECT_FALSE(before.empty());
}

TEST_F(Intercom, ThePenStandHandsOverTheScissorsOnceThroughItsTapArea) {
  Section1& r = room();
  auto* penstand = r.getBg(100)->getChild<rt::MovieClip>("penstand");
  ASSERT_NE(penstand, nullptr);
  EXPECT_EQ(penstand->currentFrame(), 1);
  // A real touch goes through the tap area, so this also covers the wiring that the direct
  // _tap101() calls elsewhere bypass.
  touch(*r.getTap(101));
  EXPECT_EQ(flags().getObjStat("PENSTAND"), 1);
  EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_SCISSOR);
  EXPECT_EQ(penstand->currentFrame(), 2) << "the prop shows the pickup in the same touch";
  EXPECT_NE(statOf("itemGet_pop"), 0);
  closeLine();
  touch(*r.getTap(101));
  EXPECT_FALSE(scene->serif_board->_isActive()) << "a second tap says nothing";
}

TEST_F(Intercom, WithoutALookTheClockNeverStarts) {
  Section1& r = room();
  // Twenty seconds is twice the room's limit of 10000 ms, so a clock that ran without the look
  // would have ended the section by now.
  frame(Main::FRAME_RATE * 20);
  EXPECT_EQ(scene->section, &r);
  EXPECT_EQ(r.tlCount, 0);
  EXPECT_EQ(r.getNextSectionNo(), -1);
}

TEST_F(Intercom, SolvedInTimeLeadsToSectionTwoWithTheTimeTakenAsSuspicion) {
  Section1& r = room();
  r._tap101();
  closeLine();
  lookAndWaitForCard();
  startClock();
  frame(Main::FRAME_RATE * 4);
  EXPECT_GT(r.tlCount, 0);
  r._tap11();
  r._tap11();
  r._tap11();
  EXPECT_EQ(interphone(), 5);
  EXPECT_EQ(r.getNextSectionNo(), -1) << "until the clock's next counting frame";
  r._tap10();
  EXPECT_TRUE(r.popupStac.empty()) << "a stopped intercom shows nothing";
  // The third cut only sets the state to 5. The counting step in this frame sees it and raises
  // releasedFlg, which getNextSectionNo() then answers with 2.
  frame();
  EXPECT_EQ(r.releasedFlg, 1);
  EXPECT_EQ(r.getNextSectionNo(), 2);
  closeLine();
  ASSERT_EQ(scene->section->sctNo, 2);
  // The band of three values leaves room for the frames that startClock() and the closing steps
  // add to the four seconds.
  EXPECT_GE(Main::giwakuArray[0], 28);
  EXPECT_LE(Main::giwakuArray[0], 30);
  EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_SCISSOR) << "the scissors stay held";
}

TEST_F(Intercom, TimeUpLeadsToBadEndZeroWithNoSuspicionAndTheCutsKept) {
  Section1& r = room();
  r._tap101();
  closeLine();
  lookAndWaitForCard();
  startClock();
  // A single cut leaves the state at 3, short of the 5 that solves the room, so the clock runs out
  // and the 3 must survive the change of section.
  r._tap11();
  frame(Main::FRAME_RATE * 11);
  ASSERT_EQ(scene->section->sctNo, 3);
  EXPECT_EQ(Main::giwakuArray[0], Main::GIWAKU_DEFAULT_ZERL);
  EXPECT_EQ(interphone(), 3);
}

TEST_F(Intercom, TheTimeUpMarkWinsOverASolvedIntercom) {
  Section1& r = room();
  r.releasedFlg = 1;
  r.timeUpFlg = 1;
  EXPECT_EQ(r.getNextSectionNo(), 3);
}

TEST_F(Intercom, TheOpeningPutsTheScissorsBackAndLetsItsOwnTrackPlay) {
  flags().setObjStat("PENSTAND", 1);
  // Goes straight to playAt(), since room() would enter section 1 and skip the opening.
  playAt(0);
  EXPECT_EQ(flags().getObjStat("PENSTAND"), 0);
  EXPECT_EQ(main->mainSoundFlg, 2);
  soundsSince();
  // Page 0 sleeps for half a second and page 1, which rings, for two. Each wait below runs just
  // long enough for one page to turn by itself.
  frame(Main::FRAME_RATE / 2 + 2);
  EXPECT_EQ(scene->section->nowPageNo, 1);
  EXPECT_EQ(count("ChimeSound"), 1u);
  frame(Main::FRAME_RATE * 2);
  EXPECT_EQ(scene->section->nowPageNo, 2) << "the ring turns by itself";
  frame(kLoadingFrames);
  // Pages 2 and 3 carry text and wait for the player, so it takes two closes to reach section 1.
  closeLine();
  closeLine();
  ASSERT_EQ(scene->section->sctNo, 1);
  EXPECT_EQ(interphone(), 1);
}

}  // namespace
}  // namespace veltrana::testing

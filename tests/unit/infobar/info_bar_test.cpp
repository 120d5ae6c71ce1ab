/*
 * Drives the info bar with simulated taps and frames, then checks its state numbers, gauges,
 * labels, sounds and the popups it opens. Each test starts play with playIn, brings the bar to a
 * known state and waits with framesUntil for a timeline run to end. The bar's stat and the menu's
 * menuBarStat run alike: 0 closed, 1 opening, 2 open, 3 closing. sounds counts the starts since it
 * was last asked, so a call whose result is dropped clears earlier clicks.
 */
#include "InfoBarTest.h"

namespace veltrana::testing {
namespace {

struct GaugeCase {
  int sectionNo;
  std::array<int, 2> giwaku;
  bool shown;
  double height0, height1;
  const char* text0;
  const char* text1;
};

class GaugeTest : public InfoBarTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeTest, ShowsTheMetersOnlyWhereTheyCount) {
  const GaugeCase& c = GetParam();
  playIn(kPlain);
  // Section and meters are set before _open because the bar draws them at that moment; later
  // changes stay unseen until the next _open.
  main->sectionNo = c.sectionNo;
  Main::giwakuArray = c.giwaku;
  bar()._open(1);
  for (const char* part : {"_in.giwaku_gauge", "_in.giwaku0_text", "_in.giwaku1_text", "_in.giwaku_panel"})
    EXPECT_EQ(at(bar(), part)->visible, c.shown) << part;
  EXPECT_DOUBLE_EQ(at(bar(), "_in.giwaku_gauge.gauge0")->height(), c.height0);
  EXPECT_DOUBLE_EQ(at(bar(), "_in.giwaku_gauge.gauge1")->height(), c.height1);
  EXPECT_DOUBLE_EQ(bar().giwakuGaugeArray[0], c.height0);
  EXPECT_EQ(text(bar(), "_in.giwaku0_text"), c.text0);
  EXPECT_EQ(text(bar(), "_in.giwaku1_text"), c.text1);
}

// Sections 2, 4 and 321 show the meters, while 0, 1 and 3 hide them but still fill them in. A
// height is 1.5 times the percent, so 20 gives 30 and 7 gives 10.5.
INSTANTIATE_TEST_SUITE_P(Sections, GaugeTest,
                         ::testing::Values(GaugeCase{2, {20, 0}, true, 30, 0, "20%", "0%"},
                                           GaugeCase{0, {20, 0}, false, 30, 0, "20%", "0%"},
                                           GaugeCase{1, {20, 0}, false, 30, 0, "20%", "0%"},
                                           GaugeCase{3, {20, 0}, false, 30, 0, "20%", "0%"},
                                           GaugeCase{4, {100, 50}, true, 150, 75, "100%", "50%"},
                                           GaugeCase{321, {0, 7}, true, 0, 10.5, "0%", "7%"}));

TEST_F(InfoBarTest, DayBadgeOnlyOnDaysOneToFive) {
  playIn(kPlain);
  // The loop goes one step past each end of the range; at 0 and 6 the badge is hidden, yet its
  // text is still written.
  for (int chapter = 0; chapter <= 6; ++chapter) {
    closeBar();
    bar()._open(chapter);
    EXPECT_EQ(at(bar(), "_in.day_mc")->visible, chapter >= 1 && chapter <= 5) << chapter;
    EXPECT_EQ(text(bar(), "_in.day_mc.day_text"), std::to_string(chapter));
  }
}

TEST_F(InfoBarTest, GaugesChangeOnlyWhenOpenedAgain) {
  playIn(kPlain);
  main->sectionNo = 4;
  openBar();
  // The meter starts at 20, so this makes 30 and the redrawn gauge is 30 * 1.5 = 45 high. The
  // three frames show that running time alone does not refresh the bar.
  Main::addGiwaku(0, 10);
  frame(3);
  EXPECT_EQ(text(bar(), "_in.giwaku0_text"), "20%");
  bar()._open(1);
  EXPECT_EQ(text(bar(), "_in.giwaku0_text"), "30%");
  EXPECT_DOUBLE_EQ(at(bar(), "_in.giwaku_gauge.gauge0")->height(), 45);
  EXPECT_EQ(bar().stat, 2) << "an open bar only redraws";
}

TEST_F(InfoBarTest, OpensAndClosesOnItsTimeline) {
  playIn(kPlain);
  closeBar();
  EXPECT_FALSE(bar()._isActive());
  bar()._close();
  EXPECT_EQ(bar().stat, 0) << "closing a closed bar does nothing";
  bar()._open(1);
  EXPECT_EQ(bar().stat, 1);
  EXPECT_TRUE(bar().visible);
  // OPEN lies on frame 2, so the run reaches OPEN_FRAME, where stat turns 2, after OPEN_FRAME - 2
  // frames.
  EXPECT_EQ(framesUntil([&] { return bar().stat == 2; }), InfoBar::OPEN_FRAME - 2);
  bar()._close();
  EXPECT_EQ(bar().stat, 3);
  EXPECT_TRUE(bar()._isActive());
  EXPECT_GT(framesUntil([&] { return bar().stat == 0; }), 0);
  EXPECT_FALSE(bar().visible);
}

TEST_F(InfoBarTest, MenuLeftAloneClosesInTheNinetyFirstFrame) {
  playIn(kPlain);
  openBar();
  tap(clip(bar(), "_in.menu_btn"));
  EXPECT_EQ(bar().menuBarStat, 1);
  EXPECT_EQ(clip(bar(), "_in.menu_btn").currentFrame(), 2);
  ASSERT_GE(framesUntil([&] { return bar().menuBarStat == 2; }), 0);
  // The menu is still open after MENU_BAR_CNT_MAX untouched frames and starts to close in the next
  // one, which also puts the button back from frame 2 to frame 1.
  frame(InfoBar::MENU_BAR_CNT_MAX);
  EXPECT_EQ(bar().menuBarStat, 2);
  frame();
  EXPECT_EQ(bar().menuBarStat, 3);
  EXPECT_EQ(clip(bar(), "_in.menu_btn").currentFrame(), 1);
  ASSERT_GE(framesUntil([&] { return bar().menuBarStat == 0; }), 0);
  frame();
  EXPECT_FALSE(bar().menuBar->visible);
}

// The second tap comes while the menu is in state 1 and turns it straight to 3, without passing
// through 2. Both taps click.
TEST_F(InfoBarTest, MenuButtonWhileTheMenuOpensClosesItAgain) {
  playIn(kPlain);
  openBar();
  tap(clip(bar(), "_in.menu_btn"));
  ASSERT_EQ(bar().menuBarStat, 1);
  tap(clip(bar(), "_in.menu_btn"));
  EXPECT_EQ(bar().menuBarStat, 3);
  EXPECT_EQ(sounds("ClickSound"), 2);
}

TEST_F(InfoBarTest, TapsAreLostUnlessTheBarStandsOpen) {
  playIn(kPlain);
  closeBar();
  bar()._open(1);
  tap(clip(bar(), "_in.menu_btn"));
  EXPECT_EQ(bar().menuBarStat, 0);
  EXPECT_EQ(sounds("ClickSound"), 0);
}

TEST_F(InfoBarTest, MenuEntriesCannotBeTouchedWhileTheMenuRests) {
  playIn(kPlain);
  openBar();
  const auto& entry = *at(bar(), "_in.menu_bar._in.setting_btn");
  tap(entry);
  EXPECT_FALSE(popupActive("setting_pop"));
}

struct EntryCase {
  const char* entry;
  const char* popup;
};

class EntryTest : public InfoBarTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, OpensItsPopupAndClosesTheBar) {
  playIn(kPlain);
  openBar();
  tap(clip(bar(), "_in.menu_btn"));
  ASSERT_GE(framesUntil([&] { return bar().menuBarStat == 2; }), 0);
  sounds("ClickSound");
  auto& entry = clip(bar(), std::string("_in.menu_bar._in.") + GetParam().entry);
  tap(entry);
  EXPECT_TRUE(popupActive(GetParam().popup));
  EXPECT_EQ(sounds("ClickSound"), 1);
  EXPECT_GT(entry.currentFrame(), 1) << "its TAP run plays";
  EXPECT_EQ(bar().stat, 3);
  EXPECT_EQ(bar().menuBarStat, 3);
}

// The last argument names each test after its entry, so entries must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryTest,
    ::testing::Values(EntryCase{"title_btn", "playEnd_pop"},
                      EntryCase{"sctSelect_btn", "sctSelect_pop"},
                      EntryCase{"setting_btn", "setting_pop"},
                      EntryCase{"log_btn", "log_pop"}),
    [](const auto& info) { return std::string(info.param.entry); });

TEST_F(InfoBarTest, ClosingTheSettingsReopensTheBarWithFreshGauges) {
  playIn(kPlain);
  main->sectionNo = 4;
  openBar();
  scene->openSettingPop();
  ASSERT_EQ(bar().stat, 3);
  // The bar is fully closed before the meter changes, so closing the settings has to start a new
  // opening run, seen as stat 1, and draw 40 * 1.5 = 60.
  framesUntil([&] { return bar().stat == 0; });
  Main::addGiwaku(1, 40);
  scene->closeSettingPop();
  EXPECT_EQ(bar().stat, 1);
  EXPECT_EQ(text(bar(), "_in.giwaku1_text"), "40%");
  EXPECT_DOUBLE_EQ(at(bar(), "_in.giwaku_gauge.gauge1")->height(), 60);
}

TEST_F(InfoBarTest, GaugeTapClicksOnlyOnAnOpenBar) {
  playIn(kPlain);
  closeBar();
  main->sectionNo = 4;
  bar()._open(4);
  tap(*at(bar(), "_in.giwaku_gauge"));
  EXPECT_EQ(sounds("ClickSound"), 0);
  framesUntil([&] { return bar().stat == 2; });
  tap(*at(bar(), "_in.giwaku0_text"));
  EXPECT_EQ(sounds("ClickSound"), 1) << "the percent texts let the touch through to the gauges";
}

// "Tap to see the explanation" only on a screen whose gauges open it: one built before the tutorial was closed.
class GaugeLabelTest : public InfoBarTest, public ::testing::WithParamInterface<int> {};

TEST_P(GaugeLabelTest, PromisesTheExplanationOnlyWhereATapOpensIt) {
  const int seen = GetParam();
  playIn(kPlain, 1, seen);
  main->sectionNo = 4;
  closeBar();
  openBar();
  EXPECT_EQ(clip(bar(), "_in.giwaku_panel.title_mc").currentFrame(),
            seen ? InfoBar::TITLE_PLAIN_FRAME : InfoBar::TITLE_TAP_FRAME);
  tap(*at(bar(), "_in.giwaku_gauge"));
  frame(12);
  EXPECT_EQ(scene->holdsTutoPop(), seen == 0);
  if (seen == 0) {
    EXPECT_TRUE(popupActive("tuto_pop")) << "the tap opens it";
  }
}

INSTANTIATE_TEST_SUITE_P(TutorialSeen, GaugeLabelTest, ::testing::Values(0, 1));

TEST_F(InfoBarTest, RemovedBarIsClosedAndDeaf) {
  playIn(kPlain);
  openBar();
  bar()._remove();
  EXPECT_EQ(bar().stat, 0);
  EXPECT_FALSE(bar().visible);
  // Shown again by hand, so that a missing click can't be put down to the bar being hidden:
  // _remove must have ended its tap handling.
  bar().visible = true;
  tap(clip(bar(), "_in.menu_btn"));
  EXPECT_EQ(sounds("ClickSound"), 0);
}

}  // namespace
}  // namespace veltrana::testing

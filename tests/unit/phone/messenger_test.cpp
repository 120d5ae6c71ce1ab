/*
 * Plays messages through the phone as a player would: a delivery marks the row and rings the
 * button, a tap opens the phone, the talk page offers replies, and the chosen one moves the meter
 * and, after a wait, opens the result window. The tests act through taps and counted frames, then
 * read state numbers, frames and texts. Rows are tapped only after the phone has opened and its
 * loading page has gone. The meters live in Main::giwakuArray, outside the screen.
 */
#include "PhoneTest.h"

namespace veltrana::testing {
namespace {

using Messenger = PhoneTest;

TEST_F(Messenger, DeliveryMarksTheRowFillsHerPageAndRingsTheButton) {
  deliver(LimePro::TALK_INDEX_ZERL + 0);
  EXPECT_TRUE(midoku(0)->visible);
  EXPECT_FALSE(midoku(1)->visible);
  EXPECT_TRUE(talk(0).herBubble()->visible);
  EXPECT_EQ(textOf(talk(0).herBubble()), LimePro::getLimeText(0));
  EXPECT_FALSE(talk(0).myBubble()->visible);
  // Frame 2 means there is something to answer. The toggle shows 3 while the panel stands open and
  // 1 when nothing waits.
  EXPECT_EQ(panel(0).reBtn()->currentFrame(), 2);
  EXPECT_FALSE(screen->pop->checkReplied(0));
  // A heroine who has not written counts as replied, so she does not hold back checkAllReplied.
  EXPECT_TRUE(screen->pop->checkReplied(1));
  EXPECT_EQ(screen->btn->stat, 1);
  EXPECT_TRUE(screen->btn->visible);
}

TEST_F(Messenger, SecondMessageOfAHeroineWithOneUnansweredIsDroppedForGood) {
  deliver(0);
  // Puts the button to 0 first, so that the 0 read after the refused message proves that a refusal
  // does not ring it.
  screen->btn->_del();
  EXPECT_FALSE(screen->pop->_set(1));
  EXPECT_EQ(textOf(talk(0).herBubble()), LimePro::getLimeText(0));
  EXPECT_EQ(screen->btn->stat, 0);
  // The other heroine is still free to write: both rows carry the mark.
  EXPECT_TRUE(screen->pop->_set(100));
  EXPECT_TRUE(midoku(0)->visible);
  EXPECT_TRUE(midoku(1)->visible);
  EXPECT_FALSE(screen->pop->checkAllReplied());
}

TEST_F(Messenger, NumbersOfNoHeroineAreNotReportedAsDelivered) {
  deliver(0);
  smapho().openTalkPage(0);
  // The open talk page is the witness: a delivery would send the phone back to page 0, while these
  // numbers must leave page, bubble and flags as they were.
  for (int limeNo : {-1, 200, 1000}) {
    SCOPED_TRACE(limeNo);
    EXPECT_FALSE(screen->pop->_set(limeNo));
    EXPECT_EQ(smapho().pageStat, 1);
    EXPECT_EQ(textOf(talk(0).herBubble()), LimePro::getLimeText(0));
    EXPECT_EQ(smapho().talkFlgArray, (std::array<int, 2>{1, 0}));
  }
}

TEST_F(Messenger, ButtonShakesForThirtyFramesThenRestsExactly) {
  deliver(100);
  for (int i = 0; i < PhoneBtn::VIB_CNT_MAX; ++i) {
    frame();
    EXPECT_LE(std::abs(screen->btn->x - 520), 2);
    EXPECT_LE(std::abs(screen->btn->y - 760), 2);
  }
  EXPECT_FALSE(screen->btn->shaking());
  EXPECT_EQ(screen->btn->x, 520);
  EXPECT_EQ(screen->btn->y, 760);
}

TEST_F(Messenger, ButtonAndPhoneOpenAndCloseInTheSameFrame) {
  deliver(0);
  tap(screen->btn);
  EXPECT_EQ(screen->btn->stat, 2);
  EXPECT_EQ(screen->pop->stat, 1);
  // Ten frames on, both are still moving; the eleventh must take the button to 3 and the phone to
  // 2 together.
  frame(10);
  EXPECT_EQ(screen->btn->stat, 2);
  EXPECT_EQ(screen->pop->stat, 1);
  frame();
  EXPECT_EQ(screen->btn->stat, 3);
  EXPECT_EQ(screen->pop->stat, 2);
  EXPECT_EQ(screen->btn->y, screen->btn->btnPoint);
  tap(screen->btn);
  EXPECT_EQ(screen->pop->stat, 3);
  frame(13);
  EXPECT_EQ(screen->pop->stat, 0);
  // Her message still waits: the button stays, at rest.
  EXPECT_EQ(screen->btn->stat, 1);
  EXPECT_EQ(screen->btn->y, 760);
}

TEST_F(Messenger, ButtonHidesAfterClosingOnceEverythingIsAnswered) {
  deliver(0);
  openPhone();
  // Answers without panel or tap, so that only the lack of an unanswered message decides where the
  // button goes when the phone shuts.
  smapho().setReply(0, 0);
  tap(screen->btn);
  frame(13);
  EXPECT_EQ(screen->btn->stat, 0);
  EXPECT_FALSE(screen->btn->visible);
}

TEST_F(Messenger, MessageWhileTheButtonIsRaisedSendsItBackToItsRest) {
  deliver(0);
  openPhone();
  ASSERT_EQ(screen->btn->stat, 3);
  deliver(100);
  EXPECT_EQ(screen->btn->stat, 1);
  EXPECT_EQ(screen->btn->y, 760);
  EXPECT_EQ(smapho().pageStat, 0);
  frame(PhoneBtn::VIB_CNT_MAX);
  openPhone();
  EXPECT_EQ(screen->btn->stat, 3);
  tap(screen->btn);
  frame(13);
  EXPECT_EQ(screen->btn->stat, 1);
  EXPECT_EQ(screen->btn->y, 760);
}

TEST_F(Messenger, ReplyMovesTheMeterAtTheTapAndTheResultShowsItSixteenFramesLater) {
  // From 20, the third reply of message 0 (-5) gives 15. The result window first shows the old 20%
  // along with -5%, and ends on 15%.
  Main::giwakuArray = {20, 0};
  deliver(0);
  openPhoneAndLoad();
  tap(smapho().homePage()->row(0));
  EXPECT_EQ(smapho().pageStat, 1);
  EXPECT_FALSE(midoku(0)->visible);
  tap(panel(0).reBtn());
  frame(6);
  ASSERT_EQ(panel(0).stat, 2);
  EXPECT_EQ(panel(0).reBtn()->currentFrame(), 3);
  // The returned list is dropped on purpose: the one read later must hold only what starts from
  // here on.
  soundsStarted();
  tap(panel(0).sentakuBtn(2));  // -5
  EXPECT_EQ(Main::giwakuArray[0], 15);
  EXPECT_TRUE(talk(0).myBubble()->visible);
  EXPECT_EQ(textOf(talk(0).myBubble()), LimePro::getSentakuArray(0)[2]);
  EXPECT_TRUE(screen->pop->checkAllReplied());
  // The back button waits with the result.
  tap(talk(0).backBtn());
  EXPECT_EQ(smapho().pageStat, 1);
  frame(13);
  EXPECT_EQ(screen->kaihi->stat, 0);
  frame();
  EXPECT_EQ(screen->kaihi->stat, 1);
  EXPECT_EQ(screen->kaihi->getChild<rt::MovieClip>("logo")->currentFrame(), 2);
  EXPECT_EQ(kaihiText(0), "20%");
  EXPECT_EQ(screen->kaihi->effectText(0)->text(), "-5%");
  EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"KaihiSound"}));
  // Opened in the frame step, its timeline moves on in the same frame.
  frame(57 - 35 - 1);
  ASSERT_EQ(screen->kaihi->stat, 2);
  frame(5);
  EXPECT_EQ(kaihiText(0), "15%");
  EXPECT_FALSE(screen->kaihi->closeBtn()->visible);
  frame();
  EXPECT_TRUE(screen->kaihi->closeBtn()->visible);
  // The meter moved once, at the tap. The window only shows that change and must not apply it
  // again.
  EXPECT_EQ(Main::giwakuArray[0], 15);
}

TEST_F(Messenger, ReplyPickedWhileThePanelSlidesInShutsAndEmptiesIt) {
  deliver(100);
  openPhoneAndLoad();
  tap(smapho().homePage()->row(1));
  tap(panel(1).reBtn());
  ASSERT_EQ(panel(1).stat, 1);
  tap(panel(1).sentakuBtn(0));
  // Entry 100 gives +5 for its first reply, so a meter at 0 reads 5. The pick counts although the
  // panel is still at 1.
  EXPECT_EQ(Main::giwakuArray[1], 5);
  frame(15);
  EXPECT_EQ(panel(1).stat, 0);
  EXPECT_EQ(panel(1).setFlg, 0);
  EXPECT_EQ(panel(1).currentFrame(), 1);
  EXPECT_FALSE(panel(1).sentakuBtn(0)->visible);
  EXPECT_EQ(panel(1).reBtn()->currentFrame(), 1);
}

// A hand-over clears the phone while her panel stands open: it must not stay open with nothing to answer.
TEST_F(Messenger, PanelClearedWhileOpenIsShutAgain) {
  deliver(0);
  openPhoneAndLoad();
  tap(smapho().homePage()->row(0));
  tap(panel(0).reBtn());
  frame(6);
  ASSERT_EQ(panel(0).stat, 2);
  screen->pop->_clear();
  EXPECT_EQ(panel(0).currentFrame(), 1);
  EXPECT_FALSE(panel(0).sentakuBtn(0)->visible);
  // This delivery also relies on the clear having dropped message 0: while that one waited
  // unanswered, message 1 would be refused.
  deliver(1);
  tap(smapho().homePage()->row(0));
  tap(panel(0).reBtn());
  frame(6);
  tap(panel(0).sentakuBtn(1));
  frame(15);
  EXPECT_EQ(panel(0).currentFrame(), 1);
  EXPECT_FALSE(panel(0).sentakuBtn(1)->visible);
}

TEST_F(Messenger, AnsweredHeroineGetsHerNextMessageWithTheToggleReady) {
  deliver(0);
  openPhoneAndLoad();
  tap(smapho().homePage()->row(0));
  tap(panel(0).reBtn());
  frame(6);
  tap(panel(0).sentakuBtn(1));
  frame(20);
  deliver(1);
  EXPECT_EQ(smapho().pageStat, 0);
  EXPECT_FALSE(talk(0).visible);
  EXPECT_EQ(textOf(talk(0).herBubble()), LimePro::getLimeText(1));
  EXPECT_FALSE(talk(0).myBubble()->visible);
  EXPECT_EQ(panel(0).reBtn()->currentFrame(), 2);
  EXPECT_EQ(panel(0).setFlg, 1);
}

TEST_F(Messenger, FeedAdStartsAtTheEndOfLoadingAndOnlyOverTheHomePage) {
  deliver(0);
  openPhone();
  EXPECT_TRUE(smapho().loadingPage()->visible);
  EXPECT_TRUE(screen->feedAd.empty());
  frame(LanePageLode::LOADING_END_FRAME - 14);
  // Both calls come together: the first carries the place and reload time, the second starts the
  // ad.
  ASSERT_EQ(screen->feedAd.size(), 2u);
  // The limit of 100 lets a loading page that never ends fail the checks instead of hanging the
  // test.
  for (int i = 0; i < 100 && smapho().loadingPage()->visible; ++i) frame();
  rt::DisplayObject* dummy = smapho().homePage()->getChildByName("ad_dummy");
  EXPECT_EQ(screen->feedAd[0].x, dummy->x + smapho().x);
  EXPECT_EQ(screen->feedAd[0].y, dummy->y + smapho().y);
  EXPECT_EQ(screen->feedAd[0].reloadSec, 40);
  EXPECT_EQ(screen->feedAd[1].what, "start");
  tap(smapho().homePage()->row(0));
  EXPECT_EQ(screen->feedAd.back().what, "stop");
  tap(talk(0).backBtn());
  EXPECT_EQ(screen->feedAd.back().what, "start");
}

TEST_F(Messenger, PhoneReopensOnTheTalkPageLeftOpenWithoutLoadingOrAd) {
  deliver(0);
  openPhoneAndLoad();
  tap(smapho().homePage()->row(0));
  tap(screen->btn);
  frame(13);
  ASSERT_EQ(screen->pop->stat, 0);
  // Forgets the calls of the first opening, so that the loop at the end judges the second one
  // alone.
  screen->feedAd.clear();
  openPhone();
  frame(LanePageLode::LOADING_END_FRAME);
  EXPECT_EQ(smapho().pageStat, 1);
  EXPECT_TRUE(talk(0).visible);
  EXPECT_FALSE(smapho().loadingPage()->visible);
  for (const auto& call : screen->feedAd) EXPECT_NE(call.what, "start");
}

class WaitAfterReply : public Messenger, public ::testing::WithParamInterface<bool> {};

// The phone shut during the wait: the count rests while it is closed and goes on when the next message opens it
// again, unless a section hand-over cleared the phone meanwhile.
TEST_P(WaitAfterReply, RestsWhileThePhoneIsClosed) {
  const bool cleared = GetParam();
  deliver(0);
  openPhoneAndLoad();
  tap(smapho().homePage()->row(0));
  tap(panel(0).reBtn());
  frame(6);
  tap(panel(0).sentakuBtn(0));
  tap(screen->btn);
  frame(20);
  ASSERT_EQ(screen->pop->stat, 0);
  const int rested = talk(0).dispCnt;
  // Guards the test itself: had the wait already run out before the phone shut, there would be
  // nothing left to rest or to resume.
  EXPECT_LT(rested, LanePageTalk::DISP_CNT_MAX);
  frame(30);
  EXPECT_EQ(talk(0).dispCnt, rested);
  EXPECT_EQ(screen->kaihi->stat, 0);
  if (cleared) screen->pop->_clear();
  deliver(100);
  openPhone();
  frame(LanePageTalk::DISP_CNT_MAX);
  // The parameter decides both outcomes: without a clear the result opens and replyStat ends at 2,
  // with one it stays shut and replyStat is 0.
  EXPECT_EQ(screen->kaihi->stat != 0, !cleared);
  EXPECT_EQ(talk(0).replyStat, cleared ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Phone, WaitAfterReply, ::testing::Bool());

TEST_F(Messenger, TalkPageWithoutAMessageOffersNothingAndGoesBack) {
  // Opens the phone directly, since without a delivery the button has not been rung.
  screen->pop->_open();
  for (int i = 0; i < 100 && smapho().loadingPage()->visible; ++i) frame();
  tap(smapho().homePage()->row(1));
  EXPECT_FALSE(talk(1).herBubble()->visible);
  EXPECT_EQ(panel(1).reBtn()->currentFrame(), 1);
  tap(panel(1).reBtn());
  EXPECT_EQ(panel(1).stat, 0);
  tap(talk(1).backBtn());
  EXPECT_EQ(smapho().pageStat, 0);
}

}  // namespace
}  // namespace veltrana::testing

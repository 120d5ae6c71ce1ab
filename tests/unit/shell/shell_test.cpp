/*
 * Checks the application shell around the title: display size, frame rate probe, idle count and
 * interstitial, leaving and returning, ad slots and web pages. Time is driven by hand: frames()
 * runs the game on, while moveClock() lets time pass without a frame, which puts a test on either
 * side of a time limit. State is read from main() and from the save through stored(), and the two
 * can differ until the next write.
 */
#include "ShellTest.h"

#include "common/Ad.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/SharedObject.h"
#include "runtime/system/System.h"
#include "screens/DataPop.h"
#include "services/InterAdMC.h"
#include "support/LoopbackServer.h"

namespace veltrana::testing {
namespace {

struct DisplayCase {
  const char* name;
  int width;
  int height;
  const char* os;
  Main::Display expected;
};

class DisplayMetrics : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayMetrics, FollowTheScreensShape) {
  const DisplayCase& c = GetParam();
  const Main::Display d = Main::displayFor(c.width, c.height, c.os);
  EXPECT_EQ(d.displayWidth, c.expected.displayWidth);
  EXPECT_EQ(d.displayHeight, c.expected.displayHeight);
  EXPECT_EQ(d.stdX, c.expected.stdX);
  EXPECT_EQ(d.stdY, c.expected.stdY);
}

// Tall keeps the width of 640 and grows to 640 * 1920 / 1080 = 1137, fraction dropped, with stdY
// at half the surplus, -88. Wide keeps the height of 960 and widens to 960 * 1536 / 2048 = 720,
// with stdX -40. Windows and a screen of 0 by 0, which has no ratio, get the plain 640 by 960.
INSTANTIATE_TEST_SUITE_P(Screens, DisplayMetrics,
                         ::testing::Values(DisplayCase{"Tall", 1080, 1920, "Linux", {640, 1137, 0, -88}},
                                           DisplayCase{"Wide", 1536, 2048, "Linux", {720, 960, -40, 0}},
                                           DisplayCase{"StageShape", 1280, 1920, "Linux", {640, 960, 0, 0}},
                                           DisplayCase{"WindowsIgnoresTheShape", 1080, 1920, "Windows 10", {640, 960, 0, 0}},
                                           DisplayCase{"NoScreen", 0, 0, "Linux", {640, 960, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The probe: the eighth frame at 24 a second within 500 ms starts the title; a slow window starts again.
TEST_F(ShellTest, TitleStartsOnTheEighthFrameInTime) {
  boot();
  frames(7);
  EXPECT_EQ(main().titleScene->moviePlayFlg, 0);
  EXPECT_EQ(main().fpsOkFlg, 0);
  frames(1);
  EXPECT_EQ(main().titleScene->moviePlayFlg, 1);
  EXPECT_EQ(main().fpsOkFlg, 1);
  EXPECT_EQ(main().infoDialogFlg, 1);
  EXPECT_EQ(stored()["pushFirst"], 1);
}

TEST_F(ShellTest, SlowWindowStartsAgainAndGivesUpAfterThreeSeconds) {
  boot();
  frames(4);
  // Eight frames at 24 a second take about 333 ms; with these 400 ms more the window lasts about
  // 733 ms and misses the 500 ms limit.
  session->moveClock(400);
  frames(4);
  EXPECT_EQ(main().titleScene->moviePlayFlg, 0);
  frames(8);
  EXPECT_EQ(main().titleScene->moviePlayFlg, 1);

  main().toTitle();
  // Each turn adds 100 ms to the frame's own time, so eight frames take more than 800 ms and
  // cannot meet the 500 ms limit. The bound of seven windows keeps the loop finite.
  for (int i = 0; i < 7 * 8 && main().titleScene->moviePlayFlg == 0; ++i) {
    session->moveClock(100);
    frames(1);
  }
  EXPECT_EQ(main().titleScene->moviePlayFlg, 1);
  EXPECT_GE(session->runtime().clock().sinceStart(), 3000.0);
}

TEST_F(ShellTest, IdleCountWaitsAtTheLimitWhileTheGateIsClosed) {
  boot();
  throughDemo();
  frames(Main::HOUCHI_FRAME_MAX + 10);
  // The gate is checkOKFlg, which the next test sets; without it the count stops at the limit and
  // no attempt is made.
  EXPECT_EQ(main().houchiFrame, Main::HOUCHI_FRAME_MAX);
  EXPECT_EQ(main().houchiFlg, 0);
  tap(*find("title.demo_mc"));
  EXPECT_EQ(main().houchiFrame, 1);
}

TEST_F(ShellTest, IdleAttemptWithNoLoadedInterstitialLeavesTheSoundOn) {
  boot();
  throughDemo();
  main().checkOKFlg = 1;
  // One short of the limit, so the attempt falls within the next two frames.
  main().houchiFrame = Main::HOUCHI_FRAME_MAX - 1;
  frames(2);
  EXPECT_EQ(main().houchiFlg, 1);
  EXPECT_EQ(main().houchiFrame, 0);
  EXPECT_EQ(main().interAdMC->dispFlg, 0);
  EXPECT_GT(Main::soundTransform100.volume, 0);
  // After an attempt the count stays at 0 instead of climbing towards a second one.
  frames(100);
  EXPECT_EQ(main().houchiFrame, 0);
}

// A shown interstitial silences everything; its close brings back what the settings say.
TEST_F(ShellTest, InterstitialMutesUntilClosed) {
  boot();
  throughDemo();
  // Effects are switched off in the settings, so the close must bring back the main volume but
  // leave soundTransform100 at 0; a plain unmute would fail here.
  main().soundNgSE = 1;
  main().checkOKFlg = 1;
  // Both slots are marked as loaded, so the outcome does not depend on which one is tried.
  for (Ad* slot : {main().interAdMC->ad1.get(), main().interAdMC->ad2.get()}) {
    slot->ngFlg = 0;
    slot->compFlg = 1;
  }
  main().houchiFrame = Main::HOUCHI_FRAME_MAX;
  frames(1);
  ASSERT_EQ(main().interAdMC->dispFlg, 1);
  EXPECT_EQ(main().mainTransform.volume, 0);
  EXPECT_EQ(Main::soundTransform100.volume, 0);
  frames(50);
  EXPECT_EQ(main().houchiFrame, 0);
  main().interAdMC->_stop_and_ad_active();
  EXPECT_EQ(main().interAdMC->dispFlg, 0);
  EXPECT_DOUBLE_EQ(main().mainTransform.volume, Main::MAIN_VOLUME_STD);
  EXPECT_EQ(Main::soundTransform100.volume, 0);
  EXPECT_EQ(main().houchiFlg, 1);
}

struct AwayCase {
  const char* name;
  double ms;
  bool newTitle;
};

class Away : public ShellTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(Away, FifteenMinutesOpenANewTitle) {
  boot();
  throughDemo();
  session->background();
  EXPECT_EQ(session->runtime().stage().frameRate(), 0);
  EXPECT_EQ(main().chudanFlg, 1);
  session->moveClock(GetParam().ms);
  session->foreground();
  EXPECT_EQ(main().chudanFlg, 0);
  // A new title waits for its probe with its demo not yet started.
  EXPECT_EQ(main().titleScene->moviePlayFlg, GetParam().newTitle ? 0 : 3);
  EXPECT_EQ(session->runtime().stage().frameRate(), GetParam().newTitle ? Main::TITLE_FRAME_RATE : Main::FRAME_RATE);
  EXPECT_TRUE(stored().contains("lastAppData"));
}

// The limit is 15 * 60 * 1000 = 900000 ms; the cases one second below it and exactly on it show
// that the limit itself already counts as long enough.
INSTANTIATE_TEST_SUITE_P(Returns, Away,
                         ::testing::Values(AwayCase{"After899s", 899000, false}, AwayCase{"After900s", 900000, true},
                                           AwayCase{"AfterAnHour", 3600000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, SecondDeactivateChangesNothing) {
  boot();
  throughDemo();
  session->background();
  // Read from the object in memory, as the time has not reached the file yet.
  const auto first = main().mainSaveObject().number("lastAppData");
  session->moveClock(5000);
  session->background();
  EXPECT_EQ(main().mainSaveObject().number("lastAppData"), first);
  session->foreground();
  EXPECT_EQ(main().fps, Main::FRAME_RATE);
  EXPECT_EQ(session->runtime().stage().frameRate(), Main::FRAME_RATE);
}

TEST_F(ShellTest, ExitingQuitsWithTheSaveDataOnDisk) {
  boot();
  throughDemo();
  session->background();
  // The background time waits in memory for the next write.
  EXPECT_FALSE(stored().contains("lastAppData"));
  session->runtime().system().exiting();
  EXPECT_TRUE(session->runtime().system().quitRequested());
  EXPECT_TRUE(stored().contains("lastAppData"));
}

TEST_F(ShellTest, AdFrameClipsFollowTheirSlot) {
  boot();
  throughDemo();
  auto* waku = find("title.data_pop.waku2");
  ASSERT_TRUE(waku);
  // The slot number picks the clip: 2 belongs to waku2.
  main().callBackAdOK(2);
  EXPECT_TRUE(waku->visible);
  main().callBackAdNG(2);
  EXPECT_FALSE(waku->visible);
  main().callBackAdOK(5);  // no such clip on the title: passed over
}

// The pages lie on the app server: without one the buttons open nothing, and the review still counts as asked.
TEST_F(ShellTest, ReviewAndSharePages) {
  const std::string server = rt::testing::LoopbackServer::closedHost();
  const struct {
    std::string appServer;
    std::vector<std::string> opened;
  } cases[] = {
      {server,
       {"http://" + server + "/api_v1/review.php?app_id=77",
        "http://" + server + "/api_v1/tw_ver2.php?app_id=77&tw_ins=1&in_msg=a%20b%0A%E4%B8%AD",
        "http://" + server + "/api_v1/line.php?app_id=77&line_ins=1&in_msg="}},
      {"", {}},
  };
  for (const auto& c : cases) {
    // The session goes before its folder is removed, and the folder is made anew so that the
    // reviewFlg stored by the first case cannot satisfy the second.
    session.reset();
    std::filesystem::remove_all(saveDir);
    std::filesystem::create_directory(saveDir);
    boot(c.appServer);
    main()._review();
    EXPECT_EQ(stored()["reviewFlg"], 1) << c.appServer;
    EXPECT_EQ(main().reviewFlg, 1) << c.appServer;
    // The message goes out percent-encoded as UTF-8: the space gives %20, the line break %0A and 中
    // the three bytes %E4%B8%AD.
    main()._tw("a b\n中");
    main()._line("");
    EXPECT_EQ(session->runtime().system().openedURLs(), c.opened) << c.appServer;
  }
}

}  // namespace
}  // namespace veltrana::testing

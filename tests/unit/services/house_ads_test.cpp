/*
 * Checks the two in-house panels: the wall, which asks for its page at its first opening, and the
 * own ad, which asks as soon as it is made and waits out of sight. Each is parked off the stage
 * while closed and holds a page view whose rectangle is then empty. In both, stat reads 2 once the
 * page is on display and 9 after a failure. The own ad also tells the host whether it could show,
 * within a wait that runs on the virtual clock, while its page arrives in real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTest.h"
#include "common/AdAppJisha.h"
#include "common/AdZengamen.h"
#include "runtime/library/SymbolRegistry.h"
#include "runtime/net/WebView.h"
#include "runtime/system/System.h"
#include "services/Appjisha.h"
#include "services/Zengamen.h"

namespace veltrana::testing {
namespace {

using Calls = std::vector<std::string>;

// Cuts the values to whole units and lists them as x, y, width, height, so one comparison covers
// and prints the whole rectangle.
std::vector<int> rectOf(const AdHouseView& view) {
  const rt::Rect& r = view.webView.view().viewPort();
  return {int(r.x), int(r.y), int(r.width), int(r.height)};
}

bool parked(const rt::DisplayObject& clip) { return clip.x == AdClip::PARKED && clip.y == AdClip::PARKED; }

class HouseAds : public ServicesTest {
 protected:
  void TearDown() override {
    // Both panels were built on the host and the runtime's stage, which the base class takes down
    // next, so they go first.
    wall.reset();
    own.reset();
    ServicesTest::TearDown();
  }
  void makeWall(int type = 1) {
    auto& symbols = runtime->symbols();
    wall = rt::make<Appjisha>(host, runtime->stage(), runtime->system().appServer(), 77, "1.0.0", type,
                              symbols.create("JishaH"), symbols.create("JishaC"), symbols.create("JishaM"));
  }
  void makeOwn() { own = rt::make<Zengamen>(host, runtime->stage(), runtime->system().appServer(), 77, "1.0.0"); }
  void tap(const rt::DisplayObject& button) {
    const rt::Rect at = button.getBounds(nullptr);
    runtime->input().touchDown({at.x + at.width / 2, at.y + at.height / 2});
    // A tick follows the touch, so that what the button does has happened when the caller looks.
    frames(1);
  }
  std::string lastTarget() const { return server.targets().back(); }

  std::shared_ptr<Appjisha> wall;
  std::shared_ptr<Zengamen> own;
};

TEST_F(HouseAds, TheWallWaitsOffStageUntilItsFirstOpening) {
  makeWall();
  EXPECT_TRUE(parked(*wall));
  EXPECT_EQ(wall->parent(), host.layer.get());
  // Each of the three clips handed to the constructor ends up as the one child of its own holder.
  EXPECT_EQ(wall->haikei->numChildren(), 1);
  EXPECT_EQ(wall->close_btn->numChildren(), 1);
  EXPECT_EQ(wall->moji->numChildren(), 1);
  EXPECT_EQ(rectOf(*wall->adZengamen), (std::vector<int>{0, 0, 0, 0}));
  // The page knows its place before the view takes it: 620 is 640 less 10 on each side, and 100 +
  // 840 leaves 20 units below on a height of 960.
  const AdAppJisha& page = *wall->adZengamen;
  EXPECT_EQ((std::vector<int>{page.adX, page.adY, page.adW, page.adH}), (std::vector<int>{10, 100, 620, 840}));
  // Without this wait the check below would pass even if a load had begun and not yet shown
  // itself.
  settle();
  EXPECT_TRUE(sent().empty());
}

TEST_F(HouseAds, TheWallLoadsAtItsFirstOpeningAndShowsThePageLaterAtOnce) {
  server.page("/prof/", "应用");
  makeWall();
  wall->_start();
  EXPECT_EQ(wall->x, 0);
  EXPECT_TRUE(wall->loading->visible);
  ASSERT_TRUE(pumpUntil([&] { return wall->stat == 2; }));
  const std::string target = lastTarget();
  EXPECT_TRUE(target.starts_with("/prof/index.php?app_id=77&v_no=1.0.0&width=620&height=840&xram=")) << target;
  EXPECT_FALSE(wall->loading->visible);
  EXPECT_EQ(rectOf(*wall->adZengamen), (std::vector<int>{10, 100, 620, 840}));
  EXPECT_TRUE(host.calls.empty());

  tap(*wall->close_btn);
  EXPECT_EQ(host.take(), Calls{"appJisha_stop 0"});
  EXPECT_TRUE(parked(*wall));
  EXPECT_EQ(wall->adZengamen->StartFlg, 0);
  EXPECT_EQ(rectOf(*wall->adZengamen), (std::vector<int>{0, 0, 0, 0}));

  wall->_start();
  EXPECT_EQ(rectOf(*wall->adZengamen), (std::vector<int>{10, 100, 620, 840}));
  // Closing empties the view's rectangle but keeps the page, so the second opening needs no new
  // request.
  EXPECT_EQ(sent().size(), 1u);
}

TEST_F(HouseAds, AFailedWallStaysOpenWithItsLoadingClipAndLoadsAgainNextTime) {
  server.page("/prof/", "页面不存在");
  makeWall();
  wall->_start();
  ASSERT_TRUE(pumpUntil([&] { return wall->stat == 9; }));
  EXPECT_TRUE(wall->loading->visible);
  EXPECT_EQ(wall->x, 0);
  wall->call_stop(0);
  server.page("/prof/", "应用");
  wall->_start();
  // A failure leaves no page to keep, so opening the wall again asks at once.
  EXPECT_EQ(sent().size(), 2u);
  ASSERT_TRUE(pumpUntil([&] { return wall->stat == 2; }));
}

TEST_F(HouseAds, TheWallAsksForWidth620WhateverTheScreen) {
  server.page("/prof/", "应用");
  // Each address asks for width 620, even where the view is wider. 768x1024 shows 40 more units on
  // each side: x is 10 - 40 = -30, the width 620 + 80 = 700 and the button moves from 560 to 600.
  // 640x1136 shows 88 more above and below: y is 100 - 88 = 12 and the height 840 + 176 = 1016,
  // which the address does follow. The type changes only the page's name.
  const struct {
    int sx, sy, type;
    const char* page;
    std::vector<int> rect;
    double closeX;
  } screens[] = {
      {640, 960, 1, "/prof/index.php?app_id=77&v_no=1.0.0&width=620&height=840&xram=", {10, 100, 620, 840}, 560},
      {640, 1136, 1, "/prof/index.php?app_id=77&v_no=1.0.0&width=620&height=1016&xram=", {10, 12, 620, 1016}, 560},
      {768, 1024, 1, "/prof/index.php?app_id=77&v_no=1.0.0&width=620&height=840&xram=", {-30, 100, 700, 840}, 600},
      {640, 960, 2, "/prof/app_pro.php?app_id=77&v_no=1.0.0&width=620&height=840&xram=", {10, 100, 620, 840}, 560},
  };
  for (const auto& s : screens) {
    // boot replaces the stage this wall was built on, so the old one is released before it.
    wall.reset();
    boot({server.host(), server.host(), false, s.sx, s.sy});
    makeWall(s.type);
    wall->_start();
    ASSERT_TRUE(pumpUntil([&] { return wall->stat == 2; }));
    EXPECT_TRUE(lastTarget().starts_with(s.page)) << lastTarget();
    EXPECT_EQ(rectOf(*wall->adZengamen), s.rect) << s.sx << "x" << s.sy;
    EXPECT_EQ(wall->close_btn->x, s.closeX) << s.sx << "x" << s.sy;
  }
}

TEST_F(HouseAds, AWallClosedWhileLoadingShowsItsPageOnlyAtTheNextOpening) {
  server.page("/prof/", "应用", 200, 200);
  makeWall();
  wall->_start();
  wall->call_stop(0);
  // Closing does not stop the load. The page completes behind the closed wall, and stat stays 0
  // because nothing is on display.
  ASSERT_TRUE(pumpUntil([&] { return wall->adZengamen->compFlg == 1; }));
  EXPECT_EQ(rectOf(*wall->adZengamen), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(wall->stat, 0);
  wall->_start();
  // The finished page is found during _start itself, so stat is 2 without pumping for an answer.
  EXPECT_EQ(wall->stat, 2);
  EXPECT_FALSE(wall->loading->visible);
  EXPECT_EQ(sent().size(), 1u);

  wall->call_stop(0);  // reopened before its page came: a new load
  wall.reset();
  makeWall();
  wall->_start();
  wall->call_stop(0);
  wall->_start();
  // One request is from the first wall. The new one makes two, since opening it again while its
  // page is still loading starts over.
  EXPECT_EQ(sent().size(), 3u);
}

TEST_F(HouseAds, TheOwnAdLoadsAtOnceAndStaysHidden) {
  server.page("/app_cm/", "推荐");
  makeOwn();
  EXPECT_TRUE(parked(*own));
  EXPECT_FALSE(own->haikei->visible);
  ASSERT_TRUE(pumpUntil([&] { return own->adZengamen->compFlg == 1; }));
  EXPECT_TRUE(server.targets()[0].starts_with("/app_cm/300x250_disp.php?app_id=77&v_no=1.0.0&xram="));
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(rectOf(*own->adZengamen), (std::vector<int>{0, 0, 0, 0}));

  own->_start();  // loaded: it shows at once, and the wait made afterwards ends quietly
  EXPECT_EQ(host.take(), Calls{"zengamen_ok"});
  EXPECT_TRUE(own->haikei->visible);
  EXPECT_EQ(own->x, 0);
  // 480 by 400 is 300 by 250 enlarged 1.6 times, and 80 units on each side centre it on a width of
  // 640.
  EXPECT_EQ(rectOf(*own->adZengamen), (std::vector<int>{80, 235, 480, 400}));
  // Longer than the three seconds the own ad waits, so a timer left running would add a
  // zengamen_ng here.
  seconds(4);
  EXPECT_TRUE(host.calls.empty());

  tap(*own->haikei->getChildByName("close_btn"));
  EXPECT_EQ(host.take(), Calls{"zengamen_stop 0"});
  EXPECT_TRUE(parked(*own));
}

TEST_F(HouseAds, AFailedOwnAdReportsOnceOnTheNextTickAndNeverShows) {
  // In the first pass the server has no page under /app_cm/ and the request fails; in the second
  // the server name is empty and nothing is asked. Both must end in the same single report.
  for (const bool server_set : {true, false}) {
    own.reset();
    boot({server_set ? server.host() : "", ""});
    makeOwn();
    EXPECT_TRUE(host.calls.empty());
    ASSERT_TRUE(pumpUntil([&] { return own->stat == 9; }));
    settle();
    EXPECT_EQ(host.take(), Calls{"zengamen_ng"});
    own->_start();
    seconds(4);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(parked(*own));
  }
  // Only the first pass reached the server, and calling _start after the failure did not ask
  // again.
  EXPECT_EQ(server.targets().size(), 1u);
}

TEST_F(HouseAds, TheOwnAdWaitsThreeSecondsForItsPage) {
  server.page("/app_cm/", "推荐", 200, 250);
  makeOwn();
  own->_start();
  EXPECT_TRUE(own->loading->visible);
  EXPECT_EQ(own->timerFlg, 1);
  // The clock stands still while answers are pumped, so the three-second wait cannot run out
  // before the page comes.
  ASSERT_TRUE(pumpUntil([&] { return own->stat == 2; }));
  EXPECT_EQ(host.take(), Calls{"zengamen_ok"});
  EXPECT_EQ(own->timerFlg, 0);
  EXPECT_FALSE(own->loading->visible);

  own.reset();
  server.page("/app_cm/", "推荐", 200, 1500);
  makeOwn();
  own->_start();
  // Three virtual seconds pass in three ticks, long before the 1500 ms of real delay are over.
  seconds(3);
  EXPECT_EQ(host.take(), Calls{"zengamen_ng"});
  EXPECT_TRUE(parked(*own));
  EXPECT_EQ(own->adZengamen->StartFlg, 0);
  settle(1600);  // the load was stopped: nothing more comes of it
  EXPECT_TRUE(host.calls.empty());
  const std::size_t loads = sent().size();
  own->_start();  // nothing is loaded again, so it gives up again
  EXPECT_TRUE(own->loading->visible);
  seconds(3);
  EXPECT_EQ(host.take(), Calls{"zengamen_ng"});
  EXPECT_EQ(sent().size(), loads);
}

}  // namespace
}  // namespace veltrana::testing

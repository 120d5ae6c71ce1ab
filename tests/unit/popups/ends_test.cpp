/*
 * Drives the two ending popups from their opening, through the animation, to the buttons that lead
 * away. State 1 lasts while the animation runs and state 2 begins when it ends; the buttons show
 * from then on, so the tests run to that point before they tap. Requests to the play screen land
 * in scene->calls, those for ads and the title screen in the shell, and the route is read from
 * main. Both popups take an ending number that counts from 0 and show it plus one.
 */
#include <gtest/gtest.h>

#include "PopupTest.h"
#include "core/EndPro.h"
#include "runtime/library/SymbolDef.h"
#include "runtime/store/SharedObject.h"
#include "runtime/text/TextField.h"
#include "screens/BadEndPop.h"
#include "screens/EndPop.h"

namespace veltrana::testing {
namespace {

using Calls = std::vector<std::string>;

class BadEndTest : public PopupTest {
 protected:
  // The two plain sprites take the places of the retry list and the quit popup, which the bad
  // end's ad gives way to. They are in the scene, named and hidden, before _start runs; a test
  // then only flips their visible flag.
  void SetUp() override {
    PopupTest::SetUp();
    for (auto* sibling : {&retryList, &quit}) {
      *sibling = rt::make<rt::Sprite>();
      (*sibling)->visible = false;
      scene->addChild(*sibling);
    }
    retryList->name = "sctSelect_pop";
    quit->name = "playEnd_pop";
    pop = &add<BadEndPop>("BadEndPop", "badEnd_pop");
    pop->_start(*scene, *main, shell);
  }

  // Looks `_in` up on every call, because _open moves the popup between frames 1 and 2 and the
  // contents belong to the frame. The name must exist in the current contents.
  rt::DisplayObject& in(const std::string& name) {
    return *pop->getChild<rt::MovieClip>("_in")->getChildByName(name);
  }
  // Walks a dotted path down from `_in`. For "hint_board.hint_text" the first pass takes the 10
  // characters before the dot and sets from to 11; the second finds no dot, takes the rest and
  // stops. A last part that is not a TextField makes the cast throw std::bad_cast.
  std::string shownText(const std::string& path) {
    rt::DisplayObject* at = pop->getChildByName("_in");
    for (std::size_t from = 0; at;) {
      const auto dot = path.find('.', from);
      at = at->asContainer()->getChildByName(path.substr(from, dot - from));
      if (dot == std::string::npos) break;
      from = dot + 1;
    }
    return dynamic_cast<rt::TextField&>(*at).text();
  }
  // Plays the contents to their end, with the play screen's step on every frame.
  void playToEnd() {
    // The contents start on frame 2, so 99 steps end on 101, the frame on which the state turns 2.
    for (int i = 0; i < 99; ++i) {
      frame();
      pop->play_loop();
    }
  }
  std::vector<std::string> shownButtons() {
    // Lists the names in this fixed order, so expected lists must be written in the same order to
    // compare equal.
    std::vector<std::string> shown;
    for (const char* b : {"title_btn", "retry_btn", "selectRetry_btn", "review_btn", "tw_btn", "line_btn"})
      if (in(b).visible) shown.push_back(b);
    return shown;
  }

  BadEndPop* pop = nullptr;
  std::shared_ptr<rt::DisplayObject> retryList;
  std::shared_ptr<rt::DisplayObject> quit;
};

TEST_F(BadEndTest, NumberAndShareTextHaveTwoDigits) {
  const struct {
    int endNo;
    const char* shown;
  } cases[] = {{0, "01"}, {8, "09"}, {9, "10"}, {38, "39"}};
  for (const auto& c : cases) {
    // The same popup is opened again for each row without being closed, so _open has to reset
    // whatever the last row left, unlike the fading menus, which ignore an opening while they are
    // open.
    pop->_open(c.endNo, "");
    EXPECT_EQ(shownText("endNo_text"), c.shown);
    playToEnd();
    tap(in("tw_btn"));
    EXPECT_EQ(scene->twText, std::string("BADEND ") + c.shown + "\n");
    // The picture number is not padded: endNo 8 gives the text "BADEND 09" but the picture
    // IMG_BADEND9.
    EXPECT_EQ(scene->twPicture, "IMG_BADEND" + std::to_string(c.endNo + 1));
  }
}

TEST_F(BadEndTest, LayoutFollowsTheGateAndTheHint) {
  // An open gate selects layout 1 and requests ad 5; a closed one selects layout 2 and requests
  // nothing. Without a hint, layout 1 moves the ad, its frame and three buttons by 100, which
  // takes the ad's y from 395 to 495.
  const struct {
    const char* name;
    bool gate;
    const char* hint;
    int layout;
    double drop;
    Calls ads;
  } cases[] = {
      {"ad layout with hint", true, "先去阳台看看。", 1, 0, {"set 5 95,395 450x375 60"}},
      {"ad layout without hint", true, "", 1, 100, {"set 5 95,495 450x375 60"}},
      {"ad-free with hint", false, "先去阳台看看。", 2, 0, {}},
      {"ad-free without hint", false, "", 2, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell.gate = c.gate;
    pop->_open(4, c.hint);
    EXPECT_EQ(pop->currentFrame(), c.layout);
    EXPECT_EQ(pop->stat, 1);
    EXPECT_EQ(in("hint_board").visible, *c.hint != '\0');
    if (*c.hint) {
      EXPECT_EQ(shownText("hint_board.hint_text"), c.hint);
    }
    if (c.layout == 1) {
      // Positions are checked against the stored standard ones, so a drop added to the current y
      // instead would pile up over repeated openings.
      EXPECT_EQ(in("ad_dummy").y, pop->adStdY + c.drop);
      EXPECT_EQ(in("waku5").y, pop->wakuStdY + c.drop);
      EXPECT_EQ(in("line_btn").y, pop->lineBtnStdY + c.drop);
      EXPECT_EQ(in("tw_btn").y, pop->twBtnStdY + c.drop);
      EXPECT_EQ(in("review_btn").y, pop->reviewBtnStdY + c.drop);
    }
    EXPECT_EQ(shell.take(), c.ads);
    EXPECT_TRUE(shownButtons().empty());
    EXPECT_FALSE(in("endNo_text").visible);
  }
}

TEST_F(BadEndTest, ButtonsShowAtTheEndOfTheAnimationStoryButtonsInStoryPlayOnly) {
  const struct {
    int playMode;
    std::vector<std::string> shown;
  } cases[] = {
      {0, {"title_btn", "retry_btn", "selectRetry_btn", "review_btn", "tw_btn", "line_btn"}},
      {1, {"review_btn", "tw_btn", "line_btn"}},
  };
  for (const auto& c : cases) {
    scene->playMode = c.playMode;
    pop->_open(2, "");
    // 2 + 98 = 100, the last frame before the buttons appear.
    frame(98);
    EXPECT_EQ(pop->stat, 1);
    tap(*pop);
    EXPECT_TRUE(shell.take().empty()) << "nothing leads away while the animation runs";
    frame(1);  // contents frame 101
    EXPECT_EQ(pop->stat, 2);
    EXPECT_TRUE(in("endNo_text").visible);
    EXPECT_EQ(shownButtons(), c.shown);
  }
}

TEST_F(BadEndTest, TitleButtonGoesBackToTheNewestRetryPoint) {
  const struct {
    int retryPoint;
    int step;
  } cases[] = {{3, 3}, {-1, 7}};
  for (const auto& c : cases) {
    // Set again for each row, since the row before has moved the step and saved it.
    main->sequenceNo = 7;
    main->saveSequenceNo();
    scene->retryPoint = c.retryPoint;
    pop->_open(0, "");
    playToEnd();
    sounds();
    tap(in("title_btn"));
    EXPECT_EQ(sounds(), (std::vector<std::pair<std::string, double>>{{"SentakuSound", 1.0}}));
    // With retry point 3 the step goes from 7 back to 3, and the saved copy follows; -1 stands for
    // no retry point, so 7 stays.
    EXPECT_EQ(main->sequenceNo, c.step);
    EXPECT_EQ(main->mainSaveObject().number("sequenceNo"), c.step);
    EXPECT_EQ(shell.take(), (Calls{"toTitle"}));
    EXPECT_EQ(pop->stat, 0);
  }
}

TEST_F(BadEndTest, RetryButtonsStopTheAdAndOpenTheRetryList) {
  pop->_open(0, "");
  playToEnd();
  shell.take();
  tap(in("retry_btn"));
  tap(in("selectRetry_btn"));
  EXPECT_EQ(shell.take(), (Calls{"stop 5", "stop 5"}));
  // The two buttons open the same list and differ in the argument alone: 1 for retry_btn, 0 for
  // selectRetry_btn.
  EXPECT_EQ(scene->calls, (Calls{"openSctSelectPop 1", "openSctSelectPop 0"}));
  tap(in("review_btn"));
  tap(in("line_btn"));
  EXPECT_EQ(scene->calls, (Calls{"openSctSelectPop 1", "openSctSelectPop 0", "_review", "_line "}));
}

TEST_F(BadEndTest, AdStartsAtFrame68AndYieldsToTheRetryListAndTheQuitPopup) {
  shell.gate = true;
  pop->_open(0, "提示");
  shell.take();
  frame(65);
  EXPECT_TRUE(shell.take().empty());
  frame(1);  // contents frame 68
  EXPECT_EQ(shell.take(), (Calls{"start 5"}));
  // 68 + 33 = 101. play_loop is not called in these frames, so this start comes from the timeline
  // and not from the owner's step.
  frame(33);
  EXPECT_EQ(shell.take(), (Calls{"start 5"})) << "the end of the animation starts it too";
  retryList->visible = true;
  // While the retry list shows, the stop is repeated on every step; once it is hidden, the next
  // step starts the ad again.
  pop->play_loop();
  pop->play_loop();
  EXPECT_EQ(shell.take(), (Calls{"stop 5", "stop 5"}));
  retryList->visible = false;
  pop->play_loop();
  EXPECT_EQ(shell.take(), (Calls{"start 5"}));
  quit->visible = true;
  pop->play_loop();
  // Here the step neither starts nor stops ad 5; the quit popup sends that stop itself when it has
  // fully opened with the gate open.
  EXPECT_TRUE(shell.take().empty());
  shell.gate = false;
  quit->visible = false;
  pop->play_loop();
  EXPECT_TRUE(shell.take().empty()) << "never started while the gate is closed";
  pop->_remove();
  EXPECT_EQ(shell.take(), (Calls{"stop 5"})) << "stopped whatever the gate";
  EXPECT_EQ(pop->x, 5000);
  EXPECT_FALSE(pop->visible);
}

TEST_F(BadEndTest, AMissingSharePictureSharesNothing) {
  // Endings count from 0, so BADEND_NUM is one past the last and its picture number has no
  // picture.
  pop->_open(EndPro::BADEND_NUM, "");
  playToEnd();
  // Filled in beforehand, so that the empty values below show that the button overwrote both. The
  // share request itself is still sent.
  scene->twText = scene->twPicture = "x";
  tap(in("tw_btn"));
  EXPECT_EQ(scene->calls, (Calls{"openTw"}));
  EXPECT_EQ(scene->twText, "");
  EXPECT_EQ(scene->twPicture, "");
}

class EndPopTest : public PopupTest {
 protected:
  // The offset has to be set before _start, which places the buttons by it.
  EndPop& make(double stdY = 0) {
    shell.displayOffsetY = stdY;
    auto& pop = add<EndPop>("EndPop", "end_pop");
    pop._start(*scene, *main, shell);
    return pop;
  }
  static rt::DisplayObject& part(EndPop& pop, const char* name) { return *pop.getChildByName(name); }
};

TEST_F(EndPopTest, ShowsTitleAndSubtitleThenItsButtons) {
  for (int mode : {0, 1}) {
    scene->playMode = mode;
    auto& pop = make();
    pop._open(5);
    // The logo has a frame per ending and frames count from 1, so ending 5 stands on frame 6.
    EXPECT_EQ(pop.getChild<rt::MovieClip>("title1_logo")->currentFrame(), 6);
    auto* subtitle = pop.getChild<rt::MovieClip>("title2_logo")->getChild<rt::TextField>("title_text2");
    EXPECT_EQ(subtitle->text(), EndPro::getTitle2(5));
    frame(215);
    EXPECT_EQ(pop.stat, 1);
    EXPECT_FALSE(part(pop, "title_btn").visible);
    EXPECT_FALSE(part(pop, "sns_panel").visible);
    frame(1);  // frame 218
    EXPECT_EQ(pop.stat, 2);
    EXPECT_EQ(part(pop, "title_btn").visible, mode == 0);
    EXPECT_TRUE(part(pop, "sns_panel").visible);
    // Removed so that the next mode's popup is the only child named end_pop.
    scene->removeChild(&pop);
  }
}

TEST_F(EndPopTest, TitleButtonLeavesWithoutTouchingTheRoute) {
  auto& pop = make();
  main->sequenceNo = 9;
  pop._open(0);
  tap(part(pop, "title_btn"));
  EXPECT_TRUE(shell.take().empty()) << "hidden while the animation runs";
  frame(216);
  sounds();
  tap(part(pop, "title_btn"));
  EXPECT_EQ(sounds(), (std::vector<std::pair<std::string, double>>{{"SentakuSound", 1.0}}));
  EXPECT_EQ(shell.take(), (Calls{"toTitle"}));
  EXPECT_EQ(pop.stat, 0);
  // The bad end's title button rewrites the route step; this one must leave it at 9.
  EXPECT_EQ(main->sequenceNo, 9);
}

TEST_F(EndPopTest, SharesItsNumberAndPicture) {
  auto& pop = make();
  pop._open(2);
  frame(216);
  auto& panel = *pop.getChild<rt::MovieClip>("sns_panel");
  tap(*panel.getChildByName("tw_btn"));
  EXPECT_EQ(scene->twText, "END 03\n");
  EXPECT_EQ(scene->twPicture, "IMG_END3");
  tap(*panel.getChildByName("line_btn"));
  tap(*panel.getChildByName("review_btn"));
  EXPECT_EQ(scene->calls, (Calls{"openTw", "_line ", "_review"}));
}

TEST_F(EndPopTest, ButtonsMoveTowardTheBottomOfATallerScreen) {
  // Both heights are copied as numbers from a popup at offset 0, before removeChildren takes it
  // off the scene.
  const double titleY = make().getChildByName("title_btn")->y;
  const double panelY = scene->getChild<EndPop>("end_pop")->getChildByName("sns_panel")->y;
  scene->removeChildren();
  auto& tall = make(-60);
  // At offset -60 the title button moves down by half of the 60 and the panel by a third.
  EXPECT_EQ(tall.getChildByName("title_btn")->y, titleY + 30);
  EXPECT_EQ(tall.getChildByName("sns_panel")->y, panelY + 20);
}

}  // namespace
}  // namespace veltrana::testing

/*
 * Plays the title screen's flows in a running game: starting, resuming and erasing a game, the
 * one-time notices, and the gallery with its replays. Where a test needs a save, it is written as
 * JSON before boot(), and the demo is then run out so that the buttons take taps. A tap begins a
 * popup or scene change that lasts some frames, so frames are run before its end is checked in
 * main(), the display tree or the stored save.
 */
#include "ShellTest.h"

#include "runtime/text/TextField.h"
#include "screens/DataPop.h"
#include "screens/ResetKakuninPop.h"
#include "screens/ResetKakuninPop2.h"
#include "screens/ResetPop.h"
#include "screens/ReviewPop.h"
#include "screens/TutoPop2.h"
#include "screens/TutoPop3.h"
#include "story/SectionRegistry.h"

namespace veltrana::testing {
namespace {

using nlohmann::json;

// A main save object as a player with some progress leaves it.
json savedGame(int step, std::vector<int> route) {
  // Fills the route up to SEQUENCE_NUM_MAX entries with -1, so {0, 1, 2} becomes 0, 1, 2, -1, -1
  // and so on.
  route.resize(Main::SEQUENCE_NUM_MAX, -1);
  // step is an index into the route, not a section number; the two agree in these tests because
  // the routes count 0, 1, 2.
  return {{"initFlg", 1}, {"gameStartFlg", 1}, {"sequenceNo", step}, {"sequenceArray", route}};
}

class Flow : public ShellTest {
 protected:
  // Replaces the whole object file. The temporary stream closes at the end of the statement, so
  // the data is written out before a following boot().
  void write(const std::string& object, const json& data) {
    std::ofstream(std::filesystem::path(saveDir) / (object + ".json")) << data.dump();
  }
  void snapshot(int sectionNo, int chapterNo) {
    // The inner {20, 0} turns into a JSON array because it holds no key-value pairs, while the
    // outer list turns into an object.
    write("veltranasec" + std::to_string(sectionNo),
          {{"initFlg", 1}, {"sectionNo", sectionNo}, {"chapterNo", chapterNo}, {"giwakuArray", {20, 0}}});
  }
  // The loading clip's way out, the switch at its frame 15 and the new screen's probe.
  void throughLoading() { frames(15 + 10 + 20); }
  // Gives -1 for a missing object or one without a stat, so neither can pass for a closed popup,
  // whose stat is 0. In these tests a popup reads 1 just after opening, 2 once open and 3 while
  // closing.
  int stat(std::string_view path) {
    auto* o = find(path);
    return o ? static_cast<int>(o->inspect("stat").value_or(-1)) : -1;
  }
};

TEST_F(Flow, NewGameSavesTheStartAndOpensPlayThroughTheLoadingClip) {
  boot();
  throughDemo();
  // With nothing saved this button starts a game at once; with a saved game it opens
  // title.reset_pop instead.
  tap(*find("title.reset_btn"));
  EXPECT_TRUE(shown("title.loading"));
  // The tap records the target scene; the swap itself comes 15 frames later, under the loading
  // clip.
  EXPECT_EQ(main().titleScene->moveSceneNo, Main::SCENE_GAME);
  frames(15);
  ASSERT_TRUE(main().gameScene);
  EXPECT_FALSE(main().titleScene);
  EXPECT_EQ(stored()["gameStartFlg"], 1);
  EXPECT_EQ(main().sectionNo, 0);
  EXPECT_EQ(session->runtime().stage().frameRate(), Main::FRAME_RATE);
  EXPECT_TRUE(shown("game.loading"));
  frames(30);
  EXPECT_FALSE(shown("game.loading"));
}

TEST_F(Flow, ResumeStartsAtTheSavedStep) {
  if (!SectionRegistry::story().exists(2)) GTEST_SKIP() << "section 2 is not written yet";
  write("veltrana", savedGame(2, {0, 1, 2}));
  snapshot(2, 0);
  boot();
  throughDemo();
  ASSERT_TRUE(shown("title.saikai_btn"));
  EXPECT_TRUE(shown("title.select_btn"));
  EXPECT_FALSE(shown("title.ending_btn"));
  tap(*find("title.saikai_btn"));
  throughLoading();
  ASSERT_TRUE(main().gameScene);
  EXPECT_EQ(main().sequenceNo, 2);
  EXPECT_EQ(main().sectionNo, 2) << stored("veltranasec2").dump();
}

TEST_F(Flow, DataResetAsksThreeTimesAndReturnsToAFirstStart) {
  write("veltrana", savedGame(1, {0, 1}));
  snapshot(1, 0);
  boot();
  throughDemo();
  // Taken after the demo because the title writes to the save while it starts, so the file no
  // longer equals what write() put there.
  const json before = stored();
  tap(*find("title.reset_btn"));
  EXPECT_EQ(stat("title.reset_pop"), 1);
  tap(*find("title.reset_pop.yes_btn"));
  EXPECT_EQ(stat("title.reset_pop"), 3);
  frames(11);
  tap(*find("title.resetKakunin_pop.yes_btn"));
  frames(11);
  // No at the last question keeps everything.
  tap(*find("title.resetKakunin_pop2.no_btn"));
  frames(11);
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(stat("title.resetKakunin_pop2"), 0);

  for (const char* yes : {"title.reset_btn", "title.reset_pop.yes_btn", "title.resetKakunin_pop.yes_btn",
                          "title.resetKakunin_pop2.yes_btn"}) {
    frames(11);
    tap(*find(yes));
  }
  EXPECT_EQ(main().gameStartFlg, 0);
  // Erased may mean that the key is gone or that it holds another value; both pass.
  EXPECT_FALSE(stored().contains("gameStartFlg") && stored()["gameStartFlg"] == 1);
  frames(15);
  ASSERT_TRUE(main().titleScene);
  throughDemo();
  EXPECT_TRUE(shown("title.reset_btn"));
  EXPECT_FALSE(shown("title.saikai_btn"));
  EXPECT_FALSE(shown("title.select_btn"));
  EXPECT_FALSE(stored("veltranasec1").contains("sectionNo") && stored("veltranasec1")["sectionNo"] == 1) << stored("veltranasec1").dump();
}

struct NoticeCase {
  const char* name;
  std::vector<int> badEnds;
  std::vector<int> endings;
  bool gallery;
  bool tuto2;
  bool review;
  bool tuto3;
};

class Notices : public Flow, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(Notices, OpenWithTheGalleryAtTheDemosEnd) {
  const NoticeCase& c = GetParam();
  json save = savedGame(0, {0});
  json bad = std::vector<int>(EndPro::BADEND_NUM, 0);
  json end = std::vector<int>(EndPro::END_NUM, 0);
  for (int n : c.badEnds) bad[static_cast<std::size_t>(n)] = 1;
  for (int n : c.endings) end[static_cast<std::size_t>(n)] = 1;
  save["badEndClearFlg"] = bad;
  save["endClearFlg"] = end;
  write("veltrana", save);
  boot();
  throughDemo();
  EXPECT_EQ(shown("title.ending_btn"), c.gallery);
  EXPECT_EQ(stat("title.tuto_pop2") != 0, c.tuto2);
  EXPECT_EQ(stat("title.review_pop") != 0, c.review);
  EXPECT_EQ(stat("title.tuto_pop3") != 0, c.tuto3);
  // Showing the review popup also marks the ending as asked about: with endings {1}, entry 1 of
  // endReviewPopFlg becomes 1.
  if (c.review) {
    EXPECT_EQ(stored()["endReviewPopFlg"][static_cast<std::size_t>(c.endings.front())], 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Records, Notices,
                         ::testing::Values(NoticeCase{"NothingCleared", {}, {}, false, false, false, false},
                                           NoticeCase{"OneBadEnd", {0}, {}, true, true, false, false},
                                           NoticeCase{"OneEnding", {}, {1}, true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Flow, GalleryReplaysABadEndOverTheHiddenTitleAndSavesNothing) {
  if (!SectionRegistry::story().exists(EndPro::getBadEndSctNo(0))) GTEST_SKIP() << "the bad end is not written yet";
  json save = savedGame(1, {0, 1});
  json bad = std::vector<int>(EndPro::BADEND_NUM, 0);
  bad[0] = 1;
  save["badEndClearFlg"] = bad;
  save["dataReleaseFlg"] = 1;
  write("veltrana", save);
  snapshot(1, 0);
  snapshot(EndPro::getBadEndSctNo(0), 0);
  boot();
  throughDemo();
  tap(*find("title.ending_btn"));
  frames(12);
  ASSERT_EQ(stat("title.data_pop"), 2);
  EXPECT_EQ(find<rt::TextField>("title.data_pop.end0.endNo_text")->text(), "01");
  const json route = stored()["sequenceArray"];
  tap(*find("title.data_pop.end0"));
  throughLoading();
  ASSERT_TRUE(main().gameScene);
  // A replay keeps the title alive and merely hides it, where a new game drops it.
  ASSERT_TRUE(main().titleScene);
  EXPECT_EQ(main().gameScene->playMode, GameScene::PLAY_MODE_REPLAY);
  EXPECT_FALSE(main().titleScene->visible);
  EXPECT_EQ(main().sectionNo, EndPro::getBadEndSctNo(0));
  EXPECT_EQ(stored()["sequenceArray"], route);

  // Ending the replay uncovers the title with the gallery still open and puts main() back on the
  // saved step 1.
  main().delGame2();
  EXPECT_FALSE(main().gameScene);
  EXPECT_TRUE(main().titleScene->visible);
  EXPECT_EQ(main().sequenceNo, 1);
  EXPECT_EQ(main().sectionNo, 1);
  EXPECT_EQ(stat("title.data_pop"), 2);
}

// Each cleared icon shows its number once, below its picture.
TEST_F(Flow, GalleryPagesNumberEachIconOnce) {
  // n counts from 0 and the label from 1, so n = 8 expects "09" and n = 9 expects "10". The number
  // must stand in the text field and in no caption of the icon's artwork.
  auto expectNumberedOnce = [&](const std::string& icon, int n) {
    char expected[16];
    std::snprintf(expected, sizeof expected, "%02d", n + 1);
    EXPECT_EQ(find<rt::TextField>(icon + ".endNo_text")->text(), expected);
    for (const rt::ArtItem& art : *find<rt::MovieClip>(icon + "._in")->frameArt())
      EXPECT_EQ(art.caption.find(expected), std::string::npos) << icon << ": \"" << art.caption << "\" numbers it again";
  };
  json save = savedGame(0, {0});
  save["badEndClearFlg"] = std::vector<int>(EndPro::BADEND_NUM, 1);
  save["endClearFlg"] = std::vector<int>(EndPro::END_NUM, 1);
  save["endReviewPopFlg"] = std::vector<int>(EndPro::END_NUM, 1);  // no one-time popup in the way
  save["firstEndPopFlg"] = 1;
  save["dataReleaseFlg"] = 1;
  write("veltrana", save);
  boot();
  throughDemo();
  tap(*find("title.ending_btn"));
  frames(12);
  for (int page = 0; page < 3; ++page) {
    for (int i = 0; i < DataPop::PAGE_ICON_NUM; ++i) {
      // Icon 3 on page 2 is bad end 2 * 16 + 3 = 35 and reads 36. Indexes from BADEND_NUM on have
      // no bad end, so their icons must be hidden.
      const int n = page * 16 + i;
      const std::string icon = "title.data_pop.end" + std::to_string(i);
      ASSERT_EQ(shown(icon), n < EndPro::BADEND_NUM) << icon << " page " << page;
      if (n < EndPro::BADEND_NUM) expectNumberedOnce(icon, n);
    }
    EXPECT_EQ(shown("title.data_pop.prev_btn"), page > 0);
    EXPECT_EQ(shown("title.data_pop.next_btn"), page < 2);
    if (page < 2) tap(*find("title.data_pop.next_btn"));
  }
  // The other tab reuses the same icon clips for the endings, so just the first eight may stay
  // visible.
  tap(*find("title.data_pop.top_bar.multi_tab"));
  for (int i = 0; i < DataPop::PAGE_ICON_NUM; ++i) {
    EXPECT_EQ(shown("title.data_pop.end" + std::to_string(i)), i < 8);
    if (i < 8) expectNumberedOnce("title.data_pop.end" + std::to_string(i), i);
  }
  // Icon 4 sits on the second line, which this tab lowers by END_ROW2_DROP.
  EXPECT_DOUBLE_EQ(find("title.data_pop.end4")->y, main().titleScene->data_pop->iconLine2StdY + DataPop::END_ROW2_DROP);
}

// The bar beside "collect all eight endings" runs up to the share cleared and rests there.
class EndingsGauge : public Flow, public ::testing::WithParamInterface<int> {};

TEST_P(EndingsGauge, RunsToTheShareOfEndingsCleared) {
  const int cleared = GetParam();
  json save = savedGame(0, {0});
  json end = std::vector<int>(EndPro::END_NUM, 0);
  for (int n = 0; n < cleared; ++n) end[static_cast<std::size_t>(n)] = 1;
  save["endClearFlg"] = end;
  save["endReviewPopFlg"] = end;  // the notices of a first ending were seen
  save["dataReleaseFlg"] = 1;
  save["firstEndPopFlg"] = 1;
  write("veltrana", save);
  boot();
  throughDemo();
  for (const char* notice : {"title.tuto_pop2", "title.review_pop", "title.tuto_pop3"}) ASSERT_EQ(stat(notice), 0);
  tap(*find("title.ending_btn"));
  frames(12);
  tap(*find("title.data_pop.top_bar.multi_tab"));
  frames(30);
  const rt::DisplayObject* gauge = find("title.data_pop.setsumei_mc.gauge");
  // Both widths are measured in the gauge's own coordinates, so scaling by its parents cancels
  // out.
  const rt::Rect full = gauge->getBounds(gauge);
  const rt::Rect blue = find("title.data_pop.setsumei_mc.gauge._blue")->getBounds(gauge);
  // With 3 of 8 cleared the blue part must cover 0.375 of the full width, give or take half a
  // unit.
  EXPECT_NEAR(blue.width, full.width * cleared / EndPro::END_NUM, 0.5) << cleared << " of " << EndPro::END_NUM;
}

INSTANTIATE_TEST_SUITE_P(Cleared, EndingsGauge, ::testing::Values(1, 3, 8));

}  // namespace
}  // namespace veltrana::testing

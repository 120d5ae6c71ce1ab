/*
 * Exercises the SctSelectPop list: which steps of a route become rows, how rows and headings are
 * paged and placed, and where a touch or the automatic mode leads. Opening sorts the route's
 * sections into pages, picks a page from the chapter number and fills a pool of rows; play_loop
 * then runs the fade, the touches and the automatic countdown. A chosen row hands its section and
 * step to the confirmation popup. Accepting there writes the step to main->sequenceNo and calls
 * toGame on the owner.
 */
#include <cmath>

#include "RetryTest.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextLayout.h"
#include "screens/KakuninPop.h"
#include "screens/MapSectionBtn.h"
#include "screens/SectionMidashi.h"
#include "screens/YScroll.h"

namespace veltrana::testing {
namespace {

class RetryListTest : public RetryTest {
 protected:
  void SetUp() override {
    RetryTest::SetUp();
    makeList();
  }

  // Replaces the list as well as making the first one, since header, footer and scroll bounds
  // follow the shell's offset at _start. Pointers to rows of the earlier list must not be used
  // afterwards.
  void makeList() {
    if (list) runtime->stage().removeChild(list.get());
    list = std::dynamic_pointer_cast<SctSelectPop>(runtime->symbols().create("SctSelectPop"));
    ASSERT_TRUE(list);
    runtime->stage().addChild(list);
    list->useSections(fixtureRegistry());
    list->_start(owner, *main, shell);
  }

  // Mode 0 leaves the choice to the player, mode 1 makes it automatically. The eleventh frame ends
  // the fade.
  void open(int mode = 0) {
    list->_open(mode);
    step(11);
  }
  void step(int n) { frames(n, [this] { list->play_loop(); }); }

  // The rows in use, in pool order.
  std::vector<MapSectionBtn*> rows() const {
    std::vector<MapSectionBtn*> used;
    // The pool keeps rows that the page does not need, so stat tells the used ones apart. The list
    // owns them, and opening or turning a page refills them, so tests fetch them again after
    // either.
    for (auto* r : list->sctBtnArray())
      if (r->stat == 1) used.push_back(r);
    return used;
  }
  int line(const rt::DisplayObject& o) const { return static_cast<int>(std::lround((o.y - list->BTN_STD_Y) / 90)); }
  static int frameOf(const rt::MovieClip& holder, const char* child) {
    return holder.getChild<rt::MovieClip>(child)->currentFrame();
  }
  static rt::Point centre(const rt::DisplayObject& o) {
    const rt::Rect r = o.getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  rt::MovieClip* child(const char* name) const { return list->getChild<rt::MovieClip>(name); }
  KakuninPop& kakunin() const { return *list->getChild<KakuninPop>("kakunin_pop"); }
  // The frame after the touch also counts for the fade and for the automatic mode's counter.
  void tap(rt::Point p) {
    runtime->input().touchDown(p);
    runtime->input().touchUp(p);
    step(1);
  }

  std::shared_ptr<SctSelectPop> list;
};

TEST_F(RetryListTest, RetryPointsStandUnderTheirHeadingsWithTheirIcons) {
  route({0, 1, 2, 3, 4, 5, 6, 201}, 0);
  open();
  const auto& headings = list->sctMidashiArray();
  ASSERT_TRUE(headings[0]->visible);
  EXPECT_EQ(headings[0]->getChild<rt::TextField>("midashi_text")->text(), "突然的来访者");
  EXPECT_EQ(line(*headings[0]), 0);
  ASSERT_TRUE(headings[1]->visible);
  EXPECT_EQ(headings[1]->getChild<rt::TextField>("midashi_text")->text(), "从阳台脱身");
  EXPECT_EQ(line(*headings[1]), 5);
  EXPECT_FALSE(headings[2]->visible) << "section 201 has a heading but lies on the next page";

  const struct {
    int sectionNo;
    int line;
    std::array<int, 3> icons;
    bool badEnd;
    const char* text;
  } expected[] = {
      {0, 1, {4, 4, 4}, false, "门铃响了。"},     // a chapter start and nothing else
      {2, 2, {1, 4, 4}, false, "选哪个？"},       // the first text that is not empty
      {3, 3, {2, 4, 4}, false, "阳台的谜题"},     // a puzzle room shows its title
      {4, 4, {3, 4, 4}, false, "手机响了。"},
      {6, 6, {1, 4, 4}, true, "跳下去吗？"},      // 1 and 5 are no retry points
  };
  const auto used = rows();
  ASSERT_EQ(used.size(), std::size(expected));
  for (std::size_t i = 0; i < used.size(); ++i) {
    const auto& e = expected[i];
    const MapSectionBtn& row = *used[i];
    EXPECT_EQ(row.getSectionNo(), e.sectionNo);
    EXPECT_EQ(line(row), e.line) << e.sectionNo;
    EXPECT_EQ(row.x, SctSelectPop::BTN_X);
    EXPECT_EQ((std::array{frameOf(row, "icon0"), frameOf(row, "icon1"), frameOf(row, "icon2")}), e.icons) << e.sectionNo;
    EXPECT_EQ(row.getChildByName("badEnd_mark")->visible, e.badEnd) << e.sectionNo;
    EXPECT_EQ(row.getChild<rt::TextField>("sectionName_text")->text(), e.text);
  }
  // Two headings and five rows.
  EXPECT_EQ(list->scrollObjNum, 7);
  EXPECT_EQ(list->pageNo, 0);
  // Chapter 0 reaches the first page only, so there is nothing to turn to and the dots and both
  // arrows stay hidden.
  for (int i = 0; i < 6; ++i)
    EXPECT_FALSE(list->getChild<rt::MovieClip>("_footer")->getChild<rt::MovieClip>("pageDot_bar")->getChildByName(
                     "dot" + std::to_string(i))->visible);
  EXPECT_FALSE(child("prev_btn")->visible);
  EXPECT_FALSE(child("next_btn")->visible);
}

TEST_F(RetryListTest, ARowShowsOneLineOfWholeCharactersEndingInAnEllipsisWhenLonger) {
  const std::string longText = "我和女朋友在房间里悠闲地待着，对讲机突然响了。";
  auto row = rt::make<MapSectionBtn>(0);
  auto* field = row->getChild<rt::TextField>("sectionName_text");
  ASSERT_NE(field, nullptr);
  row->_set(0, false, false, false, false, longText);
  const std::string shown = field->text();
  ASSERT_TRUE(shown.ends_with("…")) << shown;
  // The ellipsis takes several bytes in UTF-8, so its full size is cut off before the rest is
  // compared with the start of the text.
  EXPECT_TRUE(longText.starts_with(shown.substr(0, shown.size() - std::string("…").size()))) << shown;
  // The field keeps a gutter on both sides, so the text's width alone would not show that it fits.
  EXPECT_LE(field->textWidth() + 2 * rt::kTextGutter, field->contentBounds().width);
  EXPECT_EQ(field->numLines(), 1);
  // The same row is filled again, as the pool does: a short text must not keep an ellipsis from
  // the longer one before it.
  row->_set(0, false, false, false, false, "门铃响了。");
  EXPECT_EQ(field->text(), "门铃响了。");
  // A text that breaks within the row's width ends at its break.
  row->_set(0, false, false, false, false, "第四天。\n好像随时都会下雨。");
  EXPECT_EQ(field->text(), "第四天。…");
  EXPECT_EQ(field->numLines(), 1);
}

TEST_F(RetryListTest, MessageIconComesBeforeTheChoiceIcon) {
  // Chapter 2 opens the second page, which begins at section 200; sections 0 and 100 are on the
  // first and give no rows here.
  route({0, 100, 200, 201}, 2);
  open();
  const auto used = rows();
  ASSERT_EQ(used.size(), 2u);
  EXPECT_EQ(used[1]->getSectionNo(), 201);
  EXPECT_EQ((std::array{frameOf(*used[1], "icon0"), frameOf(*used[1], "icon1"), frameOf(*used[1], "icon2")}),
            (std::array{3, 1, 4}));
}

// Pages split where the next page's first section is reached; the current chapter's page opens first.
TEST_F(RetryListTest, PagesFollowTheChaptersAndOpenOnTheCurrentOne) {
  route({0, 2, 100, 200, 300, 400, 423, 500, 600, 601}, 6);
  open();
  // New pages begin at 200, 300, 400, 500 and 600, while 100 remains on the first. Chapter 6 opens
  // the last, index 5.
  const std::array<std::vector<int>, 6> pages = {{{0, 2, 100}, {200}, {300}, {400, 423}, {500}, {600, 601}}};
  EXPECT_EQ(list->dayLogArray, pages);
  EXPECT_EQ(list->pageNo, 5);
  EXPECT_EQ(list->DISP_PAGE_MAX, 5);
  auto* bar = child("_footer")->getChild<rt::MovieClip>("pageDot_bar");
  for (int i = 0; i < 6; ++i) {
    auto* dot = bar->getChild<rt::MovieClip>("dot" + std::to_string(i));
    EXPECT_TRUE(dot->visible);
    // The dots are centred on the bar, 45 pixels apart: six of them run from -112.5 to 112.5.
    EXPECT_DOUBLE_EQ(dot->x, (i - 2.5) * 45);
    EXPECT_EQ(dot->currentFrame(), i == 5 ? 2 : 1);
  }
  EXPECT_EQ(child("_footer")->currentFrame(), 6);
  EXPECT_TRUE(child("prev_btn")->visible);
  EXPECT_FALSE(child("next_btn")->visible);
  // Every page's first row stands on the line under its heading, the last page's too, which has none.
  EXPECT_EQ(line(*rows()[0]), 1);
  // Two rows plus the heading's line, which is counted although this page has no heading to put
  // there.
  EXPECT_EQ(list->scrollObjNum, 3);

  for (int page = 4; page >= 0; --page) {
    tap(centre(*child("prev_btn")));
    EXPECT_EQ(list->pageNo, page);
    EXPECT_EQ(line(*rows()[0]), 1) << page;
    EXPECT_EQ(child("_footer")->currentFrame(), page + 1);
    EXPECT_EQ(bar->getChild<rt::MovieClip>("dot" + std::to_string(page))->currentFrame(), 2);
    // The next arrow appears as soon as a later page can be reached, while the previous arrow goes
    // only on page 0.
    EXPECT_TRUE(child("next_btn")->visible);
  }
  EXPECT_FALSE(child("prev_btn")->visible);
  EXPECT_EQ(rows().size(), 3u);
  EXPECT_EQ(rows()[2]->getSectionNo(), 100);
}

TEST_F(RetryListTest, ChapterNumberPicksTheStartPage) {
  // The page is the chapter less one, held between 0 and 5: chapters up to 1 give page 0, chapter
  // 9 gives page 5. The route has a single step, so the choice rests on the chapter alone.
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {9, 5}};
  for (const auto& [chapter, page] : cases) {
    route({0}, chapter);
    // The list is not closed between cases: _open works on a list that is already opening and
    // picks the page again.
    list->_open();
    EXPECT_EQ(list->pageNo, page) << chapter;
    EXPECT_EQ(list->DISP_PAGE_MAX, page) << chapter;
  }
}

// A touch chooses its row when it ends on that row no more than 10 px from where it began.
TEST_F(RetryListTest, ReleaseWithinTenPixelsOnTheSameRowChooses) {
  const struct {
    double dx, dy;
    // The limit is the straight distance, not each axis by itself: (6, 8) is exactly 10 and
    // passes, while (7, 8) is about 10.6 and fails although both parts are below 10.
    bool chosen;
  } cases[] = {{0, 0, true}, {0, 10, true}, {0, -10, true}, {6, 8, true}, {0, 11, false}, {7, 8, false}, {11, 0, false}};
  route({0, 2, 3, 4}, 0);
  for (const auto& c : cases) {
    open();
    // A confirmation left open by the case before would hide whether this touch opened one.
    kakunin()._close();
    MapSectionBtn& row = *rows()[2];
    const rt::Point at = centre(row);
    const std::size_t before = audio().startCount();
    runtime->input().touchDown(at);
    runtime->input().touchMove({at.x + c.dx, at.y + c.dy});
    runtime->input().touchUp({at.x + c.dx, at.y + c.dy});
    step(1);
    SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
    EXPECT_EQ(kakunin().stat, c.chosen ? 1 : 0);
    // -1 means that no row is held; it must return after a refused touch as well as a successful
    // one.
    EXPECT_EQ(list->tapSecBtnIndex, -1);
    if (!c.chosen) {
      EXPECT_TRUE(soundsSince(before).empty());
      continue;
    }
    EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"ClickSound", "PopOpenSound"}));
    // The third row is section 3, which is step 2 of the route, as steps count from 0.
    EXPECT_EQ(kakunin().sctNo, 3);
    EXPECT_EQ(kakunin().seqNo, 2);
    EXPECT_EQ(list->getChildIndex(&kakunin()), list->numChildren() - 1) << "the confirmation stays on top";
    for (auto* r : rows()) {
      // The chosen row keeps its full colour while the others darken to 0.15 of theirs.
      EXPECT_DOUBLE_EQ(r->lightness, r == &row ? 0 : MapSectionBtn::DIMMED);
      EXPECT_DOUBLE_EQ(r->colorTransform->redMultiplier, r == &row ? 1 : 0.15);
    }
    EXPECT_TRUE(row.getChild<rt::MovieClip>("play_btn")->isPlaying());
  }
}

TEST_F(RetryListTest, DownOnOneRowAndUpOnAnotherChoosesNothing) {
  route({0, 2, 3, 4}, 0);
  open();
  runtime->input().touchDown(centre(*rows()[1]));
  runtime->input().touchUp(centre(*rows()[2]));
  step(1);
  EXPECT_EQ(kakunin().stat, 0);
  EXPECT_EQ(list->tapSecBtnIndex, -1);
  // The finger stays put while another row comes under it.
  const rt::Point at = centre(*rows()[1]);
  runtime->input().touchDown(at);
  step(1);
  // Another row now lies under a finger that has not moved, so the distance test would pass and
  // only comparing the rows can refuse the touch.
  std::swap(rows()[1]->y, rows()[2]->y);
  runtime->input().touchUp(at);
  step(1);
  EXPECT_EQ(kakunin().stat, 0);
  EXPECT_EQ(list->tapSecBtnIndex, -1);
}

TEST_F(RetryListTest, ConfirmingRestartsFromThatStep) {
  route({0, 2, 3, 4}, 0);
  open();
  tap(centre(*rows()[1]));
  ASSERT_EQ(kakunin().stat, 1);
  const std::size_t before = audio().startCount();
  tap(centre(*kakunin().getChildByName("yes_btn")));
  // The second row is section 2 at step 1, so the route goes back from step 3 to step 1.
  EXPECT_EQ(main->sequenceNo, 1);
  EXPECT_EQ(owner.calls, std::vector<std::string>{"toGame"});
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{"SentakuSound"});
  EXPECT_EQ(list->stat, 2) << "the list stays until the scene changes";
}

TEST_F(RetryListTest, DecliningClosesTheConfirmationAndUndimsTheRows) {
  route({0, 2, 3, 4}, 0);
  open();
  tap(centre(*rows()[1]));
  const std::size_t before = audio().startCount();
  tap(centre(*kakunin().getChildByName("no_btn")));
  EXPECT_EQ(kakunin().stat, 0);
  EXPECT_FALSE(kakunin().visible);
  EXPECT_EQ(kakunin().x, PopClip::PARK_X);
  EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"ClickSound", "PopCloseSound"}));
  for (auto* r : rows()) {
    EXPECT_DOUBLE_EQ(r->lightness, 0);
    EXPECT_FALSE(r->getChild<rt::MovieClip>("play_btn")->isPlaying());
  }
  // Nothing but the confirmation's yes button moves the step, so declining leaves the route at its
  // last step, 3.
  EXPECT_EQ(main->sequenceNo, 3);
  EXPECT_TRUE(owner.calls.empty());
}

// Chapter 4's search loop comes back to the same sections: each occurrence has its row, every one restarting
// at the first occurrence on the page, and the pools take every row.
TEST_F(RetryListTest, RepeatedSectionsRestartAtTheirFirstStepAndThePoolsGrow) {
  std::vector<int> loop = {0, 100, 200, 300, 400};
  // Steps are added three at a time and may overshoot the limit, so the resize below cuts the
  // route to its exact length.
  while (loop.size() < Main::SEQUENCE_NUM_MAX) {
    loop.push_back(423);
    loop.push_back(424);
    loop.push_back(426);
  }
  loop.resize(Main::SEQUENCE_NUM_MAX);
  route(loop, 4);
  open();
  const auto used = rows();
  // The one added is section 400. Section 424 is no retry point, so only 423 and 426 of each round
  // get a row.
  const std::size_t expected = 1 + std::count_if(loop.begin(), loop.end(), [](int n) { return n == 423 || n == 426; });
  ASSERT_EQ(used.size(), expected);
  // Confirms that the route really needs more rows than the pool starts with.
  EXPECT_GT(used.size(), std::size_t{SctSelectPop::BTN_NUM_MAX});
  for (std::size_t i = 0; i < used.size(); ++i) {
    EXPECT_EQ(used[i]->getIndexNo(), static_cast<int>(i));
    EXPECT_EQ(used[i]->name, "row" + std::to_string(i)) << "scripts tap a row by its slot";
    EXPECT_EQ(line(*used[i]) - line(*used.front()), static_cast<int>(i)) << "one line a row, no heading between";
    EXPECT_EQ(used[i]->x, SctSelectPop::BTN_X) << "row " << i << " stands in line, on the first opening too";
  }
  // The first argument is the page, 3 for chapter 4. Five steps come before the loop, so 423 is
  // first met at step 5, 424 at 6 and 426 at 7. A step is found even where the section has no row,
  // and an absent section gives -1.
  EXPECT_EQ(list->getSeqNo(3, 423), 5);
  EXPECT_EQ(list->getSeqNo(3, 426), 7);
  EXPECT_EQ(list->getSeqNo(3, 424), 6);
  EXPECT_EQ(list->getSeqNo(3, 999), -1);
  // The newest rows show at the bottom, just above the footer.
  const auto* footer = child("_footer");
  EXPECT_DOUBLE_EQ(used.back()->y + SctSelectPop::BTN_HEIGHT, footer->y);
  // Every one of them restarts from the first occurrence.
  tap(centre(*used[used.size() - 2]));
  // The length limit decides which section the last row but one holds, so both first steps are
  // allowed for.
  EXPECT_EQ(kakunin().seqNo, used[used.size() - 2]->getSectionNo() == 423 ? 5 : 7);
  // The lines stay beneath the bars.
  EXPECT_LT(list->getChildIndex(used.back()), list->getChildIndex(footer));
  EXPECT_LT(list->getChildIndex(list->sctMidashiArray().back()), list->getChildIndex(footer));
  for (std::size_t i = 0; i < list->sctMidashiArray().size(); ++i)
    EXPECT_EQ(list->sctMidashiArray()[i]->name, "heading" + std::to_string(i));
}

// The lines show between the bars, whatever the screen's shape.
TEST_F(RetryListTest, ScrollBoundsKeepTheNewestRowAboveTheFooter) {
  for (int stdY : {0, -60, 30}) {
    shell.offset = stdY;
    makeList();
    route({0, 2, 3, 4}, 0);
    open();
    SCOPED_TRACE(stdY);
    const auto* header = child("_header");
    EXPECT_DOUBLE_EQ(header->y, stdY);
    EXPECT_EQ(list->BTN_STD_Y, static_cast<int>(header->y + header->height()));
    EXPECT_EQ(list->MAX_Y, list->BTN_STD_Y);
    // When the lines fit, both bounds are equal and the list cannot scroll.
    EXPECT_EQ(list->MIN_Y, list->MAX_Y) << "five lines fit";

    std::vector<int> many = {0};
    // With the heading this makes 22 lines, more than fit between the bars.
    for (int i = 0; i < 20; ++i) many.push_back(2);
    route(many, 0);
    open();
    EXPECT_LT(list->MIN_Y, list->MAX_Y);
    EXPECT_DOUBLE_EQ(rows().back()->y + SctSelectPop::BTN_HEIGHT, child("_footer")->y);
    // The first heading at MIN_Y means the list is scrolled as far up as it goes, which brings the
    // newest row to the footer.
    EXPECT_DOUBLE_EQ(list->sctMidashiArray()[0]->y, list->MIN_Y);
    // The screen ends at 960 - stdY and the lowest 100 pixels stay free: an offset of -60 puts the
    // footer's lower edge at 920.
    EXPECT_DOUBLE_EQ(child("_footer")->y + child("_footer")->height(), 960 - stdY - 100) << "on the footer ad";
  }
}

TEST_F(RetryListTest, PageReachedByTheButtonsShowsFromItsTop) {
  std::vector<int> many = {0};
  for (int i = 0; i < 20; ++i) many.push_back(2);
  many.push_back(100);
  many.push_back(200);
  // Chapter 2 opens the page of section 200, so the long first page is reached only through the
  // arrow. It then starts at its top, whereas opening shows a page's newest rows.
  route(many, 2);
  open();
  tap(centre(*child("prev_btn")));
  EXPECT_DOUBLE_EQ(list->sctMidashiArray()[0]->y, list->MAX_Y);
  EXPECT_EQ(line(*rows()[0]), 1);
}

TEST_F(RetryListTest, AutomaticModePicksTheNewestRetryPointAndStartsPlay) {
  // The last step, section 5, is no retry point, so the newest one is section 4 at step 3.
  route({0, 2, 3, 4, 5}, 0);
  list->_open(1);
  EXPECT_FALSE(child("close_btn")->visible);
  const std::size_t before = audio().startCount();
  // The pick comes with frame 32: after 31 frames the step is unchanged, and the frame run by the
  // tap below makes the choice.
  step(31);
  EXPECT_EQ(main->sequenceNo, 4);
  // Touches do nothing meanwhile: neither the rows nor the scroller take them.
  tap(centre(*rows()[1]));
  EXPECT_EQ(kakunin().stat, 0);
  EXPECT_EQ(list->autoModeCnt, 32);
  EXPECT_EQ(main->sequenceNo, 3) << "step of section 4, the newest retry point";
  EXPECT_EQ(list->autoSelectSctNo, 4);
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{"SentakuSound"});
  EXPECT_TRUE(rows().back()->getChild<rt::MovieClip>("play_btn")->isPlaying());
  EXPECT_DOUBLE_EQ(rows().front()->lightness, MapSectionBtn::DIMMED);
  // The drag that follows covers 200 pixels, so any scrolling would show in the heading's
  // position.
  const double leadY = list->sctMidashiArray()[0]->y;
  runtime->input().touchDown({320, 500});
  runtime->input().touchMove({320, 300});
  runtime->input().touchUp({320, 300});
  step(1);
  EXPECT_DOUBLE_EQ(list->sctMidashiArray()[0]->y, leadY);
  // One frame has passed since the tap, so this brings the count to 105, the last without a start;
  // the frame after it calls toGame.
  step(105 - 33);
  EXPECT_TRUE(owner.calls.empty());
  step(1);
  EXPECT_EQ(owner.calls, std::vector<std::string>{"toGame"});
  // Further frames must not start play again; the counter stops one past AUTO_MODE_CNT.
  step(30);
  EXPECT_EQ(owner.calls.size(), 1u);
  EXPECT_EQ(list->autoModeCnt, SctSelectPop::AUTO_MODE_CNT + 1);
}

// A page with no row: nothing is picked, play does not start and the list is handed to the player.
TEST_F(RetryListTest, AutomaticModeWithNoRowHarmsNothing) {
  // Neither section is a retry point, so the page has no row to pick.
  route({1, 5}, 0);
  list->_open(1);
  // Long enough to pass the frame at which play would otherwise start.
  step(120);
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(main->sequenceNo, 1);
  EXPECT_TRUE(owner.calls.empty());
  // Leaving the automatic mode brings back the close button and unlocks the scroller, without
  // which the player would be stuck in the list.
  EXPECT_EQ(list->autoModeFlg, 0);
  EXPECT_TRUE(child("close_btn")->visible);
  EXPECT_EQ(list->yScroll()->lockFlg, 0);
  tap(centre(*child("close_btn")));
  EXPECT_EQ(owner.calls, std::vector<std::string>{"closeSctSelectPop"});
}

TEST_F(RetryListTest, FadesInAndOutOverTenFrames) {
  route({0}, 0);
  list->_open();
  EXPECT_EQ(list->stat, 1);
  EXPECT_DOUBLE_EQ(list->alpha, 0);
  // stat runs from 1 while fading in through 2 when open and 3 while fading out to 0 when closed.
  // Each fade needs an eleventh frame to change it.
  step(10);
  EXPECT_EQ(list->stat, 1);
  step(1);
  EXPECT_EQ(list->stat, 2);
  EXPECT_DOUBLE_EQ(list->alpha, 1);
  list->_close();
  step(10);
  EXPECT_EQ(list->stat, 3);
  step(1);
  EXPECT_EQ(list->stat, 0);
  EXPECT_FALSE(list->visible);
  EXPECT_EQ(list->x, PopClip::PARK_X);
}

// Built only to be read: opening builds no play screen, starts no section and leaves the game state alone.
TEST_F(RetryListTest, OpeningHasNoSideEffects) {
  route({0, 2, 3, 4}, 0);
  const int music = main->mainSoundFlg;
  const std::size_t before = audio().startCount();
  list->_open();
  EXPECT_EQ(main->sequenceNo, 3);
  EXPECT_EQ(main->mainSoundFlg, music);
  EXPECT_TRUE(soundsSince(before).empty());
  // The one child is the list itself; sections are built to read their texts but never shown.
  EXPECT_EQ(runtime->stage().numChildren(), 1) << "no section was put on the stage";
}

TEST_F(RetryListTest, RemoveStopsEveryListener) {
  route({0, 2, 3, 4}, 0);
  open();
  list->_remove();
  // Only the listeners go at once: stat is 3 here, not 0, so the tap that follows must fail for
  // want of a listener.
  EXPECT_EQ(list->stat, 3);
  tap(centre(*rows()[1]));
  EXPECT_EQ(kakunin().stat, 0);
  EXPECT_FALSE(list->hasEventListener(rt::MouseEvent::MOUSE_UP));
  EXPECT_FALSE(list->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
}

}  // namespace
}  // namespace veltrana::testing

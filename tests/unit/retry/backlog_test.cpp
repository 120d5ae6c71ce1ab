/*
 * Exercises the LogPop popup over a fixture registry of sections: which lines it gathers, the
 * markup it makes of them, how it scrolls, and when it opens and closes. A test lays down a route
 * of step numbers and, as needed, a current section on the owner, then opens the popup and reads
 * its fields. Opening alone settles the gathered text, so tests of text stop there. Tests that
 * touch the popup first run play_loop until the fade is over, because its buttons do not answer
 * before that.
 */
#include "RetryTest.h"
#include "runtime/text/TextField.h"

namespace veltrana::testing {
namespace {

class BacklogTest : public RetryTest {
 protected:
  void SetUp() override {
    RetryTest::SetUp();
    makeLog();
  }

  // Can be called again within a test: the layout follows the shell's offset at _start, so a test
  // that changes the offset needs a new popup. The old one leaves the stage first, so that two
  // popups never share it.
  void makeLog() {
    if (log) runtime->stage().removeChild(log.get());
    log = std::dynamic_pointer_cast<LogPop>(runtime->symbols().create("LogPop"));
    // The cast gives null when the symbol is missing or of another class. A failed ASSERT returns
    // from this function only, and it needs the void return type.
    ASSERT_TRUE(log);
    runtime->stage().addChild(log);
    log->useSections(fixtureRegistry());
    log->_start(owner, *main, shell);
  }

  void step(int n) { frames(n, [this] { log->play_loop(); }); }
  // Ten frames leave the popup fading in; the eleventh brings it to stat 2, where the close button
  // answers and the icon ad starts.
  void open() {
    log->_open();
    step(11);
  }
  // The current section as the play screen holds it: built with no screen, on the page now shown.
  void current(int sctNo, int pageNo) {
    owner.section = fixtureRegistry().create(sctNo, main.get(), nullptr);
    // Pages count from 0 and the page shown is included, so page 1 of section 1101 gives two
    // lines.
    owner.section->nowPageNo = pageNo;
  }
  // Steps of sections 1000 + i, one line "第i步" each, up to the current step `now`.
  void lineRoute(int now) {
    std::vector<int> steps;
    // The current step is included: now = 16 makes 17 steps, 1000 to 1016. Numbers would repeat
    // only from now = 20 on.
    for (int i = 0; i <= now; ++i) steps.push_back(1000 + i % 20);
    route(steps, 0);
  }
  rt::TextField& text() const { return *log->getChild<rt::TextField>("log_text"); }
  rt::DisplayObject& part(const char* name) const { return *log->getChildByName(name); }
  static rt::Point centre(const rt::DisplayObject& o) {
    const rt::Rect r = o.getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Press and release fall on the same point, then one frame runs. A tap therefore also moves a
  // fade on by one frame, which tests that count frames must reckon with.
  void tap(const char* name) {
    const rt::Point p = centre(part(name));
    runtime->input().touchDown(p);
    runtime->input().touchUp(p);
    step(1);
  }

  std::shared_ptr<LogPop> log;
};

// The 15 steps before the current one, then the current novel section up to the page shown.
TEST_F(BacklogTest, CollectsTheFifteenStepsBeforeTheCurrentOne) {
  // The window starts at now - 15 and never below 0. With now = 15 it still holds step 0; with now
  // = 16 it starts at step 1. The current step's own number adds no line: its place is taken by
  // owner.section, here two lines of section 1101.
  const struct {
    int now;
    std::vector<std::string> texts;
  } cases[] = {
      {0, {"一", "二"}},
      {1, {"第0步", "一", "二"}},
      {15, {"第0步", "第1步", "第2步", "第3步", "第4步", "第5步", "第6步", "第7步", "第8步", "第9步", "第10步",
            "第11步", "第12步", "第13步", "第14步", "一", "二"}},
      {16, {"第1步", "第2步", "第3步", "第4步", "第5步", "第6步", "第7步", "第8步", "第9步", "第10步", "第11步",
            "第12步", "第13步", "第14步", "第15步", "一", "二"}},
  };
  current(1101, 1);
  for (const auto& c : cases) {
    lineRoute(c.now);
    log->_open();
    EXPECT_EQ(log->logTextArray, c.texts) << c.now;
    // Names and texts are parallel arrays, so a line without a speaker still needs its entry among
    // the names.
    EXPECT_EQ(log->logCharaNameArray.size(), log->logTextArray.size());
    // _open does nothing unless the popup is closed, and _remove closes it without a fade, so the
    // next case gathers afresh.
    log->_remove();
  }
}

TEST_F(BacklogTest, CurrentSectionCountsUpToThePageShown) {
  // Section 1101 has four lines. Page 0 already counts one, and page 7, past the end, stops at the
  // fourth instead of reading on. The leading line comes from step 0 of the route.
  const struct {
    int sctNo;
    int pageNo;
    std::vector<std::string> texts;
  } cases[] = {
      {1101, 0, {"第0步", "一"}},
      {1101, 2, {"第0步", "一", "二", "三"}},
      {1101, 7, {"第0步", "一", "二", "三", "四"}},
      {3, 0, {"第0步"}},  // a puzzle room has no lines
  };
  lineRoute(1);
  for (const auto& c : cases) {
    current(c.sctNo, c.pageNo);
    log->_open();
    EXPECT_EQ(log->logTextArray, c.texts) << c.sctNo << " page " << c.pageNo;
    log->_remove();
  }
}

TEST_F(BacklogTest, StepsWithoutASectionAddNothing) {
  // Step 1002 is the current one, so it is not part of the history, and with owner.section empty
  // nothing stands in for it. Of the four steps before it, -1 and 7 are passed over without
  // leaving blank lines.
  route({1000, -1, 7, 1001, 1002}, 0);
  owner.section.reset();
  log->_open();
  EXPECT_EQ(log->logTextArray, (std::vector<std::string>{"第0步", "第1步"}));
}

TEST_F(BacklogTest, AssemblesSpeakersAboveTheirLinesAndNarrationInGrey) {
  // An entry with no text is dropped, name and all. Text without a name is narration and turns
  // grey; with a name it goes in brackets below it, and known labels are coloured even inside a
  // longer name. The first line break of a text is removed and later ones stay, so three lines
  // become two. Special characters are escaped in names and texts, yet a font tag within the text
  // is kept as markup.
  const struct {
    std::string name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"", "旁白。", "<font color=\"#999999\">旁白。</font>\n\n"},
      {"我", "你好。", "我\n「你好。」\n\n"},
      {"我", "", ""},
      {"", "", ""},
      {"现女友", "瑟兰娜呢？", "<font color=\"#33CCFF\">现女友</font>\n「瑟兰娜呢？」\n\n"},
      {"瑟兰娜和现女友", "……", "<font color=\"#FF3399\">瑟兰娜</font>和<font color=\"#33CCFF\">现女友</font>\n「……」\n\n"},
      {"我", "一\n二\n三", "我\n「一二\n三」\n\n"},
      {"", "a<b>&c", "<font color=\"#999999\">a&lt;b&gt;&amp;c</font>\n\n"},
      {"瑟兰娜", "\n<font size=\"18\">小声。</font>", "<font color=\"#FF3399\">瑟兰娜</font>\n「<font size=\"18\">小声。</font>」\n\n"},
      {"<我>", "x", "&lt;我&gt;\n「x」\n\n"},
  };
  // A single step has no history, so dispLogText holds just the one page set up below.
  route({0}, 0);
  for (const auto& c : cases) {
    owner.section = fixtureRegistry().create(1101, main.get(), nullptr);
    // resize leaves exactly one page whatever the section was built with; Page(0) is used only if
    // it had none.
    owner.section->pageVector.resize(1, Page(0));
    owner.section->pageVector[0].serifCharaName = c.name;
    owner.section->pageVector[0].serifText = c.text;
    owner.section->nowPageNo = 0;
    log->_open();
    EXPECT_EQ(log->dispLogText, c.shown) << c.name << " / " << c.text;
    log->_remove();
  }
}

TEST_F(BacklogTest, NameColoursEveryLabel) {
  EXPECT_EQ(LogPop::changeTextNameFont("瑟兰娜瑟兰娜"),
            "<font color=\"#FF3399\">瑟兰娜</font><font color=\"#FF3399\">瑟兰娜</font>");
  // A name without a known label comes back unchanged, with no font tag around it.
  EXPECT_EQ(LogPop::changeTextNameFont("店员"), "店员");
}

// A long text opens on its newest lines with the pointer as long as the share in view.
TEST_F(BacklogTest, LongTextOpensAtItsEnd) {
  lineRoute(15);
  current(1100, 39);
  open();
  rt::TextField& field = text();
  // Without text to scroll, the checks on the end position and the one-line moves would prove
  // nothing.
  ASSERT_GT(field.maxScrollV(), 1);
  EXPECT_EQ(field.scrollV(), field.maxScrollV());
  const rt::DisplayObject& bar = part("scroll_bar");
  const rt::DisplayObject& pointer = part("scroll_pointer");
  EXPECT_DOUBLE_EQ(log->SCROLL_BAR_HEIGHT, bar.height());
  // The pointer's share of the bar equals the share of lines in view: 20 lines shown out of 80
  // would give a quarter of the bar's height.
  EXPECT_NEAR(pointer.height(), static_cast<double>(log->TEXT_FIELD_LINES) / field.numLines() * bar.height(), 1e-9);
  EXPECT_DOUBLE_EQ(log->scrollMoveMax, bar.height() - pointer.height());
  // scrollV counts from 1, so 1 is subtracted to put the pointer at the bar's top when the first
  // line is showing.
  EXPECT_NEAR(pointer.y, bar.y + (field.scrollV() - 1.0) / field.numLines() * bar.height(), 1e-9);
  EXPECT_TRUE(part("kakushi_up").visible);
  EXPECT_FALSE(part("kakushi_down").visible);

  tap("up_btn");
  EXPECT_EQ(field.scrollV(), field.maxScrollV() - 1);
  EXPECT_TRUE(part("kakushi_down").visible);
  EXPECT_NEAR(pointer.y, bar.y + (field.scrollV() - 1.0) / field.numLines() * bar.height(), 1e-9);
  // The first tap returns to the last position, the second tries to go beyond it and must change
  // nothing.
  tap("down_btn");
  tap("down_btn");
  EXPECT_EQ(field.scrollV(), field.maxScrollV()) << "not past the end";
}

TEST_F(BacklogTest, DraggingThePointerScrollsTheText) {
  lineRoute(15);
  current(1100, 39);
  open();
  rt::TextField& field = text();
  const rt::DisplayObject& bar = part("scroll_bar");
  rt::DisplayObject& pointer = part("scroll_pointer");
  const rt::Point grip = centre(pointer);
  runtime->input().touchDown(grip);
  step(1);
  // Far above the bar, still on the backlog.
  runtime->input().touchMove({grip.x, 20});
  step(1);
  EXPECT_DOUBLE_EQ(pointer.y, bar.y) << "held within the bar";
  EXPECT_EQ(field.scrollV(), 1);
  EXPECT_FALSE(part("kakushi_up").visible);
  EXPECT_TRUE(part("kakushi_down").visible);
  // The drag follows the finger's movement since the last frame, not its distance from the grip.
  // The pointer was held at the top with the finger at 20, so moving down by half the range puts
  // it exactly halfway.
  runtime->input().touchMove({grip.x, 20 + log->scrollMoveMax / 2});
  step(1);
  EXPECT_EQ(field.scrollV(), std::max(1, static_cast<int>(0.5 * field.maxScrollV())));
  EXPECT_DOUBLE_EQ(pointer.y, bar.y + log->scrollMoveMax / 2) << "the pointer is not placed back while dragged";
  runtime->input().touchUp({grip.x, 300});
  step(1);
  EXPECT_EQ(log->scrollPointerTapFlg, 0);
  // Off the backlog the drag ends as well.
  runtime->input().touchDown(centre(pointer));
  // No release is sent here; leaving the popup's area is enough to clear the flag.
  runtime->input().touchMove({grip.x, -50});
  step(1);
  EXPECT_EQ(log->scrollPointerTapFlg, 0);
}

TEST_F(BacklogTest, TextThatFitsFillsTheBarAndStaysPut) {
  route({1000}, 0);
  current(1101, 3);
  open();
  rt::TextField& field = text();
  ASSERT_EQ(field.maxScrollV(), 1);
  const rt::DisplayObject& bar = part("scroll_bar");
  rt::DisplayObject& pointer = part("scroll_pointer");
  EXPECT_DOUBLE_EQ(pointer.height(), bar.height());
  EXPECT_DOUBLE_EQ(log->scrollMoveMax, 0);
  EXPECT_FALSE(part("kakushi_up").visible);
  EXPECT_FALSE(part("kakushi_down").visible);
  const rt::Point grip = centre(pointer);
  runtime->input().touchDown(grip);
  for (double dy : {-50.0, 80.0, 300.0}) {
    runtime->input().touchMove({grip.x, grip.y + dy});
    step(1);
    EXPECT_EQ(field.scrollV(), 1);
    EXPECT_DOUBLE_EQ(pointer.y, bar.y);
  }
}

TEST_F(BacklogTest, EmptyBacklogOpensWithAFullPointer) {
  // The only step is the current one and its section is taken away, so there is no line at all.
  // The pointer's height must not depend on dividing by a count of lines.
  route({3}, 0);
  owner.section.reset();
  open();
  EXPECT_EQ(log->dispLogText, "");
  EXPECT_DOUBLE_EQ(part("scroll_pointer").height(), part("scroll_bar").height());
}

TEST_F(BacklogTest, OpensOnlyWhenClosedAndClosesOnlyWhenOpen) {
  lineRoute(3);
  current(1101, 0);
  log->_open();
  const std::string first = log->dispLogText;
  // The page changes after the first opening, so a repeated _open that gathered again would show
  // in dispLogText.
  current(1101, 3);
  // Each tap runs one frame, so these eleven rounds also complete the fade. Neither the repeated
  // _open nor the early taps may disturb it.
  for (int frame = 0; frame < 11; ++frame) {
    log->_open();
    tap("close_btn");
  }
  EXPECT_EQ(log->dispLogText, first);
  EXPECT_TRUE(owner.calls.empty()) << "the close button waits for the fade";
  EXPECT_EQ(log->stat, 2);
  log->_open();
  EXPECT_EQ(log->dispLogText, first);
  const std::size_t before = audio().startCount();
  tap("close_btn");
  // The button only tells the owner; the popup stays open until _close is called, as the test does
  // next.
  EXPECT_EQ(owner.calls, std::vector<std::string>{"closeLogPop"});
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{"ClickSound"});
  log->_close();
  // Five frames are halfway through the fade out. At stat 3 _open is refused, so the popup neither
  // turns back nor gathers new text.
  step(5);
  log->_open();
  EXPECT_EQ(log->stat, 3);
  EXPECT_EQ(log->dispLogText, first);
}

TEST_F(BacklogTest, IconAdRunsWhileFullyOpen) {
  route({0}, 0);
  log->_open();
  step(10);
  EXPECT_TRUE(shell.calls.empty());
  step(1);
  const rt::DisplayObject& icon = part("icon2");
  // The area is set before the ad starts, and the icon's coordinates are cut to whole numbers.
  EXPECT_EQ(shell.calls, (std::vector<std::string>{"setAd 2 " + std::to_string(int(icon.x)) + " " +
                                                        std::to_string(int(icon.y)) + " 80 80 40",
                                                    "startAd 2"}));
  // The ad stops within _close itself, without waiting for a frame of the fade.
  log->_close();
  EXPECT_EQ(shell.calls.back(), "stopAd 2");
}

// The field, which draws only the lines it shows whole, ends above the band that says more lies below, whatever
// the screen's shape.
TEST_F(BacklogTest, TheTextEndsAboveTheBandInEveryShape) {
  for (int stdY : {0, -40, 30}) {
    SCOPED_TRACE(stdY);
    shell.offset = stdY;
    makeLog();
    lineRoute(15);
    current(1100, 39);
    open();
    const rt::TextField& field = text();
    EXPECT_LE(field.y + field.height(), part("kakushi_down").y);
    log->_remove();
  }
}

TEST_F(BacklogTest, TallerScreenStretchesTheTextAndTheBar) {
  // The measures are copied as numbers because makeLog replaces the popup they come from.
  const double textHeight = text().height();
  const double barHeight = part("scroll_bar").height();
  const double barTop = part("scroll_bar").y;
  const double closeY = part("close_btn").y;
  const double iconY = part("icon2").y;
  // An offset of -40 adds 40 pixels above and 40 below. The text and bar grow by 80, the bar's top
  // rises 40, the close button sinks 40 and the icon rises by half the offset, 20.
  shell.offset = -40;
  makeLog();
  EXPECT_DOUBLE_EQ(text().height(), textHeight + 80);
  EXPECT_DOUBLE_EQ(part("scroll_bar").height(), barHeight + 80);
  EXPECT_DOUBLE_EQ(part("scroll_bar").y, barTop - 40);
  EXPECT_DOUBLE_EQ(part("close_btn").y, closeY + 40);
  EXPECT_DOUBLE_EQ(part("icon2").y, iconY - 20);
}

TEST_F(BacklogTest, RemoveClosesAtOnceAndStopsListening) {
  route({0}, 0);
  open();
  // Unlike _close, this needs no frames: the popup is closed, hidden and parked when the call
  // returns.
  log->_remove();
  EXPECT_EQ(log->stat, 0);
  EXPECT_FALSE(log->visible);
  EXPECT_EQ(log->x, PopClip::PARK_X);
  EXPECT_FALSE(log->hasEventListener(rt::MouseEvent::MOUSE_UP));
  EXPECT_FALSE(text().hasEventListener(rt::Event::SCROLL));
}

}  // namespace
}  // namespace veltrana::testing

/*
 * Drives the dialogue board on a built scene and compares what it shows. toNext has two steps: it
 * completes a screen still being typed, then moves to the next screen or closes the board,
 * returning false on the close. Tests of cuts, markup and names call only toNext, so no frames
 * run; tests of typing speed and the choices step the clock with frame. Each test places the story
 * with standAt before build or play makes the scene.
 */
#include "PlayScreenTest.h"
#include "runtime/text/TextField.h"

namespace veltrana::testing {
namespace {

// Repeats a whole string, because one of these characters is several bytes in UTF-8 and
// std::string's count constructor repeats a single char.
std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class Board : public PlayScreenTest {
 protected:
  // Both lookups go through the scene, so build or play has to come first.
  SerifBoard& board() { return *scene->serif_board; }
  rt::TextField& text() { return *board().getChild<rt::TextField>("serif_text"); }
  // Each screen of the line as it stands whole.
  std::vector<std::string> screensOf(const std::string& line) {
    board()._open("", line);
    std::vector<std::string> shown;
    // An empty line is already closed after _open, so the loop never runs and the result is an
    // empty list.
    while (board()._isActive()) {
      board().toNext();
      shown.push_back(board().shownText());
      board().toNext();
    }
    return shown;
  }
};

// One input line and the screens it must give; what labels a failed case.
struct WrapCase {
  const char* what;
  std::string line;
  std::vector<std::string> screens;
};

// A line that reaches 21 units wraps by itself, so a break right after it leaves a blank line,
// while after 20 units the break just ends the line. A break ending the fourth line stays in that
// screen's text, and with nothing behind it no second screen follows.
TEST_F(Board, CutsLinesAt21UnitsAndScreensAt4Lines) {
  standAt(kPlain);
  build();
  const std::string a21 = times("一", 21);
  const WrapCase cases[] = {
      {"25 units", times("一", 25), {a21 + "\n" + times("一", 4)}},
      {"21 units and a break", a21 + "\n二", {a21 + "\n\n二"}},
      {"20 units and a break", times("一", 20) + "\n二", {times("一", 20) + "\n二"}},
      {"exactly 21", a21, {a21}},
      {"4 lines", "一\n二\n三\n四", {"一\n二\n三\n四"}},
      {"a fifth line", "一\n二\n三\n四\n五", {"一\n二\n三\n四\n", "五"}},
      {"a last break", "一\n二\n三\n四\n", {"一\n二\n三\n四\n"}},
      {"markup takes no room", "<font size=\"18\">\n" + a21 + "</font>", {"\n" + a21}},
      {"text outside markup is text", "1<2 & 3>0 <b>", {"1<2 & 3>0 <b>"}},
      {"empty", "", {}},
  };
  for (const WrapCase& c : cases) EXPECT_EQ(screensOf(c.line), c.screens) << c.what;
}

TEST_F(Board, KeepsMarkupWholeAndOpenAcrossScreens) {
  standAt(kPlain);
  build();
  board()._open("", "<font size=\"18\">一\n二\n三\n四\n五</font>");
  board().toNext();
  EXPECT_NE(text().htmlText().find("<font size=\"18\">"), std::string::npos);
  // This call moves to the second screen and the following one completes it.
  board().toNext();
  board().toNext();
  EXPECT_EQ(board().shownText(), "五");
  EXPECT_EQ(text().htmlText(), "<font size=\"18\">五</font>") << "the second screen opens the size again";
}

// The text has four units, as the break counts as one. Speed 0 gives gaps of 3 frames, speed 2
// gives gaps of 1. The wait before the first unit is not compared.
TEST_F(Board, TypesAUnitEvery3_2Or1FramesByTextSpeed) {
  standAt(kPlain);
  play();
  for (int speed : {0, 1, 2}) {
    SCOPED_TRACE(speed);
    main->textSpeed = speed;
    board()._open("", "一\n二三");
    std::vector<int> at;
    for (int f = 0; f < 40 && at.size() < 4; ++f) {
      const int before = board().charDispCnt;
      frame();
      if (board().charDispCnt != before) at.push_back(f);
    }
    ASSERT_EQ(at.size(), 4u);
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 3 - speed) << "a line break takes its tick too";
  }
}

TEST_F(Board, ShowsTheHeroinesInTheirColours) {
  standAt(kPlain);
  play();
  main->textSpeed = 2;
  board()._open("现女友", "瑟兰娜好吗");
  EXPECT_EQ(board().currentFrame(), 1);
  EXPECT_EQ(board().getChild<rt::TextField>("charaName_text")->htmlText(), "<font color=\"#33CCFF\">现女友</font>");
  // The first unit comes within one wait of the opening; then one a frame.
  std::vector<std::string> typed;
  for (int f = 0; f < 10 && board()._isPlaying(); ++f) {
    // Only frames in which the count moved are kept, so the opening wait adds no entry.
    const int before = board().charDispCnt;
    frame();
    if (board().charDispCnt != before) typed.push_back(text().htmlText());
  }
  ASSERT_EQ(typed.size(), 5u) << "five ticks";
  std::string expected;
  // Each typed unit of the name carries its own font tag, so the markup grows by one full tag a
  // tick.
  for (int i = 0; i < 3; ++i) {
    expected += "<font color=\"#FF3399\">" + std::string(i == 0 ? "瑟" : i == 1 ? "兰" : "娜") + "</font>";
    EXPECT_EQ(typed[static_cast<std::size_t>(i)], expected);
  }
  EXPECT_EQ(board().shownText(), "瑟兰娜好吗");

  board()._open("我", "好");
  EXPECT_EQ(board().getChild<rt::TextField>("charaName_text")->htmlText(), "我");
  board()._open("", "好");
  EXPECT_EQ(board().currentFrame(), 2);
  EXPECT_EQ(board().getChildByName("charaName_text"), nullptr) << "no name plate";
}

// The fourth line holds 19 units plus the first two of the name, which makes 21, so the third
// falls on the next screen. It must keep the name's colour there although it is no full name by
// itself.
TEST_F(Board, ANameCutByAScreenBreakReadsOn) {
  standAt(kPlain);
  build();
  const auto shown = screensOf("一\n二\n三\n" + times("四", 19) + "瑟兰娜");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], "娜");
  EXPECT_EQ(text().htmlText(), "");  // closed
  board()._open("", "一\n二\n三\n" + times("四", 19) + "瑟兰娜");
  board().toNext();
  board().toNext();
  board().toNext();
  EXPECT_EQ(text().htmlText(), "<font color=\"#FF3399\">娜</font>");
}

// The choices open once, when the last screen stands whole; only the tap after that closes the line.
TEST_F(Board, EndsInTwoStepsWithOneCallBack) {
  standAt(kChoice);
  play();
  board()._open("我", "一\n二\n三\n四\n五");
  EXPECT_TRUE(board().toNext());
  EXPECT_TRUE(board().getChildByName("next_mark")->visible);
  EXPECT_EQ(choices().stat, 0) << "not the last screen";
  EXPECT_TRUE(board().toNext());
  EXPECT_FALSE(board().getChildByName("next_mark")->visible);
  frame(30);
  EXPECT_FALSE(board()._isPlaying());
  EXPECT_TRUE(board().getChildByName("next_mark")->visible);
  ASSERT_NE(choices().stat, 0);
  frame(60);
  EXPECT_TRUE(choices().ready()) << "called back once: a second call would have opened the choices again";
  EXPECT_FALSE(board().toNext());
  EXPECT_FALSE(board()._isActive());
}

TEST_F(Board, AnEmptyLineClosesAtOnceAndANewLineReplacesTheOldOne) {
  standAt(kChoice);
  play();
  board()._open("", "");
  EXPECT_FALSE(board()._isActive());
  // The section's page has choices, yet a line that closes at once does not open them.
  EXPECT_EQ(choices().stat, 0);
  board()._open("", "一二三四");
  frame(2);
  board()._open("", "五六");
  EXPECT_EQ(board().charDispCnt, 0);
  EXPECT_EQ(board().shownText(), "");
  EXPECT_FALSE(board().toNext() && board().shownText() != "五六");
}

// Sets the field directly, past the board's own cutting. Four lines and a bottom line of 4 mean
// the field neither wraps a full line again nor scrolls one out of view.
TEST_F(Board, ShowsFourLinesOf21WithoutWrappingThem) {
  standAt(kPlain);
  build();
  text().setText(times(times("瑟", 21) + "\n", 3) + times("瑟", 21));
  EXPECT_EQ(text().numLines(), 4);
  EXPECT_EQ(text().bottomScrollV(), 4);
}

}  // namespace
}  // namespace veltrana::testing

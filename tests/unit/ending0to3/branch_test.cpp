#include <string>

#include "../story0/Story0Test.h"

namespace veltrana::testing {
namespace {

using Branch = Story0Test;

constexpr int NO_PICK = -1;

// The section 600 answers for the meters (Z, I) when his tap leaves its last page, and the first section of the
// run that the pick leads to from there. The meters are read at each question, not when the section is built.
struct BranchCase {
  int zerl, ima, pick;
  int branch, run;
};

int answerOnLastPage(int sctNo, int pick) {
  auto s = SectionRegistry::story().create(sctNo, nullptr, nullptr);
  s->sentakuNo = pick;
  s->nowPageNo = s->pageCount() - 2;
  if (s->getNextSectionNo() != -1) return -2;  // answered before its last page
  s->nowPageNo = s->pageCount() - 1;
  return s->getNextSectionNo();
}

TEST_F(Branch, TheMetersAndTheLastChoicePickTheRun) {
  const BranchCase kCases[] = {
      {50, 50, NO_PICK, 601, 1400}, {100, 100, NO_PICK, 601, 1400},
      {49, 50, 0, 602, 800},        {49, 50, 1, 602, 1000},
      {9, 9, 0, 603, 1300},         {9, 9, 1, 603, 1200},          {9, 9, 2, 603, 700},   {0, 0, 2, 603, 700},
      {10, 0, 0, 602, 1300},        {0, 10, 1, 602, 1200},
      {20, 0, 0, 602, 1300},        {20, 0, 1, 602, 1200},
      {60, 30, 0, 602, 1100},       {60, 30, 1, 602, 900},
      {30, 60, 0, 602, 800},        {30, 60, 1, 602, 1000},
      {50, 49, 0, 602, 1100},       {50, 49, 1, 602, 900},         {49, 49, 0, 602, 1300}, {49, 49, 1, 602, 1200},
  };
  for (const BranchCase& c : kCases) {
    SCOPED_TRACE("meters " + std::to_string(c.zerl) + ", " + std::to_string(c.ima) + " pick " +
                 std::to_string(c.pick));
    Main::giwakuArray = {c.zerl, c.ima};
    EXPECT_EQ(answerOnLastPage(600, NO_PICK), c.branch);
    EXPECT_EQ(answerOnLastPage(c.branch, c.pick), c.run);
  }
}

// Without a pick 602 and 603 answer nothing, and their fade turns back to the choice instead of falling through to
// the next number; the same fade with a pick enters the run.
TEST_F(Branch, AFadeWithoutAPickAsksTheChoiceAgain) {
  Main::giwakuArray = {0, 0};
  for (int n : {602, 603}) {
    EXPECT_EQ(answerOnLastPage(n, NO_PICK), -1) << n;
    auto s = read(n);
    s->nowPageNo = s->pageCount() - 1;
    EXPECT_TRUE(s->toNext()) << n << ": the last page turns, so the play screen never runs on to " << n + 1;
  }
  GameScene& s = playAt(603);
  frame(kLoadingFrames);
  s.section->loadPage(1);
  frame(40);  // the fade's full black, and past it
  EXPECT_EQ(main->sectionNo, 603);
  EXPECT_EQ(s.section->nowPageNo, 0);
  EXPECT_EQ(board(), "今天，我要……");
  s.section->setSentakuNo(2);
  s.section->loadPage(1);
  frame(40);
  EXPECT_EQ(main->sectionNo, 700);
}

}  // namespace
}  // namespace veltrana::testing

#include <string>

#include "Story0Test.h"

namespace veltrana::testing {
namespace {

using Backlog = Story0Test;

// The backlog puts a speaker's line in brackets itself; the story's own lines bring none, so each shows once.
TEST_F(Backlog, ShowsEverySpokenLineInOnePairOfBrackets) {
  GameScene& s = playAt(2);
  main->sequenceArray[0] = 0;
  main->sequenceArray[1] = 1;
  main->sequenceArray[2] = 2;
  main->sequenceNo = 2;
  s.section->loadPage(3);
  s.openLogPop();
  const std::string& log = s.log_pop->dispLogText;
  EXPECT_NE(log.find("我\n「这么晚了，会是谁呢？」\n\n"), std::string::npos) << log;
  EXPECT_NE(log.find("<font color=\"#33CCFF\">现女友</font>\n「刚才是谁呀？一直按个不停。」\n\n"), std::string::npos) << log;
  EXPECT_NE(log.find("我\n「啊……应该是推销的吧。最近老有人来。」\n\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("「「"), std::string::npos) << log;
  EXPECT_EQ(log.find("」」"), std::string::npos) << log;
}

}  // namespace
}  // namespace veltrana::testing

/*
 * Builds both popups from the symbol library and takes them through opening, fade and button
 * presses while stderr is captured, so a part that is looked up by name and not found fails the
 * test even if nothing else goes wrong.
 */
#include "RetryTest.h"

namespace veltrana::testing {
namespace {

class RetryLibraryTest : public RetryTest {};

// Every part, frame and label the code names is in the library: a missing one would be reported on stderr.
TEST_F(RetryLibraryTest, PopupsFindEveryPartTheyName) {
  ::testing::internal::CaptureStderr();
  auto list = std::dynamic_pointer_cast<SctSelectPop>(runtime->symbols().create("SctSelectPop"));
  auto log = std::dynamic_pointer_cast<LogPop>(runtime->symbols().create("LogPop"));
  ASSERT_TRUE(list && log);
  runtime->stage().addChild(list);
  runtime->stage().addChild(log);
  list->useSections(fixtureRegistry());
  log->useSections(fixtureRegistry());
  list->_start(owner, *main, shell);
  log->_start(owner, *main, shell);
  route({0, 2, 3, 4, 6, 100, 200, 201, 300, 400, 423, 426, 500, 600, 601}, 6);
  owner.section = fixtureRegistry().create(1101, main.get(), nullptr);
  list->_open();
  log->_open();
  for (int i = 0; i < 11; ++i) {
    list->play_loop();
    log->play_loop();
  }
  list->openKakuninPop(601, 14);
  // The events go straight to the buttons, so neither their position nor the confirmation just
  // opened over the list matters.
  for (const char* button : {"close_btn", "prev_btn"}) {
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true, 0, 0);
    list->getChildByName(button)->dispatchEvent(down);
  }
  rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true, 0, 0);
  log->getChildByName("close_btn")->dispatchEvent(down);
  // Reading the captured text also ends the capture, so later failures are printed as usual.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"closeSctSelectPop", "closeLogPop"}));
}

}  // namespace
}  // namespace veltrana::testing

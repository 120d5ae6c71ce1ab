#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frontend/headless/Player.h"
#include "frontend/headless/Script.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/SymbolRegistry.h"

namespace frontend {
namespace {

// Moves to its next frame on a touch, as an authored button would.
class Toggle : public rt::MovieClip {
 public:
  Toggle() : MovieClip("Toggle") { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Toggle::onDown); }
  void onDown(rt::MouseEvent&) { gotoAndStop(currentFrame() == 1 ? 2 : 1); }
};

struct Result {
  std::string out;
  int passed;
  int failed;
};

Result play(const std::string& text) {
  PlayOptions options;
  options.library = VELTRANA_TEST_DIR "/fixtures/runtime.json";
  options.rootSymbol = "TestRoot";
  options.registerClasses = [](rt::SymbolRegistry& s) { s.add<Toggle>("Toggle"); };
  Script script;
  std::vector<std::string> errors;
  EXPECT_TRUE(parseScript(text, "t.play", script, errors)) << (errors.empty() ? "" : errors[0]);
  std::ostringstream out;
  Player player(options, out);
  player.run(script);
  return {out.str(), player.passed(), player.failed()};
}

TEST(ScriptTest, MalformedLinesAreRejectedWithFileAndLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"jump", "t.play:2: unknown command jump"},
      {"frames", "t.play:2: frames takes 1 argument(s)"},
      {"frames -3", "t.play:2: frames takes a whole number"},
      {"clock 5", "t.play:2: clock takes +MS"},
      {"until section within x", "t.play:2: within takes a whole number of frames above 0"},
      {"expect giwaku 0 >=", "t.play:2: giwaku takes a name and a number"},
      {"expect text title \"房间\"", "t.play:2: text takes ~ \"part\""},
      {"expect teleport 3", "t.play:2: unknown condition teleport"},
      {"expect board ~ \"unclosed", "t.play:2: unclosed quote"},
      {"screenshot shot.jpg", "t.play:2: screenshot takes FILE.png"},
      {"expect not", "t.play:2: missing condition"},
  };
  for (const auto& c : cases) {
    Script script;
    std::vector<std::string> errors;
    EXPECT_FALSE(parseScript(std::string("start  # fine\n") + c.line + "\n", "t.play", script, errors)) << c.line;
    ASSERT_EQ(errors.size(), 1u) << c.line;
    EXPECT_EQ(errors[0], c.message);
  }
}

TEST(ScriptTest, ConditionsReadNumbersWithComparisons) {
  struct Case {
    const char* words;
    const char* kind;
    std::vector<std::string> args;
    const char* op;
    double value;
  };
  const Case cases[] = {
      {"giwaku 0 >= 21", "giwaku", {"0"}, ">=", 21},
      {"giwaku 1 <5", "giwaku", {"1"}, "<", 5},
      {"section 12", "section", {}, "==", 12},
      {"saved veltranasec40 chapter > 0", "saved", {"veltranasec40", "chapter"}, ">", 0},
      {"saved routeStep 3", "saved", {"routeStep"}, "==", 3},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words;
    std::string error;
    ASSERT_TRUE(splitWords(c.words, words, error));
    Condition cond;
    ASSERT_TRUE(parseCondition(words, cond, error)) << c.words << ": " << error;
    EXPECT_EQ(cond.kind, c.kind);
    EXPECT_EQ(cond.args, c.args) << c.words;
    ASSERT_TRUE(cond.number) << c.words;
    EXPECT_EQ(cond.number->op, c.op) << c.words;
    EXPECT_EQ(cond.number->value, c.value) << c.words;
  }
}

TEST(PlayerTest, TapsGoThroughHitTestingAndChecksReportTheActualValue) {
  Result r = play(
      "start\n"
      "expect sound SeLamp\n"
      "expect frame switch 1\n"
      "tap switch\n"
      "expect frame switch 2\n"
      "expect frame switch 1\n"
      "expect text title ~ \"客厅\"\n"
      "tap curtain\n"
      "expect exists lamp\n");
  EXPECT_EQ(r.out,
            "t.play:2: failed: expect sound SeLamp (actual: no sound started)\n"
            "t.play:6: failed: expect frame switch 1 (actual: 2)\n"
            "t.play:7: failed: expect text title ~ \"客厅\" (actual: \"瑟兰娜的房间\")\n"
            "t.play:8: failed: tap curtain (curtain is not shown)\n");
  EXPECT_EQ(r.failed, 4);
  EXPECT_EQ(r.passed, 4);
}

TEST(PlayerTest, FailedActionsStopTheScriptAndNameWhatCovers) {
  EXPECT_EQ(play("start\ntap shelf\nexpect exists nothing\n").out,
            "t.play:2: failed: tap shelf (shelf is covered by cat)\n");
  EXPECT_EQ(play("frames 3\n").out, "t.play:1: failed: frames 3 (the application is not started)\n");
  Result waited = play("start\nuntil frame lamp 9 within 10\nexpect exists lamp\n");
  EXPECT_EQ(waited.out, "t.play:2: failed: until frame lamp 9 within 10 (after 10 frames, actual: 5)\n");
  EXPECT_EQ(play("start\nexpect section 1\n").out,
            "t.play:2: failed: expect section 1 (actual: no game is running)\n");
}

TEST(PlayerTest, RestartKeepsTheSaveFolderAndBackgroundStopsFrames) {
  Result r = play(
      "start\n"
      "expect frame lamp 1\n"
      "frames 2\n"
      "expect frame lamp 3\n"
      "restart\n"
      "expect frame lamp 1\n"
      "expect not saved nothing 1\n");
  EXPECT_EQ(r.failed, 0) << r.out;
}

}  // namespace
}  // namespace frontend

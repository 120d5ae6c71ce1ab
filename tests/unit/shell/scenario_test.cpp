/*
 * Parses a named .play script and runs it through the frontend's player, one test per script,
 * failing on a parse error or a failed check.
 */
#include "ShellTest.h"

#include "app/GameProbeImpl.h"

namespace veltrana::testing {
namespace {

// The scenario scripts, played against the real application with every class the title needs.
class Scenario : public ::testing::TestWithParam<const char*> {};

TEST_P(Scenario, Passes) {
  const std::string path = std::string(VELTRANA_TEST_DIR) + "/scenarios/" + GetParam() + ".play";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::stringstream text;
  text << in.rdbuf();
  frontend::Script script;
  std::vector<std::string> errors;
  frontend::parseScript(text.str(), path, script, errors);
  // front() is evaluated only when the assertion fails, so it is not called on an empty list.
  ASSERT_TRUE(errors.empty()) << errors.front();
  frontend::PlayOptions options = playOptions("");
  options.makeProbe = [](rt::Runtime& runtime) { return std::make_unique<GameProbeImpl>(runtime); };
  std::ostringstream out;
  frontend::Player player(options, out);
  player.run(script);
  EXPECT_EQ(player.failed(), 0) << out.str();
  // A script that checks nothing has no failures either, so at least one passed check is required.
  EXPECT_GT(player.passed(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario,
                         ::testing::Values("first_start", "new_game", "background_return", "data_reset", "restart_resume"));

}  // namespace
}  // namespace veltrana::testing

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GamePlay.h"
#include "Pixels.h"
#include "core/Sentakushi.h"
#include "frontend/render/Screenshot.h"

namespace frontend {
namespace {

const std::string kScenario = VELTRANA_TEST_DIR "/scenarios/chapter2_choice_colours.play";
constexpr int kTolerance = 8;  // per channel
constexpr int kInset = 20;     // from a button's right end: its background, clear of the text and the border

// The scenario's moves without its checks (the pictures are checked here), with a picture taken whenever the
// choices stand ready and just after each pick.
std::string withShots(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream out;
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("expect ")) continue;
    out << line << "\n";
    if (line.starts_with("until choices") || line.starts_with("advance-until choices"))
      out << "screenshot ready" << n++ << ".png\n";
    else if (line.starts_with("choose "))
      out << "screenshot picked" << n++ << ".png\n";
  }
  return out.str();
}

// One picture: the colour of each option shown, in slot order, and the slot picked (-1 none).
struct Shot {
  std::string name;
  std::vector<picture::Rgb> options;
  int picked = -1;
};

Shot take(rt::Runtime& runtime, const std::string& name) {
  Shot shot{name, {}, -1};
  veltrana::GameProbeImpl probe(runtime);
  auto* scene = dynamic_cast<veltrana::GameScene*>(probe.pathRoot("game"));
  SurfacePtr picture = Screenshot::capture(runtime);
  if (!scene || !picture) return shot;
  const auto* pop = scene->getChild<veltrana::SentakushiPop>("sentakushi_pop");
  if (!pop) return shot;
  for (std::size_t i = 0; i < pop->sentaku.size(); ++i) {
    const veltrana::Sentakushi& option = *pop->sentaku[i];
    if (!option.shownOnStage()) continue;
    const rt::Rect r = option.getBounds(nullptr);
    shot.options.push_back(picture::pixelAt(*picture, static_cast<int>(r.x + r.width) - kInset,
                                            static_cast<int>(r.y + r.height / 2)));
    if (option.currentFrame() == 2) shot.picked = static_cast<int>(i);
  }
  return shot;
}

std::vector<Shot> play(testing::Played& played) {
  std::vector<Shot> shots;
  PlayOptions options = testing::gameOptions();
  options.saveFrom = VELTRANA_TEST_DIR "/fixtures/saves/chapter2";
  options.screenshot = [&](rt::Runtime& runtime, const std::string& name) {
    shots.push_back(take(runtime, name));
    return true;
  };
  played = testing::playScript(options, withShots(kScenario), kScenario);
  return shots;
}

// Every option looks alike while the player chooses, whatever was picked before in the play; the picked look
// is another colour.
TEST(ChoiceColoursTest, EveryOptionLooksAlikeUntilOneIsTouched) {
  testing::Played played;
  const std::vector<Shot> shots = play(played);
  ASSERT_EQ(played.failed, 0) << played.output;
  picture::Rgb plain, picked;
  bool seenPlain = false, seenPicked = false;
  int ready = 0;
  for (const Shot& shot : shots) {
    ASSERT_GE(shot.options.size(), 2u) << shot.name;
    if (shot.picked >= 0) {
      picked = shot.options[static_cast<std::size_t>(shot.picked)];
      seenPicked = true;
      continue;
    }
    ++ready;
    ASSERT_EQ(shot.name.rfind("ready", 0), 0u) << shot.name << " shows no pick";
    if (!seenPlain) plain = shot.options.front();
    seenPlain = true;
    for (std::size_t i = 0; i < shot.options.size(); ++i)
      EXPECT_TRUE(shot.options[i].near(plain, kTolerance))
          << shot.name << ": option " << i << " is " << shot.options[i] << ", the first plain one " << plain;
  }
  EXPECT_GE(ready, 3) << "the first choice, the second and the brand quiz";
  ASSERT_TRUE(seenPicked);
  EXPECT_FALSE(picked.near(plain, 3 * kTolerance)) << "the picked look " << picked << " stands out from " << plain;
}

}  // namespace
}  // namespace frontend

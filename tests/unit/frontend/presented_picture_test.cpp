#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GamePlay.h"
#include "frontend/render/Screenshot.h"
#include "frontend/render/StageRenderer.h"

namespace frontend {
namespace {

// The title once its movie is over, shown again in a smaller window; a new game's first page typing; the
// room's item popup fading in and out; the intercom room with its clock running.
constexpr const char* kScenario = R"(start
screenshot loading.png
until frame title.demo_mc 260 within 400
frames 24
screenshot title.png
screenshot resize.png
frames 1
screenshot title-resized.png
tap title.reset_btn
until scene game within 20
until not visible game.loading within 60
frames 3
screenshot page-typing.png
advance-until section 1 within 900
screenshot room.png
tap section.bg100.room.tap1
frames 2
screenshot popup-fading-in.png
until stat game.itemGet_pop 2 within 90
frames 30
tap game.itemGet_pop
frames 2
screenshot popup-fading-out.png
until not visible game.itemGet_pop within 60
advance-until not visible game.serif_board within 60
tap game.left_btn
tap section.bg0.room.tap0
until stat section.bg10 2 within 20
tap section.bg10.room.tap0
until stat game.timeAttack_pop 2 within 260
tap game.timeAttack_pop
until not visible game.timeAttack_pop within 60
frames 15
screenshot countdown.png
frames 15
screenshot countdown-later.png
)";

constexpr int kResizedWidth = 480, kResizedHeight = 480;

// What a window shows as the scenario plays: after every frame the stage is drawn onto a target that keeps its
// last picture, either every time or only when the renderer finds its picture out of date (as the window does,
// drawing again only where the frame changed).
class PresentedPicture {
 public:
  explicit PresentedPicture(bool everyFrame)
      : everyFrame_(everyFrame),
        target_(SDL_CreateRGBSurfaceWithFormat(0, rt::Stage::WIDTH, rt::Stage::HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(target_.get())),
        stage_(std::make_unique<StageRenderer>(renderer_)) {}
  ~PresentedPicture() {
    stage_.reset();
    SDL_DestroyRenderer(renderer_);
  }

  void frameDone(rt::Runtime& runtime) {
    if (!everyFrame_ && stage_->upToDate(runtime, fit_)) return;
    stage_->draw(runtime, fit_);
    SDL_RenderPresent(renderer_);
    ++draws_;
  }
  // The window takes a new size: the stage, with bands, fits into its top-left part.
  void resize(int w, int h) {
    width_ = w;
    height_ = h;
    fit_ = StageFit::fit(w, h);
  }
  std::vector<std::uint32_t> pixels() const {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < height_; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(target_->pixels) + y * target_->pitch);
      out.insert(out.end(), row, row + width_);
    }
    return out;
  }
  int draws() const { return draws_; }
  long long drawnPixels() const { return stage_->drawnPixels(); }

 private:
  bool everyFrame_;
  SurfacePtr target_;
  SDL_Renderer* renderer_;
  std::unique_ptr<StageRenderer> stage_;
  StageFit fit_;
  int width_ = rt::Stage::WIDTH, height_ = rt::Stage::HEIGHT;
  int draws_ = 0;
};

struct Checkpoint {
  std::string name;
  std::vector<std::uint32_t> everyFrame, onChange;  // the pictures presented
  int everyFrameDraws = 0, onChangeDraws = 0;        // so far
};

// Frames after which the window drew something, and those of them whose picture differed from drawing every frame.
struct Redraws {
  int compared = 0, differing = 0;
  long long leastPixels = -1;  // the smallest area a redraw that drew anything took
};

// One play of the scenario, presented both ways at once.
std::vector<Checkpoint> play(int& failed, std::string& output, Redraws& redraws) {
  std::vector<Checkpoint> checkpoints;
  PresentedPicture everyFrame(true), onChange(false);
  PlayOptions options = testing::gameOptions();
  options.frameDone = [&](rt::Runtime& runtime) {
    const int before = onChange.draws();
    everyFrame.frameDone(runtime);
    onChange.frameDone(runtime);
    if (onChange.draws() == before) return;
    ++redraws.compared;
    if (everyFrame.pixels() != onChange.pixels()) ++redraws.differing;
    const long long drawn = onChange.drawnPixels();
    if (drawn > 0 && (redraws.leastPixels < 0 || drawn < redraws.leastPixels)) redraws.leastPixels = drawn;
  };
  options.screenshot = [&](rt::Runtime&, const std::string& name) {
    checkpoints.push_back({name, everyFrame.pixels(), onChange.pixels(), everyFrame.draws(), onChange.draws()});
    if (name == "resize.png")
      for (PresentedPicture* picture : {&everyFrame, &onChange}) picture->resize(kResizedWidth, kResizedHeight);
    return true;
  };
  const testing::Played played = testing::playScript(options, kScenario, "picture.play");
  failed = played.failed;
  output = played.output;
  return checkpoints;
}

TEST(PresentedPictureTest, DrawingOnlyOnChangeShowsWhatDrawingEveryFrameShows) {
  int failed = 0;
  std::string output;
  Redraws redraws;
  const std::vector<Checkpoint> played = play(failed, output, redraws);
  ASSERT_EQ(failed, 0) << output;
  ASSERT_EQ(played.size(), 10u) << "every checkpoint was reached";
  std::map<std::string, const Checkpoint*> at;
  for (const Checkpoint& c : played) {
    EXPECT_TRUE(c.everyFrame == c.onChange) << "the pictures differ at " << c.name;
    at[c.name] = &c;
  }

  // Not the same picture all along: the checkpoints show something new, the clock moves on.
  for (const auto& [before, after] : {std::pair{"loading.png", "title.png"}, {"title.png", "page-typing.png"},
                                       {"popup-fading-in.png", "popup-fading-out.png"}, {"countdown.png", "countdown-later.png"}})
    EXPECT_FALSE(at.at(before)->everyFrame == at.at(after)->everyFrame) << before << " and " << after;
  EXPECT_EQ(at.at("title-resized.png")->everyFrame.size(), static_cast<std::size_t>(kResizedWidth * kResizedHeight));

  // The title waiting after its movie presents nothing new, but the resize draws it again.
  EXPECT_EQ(at.at("resize.png")->onChangeDraws, at.at("title.png")->onChangeDraws);
  EXPECT_EQ(at.at("title-resized.png")->onChangeDraws, at.at("resize.png")->onChangeDraws + 1);
  EXPECT_LT(played.back().onChangeDraws, played.back().everyFrameDraws);

  // Every picture the window drew is the one drawing every frame shows, and some were small parts of it.
  EXPECT_EQ(redraws.differing, 0) << "of " << redraws.compared << " redraws";
  EXPECT_GT(redraws.leastPixels, 0);
  EXPECT_LT(redraws.leastPixels, rt::Stage::WIDTH * rt::Stage::HEIGHT / 10);
}

}  // namespace
}  // namespace frontend

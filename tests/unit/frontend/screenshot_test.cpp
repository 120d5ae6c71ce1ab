/*
 * Renders a whole scene to a PNG and compares it pixel by pixel with a stored picture, and checks
 * that saving to an impossible path is reported. The scene combines text markup, captions, half
 * opacity, outlines and nested scales, so a change in how these are drawn shows up as a
 * difference. Setting VELTRANA_UPDATE_GOLDEN to 1 replaces the stored picture with the new one.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Pixels.h"
#include "frontend/render/Screenshot.h"
#include "support/RuntimeFixture.h"

namespace frontend {
namespace {

// A room at night: a line of dialogue in Chinese with coloured names, a lamp at half opacity over the wall,
// a shelf drawn half as large again holding a diary at half its size.
constexpr const char* kScene = R"({"symbols": {
  "Room": {"size": [640, 960],
    "art": [{"box": [0, 0, 640, 960], "fill": "#1E2838", "caption": "客厅（夜）", "captionColor": "#8899AA",
             "captionSize": 28}],
    "children": [
      {"name": "line", "x": 40, "y": 40, "text": {"width": 560, "height": 100, "size": 26, "color": "#FFFFFF",
        "multiline": true,
        "text": "<font color=\"#FF6699\">美咲</font>：你回来了？<br>门铃又响了……<font color=\"#66CCFF\" size=\"20\">（是谁？）</font>"}},
      {"name": "lamp", "symbol": "Lamp", "x": 60, "y": 220, "alpha": 0.5},
      {"name": "shelf", "symbol": "Shelf", "x": 330, "y": 500, "scaleX": 1.5, "scaleY": 1.5}]},
  "Lamp": {"art": [{"ellipse": [0, 0, 260, 260], "fill": "#FFCC33", "line": "#FFFFFF", "lineWidth": 6,
                    "caption": "台灯", "captionColor": "#332200", "captionSize": 36}]},
  "Shelf": {"art": [{"box": [0, 0, 180, 240], "fill": "#6B4A2B", "line": "#C0A080", "lineWidth": 4, "caption": "书架"}],
    "children": [{"name": "diary", "symbol": "Diary", "x": 20, "y": 150, "scaleX": 0.5, "scaleY": 0.5}]},
  "Diary": {"art": [{"box": [0, 0, 160, 160], "fill": "#3366CC", "caption": "日记", "captionSize": 48}]}
}})";

constexpr int kTolerance = 8;  // per channel: room for another FreeType's anti-aliasing
const std::string kGolden = VELTRANA_TEST_DIR "/fixtures/frontend/room_scene.png";

// Converting to RGBA32 gives both pictures the same pixel layout, whatever format the PNG was
// decoded to. A file that cannot be loaded gives null, which the caller has to check.
SurfacePtr loadRgba(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

class ScreenshotTest : public rt::testing::RuntimeFixture {};

TEST_F(ScreenshotTest, TheRoomSceneMatchesItsStoredPicture) {
  start(kScene);
  stage().addChild(runtime->symbols().create("Room"));
  const std::string shot = ::testing::TempDir() + "/room_scene.png";
  ASSERT_TRUE(Screenshot::save(*runtime, shot));
  // The copy happens before the comparison, so an updating run compares the new picture with
  // itself. Look at the picture before keeping it; copy_file throws if it cannot write.
  const char* update = std::getenv("VELTRANA_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") std::filesystem::copy_file(shot, kGolden, std::filesystem::copy_options::overwrite_existing);

  SurfacePtr actual = loadRgba(shot);
  SurfacePtr golden = loadRgba(kGolden);
  ASSERT_TRUE(actual);
  ASSERT_TRUE(golden) << kGolden << " is missing: run once with VELTRANA_UPDATE_GOLDEN=1";
  // The loop takes its bounds from the new picture and reads the stored one at the same
  // coordinates, so the sizes must agree first.
  ASSERT_EQ(actual->w, golden->w);
  ASSERT_EQ(actual->h, golden->h);
  int off = 0;
  for (int y = 0; y < actual->h; ++y)
    for (int x = 0; x < actual->w; ++x)
      if (!picture::pixelAt(*actual, x, y).near(picture::pixelAt(*golden, x, y), kTolerance)) {
        // The increment comes after the test, so the details are printed for the first difference
        // while the later ones are just counted.
        if (off++ == 0)
          ADD_FAILURE() << "first difference at (" << x << ", " << y << "): " << picture::pixelAt(*actual, x, y)
                        << " instead of " << picture::pixelAt(*golden, x, y);
      }
  EXPECT_EQ(off, 0) << "pixels beyond the tolerance; the new picture is " << shot;
}

TEST_F(ScreenshotTest, AnUnwritablePathFailsWithoutACrash) {
  ::testing::internal::CaptureStderr();
  // The folder does not exist, so the save fails whatever rights the user has.
  EXPECT_FALSE(Screenshot::save(*runtime, "/nonexistent-folder/shot.png"));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("/nonexistent-folder/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace frontend

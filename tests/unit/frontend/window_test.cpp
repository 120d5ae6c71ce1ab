/*
 * Runs the real window and game loop against a private X server and checks the pixels, the click
 * position and the shutdown. Input is pushed into SDL's event queue, the loop is stepped until the
 * expected effect shows or time runs out, and the result is read from the window's renderer or
 * from listeners on the runtime. A separate test checks the message given when there is no
 * display.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/XvfbServer.h"
#include "frontend/sdl/GameLoop.h"
#include "frontend/sdl/Window.h"
#include "runtime/display/Sprite.h"
#include "runtime/system/System.h"
#include "support/RuntimeFixture.h"

namespace frontend {
namespace {

// Milliseconds allowed for one wait; each runUntil call starts its own count, and a wait ends as
// soon as its condition holds.
constexpr int kSettleMs = 3000;

// The real window on a private X server: it opens, shows the stage with bands, answers a click and closes.
class WindowTest : public rt::testing::RuntimeFixture {
 protected:
  // The environment must point at the new server before a window is opened. Clearing the Wayland
  // and driver variables keeps SDL from choosing another display. After a skip, googletest still
  // calls TearDown, where resetting empty pointers does nothing.
  void SetUp() override {
    const std::string binary = xvfb::findXvfb();
    if (binary.empty()) GTEST_SKIP() << "Xvfb is not installed";
    server = std::make_unique<xvfb::Server>(binary);
    ASSERT_FALSE(server->display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", server->display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    RuntimeFixture::SetUp();
  }
  void TearDown() override {
    runtime.reset();
    server.reset();
  }

  // Runs passes of the loop until `done` holds or time is up.
  static bool runUntil(GameLoop& loop, const std::function<bool()>& done) {
    const Uint64 until = SDL_GetTicks64() + kSettleMs;
    while (SDL_GetTicks64() < until) {
      // A false step means the loop has ended, so the condition gets one last look instead of more
      // passes.
      if (!loop.step(static_cast<double>(SDL_GetTicks64()))) return done();
      if (done()) return true;
      SDL_Delay(10);
    }
    return false;
  }
  static SDL_Color windowPixel(Window& window, int x, int y) {
    Uint32 pixel = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(window.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    // In ARGB8888 red sits in bits 16 to 23: 0xFFCC2020 shifted right by 16 is 0xFFCC, and the
    // cast keeps 0xCC.
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel), 255};
  }
  // Coordinates are window pixels, not stage units. SDL copies the event into its queue, so the
  // local one may go out of scope.
  static void push(Window& window, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window.id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<xvfb::Server> server;
};

TEST_F(WindowTest, TheWindowShowsTheStageAnswersAClickAndSaysExitingOnClose) {
  auto backdrop = rt::make<rt::Sprite>();
  rt::ArtItem fill;
  fill.rect = {0, 0, 640, 960};
  fill.fill = 0xCC2020;
  backdrop->graphics.edit().push_back(fill);
  std::vector<rt::Point> downs;
  backdrop->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event& e) {
    auto& m = static_cast<rt::MouseEvent&>(e);
    downs.push_back({m.stageX, m.stageY});
  });
  stage().addChild(backdrop);
  bool exiting = false;
  runtime->system().application().addEventListener(rt::Event::EXITING, [&](rt::Event&) { exiting = true; });

  std::string error;
  // Set before opening so the test can see that Window::open leaves the variable as it found it.
  setenv("XCOMPOSEFILE", "/home/player/.XCompose", 1);
  auto window = Window::open({0.5, false, "Veltrana test"}, error);
  ASSERT_TRUE(window) << error;
  EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), "/home/player/.XCompose") << "the player's compose table is set back";
  unsetenv("XCOMPOSEFILE");
  GameLoop loop(*runtime, *window);
  // Frames are presented only when the picture changed, so wait for the picture itself.
  ASSERT_TRUE(runUntil(loop, [&] { return windowPixel(*window, 160, 240).r == 0xCC; })) << "the stage shows in the window";
  EXPECT_GE(loop.framesDrawn(), 1u);

  SDL_SetWindowSize(window->handle(), 480, 480);  // now 80-pixel bands left and right
  // At 480 by 480 the scale is 480 / 960 = 0.5, so the stage is 320 wide and each band (480 - 320)
  // / 2 = 80. The fit is awaited before the pixels are.
  ASSERT_TRUE(runUntil(loop, [&] { return window->fit().x == 80; }));
  ASSERT_TRUE(runUntil(loop, [&] { return windowPixel(*window, 40, 240).r == 0 && windowPixel(*window, 240, 240).r == 0xCC; }))
      << "a band on the left, the stage fitted beside it";

  push(*window, SDL_MOUSEBUTTONDOWN, 80 + 160, 240);
  push(*window, SDL_MOUSEBUTTONUP, 80 + 160, 240);
  ASSERT_TRUE(runUntil(loop, [&] { return !downs.empty(); })) << "the click reached the stage";
  // (240 - 80) / 0.5 = 320 and 240 / 0.5 = 480. One window pixel spans two stage units, hence the
  // tolerance of 2.
  EXPECT_NEAR(downs[0].x, 320, 2);
  EXPECT_NEAR(downs[0].y, 480, 2);

  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = window->id();
  SDL_PushEvent(&close);
  // A single step must both handle the close and end the loop, with the exiting event already sent
  // when it returns.
  EXPECT_FALSE(loop.step(static_cast<double>(SDL_GetTicks64())));
  EXPECT_TRUE(exiting);
}

TEST(WindowWithoutDisplayTest, NoDisplayGivesOneClearMessage) {
  const char* display = std::getenv("DISPLAY");
  // Copied because the pointer from getenv may no longer be valid once the variable is unset.
  const std::string kept = display ? display : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  std::string error;
  EXPECT_FALSE(Window::open({}, error));
  EXPECT_EQ(error, Window::kNoDisplay);
  if (display) setenv("DISPLAY", kept.c_str(), 1);
}

}  // namespace
}  // namespace frontend

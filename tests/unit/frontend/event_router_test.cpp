/*
 * Feeds hand-built SDL events to an EventRouter and checks what the runtime's listeners hear, what
 * handle() returns and whether a redraw is asked for. The fixture's listeners, on a stage-sized
 * sprite and on the application, write what they hear into two logs, which the tests compare in
 * order. Touches go through a StageFit from window to stage coordinates and are compared after a
 * frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/sdl/EventRouter.h"
#include "runtime/display/Sprite.h"
#include "runtime/system/System.h"
#include "support/RuntimeFixture.h"

namespace frontend {
namespace {

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

class EventRouterTest : public rt::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // The tests that loop over cases call SetUp again on the same fixture object, so the logs must
    // be emptied here or one case would see the entries of the last.
    touches.clear();
    life.clear();
    auto pad = rt::make<rt::Sprite>();
    // The fill covers the whole 640 by 960 stage, so a touch anywhere on it has artwork to land
    // on.
    rt::ArtItem fill;
    fill.rect = {0, 0, 640, 960};
    fill.fill = 0x000000;
    pad->graphics.edit().push_back(fill);
    for (const char* type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_MOVE, rt::MouseEvent::MOUSE_UP})
      pad->addEventListener(type, [this](rt::Event& e) {
        auto& m = static_cast<rt::MouseEvent&>(e);
        touches.push_back(e.type() + " " + std::to_string(static_cast<int>(m.stageX)) + "," +
                          std::to_string(static_cast<int>(m.stageY)));
      });
    stage().addChild(pad);
    for (const char* type : {rt::Event::ACTIVATE, rt::Event::DEACTIVATE, rt::Event::EXITING})
      runtime->system().application().addEventListener(type, [this](rt::Event& e) { life.push_back(e.type()); });
  }
  std::vector<std::string> touches;
  std::vector<std::string> life;
};

// The wide fit has scale 1, so window x 420 less the 320 band is stage x 100. The half fit has
// scale 0.5 and no bands, so 160,240 becomes 320,480. The right button's press must leave no
// entry.
TEST_F(EventRouterTest, TheLeftButtonAndThePointerAreTouchesInStageCoordinates) {
  EventRouter router(*runtime);
  const StageFit wide = StageFit::fit(1280, 960);  // 320-pixel bands left and right
  router.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 420, 100), wide);
  router.handle(mouseMotion(520, 200), wide);
  router.handle(mouseButton(SDL_MOUSEBUTTONUP, 620, 300), wide);
  router.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 420, 100, SDL_BUTTON_RIGHT), wide);
  const StageFit half = StageFit::fit(320, 480);
  router.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 160, 240), half);
  frame();
  EXPECT_EQ(touches, (std::vector<std::string>{"mouseDown 100,100", "mouseMove 200,200", "mouseUp 300,300",
                                               "mouseDown 320,480"}));
}

TEST_F(EventRouterTest, MinimisingOrLosingFocusDeactivatesAndComingBackActivates) {
  struct Case {
    std::vector<SDL_WindowEventID> events;
    std::vector<std::string> heard;
    bool activeAfter;
  };
  // Lost focus followed by minimising counts as one deactivation, and RESTORED does not end it
  // while the focus is still away. In the fourth case two events bring the window back, yet only
  // one "activate" may be heard.
  const Case cases[] = {
      {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {"deactivate", "activate"}, true},
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {"deactivate", "activate"}, true},
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {"deactivate"}, false},
      {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}, {"deactivate", "activate"}, true},
      {{SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_MOVED}, {}, true},
  };
  for (const Case& c : cases) {
    SetUp();
    EventRouter router(*runtime);
    for (SDL_WindowEventID id : c.events) EXPECT_TRUE(router.handle(windowEvent(id), {}));
    EXPECT_EQ(life, c.heard);
    EXPECT_EQ(runtime->system().active(), c.activeAfter);
  }
}

// A false return from handle() is the signal to stop the loop; closing the window and SDL_QUIT
// must both give it, after a single "exiting".
TEST_F(EventRouterTest, ClosingTheWindowSaysExitingAndEndsTheLoop) {
  for (bool quit : {false, true}) {
    SetUp();
    EventRouter router(*runtime);
    SDL_Event e = windowEvent(SDL_WINDOWEVENT_CLOSE);
    if (quit) e.type = SDL_QUIT;
    EXPECT_FALSE(router.handle(e, {}));
    EXPECT_EQ(life, std::vector<std::string>{"exiting"});
  }
}

// takeRedraw() clears the request as it reports it, so the second call after one resize returns
// false.
TEST_F(EventRouterTest, AnUncoveredOrResizedWindowAsksForOneRedraw) {
  EventRouter router(*runtime);
  EXPECT_FALSE(router.takeRedraw());
  router.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), {});
  EXPECT_TRUE(router.takeRedraw());
  EXPECT_FALSE(router.takeRedraw());
}

}  // namespace
}  // namespace frontend

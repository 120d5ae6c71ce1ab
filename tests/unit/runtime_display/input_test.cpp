/*
 * Builds small trees of filled sprites on a stage, feeds touches to the runtime's input and checks
 * which object gets the event, in what order and with which coordinates. Listeners append a tag to
 * one shared log string, and comparing the whole string shows wrong order, repeats and omissions
 * at once. Further tests remove listeners, owners or whole branches while a dispatch is running,
 * or destroy them between two taps, to pin down the lifetime rules. Enter-frame listeners are
 * checked through the same log.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/ListenerSet.h"
#include "runtime/display/MovieClip.h"
#include "support/RuntimeFixture.h"

namespace rt {
namespace {

// The rectangle starts at 0,0 in the sprite's own space, while x and y place the sprite in its
// parent: box("right", 200, 0) covers x 200 to 300 of the stage. The fill matters, because an
// outline alone takes no touches.
std::shared_ptr<Sprite> box(const char* name, double x, double y, double w = 100, double h = 100) {
  auto s = make<Sprite>();
  s->name = name;
  s->x = x;
  s->y = y;
  ArtItem fill;
  fill.rect = {0, 0, w, h};
  fill.fill = 0x336699;
  s->graphics.edit().push_back(fill);
  return s;
}

class InputTest : public testing::RuntimeFixture {
 protected:
  // Presses without releasing, then runs a frame, so the caller can read the log as soon as this
  // returns.
  void tap(double x, double y) {
    runtime->input().touchDown({x, y});
    frame();
  }
  std::string log;
  // The tag is copied into the closure, but the log is reached through the fixture. The returned
  // id is what removeEventListener needs.
  ListenerId logOn(EventDispatcher& on, const std::string& tag, const char* type = MouseEvent::MOUSE_DOWN) {
    return on.addEventListener(type, [this, tag](Event&) { log += tag + " "; });
  }
};

TEST_F(InputTest, HitTestingPicksTheTopmostObjectThatTakesTouches) {
  struct Case {
    const char* what;
    std::function<void(Sprite& top, Sprite& bottom, Sprite& holder)> arrange;
    const char* target;
  };
  // top covers 50 to 150 and bottom 0 to 100 on both axes, so the probe at 75,75 lies in both and
  // each change decides which one answers.
  const Case cases[] = {
      {"topmost wins", [](Sprite&, Sprite&, Sprite&) {}, "top"},
      {"alpha 0 still takes the touch", [](Sprite& t, Sprite&, Sprite&) { t.alpha = 0; }, "top"},
      {"fill alpha 0 still takes the touch", [](Sprite& t, Sprite&, Sprite&) { t.graphics.edit()[0].fillAlpha = 0; }, "top"},
      {"hidden never does", [](Sprite& t, Sprite&, Sprite&) { t.visible = false; }, "bottom"},
      {"hidden parent hides its children", [](Sprite&, Sprite&, Sprite& h) { h.visible = false; }, "stage"},
      {"not mouseEnabled lets it through", [](Sprite& t, Sprite&, Sprite&) { t.mouseEnabled = false; }, "bottom"},
      {"no mouseChildren: the container takes it", [](Sprite&, Sprite&, Sprite& h) { h.mouseChildren = false; }, "holder"},
      {"an outline alone does not", [](Sprite& t, Sprite&, Sprite&) { t.graphics.edit()[0].fill.reset(); t.graphics.edit()[0].line = 0xFFFFFF; }, "bottom"},
  };
  for (const auto& c : cases) {
    auto holder = make<Sprite>();
    holder->name = "holder";
    auto bottom = box("bottom", 0, 0);
    auto top = box("top", 50, 50);
    holder->addChild(bottom);
    holder->addChild(top);
    stage().addChild(holder);
    c.arrange(*top, *bottom, *holder);
    DisplayObject* hit = stage().hitTarget({75, 75});
    // With nothing else to hit, the stage itself is the target; it is recognised by address, so
    // its name plays no part.
    EXPECT_EQ(hit == &stage() ? "stage" : hit->name, c.target) << c.what;
    stage().removeChildren();
  }
}

TEST_F(InputTest, EventsBubbleFromTargetToStageInOrder) {
  auto root = box("root", 0, 0, 640, 960);
  auto panel = box("panel", 100, 100);
  // Offsets add up through the parents: the button starts at 100 + 10 = 110 and ends at 130, so a
  // tap at 115,115 lands on it.
  auto button = box("button", 10, 10, 20, 20);
  stage().addChild(root);
  root->addChild(panel);
  panel->addChild(button);
  logOn(stage(), "stage");
  logOn(*root, "root");
  logOn(*panel, "panel");
  logOn(*button, "button");
  logOn(*button, "button2");
  tap(115, 115);
  EXPECT_EQ(log, "button button2 panel root stage ");

  log.clear();
  // This listener is registered after the one that logs "panel", so that tag still appears; root
  // and stage, further up the path, stay silent.
  panel->addEventListener(MouseEvent::MOUSE_DOWN, [](Event& e) { e.stopPropagation(); });
  tap(115, 115);
  EXPECT_EQ(log, "button button2 panel ");

  log.clear();
  // Inside root's 640 by 960 but outside the panel, which ends at 200, so bubbling starts at root.
  tap(600, 900);
  EXPECT_EQ(log, "root stage ");
}

TEST_F(InputTest, LocalCoordinatesFollowScaleAndNesting) {
  auto panel = box("panel", 100, 200);
  panel->scaleX = panel->scaleY = 2;
  stage().addChild(panel);
  double lx = -1, ly = -1;
  panel->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
    auto& m = static_cast<MouseEvent&>(e);
    lx = m.localX;
    ly = m.localY;
  });
  // Local coordinates undo the position first and then the scale: (140 - 100) / 2 = 20 and (260 -
  // 200) / 2 = 30.
  tap(140, 260);
  EXPECT_DOUBLE_EQ(lx, 20);
  EXPECT_DOUBLE_EQ(ly, 30);
  EXPECT_DOUBLE_EQ(panel->width(), 200);
  // Setting a width works through the scale: the art is 100 wide, so 50 gives 50 / 100 = 0.5.
  panel->setWidth(50);
  EXPECT_DOUBLE_EQ(panel->scaleX, 0.5);
}

TEST_F(InputTest, AHandlerMayRemoveItsOwnAncestorAndScene) {
  auto scene = box("scene", 0, 0, 640, 960);
  auto popup = box("popup", 100, 100);
  auto button = box("button", 0, 0, 50, 50);
  stage().addChild(scene);
  scene->addChild(popup);
  popup->addChild(button);
  // Weak pointers observe without owning. The handler drops the test's own strong references, so
  // whatever still keeps the objects alive has to be the dispatch.
  std::weak_ptr<DisplayObject> watchScene = scene, watchButton = button;
  button->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) {
    stage().removeChild(scene.get());
    scene.reset();
    popup.reset();
    button.reset();
    // Uses the closure after the button it was registered on has been let go, so the closure must
    // outlive those resets.
    log += "removed ";
  });
  logOn(stage(), "stage");
  tap(110, 110);
  EXPECT_EQ(log, "removed stage ") << "the path is fixed when the dispatch starts";
  EXPECT_TRUE(watchScene.expired());
  EXPECT_TRUE(watchButton.expired());
}

TEST_F(InputTest, ListenersRemovedMidDispatchAreNotCalledAndDeadOwnersAreSkipped) {
  auto target = box("target", 0, 0);
  stage().addChild(target);
  // Captured by reference, because the id is known only after the first listener has been
  // registered.
  ListenerId second = 0;
  target->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) {
    log += "first ";
    target->removeEventListener(second);
  });
  second = logOn(*target, "second");

  // A local struct cannot reach the fixture's log, so it is handed a pointer to it.
  struct Owner : Sprite {
    explicit Owner(std::string* out) : out(out) {}
    void onDown(MouseEvent&) { *out += "owner "; }
    std::string* out;
  };
  auto owner = make<Owner>(&log);
  target->addEventListener(MouseEvent::MOUSE_DOWN, owner.get(), &Owner::onDown);
  tap(10, 10);
  EXPECT_EQ(log, "first owner ");

  log.clear();
  std::weak_ptr<Owner> watch = owner;
  // The member listener was registered with a raw pointer. After this the target still has the
  // entry, and the next tap must pass over it. That tap also removes the id in second once more,
  // which must do no harm.
  owner.reset();
  EXPECT_TRUE(watch.expired()) << "a listener does not keep its owner alive";
  tap(10, 10);
  EXPECT_EQ(log, "first ");
}

TEST_F(InputTest, RollOutWhenThePointerLeavesAndUpAfterMoves) {
  auto left = box("left", 0, 0);
  auto right = box("right", 200, 0);
  stage().addChild(left);
  stage().addChild(right);
  logOn(*left, "left-out", MouseEvent::ROLL_OUT);
  logOn(*right, "right-up", MouseEvent::MOUSE_UP);
  logOn(stage(), "move", MouseEvent::MOUSE_MOVE);
  // The press is on left, yet the release goes to right, the object under the pointer by then.
  // Leaving left is reported before the stage hears of the move that caused it. All four inputs
  // come before a single frame and must keep their order.
  runtime->input().touchDown({50, 50});
  runtime->input().touchMove({60, 50});
  runtime->input().touchMove({250, 50});
  runtime->input().touchUp({250, 50});
  frame();
  EXPECT_EQ(log, "move left-out move right-up ");
}

TEST_F(InputTest, EnterFrameListenersRunInRegistrationOrderBeforeClipsAdvance) {
  auto a = make<MovieClip>();
  auto b = make<MovieClip>();
  // Registering b, a, b shows that the order runs across objects and is not grouped by object.
  // Neither clip is on the stage.
  logOn(*b, "b", Event::ENTER_FRAME);
  logOn(*a, "a", Event::ENTER_FRAME);
  ListenerId id = logOn(*b, "b2", Event::ENTER_FRAME);
  frame();
  EXPECT_EQ(log, "b a b2 ");
  b->removeEventListener(id);
  // Destroying a clip is enough to end its enter-frame listener; only b's first one is left to
  // log.
  a.reset();
  log.clear();
  frame();
  EXPECT_EQ(log, "b ");
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

TEST_F(InputTest, AListenerSetTakesItsListenersOffAndSkipsTargetsThatDied) {
  struct Owner : Sprite {
    void onDown() { ++downs; }
    int downs = 0;
  };
  auto owner = make<Owner>();
  auto kept = box("kept", 0, 0);
  auto gone = box("gone", 200, 0);
  stage().addChild(kept);
  {
    ListenerSet set;
    set.add(*kept, MouseEvent::MOUSE_DOWN, owner.get(), &Owner::onDown);
    set.add(*gone, MouseEvent::MOUSE_DOWN, owner.get(), &Owner::onDown);
    tap(10, 10);
    EXPECT_EQ(owner->downs, 1);
    // The set still has an entry for this target when it dies, so clear must skip it and still
    // take the listener off kept.
    gone.reset();
    set.clear();
    tap(10, 10);
    EXPECT_EQ(owner->downs, 1);
    // Added again so that the end of the scope, not clear, has to remove it.
    set.add(*kept, MouseEvent::MOUSE_DOWN, owner.get(), &Owner::onDown);
  }
  tap(10, 10);
  EXPECT_EQ(owner->downs, 1) << "dropped with the set";
}

}  // namespace
}  // namespace rt

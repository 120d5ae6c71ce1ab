/*
 * Plays clips built from a small JSON library frame by frame and checks where the playhead stands,
 * which frame scripts ran and which children exist. A logging clip writes the number of each frame
 * whose script runs, so one string shows both the order and any script that ran twice or not at
 * all. Gotos take effect inside the call, while ordinary playing needs a frame step and a place on
 * the stage. The later tests cover children bound to frame ranges and a clip that destroys itself
 * while it is being stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "support/RuntimeFixture.h"

namespace rt {
namespace {

// In Holder, early and late split the four frames between them, while always has no range and so
// stays on every frame.
constexpr const char* kLibrary = R"({"symbols":{
  "Five": {"frames": 5, "labels": {"mid": 3}},
  "Dot": {"art": [{"box": [0, 0, 10, 10], "fill": "#FF0000"}]},
  "Holder": {"frames": 4, "children": [
    {"name": "early", "symbol": "Dot", "frames": [1, 2]},
    {"name": "late", "symbol": "Dot", "frames": [3, 4], "x": 5},
    {"name": "always", "symbol": "Dot"}]},
  "Stopper": {"frames": 3, "scripts": {"2": ["stop"]}}
}})";

// Logs the frame each script runs on.
class LoggingClip : public MovieClip {
 public:
  // A case that adds a script to a frame replaces the one set here, which is why the replacements
  // log their own number.
  LoggingClip() : MovieClip("Five") {
    for (int f = 1; f <= 5; ++f) addFrameScript(f, [this, f] { log += std::to_string(f); });
  }
  std::string log;
};

class TimelineTest : public testing::RuntimeFixture {
 protected:
  // The library must be loaded before a LoggingClip is built, since its constructor asks for
  // "Five" by name.
  void SetUp() override { start(kLibrary); }
};

struct ScriptCase {
  const char* what;
  std::function<void(LoggingClip&)> arrange;
  int frames;
  const char* log;
  int endFrame;
  bool playing;
};

TEST_F(TimelineTest, FrameScriptsRunOnEntryAndGotoMovesAtOnce) {
  // The script of frame 1 logs before the first advance, so six frames give seven digits: 1, then
  // 2 3 4 5, then 1 2 after the wrap.
  const ScriptCase cases[] = {
      {"plays on and wraps to frame 1, running its script again", [](LoggingClip&) {}, 6, "1234512", 2, true},
      {"gotoAndPlay by label inside a script", [](LoggingClip& c) {
         // The first frame logs 1 and 2, and the goto to "mid" logs 3 within that same step; the
         // second frame advances to 4.
         c.addFrameScript(2, [&c] { c.log += "2"; c.gotoAndPlay("mid"); });
       }, 2, "1234", 4, true},
      {"gotoAndStop inside a script runs the target's script before returning", [](LoggingClip& c) {
         // The "!" comes after the second 1, which proves that the target's script ran inside the
         // goto call. The clip then stays stopped for the rest of the four frames.
         c.addFrameScript(3, [&c] { c.log += "3"; c.gotoAndStop(1); c.log += "!"; });
       }, 4, "1231!", 1, false},
      {"stop in a script holds the frame", [](LoggingClip& c) {
         c.addFrameScript(2, [&c] { c.log += "2"; c.stop(); });
       }, 5, "12", 2, false},
      {"a goto to the current frame reruns nothing", [](LoggingClip& c) {
         // The stop takes effect although the script is not run again; a rerun would call this
         // goto without end.
         c.addFrameScript(2, [&c] { c.log += "2"; c.gotoAndStop(2); });
       }, 3, "12", 2, false},
      {"unknown label leaves the clip where it is", [](LoggingClip& c) {
         // The failed goto does not stop the clip either, so the second frame advances to 3.
         c.addFrameScript(2, [&c] { c.log += "2"; c.gotoAndStop("nowhere"); });
       }, 2, "123", 3, true},
  };
  for (const auto& c : cases) {
    auto clip = make<LoggingClip>();
    stage().addChild(clip);
    c.arrange(*clip);
    frame(c.frames);
    EXPECT_EQ(clip->log, c.log) << c.what;
    EXPECT_EQ(clip->currentFrame(), c.endFrame) << c.what;
    EXPECT_EQ(clip->isPlaying(), c.playing) << c.what;
    stage().removeChild(clip.get());
  }
}

// The frame step keeps its list of playing clips between frames; every change between two frames that decides
// which clips play shows in the next one.
TEST_F(TimelineTest, ChangesBetweenFramesDecideWhichClipsPlayInTheNext) {
  struct Case {
    const char* what;
    bool playing;  // at frame 2, from before the first frame
    bool onStage;
    std::function<void(Sprite& layer, const std::shared_ptr<LoggingClip>& clip)> change;
    int endFrame;  // after the second frame
  };
  // Every case ends on 3 because the clip advances from 2 in exactly one of the two frames: the
  // second when the change starts it, the first when the change halts it.
  const Case cases[] = {
      {"a stopped clip started", false, true, [](Sprite&, const auto& c) { c->play(); }, 3},
      {"a playing clip stopped", true, true, [](Sprite&, const auto& c) { c->stop(); }, 3},
      {"a playing clip put on the stage", true, false, [](Sprite& l, const auto& c) { l.addChild(c); }, 3},
      {"a playing clip taken off", true, true, [](Sprite& l, const auto& c) { l.removeChild(c.get()); }, 3},
  };
  for (const auto& c : cases) {
    auto layer = make<Sprite>();
    stage().addChild(layer);
    auto clip = make<LoggingClip>();
    c.playing ? clip->gotoAndPlay(2) : clip->gotoAndStop(2);
    if (c.onStage) layer->addChild(clip);
    frame();
    c.change(*layer, clip);
    frame();
    EXPECT_EQ(clip->currentFrame(), c.endFrame) << c.what;
    stage().removeChild(layer.get());
  }
}

TEST_F(TimelineTest, GotoFromCodeClampsAndLabelsReadBack) {
  auto clip = make<LoggingClip>();
  // Out-of-range numbers go to the nearest end: 99 becomes 5 and -3 becomes 1.
  clip->gotoAndStop(99);
  EXPECT_EQ(clip->currentFrame(), 5);
  clip->gotoAndStop(-3);
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->gotoAndStop("mid");
  EXPECT_EQ(clip->currentLabel(), "mid");
  clip->nextFrame();
  EXPECT_EQ(clip->currentLabel(), "mid");  // the nearest label at or before
  // The leading 1 is the script of the starting frame; the others are the frames reached by the
  // four moves, none of which needed a frame step.
  EXPECT_EQ(clip->log, "15134");
}

TEST_F(TimelineTest, ClipsOffStageDoNotAdvanceAndDataScriptsRun) {
  auto offStage = make<LoggingClip>();
  auto stopper = runtime->symbols().create("Stopper");
  stage().addChild(stopper);
  // Three steps would take a playing clip past frame 2, so standing there shows that the stop from
  // the library data held.
  frame(3);
  EXPECT_EQ(offStage->currentFrame(), 1);
  auto* clip = dynamic_cast<MovieClip*>(stopper.get());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->currentFrame(), 2);
  EXPECT_FALSE(clip->isPlaying());
}

TEST_F(TimelineTest, PerFrameChildrenAreBuiltAndRemovedWithTheirRange) {
  auto holder = std::dynamic_pointer_cast<MovieClip>(runtime->symbols().create("Holder"));
  ASSERT_TRUE(holder);
  stage().addChild(holder);
  auto names = [&] {
    std::string s;
    for (const auto& c : holder->children()) s += c->name + " ";
    return s;
  };
  // The children of frame 1 are there before any frame has run.
  EXPECT_EQ(names(), "early always ");
  DisplayObject* always = holder->getChildByName("always");
  frame();
  EXPECT_EQ(names(), "early always ");
  frame();
  EXPECT_EQ(names(), "late always ");  // built in declaration order, under later ones
  EXPECT_EQ(holder->getChildByName("late")->x, 5);
  EXPECT_EQ(holder->getChildByName("always"), always);  // present on both frames: the same instance

  // Taken away on frame 3 although its range also covers 4, so the next step must not bring it
  // back.
  holder->removeChild(holder->getChildByName("late"));
  frame();
  EXPECT_EQ(names(), "always ") << "removed by code: stays away within its range";
  // Wraps from 4 to 1, where the range of early begins anew.
  frame();
  EXPECT_EQ(names(), "early always ");
  // The removal lasts only until the range is left: entering it again builds late once more.
  holder->gotoAndStop(3);
  EXPECT_EQ(names(), "late always ");
}

TEST_F(TimelineTest, ChildrenExistBeforeTheDerivedConstructorBody) {
  struct Derived : MovieClip {
    // The base constructor builds the children, so a derived constructor can look them up by name.
    Derived() : MovieClip("Holder") { found = getChildByName("early") != nullptr; }
    bool found = false;
  };
  EXPECT_TRUE(make<Derived>()->found);
}

TEST_F(TimelineTest, AScriptMayRemoveItsOwnClipMidTick) {
  auto parent = make<MovieClip>();
  stage().addChild(parent);
  auto clip = make<LoggingClip>();
  parent->addChild(clip);
  // The script drops the last outside references to its own clip and to the parent while both are
  // being stepped, so the step itself must keep them alive until it is done.
  clip->addFrameScript(2, [&] {
    stage().removeChild(parent.get());
    parent.reset();
    clip.reset();
  });
  // Child 0 is the parent; watching it shows that nothing holds on to it once the frame is over.
  auto watch = std::weak_ptr<DisplayObject>(stage().getChildAt(0)->self());
  frame();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(stage().numChildren(), 0);
}

}  // namespace
}  // namespace rt

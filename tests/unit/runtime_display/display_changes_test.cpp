/*
 * Checks that the DisplayChanges generation moves when the visible picture changes and stays put
 * when it does not. A lamp clip, a text and an empty sprite on the stage are altered one way at a
 * time, with the generation read before and after. Only a difference between the two readings
 * counts, not its size. A second test lets frames run, to cover changes that come from playback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "runtime/display/DisplayChanges.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "support/RuntimeFixture.h"

namespace rt {
namespace {

// A lamp whose frames 1 and 2 show one picture and frame 3 another.
constexpr const char* kLibrary = R"({"symbols": {
  "Lamp": {"frames": 3, "art": [
    {"box": [0, 0, 50, 50], "frames": [1, 2], "fill": "#FFCC00"},
    {"box": [0, 0, 50, 50], "frames": [3, 3], "fill": "#332200"}]}
}})";

class DisplayChangesTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    start(kLibrary);
    lamp = std::static_pointer_cast<MovieClip>(runtime->symbols().create("Lamp"));
    // Held on frame 1, so that ticking frames changes nothing until a test calls play.
    lamp->stop();
    stage().addChild(lamp);
    text = make<TextField>();
    text->setText("十秒");
    stage().addChild(text);
    other = make<Sprite>();
    // The order of adding matters to the child index cases: the lamp is at 0, the text at 1 and
    // this sprite at 2, the top.
    stage().addChild(other);
  }

  std::shared_ptr<MovieClip> lamp;
  std::shared_ptr<TextField> text;
  std::shared_ptr<Sprite> other;
};

TEST_F(DisplayChangesTest, WhatChangesThePictureMarksTheDisplayChangedAndNothingElseDoes) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool marks;
  };
  // The lambdas capture the fixture and not its objects, so they reach the lamp, text and sprite
  // made anew for their case.
  const Case cases[] = {
      {"a move", [this] { lamp->x += 3; }, true},
      {"a scale", [this] { lamp->scaleY = 2; }, true},
      {"an alpha", [this] { lamp->alpha = 0.5; }, true},
      {"hiding", [this] { lamp->visible = false; }, true},
      {"a colour", [this] { lamp->colorTransform.edit().redMultiplier = 0; }, true},
      {"code-drawn art", [this] { other->graphics.edit().push_back({}); }, true},
      {"a frame of another picture", [this] { lamp->gotoAndStop(3); }, true},
      {"a new child", [this] { other->addChild(make<Sprite>()); }, true},
      {"a child removed", [this] { stage().removeChild(other.get()); }, true},
      {"a child moved to the top", [this] { stage().setChildIndex(lamp.get(), 2); }, true},
      {"a new text", [this] { text->setText("九秒"); }, true},
      {"the text as markup", [this] { text->setHtmlText("十秒"); }, true},
      {"a text box", [this] { text->setWidth(300); }, true},
      {"the same position", [this] { lamp->x = lamp->x; }, false},
      {"the same alpha and visibility", [this] { lamp->alpha = 1; lamp->visible = true; }, false},
      {"the same colour", [this] { lamp->colorTransform = ColorTransform{}; }, false},
      {"a frame of the same picture", [this] { lamp->gotoAndStop(2); }, false},
      {"the same text again", [this] { text->setText("十秒"); }, false},
      {"a child already on top", [this] { stage().setChildIndex(other.get(), 2); }, false},
      {"a hidden clip's new picture and a hidden text", [this] {
         lamp->visible = false;
         text->visible = false;
         // Hiding the two has already moved the generation, which is why the case as a whole is
         // expected to mark. This second reading isolates what follows: a new picture and a new
         // text on hidden objects must not count.
         const auto hidden = DisplayChanges::generation();
         lamp->gotoAndStop(3);
         text->setText("九秒");
         EXPECT_EQ(DisplayChanges::generation(), hidden);
       }, true},
      {"a clip off the display list", [this] {
         stage().removeChild(lamp.get());
         // Read after the removal, which itself marks, so that only the frame change on the
         // detached clip is tested.
         const auto off = DisplayChanges::generation();
         lamp->gotoAndStop(3);
         EXPECT_EQ(DisplayChanges::generation(), off);
       }, true},
      {"a name, touches, play and stop", [this] {
         lamp->name = "lamp";
         lamp->mouseEnabled = false;
         // No frame is ticked between play and stop, so the lamp keeps its picture.
         lamp->play();
         lamp->stop();
       }, false},
  };
  for (const Case& c : cases) {
    // Restores the starting state, since a case such as hiding the lamp would spoil the next.
    // Set-up changes the display too, so the first reading has to come after it.
    TearDown();
    SetUp();
    const auto before = DisplayChanges::generation();
    c.change();
    EXPECT_EQ(DisplayChanges::generation() != before, c.marks) << c.what;
  }
}

TEST_F(DisplayChangesTest, AStillStageTicksWithoutChangesWhileAPlayingClipWithNewPicturesMarksThem) {
  // Keeps the first tick after set-up out of the measurement.
  frame();
  auto before = DisplayChanges::generation();
  frame(10);
  EXPECT_EQ(DisplayChanges::generation(), before) << "nothing moves";
  lamp->play();
  frame();  // frame 2: the same picture
  EXPECT_EQ(DisplayChanges::generation(), before);
  frame();  // frame 3
  EXPECT_NE(DisplayChanges::generation(), before);
}

}  // namespace
}  // namespace rt

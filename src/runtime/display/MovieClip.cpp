/*
 * Plays a library definition's timeline: entering a frame swaps the art, brings the placed
 * children in line and then runs the frame's scripts. Steps and gotos that change the frame pass
 * through enterFrame, and a script may itself go to another frame, so the script runners compare
 * frame_ afterwards and give up when it moved. timelineChildren_ remembers by declaration index
 * what was placed, including places whose child is gone.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <cstdio>

#include "runtime/Runtime.h"
#include "runtime/display/DisplayChanges.h"
#include "runtime/library/SymbolDef.h"

namespace rt {

MovieClip::MovieClip() = default;

MovieClip::MovieClip(std::string_view symbolName) {
  if (Runtime::exists()) def_ = Runtime::current().library().find(symbolName);
  if (!def_) {
    std::fprintf(stderr, "library: no symbol %.*s; using an empty clip\n", static_cast<int>(symbolName.size()),
                 symbolName.data());
    return;
  }
  frameArt_ = &def_->artOn(1);
  // Scripts are not run here; they wait for constructed(), when a shared_ptr owns the clip and the
  // derived class is complete.
  syncTimelineChildren();
}

MovieClip::~MovieClip() = default;

// A clip without a definition counts as one frame, so gotos clamp to 1 and advance() does nothing.
int MovieClip::totalFrames() const { return def_ ? def_->frames : 1; }

std::string MovieClip::currentLabel() const { return def_ ? def_->labelAt(frame_) : std::string(); }

void MovieClip::constructed() { runScripts(); }

void MovieClip::setPlaying(bool playing) {
  if (playing == playing_) return;
  playing_ = playing;
  DisplayChanges::markTimelines();
}

void MovieClip::gotoAndPlay(int frame) {
  // Set before the frame is entered, so a stop() in the target frame's script has the last word.
  // Out-of-range frames are clamped: 99 in a ten-frame clip lands on 10. Going to the current
  // frame changes only the playing state and does not rerun its scripts.
  setPlaying(true);
  frame = std::clamp(frame, 1, totalFrames());
  if (frame != frame_) enterFrame(frame);
}

void MovieClip::gotoAndStop(int frame) {
  setPlaying(false);
  frame = std::clamp(frame, 1, totalFrames());
  if (frame != frame_) enterFrame(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) { gotoLabel(label, true); }
void MovieClip::gotoAndStop(std::string_view label) { gotoLabel(label, false); }

// An unknown label is logged and changes neither the frame nor the playing state.
bool MovieClip::gotoLabel(std::string_view label, bool andPlay) {
  auto frame = def_ ? def_->frameOfLabel(label) : std::nullopt;
  if (!frame) {
    std::fprintf(stderr, "clip %s: no frame label %.*s\n", def_ ? def_->name.c_str() : name.c_str(),
                 static_cast<int>(label.size()), label.data());
    return false;
  }
  if (andPlay)
    gotoAndPlay(*frame);
  else
    gotoAndStop(*frame);
  return true;
}

void MovieClip::nextFrame() { gotoAndStop(frame_ + 1); }
void MovieClip::prevFrame() { gotoAndStop(frame_ - 1); }

// Replaces an earlier class script for that frame. It does not run at once, even when the clip is
// already there.
void MovieClip::addFrameScript(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }

void MovieClip::advance() {
  if (!playing_ || totalFrames() <= 1) return;
  // Wraps after the last frame, so three frames play 1, 2, 3, 1.
  enterFrame(frame_ >= totalFrames() ? 1 : frame_ + 1);
}

// Frames of one picture hold equal art of their own: only a different picture is a change.
void MovieClip::showArt(const Art& art) {
  // Comparing addresses first avoids comparing the art itself when both frames share one object.
  // The first art shown marks nothing here.
  if (frameArt_ && frameArt_ != &art && *frameArt_ != art) pictureChanged();
  frameArt_ = &art;
}

void MovieClip::enterFrame(int frame) {
  // frame_ is set first because the steps below read it, and children come before scripts so that
  // a script can reach those placed on its frame.
  frame_ = frame;
  if (def_) showArt(def_->artOn(frame));
  syncTimelineChildren();
  runScripts();
}

// The data script first, then the class script; a goto in either ends the scripts of the frame it left.
void MovieClip::runScripts() {
  const int frame = frame_;
  runDataScript();
  if (frame_ != frame) return;
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  auto script = it->second;  // the script may replace itself
  script();
}

void MovieClip::runDataScript() {
  if (!def_) return;
  auto it = def_->scripts.find(frame_);
  if (it == def_->scripts.end()) return;
  const int frame = frame_;
  for (const auto& op : it->second) {
    using K = DataScriptOp::Kind;
    switch (op.kind) {
      case K::Stop: stop(); break;
      case K::Play: play(); break;
      case K::Hide: visible = false; break;
      case K::Show: visible = true; break;
      case K::Alpha: alpha = op.value; break;
      case K::TouchOff: mouseEnabled = mouseChildren = false; break;
      case K::Sound: if (Runtime::exists()) Runtime::current().playSound(op.name, op.value); break;
      case K::GotoAndPlay:
        // An empty name means the target is the number in value. The void cast gives both branches
        // of the conditional the same type.
        op.name.empty() ? gotoAndPlay(static_cast<int>(op.value)) : (void)gotoLabel(op.name, true);
        break;
      case K::GotoAndStop:
        op.name.empty() ? gotoAndStop(static_cast<int>(op.value)) : (void)gotoLabel(op.name, false);
        break;
    }
    // A goto to another frame has already run that frame's scripts, so the remaining operations
    // are dropped. A goto to the same frame lets them go on.
    if (frame_ != frame) return;
  }
}

// Children the library places on the current frame are built when their range is entered and removed when it is
// left; one that code removed stays away until its range is left.
void MovieClip::syncTimelineChildren() {
  if (!def_ || !Runtime::exists()) return;
  for (std::size_t i = 0; i < def_->children.size(); ++i) {
    const ChildDef& decl = def_->children[i];
    // A missing entry means not placed in this range; a null entry means placed but gone, or never
    // built. A child wanted on frames 3 to 5 is built on entering 3, kept on 4 and 5, and removed
    // on 6.
    auto it = timelineChildren_.find(i);
    const bool wanted = decl.frames.contains(frame_);
    if (!wanted && it != timelineChildren_.end()) {
      DisplayObject* child = it->second;
      // Erased before the removal, so childRemoved finds no entry to turn into null.
      timelineChildren_.erase(it);
      if (child) removeChild(child);
    } else if (wanted && it == timelineChildren_.end()) {
      auto child = buildChild(decl);
      // Recorded even when null, so a failed build is not tried again on each frame of the range.
      timelineChildren_[i] = child.get();
      if (!child) continue;
      addChildAt(child, insertIndexFor(i));
      // Runs after the child is added, so its first-frame scripts already find their parent.
      child->constructed();
    }
  }
}

std::shared_ptr<DisplayObject> MovieClip::buildChild(const ChildDef& decl) {
  auto& symbols = Runtime::current().symbols();
  auto child = decl.text ? symbols.buildText(*decl.text) : symbols.build(decl.symbol);
  if (!child) return nullptr;
  child->name = decl.name;
  child->x = decl.x;
  child->y = decl.y;
  child->scaleX = decl.scaleX;
  child->scaleY = decl.scaleY;
  // Applied after the scales, because the base setWidth and setHeight overwrite them when the
  // child has a size.
  if (decl.width) child->setWidth(*decl.width);
  if (decl.height) child->setHeight(*decl.height);
  child->alpha = decl.alpha;
  child->visible = decl.visible;
  return child;
}

// Finds the nearest earlier declaration whose child is still here and goes just above it, keeping
// declaration order from bottom to top. With 0 and 3 placed, number 2 goes right above 0; with no
// earlier one it goes to the bottom.
int MovieClip::insertIndexFor(std::size_t declIndex) const {
  for (auto it = timelineChildren_.lower_bound(declIndex); it != timelineChildren_.begin();) {
    --it;
    if (it->second) return getChildIndex(it->second) + 1;
  }
  return 0;
}

void MovieClip::childRemoved(DisplayObject& child) {
  for (auto& [index, placed] : timelineChildren_)
    if (placed == &child) placed = nullptr;
}

}  // namespace rt

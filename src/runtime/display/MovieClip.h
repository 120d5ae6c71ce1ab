#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {

struct SymbolDef;
struct ChildDef;

// A timeline clip. Frames count from 1. An authored clip takes its frames, labels, art, per-frame children
// and data scripts from its library symbol; a code clip has one frame.
class MovieClip : public Sprite {
 public:
  MovieClip();
  // Builds the symbol's frame-1 children at once, so a derived class finds them in its constructor.
  explicit MovieClip(std::string_view symbol);
  ~MovieClip() override;

  int currentFrame() const { return frame_; }
  int totalFrames() const;
  std::string currentLabel() const;
  bool isPlaying() const { return playing_; }
  const SymbolDef* symbol() const { return def_; }

  void play() { setPlaying(true); }
  void stop() { setPlaying(false); }
  // Moves at once: builds the target frame's children and runs its scripts before returning.
  // Unknown labels are reported and leave the clip where it is; numbers are clamped to the timeline.
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void nextFrame();
  void prevFrame();

  // Class frame script, run on entering `frame` after the frame's data script. A second call replaces it.
  void addFrameScript(int frame, std::function<void()> script);

  // One frame of play (called by the frame tick): a playing clip moves on and wraps past its last frame.
  void advance();

  const Art* frameArt() const override { return frameArt_; }
  MovieClip* asClip() override { return this; }
  void constructed() override;

 protected:
  void childRemoved(DisplayObject& child) override;

 private:
  void setPlaying(bool playing);
  void enterFrame(int frame);
  void showArt(const Art& art);
  void syncTimelineChildren();
  std::shared_ptr<DisplayObject> buildChild(const ChildDef& def);
  int insertIndexFor(std::size_t declIndex) const;
  void runScripts();
  void runDataScript();
  bool gotoLabel(std::string_view label, bool play);

  const SymbolDef* def_ = nullptr;
  int frame_ = 1;
  bool playing_ = true;
  const Art* frameArt_ = nullptr;
  std::map<int, std::function<void()>> scripts_;
  // Timeline children by declaration index, as they stand now.
  std::map<std::size_t, DisplayObject*> timelineChildren_;
};

}  // namespace rt

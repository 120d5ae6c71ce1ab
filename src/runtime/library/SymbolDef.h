#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Art.h"

namespace rt {

// A frame range, both ends included; frames count from 1.
struct FrameRange {
  int first = 1;
  int last = 1;
  bool contains(int frame) const { return frame >= first && frame <= last; }
};

// An authored text field placed as a child.
struct TextDef {
  double width = 100;
  double height = 30;
  double size = 24;
  Color color = 0xFFFFFF;
  std::string align = "left";  // left, center, right
  bool multiline = false;
  bool wordWrap = false;
  double leading = 0;
  std::string text;
};

struct ChildDef {
  std::string name;
  std::string symbol;  // a library or code symbol, or "TextField" with `text`
  FrameRange frames;
  double x = 0;
  double y = 0;
  std::optional<double> width;
  std::optional<double> height;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  bool visible = true;
  std::optional<TextDef> text;
};

// Small authored frame actions of library-only clips.
struct DataScriptOp {
  enum class Kind { Stop, Play, Hide, Show, Alpha, TouchOff, Sound, GotoAndPlay, GotoAndStop };
  Kind kind = Kind::Stop;
  double value = 0;   // alpha, sound volume, goto frame number
  std::string name;   // sound class name, goto label
};

struct ArtRange {
  FrameRange frames;
  ArtItem item;
};

// Placeholder sound: a tone sequence that stands for the real recording.
struct SoundDef {
  double seconds = 0.3;
  double frequency = 440;     // Hz of the first tone
  double endFrequency = 440;  // glides to this by the end
  std::string wave = "sine";  // sine, square, noise
  double gain = 0.5;
};

struct SymbolDef {
 public:
  std::string name;
  std::string base = "MovieClip";  // MovieClip, Sprite, Sound
  std::string file;                // the library file it came from (for messages)
  double width = 0;
  double height = 0;
  int frames = 1;
  std::map<std::string, int, std::less<>> labels;
  std::vector<ArtRange> art;
  std::vector<ChildDef> children;
  std::map<int, std::vector<DataScriptOp>> scripts;
  std::optional<SoundDef> sound;

  // The art shown on a frame, in authored order (empty outside the timeline).
  const Art& artOn(int frame) const;
  // Builds the per-frame art table once the symbol is read; clips then change pictures without copying.
  void finalize();
  std::optional<int> frameOfLabel(std::string_view label) const;
  // The label of the nearest labelled frame at or before `frame` ("" when none).
  std::string labelAt(int frame) const;

 private:
  std::vector<Art> artByFrame_;
};

}  // namespace rt

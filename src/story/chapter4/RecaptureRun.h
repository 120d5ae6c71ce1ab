#pragma once

namespace veltrana {

class SectionKit;

// However he leaves her home without her, the blow from behind and the waking in the cell run alike: twelve
// pages from frame `baseFrame` on, with the shake of his waking line at `wakeShake`.
struct RecaptureRun {
  int baseFrame;
  unsigned wakeShake;
  bool musicOff;  // its first page also stops the music

  static constexpr int PAGES = 12;

  void addTo(SectionKit& kit) const;
};

}  // namespace veltrana

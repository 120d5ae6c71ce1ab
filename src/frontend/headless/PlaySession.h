#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frontend/headless/PlayOptions.h"
#include "runtime/Runtime.h"

namespace frontend {

// One run of the application with no window and no audio device, on a virtual clock.
class PlaySession {
 public:
  explicit PlaySession(PlayOptions options) : options_(std::move(options)) {}
  ~PlaySession();

  // Starts the application on the save folder; false with `error` set when it cannot.
  bool start(std::string& error);
  // Drops the application as if its process had ended.
  void stop();
  bool running() const { return runtime_ != nullptr; }

  // One frame at the current frame rate; at rate 0 the same time passes with events but no frame. Requests in
  // flight are answered first, the clock held still: to a script the servers answer at once, so it waits on what
  // an answer brings and never races it.
  void step();
  // Frames that make up `seconds` at the current rate (30 a second while the rate is 0).
  long framesIn(double seconds) const;
  void moveClock(double ms);
  void background();
  void foreground();

  rt::Runtime& runtime() { return *runtime_; }
  rt::DisplayObject* root() const;
  GameProbe* probe() const { return probe_.get(); }
  const PlayOptions& options() const { return options_; }
  const std::string& saveDir() const { return options_.saveDir; }
  // The save folder is set up (made, and filled from the saved game when one is given).
  bool saveDirReady() const { return saveDirReady_; }

  // Resolves a dotted path of instance names; nullptr with `error` naming the missing part.
  rt::DisplayObject* resolve(std::string_view path, std::string& error) const;

 private:
  double frameMs() const;
  // Hands over the answers of every request in flight (each ends by its timeout at the latest).
  void settleRequests();
  bool prepareSaveDir(std::string& error);

  PlayOptions options_;
  std::string tempDir_;
  bool saveDirReady_ = false;
  rt::VirtualClock* clock_ = nullptr;
  std::unique_ptr<rt::Runtime> runtime_;
  std::unique_ptr<GameProbe> probe_;
};

}  // namespace frontend

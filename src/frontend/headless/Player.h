#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "frontend/headless/PlaySession.h"
#include "frontend/headless/Script.h"

namespace frontend {

// Plays scripts as a person would and checks what they ask. Each script run gets its own session; `play`
// runs commands on a session the caller keeps.
class Player {
 public:
  Player(PlayOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {}

  void run(const Script& script);
  // The commands on `session` as it stands; false at the first failed command, which ends the run.
  bool play(PlaySession& session, const Script& script);
  int passed() const { return passed_; }
  int failed() const { return failed_; }

 private:
  struct Outcome {
    bool holds = false;
    std::string actual;
  };

  // Runs one command; false when it failed (the message is already printed).
  bool execute(const Command& c);
  bool needsSession(const Command& c);
  void fail(const Command& c, const std::string& why);
  void pass() { ++passed_; }

  bool tapObject(const Command& c, const std::string& path);
  void touch(rt::Input::Kind kind, rt::Point at);
  bool waitFor(const Command& c, bool advancing);
  Outcome evaluate(const Condition& cond);
  Outcome evaluateDisplay(const Condition& cond);
  Outcome evaluateGame(const Condition& cond);
  Outcome evaluateSaved(const Condition& cond);
  Outcome evaluateSound(const Condition& cond);
  static Outcome contains(const std::string& actual, const std::string& part);
  static Outcome compare(const Condition& cond, const std::string& actual);
  void dump(const std::string& path);

  PlayOptions options_;
  std::ostream& out_;
  PlaySession* session_ = nullptr;
  std::size_t soundsSeen_ = 0;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace frontend

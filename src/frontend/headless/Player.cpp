/*
 * Plays a script's commands against a PlaySession and reports each failure with its file, line and
 * source. Commands go through execute, which steps frames, sends touches or checks a condition;
 * conditions are read back from the display tree, the game probe, the save files, the sound
 * recorder, or the lists of opened and requested URLs. run makes a session of its own for the
 * script, while play works on one lent by the caller. Both set session_ for their duration only,
 * and the other methods rely on it. soundsSeen_ marks how far the recorded sounds have been looked
 * at.
 */
#include "frontend/headless/Player.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "frontend/headless/TreeDump.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/Http.h"
#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/system/System.h"
#include "runtime/text/TextField.h"

namespace frontend {

namespace {

// Default stream format, six significant digits and no trailing zeros: 3.0 gives "3" and 1234567
// gives "1.23457e+06". Conditions on numbers compare against this text.
std::string number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Bounds starting at x 10 with width 40 give x 30. The point goes straight to hit testing and
// touches.
rt::Point centreOf(const rt::DisplayObject& o) {
  rt::Rect b = o.getBounds(nullptr);
  return {b.x + b.width / 2, b.y + b.height / 2};
}

// True when one is the other or lies anywhere above it in the tree; siblings are not related. Both
// directions are walked because a hit may land on a child of the target or on a container around
// it.
bool related(const rt::DisplayObject& a, const rt::DisplayObject& b) {
  for (const rt::DisplayObject* o = &a; o; o = o->parent())
    if (o == &b) return true;
  for (const rt::DisplayObject* o = &b; o; o = o->parent())
    if (o == &a) return true;
  return false;
}

// What the game writes is small and flat; anything far beyond it is not a save object.
constexpr std::uintmax_t kLargestStored = 16u << 20;
// Depth 32 still passes; 33 is refused.
constexpr int kDeepestStored = 32;

// Parsed without recursion, and refused when nested deeper than the game nests (printing it would recurse).
std::optional<nlohmann::json> boundedJson(std::string_view text) {
  // Returning false from the callback drops a value but does not fail the parse, which could then
  // yield a trimmed document. The flag remembers that this happened, and once set it drops
  // whatever follows.
  bool tooDeep = false;
  auto data = nlohmann::json::parse(
      text,
      [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        tooDeep = tooDeep || depth > kDeepestStored;
        return !tooDeep;
      },
      false);
  // With exceptions turned off, malformed text comes back as a discarded value instead of a throw.
  if (tooDeep || data.is_discarded()) return std::nullopt;
  return data;
}

// A stored object: a regular file of a sane size holding a JSON object. nullopt with `problem` empty when there
// is none.
std::optional<nlohmann::json> readStored(const std::filesystem::path& file, std::string& problem) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) return std::nullopt;
  if (!std::filesystem::is_regular_file(status)) return problem = "not a file", std::nullopt;
  const auto size = std::filesystem::file_size(file, ec);
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (ec || size > kLargestStored) return problem = ec ? ec.message() : "too large", std::nullopt;
  std::string text(size, '\0');
  std::ifstream in(file, std::ios::binary);
  // Asks for exactly the size found above, so a file that has shrunk since then fails here. An
  // empty file gets through and is refused by the parser.
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) return problem = "cannot be read", std::nullopt;
  auto data = boundedJson(text);
  // A valid array or bare number is refused too, since evaluateSaved looks up a key.
  if (!data || !data->is_object()) return problem = "not a JSON object", std::nullopt;
  return data;
}

}  // namespace

void Player::run(const Script& script) {
  // The session works on its own copy of the options, so clearing saveFrom below affects only
  // later scripts. Without that, copySavedGame would refuse the folder at the next start because
  // it already holds a game.
  PlaySession session(options_);
  soundsSeen_ = 0;
  session_ = &session;
  for (const auto& c : script.commands) {
    // A failed action leaves the game somewhere the rest of the script did not expect: stop there.
    if (!execute(c) && c.name != "expect") break;
  }
  // Cleared before the local session is destroyed at the end of this function, so no pointer to it
  // is left behind.
  session_ = nullptr;
  // A save folder of the caller's now holds the saved game: later scripts go on from it, as they do without one.
  if (!options_.saveDir.empty() && session.saveDirReady()) options_.saveFrom.clear();
}

// Unlike run, stops at the first failure of any kind, a failed expect included, and returns
// whether the whole script passed. An empty script passes.
bool Player::play(PlaySession& session, const Script& script) {
  session_ = &session;
  // Sounds count from here: what played before belongs to whoever ran the session then.
  auto* recorder =
      session.running() ? dynamic_cast<rt::RecordingAudioBackend*>(&session.runtime().sound().backend()) : nullptr;
  soundsSeen_ = recorder ? recorder->startCount() : 0;
  bool ok = true;
  for (const auto& c : script.commands)
    if (!(ok = execute(c))) break;
  session_ = nullptr;
  return ok;
}

// Returns nothing, so callers write "return fail(c, why), false" to report and give up in one
// statement.
void Player::fail(const Command& c, const std::string& why) {
  ++failed_;
  out_ << c.file << ":" << c.line << ": failed: " << c.source << " (" << why << ")\n";
}

// Reports the failure itself; a caller only has to return false.
bool Player::needsSession(const Command& c) {
  if (session_->running()) return true;
  fail(c, "the application is not started");
  return false;
}

// Returns whether the command succeeded. start is handled ahead of the session check because it is
// the one command that may come before the application runs; restart does the same work but
// requires a running one.
bool Player::execute(const Command& c) {
  const std::string& n = c.name;
  if (n == "start" || n == "restart") {
    if (n == "restart" && !needsSession(c)) return false;
    std::string error;
    if (!session_->start(error)) return fail(c, error), false;
    // start built a new runtime, so a mark taken in the previous one no longer applies.
    soundsSeen_ = 0;
    return pass(), true;
  }
  if (!needsSession(c)) return false;
  const auto& num = c.numbers;
  if (n == "frames" || n == "seconds") {
    // A fraction of a frame is cut off, while seconds are rounded: 1.5 seconds at 30 frames a
    // second are 45 steps. The count is fixed before the loop, so a rate change on the way does
    // not alter it.
    const long frames = n == "frames" ? static_cast<long>(num[0]) : session_->framesIn(num[0]);
    for (long i = 0; i < frames; ++i) session_->step();
  } else if (n == "clock") {
    session_->moveClock(num[0]);
  } else if (n == "background") {
    session_->background();
  } else if (n == "foreground") {
    session_->foreground();
  } else if (n == "tap") {
    return tapObject(c, c.args[0]);
  } else if (n == "tap-at") {
    // Unlike tap, makes no check of what lies at the point.
    touch(rt::Input::Kind::Down, {num[0], num[1]});
    touch(rt::Input::Kind::Up, {num[0], num[1]});
  } else if (n == "down") {
    rt::Point at;
    // Two numbers are a point; otherwise the first argument is an object path, and its centre is
    // used without asking whether it is shown or covered.
    if (num.size() == 2) {
      at = {num[0], num[1]};
    } else {
      std::string error;
      rt::DisplayObject* o = session_->resolve(c.args[0], error);
      if (!o) return fail(c, error), false;
      at = centreOf(*o);
    }
    touch(rt::Input::Kind::Down, at);
  } else if (n == "move") {
    touch(rt::Input::Kind::Move, {num[0], num[1]});
  } else if (n == "up") {
    // Lifts at the pointer's current position, so a drag ends where the last move left it.
    touch(rt::Input::Kind::Up, session_->runtime().input().pointer());
  } else if (n == "next" || n == "choose") {
    if (!session_->probe()) return fail(c, "no game is running"), false;
    auto path = n == "next" ? session_->probe()->nextPath() : session_->probe()->choicePath(static_cast<int>(num[0]));
    if (!path) return fail(c, n == "next" ? "nothing takes a tap to go on" : "that choice is not ready"), false;
    // tapObject and waitFor report pass or fail themselves, so their results are returned directly
    // and the pass() below is not reached a second time.
    return tapObject(c, *path);
  } else if (n == "expect") {
    Outcome o = evaluate(*c.condition);
    if (!o.holds) return fail(c, "actual: " + o.actual), false;
  } else if (n == "until" || n == "advance-until") {
    return waitFor(c, n == "advance-until");
  } else if (n == "screenshot") {
    if (!options_.screenshot) return fail(c, "screenshots need the desktop front end"), false;
    if (!options_.screenshot(session_->runtime(), c.args[0])) return fail(c, "could not write " + c.args[0]), false;
  } else if (n == "dump") {
    dump(c.args.empty() ? std::string() : c.args[0]);
  }
  pass();
  return true;
}

// Each touch is followed by one session step, so the down and up of a tap are a step apart and a
// tap takes two.
void Player::touch(rt::Input::Kind kind, rt::Point at) {
  auto& input = session_->runtime().input();
  if (kind == rt::Input::Kind::Down) input.touchDown(at);
  if (kind == rt::Input::Kind::Move) input.touchMove(at);
  if (kind == rt::Input::Kind::Up) input.touchUp(at);
  session_->step();
}

// A tap lands at the centre of the object, through hit testing, as a finger would.
bool Player::tapObject(const Command& c, const std::string& path) {
  std::string error;
  rt::DisplayObject* target = session_->resolve(path, error);
  if (!target) return fail(c, error), false;
  if (!target->shownOnStage()) return fail(c, path + " is not shown"), false;
  const rt::Point at = centreOf(*target);
  rt::DisplayObject* hit = session_->runtime().stage().hitTarget(at);
  // Getting the stage itself back means that no object at this point takes the touch.
  if (hit == &session_->runtime().stage())
    return fail(c, "nothing at " + number(at.x) + "," + number(at.y) + " takes a touch"), false;
  if (!related(*hit, *target)) return fail(c, path + " is covered by " + pathOf(*hit)), false;
  touch(rt::Input::Kind::Down, at);
  touch(rt::Input::Kind::Up, at);
  pass();
  return true;
}

// Repeats steps, or taps when advancing, until the condition holds. It is evaluated before
// anything moves, so one that already holds passes without a frame.
bool Player::waitFor(const Command& c, bool advancing) {
  const auto start = session_->runtime().frameCount();
  Outcome o = evaluate(*c.condition);
  while (!o.holds) {
    // The budget counts frames, not rounds. A tap begun at frame 9 of 10 ends at 11, and the
    // condition is evaluated once more before the limit is applied.
    if (session_->runtime().frameCount() - start >= static_cast<std::uint64_t>(c.within) || !session_->running())
      return fail(c, "after " + std::to_string(c.within) + " frames, actual: " + o.actual), false;
    std::optional<std::string> next = advancing && session_->probe() ? session_->probe()->nextPath() : std::nullopt;
    std::string error;
    rt::DisplayObject* tapTarget = next ? session_->resolve(*next, error) : nullptr;
    // A missing or hidden target is no failure here: a plain step passes and the path is asked for
    // anew in the next round.
    if (tapTarget && tapTarget->shownOnStage()) {
      // Read once: the touch-down may replace the screen the target stood on.
      const rt::Point at = centreOf(*tapTarget);
      touch(rt::Input::Kind::Down, at);
      touch(rt::Input::Kind::Up, at);
    } else {
      session_->step();
    }
    o = evaluate(*c.condition);
  }
  pass();
  return true;
}

// Picks the evaluator by kind; a kind not listed is put to the game. Negation comes last and flips
// failures as well, so a negated "visible" also holds when the object does not exist.
Player::Outcome Player::evaluate(const Condition& cond) {
  Outcome o;
  const std::string& k = cond.kind;
  if (k == "exists" || k == "visible" || k == "frame" || k == "stat" || k == "text" || k == "x" || k == "y")
    o = evaluateDisplay(cond);
  else if (k == "saved")
    o = evaluateSaved(cond);
  else if (k == "sound")
    o = evaluateSound(cond);
  else if (k == "browser") {
    const auto& opened = session_->runtime().system().openedURLs();
    // Only the latest opened address counts.
    o = contains(opened.empty() ? std::string() : opened.back(), *cond.pattern);
  } else if (k == "http") {
    o = {false, "no request"};
    // Any request sent may match, and the last match is the one shown. Without a match the latest
    // request is shown, to help explain the failure.
    for (const auto& url : session_->runtime().http().sent())
      if (url.find(*cond.pattern) != std::string::npos) o = {true, url};
    if (!o.holds && !session_->runtime().http().sent().empty()) o.actual = session_->runtime().http().sent().back();
  } else
    o = evaluateGame(cond);
  if (cond.negated) o.holds = !o.holds;
  return o;
}

Player::Outcome Player::contains(const std::string& actual, const std::string& part) {
  return {actual.find(part) != std::string::npos, "\"" + actual + "\""};
}

// A pattern takes precedence over a number, and a number over plain equality.
Player::Outcome Player::compare(const Condition& cond, const std::string& actual) {
  if (cond.pattern) return contains(actual, *cond.pattern);
  if (cond.number) {
    char* end = nullptr;
    double v = std::strtod(actual.c_str(), &end);
    // The whole text must be a number: "12" is tested, while "12a" and an empty text fail.
    return {end != actual.c_str() && *end == '\0' && cond.number->holds(v), actual};
  }
  return {actual == cond.value, actual};
}

Player::Outcome Player::evaluateDisplay(const Condition& cond) {
  std::string error;
  rt::DisplayObject* o = session_->resolve(cond.args[0], error);
  // Must come before the null check, since for this kind a missing object is an answer and not an
  // error.
  if (cond.kind == "exists") return {o != nullptr, o ? "exists" : error};
  if (!o) return {false, error};
  if (cond.kind == "visible") return {o->shownOnStage(), o->shownOnStage() ? "shown" : "not shown"};
  if (cond.kind == "frame") {
    auto* clip = dynamic_cast<rt::MovieClip*>(o);
    return clip ? compare(cond, number(clip->currentFrame())) : Outcome{false, "not a clip"};
  }
  if (cond.kind == "x" || cond.kind == "y") {
    // The object's own origin in global coordinates, which need not be the corner or centre of its
    // bounds.
    const rt::Point origin = o->localToGlobal({0, 0});
    return compare(cond, number(cond.kind == "x" ? origin.x : origin.y));
  }
  if (cond.kind == "stat") {
    auto stat = o->inspect("stat");
    return stat ? compare(cond, number(*stat)) : Outcome{false, "no stat"};
  }
  // "text" is the one kind left at this point.
  auto* text = dynamic_cast<rt::TextField*>(o);
  return text ? compare(cond, text->text()) : Outcome{false, "not a text field"};
}

Player::Outcome Player::evaluateGame(const Condition& cond) {
  if (!session_->probe()) return {false, "no game is running"};
  auto value = session_->probe()->query(cond.kind, cond.args);
  if (!value) return {false, "the game does not answer " + cond.kind};
  return compare(cond, *value);
}

// Save objects as stored, read from their files, not from memory.
Player::Outcome Player::evaluateSaved(const Condition& cond) {
  // Two arguments are object and key; a single one is a key in the main save object.
  const bool named = cond.args.size() == 2;
  const std::string object = named ? cond.args[0] : options_.mainSaveObject;
  const std::string& key = cond.args.back();
  std::string problem;
  auto data = readStored(std::filesystem::path(session_->saveDir()) / (object + ".json"), problem);
  if (!data) return {false, problem.empty() ? "no stored object " + object : object + ": " + problem};
  if (!data->contains(key)) return {false, "absent"};
  const auto& v = (*data)[key];
  // A string is searched without its quotes, any other value in its JSON form.
  if (cond.pattern) return contains(v.is_string() ? v.get<std::string>() : v.dump(), *cond.pattern);
  // A stored string such as "5" does not count as a number.
  if (cond.number) return v.is_number() ? compare(cond, number(v.get<double>())) : Outcome{false, v.dump()};
  if (v.is_string()) return compare(cond, v.get<std::string>());
  // Other values are compared as JSON, not as text, so spacing does not matter: "[1, 2]" equals a
  // stored [1,2]. Text that does not parse matches nothing.
  auto wanted = boundedJson(cond.value);
  return {wanted && *wanted == v, v.dump()};
}

Player::Outcome Player::evaluateSound(const Condition& cond) {
  auto* recorder = dynamic_cast<rt::RecordingAudioBackend*>(&session_->runtime().sound().backend());
  if (!recorder) return {false, "no recording audio backend"};
  auto started = recorder->startedSince(soundsSeen_);
  // The mark moves whether or not the sound is found, so the next check sees only later starts. If
  // two sounds began since the last check, finding one uses up the other too.
  soundsSeen_ = recorder->startCount();
  std::string names;
  for (const auto& s : started) {
    if (s.name == cond.value) return {true, s.name};
    names += (names.empty() ? "" : ", ") + s.name;
  }
  return {false, names.empty() ? "no sound started" : names};
}

// With no path the whole stage is written. An unknown path is noted in the output but does not
// fail the command.
void Player::dump(const std::string& path) {
  std::string error;
  rt::DisplayObject* from = path.empty() ? &session_->runtime().stage() : session_->resolve(path, error);
  if (!from) {
    out_ << "dump: " << error << "\n";
    return;
  }
  dumpTree(*from, out_);
}

}  // namespace frontend

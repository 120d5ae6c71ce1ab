/*
 * Turns script text into commands whose words, numbers and conditions are checked before they are
 * handed on. parseScript splits a line into words, finds the shape of its first word in a table,
 * and then either parses the rest as a condition or counts and reads it as plain arguments.
 * Conditions are read from the back, because the number, value or pattern stands last and what
 * remains in front are names. A function that returns false has left its reason in `error`, and
 * parseScript puts file and line before it. A bad line is reported and dropped while reading goes
 * on, so one pass collects the errors of the whole script.
 */
#include "frontend/headless/Script.h"

#include <charconv>
#include <map>
#include <sstream>
#include <string_view>

#include "runtime/store/LocalStore.h"

namespace frontend {

namespace {

// These are operators standing as a word of their own. `==` is read in this form alone: `== 5` is
// a test, while `==5` is malformed.
bool isOp(const std::string& w) { return w == "<" || w == "<=" || w == ">" || w == ">=" || w == "=="; }

// Malformed and OutOfRange stay apart because savedArgs keeps a malformed number as text but
// reports one that is too large.
enum class Reading { Number, Malformed, OutOfRange };

// The values a number may take; bounds are whole.
struct Range {
  double min;
  double max;
  // When set, a minus or a fraction makes the word malformed, not out of range.
  bool whole;
};

// Whole numbers up to 1e15 are exact in a double (the limit is 2^53, about 9e15), so `==` on them
// is reliable.
constexpr Range kConditionNumber{-1e15, 1e15, false};

// Plain decimals only: digits, with an optional minus and fraction. strtod would also take an exponent, hex,
// inf or nan, and stoi stops at the first letter, so `1e3` or `0x10` would quietly mean something else.
bool plainDecimal(std::string_view w, bool whole) {
  std::size_t i = !whole && w.size() > 1 && w[0] == '-' ? 1 : 0;
  // Moves the shared `i` past a run of digits and fails on an empty run, so `.5`, `5.` and a lone
  // `-` are all refused.
  auto digits = [&] {
    const std::size_t from = i;
    while (i < w.size() && w[i] >= '0' && w[i] <= '9') ++i;
    return i > from;
  };
  if (!digits()) return false;
  if (!whole && i < w.size() && w[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  // Anything left over spoils the word, as in `12px` or `1.2.3`.
  return i == w.size();
}

// Checks the spelling first, so from_chars can fail here just for size: a number of 400 digits is
// OutOfRange, not Malformed. `out` is untouched for a malformed word but may hold the rejected
// value after OutOfRange.
Reading readNumber(std::string_view w, const Range& range, double& out) {
  if (!plainDecimal(w, range.whole)) return Reading::Malformed;
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out, std::chars_format::fixed);
  if (ec != std::errc() || end != w.data() + w.size() || out < range.min || out > range.max)
    return Reading::OutOfRange;
  return Reading::Number;
}

// Prints the bounds as long long, so a Range must have whole bounds that fit one. `choose 100`
// gives "choose 100 is out of range (1 to 99)".
std::string outOfRange(const std::string& what, const std::string& word, const Range& range) {
  return what + " " + word + " is out of range (" + std::to_string(static_cast<long long>(range.min)) + " to " +
         std::to_string(static_cast<long long>(range.max)) + ")";
}

// Takes a number test from the end of `words`: `N` or `OP N` (or `OPN`); `word` is the number as written.
Reading takeNumber(std::vector<std::string>& words, NumberTest& test, std::string& word) {
  if (words.empty()) return Reading::Malformed;
  word = words.back();
  std::string op = "==";
  // The longer operators come first: with `<` in front, `<=5` would be cut to `=5` and refused.
  // The size check leaves a bare `<` whole, and it then fails as a number.
  for (const char* o : {"<=", ">=", "<", ">"}) {
    if (word.rfind(o, 0) == 0 && word.size() > std::string(o).size()) {
      op = o;
      word = word.substr(std::string(o).size());
      break;
    }
  }
  const Reading reading = readNumber(word, kConditionNumber, test.value);
  if (reading != Reading::Number) return reading;
  // Words are removed from here on, so a failed read leaves the list as it was.
  words.pop_back();
  // A separate operator is looked for when none was glued to the number. In `> <5` the `>`
  // therefore stays behind and counts as a name.
  if (op == "==" && !words.empty() && isOp(words.back())) {
    op = words.back();
    words.pop_back();
  }
  test.op = op;
  return Reading::Number;
}

// A number test that leaves `names` words before it; `takes` says what the condition takes when it does not.
bool numberTest(std::vector<std::string>& words, Condition& c, std::size_t names, const char* takes,
                std::string& error) {
  std::string word;
  const Reading reading = takeNumber(words, c.number.emplace(), word);
  // The comma form used here and below assigns the message and then returns false.
  if (reading == Reading::OutOfRange) return error = outOfRange(c.kind, word, kConditionNumber), false;
  if (reading != Reading::Number || words.size() != names) return error = c.kind + " takes " + takes, false;
  return true;
}

// What may follow a condition's kind. A new shape needs its own case in shapeArgs, or parsing
// fails there with an empty message.
enum class Shape { Scene, Word, Number, ArgNumber, Path, Pattern, PathPattern, Saved };

// The kinds a script may ask about; a kind that is not in this table is rejected while parsing.
// The map is built on the first call and then kept, so iterators into it stay valid.
const std::map<std::string, Shape, std::less<>>& conditionShapes() {
  static const std::map<std::string, Shape, std::less<>> shapes = {
      {"scene", Shape::Scene},       {"section", Shape::Number},     {"page", Shape::Number},
      {"chapter", Shape::Number},    {"step", Shape::Number},        {"choices", Shape::Number},
      {"music", Shape::Number},      {"giwaku", Shape::ArgNumber},   {"flag", Shape::ArgNumber},
      {"item", Shape::ArgNumber},    {"frame", Shape::ArgNumber},    {"stat", Shape::ArgNumber},
      {"exists", Shape::Path},       {"visible", Shape::Path},       {"sound", Shape::Word},
      {"text", Shape::PathPattern},  {"board", Shape::Pattern},      {"browser", Shape::Pattern},
      {"http", Shape::Pattern},      {"saved", Shape::Saved},        {"x", Shape::ArgNumber},
      {"y", Shape::ArgNumber},
  };
  return shapes;
}

// Scene names are a closed list, so a misspelt one is caught while parsing.
bool isSceneName(const std::string& w) { return w == "title" || w == "game" || w == "replay" || w == "none"; }

// The `~` must be the second word from the end, so a part with spaces in it has to be quoted to
// count as one word.
bool isPattern(const std::vector<std::string>& words) { return words.size() >= 2 && words[words.size() - 2] == "~"; }

// An empty part is in every text, so a check with one could never fail.
bool takePattern(std::vector<std::string>& words, Condition& c, std::string& error) {
  if (!isPattern(words)) return error = c.kind + " takes ~ \"part\"", false;
  if (words.back().empty()) return error = c.kind + " takes a part that is not empty", false;
  c.pattern = words.back();
  // Drops `~` and the part, leaving the words before them for the caller to count.
  words.resize(words.size() - 2);
  return true;
}

// `saved [NAME] KEY` and then ~ "part", a number test, or a value as stored.
bool savedArgs(std::vector<std::string> words, Condition& c, std::string& error) {
  std::string word;
  NumberTest test;
  // takeNumber eats words, so it works on a copy that is taken over if a key is still left. `saved
  // score 5` leaves `score` and becomes a number test; `saved 5` leaves nothing, so 5 is treated
  // as a value and the missing key is reported below.
  auto before = words;
  if (isPattern(words)) {
    if (!takePattern(words, c, error)) return false;
  } else if (const Reading reading = takeNumber(before, test, word); reading == Reading::Number && !before.empty()) {
    c.number = test;
    words = before;
  } else if (reading == Reading::OutOfRange) {
    return error = outOfRange(c.kind, word, kConditionNumber), false;
  } else if (!words.empty()) {
    // Whatever is not a plain number, such as `abc` or `1e3`, is kept as text.
    c.value = words.back();
    words.pop_back();
  }
  // One word left is the key, two are the save object's name and the key.
  if (words.empty() || words.size() > 2) return error = "saved takes [NAME] KEY VALUE", false;
  if (words.size() == 2 && !rt::LocalStore::validName(words[0]))
    return error = "saved takes a save object name (A-Z, a-z, 0-9, _), not " + words[0], false;
  c.args = words;
  return true;
}

// Takes its words by value, since the cases below consume them from the end and what is left
// becomes `args`.
bool shapeArgs(Shape shape, std::vector<std::string> words, Condition& c, std::string& error) {
  const std::string& k = c.kind;
  switch (shape) {
    case Shape::Scene:
      if (words.size() != 1 || !isSceneName(words[0])) return error = "scene takes title, game, replay or none", false;
      c.value = words[0];
      return true;
    case Shape::Word:
      if (words.size() != 1) return error = k + " takes one word", false;
      c.value = words[0];
      return true;
    case Shape::Number:
      return numberTest(words, c, 0, "a number", error);
    case Shape::ArgNumber:
      if (!numberTest(words, c, 1, "a name and a number", error)) return false;
      c.args = words;
      return true;
    case Shape::Path:
      if (words.size() != 1) return error = k + " takes a path", false;
      c.args = words;
      return true;
    case Shape::Pattern:
      if (!takePattern(words, c, error)) return false;
      if (!words.empty()) return error = k + " takes only ~ \"part\"", false;
      return true;
    case Shape::PathPattern:
      if (!takePattern(words, c, error)) return false;
      if (words.size() != 1) return error = k + " takes a path and ~ \"part\"", false;
      c.args = words;
      return true;
    case Shape::Saved:
      return savedArgs(std::move(words), c, error);
  }
  return false;
}

}  // namespace

// The comparison is exact, with no tolerance: a computed 0.1 + 0.2 does not hold against `0.3`. An
// operator that is none of the four above counts as equality.
bool NumberTest::holds(double actual) const {
  if (op == "<") return actual < value;
  if (op == "<=") return actual <= value;
  if (op == ">") return actual > value;
  if (op == ">=") return actual >= value;
  return actual == value;
}

std::string NumberTest::text() const {
  std::ostringstream s;
  if (op != "==") s << op << ' ';
  s << value;
  return s.str();
}

// Appends to `words` without clearing it, and on failure leaves the words read so far in place.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    // A `#` starts a comment where a word could begin; inside a word, as in `a#b`, or within
    // quotes it is an ordinary character.
    if (line[i] == '#') break;
    std::string word;
    // Quotes open at the start of a word, so in `a"b"` they are plain characters. The closing
    // quote ends the word even without a space: `"a"b` gives two words.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char ch = line[i++];
        // A backslash as the last character of the line has nothing to escape and is added as it
        // is; the quote is then reported as unclosed.
        if (ch == '\\' && i < line.size()) {
          const char escaped = line[i++];
          if (escaped != 'n' && escaped != '"' && escaped != '\\') {
            error = std::string("unknown escape \\") + escaped + " (only \\n, \\\" and \\\\)";
            return false;
          }
          word += escaped == 'n' ? '\n' : escaped;
        } else if (ch == '"') {
          closed = true;
          break;
        } else {
          word += ch;
        }
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    // An empty word is kept, so `saved KEY ""` can ask for an empty value.
    words.push_back(std::move(word));
  }
  return true;
}

// Resets `out` first, but may leave it half filled when it returns false. The source is joined
// from the split words, so quotes and extra spaces are gone from it.
bool parseCondition(const std::vector<std::string>& input, Condition& out, std::string& error) {
  std::vector<std::string> words = input;
  out = {};
  for (const auto& w : words) out.source += (out.source.empty() ? "" : " ") + w;
  // One `not` is taken; a second would be looked up as a condition kind and rejected.
  if (!words.empty() && words[0] == "not") {
    out.negated = true;
    words.erase(words.begin());
  }
  if (words.empty()) return error = "missing condition", false;
  out.kind = words[0];
  auto shape = conditionShapes().find(out.kind);
  if (shape == conditionShapes().end()) return error = "unknown condition " + out.kind, false;
  words.erase(words.begin());
  return shapeArgs(shape->second, std::move(words), out, error);
}

namespace {

// Numeric arguments: what they take when malformed, their range, and a sign that must lead them.
struct NumberRule {
  // Ends the message "NAME takes ...".
  const char* takes;
  Range range;
  // Cut off before the number is read: the clock rule turns `+500` into 500 and refuses `500`. An
  // empty lead matches any word.
  const char* lead = "";
};

constexpr NumberRule kFrames{"a whole number", {0, 1'000'000, true}};
constexpr NumberRule kWithin{"a whole number of frames above 0", {1, 1'000'000, true}};
constexpr NumberRule kSeconds{"a number", {0, 10'000, false}};
// The 30.0 makes this a double product; 2,592,000,000 would overflow an int.
constexpr NumberRule kClock{"+MS", {0, 30.0 * 24 * 3600 * 1000, false}, "+"};
constexpr NumberRule kChoice{"a whole number", {1, 99, true}};
constexpr NumberRule kPoint{"X Y", {-10'000, 10'000, false}};

bool readArg(const std::string& what, const std::string& arg, const NumberRule& rule, double& value,
             std::string& error) {
  const std::string_view word = arg;
  const std::string_view lead = rule.lead;
  const Reading reading =
      word.starts_with(lead) ? readNumber(word.substr(lead.size()), rule.range, value) : Reading::Malformed;
  if (reading == Reading::Malformed) error = what + " takes " + rule.takes;
  if (reading == Reading::OutOfRange) error = outOfRange(what, arg, rule.range);
  return reading == Reading::Number;
}

struct CommandShape {
  int minArgs;
  int maxArgs;
  // When set, the words go to parseCondition and the two counts are not used.
  bool condition;
  const NumberRule* numbers = nullptr;  // every argument is such a number (down: only as X Y)
};

// The commands a script may use, with the argument counts and number rule that parseScript applies
// to them.
const std::map<std::string, CommandShape, std::less<>>& commandShapes() {
  static const std::map<std::string, CommandShape, std::less<>> shapes = {
      {"start", {0, 0, false}},
      {"restart", {0, 0, false}},
      {"frames", {1, 1, false, &kFrames}},
      {"seconds", {1, 1, false, &kSeconds}},
      {"clock", {1, 1, false, &kClock}},
      {"background", {0, 0, false}},
      {"foreground", {0, 0, false}},
      {"tap", {1, 1, false}},
      {"tap-at", {2, 2, false, &kPoint}},
      {"down", {1, 2, false, &kPoint}},
      {"move", {2, 2, false, &kPoint}},
      {"up", {0, 0, false}},
      {"next", {0, 0, false}},
      {"choose", {1, 1, false, &kChoice}},
      {"screenshot", {1, 1, false}},
      {"dump", {0, 1, false}},
      {"expect", {0, 0, true}},
      {"until", {0, 0, true}},
      {"advance-until", {0, 0, true}},
  };
  return shapes;
}

bool readNumbers(Command& c, const NumberRule& rule, std::string& error) {
  // A single argument is taken as a path even if it looks like a number, and `numbers` stays
  // empty.
  if (c.name == "down" && c.args.size() == 1) return true;  // down PATH
  for (const auto& arg : c.args)
    if (!readArg(c.name, arg, rule, c.numbers.emplace_back(), error)) return false;
  return true;
}

// Must run after the argument count is checked, because it reads args[0] directly.
bool checkArgs(Command& c, const CommandShape& shape, std::string& error) {
  if (shape.numbers) return readNumbers(c, *shape.numbers, error);
  // Five characters is the shortest name with something before `.png`. The size test comes first,
  // since size() - 4 would wrap around for a shorter word.
  if (c.name == "screenshot" && (c.args[0].size() < 5 || c.args[0].substr(c.args[0].size() - 4) != ".png"))
    return error = "screenshot takes FILE.png", false;
  return true;
}

// Cuts `within N` off the end before the condition is parsed, which would otherwise take N for its
// own number. `until frame door >= 3 within 120` leaves `frame door >= 3` and sets 120; without it
// the default in Command stands. For `expect` the words are left to parseCondition.
bool readWithin(std::vector<std::string>& words, Command& c, std::string& error) {
  if (c.name == "expect" || words.size() < 2 || words[words.size() - 2] != "within") return true;
  double frames = 0;
  if (!readArg("within", words.back(), kWithin, frames, error)) return false;
  // kWithin admits whole numbers up to 1,000,000, so the cast loses nothing.
  c.within = static_cast<int>(frames);
  words.resize(words.size() - 2);
  return true;
}

}  // namespace

bool parseScript(const std::string& text, const std::string& file, Script& out, std::vector<std::string>& errors) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Errors already in the list from an earlier call must not make this script fail.
  const std::size_t before = errors.size();
  while (std::getline(in, line)) {
    // Counts blank, comment and faulty lines too, so messages match the file.
    ++number;
    // getline keeps the carriage return of a CRLF line end, which would otherwise stick to the
    // last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words;
    std::string error;
    auto fail = [&](const std::string& why) { errors.push_back(file + ":" + std::to_string(number) + ": " + why); };
    if (!splitWords(line, words, error)) {
      fail(error);
      continue;
    }
    if (words.empty()) continue;
    Command c;
    c.name = words[0];
    c.file = file;
    c.line = number;
    c.source = line;
    auto shape = commandShapes().find(c.name);
    if (shape == commandShapes().end()) {
      fail("unknown command " + c.name);
      continue;
    }
    words.erase(words.begin());
    if (shape->second.condition) {
      Condition cond;
      if (!readWithin(words, c, error) || !parseCondition(words, cond, error)) {
        fail(error);
        continue;
      }
      c.condition = std::move(cond);
    } else {
      c.args = std::move(words);
      const int n = static_cast<int>(c.args.size());
      if (n < shape->second.minArgs || n > shape->second.maxArgs) {
        fail(c.name + " takes " + std::to_string(shape->second.minArgs) +
             (shape->second.maxArgs != shape->second.minArgs ? " to " + std::to_string(shape->second.maxArgs) : "") +
             " argument(s)");
        continue;
      }
      if (!checkArgs(c, shape->second, error)) {
        fail(error);
        continue;
      }
    }
    // Sound commands are kept even when other lines fail, so a caller has to look at the result
    // before using `out`.
    out.commands.push_back(std::move(c));
  }
  return errors.size() == before;
}

}  // namespace frontend

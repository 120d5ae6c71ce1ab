#include "frontend/headless/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace frontend {

namespace {

bool isOp(const std::string& w) { return w == "<" || w == "<=" || w == ">" || w == ">=" || w == "=="; }

bool toNumber(const std::string& w, double& out) {
  if (w.empty()) return false;
  char* end = nullptr;
  out = std::strtod(w.c_str(), &end);
  return *end == '\0' && std::isfinite(out);
}

bool toInt(const std::string& w, int& out) {
  double d = 0;
  if (!toNumber(w, d) || d != std::floor(d) || std::abs(d) > 1e9) return false;
  out = static_cast<int>(d);
  return true;
}

// Takes a number test from the end of `words`: `N` or `OP N` (or `OPN`).
bool takeNumber(std::vector<std::string>& words, NumberTest& test) {
  if (words.empty()) return false;
  std::string last = words.back();
  std::string op = "==";
  for (const char* o : {"<=", ">=", "<", ">"}) {
    if (last.rfind(o, 0) == 0 && last.size() > std::string(o).size()) {
      op = o;
      last = last.substr(std::string(o).size());
      break;
    }
  }
  if (!toNumber(last, test.value)) return false;
  words.pop_back();
  if (op == "==" && !words.empty() && isOp(words.back())) {
    op = words.back();
    words.pop_back();
  }
  test.op = op;
  return true;
}

enum class Shape { Word, Number, ArgNumber, Path, Pattern, PathPattern, Saved };

const std::map<std::string, Shape, std::less<>>& conditionShapes() {
  static const std::map<std::string, Shape, std::less<>> shapes = {
      {"scene", Shape::Word},        {"section", Shape::Number},     {"page", Shape::Number},
      {"chapter", Shape::Number},    {"step", Shape::Number},        {"choices", Shape::Number},
      {"music", Shape::Number},      {"giwaku", Shape::ArgNumber},   {"flag", Shape::ArgNumber},
      {"item", Shape::ArgNumber},    {"frame", Shape::ArgNumber},    {"stat", Shape::ArgNumber},
      {"exists", Shape::Path},       {"visible", Shape::Path},       {"sound", Shape::Word},
      {"text", Shape::PathPattern},  {"board", Shape::Pattern},      {"browser", Shape::Pattern},
      {"http", Shape::Pattern},      {"saved", Shape::Saved},
  };
  return shapes;
}

bool takePattern(std::vector<std::string>& words, Condition& c, std::string& error) {
  if (words.size() < 2 || words[words.size() - 2] != "~") {
    error = c.kind + " takes ~ \"part\"";
    return false;
  }
  c.pattern = words.back();
  words.resize(words.size() - 2);
  return true;
}

bool shapeArgs(Shape shape, std::vector<std::string> words, Condition& c, std::string& error) {
  const std::string& k = c.kind;
  switch (shape) {
    case Shape::Word:
      if (words.size() != 1) return error = k + " takes one word", false;
      c.value = words[0];
      return true;
    case Shape::Number:
      if (!takeNumber(words, c.number.emplace()) || !words.empty()) return error = k + " takes a number", false;
      return true;
    case Shape::ArgNumber:
      if (!takeNumber(words, c.number.emplace()) || words.size() != 1) return error = k + " takes a name and a number", false;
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
    case Shape::Saved: {
      NumberTest test;
      auto copy = words;
      if (words.size() >= 2 && takeNumber(copy, test) && copy.size() >= 1) {
        c.number = test;
        words = copy;
      } else if (!words.empty()) {
        c.value = words.back();
        words.pop_back();
      }
      if (words.empty() || words.size() > 2) return error = "saved takes [NAME] KEY VALUE", false;
      c.args = words;
      return true;
    }
  }
  return false;
}

}  // namespace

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

bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char ch = line[i++];
        if (ch == '\\' && i < line.size()) {
          word += line[i++];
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
    words.push_back(std::move(word));
  }
  return true;
}

bool parseCondition(const std::vector<std::string>& input, Condition& out, std::string& error) {
  std::vector<std::string> words = input;
  out = {};
  for (const auto& w : words) out.source += (out.source.empty() ? "" : " ") + w;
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

struct CommandShape {
  int minArgs;
  int maxArgs;
  bool condition;
};

const std::map<std::string, CommandShape, std::less<>>& commandShapes() {
  static const std::map<std::string, CommandShape, std::less<>> shapes = {
      {"start", {0, 0, false}},      {"restart", {0, 0, false}},    {"frames", {1, 1, false}},
      {"seconds", {1, 1, false}},    {"clock", {1, 1, false}},      {"background", {0, 0, false}},
      {"foreground", {0, 0, false}}, {"tap", {1, 1, false}},        {"tap-at", {2, 2, false}},
      {"down", {1, 2, false}},       {"move", {2, 2, false}},       {"up", {0, 0, false}},
      {"next", {0, 0, false}},       {"choose", {1, 1, false}},     {"screenshot", {1, 1, false}},
      {"dump", {0, 1, false}},       {"expect", {0, 0, true}},      {"until", {0, 0, true}},
      {"advance-until", {0, 0, true}},
  };
  return shapes;
}

bool checkArgs(const Command& c, std::string& error) {
  auto numeric = [&](std::size_t i, bool whole) {
    double d = 0;
    int n = 0;
    return whole ? toInt(c.args[i], n) && n >= 0 : toNumber(c.args[i], d);
  };
  if (c.name == "frames" || c.name == "choose") return numeric(0, true) || (error = c.name + " takes a whole number", false);
  if (c.name == "seconds") return numeric(0, false) || (error = "seconds takes a number", false);
  if (c.name == "clock") {
    double ms = 0;
    return (c.args[0].size() > 1 && c.args[0][0] == '+' && toNumber(c.args[0].substr(1), ms) && ms >= 0) ||
           (error = "clock takes +MS", false);
  }
  if (c.name == "tap-at" || c.name == "move" || (c.name == "down" && c.args.size() == 2))
    return (numeric(0, false) && numeric(1, false)) || (error = c.name + " takes X Y", false);
  if (c.name == "screenshot" && (c.args[0].size() < 5 || c.args[0].substr(c.args[0].size() - 4) != ".png"))
    return error = "screenshot takes FILE.png", false;
  return true;
}

}  // namespace

bool parseScript(const std::string& text, const std::string& file, Script& out, std::vector<std::string>& errors) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  const std::size_t before = errors.size();
  while (std::getline(in, line)) {
    ++number;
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
      if (c.name != "expect" && words.size() >= 2 && words[words.size() - 2] == "within") {
        if (!toInt(words.back(), c.within) || c.within < 1) {
          fail("within takes a whole number of frames above 0");
          continue;
        }
        words.resize(words.size() - 2);
      }
      Condition cond;
      if (!parseCondition(words, cond, error)) {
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
      if (!checkArgs(c, error)) {
        fail(error);
        continue;
      }
    }
    out.commands.push_back(std::move(c));
  }
  return errors.size() == before;
}

}  // namespace frontend

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace frontend {

// A number test: `N`, `< N`, `<= N`, `> N`, `>= N`.
struct NumberTest {
  std::string op = "==";
  double value = 0;
  bool holds(double actual) const;
  std::string text() const;
};

struct Condition {
  bool negated = false;
  std::string kind;               // scene, section, exists, text, ...
  std::vector<std::string> args;  // words before the number, value or pattern
  std::optional<NumberTest> number;
  std::optional<std::string> pattern;  // after `~`
  std::string value;                   // scene name, sound name, saved value
  std::string source;                  // as written, for messages
};

struct Command {
  std::string name;
  std::vector<std::string> args;
  std::vector<double> numbers;  // the numeric arguments, read and range-checked with the script
  std::optional<Condition> condition;
  int within = 600;
  std::string file;
  int line = 0;
  std::string source;
};

struct Script {
  std::vector<Command> commands;
};

// Reads a whole script before anything runs; every malformed line is an error "FILE:LINE: ...".
bool parseScript(const std::string& text, const std::string& file, Script& out, std::vector<std::string>& errors);
// Splits a line into words; "quoted parts" are one word without their quotes, where \n, \" and \\ stand for a
// line break, a quote and a backslash.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error);
bool parseCondition(const std::vector<std::string>& words, Condition& out, std::string& error);

}  // namespace frontend

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

// One named object of the local store: keys holding numbers, strings, arrays and objects, kept in memory
// and written to its file by flush(). A key of another kind than asked reads as absent.
class SharedObject {
 public:
  // Reads dir/NAME.json when there is one; a file that cannot be used is moved aside and read as empty.
  SharedObject(std::string name, const std::string& dir);

  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }

  bool has(std::string_view key) const { return find(key) != nullptr; }
  std::optional<double> number(std::string_view key) const;
  std::optional<std::string> string(std::string_view key) const;
  std::optional<nlohmann::json> array(std::string_view key) const;
  std::optional<std::vector<double>> numbers(std::string_view key) const;
  std::optional<nlohmann::json> object(std::string_view key) const;
  std::vector<std::string> keys() const;

  // Every kind of number is kept as a double.
  template <class Number>
    requires std::is_arithmetic_v<Number>
  void set(std::string_view key, Number value) {
    set(key, nlohmann::json(static_cast<double>(value)));
  }
  void set(std::string_view key, const char* value);
  void set(std::string_view key, std::string value);
  void set(std::string_view key, const std::vector<double>& value);
  // Numbers that are not finite cannot be stored: such a value is refused and the key keeps its value.
  void set(std::string_view key, nlohmann::json value);
  void remove(std::string_view key);

  // Writes the whole object. On failure: false, one message, the data stays in memory.
  bool flush();
  // Removes every key, here and in storage.
  bool clear();
  // Moves the stored file aside (never deleted) and keeps the data in memory, for a file whose values the
  // caller found unusable; the next flush writes a fresh file. The new name, or nullopt with `error` set.
  std::optional<std::string> keepAside(std::string& error);

 private:
  void load();
  const nlohmann::json* find(std::string_view key) const;
  void report(const std::string& problem) const;

  std::string name_;
  std::string dir_;
  std::string file_;
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace rt

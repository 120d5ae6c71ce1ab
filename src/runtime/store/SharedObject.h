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
  // Arrays and objects nest at most this deep, the object itself being the first level.
  static constexpr int kDeepestNesting = 8;

  // Reads dir/NAME.json when there is one. A file that cannot be read or is no save object (not a regular
  // file, over kLargestSaveFile, nested too deep, not a JSON object) is moved aside and read as empty; when
  // it cannot be moved aside it is left untouched and the object is never written in this run.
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
  // Numbers that are not finite and values nested too deep cannot be stored: such a value is refused and
  // the key keeps its value.
  void set(std::string_view key, nlohmann::json value);
  void remove(std::string_view key);

  // Writes the whole object. On failure: false, one message, the data stays in memory. An object whose file
  // is left untouched answers false and says nothing more.
  bool flush();
  // Removes every key, here and in storage (but never a file left untouched: then false).
  bool clear();
  // The last write to storage in this run failed (or could not be made): storage lacks what the object holds.
  bool unsaved() const { return unsaved_; }
  // Moves the stored file aside (never deleted) and keeps the data in memory, for a file whose values the
  // caller found unusable; the next flush writes a fresh file. The new name, or nullopt with `error` set,
  // and then the file is left as it is and the object is never written in this run.
  std::optional<std::string> keepAside(std::string& error);

 private:
  void load();
  void take(const std::string& text);
  void setAside(const std::string& problem);
  bool writeFile();
  bool removeFile();
  const nlohmann::json* find(std::string_view key) const;
  void report(const std::string& problem) const;

  std::string name_;
  std::string dir_;
  std::string file_;
  nlohmann::json data_ = nlohmann::json::object();
  bool writable_ = true;
  bool unsaved_ = false;
};

}  // namespace rt

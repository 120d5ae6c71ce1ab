#include "runtime/store/SharedObject.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "runtime/store/StoreFiles.h"

namespace rt {

namespace {

// Nesting deeper than a save object may hold: no later step (parsing, copying, writing) goes that deep.
bool tooDeep(const nlohmann::json& value, int depth) {
  if (!value.is_structured()) return false;
  if (depth > SharedObject::kDeepestNesting) return true;
  return std::any_of(value.begin(), value.end(), [depth](const auto& v) { return tooDeep(v, depth + 1); });
}

bool finite(const nlohmann::json& value) {
  if (value.is_number_float()) return std::isfinite(value.get<double>());
  if (value.is_structured()) return std::all_of(value.begin(), value.end(), finite);
  return true;
}

// The deepest nesting of arrays and objects in JSON text, counted without parsing it, so that a file nested
// too deep is refused before anything recurses through it. Up to the first error of a malformed text the
// count is exact, and the parser stops there.
bool nestsAtMost(std::string_view text, int deepest) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

SharedObject::SharedObject(std::string name, const std::string& dir)
    : name_(std::move(name)), dir_(dir), file_((std::filesystem::path(dir) / (name_ + ".json")).string()) {
  load();
}

void SharedObject::load() {
  const SaveFileRead found = readSaveFile(file_);
  switch (found.outcome) {
    case SaveFileRead::Outcome::absent:
      return;
    case SaveFileRead::Outcome::read:
      return take(found.text);
    case SaveFileRead::Outcome::unreadable:
      return setAside("cannot be read (" + found.problem + ")");
    case SaveFileRead::Outcome::unfit:
      return setAside("not a save object (" + found.problem + ")");
  }
}

void SharedObject::take(const std::string& text) {
  if (!nestsAtMost(text, kDeepestNesting))
    return setAside("not a save object (nested deeper than " + std::to_string(kDeepestNesting) + " levels)");
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return setAside("not a save object");
  data_ = std::move(parsed);
}

// A file that is there is never written over: it may hold a save that only this run cannot read.
void SharedObject::setAside(const std::string& problem) {
  std::string error;
  if (const auto aside = moveAside(file_, error))
    return report(problem + "; moved to " + aside->string() + ", starting empty");
  writable_ = false;
  report(problem + " and " + error + "; starting empty, and the file is left as it is: nothing is saved to it");
}

// As for a file that cannot be read: one that cannot be moved aside is never written over.
std::optional<std::string> SharedObject::keepAside(std::string& error) {
  const auto aside = moveAside(file_, error);
  if (!aside) {
    writable_ = false;
    return std::nullopt;
  }
  return aside->string();
}

void SharedObject::report(const std::string& problem) const { std::cerr << "store: " << file_ << ": " << problem << '\n'; }

const nlohmann::json* SharedObject::find(std::string_view key) const {
  const auto it = data_.find(key);
  return it == data_.end() ? nullptr : &*it;
}

std::optional<double> SharedObject::number(std::string_view key) const {
  const auto* v = find(key);
  if (!v || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

std::optional<std::string> SharedObject::string(std::string_view key) const {
  const auto* v = find(key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<nlohmann::json> SharedObject::array(std::string_view key) const {
  const auto* v = find(key);
  if (!v || !v->is_array()) return std::nullopt;
  return *v;
}

std::optional<std::vector<double>> SharedObject::numbers(std::string_view key) const {
  const auto* v = find(key);
  if (!v || !v->is_array() || !std::all_of(v->begin(), v->end(), [](const auto& e) { return e.is_number(); }))
    return std::nullopt;
  return v->get<std::vector<double>>();
}

std::optional<nlohmann::json> SharedObject::object(std::string_view key) const {
  const auto* v = find(key);
  if (!v || !v->is_object()) return std::nullopt;
  return *v;
}

std::vector<std::string> SharedObject::keys() const {
  std::vector<std::string> out;
  for (const auto& [key, value] : data_.items()) out.push_back(key);
  return out;
}

void SharedObject::set(std::string_view key, const char* value) { set(key, nlohmann::json(value)); }

void SharedObject::set(std::string_view key, std::string value) { set(key, nlohmann::json(std::move(value))); }

void SharedObject::set(std::string_view key, const std::vector<double>& value) { set(key, nlohmann::json(value)); }

void SharedObject::set(std::string_view key, nlohmann::json value) {
  if (tooDeep(value, 2))
    return report("key " + std::string(key) + ": values nested deeper than " + std::to_string(kDeepestNesting) +
                  " levels cannot be stored");
  if (!finite(value)) return report("key " + std::string(key) + ": a number that is not finite cannot be stored");
  data_[std::string(key)] = std::move(value);
}

void SharedObject::remove(std::string_view key) {
  if (const auto it = data_.find(key); it != data_.end()) data_.erase(it);
}

bool SharedObject::flush() {
  unsaved_ = !writeFile();
  return !unsaved_;
}

bool SharedObject::writeFile() {
  if (!writable_) return false;
  std::error_code ec;
  if (!dir_.empty()) std::filesystem::create_directories(dir_, ec);
  std::string error = ec ? "cannot make the folder: " + ec.message() : "";
  // Strings that are not UTF-8 are written with replacement characters rather than failing the write.
  if (error.empty() && writeAtomically(file_, data_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), error))
    return true;
  report(error + "; kept in memory");
  return false;
}

bool SharedObject::clear() {
  data_ = nlohmann::json::object();
  unsaved_ = !removeFile();
  return !unsaved_;
}

bool SharedObject::removeFile() {
  if (!writable_) return false;
  std::string error;
  if (removeDurably(file_, error)) return true;
  report(error);
  return false;
}

}  // namespace rt

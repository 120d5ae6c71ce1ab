/*
 * Checks the values of one save object against their ranges while reading them. The readers leave
 * a default in place of a bad value and note its key in failed_; once all reads are done,
 * keepAside turns that list into a message and has the store set the file aside.
 */
#include "core/SaveCheck.h"

#include <algorithm>
#include <cmath>

#include "runtime/store/SharedObject.h"

namespace veltrana {

namespace {

// The range test comes before the cast, because converting a double that does not fit an int is
// undefined.
std::optional<int> whole(double d, int lo, int hi) {
  if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return std::nullopt;
  return static_cast<int>(d);
}

}  // namespace

std::optional<int> SaveCheck::wholeNumber(const nlohmann::json& value, int lo, int hi) {
  return value.is_number() ? whole(value.get<double>(), lo, hi) : std::nullopt;
}

int SaveCheck::integer(std::string_view key, int lo, int hi, int fallback) {
  if (!so_.has(key)) return fallback;
  if (const auto value = so_.number(key)) {
    if (const auto n = whole(*value, lo, hi)) return *n;
  }
  // Reached by a wrong type, a fraction or a number out of range; an absent key has returned
  // above.
  fail(key);
  return fallback;
}

void SaveCheck::integers(std::string_view key, std::span<int> out, int lo, int hi) {
  if (!so_.has(key)) return;
  const auto stored = so_.array(key);
  if (!stored) return fail(key);
  bool whole = stored->size() == out.size();
  // Stops at the shorter length: with three slots and two stored entries, the third slot keeps its
  // value and the key fails.
  for (std::size_t i = 0; i < std::min(out.size(), stored->size()); ++i) {
    if (const auto n = wholeNumber((*stored)[i], lo, hi))
      out[i] = *n;
    else
      whole = false;
  }
  if (!whole) fail(key);
}

void SaveCheck::require(std::string_view key) {
  if (!so_.has(key)) fail(key);
}

void SaveCheck::fail(std::string_view key) {
  if (!failed(key)) failed_.emplace_back(key);
}

bool SaveCheck::failed(std::string_view key) const {
  return std::find(failed_.begin(), failed_.end(), key) != failed_.end();
}

std::optional<std::string> SaveCheck::keepAside() {
  if (failed_.empty()) return std::nullopt;
  std::string keys;
  for (const auto& k : failed_) keys += (keys.empty() ? "" : ", ") + k;
  std::string error;
  const auto aside = so_.keepAside(error);
  return so_.file() + ": unusable " + keys + ", not taken; " +
         (aside ? "the file is kept as " + *aside : "the file could not be kept aside (" + error + ") and is left as it is: nothing is saved to it");
}

}  // namespace veltrana

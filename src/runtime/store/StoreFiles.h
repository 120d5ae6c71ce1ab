#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/system/RegularFile.h"

// File steps of the local store. Each returns its problem in `error` rather than printing it.
namespace rt {

// The largest save file read; anything larger is no save object.
constexpr std::size_t kLargestSaveFile = std::size_t{4} << 20;

using SaveFileRead = RegularFileRead;

// Reads a regular file of at most kLargestSaveFile bytes, without waiting on whatever stands in its place.
SaveFileRead readSaveFile(const std::filesystem::path& file);
// Replaces `target` so that a reader finds either the old file or the new one, never part of one, even if
// the process dies on the way: temporary file beside it, write, sync, rename over, sync the folder.
bool writeAtomically(const std::filesystem::path& target, std::string_view text, std::string& error);
// Removes the temporary files of writers that died before their rename.
void removeLeftovers(const std::filesystem::path& dir);
// Moves a bad file to FILE.corrupt, or FILE.corrupt.N when that is taken; never replaces another file.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error);
// Removes a file for good; a file that is already gone is fine.
bool removeDurably(const std::filesystem::path& file, std::string& error);

// Test hooks: the faults of a broken disk, or of a process killed in the middle of its saving, injected into
// the steps above. Process-wide; every field starts as "no fault".
struct StoreFaults {
  std::filesystem::path unreadable;  // opening this file to read fails with EACCES
  bool asideRefused = false;         // moving a file aside fails with EPERM
  bool full = false;                 // writing a file fails with ENOSPC
  // Changes to storage (a file written into place, moved aside or removed) that still happen. Every later
  // change stops where a killed process would have stopped (a write leaves its temporary file behind) and is
  // reported done, so the program carries on as if nothing had happened. Negative: no end.
  int changesLeft = -1;
  int changesCut = 0;  // changes stopped so far
};
StoreFaults& storeFaults();

}  // namespace rt

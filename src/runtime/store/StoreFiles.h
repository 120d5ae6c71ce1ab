#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// File steps of the local store. Each returns its problem in `error` rather than printing it.
namespace rt {

// The whole file; nullopt when there is none, or when it cannot be read (then `error` says why).
std::optional<std::string> readWhole(const std::filesystem::path& file, std::string& error);
// Replaces `target` so that a reader finds either the old file or the new one, never part of one, even if
// the process dies on the way: temporary file beside it, write, sync, rename over, sync the folder.
bool writeAtomically(const std::filesystem::path& target, std::string_view text, std::string& error);
// Removes the temporary files of writers that died before their rename.
void removeLeftovers(const std::filesystem::path& dir);
// Moves a bad file to FILE.corrupt, or FILE.corrupt.N when that is taken; never replaces another file.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error);
// Removes a file for good; a file that is already gone is fine.
bool removeDurably(const std::filesystem::path& file, std::string& error);

}  // namespace rt

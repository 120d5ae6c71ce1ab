#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace rt {

// What reading a file of the program's own (a save object, a library file) found.
struct RegularFileRead {
  enum class Outcome {
    absent,      // no file
    read,        // `text` holds it
    unreadable,  // it is there but could not be read: it may hold good data
    unfit,       // it can be read but is not what the program reads (not a regular file, too large)
  };
  Outcome outcome = Outcome::absent;
  std::string text;
  std::string problem;  // unreadable, unfit
};

// Reads a regular file of at most `largest` bytes, without waiting on whatever stands in its place (a FIFO,
// a device).
RegularFileRead readRegularFile(const std::filesystem::path& file, std::size_t largest);

}  // namespace rt

/*
 * Loads a whole file into memory, sorting failures into absent, unreadable and unfit. The path is
 * opened once and the type and size are checked on that descriptor, so the checks and the bytes
 * concern the same file even if the path is replaced meanwhile.
 */
#include "runtime/system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace rt {

namespace {

using Outcome = RegularFileRead::Outcome;

std::string problemOf(const char* step, int error) { return std::string(step) + ": " + std::strerror(error); }

std::string tooLarge(std::size_t largest) { return "larger than " + std::to_string(largest) + " bytes"; }

// Reads one byte past the bound, so that a file growing while it is read is caught too.
RegularFileRead readBounded(int fd, std::size_t largest) {
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal arrived before any byte was read; nothing is lost by asking again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {Outcome::unreadable, "", problemOf("cannot read", errno)};
    if (n == 0) return {Outcome::read, std::move(text), ""};
    text.append(buffer, static_cast<std::size_t>(n));
    // Checked after each chunk, so the text passes the bound by at most one 16384-byte buffer.
    // Exactly `largest` bytes are still accepted.
    if (text.size() > largest) return {Outcome::unfit, "", tooLarge(largest)};
  }
}

RegularFileRead readOpened(int fd, std::size_t largest) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return {Outcome::unreadable, "", problemOf("cannot inspect", errno)};
  if (!S_ISREG(info.st_mode)) return {Outcome::unfit, "", "not a regular file"};
  if (static_cast<std::uintmax_t>(info.st_size) > largest) return {Outcome::unfit, "", tooLarge(largest)};
  return readBounded(fd, largest);
}

}  // namespace

RegularFileRead readRegularFile(const std::filesystem::path& file, std::size_t largest) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer before fstat could turn it down.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // ENOTDIR means a parent in the path is no folder, so the file cannot exist; the default result
  // says absent.
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return {};
  if (fd < 0) return {Outcome::unreadable, "", problemOf("cannot open", errno)};
  RegularFileRead result = readOpened(fd, largest);
  ::close(fd);
  return result;
}

}  // namespace rt

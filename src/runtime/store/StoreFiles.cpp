/*
 * Does the disk work of the store so that a process ending midway leaves the old save or the new
 * one, not a mixture. writeAtomically() fills a temporary file and renames it over the target,
 * while moveAside() and removeDurably() need a single rename or unlink. Just before that change
 * each asks cutShort(), which can make it skip the change and still answer success.
 */
#include "runtime/store/StoreFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace rt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTempSuffix = ".tmp.";  // then six random characters
constexpr int kMostAside = 1000;

std::string problemOf(const char* step, int error) { return std::string(step) + ": " + std::strerror(error); }

// Remembers the first step that failed, with the errno of that moment.
class Steps {
 public:
  // Hands `done` back so that steps chain with &&. Call it right after the step, before something
  // else changes errno.
  bool check(bool done, const char* step) {
    if (!done && !failed_) {
      failed_ = step;
      errno_ = errno;
    }
    return done;
  }
  bool ok() const { return failed_ == nullptr; }
  std::string problem() const { return problemOf(failed_, errno_); }

 private:
  const char* failed_ = nullptr;
  int errno_ = 0;
};

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // write() may take only part of the text; what it took is cut off the front and the rest goes
    // round again.
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes a rename or removal in the folder survive a power cut. Not every file system can; nothing is lost
// by going on when this fails.
void syncFolder(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A change that the injected end of the process stops.
bool cutShort() {
  StoreFaults& faults = storeFaults();
  // Below 0 nothing is cut; 2 lets two changes through and cuts those after.
  if (faults.changesLeft < 0) return false;
  if (faults.changesLeft > 0) {
    --faults.changesLeft;
    return false;
  }
  ++faults.changesCut;
  return true;
}

}  // namespace

StoreFaults& storeFaults() {
  static StoreFaults faults;
  return faults;
}

SaveFileRead readSaveFile(const fs::path& file) {
  if (!storeFaults().unreadable.empty() && file == storeFaults().unreadable)
    return {SaveFileRead::Outcome::unreadable, "", problemOf("cannot open", EACCES)};
  return readRegularFile(file, kLargestSaveFile);
}

bool writeAtomically(const fs::path& target, std::string_view text, std::string& error) {
  // Made beside the target because rename() cannot cross file systems. mkstemp() replaces the X's
  // in place.
  std::string temp = target.string() + kTempSuffix + "XXXXXX";
  const int fd = ::mkstemp(temp.data());
  Steps steps;
  if (!steps.check(fd >= 0, "cannot create a temporary file")) {
    error = steps.problem();
    return false;
  }
  const bool written = storeFaults().full ? (errno = ENOSPC, false) : writeAll(fd, text);
  // The data is synced before the rename, or a power cut could leave the new name on an incomplete
  // file.
  steps.check(written, "cannot write") && steps.check(::fsync(fd) == 0, "cannot sync");
  steps.check(::close(fd) == 0, "cannot close");
  // Leaves what a process ending here would: the old target and a temporary file for
  // removeLeftovers().
  if (steps.ok() && cutShort()) return true;
  if (steps.ok()) steps.check(::rename(temp.c_str(), target.c_str()) == 0, "cannot rename into place");
  if (!steps.ok()) {
    ::unlink(temp.c_str());
    error = steps.problem();
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}

void removeLeftovers(const fs::path& dir) {
  // "a.json.tmp.Xy12Zq" contains this mark; "a.json" and "a.json.corrupt" do not, so they stay.
  const std::string mark = std::string(".json") + kTempSuffix;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.find(mark) != std::string::npos && it->is_regular_file(ec)) fs::remove(it->path(), ec);
  }
}

std::optional<fs::path> moveAside(const fs::path& file, std::string& error) {
  for (int n = 0; n < kMostAside; ++n) {
    std::string aside = file.string() + ".corrupt";
    if (n) aside.append(".").append(std::to_string(n));
    std::error_code ec;
    // rename() would replace an existing file, so a taken name is passed over: .corrupt, then
    // .corrupt.1, up to .corrupt.999.
    if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
    if (cutShort()) return aside;
    Steps steps;
    const bool moved = storeFaults().asideRefused ? (errno = EPERM, false) : ::rename(file.c_str(), aside.c_str()) == 0;
    if (steps.check(moved, "cannot move it aside")) return aside;
    error = steps.problem();
    return std::nullopt;
  }
  error = "too many files moved aside already";
  return std::nullopt;
}

bool removeDurably(const fs::path& file, std::string& error) {
  if (cutShort()) return true;
  Steps steps;
  // A file that is already gone counts as removed.
  if (!steps.check(::unlink(file.c_str()) == 0 || errno == ENOENT, "cannot remove")) {
    error = steps.problem();
    return false;
  }
  syncFolder(file.parent_path());
  return true;
}

}  // namespace rt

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

// Remembers the first step that failed, with the errno of that moment.
class Steps {
 public:
  bool check(bool done, const char* step) {
    if (!done && !failed_) {
      failed_ = step;
      errno_ = errno;
    }
    return done;
  }
  bool ok() const { return failed_ == nullptr; }
  std::string problem() const { return std::string(failed_) + ": " + std::strerror(errno_); }

 private:
  const char* failed_ = nullptr;
  int errno_ = 0;
};

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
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

}  // namespace

std::optional<std::string> readWhole(const fs::path& file, std::string& error) {
  Steps steps;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  std::string text;
  if (steps.check(fd >= 0, "cannot open")) {
    char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
      else if (n == 0 || !steps.check(errno == EINTR, "cannot read")) break;
    }
    ::close(fd);
  }
  if (steps.ok()) return text;
  error = steps.problem();
  return std::nullopt;
}

bool writeAtomically(const fs::path& target, std::string_view text, std::string& error) {
  std::string temp = target.string() + kTempSuffix + "XXXXXX";
  const int fd = ::mkstemp(temp.data());
  Steps steps;
  if (!steps.check(fd >= 0, "cannot create a temporary file")) {
    error = steps.problem();
    return false;
  }
  steps.check(writeAll(fd, text), "cannot write") && steps.check(::fsync(fd) == 0, "cannot sync");
  steps.check(::close(fd) == 0, "cannot close");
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
    if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
    Steps steps;
    if (steps.check(::rename(file.c_str(), aside.c_str()) == 0, "cannot move it aside")) return aside;
    error = steps.problem();
    return std::nullopt;
  }
  error = "too many files moved aside already";
  return std::nullopt;
}

bool removeDurably(const fs::path& file, std::string& error) {
  Steps steps;
  if (!steps.check(::unlink(file.c_str()) == 0 || errno == ENOENT, "cannot remove")) {
    error = steps.problem();
    return false;
  }
  syncFolder(file.parent_path());
  return true;
}

}  // namespace rt

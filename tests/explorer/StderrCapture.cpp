/*
 * Points the standard error descriptor at a temporary file while the object lives, then puts the
 * saved one back.
 */
#include "explorer/StderrCapture.h"

#include <unistd.h>

#include <iostream>

namespace explorer {

StderrCapture::StderrCapture() : file_(std::tmpfile()) {
  if (!file_) return;
  std::cerr.flush();
  std::fflush(stderr);
  saved_ = ::dup(STDERR_FILENO);
  if (saved_ < 0 || ::dup2(::fileno(file_), STDERR_FILENO) < 0) {
    if (saved_ >= 0) ::close(saved_);
    saved_ = -1;
  }
}

StderrCapture::~StderrCapture() {
  if (saved_ >= 0) {
    std::cerr.flush();
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  if (file_) std::fclose(file_);
}

std::string StderrCapture::take() {
  if (saved_ < 0) return {};
  std::cerr.flush();
  std::fflush(stderr);
  std::string out;
  char buffer[4096];
  ssize_t n = 0;
  // pread takes its own offset, so reading leaves the file position, where the redirected output
  // goes on writing, untouched.
  while ((n = ::pread(::fileno(file_), buffer, sizeof buffer, read_)) > 0) {
    out.append(buffer, static_cast<std::size_t>(n));
    read_ += n;
  }
  return out;
}

}  // namespace explorer

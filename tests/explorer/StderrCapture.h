#pragma once

#include <cstdio>
#include <string>

namespace explorer {

// Everything written to standard error (std::cerr and stdio alike) while it lives goes to a file of its own;
// take() hands over what came since the last call.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  std::string take();

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
  long read_ = 0;
};

}  // namespace explorer

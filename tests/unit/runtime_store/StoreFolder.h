#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace rt::testing {

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A fresh, empty save folder for each test, removed afterwards.
class StoreFolder : public ::testing::Test {
 protected:
  StoreFolder() {
    // The pid keeps parallel runs of the same test apart.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::path(::testing::TempDir()) /
          ("store-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
  }
  ~StoreFolder() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
};

}  // namespace rt::testing

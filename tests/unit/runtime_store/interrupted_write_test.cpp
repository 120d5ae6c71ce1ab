#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "StoreFolder.h"
#include "runtime/store/LocalStore.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 20;
constexpr int kLongestRoundMs = 50;
constexpr std::size_t kPayload = 5000;  // a write takes a few ms: kills land inside writes and between them

// Version v: {"version": v, "payload": [v, v, ...]}, so a file mixing two versions shows.
void writeVersion(SharedObject& so, int version) {
  so.set("version", version);
  so.set("payload", std::vector<double>(kPayload, version));
  so.flush();
}

// Which whole version the file holds; -1 when it is torn or not a version at all.
int versionIn(const fs::path& file) {
  const auto parsed = nlohmann::json::parse(testing::readFile(file), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("version") || !parsed.contains("payload"))
    return -1;
  const int version = parsed["version"].get<int>();
  const auto& payload = parsed["payload"];
  if (payload.size() != kPayload) return -1;
  for (const auto& v : payload)
    if (v.get<double>() != version) return -1;
  return version;
}

class InterruptedWriteTest : public testing::StoreFolder {};

TEST_F(InterruptedWriteTest, AWriterKilledAtAnyMomentLeavesOneWholeVersion) {
  {
    LocalStore store(dir.string());
    writeVersion(*store.getLocal("big"), 0);
  }
  const fs::path file = dir / "big.json";
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> waitMs(0, kLongestRoundMs);
  int newest = 0;
  for (int round = 1; round <= kRounds; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      LocalStore store(dir.string());
      SharedObject& so = *store.getLocal("big");
      for (int v = round * 100000; v < round * 100000 + 1000; ++v) writeVersion(so, v);
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const int version = versionIn(file);
    ASSERT_GE(version, newest) << "round " << round;
    EXPECT_TRUE(version == newest || version / 100000 == round) << version;
    newest = version;
  }
  LocalStore store(dir.string());
  EXPECT_EQ(store.getLocal("big")->number("version"), newest);
  for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path().filename(), "big.json");
}

}  // namespace
}  // namespace rt

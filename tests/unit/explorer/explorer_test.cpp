#include <gtest/gtest.h>

#include <iostream>

#include "explorer/RouteExplorer.h"
#include "story/SectionRegistry.h"

namespace {

using explorer::ExplorerReport;

std::string failuresOf(const ExplorerReport& report) {
  std::string out;
  for (const auto& f : report.failures) out += f + "\n";
  return out;
}

// Every road of the story as it is registered: each section reached, each bad end and ending recorded once,
// no stall, nothing on stderr, every retry in the state it saved.
TEST(Explorer, EveryRoadOfTheRegisteredStory) {
  const ExplorerReport report = explorer::explore();
  std::cout << report.summary() << std::endl;
  for (const auto& [road, length] : report.roads) std::cout << length << ": " << road << "\n";
  EXPECT_TRUE(report.failures.empty()) << failuresOf(report);
  EXPECT_EQ(report.reached.size(), veltrana::SectionRegistry::story().numbers().size());
}

}  // namespace

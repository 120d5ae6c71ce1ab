#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/Section.h"
#include "explorer/RouteExplorer.h"
#include "frontend/headless/PlaySession.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/SharedObject.h"
#include "story/SectionLists.h"
#include "story/SectionRegistry.h"

namespace {

using explorer::ExplorerReport;
using veltrana::Main;

std::string failuresOf(const ExplorerReport& report) {
  std::string out;
  for (const auto& f : report.failures) out += f + "\n";
  return out;
}

// Every road of the story as it is registered: each section reached, each bad end and ending recorded once,
// no stall, nothing on stderr, every retry in the state it saved, and the gallery of the game started again
// lists every end recorded. Roads into sections still to be written end there; chapter 4's search loop is gone
// round once each way and stops at the repeat.
TEST(Explorer, EveryRoadOfTheRegisteredStory) {
  const ExplorerReport report = explorer::explore();
  std::cout << report.summary() << std::endl;
  for (const auto& [road, length] : report.roads) std::cout << "  " << length << " steps: " << road << "\n";
  EXPECT_TRUE(report.failures.empty()) << failuresOf(report);
  for (int n : veltrana::SectionRegistry::story().numbers()) EXPECT_TRUE(report.reached.contains(n)) << n;
  const auto keys = [](const std::map<int, int>& records) {
    std::set<int> out;
    for (const auto& [n, times] : records)
      if (times > 0) out.insert(n);
    return out;
  };
  EXPECT_EQ(report.gallery.badEnds, keys(report.badEnds));
  EXPECT_EQ(report.gallery.endings, keys(report.endings));
  // The whole story stands: from a new game every bad end and every ending is reached, and the gallery then
  // lists every one.
  EXPECT_EQ(report.gallery.badEnds.size(), static_cast<std::size_t>(explorer::kStoryBadEnds));
  EXPECT_EQ(report.gallery.endings.size(), static_cast<std::size_t>(explorer::kStoryEndings));

  const auto roadsLike = [&](const std::string& pattern) {
    const std::regex re(pattern);
    return std::count_if(report.roads.begin(), report.roads.end(),
                         [&](const auto& road) { return std::regex_search(road.first, re); });
  };
  for (const char* loop : {R"(> 423 choice 1/3 > 424 > .*\(repeat\)$)", R"(> 423 choice 2/3 > 425 > .*\(repeat\)$)",
                           R"(> 426 choice 1/2 > 423 .*\(repeat\)$)"})
    EXPECT_GE(roadsLike(loop), 1) << loop;
  EXPECT_GE(roadsLike(R"(> 426 choice 2/2 > 427 > 428 > 429)"), 1);

  // The branch as played, then once with each pair of 600.meters.
  for (std::array<int, 2> meters : {std::array{60, 60}, {60, 30}, {30, 60}, {20, 0}, {0, 0}}) {
    const std::string pick = "600 meters " + std::to_string(meters[0]) + "/" + std::to_string(meters[1]);
    EXPECT_EQ(std::count_if(report.branches.begin(), report.branches.end(),
                            [&](const ExplorerReport::Branch& b) {
                              return b.sctNo == 600 && b.meters == meters && b.road.ends_with(pick);
                            }),
              1)
        << pick;
  }
  EXPECT_TRUE(report.reached.contains(703) && report.reached.contains(802));
}

// A section that carries the bad-end mark under a number no bad end has, and that nothing leads to.
class UnreachableBadEnd : public veltrana::Section {
 public:
  UnreachableBadEnd(Main* main, veltrana::PlayScreen* screen) : Section(150, main, screen, TYPE_NOVEL) {
    badEndFlg = 1;
  }
};
// An ending that nothing leads to.
class UnreachableEnding : public veltrana::Section {
 public:
  UnreachableEnding(Main* main, veltrana::PlayScreen* screen) : Section(151, main, screen, TYPE_NOVEL) {
    endFlg = 1;
    endNo = 5;
  }
};
const veltrana::SectionEntry kUnreachable[] = {{150, &veltrana::makeSection<UnreachableBadEnd>},
                                               {151, &veltrana::makeSection<UnreachableEnding>}};

Main& mainOf(frontend::PlaySession& session) { return *dynamic_cast<Main*>(session.root()); }

// Faults put into the game as it plays, each where a road passes.
void injectFaults(frontend::PlaySession& session, int sctNo, bool& wrongAnswerGiven) {
  Main& main = mainOf(session);
  if (sctNo == 13) std::cerr << "sections: a slip in section 13\n";
  // The snapshot of 101 as a faulty save would leave it: a retry there comes back with other meters.
  if (sctNo == 101) {
    rt::SharedObject* snapshot = session.runtime().store().getLocal(std::string(Main::appName) + "sec101");
    snapshot->set("giwakuArray", std::vector<double>{99, 99});
    snapshot->flush();
  }
  // Bad end 2 taken as recorded before it is reached: its own record never happens.
  if (sctNo == 7) main.badEndClearFlg[2] = 1;
  // A lost record: bad end 9 at the end of this road is recorded once more.
  if (sctNo == 110) main.badEndClearFlg[9] = 0;
  // Once, 104 hands over to the section after 98, which no story has.
  if (sctNo == 104 && !wrongAnswerGiven) {
    wrongAnswerGiven = true;
    main.sectionNo = 98;
  }
}

// The saved records as a faulty save would leave them once every road is played: bad end 1 lost, ending 3
// marked cleared with no road to it.
void injectRecordFaults(frontend::PlaySession& session) {
  struct Change {
    const char* key;
    std::size_t n;
    double value;
  };
  rt::SharedObject* records = session.runtime().store().getLocal(std::string(Main::appName));
  for (const Change& c : {Change{"badEndClearFlg", 1, 0}, Change{"endClearFlg", 3, 1}}) {
    auto record = records->numbers(c.key).value_or(std::vector<double>{});
    if (record.size() > c.n) record[c.n] = c.value;
    records->set(c.key, record);
  }
  records->flush();
}

// Chapters 0 and 1 with faults put in: each is named with its road, and nothing else fails.
TEST(Explorer, NamesTheRoadOfEachFault) {
  const veltrana::SectionRegistry sections{veltrana::chapter01Sections(), kUnreachable};
  explorer::ExplorerOptions options;
  options.sections = &sections;
  options.lastChapter = 1;
  options.roomFolders = {VELTRANA_TEST_DIR "/scenarios/rooms", VELTRANA_TEST_DIR "/fixtures/explorer/rooms"};
  options.onEnter = [given = false](frontend::PlaySession& session, int sctNo) mutable {
    injectFaults(session, sctNo, given);
  };
  options.beforeGallery = injectRecordFaults;
  const ExplorerReport report = explorer::explore(options);

  const std::vector<std::string> expected = {
      R"(^section 150 is registered and never reached$)",
      R"(^section 150 carries the bad-end mark, but the bad-end table does not name it$)",
      R"(^section 151 is registered and never reached$)",
      R"(^ending 5 \(section 151\) was recorded 0 times$)",
      R"(^bad end 2 \(section 7\) was recorded 0 times$)",
      R"(^bad end 9 \(section 111\) was recorded [2-9] times$)",
      R"(^road 0 > .* > 101 choice 1/3 > 104: the story moves to section 99, which has no class$)",
      R"(^road 0 > .* > 11 choice 2/3 > 13: the game said on stderr: sections: a slip in section 13$)",
      R"(^road 0 > .* > 100 [^>]* > 101: the retry into step \d+ \(section 101\) restarts in another state than saved: meters [0-9]+/[0-9]+ → 99/99$)",
      R"(^road 0 > 1 room 1_solved > 2 choice 2/2 > 5 > 6 room 6_zz_idle: stalled in section 6 for 1800 frames: .*$)",
      R"(^bad end 1 \(section 4\) was recorded and the gallery does not list it as cleared$)",
      R"(^bad end 2 \(section 7\) is listed as cleared in the gallery and no road recorded it$)",
      R"(^ending 3 \(its run starts at \d+\) is listed as cleared in the gallery and no road recorded it$)",
  };
  for (const auto& pattern : expected) {
    const std::regex re(pattern);
    EXPECT_TRUE(std::any_of(report.failures.begin(), report.failures.end(),
                            [&](const std::string& f) { return std::regex_search(f, re); }))
        << "no failure matches " << pattern << "\n"
        << failuresOf(report);
  }
  // The fixture's meters file makes section 100 a branch: entered as played, then with the meters it names.
  const auto at100 = [&](std::array<int, 2> meters) {
    return std::count_if(report.branches.begin(), report.branches.end(),
                         [&](const ExplorerReport::Branch& b) { return b.sctNo == 100 && b.meters == meters; });
  };
  EXPECT_GE(at100({25, 5}), 1) << "as played";
  EXPECT_EQ(at100({60, 10}), 1);
  for (const auto& f : report.failures)
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                            [&](const std::string& p) { return std::regex_search(f, std::regex(p)); }))
        << "unexpected: " << f;
}

}  // namespace

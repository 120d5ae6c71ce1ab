#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "explorer/Gallery.h"

namespace frontend {
class PlaySession;
}

namespace veltrana {
class SectionRegistry;
}

namespace explorer {

// The whole story as the finished game has it; the summary counts against these.
constexpr int kStorySections = 166;
constexpr int kStoryBadEnds = 39;
constexpr int kStoryEndings = 8;

struct ExplorerOptions {
  // The registered story the checks hold the game to; null: the game's own sections.
  const veltrana::SectionRegistry* sections = nullptr;
  // Whether a section number lies within the written story (its directory has a section of that number or
  // higher; in the last chapter, the branch and each ending run count as directories of their own); null: the
  // game's own lists. A road into a number past the written story leaves it; into any other missing number it is a
  // fault.
  std::function<bool(int sctNo)> written;
  // Folders of room roads (SECTION_OUTCOME.play) and branch meters (SECTION.meters); empty: tests/scenarios/rooms.
  std::vector<std::string> roomFolders;
  // Roads end on entering a later chapter, and only the sections up to it must be reached (a smaller run).
  int lastChapter = 6;
  // Called after each section entered, once its snapshot is read; tests inject faults here.
  std::function<void(frontend::PlaySession& session, int sctNo)> onEnter;
  // Called once every road is played, before the game starts again to show its gallery; tests inject faults here.
  std::function<void(frontend::PlaySession& session)> beforeGallery;
};

struct ExplorerReport {
  std::set<int> reached;
  std::map<int, int> badEnds;  // bad-end number: how often it was newly recorded
  std::map<int, int> endings;  // ending number: the same
  // Each entry into a branch on the meters (a section with a meters file, section 600): road and meters.
  struct Branch {
    std::string road;
    int sctNo;
    std::array<int, 2> meters;
  };
  std::vector<Branch> branches;
  std::vector<std::pair<std::string, int>> roads;  // each road and its length in steps from a new game
  int leftStory = 0;                               // roads that end where the written story ends
  std::set<int> notWritten;                        // the sections those roads move to
  int repeats = 0;                                 // roads that stop on entering a section of theirs anew, unchanged
  int steps = 0;                                   // sections entered, all roads together
  // What the title's gallery lists once every road is played, the game started again on the same save folder.
  GalleryListing gallery;
  double seconds = 0;
  std::vector<std::string> failures;

  std::string summary() const;
};

// Plays every road of the registered story from a new game on the real game, headless: every option of every
// choice, every reply of every message and leaving it unanswered, every recorded road of every room. Each fork
// restarts from the step saved on entering its section, as the retry list does. A road that enters a section it
// entered before, saved and playing in the same state, has gone round a loop and stops there. Every road plays on
// one save folder, as one player clearing every end in one saved game; at the end the game starts again on it and
// its gallery must list as cleared every end the roads recorded, and no other.
ExplorerReport explore(const ExplorerOptions& options = {});

}  // namespace explorer

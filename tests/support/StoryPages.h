#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Page.h"
#include "core/Section.h"
#include "core/SerifBoard.h"
#include "support/BoardLines.h"
#include "story/SectionRegistry.h"

namespace veltrana::testing {

// One novel section as its script reads: the frame of each page, its speaker ('-' no text, N narration, M me,
// Z the former girlfriend, C the current one, J both of them in one voice, U someone not yet seen), and what each page does more, as the
// test's own summary of a page writes it.
struct PageScript {
  int sctNo;
  std::vector<int> frames;
  std::string speakers;
  std::map<int, std::string> extras;
};

// Frames page by page from runs of {frame, pages}.
inline std::vector<int> framesOf(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> out;
  for (auto [frame, n] : runs) out.insert(out.end(), static_cast<std::size_t>(n), frame);
  return out;
}

inline char speakerCode(const Page& p) {
  if (p.serifText.empty()) return '-';
  static const std::map<std::string, char> codes = {
      {"", 'N'}, {"我", 'M'}, {"瑟兰娜", 'Z'}, {"现女友", 'C'}, {"瑟兰娜・现女友", 'J'}, {"？？？", 'U'}};
  auto it = codes.find(p.serifCharaName);
  return it == codes.end() ? '?' : it->second;
}

using PageSummary = std::string (*)(const Page& p);

// The section's pages against its script: count, frames, speakers and every page's summary.
inline void expectPages(const Section& section, const PageScript& script, PageSummary summary) {
  EXPECT_EQ(section.typeNo, Section::TYPE_NOVEL);
  ASSERT_EQ(section.pageCount(), static_cast<int>(script.frames.size()));
  std::vector<int> frames;
  std::string speakers;
  for (const Page& p : section.pageVector) {
    frames.push_back(p.frameNo);
    speakers += speakerCode(p);
    auto it = script.extras.find(p.pageNo);
    EXPECT_EQ(summary(p), it == script.extras.end() ? "" : it->second) << "page " << p.pageNo;
  }
  EXPECT_EQ(frames, script.frames);
  EXPECT_EQ(speakers, script.speakers);
}

// Each script against its section, built only to be read.
inline void expectScripts(const std::vector<PageScript>& scripts, PageSummary summary) {
  for (const PageScript& script : scripts) {
    SCOPED_TRACE("Section" + std::to_string(script.sctNo));
    auto section = SectionRegistry::story().create(script.sctNo, nullptr, nullptr);
    ASSERT_NE(section, nullptr);
    expectPages(*section, script, summary);
  }
}

// Per section, the last page's answer for the picks -1 (none), 0, 1, 2 and 3; every earlier page answers -1
// whatever was picked.
inline void expectAnswersByPick(const std::map<int, std::vector<int>>& answers) {
  for (const auto& [n, byPick] : answers) {
    auto section = SectionRegistry::story().create(n, nullptr, nullptr);
    ASSERT_NE(section, nullptr) << n;
    const int last = section->pageCount() - 1;
    for (int page = 0; page <= last; ++page) {
      section->nowPageNo = page;
      for (int pick = -1; pick <= 3; ++pick) {
        section->sentakuNo = pick;
        const int expected = page == last ? byPick[static_cast<std::size_t>(pick + 1)] : -1;
        EXPECT_EQ(section->getNextSectionNo(), expected) << n << " page " << page << " pick " << pick;
      }
    }
  }
}

// Every line and hint of the sections first to last on one screen of the board, every choice on one line.
inline void expectTextsFitTheBoard(int first, int last) {
  for (int n = first; n <= last; ++n) {
    auto section = SectionRegistry::story().create(n, nullptr, nullptr);
    ASSERT_NE(section, nullptr) << n;
    for (const Page& p : section->pageVector) {
      EXPECT_LE(boardLines(p.serifText), SerifBoard::GYOU_NUM) << n << " page " << p.pageNo << ": " << p.serifText;
      for (const std::string& choice : p.sentakuTextVector) EXPECT_LE(boardLines(choice), 1) << n << ": " << choice;
    }
    EXPECT_LE(boardLines(section->getBadEndHint()), SerifBoard::GYOU_NUM) << n;
  }
}

}  // namespace veltrana::testing

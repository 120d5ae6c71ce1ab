#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "story/ending0to3/Section902.h"
#include "support/BoardLines.h"
#include "support/StoryLibrary.h"

namespace veltrana::testing {
namespace {

constexpr int kFadeFrames = 10;  // a view's fade takes 7

// 瑟兰娜's room on a real play screen, entered as from 901: nothing found yet.
class EvidenceRoom : public Story0Test {
 protected:
  Section902& room() {
    if (!scene) {
      playAt(902);
      frame(kLoadingFrames);
    }
    auto* r = dynamic_cast<Section902*>(scene->section);
    EXPECT_NE(r, nullptr);
    return *r;
  }
  void tap(int index) {
    touch(*room().getTap(index));
    frame(kFadeFrames);
  }
  void down() {
    room().closePopUp();
    frame(kFadeFrames);
  }
  std::vector<int> stack() {
    std::vector<int> nos;
    for (const Bg* b : room().popupStac) nos.push_back(b->bgNo);
    return nos;
  }
  // From view 0 with no popup open: the taps to a clue's line, which is left on the board.
  void findSchedule() { tap(2), tap(10), tap(20); }
  void findClothes() { room().moveRightBg(), frame(kFadeFrames), tap(106); }
  void findCard() { room().moveLeftBg(), frame(kFadeFrames), tap(203), tap(211), tap(220), tap(230); }
  // Back to view 0 with every popup closed.
  void backToStart() {
    while (!room().popupStac.empty()) down();
    room().loadBg(0);
    frame(kFadeFrames);
  }
};

TEST_F(EvidenceRoom, ThreeViewsInARingEightPopupsAndNoClock) {
  Section902& r = room();
  EXPECT_EQ(r.sctTitle, "收集证据");
  EXPECT_EQ(r.nowBgNo, 0);
  EXPECT_EQ(r.timeLimitMilliSec, 0);
  EXPECT_EQ(r.giwakuChara, -1);
  EXPECT_EQ(r.giwakuPointMax, 0);
  EXPECT_EQ(main->mainSoundFlg, 6);
  EXPECT_EQ(r.scheFlg + r.fukuFlg + r.cardFlg, 0);
  for (auto [from, to] : {std::pair{0, 100}, std::pair{100, 200}, std::pair{200, 0}}) {
    EXPECT_EQ(r.getBg(from)->rightBgNo, to);
    EXPECT_EQ(r.getBg(to)->leftBgNo, from);
    EXPECT_EQ(r.getBg(from)->typeNo, Bg::TYPE_NORMAL);
  }
  const std::array kPopups = {10, 20, 110, 210, 220, 230, 240, 250};
  for (int n : kPopups) {
    const Bg* p = r.getBg(n);
    ASSERT_NE(p, nullptr) << n;
    EXPECT_EQ(p->typeNo, Bg::TYPE_POPUP) << n;
    EXPECT_EQ(p->closeTypeNo, Bg::CLOSE_TYPE_DOWN) << n;
    EXPECT_EQ(p->leftBgNo, n);
    EXPECT_EQ(p->rightBgNo, n);
  }
  int views = 0, areas = 0;
  for (const Bg* v : r.bgVector) views += v != nullptr;
  for (auto* t : r.tapArray) areas += t != nullptr;
  EXPECT_EQ(views, 11);
  EXPECT_EQ(areas, 13);
}

// Whatever the order, the room ends on the line of the third clue, at the tap that closes it.
TEST_F(EvidenceRoom, TheThreeCluesInAnyOrderLeadTo903AtTheFirstAdvanceAfterTheThird) {
  const std::array<std::function<void()>, 3> kClues = {[this] { findSchedule(); }, [this] { findClothes(); },
                                                      [this] { findCard(); }};
  std::array<int, 3> order = {0, 1, 2};
  do {
    SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
    scene.reset();
    main.reset();
    for (int i = 0; i < 3; ++i) {
      kClues[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]();
      EXPECT_NE(board(), "");
      EXPECT_EQ(count("ItemDispSound"), 1u);
      if (i == 2) break;
      closeLine();
      ASSERT_EQ(scene->section->sctNo, 902);
      backToStart();
      EXPECT_EQ(scene->section->sctNo, 902);
    }
    EXPECT_EQ(room().getNextSectionNo(), 903);
    closeLine();
    EXPECT_EQ(scene->section->sctNo, 903);
    frame(30);
    EXPECT_EQ(scene->section->sctNo, 903);
    EXPECT_EQ(statOf("kaihi_pop"), 0) << "no suspicion for an untimed room";
  } while (std::next_permutation(order.begin(), order.end()));
}

// Two clues: every other tap, turn and close leaves the room where it is, and a clue found again only repeats.
TEST_F(EvidenceRoom, TwoCluesNeverLeaveAndAFoundClueOnlyRepeats) {
  Section902& r = room();
  findSchedule();
  const std::string heart = board();
  closeLine();
  tap(20);
  EXPECT_EQ(board(), heart);
  EXPECT_EQ(count("ItemDispSound"), 2u);
  closeLine();
  EXPECT_EQ(r.scheFlg, 1);
  backToStart();
  findClothes();
  closeLine();
  tap(110);
  closeLine();
  down();
  room().moveRightBg();
  frame(kFadeFrames);
  ASSERT_EQ(r.nowBgNo, 200);
  for (int index : {203, 211, 221, 240, 250}) {
    tap(index);
    closeLine();
  }
  down();
  tap(220);
  tap(231);
  closeLine();
  for (int i = 0; i < 6; ++i) {
    down();
    r.moveLeftBg();
    frame(kFadeFrames);
  }
  EXPECT_EQ(scene->section, &r);
  EXPECT_EQ(r.getNextSectionNo(), -1);
  EXPECT_EQ(r.cardFlg, 0);
}

// Popup 20 over a popup 10 still fading in: the down button closes both in turn; 20 alone goes straight back.
TEST_F(EvidenceRoom, TheDownButtonStepsBackOnePopupAtATime) {
  Section902& r = room();
  touch(*r.getTap(2));
  touch(*r.getTap(10));
  EXPECT_EQ(count("PaperSound"), 1u);
  EXPECT_EQ(stack(), (std::vector<int>{10, 20}));
  frame(kFadeFrames);
  down();
  EXPECT_EQ(stack(), (std::vector<int>{10}));
  down();
  EXPECT_TRUE(stack().empty());
  tap(2);
  tap(10);
  EXPECT_EQ(stack(), (std::vector<int>{20}));
  down();
  EXPECT_TRUE(stack().empty());
  EXPECT_EQ(r.nowBgNo, 0);
  r.moveLeftBg();
  frame(kFadeFrames);
  tap(203), tap(211), tap(221), tap(240);
  EXPECT_EQ(count("OpenSound0"), 1u);
  EXPECT_EQ(stack(), (std::vector<int>{210, 220, 250}));
  down();
  EXPECT_EQ(stack(), (std::vector<int>{210, 220}));
  // 230 opened again while it still fades out can be closed again.
  tap(220);
  r.closePopUp();
  frame();
  touch(*r.getTap(220));
  frame(kFadeFrames);
  EXPECT_EQ(stack(), (std::vector<int>{210, 220, 230}));
  down(), down(), down();
  EXPECT_TRUE(stack().empty());
  EXPECT_EQ(r.nowBgNo, 200);
}

// Each area over a captioned thing clear of the controls, and each line on one screen of the board.
TEST_F(EvidenceRoom, EveryTapAreaLiesOverADrawnObjectAndEveryLineFits) {
  const std::vector<std::pair<int, int>> kAreas = {{2, 0},     {10, 10},   {20, 20},   {106, 100}, {110, 110},
                                                   {203, 200}, {211, 210}, {220, 220}, {221, 220}, {230, 230},
                                                   {231, 230}, {240, 240}, {250, 250}};
  auto section = read(902);
  for (auto [index, bgNo] : kAreas) {
    const Bg* view = section->getBg(bgNo);
    rt::DisplayObject* area = section->getTap(index);
    ASSERT_TRUE(view && area) << index;
    const rt::Rect r = area->getBounds(view);
    EXPECT_TRUE(clearOfControls(r, view->typeNo == Bg::TYPE_POPUP)) << index;
    const rt::SymbolDef* def = runtime->library().find("Sec902Bg" + std::to_string(bgNo));
    ASSERT_NE(def, nullptr) << bgNo;
    EXPECT_TRUE(overCaptionedArt(*def, r)) << index;
  }
  Section902& r = room();
  std::vector<std::pair<int, std::function<void()>>> lines = {
      {20, [this] { tap(2), tap(10), tap(20); }}, {106, [this] { room().moveRightBg(), frame(kFadeFrames), tap(106); }},
      {110, [this] { tap(110); }}};
  for (auto& [index, reach] : lines) {
    reach();
    EXPECT_LE(boardLines(board()), SerifBoard::GYOU_NUM) << index;
    EXPECT_EQ(scene->serif_board->charaName, "") << index;
    closeLine();
    backToStart();
  }
  r.moveLeftBg();
  frame(kFadeFrames);
  tap(203), tap(211), tap(221), tap(240), tap(250);
  EXPECT_NE(board().find("耳环"), std::string::npos);
  EXPECT_LE(boardLines(board()), SerifBoard::GYOU_NUM);
  closeLine();
  down();
  tap(220);
  // The card's message last: it is the third clue, and closing it would leave the room.
  for (int index : {231, 230}) {
    tap(index);
    EXPECT_LE(boardLines(board()), SerifBoard::GYOU_NUM) << index;
    if (index == 231) closeLine();
  }
}

}  // namespace
}  // namespace veltrana::testing

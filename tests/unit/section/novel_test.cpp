/*
 * Steps a page-driven section through a play screen that records its calls as strings, then
 * compares them word for word and in order. start leaves the section on page 0 with that page's
 * calls recorded, while build constructs it and leaves loading to the test. screen.take() hands
 * over the recorded calls and empties the record, so a comparison covers what happened since the
 * last one. Further tests read sections built with no play screen and check that these leave
 * flags, items, sound and stage alone.
 */
#include <cmath>
#include <limits>

#include "SectionTest.h"
#include "core/Mono.h"

namespace veltrana::testing {
namespace {

using Calls = std::vector<std::string>;

class NovelTest : public SectionTest {};

TEST_F(NovelTest, EachPageAppliesItsFieldsInOrder) {
  auto main = rt::make<Main>();
  auto section = start(kNovel, main.get());
  // The rows must stay in page order, because one section is carried through them. Pages 2 and 3
  // share frame 3, so a page number does not give the frame.
  const struct {
    int page;
    Calls calls;
    int frame;
  } cases[] = {
      {0, {"closeAllCtrl", "openTapField", "startSleep 0.5", "dispHomePhonePop2 0 0", "closeItemPanel"}, 1},
      {1, {"closeAllCtrl", "openTapField", "startZoomUp 100 200 1.5 3", "openSerifBoard 我 第一句。",
           "dispHomePhonePop2 0 0"}, 2},
      {2, {"closeAllCtrl", "openTapField", "openSerifBoard  旁白。", "startVibration 4 0.5", "openBlackFadePop",
           "setPhonePop 3", "setPhoneBtn", "openPhonePop2", "dispTalkPhonePop2 0", "dispMsgPhonePop2 在吗 1"}, 3},
      {3, {"closeAllCtrl", "openTapField", "closePhonePop2", "dispTalkPhonePop2 1", "dispTelephonePhonePop2 2"}, 3},
      {4, {"closeAllCtrl", "openTapField", "openSerifBoard 瑟兰娜 选吧。", "dispHomePhonePop2 1 0"}, 4},
  };
  for (const auto& c : cases) {
    // The count covers the sounds begun so far, so a page's own sounds are the difference across
    // toNext. Page 1 is the one row that adds a sound.
    const std::size_t soundsBefore = soundStarts();
    if (c.page > 0) {
      EXPECT_TRUE(section->toNext());
    }
    EXPECT_EQ(screen.take(), c.calls) << "page " << c.page;
    EXPECT_EQ(section->nowPageNo, c.page);
    EXPECT_EQ(section->currentFrame(), c.frame) << "page " << c.page;
    EXPECT_EQ(soundStarts() - soundsBefore, c.page == 1 ? 1u : 0u) << "page " << c.page;
    if (c.page == 0) {
      EXPECT_EQ(main->mainSoundFlg, 3);
    }
  }
  // Past the end toNext returns false, records nothing and leaves nowPageNo at 4, so a caller can
  // tell from the result that the pages are used up.
  EXPECT_FALSE(section->toNext()) << "the last page";
  EXPECT_TRUE(screen.take().empty());
  EXPECT_EQ(section->nowPageNo, 4);
}

TEST_F(NovelTest, EffectVolumeIsTheSharedLevelAtTheStart) {
  auto section = start(kNovel);
  // Set after start but before page 1 plays its chime, so 0.75 can reach the sound only if the
  // level is read when the sound begins.
  Main::soundTransform150.volume = 0.75;
  section->toNext();
  auto& audio = dynamic_cast<rt::RecordingAudioBackend&>(runtime->sound().backend());
  ASSERT_FALSE(audio.starts().empty());
  EXPECT_EQ(audio.starts().back().name, "ChimeSound");
  EXPECT_DOUBLE_EQ(audio.starts().back().volume, 0.75);
}

TEST_F(NovelTest, OnlyAPauseAboveZeroStartsOne) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  // NaN > 0 is false, so NaN is turned down together with 0 and -1; 0.1 and 16 each give one
  // startSleep.
  for (double pause : {kNaN, 0.0, -1.0, 0.1, 16.0}) {
    auto section = build(kNovel, &screen);
    section->pageVector[0].sleepTime = pause;
    section->loadPage(0);
    const Calls calls = screen.take();
    // rfind with position 0 can match only at the start of the string, so this is a prefix test
    // that ignores the duration after the name.
    const auto pauses =
        std::count_if(calls.begin(), calls.end(), [](const std::string& s) { return s.rfind("startSleep", 0) == 0; });
    EXPECT_EQ(pauses, pause > 0 ? 1 : 0) << pause;
  }
}

// The scripted phone step runs on every page; a page that names no heroine goes back to the home list.
TEST_F(NovelTest, PhoneStepFollowsThePageFields) {
  const struct {
    const char* what;
    void (*fill)(Page&);
    Calls calls;
  } cases[] = {
      {"home list with unread marks", [](Page& p) { p.lime2Midoku1 = 1; }, {"dispHomePhonePop2 0 1"}},
      {"a bubble wins over a photo",
       [](Page& p) {
         p.lime2CharaNo = 1;
         p.lime2Serif = "嗯";
         p.lime2PhotoNo = 2;
       },
       {"dispTalkPhonePop2 1", "dispMsgPhonePop2 嗯 0"}},
      {"a photo of my own",
       [](Page& p) {
         // Heroine 0 counts as named and opens her talk view, so a page without a heroine must
         // hold some other value here.
         p.lime2CharaNo = 0;
         p.lime2PhotoNo = 2;
         p.lime2OreFlg = 1;
       },
       {"dispTalkPhonePop2 0", "dispPhotoPhonePop2 2 1"}},
      {"photo 0 is none", [](Page& p) { p.lime2CharaNo = 0; }, {"dispTalkPhonePop2 0"}},
      {"the call overlay only in a talk view",
       [](Page& p) {
         // No heroine is set, so the page falls back to the home list and the call fields lead to
         // no dispTelephonePhonePop2.
         p.lime2TelephoneFlg = 1;
         p.lime2TelephoneStat = Page::TELEPHONE_STAT_END;
       },
       {"dispHomePhonePop2 0 0"}},
      {"open and close on one page",
       [](Page& p) {
         p.lime2OpenFlg = 1;
         p.lime2CloseFlg = 1;
       },
       {"openPhonePop2", "closePhonePop2", "dispHomePhonePop2 0 0"}},
  };
  for (const auto& c : cases) {
    auto section = build(kNovel, &screen);
    // A fresh Page replaces the fixture's page 3, so only the fields set by fill differ from their
    // defaults. The assignment yields the stored element, so fill edits the very page that
    // loadPage reads next.
    Page& p = section->pageVector[3] = Page(3);
    c.fill(p);
    section->loadPage(3);
    Calls calls = screen.take();
    // Erasing two entries needs at least two in the list, which holds because page 3 exists and
    // loading it records these first.
    calls.erase(calls.begin(), calls.begin() + 2);  // closeAllCtrl, openTapField
    EXPECT_EQ(calls, c.calls) << c.what;
  }
}

TEST_F(NovelTest, ARefusedMessageRingsNoPhoneButton) {
  // Page 2 normally records setPhonePop 3 and then setPhoneBtn. When the screen refuses the
  // message, the first call is still made and its answer holds back the second.
  screen.acceptLime = false;
  auto section = build(kNovel, &screen);
  section->loadPage(2);
  const Calls calls = screen.take();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "setPhonePop 3"), calls.end());
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "setPhoneBtn"), calls.end());
}

TEST_F(NovelTest, PagesOutsideTheSectionShowNothing) {
  auto section = build(kNovel, &screen);
  for (int n : {-1, 5, 99}) {
    section->loadPage(n);
    EXPECT_TRUE(screen.take().empty()) << n;
    EXPECT_EQ(section->page, nullptr);
  }
}

TEST_F(NovelTest, ChoicesOnlyOnAPageWhoseFirstTextIsSet) {
  auto section = start(kNovel);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(section->getSentakuTextVector(), nullptr) << p;
    section->toNext();
  }
  const SentakuTexts* texts = section->getSentakuTextVector();
  ASSERT_NE(texts, nullptr);
  EXPECT_EQ((*texts)[2], "丙");
  section->setSentakuNo(2);
  EXPECT_EQ(section->sentakuNo, 2);

  auto secondOnly = build(kNovel, &screen);
  // The second text is filled on each page, page 4 included, so a check for just any non-empty
  // text would find choices here.
  for (Page& p : secondOnly->pageVector) p.sentakuTextVector = {"", "乙", "", ""};
  EXPECT_FALSE(secondOnly->isSentakuSection());
  secondOnly->loadPage(4);
  EXPECT_EQ(secondOnly->getSentakuTextVector(), nullptr);
}

TEST_F(NovelTest, QueriesReadThePages) {
  auto section = build(kNovel, nullptr);
  EXPECT_TRUE(section->isSentakuSection());
  EXPECT_TRUE(section->isTalkSection());
  EXPECT_FALSE(section->isNazoSection());
  // Page 0 has an empty text, so the first text comes from page 1.
  EXPECT_EQ(section->getFirstText(), "第一句。");
  // Pages without text keep an empty entry, so an index into the array is the page number.
  EXPECT_EQ(section->getTextArray(), (Calls{"", "第一句。", "旁白。", "", "选吧。"}));
  EXPECT_EQ(section->getSerifCharaArray(), (Calls{"", "我", "", "", "瑟兰娜"}));

  auto room = build(kRing, nullptr);
  EXPECT_TRUE(room->isNazoSection());
  EXPECT_FALSE(room->isSentakuSection() || room->isTalkSection());
  EXPECT_EQ(room->getFirstText(), "");
  EXPECT_EQ(room->getSectionTitle(), "测试房间");
  EXPECT_FALSE(room->toNext());
}

TEST_F(NovelTest, MarksComeFromTheKit) {
  const struct {
    void (*mark)(SectionKit&);
    bool badEnd, end, chapterEnd;
    int endNo;
    const char* hint;
  } cases[] = {
      {[](SectionKit& k) { k.badEnd("提示"); }, true, false, false, -1, "提示"},
      {[](SectionKit& k) { k.ending(5); }, false, true, false, 5, ""},
      {[](SectionKit& k) { k.chapterEnd(); }, false, false, true, -1, ""},
  };
  for (const auto& c : cases) {
    auto section = build(kNovel, nullptr);
    SectionKit kit(*section);
    c.mark(kit);
    EXPECT_EQ(section->isBadEnd(), c.badEnd);
    EXPECT_EQ(section->isEnd(), c.end);
    EXPECT_EQ(section->isChapterEnd(), c.chapterEnd);
    EXPECT_EQ(section->getEndNo(), c.endNo);
    EXPECT_EQ(section->getBadEndHint(), c.hint);
  }
}

// A frame's props show their flag when the frame is shown; the refresh reaches the section's own props and
// those of its bottom-most room only.
TEST_F(NovelTest, PropRefreshReachesTheSectionAndItsBottomRoom) {
  // Set before frame 3 is built, so the new pen reads 1 and stands on frame 2.
  flags().setObjStat("PENSTAND", 1);
  auto section = start(kNovel);
  section->toNext();
  section->toNext();  // frame 3: pen, two rooms, a box with a prop inside
  auto* pen = section->getChild<Mono>("pen");
  auto* bottom = section->getChild<rt::DisplayObjectContainer>("room")->getChild<Mono>("kobako");
  auto* top = section->getChild<rt::DisplayObjectContainer>("room2")->getChild<Mono>("kobako");
  auto* deep = section->getChild<rt::DisplayObjectContainer>("box")->getChild<Mono>("deep");
  ASSERT_TRUE(pen && bottom && top && deep);
  EXPECT_EQ(pen->currentFrame(), 2) << "built with the flag of the moment";
  // A prop the refresh reaches goes to frame 3, its flag of 2 plus one; the upper room's prop and
  // the one in the box stay on frame 1.
  for (const char* key : {"PENSTAND", "ZERL_KOBAKO", "PLANTER"}) flags().setObjStat(key, 2);
  section->updateMono();
  EXPECT_EQ(pen->currentFrame(), 3);
  EXPECT_EQ(bottom->currentFrame(), 3);
  EXPECT_EQ(top->currentFrame(), 1);
  EXPECT_EQ(deep->currentFrame(), 1);
}

// What the title does: build sections only to read them.
TEST_F(NovelTest, BuildingWithoutAPlayScreenTouchesNothing) {
  flags().setObjStat("PENSTAND", 1);
  ItemManager::getInstance().addItem(3);
  // The snapshots come after the test's own setup, so a later difference can come only from the
  // sections.
  const auto keys = flags().dicKeyArray();
  const auto stats = flags().dicStatArray();
  const auto items = ItemManager::getInstance().itemArray();
  const std::size_t sounds = soundStarts();
  auto main = rt::make<Main>();
  const int music = main->mainSoundFlg;
  for (int n : {kNovel, kRing, kLinked, kNoStart}) {
    auto section = build(n, nullptr, main.get());
    ASSERT_TRUE(section) << n;
    EXPECT_EQ(section->gameScene, nullptr);
    section->getFirstText();
    section->isSentakuSection();
    // Nothing a reader might call by mistake has an effect without a play screen.
    section->_start();
    section->loadPage(1);
    section->loadBg(0);
    section->openPopUp(10);
    section->closePopUp();
    section->timeup();
    section->_remove();
  }
  auto watched = build(kRing, &screen, main.get());
  EXPECT_TRUE(screen.calls.empty()) << "building calls nothing on the play screen";
  EXPECT_EQ(flags().dicKeyArray(), keys);
  EXPECT_EQ(flags().dicStatArray(), stats);
  EXPECT_EQ(ItemManager::getInstance().itemArray(), items);
  EXPECT_EQ(soundStarts(), sounds);
  EXPECT_EQ(main->mainSoundFlg, music);
  EXPECT_EQ(runtime->stage().numChildren(), 0);
}

TEST_F(NovelTest, TimeupMarksAndAsksToGoOn) {
  auto section = start(kRing);
  section->timeup();
  EXPECT_EQ(section->timeUpFlg, 1);
  EXPECT_EQ(screen.advances, 1);
}

}  // namespace
}  // namespace veltrana::testing

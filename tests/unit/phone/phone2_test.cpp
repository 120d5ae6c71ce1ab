/*
 * Checks the phone that the story itself operates, where pages and not taps decide what it shows.
 * ChatSection lists the phone actions page by page; loading a page carries them out, and view()
 * turns the visible result into one line of text to compare. Each view builds on the pages before
 * it, so they are loaded in order. The remaining tests call the phone directly for its names, its
 * refusals and its slide.
 */
#include "PhoneTest.h"

#include <set>

#include "core/Page.h"
#include "core/Section.h"
#include "core/SectionKit.h"

namespace veltrana::testing {
namespace {

constexpr int kChat = 950;

// A chat the story plays by itself, page by page.
class ChatSection : public Section {
 public:
  explicit ChatSection(PlayScreen* screen) : Section(kChat, nullptr, screen, TYPE_NOVEL) {
    SectionKit kit(*this);
    // The number behind each line is the page index, and expected[] below has one line per page in
    // the same order. A page added here needs its line there.
    kit.page().phoneOpen().phoneHome(1, 0);                          // 0
    kit.page().phoneMsg(0, "在吗？", false);                         // 1
    kit.page().phoneMsg(0, "在的", true);                            // 2
    kit.page().phonePhoto(0, 1, false);                              // 3
    kit.page().phoneTalk(0);                                         // 4
    kit.page().phoneMsg(0, "看到了吗", false);                       // 5
    kit.page().phoneMsg(0, "第五条", true);                          // 6
    kit.page().phoneCall(0, Page::TELEPHONE_STAT_CALL);              // 7
    kit.page().phonePhoto(0, 2, true);                               // 8
    kit.page().phoneMsg(0, "接电话", false).phoneCall(0, Page::TELEPHONE_STAT_TALK);  // 9
    kit.page().phoneMsg(0, "挂了", false);                           // 10
    kit.page().phoneMsg(1, "你好", false);                           // 11
    kit.page();                                                      // 12
    // This flag is all that page 12 carries; after it the run expects the home view with both
    // marks off.
    pageVector.back().lime2TelephoneFlg = 1;
    kit.page().phoneClose().phoneHome(0, 1);                         // 13
  }
};

class ScriptedPhone : public PhoneTest {
 protected:
  const char* extraLibrary() const override { return R"({"symbols": {"Section950": {}}})"; }

  PhonePop2& pop2() { return *screen->pop2; }
  // "-" hidden; else the bubble's frame and its text, or "#" and the photo shown.
  std::string slot(int i) {
    // The frame tells the sender: 1 is heroine 0, 2 is heroine 1 and 3 is the player. Photos start
    // at frame 2, so photo 1 reads "#1".
    rt::MovieClip* s = pop2().slot(i);
    if (!s) return "none";
    if (!s->visible) return "-";
    auto* balloon = s->getChild<rt::DisplayObjectContainer>("fukidashi");
    auto* photo = s->getChild<rt::MovieClip>("photo_mc");
    const std::string body = balloon->visible ? balloon->getChild<rt::TextField>("talk_text")->text()
                                              : "#" + std::to_string(photo->currentFrame() - 1);
    return std::to_string(s->currentFrame()) + ":" + body;
  }
  std::string view() {
    // Frame 1 is the home view; frames 2 and 3 are the talk views of heroines 0 and 1, hence the
    // minus 2.
    const int f = pop2().screen()->currentFrame();
    if (f == 1) {
      std::string marks = "home";
      for (int i = 0; i < 2; ++i) marks += pop2().homeRow(i)->getChildByName("midoku_mark")->visible ? " *" : " .";
      return marks;
    }
    std::string out = "talk" + std::to_string(f - 2);
    for (int i = 0; i < 4; ++i) out += " " + slot(i);
    rt::MovieClip* call = pop2().telephone();
    out += call->visible ? " call" + std::to_string(call->currentFrame() - 1) : "";
    return out;
  }
};

TEST_F(ScriptedPhone, FollowsARunOfPages) {
  // Only four slots exist, so the fifth entry, on page 6, pushes the oldest out at the left. Page
  // 4 draws the talk view again without losing its history. The call panel stays through the photo
  // on page 8 and is gone with the message on page 10.
  const char* expected[] = {
      "home * .",
      "talk0 1:在吗？ - - -",
      "talk0 1:在吗？ 3:在的 - -",
      "talk0 1:在吗？ 3:在的 1:#1 -",
      "talk0 1:在吗？ 3:在的 1:#1 -",
      "talk0 1:在吗？ 3:在的 1:#1 1:看到了吗",
      "talk0 3:在的 1:#1 1:看到了吗 3:第五条",
      "talk0 3:在的 1:#1 1:看到了吗 3:第五条 call1",
      "talk0 1:#1 1:看到了吗 3:第五条 3:#2 call1",
      "talk0 1:看到了吗 3:第五条 3:#2 1:接电话 call2",
      "talk0 3:第五条 3:#2 1:接电话 1:挂了",
      "talk1 2:你好 - - -",
      "home . .",
      "home . *",
  };
  auto section = rt::make<ChatSection>(screen.get());
  for (int p = 0; p < section->pageCount(); ++p) {
    section->loadPage(p);
    EXPECT_EQ(view(), expected[p]) << "page " << p;
    if (p == 0) {
      EXPECT_EQ(pop2().stat, 1);
      frame(13);
      EXPECT_EQ(pop2().stat, 2);
    }
  }
  // The last page has only begun the closing, so its view could still be read above; thirteen
  // frames finish it.
  EXPECT_EQ(pop2().stat, 3);
  frame(13);
  EXPECT_EQ(pop2().stat, 0);
  EXPECT_FALSE(pop2().visible);
}

// Whose chat or call it is shows on the phone itself: in the header of her talk view and on the call panel,
// in each of its four states, which read apart.
TEST_F(ScriptedPhone, TheTalkViewAndEveryCallStateNameTheHeroine) {
  const auto says = [](const rt::MovieClip& clip) {
    std::string all;
    // The bar keeps neighbouring captions apart, so a name cannot be found across two of them.
    for (const rt::ArtItem& item : *clip.frameArt()) all += item.caption + "|";
    return all;
  };
  const char* names[] = {"瑟兰娜", "现女友"};
  for (int c = 0; c < 2; ++c) {
    pop2().dispTalk(c);
    EXPECT_NE(says(*pop2().screen()).find(names[c]), std::string::npos) << c;
    std::set<std::string> states;
    for (int stat = Page::TELEPHONE_STAT_DEFAULT; stat <= Page::TELEPHONE_STAT_END; ++stat) {
      pop2().dispTelephone(stat);
      const std::string call = says(*pop2().telephone());
      EXPECT_NE(call.find(names[c]), std::string::npos) << c << " " << stat << ": " << call;
      states.insert(call);
    }
    // The set holds one text per different panel, so two states that read alike would leave fewer
    // than four.
    EXPECT_EQ(states.size(), 4u) << c;
  }
}

TEST_F(ScriptedPhone, DrawingOutsideATalkViewChangesNothing) {
  pop2().dispMsg("不该出现", 0);
  pop2().dispPhoto(1, 1);
  pop2().dispTelephone(Page::TELEPHONE_STAT_CALL);
  EXPECT_EQ(view(), "home . .");
  // Opening the talk view shows that the refused message and photo were not kept for later either.
  pop2().dispTalk(0);
  EXPECT_EQ(view(), "talk0 - - - -");
}

TEST_F(ScriptedPhone, OpensOnlyWhenClosedAndClosesOnlyWhenShowing) {
  EXPECT_FALSE(pop2()._close());
  pop2()._open();
  frame(5);
  // An opening under way must not start over: 5 and 8 frames together make the 13 it needs.
  pop2()._open();
  frame(8);
  EXPECT_EQ(pop2().stat, 2);
  EXPECT_TRUE(pop2()._close());
  EXPECT_FALSE(pop2()._close());
  pop2()._open();
  EXPECT_EQ(pop2().stat, 3);
}

TEST_F(ScriptedPhone, TapsPassThroughToThePlayScreen) {
  pop2()._open();
  frame(13);
  const rt::Rect r = pop2().screen()->getBounds(nullptr);
  rt::DisplayObject* hit = runtime->stage().hitTarget({r.x + r.width / 2, r.y + r.height / 2});
  // Walks up from whatever lies under the middle of the phone, since a hit on one of its inner
  // parts would count as well.
  for (rt::DisplayObject* o = hit; o; o = o->parent()) EXPECT_NE(o, &pop2());
}

}  // namespace
}  // namespace veltrana::testing

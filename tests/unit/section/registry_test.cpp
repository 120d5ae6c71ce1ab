/*
 * Checks how sections are listed, built by number or by name, and given classes for their views
 * and rooms. A SectionRegistry takes a table of entries, leaves out the bad ones with a message,
 * and creates sections with the owners it is handed. registerClasses then fills a symbol registry,
 * where an entry's own hook can supply a class for one of its clips. The last test covers a
 * section whose setup names views and tap areas that don't exist.
 */
#include <algorithm>

#include "SectionTest.h"
#include "core/Room.h"
#include "runtime/library/SymbolRegistry.h"

namespace veltrana::testing {
namespace {

TEST(StorySections, ExistExactlyForTheListedNumbers) {
  const auto& story = SectionRegistry::story();
  const std::vector<int> listed = story.numbers();
  // The range runs one past each end of the valid numbers. binary_search needs numbers() to be in
  // ascending order.
  for (int n = -1; n <= SectionPro::SECTION_NUM; ++n)
    EXPECT_EQ(story.exists(n), std::binary_search(listed.begin(), listed.end(), n)) << n;
  EXPECT_EQ(story.create(-1, nullptr, nullptr), nullptr);
}

class RegistryTest : public SectionTest {};

TEST_F(RegistryTest, BadEntriesAreLeftOutWithAMessage) {
  // Four of the five entries are bad: a repeated 5, a negative number, SECTION_NUM as the first
  // number past the end, and a null maker.
  const SectionEntry entries[] = {
      {5, &makeSection<FixtureNovel>}, {5, &makeSection<FixtureRoom<kRing>>}, {-1, &makeSection<FixtureNovel>},
      {SectionPro::SECTION_NUM, &makeSection<FixtureNovel>}, {7, nullptr},
  };
  ::testing::internal::CaptureStderr();
  // The messages are written during construction, so the capture has to surround this line.
  const SectionRegistry r{entries};
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(r.numbers(), std::vector<int>{5});
  EXPECT_NE(said.find("Section5 is listed twice"), std::string::npos) << said;
  EXPECT_NE(said.find("entry -1 left out"), std::string::npos) << said;
  EXPECT_NE(said.find("entry 7 left out"), std::string::npos) << said;
  // The section carries its maker's number and not the entry's 5, which tells the two entries for
  // 5 apart.
  EXPECT_EQ(r.create(5, nullptr, nullptr)->sctNo, kNovel) << "the first entry stands";
  EXPECT_EQ(r.create(7, nullptr, nullptr), nullptr);
}

TEST_F(RegistryTest, ASectionIsBuiltWithItsOwnersOnItsFirstFrameStopped) {
  auto main = rt::make<Main>();
  auto section = registry.create(kRing, main.get(), &screen);
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->main, main.get());
  EXPECT_EQ(section->gameScene, &screen);
  EXPECT_EQ(section->currentFrame(), 1);
  EXPECT_FALSE(section->isPlaying());
  EXPECT_EQ(section->bg, nullptr) << "no view shown before _start";
  // The views exist from construction but stay hidden and closed until the section is started or
  // asked to show one.
  for (int n : {0, 10, 20, 30, 100, 200, 300}) {
    Bg* view = section->getBg(n);
    ASSERT_NE(view, nullptr) << n;
    EXPECT_FALSE(view->visible) << n;
    EXPECT_EQ(view->stat, Bg::STAT_CLOSED) << n;
  }
  EXPECT_EQ(section->getBg(400), nullptr);
}

// An animated popup of a story: its last frame closes it through its section and asks the play screen to
// go on, as authored popups do.
class ClosingPopup : public Bg {
 public:
  // The popup must be closed before toNext is called, while it is still the section's top popup.
  ClosingPopup() : Bg("FxPopup20") {
    addFrameScript(5, [this] {
      section()->closePopUp();
      section()->gameScene->toNext();
    });
  }
};

void registerClosingPopup(rt::SymbolRegistry& symbols) {
  symbols.add("FxPopup20", [] { return std::static_pointer_cast<rt::DisplayObject>(std::make_shared<ClosingPopup>()); });
}

TEST_F(RegistryTest, ViewsAndRoomsGetTheirClassesAndASectionMayBringItsOwn) {
  // The third field is the entry's own hook; the popup it registers must win over the plain view
  // class for FxPopup20.
  const SectionEntry entries[] = {{kRing, &makeSection<FixtureRoom<kRing>>, &registerClosingPopup}};
  const SectionRegistry own{entries};
  rt::SymbolRegistry symbols;
  symbols.setLibrary(&runtime->library());
  own.registerClasses(symbols);
  for (const char* name : {"FxView", "FxPopup10", "FxPopup30", "FxRoom", "FxRoom2"})
    EXPECT_TRUE(symbols.registered(name)) << name;
  for (const char* name : {"FxBox", "FxTap"}) EXPECT_FALSE(symbols.registered(name)) << name;
  // By name a section is built to be read: no owners.
  auto byName = std::dynamic_pointer_cast<Section>(symbols.create("Section901"));
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->main, nullptr);
  EXPECT_EQ(byName->gameScene, nullptr);
  EXPECT_NE(dynamic_cast<Bg*>(symbols.create("FxView").get()), nullptr);
  EXPECT_NE(dynamic_cast<Room*>(symbols.create("FxRoom").get()), nullptr);
  EXPECT_NE(dynamic_cast<ClosingPopup*>(symbols.create("FxPopup20").get()), nullptr);

  // The first half used a separate registry. The runtime's own needs the classes too, since start
  // builds its section from there.
  own.registerClasses(runtime->symbols());
  auto section = start(kRing);
  section->openPopUp(20);
  // The fade has to finish first: closePopUp does nothing during a fade-in, so the script on frame
  // 5 would leave the popup on the stack.
  frames(*section, 7);                          // fully open, its animation on frame 2
  for (int i = 0; i < 3; ++i) runtime->tick();  // frames 3, 4, 5: the popup closes itself
  EXPECT_TRUE(section->popupStac.empty());
  EXPECT_EQ(screen.advances, 1);
}

// Section 904 is in no list, so its bg0 stays a plain clip.
class SlipRoom : public Section {
 public:
  SlipRoom(Main* main, PlayScreen* gameScene) : Section(904, main, gameScene, TYPE_NAZO) {
    SectionKit kit(*this);
    // popup(40) finds no view but must still return something the chained calls can use.
    kit.popup(40).noDownArrow().say("我", "……");
    kit.onTap(77, [] {});
  }
};

TEST_F(RegistryTest, KitSlipsAreSaidOnceAndChangeNothing) {
  ::testing::internal::CaptureStderr();
  // Two sections make the same slips, so a message that came once per section would show up twice.
  auto first = rt::make<SlipRoom>(nullptr, &screen);
  auto second = rt::make<SlipRoom>(nullptr, &screen);
  const std::string said = ::testing::internal::GetCapturedStderr();
  static bool firstInProcess = true;  // later runs of the test find them said already
  for (const char* slip : {"Section904: bg0 is no view", "Section904: no view bg40", "Section904: no tap area 77"}) {
    const auto at = said.find(slip);
    EXPECT_EQ(at != std::string::npos, firstInProcess) << slip << " in " << said;
    if (at != std::string::npos) {
      EXPECT_EQ(said.find(slip, at + 1), std::string::npos) << slip << " said twice";
    }
  }
  firstInProcess = false;
  runtime->stage().addChild(second);
  second->_start();
  // The popup was given a line to say, yet with no view 40 nothing opens and the item panel from
  // _start is the one call recorded.
  second->openPopUp(40);
  EXPECT_EQ(second->bg, nullptr);
  EXPECT_EQ(screen.take(), (std::vector<std::string>{"openItemPanel"}));
}

}  // namespace
}  // namespace veltrana::testing

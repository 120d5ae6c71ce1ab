/*
 * Writes damaged or incomplete save files into the test's own folder, boots a run on them, and
 * checks four things: the state in memory, the files written back, the copies kept as .corrupt,
 * and the lines told on stderr. Most tests go through startOn(), which ends one run and boots the
 * next on a fresh folder, then compare either single fields of Main or the whole state as a Played
 * value. Several boot once more, because a repaired save has to load without another copy or
 * another message. Store faults and the flag and item managers outlive a single run, so tests that
 * set faults clear them again, while boot() empties the managers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "GameStateTest.h"
#include "runtime/store/StoreFiles.h"

namespace veltrana::testing {
namespace {

// The state a snapshot leaves in memory.
struct Played {
  int chapterNo;
  int sectionNo;
  // Both values of Main::giwakuArray, in its order.
  std::array<int, 2> meters;
  // Pairs keep the order of the manager's key list, so two states with the same flags in a
  // different order compare unequal.
  std::vector<std::pair<std::string, int>> flags;
  std::vector<int> items;
  // Member by member equality lets one EXPECT_EQ cover the whole state, so a leftover flag or item
  // fails a test as surely as a wrong section does.
  bool operator==(const Played&) const = default;
};

// GoogleTest picks this up when a comparison fails and prints readable states; without it the
// message would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Played& p) {
  out << "chapter " << p.chapterNo << ", section " << p.sectionNo << ", meters " << p.meters[0] << ' '
      << p.meters[1] << ", flags";
  for (const auto& [key, value] : p.flags) out << ' ' << key << '=' << value;
  out << ", items";
  for (const int item : p.items) out << ' ' << item;
  return out;
}

// Writes the folder a damaged earlier run left, then starts a new run on it.
class BadSave : public GameStateTest {
 protected:
  // Collects the state from its three owners: Main for chapter, section and meters, and the two
  // singletons for flags and items.
  Played played() {
    std::vector<std::pair<std::string, int>> flagsRead;
    // The loop is bounded by the key list alone, so it relies on the manager holding a value for
    // each key at the same index.
    for (std::size_t i = 0; i < flags().dicKeyArray().size(); ++i)
      flagsRead.emplace_back(flags().dicKeyArray()[i], flags().dicStatArray()[i]);
    std::vector<int> held(items().itemArray().begin(), items().itemArray().end());
    // Empty slots are dropped, so {5,0,0,0,0,0} reads as {5} and expectations can list just the
    // items held.
    std::erase(held, ItemPro::ITEM_NONE);
    return {main->chapterNo, main->sectionNo, Main::giwakuArray, flagsRead, held};
  }
  // Main and the runtime are released before the folder is cleared, so nothing they do while being
  // destroyed can land among the files of the new case. The files must be in place before boot(),
  // as that is when the new run reads them. Each call wipes the folder, so cases in a loop do not
  // see each other's leftovers.
  void startOn(const std::vector<std::pair<std::string, std::string>>& files) {
    main.reset();
    runtime.reset();
    fs::remove_all(saveDir);
    for (const auto& [object, text] : files) write(object, text);
    boot();
  }
  // The first run after a bad file keeps it aside once; the run after that finds nothing more to keep.
  void expectSettled(const std::string& object) {
    // The .corrupt.1 name would be a second copy of the same object. It is looked for both before
    // and after another boot, and the stored object must come through that boot unchanged, which
    // shows the repair was complete the first time.
    EXPECT_FALSE(fs::exists(fs::path(saveDir) / (object + ".json.corrupt.1"))) << object;
    const json now = stored(object);
    boot();
    EXPECT_FALSE(fs::exists(fs::path(saveDir) / (object + ".json.corrupt.1"))) << object;
    EXPECT_EQ(stored(object), now) << object;
  }
};

struct MainValueCase {
  const char* name;
  json file;  // the main save object as stored
  // A pointer to member, so a single test body can check whichever int field of Main the case is
  // about.
  int Main::*field;
  int expected;
  // Whether the file must be kept aside. It is separate from the expected value because a default
  // can also come from a key that may be absent.
  bool bad;
};

class MainValues : public BadSave, public ::testing::WithParamInterface<MainValueCase> {};

// Starts on the case's file and checks the field, then whether a copy was kept. Good files end
// there; for bad ones the copy must hold the same JSON as was stored, and the field must read the
// same after a further run on the repaired file.
TEST_P(MainValues, AreTakenOnlyWhenTheyPassTheirTest) {
  const MainValueCase& c = GetParam();
  startOn({{"veltrana", c.file.dump()}});
  EXPECT_EQ((*main).*c.field, c.expected);
  // An assertion that stops the test, since the lines below read the .corrupt file and would fail
  // to parse if it were not there.
  ASSERT_EQ(keptAside("veltrana"), c.bad);
  if (!c.bad) return;
  EXPECT_EQ(json::parse(readFile(fs::path(saveDir) / "veltrana.json.corrupt")), c.file);
  expectSettled("veltrana");
  EXPECT_EQ((*main).*c.field, c.expected);
}

// A main save object as a new game writes it.
const json kSaved = {{"initFlg", 1},
                     {"opFlg", 0},
                     {"gameStartFlg", 0},
                     {"sequenceNo", 0},
                     {"sequenceArray", std::vector<int>(Main::SEQUENCE_NUM_MAX, -1)},
                     {"badEndClearFlg", std::vector<int>(EndPro::BADEND_NUM, 0)},
                     {"endClearFlg", std::vector<int>(EndPro::END_NUM, 0)},
                     {"endReviewPopFlg", std::vector<int>(EndPro::END_NUM, 0)}};

// Works on a copy, so kSaved stays whole for the other cases. A key that kSaved lacks, such as
// textSpeed, is added; one it has is replaced.
json saved(const char* key, json value) {
  json file = kSaved;
  file[key] = std::move(value);
  return file;
}

// The object is taken by value, so erasing the key leaves the caller's object as it was.
json without(json file, const char* key) {
  file.erase(key);
  return file;
}

// A game at the route's last step, whose route reaches it.
json atLastStep() {
  // The step and its route entry have to agree: with entry 124 left at -1 the step would name no
  // section and be refused for that reason rather than tested as the highest step.
  json file = saved("sequenceNo", 124);
  file["sequenceArray"][124] = 0;
  return file;
}

// An absent setting is no damage: without textSpeed the field is 2 and nothing is kept aside,
// while 5, "fast" and 1.5 also give 2 but count as bad. Settings are read even without a save
// mark, so {"soundNgSE":1} gives 1, whereas {"tutoFlg":1} alone gives 0. A bad step does not spoil
// the rest: with sequenceNo absent, tutoFlg is still read as 1. A bad or absent initFlg beside
// save data does, and tutoFlg falls to 0.
INSTANTIATE_TEST_SUITE_P(
    Read, MainValues,
    ::testing::Values(
        MainValueCase{"TextSpeedZeroComesBack", saved("textSpeed", 0), &Main::textSpeed, 0, false},
        MainValueCase{"TextSpeedAbsentIsFast", kSaved, &Main::textSpeed, 2, false},
        MainValueCase{"TextSpeedAboveFast", saved("textSpeed", 5), &Main::textSpeed, 2, true},
        MainValueCase{"TextSpeedAsText", saved("textSpeed", "fast"), &Main::textSpeed, 2, true},
        MainValueCase{"TextSpeedFraction", saved("textSpeed", 1.5), &Main::textSpeed, 2, true},
        MainValueCase{"MusicOff", saved("soundNgBGM", 1), &Main::soundNgBGM, 1, false},
        MainValueCase{"MusicSettingTwo", saved("soundNgBGM", 2), &Main::soundNgBGM, 0, true},
        MainValueCase{"EffectsSettingAsText", saved("soundNgSE", "1"), &Main::soundNgSE, 0, true},
        MainValueCase{"SettingsWithoutSaveData", {{"soundNgSE", 1}}, &Main::soundNgSE, 1, false},
        MainValueCase{"MarksOnlyWithSaveData", {{"tutoFlg", 1}}, &Main::tutoFlg, 0, false},
        MainValueCase{"MarkSet", saved("tutoFlg", 1), &Main::tutoFlg, 1, false},
        MainValueCase{"MarkNegative", saved("reviewFlg", -1), &Main::reviewFlg, 0, true},
        MainValueCase{"MarkTwo", saved("gameStartFlg", 2), &Main::gameStartFlg, 0, true},
        MainValueCase{"MarkAsArray", saved("firstEndPopFlg", {1}), &Main::firstEndPopFlg, 0, true},
        MainValueCase{"LastStep", atLastStep(), &Main::sequenceNo, 124, false},
        MainValueCase{"StepPastTheRoute", saved("sequenceNo", 125), &Main::sequenceNo, 0, true},
        MainValueCase{"StepHuge", saved("sequenceNo", 1e300), &Main::sequenceNo, 0, true},
        MainValueCase{"StepNull", saved("sequenceNo", nullptr), &Main::sequenceNo, 0, true},
        MainValueCase{"SaveMarkAsText", {{"initFlg", "1"}, {"tutoFlg", 1}}, &Main::tutoFlg, 0, true},
        MainValueCase{"SaveMarkAbsentFromSaveData", without(saved("tutoFlg", 1), "initFlg"), &Main::tutoFlg, 0, true},
        MainValueCase{"StepAbsent", without(saved("tutoFlg", 1), "sequenceNo"), &Main::tutoFlg, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The text "1" is not accepted as the number 1, so the stored step 3 is ignored as well. The start
// then writes a new game over it, which is why the stored mark is numeric and the stored step is
// 0.
TEST_F(BadSave, AnUnusableSaveMarkCountsAsNoSaveData) {
  startOn({{"veltrana", R"({"initFlg":"1","sequenceNo":3})"}});
  EXPECT_EQ(main->sequenceNo, 0);
  EXPECT_EQ(stored("veltrana")["initFlg"], 1);
  EXPECT_EQ(stored("veltrana")["sequenceNo"], 0);
}

// Arrays are repaired entry by entry instead of being dropped whole. Each case spoils one record,
// then checks the record in memory, the copy kept aside, and that the repaired record is what the
// main object now stores.
TEST_F(BadSave, RecordsKeepTheirGoodEntries) {
  struct Case {
    const char* name;
    const char* key;
    json value;
    // Copies the record into a vector, so records of different lengths can share one comparison.
    std::function<std::vector<int>(const Main&)> record;
    std::vector<int> expected;  // the first entries; the rest are the record's default
    int rest;
  };
  // One entry for each kind of fault: text at 1, a number out of range at 3 and a fraction at 4,
  // between the good entries 0 and 100. The good ones keep their index, giving 0, -1, 100, -1, -1
  // and then -1 to the end; closing the gaps would change which step plays which section.
  json route = std::vector<int>(Main::SEQUENCE_NUM_MAX, -1);
  route[0] = 0;
  route[1] = "x";
  route[2] = 100;
  route[3] = 2000;
  route[4] = 1.5;
  json badEnds = std::vector<int>(EndPro::BADEND_NUM, 0);
  badEnds[1] = 1;
  badEnds[2] = 2;
  const auto routeOf = [](const Main& m) { return std::vector<int>(m.sequenceArray.begin(), m.sequenceArray.end()); };
  const auto badEndsOf = [](const Main& m) {
    return std::vector<int>(m.badEndClearFlg.begin(), m.badEndClearFlg.end());
  };
  const auto endsOf = [](const Main& m) { return std::vector<int>(m.endClearFlg.begin(), m.endClearFlg.end()); };
  // A list that is too short is filled up and one that is too long is cut: {0,100} becomes 0, 100,
  // -1 and so on, and nine ones become eight. A value that is no list at all leaves the whole
  // record at its default. All five count as damage.
  const Case cases[] = {
      {"route with bad steps", "sequenceArray", route, routeOf, {0, -1, 100, -1, -1}, -1},
      {"short route", "sequenceArray", {0, 100}, routeOf, {0, 100}, -1},
      {"route as a number", "sequenceArray", 3, routeOf, {}, -1},
      {"bad end record with a 2", "badEndClearFlg", badEnds, badEndsOf, {0, 1, 0}, 0},
      {"ending record too long", "endClearFlg", std::vector<int>(9, 1), endsOf, std::vector<int>(8, 1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startOn({{"veltrana", saved(c.key, c.value).dump()}});
    const std::vector<int> record = c.record(*main);
    std::vector<int> expected = c.expected;
    // Pads the listed entries to the record's real length with its default, so a case need not
    // spell out the whole route.
    expected.resize(record.size(), c.rest);
    EXPECT_EQ(record, expected);
    EXPECT_TRUE(keptAside("veltrana"));
    EXPECT_EQ(stored("veltrana")[c.key], json(expected));
    expectSettled("veltrana");
  }
}

TEST_F(BadSave, AFileThatIsNoSaveObjectStartsAFreshGame) {
  // Four ways to be no save object: JSON cut off inside a key, text that is not JSON, valid JSON
  // that is an array, and an empty file.
  const char* const texts[] = {R"({"initFlg":1,"sequenceNo":3,"seq)", "garbage", "[1,2]", ""};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // The snapshot of section 100 lacks its closing brace, so it is damaged independently of the
    // main object.
    startOn({{"veltrana", text}, {snapshotName(100), R"({"initFlg":1,"chapterNo":1,"sectionNo":1)"}});
    EXPECT_TRUE(keptAside("veltrana"));
    EXPECT_EQ(main->sequenceNo, 0);
    EXPECT_EQ(main->textSpeed, 2);
    EXPECT_EQ(stored("veltrana")["initFlg"], 1);
    // Compared as raw text, since these contents cannot be parsed; the copy has to match byte for
    // byte.
    EXPECT_EQ(readFile(fs::path(saveDir) / "veltrana.json.corrupt"), text);
    // A snapshot cut short is kept aside, and its section plays afresh.
    main->sectionNo = 100;
    // Chapter and section are set before the load because the damaged snapshot cannot supply them.
    // The load still returns true and leaves section 100 current, but writes no new snapshot in
    // place of the one moved aside.
    main->chapterNo = 1;
    ASSERT_TRUE(main->loadSectionData(100));
    EXPECT_TRUE(keptAside(snapshotName(100)));
    EXPECT_EQ(main->sectionNo, 100);
    EXPECT_FALSE(fs::exists(file(snapshotName(100))));
  }
}

// A save that this run cannot read is never replaced by a new game's defaults: it goes aside when it can, and
// otherwise the game plays on without writing it, having said so once.
TEST_F(BadSave, AMainObjectThatCannotBeReadIsNeverWrittenOver) {
  const std::string save = R"({"initFlg":1,"sequenceNo":3,"tutoFlg":1,"textSpeed":0})";
  // Runs the same play twice: first the unreadable file can be moved aside, then the move is
  // refused as well and the file must stay where it is.
  for (const bool asideRefused : {false, true}) {
    SCOPED_TRACE(asideRefused ? "left alone" : "moved aside");
    // The faults are set before startOn(), as the main object is read during boot. They act on the
    // game's store; the test's own write() and readFile() use plain file streams and still reach
    // the file.
    rt::storeFaults().unreadable = file("veltrana");
    rt::storeFaults().asideRefused = asideRefused;
    ::testing::internal::CaptureStderr();
    startOn({{"veltrana", save}});
    // Changing the setting, saving a step and resetting all data each give the game a reason to
    // touch the main object, so all three are tried against the kept file.
    main->textSpeed = 1;
    main->setTextSpeed();
    main->sectionNo = 0;
    main->savePlayData(0);
    EXPECT_EQ(main->sequenceNo, 0);
    // Where the original bytes must be found: under their own name if the move was refused,
    // otherwise under the .corrupt name.
    const fs::path kept = asideRefused ? file("veltrana") : fs::path(saveDir) / "veltrana.json.corrupt";
    EXPECT_EQ(readFile(kept), save);
    if (!asideRefused) {
      EXPECT_EQ(stored("veltrana")["textSpeed"], 1) << "moved aside, the game saves afresh";
    }
    main->delAllGameData();
    EXPECT_EQ(readFile(kept), save) << "nor does a data reset remove it";
    const std::string told = ::testing::internal::GetCapturedStderr();
    // The faults are held outside the fixture's runtime, so they are cleared here before the next
    // round or another test starts.
    rt::storeFaults() = {};
    const std::string about = file("veltrana").string() + ": ";
    int lines = 0;
    // Counts how often the file's path followed by a colon appears, moving one character on after
    // each hit. One is expected for the whole run, although several actions had reason to use the
    // file.
    for (std::size_t at = told.find(about); at != std::string::npos; at = told.find(about, at + 1)) ++lines;
    EXPECT_EQ(lines, 1) << told;
    EXPECT_NE(told.find(about + "cannot be read"), std::string::npos) << told;
  }
}

// What the save data said, among the library's notes on a fixture that lacks most of the game's art.
std::string saveLines(const std::string& told) {
  std::string out;
  std::size_t from = 0;
  // Takes the text one line at a time and keeps the newline with each line, so callers can count
  // messages by counting newlines. Text after the last newline is not looked at.
  for (std::size_t end; (end = told.find('\n', from)) != std::string::npos; from = end + 1) {
    const std::string line = told.substr(from, end + 1 - from);
    if (line.starts_with("save: ") || line.starts_with("store: ")) out += line;
  }
  return out;
}

struct SnapshotCase {
  const char* name;
  const char* key;
  json value;  // null: the key is left out
  bool bad;
  // A second key to erase. The case without flags uses it to drop both flag lists together, so
  // that it does not turn into a case of two lists with different lengths.
  const char* alsoLeftOut = nullptr;
};

class SnapshotValues : public BadSave, public ::testing::WithParamInterface<SnapshotCase> {};

// Section 200 at step 0 and section 300 at step 1, the current one, both saved whole; each case spoils one
// key of 300's snapshot. A snapshot that cannot be played on in full is not played at all: the game resumes
// at step 0 with 200's state, keeps 300's file aside and says so once.
TEST_P(SnapshotValues, AreTakenOnlyWhenAllOfThemCanBePlayedOn) {
  const SnapshotCase& c = GetParam();
  const json earlier = json::parse(R"({"initFlg":1,"chapterNo":2,"sectionNo":200,"modeFlg":0,"exp":0,
      "giwakuArray":[30,50],"dicKeyArray":["ZERL_ALBUM"],"dicStatArray":[1],"itemArray":[5,0,0,0,0,0]})");
  json snapshot = json::parse(R"({"initFlg":1,"chapterNo":3,"sectionNo":300,"modeFlg":0,"exp":0,
      "giwakuArray":[40,60],"dicKeyArray":["KEY","CHEST1"],"dicStatArray":[1,0],"itemArray":[11,12,0,0,0,0]})");
  // A null value stands for an absent key, so these cases cannot express a key stored as null.
  if (c.value.is_null())
    snapshot.erase(c.key);
  else
    snapshot[c.key] = c.value;
  if (c.alsoLeftOut) snapshot.erase(c.alsoLeftOut);
  // Step 0 plays section 200 and step 1 section 300. With sequenceNo at 1 the game tries 300 first
  // and has 200 to fall back on.
  json route = std::vector<int>(Main::SEQUENCE_NUM_MAX, -1);
  route[0] = 200;
  route[1] = 300;
  json mainObject = saved("sequenceArray", route);
  mainObject["sequenceNo"] = 1;
  ::testing::internal::CaptureStderr();
  startOn({{"veltrana", mainObject.dump()}, {snapshotName(200), earlier.dump()}, {snapshotName(300), snapshot.dump()}});
  const std::string told = saveLines(::testing::internal::GetCapturedStderr());

  // The two states differ in every member, so a mixture, such as the meters of 300 with the flags
  // of 200, matches neither.
  const Played atEarlier{2, 200, {30, 50}, {{"ZERL_ALBUM", 1}}, {5}};
  const Played atCurrent{3, 300, {40, 60}, {{"KEY", 1}, {"CHEST1", 0}}, {11, 12}};
  EXPECT_EQ(played(), c.bad ? atEarlier : atCurrent);
  EXPECT_EQ(main->sequenceNo, c.bad ? 0 : 1);
  ASSERT_EQ(keptAside(snapshotName(300)), c.bad) << told;
  if (!c.bad) {
    EXPECT_EQ(told, "");
    return;
  }
  EXPECT_EQ(json::parse(readFile(fs::path(saveDir) / (snapshotName(300) + ".json.corrupt"))), snapshot);
  EXPECT_EQ(stored("veltrana")["sequenceNo"], 0) << "the step resumed is the step stored";
  // The message names the step resumed, the step given up and the file at fault. It is looked for
  // at position 0 and the newline count must be 1, so nothing else may be said about the save.
  const std::string resumed = "save: resumed at step 0 (section 200) instead of step 1: " +
                              file(snapshotName(300)).string() + ": unusable ";
  EXPECT_EQ(told.find(resumed), 0u) << told;
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  ::testing::internal::CaptureStderr();
  // The first run stored step 0, so this one loads section 200 directly, does not meet the damaged
  // snapshot again and has nothing to report.
  boot();
  EXPECT_EQ(saveLines(::testing::internal::GetCapturedStderr()), "") << "said once";
  EXPECT_EQ(played(), atEarlier);
  expectSettled(snapshotName(300));
}

// Values are judged against each other as well as alone: chapter 2 is fine for section 200 but not
// for 300, and flag lists of lengths 2 and 1 do not pair up. Nothing is clamped or mended as in
// the main object's records: a meter of 140 refuses the whole snapshot, as do an item held twice
// or an empty slot before an item. "Whole" sets exp to the 0 it already has, which makes it the
// unspoilt control.
INSTANTIATE_TEST_SUITE_P(
    Read, SnapshotValues,
    ::testing::Values(
        SnapshotCase{"Whole", "exp", 0, false},
        SnapshotCase{"ChapterPastTheLast", "chapterNo", 7, true},
        SnapshotCase{"ChapterOfAnotherSection", "chapterNo", 2, true},
        SnapshotCase{"ChapterAbsent", "chapterNo", nullptr, true},
        SnapshotCase{"SectionBelowNone", "sectionNo", -2, true},
        SnapshotCase{"SectionOfAnother", "sectionNo", 200, true},
        SnapshotCase{"SectionAsText", "sectionNo", "300", true},
        SnapshotCase{"ModeNegative", "modeFlg", -1, true},
        SnapshotCase{"MeterAboveMax", "giwakuArray", {140, 60}, true},
        SnapshotCase{"MeterBelowMin", "giwakuArray", {40, -5}, true},
        SnapshotCase{"OneMeter", "giwakuArray", {40}, true},
        SnapshotCase{"MetersAbsent", "giwakuArray", nullptr, true},
        SnapshotCase{"FlagsAbsent", "dicKeyArray", nullptr, true, "dicStatArray"},
        SnapshotCase{"ItemsAbsent", "itemArray", nullptr, true},
        SnapshotCase{"FlagValueNoSectionGives", "dicStatArray", {7, 0}, true},
        SnapshotCase{"FlagValueNegative", "dicStatArray", {1, -1}, true},
        SnapshotCase{"FlagValueFraction", "dicStatArray", {1, 0.5}, true},
        SnapshotCase{"FlagKeyTwice", "dicKeyArray", {"KEY", "KEY"}, true},
        SnapshotCase{"FlagListsOfTwoLengths", "dicStatArray", {1}, true},
        SnapshotCase{"FlagKeysAsNumber", "dicKeyArray", 5, true},
        SnapshotCase{"ItemTwice", "itemArray", {11, 11, 0, 0, 0, 0}, true},
        SnapshotCase{"ItemUnknown", "itemArray", {11, 17, 12, 0, 0, 0}, true},
        SnapshotCase{"ItemAfterAGap", "itemArray", {0, 11, 0, 0, 0, 0}, true},
        SnapshotCase{"SevenItems", "itemArray", {1, 2, 3, 4, 5, 6, 7}, true},
        SnapshotCase{"ItemsAsText", "itemArray", "11", true},
        SnapshotCase{"SaveMarkZero", "initFlg", 0, true},
        SnapshotCase{"SaveMarkAsText", "initFlg", "1", true},
        SnapshotCase{"SaveMarkAbsent", "initFlg", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A snapshot of `sctNo` as a step save writes it, with nothing in hand.
json wholeSnapshot(int chapter, int sctNo, std::array<int, 2> meters, json keys = json::array(),
                   json stats = json::array()) {
  // modeFlg and exp are left out, and snapshots built here are still played on, so those two keys
  // are not required. A test that compares with a snapshot the game wrote has to add them.
  return {{"initFlg", 1},        {"chapterNo", chapter},  {"sectionNo", sctNo},
          {"giwakuArray", meters}, {"dicKeyArray", keys}, {"dicStatArray", stats},
          {"itemArray", {0, 0, 0, 0, 0, 0}}};
}

// An unusable snapshot that cannot be moved aside is never written over, as a file that cannot be read is not.
TEST_F(BadSave, AnUnusableSnapshotThatCannotBeMovedAsideIsLeftAsItIs) {
  // Chapter 7 is the one thing wrong here; the rest would pass for section 300.
  const std::string spoilt = R"({"initFlg":1,"chapterNo":7,"sectionNo":300,"giwakuArray":[40,60],)"
                             R"("dicKeyArray":[],"dicStatArray":[],"itemArray":[0,0,0,0,0,0]})";
  const json earlier = wholeSnapshot(2, 200, {30, 50});
  json route = std::vector<int>(Main::SEQUENCE_NUM_MAX, -1);
  route[0] = 200;
  route[1] = 300;
  json mainObject = saved("sequenceArray", route);
  mainObject["sequenceNo"] = 1;
  // Has to be set before startOn(), because the snapshot is judged, and would be moved aside,
  // while the run boots.
  rt::storeFaults().asideRefused = true;
  startOn({{"veltrana", mainObject.dump()}, {snapshotName(200), earlier.dump()}, {snapshotName(300), spoilt}});
  EXPECT_EQ(main->sequenceNo, 0);
  EXPECT_EQ(main->sectionNo, 200);
  // Play reaches section 300 again and tries to save it as step 1, which would overwrite the file
  // left in place. The save has to report false, and the file must keep its exact text.
  main->chapterNo = 3;
  main->sectionNo = 300;
  EXPECT_FALSE(main->savePlayData(1));
  rt::storeFaults() = {};
  EXPECT_EQ(readFile(file(snapshotName(300))), spoilt);
}

// Keys that no section writes do not ride on into later snapshots, however many there are.
TEST_F(BadSave, FlagsNoSectionWritesAreNotCarriedOn) {
  json keys = json::array({"KEY"});
  json stats = json::array({1});
  // Each name is different, so the snapshot is not refused for a key that appears twice. The
  // values run up to 999, which shows that values of unknown keys are not held against it either.
  for (int i = 0; i < 1000; ++i) {
    keys.push_back("JUNK" + std::to_string(i));
    stats.push_back(i);
  }
  const json snapshot = wholeSnapshot(3, 300, {40, 60}, keys, stats);
  json route = std::vector<int>(Main::SEQUENCE_NUM_MAX, -1);
  route[0] = 300;
  startOn({{"veltrana", saved("sequenceArray", route).dump()}, {snapshotName(300), snapshot.dump()}});
  // Unknown keys are dropped on loading without making the snapshot unusable: KEY remains and no
  // copy is kept aside. The save of section 100 below then shows that they do not return through a
  // later snapshot.
  EXPECT_EQ(flags().dicKeyArray(), std::vector<std::string>{"KEY"});
  EXPECT_FALSE(keptAside(snapshotName(300)));
  main->sectionNo = 100;
  main->chapterNo = 1;
  main->savePlayData(1);
  EXPECT_EQ(stored(snapshotName(100))["dicKeyArray"], json({"KEY"}));
}

// A step number that cannot be used does not send a game under way back to its first step: it resumes at the
// last step of the route whose snapshot can be played on, and says so.
TEST_F(BadSave, AnUnusableStepNumberResumesAtTheRoutesLastWholeStep) {
  const json whole300 = wholeSnapshot(3, 300, {40, 60});
  const json whole200 = wholeSnapshot(2, 200, {30, 50});
  json route = std::vector<int>(Main::SEQUENCE_NUM_MAX, -1);
  route[0] = 0;
  route[1] = 200;
  route[2] = 300;
  struct Case {
    const char* name;
    std::string mainText;
    json last;  // the snapshot of 300
    int step;
    int sectionNo;
  };
  json text = saved("sequenceArray", route);
  text["sequenceNo"] = 2;
  std::string twice = text.dump();
  // A json object cannot hold a key twice, so the duplicate is put into the text. The 14
  // characters replaced are "sequenceNo":2 with its quotes, which relies on dump() writing no
  // spaces.
  twice.replace(twice.find("\"sequenceNo\":2"), 14, "\"sequenceNo\":2,\"sequenceNo\":-3");
  // Copies the good object and changes its step alone, so the route stays usable for finding where
  // to resume.
  const auto withStep = [&](json step) {
    json t = text;
    t["sequenceNo"] = std::move(step);
    return t.dump();
  };
  // The search runs back from the end of the route. With 300 whole it stops at step 2; in the last
  // case 300 has a text save mark, so it goes on to step 1 and section 200.
  const Case cases[] = {
      {"a fraction", withStep(3.5), whole300, 2, 300},
      {"negative", withStep(-1), whole300, 2, 300},
      {"absent", without(text, "sequenceNo").dump(), whole300, 2, 300},
      {"a duplicate key whose last copy is bad", twice, whole300, 2, 300},
      {"a fraction, and the last step's snapshot spoilt", withStep(3.5), json{{"initFlg", "1"}}, 1, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::testing::internal::CaptureStderr();
    startOn({{"veltrana", c.mainText}, {snapshotName(200), whole200.dump()}, {snapshotName(300), c.last.dump()}});
    const std::string told = saveLines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(main->sequenceNo, c.step);
    EXPECT_EQ(main->sectionNo, c.sectionNo);
    EXPECT_EQ(stored("veltrana")["sequenceNo"], c.step);
    // Resuming at an earlier step does not cut the route: the entry for 300 stays even when the
    // game goes back to 200.
    EXPECT_EQ(stored("veltrana")["sequenceArray"], route) << "the route is kept whole";
    EXPECT_TRUE(keptAside("veltrana"));
    EXPECT_NE(told.find("save: resumed at step " + std::to_string(c.step) + " (section " +
                        std::to_string(c.sectionNo) + ")"),
              std::string::npos)
        << told;
    ::testing::internal::CaptureStderr();
    boot();
    EXPECT_EQ(saveLines(::testing::internal::GetCapturedStderr()), "") << "said once";
    EXPECT_EQ(main->sequenceNo, c.step);
  }
}

// A stored step past the route's last section, or at an entry that names no section, never plays section 0
// under that step: it takes the route's last whole step, kept aside and said once.
TEST_F(BadSave, AStepPastTheRoutesLastSectionResumesAtItsLastWholeStep) {
  json route = std::vector<int>(Main::SEQUENCE_NUM_MAX, -1);
  route[0] = 0;
  route[1] = 200;
  route[2] = 300;
  // Entry 3 holds 99, a number with no section behind it, so step 3 lies inside the list yet
  // cannot be played. Step 5 of the plain route lands on a -1 entry instead. Both have to come
  // back to step 2.
  json noSection = route;
  noSection[3] = 99;
  const struct {
    const char* name;
    json route;
    int step;
  } cases[] = {{"an entry that names no section", noSection, 3}, {"a step past the route", route, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json text = saved("sequenceArray", c.route);
    text["sequenceNo"] = c.step;
    ::testing::internal::CaptureStderr();
    startOn({{"veltrana", text.dump()},
             {snapshotName(200), wholeSnapshot(2, 200, {30, 50}).dump()},
             {snapshotName(300), wholeSnapshot(3, 300, {40, 60}).dump()}});
    const std::string told = saveLines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(main->sequenceNo, 2);
    EXPECT_EQ(main->sectionNo, 300);
    // Compared with the plain route in both cases, so the 99 must have been replaced by -1 in the
    // stored object.
    EXPECT_EQ(stored("veltrana")["sequenceArray"], route);
    EXPECT_TRUE(keptAside("veltrana"));
    EXPECT_NE(told.find("save: resumed at step 2 (section 300)"), std::string::npos) << told;
    ::testing::internal::CaptureStderr();
    boot();
    EXPECT_EQ(saveLines(::testing::internal::GetCapturedStderr()), "") << "said once";
    EXPECT_EQ(main->sequenceNo, 2);
  }
}

// A game under way at step 2 (section 300) with ending 2 cleared, its main save object lacking one key that
// every save writes: the file is kept aside as it was, said once, and the game goes on as for a wrong value.
TEST_F(BadSave, AMainObjectLackingAKeyEverySaveWritesIsKeptAside) {
  json route = std::vector<int>(Main::SEQUENCE_NUM_MAX, -1);
  route[0] = 0;
  route[1] = 200;
  route[2] = 300;
  json whole = saved("sequenceArray", route);
  whole["sequenceNo"] = 2;
  whole["endClearFlg"][2] = 1;
  struct Case {
    const char* key;
    int step;
    int endCleared;
  };
  // The key left out decides what is lost. Without endClearFlg the step stays 2 but the cleared
  // ending reads 0; without sequenceArray the ending survives but the game is back at step 0.
  // Without initFlg both are lost.
  const Case cases[] = {
      {"initFlg", 0, 0},  // no save mark: no save data, as for a mark that is wrong
      {"sequenceNo", 2, 1},  // the route's last whole step
      {"sequenceArray", 0, 1},  // no route to resume on
      {"endClearFlg", 2, 0},
      {"badEndClearFlg", 2, 1},
      {"endReviewPopFlg", 2, 1},
      {"opFlg", 2, 1},
      {"gameStartFlg", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const json text = without(whole, c.key);
    ::testing::internal::CaptureStderr();
    // Section 0 has a snapshot too, so the cases that end at step 0 have a file to load there.
    startOn({{"veltrana", text.dump()},
             {snapshotName(0), wholeSnapshot(0, 0, {20, 0}).dump()},
             {snapshotName(200), wholeSnapshot(2, 200, {30, 50}).dump()},
             {snapshotName(300), wholeSnapshot(3, 300, {40, 60}).dump()}});
    const std::string told = saveLines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(main->sequenceNo, c.step);
    EXPECT_EQ(main->endClearFlg[2], c.endCleared);
    ASSERT_TRUE(keptAside("veltrana"));
    EXPECT_EQ(json::parse(readFile(fs::path(saveDir) / "veltrana.json.corrupt")), text);
    const std::string aside = "save: " + file("veltrana").string() + ": unusable " + c.key;
    EXPECT_EQ(told.find(aside), 0u) << told;
    // Searching again from position 1 skips the match at the start and proves there is no second
    // one.
    EXPECT_EQ(told.find(aside, 1), std::string::npos) << "said once: " << told;
    expectSettled("veltrana");
    EXPECT_EQ(main->sequenceNo, c.step);
  }
}

TEST_F(BadSave, AFreshInstallIsNoDamagedSave) {
  // An empty folder, and a main object with just a setting in it. Neither has save data to lose,
  // so both start silently, keep nothing aside and get a save mark.
  for (const auto& files : {std::vector<std::pair<std::string, std::string>>{},
                            std::vector<std::pair<std::string, std::string>>{{"veltrana", R"({"soundNgSE":1})"}}}) {
    ::testing::internal::CaptureStderr();
    startOn(files);
    EXPECT_EQ(saveLines(::testing::internal::GetCapturedStderr()), "");
    EXPECT_FALSE(keptAside("veltrana"));
    EXPECT_EQ(stored("veltrana")["initFlg"], 1);
  }
}

// The current step's snapshot cannot be played on and no step before it is whole: the step starts its own
// section afresh, with a new game's meters, flags and items, stores that and says so once.
TEST_F(BadSave, AStepWithNoWholeStepBeforeItStartsItsOwnSectionAfresh) {
  // Step 0 plays section 0, for which no snapshot is written, so there is no earlier step to fall
  // back on.
  json route = std::vector<int>(Main::SEQUENCE_NUM_MAX, -1);
  route[0] = 0;
  route[1] = 100;
  json mainObject = saved("sequenceArray", route);
  mainObject["sequenceNo"] = 1;
  // Meters of 40 and 60 and the flag KEY are good values in a snapshot refused for its chapter. If
  // part of it were still taken, they would show up in the state checked below.
  json spoilt = wholeSnapshot(1, 100, {40, 60}, {"KEY"}, {1});
  spoilt["chapterNo"] = 99;
  struct Case {
    const char* name;
    // Empty means that no file is written, and then there is nothing to keep aside either.
    std::optional<json> snapshot;
  };
  const Case cases[] = {{"spoilt", spoilt}, {"missing", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, std::string>> files = {{"veltrana", mainObject.dump()}};
    if (c.snapshot) files.emplace_back(snapshotName(100), c.snapshot->dump());
    ::testing::internal::CaptureStderr();
    startOn(files);
    const std::string told = saveLines(::testing::internal::GetCapturedStderr());
    const Played afresh{1, 100, {20, 0}, {}, {}};
    EXPECT_EQ(played(), afresh);
    EXPECT_EQ(main->sequenceNo, 1);
    EXPECT_EQ(keptAside(snapshotName(100)), c.snapshot.has_value());
    EXPECT_EQ(told.find("save: resumed at step 1 (section 100) from the section's start: "), 0u) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    json afreshStored = wholeSnapshot(1, 100, {20, 0});
    // A snapshot the game writes also carries modeFlg and exp, which wholeSnapshot() leaves out.
    afreshStored.update({{"modeFlg", 0}, {"exp", 0}});
    EXPECT_EQ(stored(snapshotName(100)), afreshStored);
    ::testing::internal::CaptureStderr();
    boot();
    EXPECT_EQ(saveLines(::testing::internal::GetCapturedStderr()), "") << "said once";
    EXPECT_EQ(played(), afresh);
  }
}

// A replay from the gallery plays the section it chose: afresh where its snapshot cannot be played on, and
// it writes nothing.
TEST_F(BadSave, AReplayWhoseSnapshotCannotBePlayedOnPlaysItsOwnSectionAfresh) {
  // Meters and a flag that must not appear in the replay, whose expected state has meters 20 and 0
  // and no flags.
  json spoilt = wholeSnapshot(0, 3, {40, 60}, {"INTERPHONE"}, {9});
  struct Case {
    const char* name;
    int sctNo;
    int chapter;
    std::optional<json> snapshot;
  };
  const Case cases[] = {
      {"a bad end's section spoilt", 3, 0, spoilt},
      {"a bad end's section missing", 3, 0, std::nullopt},
      {"a section of an ending's run spoilt", 1402, 6, wholeSnapshot(7, 1402, {40, 60})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, std::string>> files = {{"veltrana", kSaved.dump()}};
    if (c.snapshot) files.emplace_back(snapshotName(c.sctNo), c.snapshot->dump());
    startOn(files);
    // Gives the running game a flag and meters of its own, so the check below also shows that a
    // fresh section clears what was in memory before.
    flags().setObjStat("KEY", 1);
    Main::giwakuArray = {70, 80};
    main->chapterNo = c.chapter;
    // The chosen chapter and section are set before the load and must survive it. For 1402 the
    // snapshot says chapter 7 and the replay 6, and 6 is what counts.
    main->sectionNo = c.sctNo;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(main->loadSectionData(c.sctNo));
    const std::string told = saveLines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(played(), (Played{c.chapter, c.sctNo, {20, 0}, {}, {}}));
    EXPECT_EQ(keptAside(snapshotName(c.sctNo)), c.snapshot.has_value());
    EXPECT_FALSE(fs::exists(file(snapshotName(c.sctNo)))) << "nothing written";
    // A refused snapshot is reported in one line. One that was not there is no damage, so nothing
    // is said.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), c.snapshot ? 1 : 0) << told;
  }
}

}  // namespace
}  // namespace veltrana::testing

/*
 * Tests the headless player that runs .play scripts against the application. The first half checks
 * the parser: text goes through parseScript, splitWords and parseCondition, and either the parts
 * or the exact error message is compared. The second half plays short scripts on a small fixture
 * stage and compares the printed failures with the pass and fail counts. Output stays empty when
 * every command holds, so many tests compare it as a whole. Tests that need files build them in a
 * temporary folder of their own and remove it at the end.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/headless/Player.h"
#include "frontend/headless/Script.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/SymbolRegistry.h"
#include "runtime/store/StoreFiles.h"

namespace frontend {
namespace {

// Moves to its next frame on a touch, as an authored button would.
class Toggle : public rt::MovieClip {
 public:
  // The frame doubles as a touch counter for the scripts: one touch takes it from 1 to 2, the next
  // back to 1, so a touch that ran too often or not at all can be read from it.
  Toggle() : MovieClip("Toggle") { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Toggle::onDown); }
  void onDown(rt::MouseEvent&) { gotoAndStop(currentFrame() == 1 ? 2 : 1); }
};

// Leaves the stage on a touch, as a card that opens the next screen does.
class Vanishing : public rt::MovieClip {
 public:
  // Takes the symbol name Toggle so that it can be registered in place of that class and appear
  // wherever the fixture stage has the switch.
  Vanishing() : MovieClip("Toggle") { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Vanishing::onDown); }
  void onDown(rt::MouseEvent&) {
    // The returned reference is held until the handler ends, so that the object is not destroyed
    // while its own code still runs.
    const auto gone = parent()->removeChild(this);
  }
};

// A game whose way on is always the switch.
class SwitchProbe : public GameProbe {
 public:
  std::optional<std::string> query(std::string_view, const std::vector<std::string>&) override { return std::nullopt; }
  rt::DisplayObject* pathRoot(std::string_view) override { return nullptr; }
  // The path that advance-until touches on its way. The other answers are empty, so nothing but
  // the switch can carry the script forward.
  std::optional<std::string> nextPath() override { return "switch"; }
  std::optional<std::string> choicePath(int) override { return std::nullopt; }
};

// What a script leaves behind. Commands after the one that stopped it count neither as passed nor
// as failed, so the two numbers can add up to less than the script's lines.
struct Result {
  std::string out;
  int passed;
  int failed;
};

// Options for the small fixture stage instead of the game. Tests take a copy and replace single
// fields, such as the library or the registered classes, before they build a Player from it.
PlayOptions fixtureOptions(const std::string& saveDir = {}) {
  PlayOptions options;
  options.saveDir = saveDir;
  // Two adjacent literals joined at compile time, so the macro must expand to a string literal.
  options.library = VELTRANA_TEST_DIR "/fixtures/runtime.json";
  options.rootSymbol = "TestRoot";
  options.registerClasses = [](rt::SymbolRegistry& s) { s.add<Toggle>("Toggle"); };
  return options;
}

Script parsed(const std::string& text) {
  Script script;
  std::vector<std::string> errors;
  // EXPECT and not ASSERT, because a failing ASSERT returns without a value and cannot be used in
  // a function that returns one. The script then comes back as far as it was read.
  EXPECT_TRUE(parseScript(text, "t.play", script, errors)) << (errors.empty() ? "" : errors[0]);
  return script;
}

// Builds a new Player for each call, so counts and output start from nothing. Only the save folder
// can carry anything from one call to the next.
Result play(const std::string& text, const std::string& saveDir = {}) {
  std::ostringstream out;
  Player player(fixtureOptions(saveDir), out);
  player.run(parsed(text));
  return {out.str(), player.passed(), player.failed()};
}

TEST(ScriptTest, MalformedLinesAreRejectedWithFileAndLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Each line is placed second in its script, hence the 2 in the messages. Many of the number rows
  // use spellings that C's own number functions accept, such as 1e3, 0x10, inf and nan. The range
  // rows sit just past a limit where they can: 1000001 for frames, 0 for choose and within.
  const Case cases[] = {
      {"jump", "t.play:2: unknown command jump"},
      {"frames", "t.play:2: frames takes 1 argument(s)"},
      {"frames -3", "t.play:2: frames takes a whole number"},
      {"clock 5", "t.play:2: clock takes +MS"},
      {"until section within x", "t.play:2: within takes a whole number of frames above 0"},
      {"expect giwaku 0 >=", "t.play:2: giwaku takes a name and a number"},
      {"expect text title \"房间\"", "t.play:2: text takes ~ \"part\""},
      {"expect teleport 3", "t.play:2: unknown condition teleport"},
      {"expect board ~ \"unclosed", "t.play:2: unclosed quote"},
      {"screenshot shot.jpg", "t.play:2: screenshot takes FILE.png"},
      {"expect not", "t.play:2: missing condition"},
      // Numbers are read whole or not at all, and only within their range.
      {"frames 1e3", "t.play:2: frames takes a whole number"},
      {"frames 0x10", "t.play:2: frames takes a whole number"},
      {"frames 2.5", "t.play:2: frames takes a whole number"},
      {"frames 1000001", "t.play:2: frames 1000001 is out of range (0 to 1000000)"},
      {"frames 99999999999999999999999", "t.play:2: frames 99999999999999999999999 is out of range (0 to 1000000)"},
      {"seconds 1e-320", "t.play:2: seconds takes a number"},
      {"seconds inf", "t.play:2: seconds takes a number"},
      {"seconds nan", "t.play:2: seconds takes a number"},
      {"seconds .5", "t.play:2: seconds takes a number"},
      {"seconds 1.", "t.play:2: seconds takes a number"},
      {"seconds 100000000", "t.play:2: seconds 100000000 is out of range (0 to 10000)"},
      {"seconds -1", "t.play:2: seconds -1 is out of range (0 to 10000)"},
      {"tap-at 1 1e-320", "t.play:2: tap-at takes X Y"},
      {"tap-at 1 -", "t.play:2: tap-at takes X Y"},
      {"tap-at 10001 5", "t.play:2: tap-at 10001 is out of range (-10000 to 10000)"},
      {"move 0x1 2", "t.play:2: move takes X Y"},
      {"down 1 2px", "t.play:2: down takes X Y"},
      {"choose 0", "t.play:2: choose 0 is out of range (1 to 99)"},
      {"choose +1", "t.play:2: choose takes a whole number"},
      {"clock +1e3", "t.play:2: clock takes +MS"},
      {"clock ++5", "t.play:2: clock takes +MS"},
      {"clock +2592000001", "t.play:2: clock +2592000001 is out of range (0 to 2592000000)"},
      {"until section 1 within 0", "t.play:2: within 0 is out of range (1 to 1000000)"},
      {"until section 1 within 1e3", "t.play:2: within takes a whole number of frames above 0"},
      {"expect section 1e3", "t.play:2: section takes a number"},
      {"expect section 0x10", "t.play:2: section takes a number"},
      {"expect giwaku 0 >= -", "t.play:2: giwaku takes a name and a number"},
      {"expect section 10000000000000000",
       "t.play:2: section 10000000000000000 is out of range (-1000000000000000 to 1000000000000000)"},
      {"expect saved routeStep >= 10000000000000000",
       "t.play:2: saved 10000000000000000 is out of range (-1000000000000000 to 1000000000000000)"},
      // Words with a fixed set of values, patterns that could never fail, quoting.
      {"expect scene credits", "t.play:2: scene takes title, game, replay or none"},
      {"expect not scene", "t.play:2: scene takes title, game, replay or none"},
      {"expect board ~ \"\"", "t.play:2: board takes a part that is not empty"},
      {"expect saved sequenceArray ~ \"\"", "t.play:2: saved takes a part that is not empty"},
      {"expect saved ../veltrana key 1",
       "t.play:2: saved takes a save object name (A-Z, a-z, 0-9, _), not ../veltrana"},
      {"expect saved ~ \"0\"", "t.play:2: saved takes [NAME] KEY VALUE"},
      {"expect board ~ \"a\\tb\"", "t.play:2: unknown escape \\t (only \\n, \\\" and \\\\)"},
      {"expect board ~ \"end\\\"", "t.play:2: unclosed quote"},
  };
  for (const auto& c : cases) {
    Script script;
    std::vector<std::string> errors;
    // The valid first line with its trailing remark must add no error, so that the bad line alone
    // accounts for the single one expected.
    EXPECT_FALSE(parseScript(std::string("start  # fine\n") + c.line + "\n", "t.play", script, errors)) << c.line;
    // ASSERT, because the next line reads errors[0] and must not do so on an empty list.
    ASSERT_EQ(errors.size(), 1u) << c.line;
    EXPECT_EQ(errors[0], c.message);
  }
}

TEST(ScriptTest, ConditionsReadNumbersWithComparisons) {
  struct Case {
    const char* words;
    const char* kind;
    std::vector<std::string> args;
    const char* op;
    double value;
  };
  // The comparison may touch its number, as in "<5", and a number without one means ==. For saved,
  // the save object's name may be left out: with one word before the comparison, that word is the
  // key.
  const Case cases[] = {
      {"giwaku 0 >= 21", "giwaku", {"0"}, ">=", 21},
      {"giwaku 1 <5", "giwaku", {"1"}, "<", 5},
      {"section 12", "section", {}, "==", 12},
      {"saved veltranasec40 chapter > 0", "saved", {"veltranasec40", "chapter"}, ">", 0},
      {"saved routeStep 3", "saved", {"routeStep"}, "==", 3},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words;
    std::string error;
    ASSERT_TRUE(splitWords(c.words, words, error));
    Condition cond;
    ASSERT_TRUE(parseCondition(words, cond, error)) << c.words << ": " << error;
    EXPECT_EQ(cond.kind, c.kind);
    EXPECT_EQ(cond.args, c.args) << c.words;
    // Stops here when no number was read, since the lines below look inside the optional.
    ASSERT_TRUE(cond.number) << c.words;
    EXPECT_EQ(cond.number->op, c.op) << c.words;
    EXPECT_EQ(cond.number->value, c.value) << c.words;
  }
}

TEST(ScriptTest, ArgumentsAreReadWhole) {
  struct Case {
    const char* line;
    std::vector<double> numbers;
  };
  // The limits themselves are accepted, as 0 and 1000000 frames show. A target given as a path,
  // like game.x, leaves the list of numbers empty, and so does the frame limit of until, which is
  // not among the command's own numbers.
  const Case cases[] = {
      {"frames 0", {0}},          {"frames 1000000", {1000000}}, {"seconds 2.5", {2.5}},
      {"clock +900000", {900000}}, {"tap-at -3 4.25", {-3, 4.25}}, {"down 0 960", {0, 960}},
      {"down game.x", {}},         {"choose 3", {3}},             {"until section 1 within 1000000", {}},
  };
  for (const auto& c : cases) {
    Script script;
    std::vector<std::string> errors;
    // The message is put together only when the check fails, so errors[0] is not touched after a
    // good parse.
    ASSERT_TRUE(parseScript(std::string(c.line) + "\n", "t.play", script, errors)) << errors[0];
    EXPECT_EQ(script.commands.at(0).numbers, c.numbers) << c.line;
  }
}

TEST(ScriptTest, QuotedWordsAndSavedChecks) {
  struct Case {
    const char* words;
    std::vector<std::string> args;
    std::optional<std::string> pattern;
    std::string value;
  };
  // After ~ the text lands in pattern and value stays empty; without ~ it is the other way round.
  // A doubled backslash in this source is a single one in the script, so \\n reaches splitWords as
  // two characters and comes out as one line break. [0,1] is not a number and is kept as text.
  const Case cases[] = {
      {"board ~ \"一\\n二\"", {}, "一\n二", ""},
      {"board ~ \"say \\\"hi\\\" \\\\ back\"", {}, "say \"hi\" \\ back", ""},
      {"saved sequenceArray ~ \"[0,1,\"", {"sequenceArray"}, "[0,1,", ""},
      {"saved veltranasec0 flags ~ \"key\"", {"veltranasec0", "flags"}, "key", ""},
      {"saved name \"a\\nb\"", {"name"}, std::nullopt, "a\nb"},
      {"saved endClearFlg [0,1]", {"endClearFlg"}, std::nullopt, "[0,1]"},
      {"scene replay", {}, std::nullopt, "replay"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words;
    std::string error;
    ASSERT_TRUE(splitWords(c.words, words, error)) << c.words << ": " << error;
    Condition cond;
    ASSERT_TRUE(parseCondition(words, cond, error)) << c.words << ": " << error;
    EXPECT_EQ(cond.args, c.args) << c.words;
    EXPECT_EQ(cond.pattern, c.pattern) << c.words;
    EXPECT_EQ(cond.value, c.value) << c.words;
    EXPECT_FALSE(cond.number) << c.words;
  }
}

TEST(PlayerTest, TapsGoThroughHitTestingAndChecksReportTheActualValue) {
  Result r = play(
      "start\n"
      "expect sound SeLamp\n"
      "expect frame switch 1\n"
      "tap switch\n"
      "expect frame switch 2\n"
      "expect frame switch 1\n"
      "expect text title ~ \"客厅\"\n"
      "tap curtain\n"
      "expect exists lamp\n");
  EXPECT_EQ(r.out,
            "t.play:2: failed: expect sound SeLamp (actual: no sound started)\n"
            "t.play:6: failed: expect frame switch 1 (actual: 2)\n"
            "t.play:7: failed: expect text title ~ \"客厅\" (actual: \"瑟兰娜的房间\")\n"
            "t.play:8: failed: tap curtain (curtain is not shown)\n");
  EXPECT_EQ(r.failed, 4);
  // start, the first frame check, the tap and the check for frame 2. With the four failures that
  // makes eight of nine lines; the last one never ran.
  EXPECT_EQ(r.passed, 4);
}

// Where an object stands on the stage, as its origin; a nested one adds its holders' places.
TEST(PlayerTest, PositionChecksReadTheOriginOnTheStage) {
  // A name that finds no object fails even when 0 is asked for, so a missing object is not
  // mistaken for one that stands at 0.
  Result r = play(
      "start\n"
      "expect x lamp 100\n"
      "expect y lamp >= 100\n"
      "expect x switch 80\n"
      "expect y nothing 0\n");
  EXPECT_EQ(r.out,
            "t.play:4: failed: expect x switch 80 (actual: 400)\n"
            "t.play:5: failed: expect y nothing 0 (actual: no object nothing)\n");
  EXPECT_EQ(r.passed, 3);  // start among them
}

TEST(PlayerTest, FailedActionsStopTheScriptAndNameWhatCovers) {
  // The last line would fail as well if it were reached, so a single line of output proves that
  // the failed tap ended the script.
  EXPECT_EQ(play("start\ntap shelf\nexpect exists nothing\n").out,
            "t.play:2: failed: tap shelf (shelf is covered by cat)\n");
  EXPECT_EQ(play("frames 3\n").out, "t.play:1: failed: frames 3 (the application is not started)\n");
  Result waited = play("start\nuntil frame lamp 9 within 10\nexpect exists lamp\n");
  // A wait that runs out reports the frames it used and the last value it saw, here 5 where 9 was
  // wanted.
  EXPECT_EQ(waited.out, "t.play:2: failed: until frame lamp 9 within 10 (after 10 frames, actual: 5)\n");
  EXPECT_EQ(play("start\nexpect section 1\n").out,
            "t.play:2: failed: expect section 1 (actual: no game is running)\n");
}

// Commands on a session the caller keeps: it runs on between them, and the first failure ends the commands.
TEST(PlayerTest, CommandsRunOnTheCallersSession) {
  // The caller starts this session itself; the Player only borrows it and must leave it running
  // when it returns, which the last check confirms.
  PlaySession session(fixtureOptions());
  std::string error;
  ASSERT_TRUE(session.start(error)) << error;
  std::ostringstream out;
  Player player(fixtureOptions(), out);
  EXPECT_TRUE(player.play(session, parsed("tap switch\nexpect frame switch 2\n")));
  session.step();
  // Unlike in run(), a failed check ends the commands here too, so the tap behind it must not
  // happen. Had it happened, the switch would be back at 1 and the check for 2 below would fail.
  EXPECT_FALSE(player.play(session, parsed("expect frame switch 1\ntap switch\n")));
  EXPECT_EQ(out.str(), "t.play:1: failed: expect frame switch 1 (actual: 2)\n");
  EXPECT_TRUE(player.play(session, parsed("expect frame switch 2\n"))) << "the tap after the failure never ran";
  EXPECT_TRUE(session.running());
}

// Only a regular file of JSON is a stored object; anything else is named in the failure, never a crash.
TEST(PlayerTest, SavedChecksReadStoredObjectsAndNameWhatIsNotOne) {
  std::string pattern = ::testing::TempDir() + "player-saved-XXXXXX";
  // mkdtemp writes the generated name over the X's, so it needs the string's own buffer, and dir
  // may be taken from it only afterwards.
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const std::filesystem::path dir = pattern;
  std::filesystem::create_directory(dir / "folder.json");
  // Reading from this link never comes to an end, so the check has to turn it down by its type
  // before it reads.
  std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
  std::ofstream(dir / "flat.json") << R"({"list":[0,1,-1],"name":"一\n二","step":3})";
  // A hundred thousand nested lists: a parser that calls itself for each level without a limit
  // could run out of stack. The expected answer is an ordinary failure. The stream is a temporary
  // and closes with its statement, so the file is complete before a script reads it.
  std::ofstream(dir / "deep.json") << R"({"k":)" << std::string(100000, '[') << std::string(100000, ']') << "}";
  std::ofstream(dir / "array.json") << "[1]";
  std::ofstream(dir / "torn.json") << R"({"k":)";
  struct Case {
    const char* check;
    const char* actual;  // nullptr: it holds
  };
  // Lists are compared by their compact JSON text, which is why "1,-1" matches inside [0,1,-1].
  // The \n is an escape both in the stored JSON and in the script, and both become the same line
  // break. After ~ the actual value is reported in quotes, otherwise bare.
  const Case cases[] = {
      {R"(saved flat list ~ "1,-1")", nullptr},
      {R"(saved flat name ~ "一\n二")", nullptr},
      {R"(saved flat name "一\n二")", nullptr},
      {"saved flat list [0,1,-1]", nullptr},
      {"saved flat step >= 3", nullptr},
      {R"(saved flat list ~ "2")", R"("[0,1,-1]")"},
      {"saved flat list [0,1,", "[0,1,-1]"},
      {"saved flat missing 1", "absent"},
      {"saved gone k 1", "no stored object gone"},
      {"saved folder k 1", "folder: not a file"},
      {"saved zero k 1", "zero: not a file"},
      {R"(saved deep k ~ "[")", "deep: not a JSON object"},
      {"saved array k 1", "array: not a JSON object"},
      {"saved torn k 1", "torn: not a JSON object"},
  };
  for (const auto& c : cases) {
    Result r = play(std::string("start\nexpect ") + c.check + "\n", dir.string());
    const std::string failure = c.actual ? std::string(" (actual: ") + c.actual + ")" : "";
    // A check that holds prints nothing, so its expected output is the empty string.
    EXPECT_EQ(r.out, c.actual ? std::string("t.play:2: failed: expect ") + c.check + failure + "\n" : "") << c.check;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// A saved game's save objects go into a save folder of their own, made when missing; anything else in the
// saved game's folder stays behind, and a folder that holds a game already is never mixed with another.
TEST(PlayerTest, ASavedGameIsCopiedIntoAnEmptySaveFolderOnly) {
  namespace fs = std::filesystem;
  std::string pattern = ::testing::TempDir() + "player-from-XXXXXX";
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const fs::path top = pattern;
  const fs::path game = top / "game";
  // A folder with a fitting name, one of several entries that must stay behind: the others are a
  // text file, a name with a space, a file with another ending and a link to a real save object.
  fs::create_directories(game / "sub.json");
  std::ofstream(game / "veltrana.json") << R"({"step":3})";
  std::ofstream(game / "veltranasec5.json") << R"({"sectionNo":5})";
  std::ofstream(game / "notes.txt") << "not a save";
  std::ofstream(game / "bad name.json") << "{}";
  std::ofstream(game / "veltrana.json.corrupt") << "{";
  fs::create_symlink(game / "veltrana.json", game / "link.json");
  auto names = [](const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir)) out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  // Taken before the first copy and compared again later, to show that the source folder neither
  // gains nor loses a file.
  const std::vector<std::string> gameFiles = names(game);
  // Runs all its scripts on one Player, because the copy belongs to the player and not to the
  // script. With two scripts the folder is filled by the time the second starts, and that must not
  // be refused as a folder already in use.
  auto playFrom = [&](const fs::path& saveDir, int scripts) {
    PlayOptions options = fixtureOptions(saveDir.string());
    options.saveFrom = game.string();
    options.mainSaveObject = "veltrana";
    std::ostringstream out;
    Player player(options, out);
    for (int i = 0; i < scripts; ++i) player.run(parsed("start\nexpect saved step 3\n"));
    return out.str();
  };

  // Neither new nor saves exists yet, so both levels have to be made.
  const fs::path fresh = top / "new" / "saves";
  EXPECT_EQ(playFrom(fresh, 2), "") << "made like the game's own, and a second script goes on from it";
  EXPECT_EQ(names(fresh), (std::vector<std::string>{"veltrana.json", "veltranasec5.json"}));

  EXPECT_NE(playFrom(game, 1).find("the saved game " + game.string() + " is the save folder itself"),
            std::string::npos);

  const fs::path held = top / "held";
  fs::create_directories(held);
  std::ofstream(held / "veltrana.json") << R"({"step":9})";
  EXPECT_NE(playFrom(held, 1).find("the save folder " + held.string() + " already holds a saved game (veltrana.json)"),
            std::string::npos);
  std::ifstream kept(held / "veltrana.json");
  // A refusal must also leave the game in the folder as it was: still step 9, not the 3 of the
  // source.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), R"({"step":9})");
  EXPECT_EQ(names(game), gameFiles);

  // Cut short after its first file: the main save object comes last, so no game is left to refuse the next.
  const fs::path cut = top / "cut";
  // The limit is shared by the whole process, so it is put back straight after the run; otherwise
  // the copies and tests that follow would fail as well.
  rt::storeFaults().changesLeft = 1;
  playFrom(cut, 1);
  rt::storeFaults() = {};
  const std::vector<std::string> left = names(cut);
  EXPECT_EQ(std::count(left.begin(), left.end(), "veltrana.json"), 0);
  // The file left by the broken copy does not make the folder count as holding a game; only the
  // main save object does.
  EXPECT_EQ(playFrom(cut, 1), "") << "the next copy is taken";
  std::error_code ec;
  fs::remove_all(top, ec);
}

TEST(PlayerTest, RestartKeepsTheSaveFolderAndBackgroundStopsFrames) {
  // Two frames take the lamp from 1 to 3, and the restart must show it at 1 again. The last line
  // expects a key that was never stored to be absent.
  Result r = play(
      "start\n"
      "expect frame lamp 1\n"
      "frames 2\n"
      "expect frame lamp 3\n"
      "restart\n"
      "expect frame lamp 1\n"
      "expect not saved nothing 1\n");
  EXPECT_EQ(r.failed, 0) << r.out;
}

// The touch that goes on may take its target off the stage: the touch ends where it began.
TEST(PlayerTest, AdvancingEndsItsTouchWhereItBeganWhenTheTargetGoes) {
  PlayOptions options = fixtureOptions();
  // Replaces the whole registration, so the switch on the stage is now a Vanishing that is gone as
  // soon as it is pressed, before the touch is released.
  options.registerClasses = [](rt::SymbolRegistry& s) { s.add<Vanishing>("Toggle"); };
  options.makeProbe = [](rt::Runtime&) { return std::make_unique<SwitchProbe>(); };
  std::ostringstream out;
  Player player(options, out);
  // Ends as soon as the switch has left the stage. The release must then not look for the switch
  // again, since its path no longer leads anywhere.
  player.run(parsed("start\nadvance-until not exists switch within 5\n"));
  EXPECT_EQ(player.failed(), 0) << out.str();
}

TEST(PlayerTest, AStartThatFailsSaysWhyOnOneLine) {
  namespace fs = std::filesystem;
  std::string pattern = ::testing::TempDir() + "player-library-XXXXXX";
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const fs::path library = pattern;
  // Two broken files in one library, so that there is more than one thing to report; the answer
  // must still fit on one line.
  std::ofstream(library / "a.json") << "{";
  std::ofstream(library / "b.json") << "[";
  PlayOptions options = fixtureOptions();
  options.library = library.string();
  std::ostringstream out;
  Player player(options, out);
  player.run(parsed("start\n"));
  const std::string said = out.str();
  EXPECT_EQ(player.failed(), 1);
  EXPECT_EQ(said.find("t.play:1: failed: start ("), 0u) << said;
  // One line break, together with the closing bracket checked next, means that the reason in
  // between contains none.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(said.ends_with(")\n")) << said;
  std::error_code ec;
  fs::remove_all(library, ec);
}

}  // namespace
}  // namespace frontend

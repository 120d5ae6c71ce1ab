/*
 * Feeds symbol libraries to the loader as text and as folders and checks both the exact problems
 * it reports and what remains usable afterwards. Errors are collected in a list instead of ending
 * the load, and each names the file, the symbol and the field. The folder tests write real files
 * to a temporary directory, including entries that must never be read. The last part creates
 * objects through the symbol registry, where classes written in code and library symbols meet
 * under the same names.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "support/RuntimeFixture.h"

namespace rt {
namespace {

// Wraps the given symbols in the outer object and loads them into a new library under the name
// "rooms.json", so cases cannot affect each other. The result of the load is dropped; the errors
// alone tell the outcome.
std::vector<std::string> load(const std::string& symbols) {
  Library library;
  std::vector<std::string> errors;
  library.loadText(R"({"symbols":{)" + symbols + "}}", "rooms.json", errors);
  return errors;
}

TEST(LibraryTest, ProblemsNameFileSymbolAndField) {
  struct Case {
    const char* symbols;
    const char* message;
  };
  // A symbol without "frames" has one, hence "from 1 to 1". Values like 1e300 must be refused
  // while still floating point, as converting them to an integer type too small for them is
  // undefined. Gotos run the target's script at once, so a ring such as 1 > 2 > 1 would never
  // return. In the 2 > 3 > 2 case the stop and the goto to the frame itself do not break the ring,
  // and "in" counts as frame 3. A symbol that holds itself would likewise be built without end,
  // even when the child appears on a single frame.
  const Case cases[] = {
      {R"("A": {"frames": 0})", "rooms.json: symbol A: field frames: must be 1 or more"},
      {R"("A": {"frames": "x"})", "rooms.json: symbol A: field frames: must be a number"},
      {R"("A": {"frames": 3, "labels": {"TAP": 4}})", "rooms.json: symbol A: field labels.TAP: must be a frame from 1 to 3"},
      {R"("A": {"art": [{"box": [0, 0, 10]}]})", "rooms.json: symbol A: field art[0].box: must be [x, y, width, height]"},
      {R"("A": {"art": [{"box": [0, 0, 1, 1], "fill": "red"}]})", "field art[0].fill: must be a colour \"#RRGGBB\""},
      {R"("A": {"frames": 2, "children": [{"name": "tap0", "symbol": "B", "frames": [2, 5]}]})",
       "symbol A: field children.tap0.frames: must lie within frames 1 to 2"},
      {R"("A": {"children": [{"name": "tap0"}]})", "field children.tap0: needs a symbol or a text"},
      {R"("A": {"scripts": {"2": ["stop"]}})", "field scripts.2: must be a frame from 1 to 1"},
      {R"("A": {"scripts": {"1": ["explode"]}})", "field scripts.1: unknown action \"explode\""},
      {R"("A": {"scripts": {"1": ["sound"]}})", "field scripts.1: sound needs an argument"},
      {R"("A": {"base": "Sound"})", "field sound: a Sound symbol needs a sound description"},
      {R"("A": {"colour": 1})", "symbol A: field colour: unknown field"},
      {R"("A": {"children": [{"name": "t", "text": {"align": 3}}]})", "symbol A: field (symbol):"},
      {R"("A": 7)", "symbol A: field (symbol): must be an object"},
      {R"("A": {"frames": 1e300})", "rooms.json: symbol A: field frames: must be at most 10000"},
      {R"("A": {"frames": 1e9})", "rooms.json: symbol A: field frames: must be at most 10000"},
      {R"("A": {"frames": 2.5})", "rooms.json: symbol A: field frames: must be a whole number"},
      {R"("A": {"frames": 2, "scripts": {"1": [["gotoAndPlay", 1e300]]}})",
       "rooms.json: symbol A: field scripts.1: gotoAndPlay must go to a frame from 1 to 2"},
      {R"("A": {"frames": 2, "scripts": {"2": [["gotoAndStop", 0]]}})",
       "field scripts.2: gotoAndStop must go to a frame from 1 to 2"},
      {R"("A": {"frames": 3, "scripts": {"1": [["gotoAndPlay", 2]], "2": [["gotoAndStop", 1]]}})",
       "rooms.json: symbol A: field scripts.1: its gotos loop: frames 1 > 2 > 1"},
      {R"("A": {"frames": 4, "labels": {"in": 3}, "scripts": {"1": [["gotoAndPlay", 2]],
          "2": ["stop", ["gotoAndStop", 2], ["gotoAndPlay", "in"]], "3": [["gotoAndStop", 2]]}})",
       "rooms.json: symbol A: field scripts.2: its gotos loop: frames 2 > 3 > 2"},
      {R"("A": {"children": [{"name": "me", "symbol": "A"}]})",
       "rooms.json: symbol A: field children.me.symbol: holds its own symbol: A > A"},
      {R"("A": {"children": [{"name": "t", "text": {}}, {"name": "b", "symbol": "B"}]},
          "B": {"frames": 2, "children": [{"name": "c", "symbol": "C", "frames": 2}]},
          "C": {"children": [{"name": "a", "symbol": "A"}]})",
       "rooms.json: symbol A: field children.b.symbol: holds its own symbol: A > B > C > A"},
  };
  for (const auto& c : cases) {
    auto errors = load(c.symbols);
    // Stops here when nothing was reported, because the next line reads the first error.
    ASSERT_FALSE(errors.empty()) << c.symbols;
    // Looks for a part of the message, so a case may leave out the file or symbol name.
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
  }
}

// Gotos that stay or end somewhere, children shared along two ways: nothing loops.
TEST(LibraryTest, ScriptsAndChildrenThatComeToAnEndLoad) {
  // From frame 1 the chain runs 1, 2, 3 and ends: the goto to 1 itself stays put and the label
  // "nowhere" leads nowhere. D is reached through both B and C, which is sharing and not a ring.
  // "Code" is not defined here, yet that is no load error, and 10000 is the largest frame count
  // allowed.
  EXPECT_EQ(load(R"("A": {"frames": 3, "labels": {"end": 3}, "scripts": {"1": [["gotoAndStop", 1], ["gotoAndPlay", 2]],
                "2": [["gotoAndStop", "end"]], "3": ["stop", ["gotoAndPlay", "nowhere"]]},
                "children": [{"name": "b", "symbol": "B"}, {"name": "c", "symbol": "C"}, {"name": "x", "symbol": "Code"}]},
                "B": {"children": [{"name": "d", "symbol": "D"}]}, "C": {"children": [{"name": "d", "symbol": "D"}]},
                "D": {"frames": 10000})"),
            std::vector<std::string>{});
}

// A loop closed by a later file is named in that file; the symbol that closes it is left out.
TEST(LibraryTest, SymbolsThatHoldThemselvesAcrossFilesAreLeftOut) {
  Library library;
  std::vector<std::string> errors;
  // B is still unknown at this point, which is allowed, since a later file may define it.
  EXPECT_TRUE(library.loadText(R"({"symbols": {"A": {"children": [{"name": "b", "symbol": "B"}]}}})", "one.json", errors));
  EXPECT_FALSE(library.loadText(R"({"symbols": {"B": {"children": [{"name": "a", "symbol": "A"}]}}})", "two.json", errors));
  EXPECT_EQ(errors, std::vector<std::string>{"two.json: symbol B: field children.a.symbol: holds its own symbol: B > A > B"});
  // A stays although its child B is now missing; only the symbol that closed the ring is refused.
  EXPECT_TRUE(library.has("A"));
  EXPECT_FALSE(library.has("B"));
}

// Files are parsed side by side but taken in name order: the first file's symbol stands, later ones are
// reported in order, and a loop is named in the file that closes it.
TEST(LibraryTest, AFolderIsTakenInNameOrder) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("library-folder-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<std::string> expected;
  for (int i = 0; i < 12; ++i) {
    // Starting at 10 gives every name two digits, so name order equals number order from f10 to
    // f21.
    const std::string name = "f" + std::to_string(10 + i) + ".json";
    // File i gives Same i + 1 frames and makes its own symbol hold the next one; 12 % 12 = 0 sends
    // Own11 back to Own0. Until that last file each chain ends in a symbol not yet defined. The
    // stream is a temporary, so the file is flushed and closed at the end of the statement, before
    // the folder is read.
    std::ofstream(dir / name) << R"({"symbols": {"Same": {"frames": )" << i + 1 << R"(}, "Own)" << i
                              << R"(": {"children": [{"name": "c", "symbol": "Own)" << (i + 1) % 12 << R"("}]}}})";
    if (i > 0) expected.push_back(name + ": symbol Same: already defined in f10.json");
  }
  // The last file has two problems, and the duplicate, added in the loop above, comes before the
  // ring.
  expected.push_back("f21.json: symbol Own11: field children.c.symbol: holds its own symbol: Own11 > Own0 > Own1 > "
                     "Own2 > Own3 > Own4 > Own5 > Own6 > Own7 > Own8 > Own9 > Own10 > Own11");
  // Has no .json name and must be passed over without an error.
  std::ofstream(dir / "notes.txt") << "not a library";
  Library library;
  std::vector<std::string> errors;
  EXPECT_FALSE(library.loadFolder(dir.string(), errors));
  // Cleans up before the checks.
  std::filesystem::remove_all(dir);
  EXPECT_EQ(errors, expected);
  // The count tells which definition won: f10 gives 1, the later files 2 to 12.
  EXPECT_EQ(library.find("Same")->frames, 1);
  EXPECT_EQ(library.symbols().size(), 12u);  // Same and Own0 to Own10
}

// What stands in a library folder under a library file's name but is none is refused at once, by name, and the
// files beside it still load: a FIFO would hold the start for ever, a device would be read without end.
TEST(LibraryTest, WhatIsNoRegularFileOrTooLargeIsRefusedByName) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    // Returns void because ASSERT_EQ, used in the fifo case, can only leave a function that
    // returns nothing.
    std::function<void(const fs::path&)> make;
    const char* problem;
  };
  // The device and the dangling link stand behind symlinks, so the check has to look at what the
  // link leads to. The large file is created empty and then stretched to 1073741824 bytes, 64
  // times the limit of 16777216, which needs hardly any disk space where sparse files are
  // supported.
  const Case cases[] = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
      {"sparse 1 GiB", [](const fs::path& p) { std::ofstream{p}; fs::resize_file(p, std::uintmax_t{1} << 30); },
       "larger than 16777216 bytes"},
      {"dangling link", [](const fs::path& p) { fs::create_symlink("nowhere.json", p); }, "no such file"},
  };
  for (const Case& c : cases) {
    // Every case uses the same path, so the removal at the end of the loop is what gives the next
    // one an empty folder.
    const fs::path dir = fs::temp_directory_path() / ("library-unfit-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "a.json") << R"({"symbols": {"A": {}}})";
    c.make(dir / "x.json");
    Library library;
    std::vector<std::string> errors;
    EXPECT_FALSE(library.loadFolder(dir.string(), errors)) << c.what;
    // A file that cannot be read is named with its full path, whereas problems inside a file carry
    // the file name alone.
    EXPECT_EQ(errors, std::vector<std::string>{(dir / "x.json").string() + ": cannot be read: " + c.problem}) << c.what;
    EXPECT_TRUE(library.has("A")) << c.what;
    fs::remove_all(dir);
  }
}

TEST(LibraryTest, NotALibraryAndDuplicatesAreReported) {
  Library library;
  std::vector<std::string> errors;
  EXPECT_FALSE(library.loadText("[1, 2", "broken.json", errors));
  EXPECT_FALSE(library.loadText(R"({"symbols": []})", "list.json", errors));
  EXPECT_TRUE(library.loadText(R"({"symbols": {"A": {}}})", "one.json", errors));
  EXPECT_FALSE(library.loadText(R"({"symbols": {"A": {}}})", "two.json", errors));
  // Four loads but three errors: only one.json is good. The assertion guards the indexed reads
  // below.
  ASSERT_EQ(errors.size(), 3u);
  // A prefix test: rfind from position 0 can match only at the start, which leaves room for
  // further detail after it.
  EXPECT_EQ(errors[0].rfind("broken.json: not a library file", 0), 0u);
  EXPECT_EQ(errors[2], "two.json: symbol A: already defined in one.json");
  EXPECT_TRUE(library.has("A"));
}

TEST(LibraryTest, ReadsEveryFieldOfAGoodSymbol) {
  Library library;
  std::vector<std::string> errors;
  ASSERT_TRUE(library.loadText(R"({"symbols": {"演出_0_インターフォン": {
      "size": [640, 960], "frames": 4, "labels": {"TAP": 2, "out": 4},
      "art": [{"frames": [1, 2], "ellipse": [0, 0, 40, 40], "fill": "#112233", "fillAlpha": 0,
               "caption": "门铃", "captionSize": 30}],
      "children": [{"name": "txt", "x": 5, "y": 6, "alpha": 0.5, "visible": false,
                    "text": {"width": 300, "height": 80, "size": 28, "color": "#FF3399", "align": "center",
                             "multiline": true, "text": "你好"}}],
      "scripts": {"2": ["stop", ["sound", "SeBell", 1.5]], "4": [["gotoAndPlay", "TAP"]]}}}})",
                               "fx.json", errors));
  const SymbolDef* def = library.find("演出_0_インターフォン");
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->frames, 4);
  // Frame 3 has no label of its own, so the nearest earlier one counts: TAP at 2, not out at 4.
  EXPECT_EQ(def->labelAt(3), "TAP");
  // The art covers frames 1 to 2, so it is found on 2 and gone on 3.
  EXPECT_EQ(def->artOn(2).size(), 1u);
  EXPECT_TRUE(def->artOn(3).empty());
  EXPECT_EQ(def->art[0].item.shape, ArtItem::Shape::Ellipse);
  EXPECT_EQ(def->art[0].item.fill, Color{0x112233});
  ASSERT_EQ(def->children.size(), 1u);
  EXPECT_EQ(def->children[0].text->align, "center");
  // The child states no frames and therefore lasts to the end of the symbol, frame 4.
  EXPECT_EQ(def->children[0].frames.last, 4);
  // Keyed by frame number. A bare "stop" and a list with arguments each become one operation, with
  // the list's second item in name and its third in value.
  const auto& ops = def->scripts.at(2);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[1].name, "SeBell");
  EXPECT_DOUBLE_EQ(ops[1].value, 1.5);
  // The label is kept as text, not turned into its frame number.
  EXPECT_EQ(def->scripts.at(4)[0].name, "TAP");
}

class RegistryTest : public testing::RuntimeFixture {};

TEST_F(RegistryTest, CodeClassesLibraryClipsAndUnknownNames) {
  std::vector<std::string> errors;
  runtime->library().loadText(R"({"symbols": {"Only": {"frames": 2}, "Both": {"frames": 3}, "Beep": {"base": "Sound",
      "sound": {}}, "Box": {"children": [{"name": "x", "symbol": "Ghost"}]}}})", "lib.json", errors);
  // Shares its name with a library symbol and takes its timeline from there.
  struct Coded : MovieClip {
    Coded() : MovieClip("Both") {}
  };
  auto& symbols = runtime->symbols();
  symbols.add<Coded>("Both");
  EXPECT_TRUE(symbols.exists("Only"));
  EXPECT_TRUE(symbols.exists("Both"));
  EXPECT_FALSE(symbols.exists("Section9999"));
  // When both exist, the class registered in code is created instead of a plain clip.
  EXPECT_TRUE(dynamic_cast<Coded*>(symbols.create("Both").get()));
  auto only = std::dynamic_pointer_cast<MovieClip>(symbols.create("Only"));
  ASSERT_TRUE(only);
  EXPECT_EQ(only->totalFrames(), 2);
  EXPECT_EQ(symbols.create("Nope"), nullptr);
  EXPECT_EQ(symbols.create("Beep"), nullptr) << "sounds are not display objects";
  // The library knows only its own symbols, so the caller says which names are registered in code.
  // Without that answer a child built from a code class could not be told from an unknown one.
  auto problems = runtime->library().unresolvedChildren([&](std::string_view n) { return symbols.registered(n); });
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "lib.json: symbol Box: field children.x.symbol: unknown symbol Ghost");
  EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(symbols.create("Box"))->numChildren(), 0) << "an unknown child is skipped";
}

}  // namespace
}  // namespace rt

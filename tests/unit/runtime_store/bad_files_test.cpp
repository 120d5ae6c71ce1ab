/*
 * Puts things in the save folder that cannot be taken as a save object, or that cannot be read,
 * and opens them through a new LocalStore. Opening must say one line, give an empty object and
 * keep the old bytes, either under the .corrupt name or in place. Failures that are hard to bring
 * about on a real disk are set through storeFaults(), which is shared state: it must be set before
 * the open and cleared afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "StoreFolder.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/StoreFiles.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

int linesOf(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// An object whose key "a" holds arrays in arrays, `depth` levels counting the object itself.
std::string nestedText(int depth) {
  // The object is one level itself, so depth 3 gives {"a":[[]]}. The depth must be at least 1, or
  // the cast turns a negative count into a huge one.
  return R"({"a":)" + std::string(static_cast<std::size_t>(depth - 1), '[') +
         std::string(static_cast<std::size_t>(depth - 1), ']') + "}";
}

class BadFiles : public testing::StoreFolder {
 protected:
  void SetUp() override { fs::create_directories(dir); }
  // Runs even when an assertion ends the test early, so no fault is carried into the next one.
  void TearDown() override { storeFaults() = {}; }

  fs::path file() const { return dir / "main.json"; }
  fs::path aside() const { return dir / "main.json.corrupt"; }

  // Opens the object as a new run would, with what it said on stderr.
  SharedObject& open(std::string& told) {
    ::testing::internal::CaptureStderr();
    // This replaces the previous store, so a reference from an earlier open must not be used any
    // more.
    store = std::make_unique<LocalStore>(dir.string());
    SharedObject& so = *store->getLocal("main");
    told = ::testing::internal::GetCapturedStderr();
    return so;
  }

  std::unique_ptr<LocalStore> store;
};

struct BadFile {
  const char* what;
  std::function<void(const fs::path&)> make;
  fs::file_type kind;  // what lies aside afterwards
};

void writeText(const fs::path& file, const std::string& text) { testing::writeFile(file, text); }

// Some of these would hold up a reader that simply opened and read them: opening a FIFO waits for
// a writer, /dev/zero never ends, and the sparse file claims 1 GiB while taking little disk space.
const BadFile kNotSaveObjects[] = {
    {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, fs::file_type::fifo},
    {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, fs::file_type::symlink},
    {"a folder", [](const fs::path& f) { fs::create_directory(f); }, fs::file_type::directory},
    {"a sparse file of 1 GiB", [](const fs::path& f) {
       writeText(f, "{}");
       fs::resize_file(f, std::uintmax_t{1} << 30);
     }, fs::file_type::regular},
    {"an object one byte over the bound", [](const fs::path& f) {
       // Two braces around kLargestSaveFile - 1 spaces make kLargestSaveFile + 1 bytes. The text
       // is valid JSON, so only its size can condemn it.
       writeText(f, "{" + std::string(kLargestSaveFile - 1, ' ') + "}");
     }, fs::file_type::regular},
    {"nesting 50000 deep", [](const fs::path& f) { writeText(f, nestedText(50000)); }, fs::file_type::regular},
    {"nesting one level too deep", [](const fs::path& f) { writeText(f, nestedText(SharedObject::kDeepestNesting + 1)); },
     fs::file_type::regular},
};

// Each goes aside as it is, the object starts empty with one line said, and the next write makes a new file.
TEST_F(BadFiles, AFileThatIsNoSaveObjectGoesAsideAndTheObjectStartsEmpty) {
  for (const BadFile& c : kNotSaveObjects) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(file());
    // A size is asked only of regular files; it has no useful meaning for a FIFO, a folder or a
    // device.
    const auto size = c.kind == fs::file_type::regular ? fs::file_size(file()) : 0;
    std::string told;
    SharedObject& so = open(told);
    EXPECT_EQ(linesOf(told), 1) << told;
    EXPECT_NE(told.find("not a save object"), std::string::npos) << told;
    EXPECT_TRUE(so.keys().empty());
    // symlink_status looks at the link itself, where status would follow it and report the device
    // behind it.
    EXPECT_EQ(fs::symlink_status(aside()).type(), c.kind);
    if (c.kind == fs::file_type::regular) {
      EXPECT_EQ(fs::file_size(aside()), size);
    }
    so.set("chapter", 1);
    ASSERT_TRUE(so.flush());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
    // The temporary store lives until the end of the whole expression, so the object it gives can
    // still be read here.
    EXPECT_EQ(LocalStore(dir.string()).getLocal("main")->number("chapter"), 1);
  }
}

TEST_F(BadFiles, NestingUpToTheLimitAndBracketsInTextAreRead) {
  // Brackets inside a string are text and do not nest. The escaped quote does not end the string,
  // so a scan that overlooked the backslash would misread what follows.
  for (const std::string& text : {nestedText(SharedObject::kDeepestNesting), std::string(R"({"a":"[[[[[[[[[[[\"{{{{{{{{{"})")}) {
    SCOPED_TRACE(text);
    writeText(file(), text);
    std::string told;
    SharedObject& so = open(told);
    EXPECT_EQ(told, "");
    EXPECT_TRUE(so.has("a"));
    EXPECT_FALSE(fs::exists(aside()));
  }
}

TEST_F(BadFiles, AValueNestedTooDeepIsRefusedAndTheKeyKeepsItsValue) {
  std::string told;
  SharedObject& so = open(told);
  so.set("a", 1);
  // Taking "a" out drops the level of the outer object and storing it under a key adds that level
  // back, so this value makes the save exactly as deep as allowed.
  const auto deepest = nlohmann::json::parse(nestedText(SharedObject::kDeepestNesting))["a"];
  const auto tooDeep = nlohmann::json::parse(nestedText(SharedObject::kDeepestNesting + 1))["a"];
  ::testing::internal::CaptureStderr();
  so.set("a", tooDeep);
  EXPECT_EQ(linesOf(::testing::internal::GetCapturedStderr()), 1);
  EXPECT_EQ(so.number("a"), 1);
  so.set("b", deepest);
  ASSERT_TRUE(so.flush());
  EXPECT_EQ(LocalStore(dir.string()).getLocal("main")->array("b"), deepest);
}

// A file that cannot be read may hold a good save that only this run cannot reach: it is never written over.
TEST_F(BadFiles, AFileThatCannotBeReadIsMovedAsideOrElseLeftAlone) {
  struct Case {
    const char* what;
    bool unreadable;
    bool asideRefused;
    const char* bytes;
  };
  const Case cases[] = {
      {"unreadable", true, false, R"({"chapter":5})"},
      {"unreadable, and the folder refuses the move", true, true, R"({"chapter":5})"},
      {"corrupt, and the folder refuses the move", false, true, R"({"chapter":5,"gi)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeText(file(), c.bytes);
    // Faults must be in place before the open, because that is when the file is read and moved.
    if (c.unreadable) storeFaults().unreadable = file();
    storeFaults().asideRefused = c.asideRefused;
    std::string told;
    SharedObject& so = open(told);
    // With the faults gone, a refusal to write further down can come only from what the object
    // remembers of its opening.
    storeFaults() = {};
    EXPECT_EQ(linesOf(told), 1) << told;
    EXPECT_NE(told.find(file().string()), std::string::npos) << told;
    EXPECT_NE(told.find(c.unreadable ? "cannot be read" : "not a save object"), std::string::npos) << told;
    EXPECT_TRUE(so.keys().empty());

    ::testing::internal::CaptureStderr();
    so.set("chapter", 0);
    const bool written = so.flush();
    const bool cleared = so.clear();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "said once";
    // A successful move frees the name, so flush and clear both work. If the move was refused,
    // both return false without another message and the old bytes stay where they were.
    const bool movable = !c.asideRefused;
    EXPECT_EQ(written, movable);
    EXPECT_EQ(cleared, movable);
    EXPECT_EQ(testing::readFile(movable ? aside() : file()), c.bytes);
    // In the movable cases flush made a new file and clear removed it again.
    EXPECT_EQ(fs::exists(file()), !movable);
  }
}

}  // namespace
}  // namespace rt

/*
 * Writes values through a LocalStore and reads them back through another one on the same folder,
 * so what is compared comes from the disk and not from the first store's memory. The path under
 * test is getLocal, which loads the named file or starts empty, then set or remove in memory, then
 * flush to disk. Around it lie the edges: names that are refused, damaged and leftover files, a
 * folder that cannot be made, and values JSON cannot hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "StoreFolder.h"
#include "runtime/store/LocalStore.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class StoreTest : public testing::StoreFolder {
 protected:
  // What a fresh process finds in the folder.
  SharedObject& reopened(const std::string& name) {
    // Each call adds a new store and keeps the earlier ones, so references returned before stay
    // valid. The unique_ptr keeps a store in place when the vector grows.
    stores.push_back(std::make_unique<LocalStore>(dir.string()));
    return *stores.back()->getLocal(name);
  }
  std::vector<std::unique_ptr<LocalStore>> stores;
};

int linesOf(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(StoreTest, EveryKindOfValueSurvivesAFreshStore) {
  const json nested = json::array({1, "二", json::array({3.5, json::array()})});
  const json flags = {{"door", 1}, {"key", 0}, {"鍵", 2}};
  {
    // The block destroys the writing store before anything is read back.
    LocalStore store(dir.string());
    SharedObject& so = *store.getLocal("main");
    so.set("whole", 42);
    so.set("yes", true);
    so.set("fraction", 0.1);
    so.set("negative", -7.25);
    so.set("huge", 1e300);
    so.set("text", "日本語のテキスト");
    so.set("empty", std::string());
    so.set("numbers", std::vector<double>{20, 0, 1.5, -3, 100, 7});
    so.set("none", std::vector<double>{});
    so.set("nested", nested);
    so.set("flags", flags);
    ASSERT_TRUE(so.flush());
  }
  const SharedObject& so = reopened("main");
  EXPECT_EQ(so.number("whole"), 42);
  // A bool is read back as a number, with true as 1.
  EXPECT_EQ(so.number("yes"), 1);
  // Compared without tolerance: a double must come back from its text exactly.
  EXPECT_EQ(so.number("fraction"), 0.1);
  EXPECT_EQ(so.number("negative"), -7.25);
  EXPECT_EQ(so.number("huge"), 1e300);
  EXPECT_EQ(so.string("text"), "日本語のテキスト");
  EXPECT_EQ(so.string("empty"), "");
  EXPECT_EQ(so.numbers("numbers"), (std::vector<double>{20, 0, 1.5, -3, 100, 7}));
  EXPECT_EQ(so.numbers("none"), std::vector<double>{});
  EXPECT_EQ(so.array("nested"), nested);
  EXPECT_EQ(so.object("flags"), flags);
  // Keys come back in sorted order, not in the order they were set.
  EXPECT_EQ(so.keys(), (std::vector<std::string>{"empty", "flags", "fraction", "huge", "negative", "nested", "none",
                                                 "numbers", "text", "whole", "yes"}));
}

TEST_F(StoreTest, AbsentKeysAndKeysOfAnotherKindAreNotZero) {
  LocalStore store(dir.string());
  SharedObject& so = *store.getLocal("main");
  so.set("zero", 0);
  // A string literal converts to bool more readily than to std::string, so this also shows that it
  // is stored as text.
  so.set("blank", "");
  so.set("mixed", json::array({1, "a"}));
  so.set("flags", json::object());
  ASSERT_TRUE(so.flush());
  const SharedObject& back = reopened("main");
  // The flags say which getters answer with a value. A missing key and a key of another kind both
  // give nullopt, so neither can be mistaken for a stored 0. "mixed" is an array but not numbers,
  // because one of its elements is a string.
  struct Case {
    const char* key;
    bool has, number, string, array, numbers, object;
  };
  const Case cases[] = {
      {"zero", true, true, false, false, false, false},  {"blank", true, false, true, false, false, false},
      {"mixed", true, false, false, true, false, false}, {"flags", true, false, false, false, false, true},
      {"missing", false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(back.has(c.key), c.has);
    EXPECT_EQ(back.number(c.key).has_value(), c.number);
    EXPECT_EQ(back.string(c.key).has_value(), c.string);
    EXPECT_EQ(back.array(c.key).has_value(), c.array);
    EXPECT_EQ(back.numbers(c.key).has_value(), c.numbers);
    EXPECT_EQ(back.object(c.key).has_value(), c.object);
  }
  EXPECT_EQ(back.number("zero"), 0);
}

TEST_F(StoreTest, ANameGivesTheSameObjectEveryTime) {
  LocalStore store(dir.string());
  SharedObject* first = store.getLocal("main");
  first->set("a", 1);
  EXPECT_EQ(store.getLocal("main"), first);
  // A name that merely begins with the same letters is a different object.
  EXPECT_NE(store.getLocal("mainsec1"), first);
  EXPECT_EQ(store.getLocal("main")->number("a"), 1);
  EXPECT_EQ(store.dir(), dir.string());
}

TEST_F(StoreTest, NamesOutsideTheAlphabetAreRefusedOnce) {
  // The 65 letters are one more than the longest name accepted below. The explicit length 5 keeps
  // the NUL inside the last name; without it the string would end at "nul", which is letters
  // alone.
  const std::string refused[] = {"", "two words", "dot.json", "../up", "a/b", "名前", "tab\t", "dash-ed",
                                 std::string(65, 'a'), std::string("nul\0x", 5)};
  const std::string accepted[] = {"a", "Main_1", "0", std::string(64, 'z')};
  LocalStore store(dir.string());
  for (const auto& name : refused) {
    SCOPED_TRACE(name);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.getLocal(name), nullptr);
    // The second request is refused as well but adds no line.
    EXPECT_EQ(store.getLocal(name), nullptr);
    EXPECT_EQ(linesOf(::testing::internal::GetCapturedStderr()), 1);
  }
  for (const auto& name : accepted) EXPECT_NE(store.getLocal(name), nullptr) << name;
  // Asking for an object writes nothing, whether the name is refused or accepted.
  EXPECT_FALSE(fs::exists(dir));
}

TEST_F(StoreTest, TheFolderIsMadeByTheFirstWriteNotByReading) {
  const fs::path deep = dir / "one" / "two";
  LocalStore store(deep.string());
  SharedObject& so = *store.getLocal("main");
  EXPECT_FALSE(so.has("anything"));
  // Neither opening the object nor looking up a key may create the folder. The flush below then
  // has to make both missing levels.
  EXPECT_FALSE(fs::exists(dir));
  so.set("a", 1);
  ASSERT_TRUE(so.flush());
  EXPECT_EQ(so.file(), deep / "main.json");
  EXPECT_TRUE(fs::is_regular_file(so.file()));
}

TEST_F(StoreTest, AnUnreadableFileIsMovedAsideToldOnceAndReadAsEmpty) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // An empty file counts as damaged, unlike a file that is not there. The binary case gives its
  // length because it begins with a NUL, at which a plain literal would end.
  const Case cases[] = {
      {"garbage", "this is not json at all"},
      {"truncated", R"({"chapter": 3, "giwaku": [20, 0, 1)"},
      {"array at the top", "[1, 2, 3]"},
      {"number at the top", "42"},
      {"empty", ""},
      {"invalid UTF-8", "{\"text\": \"\xff\xfe\xc3\"}"},
      {"binary", std::string("\0\x01{\x02", 4)},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case has a name of its own, so its file goes aside as plain .corrupt with no number
    // added.
    const std::string name = "bad" + std::to_string(n++);
    const fs::path file = dir / (name + ".json");
    fs::create_directories(dir);
    testing::writeFile(file, c.bytes);
    ::testing::internal::CaptureStderr();
    LocalStore store(dir.string());
    SharedObject& so = *store.getLocal(name);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesOf(told), 1);
    EXPECT_NE(told.find(file.string()), std::string::npos) << told;
    EXPECT_TRUE(so.keys().empty());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(testing::readFile(fs::path(file.string() + ".corrupt")), c.bytes);

    // The object must stay usable after the bad read, and its next write takes the name that was
    // freed.
    so.set("chapter", 1);
    ASSERT_TRUE(so.flush());
    EXPECT_EQ(reopened(name).number("chapter"), 1);
  }
}

TEST_F(StoreTest, AFileMovedAsideNeverReplacesAnEarlierOne) {
  fs::create_directories(dir);
  const fs::path file = dir / "main.json";
  ::testing::internal::CaptureStderr();
  for (const char* bytes : {"first", "second", "third"}) {
    testing::writeFile(file, bytes);
    // Opening is enough to move the file aside. Each round finds the earlier names taken, so the
    // second file gets .1 and the third .2.
    LocalStore(dir.string()).getLocal("main");
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::readFile(dir / "main.json.corrupt"), "first");
  EXPECT_EQ(testing::readFile(dir / "main.json.corrupt.1"), "second");
  EXPECT_EQ(testing::readFile(dir / "main.json.corrupt.2"), "third");
}

TEST_F(StoreTest, LeftoversOfAKilledWriterAreIgnoredAndRemoved) {
  fs::create_directories(dir);
  testing::writeFile(dir / "main.json", R"({"chapter": 2})");
  // A cut-off write of a newer version: the chapter must come from the finished file, 2, and not
  // from this one.
  testing::writeFile(dir / "main.json.tmp.a1B2c3", R"({"chapter": 3, "gi)");
  // Leftovers of other objects go too, although only "main" is opened, while a file without the
  // .tmp. part in its name stays.
  testing::writeFile(dir / "other.json.tmp.zzzzzz", "");
  testing::writeFile(dir / "notes.txt", "kept");
  EXPECT_EQ(reopened("main").number("chapter"), 2);
  EXPECT_FALSE(fs::exists(dir / "main.json.tmp.a1B2c3"));
  EXPECT_FALSE(fs::exists(dir / "other.json.tmp.zzzzzz"));
  EXPECT_TRUE(fs::exists(dir / "notes.txt"));
}

TEST_F(StoreTest, ClearRemovesEveryKeyAndTheFile) {
  LocalStore store(dir.string());
  SharedObject& so = *store.getLocal("main");
  EXPECT_TRUE(so.clear());  // nothing stored yet
  so.set("a", 1);
  so.set("b", "two");
  ASSERT_TRUE(so.flush());
  ASSERT_TRUE(fs::exists(dir / "main.json"));
  EXPECT_TRUE(so.clear());
  EXPECT_TRUE(so.keys().empty());
  EXPECT_FALSE(fs::exists(dir / "main.json"));
  // A fresh store must find nothing either, so clearing is not limited to memory.
  EXPECT_TRUE(reopened("main").keys().empty());
}

TEST_F(StoreTest, RemovedKeysStayRemovedInStorage) {
  LocalStore store(dir.string());
  SharedObject& so = *store.getLocal("main");
  so.set("a", 1);
  so.set("b", 2);
  so.remove("a");
  // Removing a key that does not exist changes nothing and does not hinder the flush.
  so.remove("never there");
  ASSERT_TRUE(so.flush());
  EXPECT_EQ(reopened("main").keys(), std::vector<std::string>{"b"});
}

TEST_F(StoreTest, AFailedFlushIsToldAndKeepsTheData) {
  fs::create_directories(dir.parent_path());
  // A plain file in the folder's place makes the flush fail whatever rights the test runs with,
  // which a permission change would not do for root.
  testing::writeFile(dir, "a file where the folder should be");
  LocalStore store(dir.string());
  SharedObject& so = *store.getLocal("main");
  so.set("chapter", 4);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(so.flush());
  EXPECT_EQ(linesOf(::testing::internal::GetCapturedStderr()), 1);
  // The failed write leaves the values in memory. Once the obstacle is removed, the same object
  // can be flushed without setting anything again.
  EXPECT_EQ(so.number("chapter"), 4);
  fs::remove(dir);
  EXPECT_TRUE(so.flush());
  EXPECT_EQ(reopened("main").number("chapter"), 4);
}

// JSON has no way to write NaN or infinity, so they are turned away in set() and not left for the
// flush to find.
TEST_F(StoreTest, NumbersThatAreNotFiniteAreRefused) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  LocalStore store(dir.string());
  SharedObject& so = *store.getLocal("main");
  so.set("a", 1);
  so.set("list", std::vector<double>{1, 2});
  ::testing::internal::CaptureStderr();
  so.set("a", std::nan(""));
  // One bad element refuses the whole list, so the stored list stays {1, 2} and is not cut short.
  so.set("list", std::vector<double>{1, kInf});
  // The check has to reach into nested arrays. The key did not exist before, and the refusal must
  // not create it.
  so.set("deep", json::array({json::array({-kInf})}));
  EXPECT_EQ(linesOf(::testing::internal::GetCapturedStderr()), 3);
  EXPECT_EQ(so.number("a"), 1);
  EXPECT_EQ(so.numbers("list"), (std::vector<double>{1, 2}));
  EXPECT_FALSE(so.has("deep"));
}

TEST_F(StoreTest, StringsThatAreNotUtf8DoNotStopTheWrite) {
  LocalStore store(dir.string());
  SharedObject& so = *store.getLocal("main");
  // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on such text by default, which
  // would lose the other keys as well.
  so.set("text", std::string("ok\xff"));
  so.set("chapter", 5);
  ASSERT_TRUE(so.flush());
  const SharedObject& back = reopened("main");
  EXPECT_EQ(back.number("chapter"), 5);
  // The bad byte comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD.
  EXPECT_EQ(back.string("text"), "ok\xEF\xBF\xBD");
}

}  // namespace
}  // namespace rt

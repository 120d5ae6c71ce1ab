#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/GameClasses.h"
#include "runtime/library/Library.h"
#include "runtime/library/SymbolRegistry.h"
#include "support/RuntimeFixture.h"

namespace {

class LibraryAssets : public rt::testing::RuntimeFixture {};

// The authored library as shipped: every file reads cleanly and every child it places names a symbol that the
// library or the game's code provides.
TEST_F(LibraryAssets, LoadsCleanlyAndEveryChildResolves) {
  std::vector<std::string> errors;
  EXPECT_TRUE(runtime->library().loadFolder(VELTRANA_ASSETS "/library", errors));
  for (const auto& e : errors) ADD_FAILURE() << e;
  registerGameClasses(runtime->symbols());
  for (const auto& problem :
       runtime->library().unresolvedChildren([&](std::string_view n) { return runtime->symbols().registered(n); }))
    ADD_FAILURE() << problem;
  EXPECT_TRUE(runtime->symbols().exists("Main"));
}

// What a player reads is the game's text, never a working name: no caption or authored text is the name of a
// symbol or of a placed child, and only the placeholders an ad covers (`ad_dummy`, `icon<N>`) speak of ads, where
// a layout's name ("with ad") would otherwise show.
TEST_F(LibraryAssets, NoCaptionIsAWorkingName) {
  std::vector<std::string> errors;
  ASSERT_TRUE(runtime->library().loadFolder(VELTRANA_ASSETS "/library", errors));
  const auto& symbols = runtime->library().symbols();
  std::set<std::string, std::less<>> names;
  std::map<std::string, std::set<std::string>, std::less<>> placedAs;
  for (const auto& [name, def] : symbols) {
    names.insert(name);
    for (const rt::ChildDef& child : def.children) {
      names.insert(child.name);
      placedAs[child.symbol].insert(child.name);
    }
  }
  static const std::regex kAdHolder("ad_dummy|icon[0-9]+");
  for (const auto& [name, def] : symbols) {
    std::vector<std::string> texts;
    for (const rt::ArtRange& a : def.art) texts.push_back(a.item.caption);
    for (const rt::ChildDef& child : def.children)
      if (child.text) texts.push_back(child.text->text);
    for (const std::string& text : texts) {
      if (text.empty()) continue;
      EXPECT_FALSE(names.contains(text)) << name << ": \"" << text << "\" is a name";
      if (text.find("广告") == std::string::npos) continue;
      for (const std::string& placed : placedAs[name])
        EXPECT_TRUE(std::regex_match(placed, kAdHolder)) << name << " placed as " << placed << " shows \"" << text << "\"";
    }
  }
}

}  // namespace

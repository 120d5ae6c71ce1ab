#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameClasses.h"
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

}  // namespace

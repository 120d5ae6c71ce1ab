/*
 * Checks the popup artwork against what the code expects of it: named parts, frame counts, labels
 * and numbered pictures. The clips are created from the loaded library and set to a frame, then
 * searched by dotted path, while frame counts and labels are read from the symbol definitions. A
 * part renamed in the artwork fails here with its symbol and path, not as a null pointer in a
 * popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTest.h"
#include "core/EndPro.h"

namespace veltrana::testing {
namespace {

class PopupLibraryTest : public PopupTest {
 protected:
  // Follows instance names from the clip as it stands on `frame`.
  static const rt::DisplayObject* find(const rt::DisplayObject& from, const std::string& path) {
    const rt::DisplayObject* at = &from;
    // Stops with null as soon as a part is missing or has no children to search, so a broken path
    // gives a failed check and no crash. "title2_logo.title_text2" takes two passes.
    for (std::size_t start = 0; at;) {
      const auto dot = path.find('.', start);
      const auto* holder = at->asContainer();
      at = holder ? holder->getChildByName(path.substr(start, dot - start)) : nullptr;
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    return at;
  }
};

TEST_F(PopupLibraryTest, EveryPartTheCodeNamesIsAuthored) {
  const std::vector<std::string> badEnd = {"endNo_text", "hint_board.hint_text", "title_btn", "retry_btn",
                                           "selectRetry_btn", "tw_btn", "line_btn", "review_btn", "ad_dummy", "waku5"};
  const struct {
    const char* symbol;
    int frame;
    std::vector<std::string> parts;
  } cases[] = {
      {"EndPop", 1, {"title1_logo", "title2_logo.title_text2", "title_btn", "sns_panel.review_btn", "sns_panel.tw_btn",
                     "sns_panel.line_btn"}},
      {"ContinuePop", 1, {"ad_dummy", "waku5", "logo"}},
      {"DayStartPop", 1, {"logo"}},
      {"TimeAttackPop", 1, {"_in"}},
      {"SettingPop",
       1,
       {"bgm_btn", "se_btn", "textSpeed_btn", "late_btn", "fast_btn", "close_btn", "icon2", "waku2", "logo"}},
      {"PlayEndPop", 1, {"msg_text", "yes_btn", "no_btn", "ad_dummy"}},
      {"PlayEndPop", 2, {"msg_text", "yes_btn", "no_btn"}},
      {"TutoPop", 1, {"close_btn"}},
  };
  for (const auto& c : cases) {
    auto clip = runtime->symbols().create(c.symbol);
    // The frame is set before the search because the parts depend on it: PlayEndPop is asked for
    // ad_dummy on frame 1 and not on frame 2.
    clip->asClip()->gotoAndStop(c.frame);
    for (const auto& p : c.parts) EXPECT_NE(find(*clip, p), nullptr) << c.symbol << " frame " << c.frame << ": " << p;
  }
  auto pop = runtime->symbols().create("BadEndPop");
  // Both bad end layouts must carry the full list, ad_dummy and waku5 included.
  for (int layout : {1, 2}) {
    pop->asClip()->gotoAndStop(layout);
    for (const auto& p : badEnd) EXPECT_NE(find(*pop, "_in." + p), nullptr) << "layout " << layout << ": " << p;
  }
}

TEST_F(PopupLibraryTest, FramesAndLabelsTheTimelinesRelyOn) {
  const struct {
    const char* symbol;
    // Frame counts are lower bounds, so an animation may grow at its end, but labels must sit on
    // their exact frames.
    int atLeast;
    std::vector<std::pair<const char*, int>> labels;
  } cases[] = {
      {"BlackFadePop", 64, {{"OPEN", 2}, {"CLOSE", 35}}}, {"ClearPop", 64, {{"OPEN", 2}, {"CLOSE", 33}}},
      {"TimeAttackPop", 23, {{"OPEN", 2}, {"CLOSE", 13}}}, {"ContinuePop", 200, {}}, {"DayStartPop", 172, {}},
      {"EndPop", 218, {}}, {"BadEndPopAdIn", 101, {}}, {"BadEndPopIn", 101, {}}, {"SaveMark", 23, {}},
      {"EndTitleLogo", EndPro::END_NUM, {}}, {"DayStartLogo", 5, {}}, {"TimeAttackCard", 4, {}},
      {"SettingTextSpeedBtn", 3, {}}, {"SettingCloseBtn", 2, {{"TAP", 2}}},
  };
  for (const auto& c : cases) {
    const auto* def = runtime->library().find(c.symbol);
    // Has to be an ASSERT: def is dereferenced on the next line.
    ASSERT_NE(def, nullptr) << c.symbol;
    EXPECT_GE(def->frames, c.atLeast) << c.symbol;
    for (const auto& [label, frame] : c.labels) EXPECT_EQ(def->frameOfLabel(label), frame) << c.symbol << " " << label;
  }
  // Pictures count from 1 up to and including the number of endings, while the popups take numbers
  // from 0.
  for (int n = 1; n <= EndPro::BADEND_NUM; ++n) EXPECT_TRUE(runtime->library().has("IMG_BADEND" + std::to_string(n)));
  for (int n = 1; n <= EndPro::END_NUM; ++n) EXPECT_TRUE(runtime->library().has("IMG_END" + std::to_string(n)));
  // A child whose symbol is registered in code counts as resolved; what remains is a failure only
  // if its message mentions popups.json.
  const auto known = [&](std::string_view n) { return runtime->symbols().registered(n); };
  for (const auto& e : runtime->library().unresolvedChildren(known))
    EXPECT_EQ(e.find("popups.json"), std::string::npos) << e;
}

}  // namespace
}  // namespace veltrana::testing

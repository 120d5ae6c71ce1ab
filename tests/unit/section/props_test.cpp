/*
 * Checks the table of prop classes against the clip library and against a written list of flag
 * keys, then checks how a flag value picks a prop's frame. Props are created by name through the
 * runtime's symbol registry, the same way for both tests. The flag store is the shared state: a
 * prop reads it when built and again on reload.
 */
#include <climits>

#include "SectionTest.h"
#include "core/Mono.h"
#include "runtime/library/Library.h"

namespace veltrana::testing {
namespace {

class PropsTest : public SectionTest {};

TEST_F(PropsTest, EveryPropHasItsClipItsFramesAndItsFlag) {
  // Keys are written out because they don't follow from the names: both interphones share
  // INTERPHONE, and Koububako uses KOUGUBAKO.
  const std::map<std::string_view, std::string> keys = {
      {"AnimeDvd", "ANIME_DVD"},     {"BrushCup", "BRUSH_CUP"},       {"Chest1", "CHEST1"},
      {"Chest2", "CHEST2"},          {"Chest3", "CHEST3"},            {"DvdCable", "DVD_CABLE"},
      {"DvdPlayer", "DVD_PLAYER"},   {"Harddisk", "HARDDISK"},        {"Interphone_M", "INTERPHONE"},
      {"Interphone_S", "INTERPHONE"}, {"Kasa", "KASA"},               {"Key", "KEY"},
      {"Koububako", "KOUGUBAKO"},    {"Laundry1", "LAUNDRY_1"},       {"LipCream1", "LIP_CREAM_1"},
      {"Mirror1", "MIRROR_1"},       {"ZerlAlbum", "ZERL_ALBUM"},     {"ZerlGomibukuro", "ZERL_GOMIBUKURO"},
      {"ZerlHead", "ZERL_HEAD"},     {"ZerlKobako", "ZERL_KOBAKO"},   {"ZerlNote", "ZERL_NOTE"},
      {"PenStand", "PENSTAND"},      {"Planter", "PLANTER"},          {"Ribbon1", "RIBBON_1"},
      {"Shampoo1", "SHAMPOO_1"},     {"Srippa", "SRIPPA"},            {"Towel1", "TOWEL_1"},
  };
  // Equal sizes catch a listed prop that has no class; keys.at below throws for a class that is
  // not listed.
  ASSERT_EQ(propClasses().size(), keys.size());
  for (const PropClass& prop : propClasses()) {
    const std::string name(prop.name);
    const rt::SymbolDef* def = runtime->library().find(name);
    ASSERT_NE(def, nullptr) << name;
    EXPECT_EQ(def->frames, prop.frames) << name;
    for (int f = 1; f <= def->frames; ++f) {
      const rt::Art art = def->artOn(f);
      EXPECT_TRUE(!art.empty() && !art.front().caption.empty()) << name << " frame " << f;
    }
    auto built = std::dynamic_pointer_cast<Mono>(runtime->symbols().create(name));
    ASSERT_NE(built, nullptr) << name;
    EXPECT_EQ(built->flagKey, keys.at(prop.name)) << name;
  }
}

TEST_F(PropsTest, APropShowsItsFlagPlusOneWithinItsFrames) {
  // The frame is the flag plus one, held between 1 and the frame count. Harddisk has three frames,
  // so 7 gives 3 and -3 gives 1. INT_MAX must be limited before one is added, or the sum
  // overflows.
  const struct {
    const char* prop;
    const char* key;
    int value;
    int frame;
  } cases[] = {
      {"DvdPlayer", "DVD_PLAYER", 0, 1},      {"DvdPlayer", "DVD_PLAYER", 4, 5},
      {"Interphone_S", "INTERPHONE", 8, 9},   {"Harddisk", "HARDDISK", 7, 3},
      {"Harddisk", "HARDDISK", -3, 1},        {"Harddisk", "HARDDISK", INT_MAX, 3},
      {"Laundry1", "LAUNDRY_1", 1, 1},        {"Mirror1", "MIRROR_1", 1, 1},
      {"ZerlNote", "ZERL_NOTE", 1, 1},
  };
  for (const auto& c : cases) {
    // Building at 0 puts the prop on frame 1, so a later frame is the work of reload.
    flags().setObjStat(c.key, 0);
    auto prop = std::dynamic_pointer_cast<Mono>(runtime->symbols().create(c.prop));
    ASSERT_NE(prop, nullptr);
    flags().setObjStat(c.key, c.value);
    prop->reload();
    EXPECT_EQ(prop->currentFrame(), c.frame) << c.prop << " at " << c.value;
    EXPECT_FALSE(prop->isPlaying());
    auto fresh = std::dynamic_pointer_cast<Mono>(runtime->symbols().create(c.prop));
    EXPECT_EQ(fresh->currentFrame(), c.frame) << "built with the value of the moment";
  }
}

}  // namespace
}  // namespace veltrana::testing

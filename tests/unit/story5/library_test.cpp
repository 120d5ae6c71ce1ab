/*
 * Checks that the novel frames of sections 500 to 521 are drawn and captioned in the library.
 */
#include "../story0/Story0Test.h"
#include "support/StoryLibrary.h"

namespace veltrana::testing {
namespace {

using Library = Story0Test;

TEST_F(Library, EveryNovelFrameIsDrawnAndCaptioned) {
  for (int n = 500; n <= 521; ++n) expectNovelFramesCaptioned(runtime->library(), *read(n));
}

}  // namespace
}  // namespace veltrana::testing

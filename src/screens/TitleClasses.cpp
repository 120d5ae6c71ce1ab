/*
 * Ties the library names of the title's popups to their C++ classes. TitleScene's constructor
 * fetches these popups as children of exactly these types, so the registration has to come before
 * a title is built.
 */
#include "screens/TitleClasses.h"

#include "runtime/library/SymbolRegistry.h"
#include "screens/DataPop.h"
#include "screens/ResetKakuninPop.h"
#include "screens/ResetKakuninPop2.h"
#include "screens/ResetPop.h"
#include "screens/ReviewPop.h"
#include "screens/TutoPop2.h"
#include "screens/TutoPop3.h"

namespace veltrana {

void registerTitleClasses(rt::SymbolRegistry& symbols) {
  symbols.add<DataPop>("DataPop");
  symbols.add<ResetPop>("ResetPop");
  symbols.add<ResetKakuninPop>("ResetKakuninPop");
  symbols.add<ResetKakuninPop2>("ResetKakuninPop2");
  symbols.add<ReviewPop>("ReviewPop");
  symbols.add<TutoPop2>("TutoPop2");
  symbols.add<TutoPop3>("TutoPop3");
}

}  // namespace veltrana

/*
 * Ties library symbol names to the C++ classes that stand for them. Popups and the saving mark are
 * listed with their names written out, while effect clips go through addEffect, which takes the
 * name from the class itself. LogPop and SctSelectPop declare registration functions of their own
 * and are not in this list.
 */
#include "screens/PopupClasses.h"

#include "runtime/library/SymbolRegistry.h"
#include "screens/BadEndPop.h"
#include "screens/BlackFadePop.h"
#include "screens/ClearPop.h"
#include "screens/ContinuePop.h"
#include "screens/DayStartPop.h"
#include "screens/EndPop.h"
#include "screens/PlayEndPop.h"
#include "screens/SaveMark.h"
#include "screens/SettingPop.h"
#include "screens/TimeAttackPop.h"
#include "screens/TutoPop.h"
#include "screens/effects/EnshutsuImaTansaku.h"
#include "screens/effects/EnshutsuNeKorekara.h"
#include "screens/effects/EnshutsuSotoAme.h"
#include "screens/effects/EnshutsuZerlFlash4.h"
#include "screens/effects/ItemDispDvd.h"
#include "screens/effects/ItemDispMazuDish.h"
#include "screens/effects/ItemDispUsagiHead.h"
#include "screens/effects/Symbol46.h"
#include "screens/effects/Symbol54.h"
#include "screens/effects/TapArea.h"
#include "screens/effects/ZerlSoumatouAnime.h"

namespace veltrana {

namespace {
// T must carry a static SYMBOL holding its library name, so that name is kept in one place, with
// the effect class.
template <class T>
void addEffect(rt::SymbolRegistry& symbols) {
  symbols.add<T>(T::SYMBOL);
}
}  // namespace

// The string has to match the symbol's name in the library exactly, whatever the class is called.
// The function keeps no state of its own; everything goes into the registry passed in.
void registerPopupClasses(rt::SymbolRegistry& symbols) {
  symbols.add<BadEndPop>("BadEndPop");
  symbols.add<EndPop>("EndPop");
  symbols.add<BlackFadePop>("BlackFadePop");
  symbols.add<ClearPop>("ClearPop");
  symbols.add<ContinuePop>("ContinuePop");
  symbols.add<DayStartPop>("DayStartPop");
  symbols.add<TimeAttackPop>("TimeAttackPop");
  symbols.add<SaveMark>("SaveMark");
  symbols.add<SettingPop>("SettingPop");
  symbols.add<PlayEndPop>("PlayEndPop");
  symbols.add<TutoPop>("TutoPop");
  addEffect<ItemDispDvd>(symbols);
  addEffect<ItemDispUsagiHead>(symbols);
  addEffect<ItemDispMazuDish>(symbols);
  addEffect<ZerlSoumatouAnime>(symbols);
  addEffect<EnshutsuNeKorekara>(symbols);
  addEffect<EnshutsuImaTansaku>(symbols);
  addEffect<EnshutsuZerlFlash4>(symbols);
  addEffect<EnshutsuSotoAme>(symbols);
  addEffect<TapArea>(symbols);
  addEffect<Symbol54>(symbols);
  addEffect<Symbol46>(symbols);
}

}  // namespace veltrana

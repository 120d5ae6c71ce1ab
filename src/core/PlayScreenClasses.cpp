/*
 * Ties symbol names to the C++ classes of the play screen's children in one call on the shared
 * registry. Seven classes are added here by name; the phone, section list, log and popup classes
 * go in through registration functions of their own, called with the same registry.
 */
#include "core/PlayScreenClasses.h"

#include "core/InfoBar.h"
#include "core/ItemGetPop.h"
#include "core/ItemPanel.h"
#include "core/Sentakushi.h"
#include "core/SentakushiPop.h"
#include "core/SerifBoard.h"
#include "core/TimeLimitBoard.h"
#include "phone/PhoneClasses.h"
#include "runtime/library/SymbolRegistry.h"
#include "screens/LogPop.h"
#include "screens/PopupClasses.h"
#include "screens/SctSelectPop.h"

namespace veltrana {

void registerPlayScreenClasses(rt::SymbolRegistry& symbols) {
  symbols.add<SerifBoard>("SerifBoard");
  symbols.add<SentakushiPop>("SentakushiPop");
  symbols.add<Sentakushi>("Sentakushi");
  symbols.add<InfoBar>("InfoBar");
  symbols.add<ItemPanel>("ItemPanel");
  symbols.add<ItemGetPop>("ItemGetPop");
  symbols.add<TimeLimitBoard>("TimeLimitBoard");
  registerPhoneClasses(symbols);
  SctSelectPop::registerClasses(symbols);
  LogPop::registerClass(symbols);
  registerPopupClasses(symbols);
}

}  // namespace veltrana

/*
 * Ties library names to C++ classes in the registry that the caller passes in. Each name is
 * spelled exactly like its class, but it is a separate string, so renaming a class here does not
 * rename its library symbol.
 */
#include "phone/PhoneClasses.h"

#include "phone/LanePageHome.h"
#include "phone/LanePageLode.h"
#include "phone/LanePageTalk.h"
#include "phone/PhoneBtn.h"
#include "phone/PhonePop.h"
#include "phone/PhonePop2.h"
#include "phone/RePanel.h"
#include "phone/Smapho.h"
#include "runtime/library/SymbolRegistry.h"
#include "screens/KaihiPop.h"

namespace veltrana {

void registerPhoneClasses(rt::SymbolRegistry& symbols) {
  symbols.add<PhoneBtn>("PhoneBtn");
  symbols.add<PhonePop>("PhonePop");
  symbols.add<Smapho>("Smapho");
  symbols.add<LanePageHome>("LanePageHome");
  symbols.add<LanePageLode>("LanePageLode");
  symbols.add<LanePageTalk>("LanePageTalk");
  symbols.add<RePanel>("RePanel");
  symbols.add<PhonePop2>("PhonePop2");
  symbols.add<KaihiPop>("KaihiPop");
}

}  // namespace veltrana

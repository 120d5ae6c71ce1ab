/*
 * Passes the symbol registry on to the phone classes, the one group it registers.
 */
#include "screens/standin/StandinClasses.h"

#include "phone/PhoneClasses.h"
#include "runtime/library/SymbolRegistry.h"

namespace veltrana::standin {

void registerStandinClasses(rt::SymbolRegistry& symbols) {
  registerPhoneClasses(symbols);
}

}  // namespace veltrana::standin

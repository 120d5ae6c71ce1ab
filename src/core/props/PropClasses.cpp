/*
 * Builds the table of prop classes and feeds it to the symbol registry. Each row ties a class name
 * to a frame count and to an instance of one template function that makes an object of that class.
 * registerPropClasses hands name and builder to the registry, while propClasses exposes the whole
 * rows, frame count included.
 */
#include "core/props/PropClasses.h"

#include <string>

#include "core/props/AnimeDvd.h"
#include "core/props/BrushCup.h"
#include "core/props/Chest1.h"
#include "core/props/Chest2.h"
#include "core/props/Chest3.h"
#include "core/props/DvdCable.h"
#include "core/props/DvdPlayer.h"
#include "core/props/Harddisk.h"
#include "core/props/Interphone_M.h"
#include "core/props/Interphone_S.h"
#include "core/props/Kasa.h"
#include "core/props/Key.h"
#include "core/props/Koububako.h"
#include "core/props/Laundry1.h"
#include "core/props/LipCream1.h"
#include "core/props/Mirror1.h"
#include "core/props/PenStand.h"
#include "core/props/Planter.h"
#include "core/props/Ribbon1.h"
#include "core/props/Shampoo1.h"
#include "core/props/Srippa.h"
#include "core/props/Towel1.h"
#include "core/props/ZerlAlbum.h"
#include "core/props/ZerlGomibukuro.h"
#include "core/props/ZerlHead.h"
#include "core/props/ZerlKobako.h"
#include "core/props/ZerlNote.h"
#include "runtime/library/SymbolRegistry.h"

namespace veltrana {

namespace {

// Gives each class a plain function of the same signature, so that one function pointer type in
// the table fits them all. T must derive from rt::DisplayObject, or the returned pointer does not
// convert.
template <class T>
std::shared_ptr<rt::DisplayObject> build() {
  return std::make_shared<T>();
}

// Koububako is shut, open or emptied, flag values 0 to 2, hence 3 frames; Laundry1 never changes
// and needs 1. A new state in the story means a higher count here.
const PropClass kProps[] = {
    {"AnimeDvd", 2, &build<AnimeDvd>},
    {"BrushCup", 2, &build<BrushCup>},
    {"Chest1", 2, &build<Chest1>},
    {"Chest2", 2, &build<Chest2>},
    {"Chest3", 2, &build<Chest3>},
    {"DvdCable", 2, &build<DvdCable>},
    {"DvdPlayer", 5, &build<DvdPlayer>},
    {"Harddisk", 3, &build<Harddisk>},
    {"Interphone_M", 9, &build<Interphone_M>},
    {"Interphone_S", 9, &build<Interphone_S>},
    {"Kasa", 2, &build<Kasa>},
    {"Key", 2, &build<Key>},
    {"Koububako", 3, &build<Koububako>},
    {"Laundry1", 1, &build<Laundry1>},
    {"LipCream1", 2, &build<LipCream1>},
    {"Mirror1", 1, &build<Mirror1>},
    {"ZerlAlbum", 2, &build<ZerlAlbum>},
    {"ZerlGomibukuro", 2, &build<ZerlGomibukuro>},
    {"ZerlHead", 2, &build<ZerlHead>},
    {"ZerlKobako", 3, &build<ZerlKobako>},
    {"ZerlNote", 1, &build<ZerlNote>},
    {"PenStand", 3, &build<PenStand>},
    {"Planter", 2, &build<Planter>},
    {"Ribbon1", 2, &build<Ribbon1>},
    {"Shampoo1", 2, &build<Shampoo1>},
    {"Srippa", 2, &build<Srippa>},
    {"Towel1", 2, &build<Towel1>},
};

}  // namespace

// The span views the static table, so it stays valid and callers own nothing.
std::span<const PropClass> propClasses() { return kProps; }

void registerPropClasses(rt::SymbolRegistry& symbols) {
  for (const auto& prop : kProps) symbols.add(std::string(prop.name), prop.build);
}

}  // namespace veltrana

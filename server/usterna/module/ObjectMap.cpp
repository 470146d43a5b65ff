#include "ObjectMap.h"

#include "Classes.h"

namespace usterna::impl {

namespace {
#define USTERNA_MAP_ENTRY(Name, Clsid, Iid) {CLSID_##Name, "Usterna." #Name, #Name " Class", &vcom::FactoryOf<Name>},
const vcom::ClassEntry Entries[] = {USTERNA_CLASSES(USTERNA_MAP_ENTRY)};
#undef USTERNA_MAP_ENTRY
} // namespace

vcom::ObjectMap Classes() { return Entries; }

const vcom::TypeLibrary Library{LIBID_USTERNALib, TypeLibraryVersion, TypeLibraryHelpString};

} // namespace usterna::impl

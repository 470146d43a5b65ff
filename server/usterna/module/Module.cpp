// The module's object map and its four exports.
#include "Classes.h"

#define USTERNA_EXPORT extern "C" __attribute__((visibility("default")))

namespace usterna::impl {
namespace {

#define USTERNA_MAP_ENTRY(Name, Clsid, Iid) {CLSID_##Name, "Usterna." #Name, #Name " Class", &vcom::FactoryOf<Name>},
const vcom::ClassEntry ObjectMapEntries[] = {USTERNA_CLASSES(USTERNA_MAP_ENTRY)};
#undef USTERNA_MAP_ENTRY

constexpr vcom::TypeLibrary Library{LIBID_USTERNALib, TypeLibraryVersion, TypeLibraryHelpString};

} // namespace
} // namespace usterna::impl

using namespace usterna::impl;

USTERNA_EXPORT vcom::HRESULT DllGetClassObject(const vcom::CLSID& Clsid, const vcom::IID& Iid, void** Out)
{
    return vcom::GetClassObject(ObjectMapEntries, Clsid, Iid, Out);
}

USTERNA_EXPORT vcom::HRESULT DllCanUnloadNow()
{
    return vcom::CanUnloadThisModule();
}

USTERNA_EXPORT vcom::HRESULT DllRegisterServer()
{
    return vcom::RegisterModule(ObjectMapEntries, Library,
                                vcom::ModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer)));
}

USTERNA_EXPORT vcom::HRESULT DllUnregisterServer()
{
    return vcom::UnregisterModule(ObjectMapEntries, Library);
}

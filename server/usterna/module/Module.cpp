// The four exports of the module.
#include "ObjectMap.h"

#define USTERNA_EXPORT extern "C" __attribute__((visibility("default")))

USTERNA_EXPORT vcom::HRESULT DllGetClassObject(const vcom::CLSID& Clsid, const vcom::IID& Iid, void** Out)
{
    return vcom::GetClassObject(usterna::impl::Classes(), Clsid, Iid, Out);
}

// S_OK only with no live object and no lock.
USTERNA_EXPORT vcom::HRESULT DllCanUnloadNow()
{
    return vcom::CanUnloadThisModule();
}

USTERNA_EXPORT vcom::HRESULT DllRegisterServer()
{
    return vcom::RegisterModule(usterna::impl::Classes(), usterna::impl::Library,
                                vcom::ModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer)));
}

USTERNA_EXPORT vcom::HRESULT DllUnregisterServer()
{
    return vcom::UnregisterModule(usterna::impl::Classes(), usterna::impl::Library);
}

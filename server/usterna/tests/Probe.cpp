// Run from the build's bin folder with no VEDO_COM_REGISTRY: the registry file beside the
// programs serves every class, as it does an installed program.
#include "usterna.h"

#include <cstdio>

int main()
{
    int Failures = 0;
#define USTERNA_PROBE(Name, Clsid, Iid)                                                                     \
    {                                                                                                       \
        vcom::ComPtr<vcom::IUnknown> Object;                                                                \
        const vcom::HRESULT Hr = vcom::CoCreateInstanceByProgID("Usterna." #Name, usterna::IID_I##Name,     \
                                                                Object.PutVoid());                          \
        if (vcom::Failed(Hr)) {                                                                             \
            std::fprintf(stderr, "%s: %s\n", #Name, vcom::TakeErrorText().c_str());                         \
            ++Failures;                                                                                     \
        }                                                                                                   \
    }
    USTERNA_CLASSES(USTERNA_PROBE)
#undef USTERNA_PROBE
    if (vcom::LiveObjects() != 0) {
        std::fprintf(stderr, "%ld objects left alive\n", vcom::LiveObjects());
        ++Failures;
    }
    std::printf("%s: %s\n", vcom::RegistryPath().c_str(), Failures ? "failed" : "every class creates");
    return Failures ? 1 : 0;
}

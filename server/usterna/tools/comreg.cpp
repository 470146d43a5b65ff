// comreg [-u] <module>: registers (or with -u removes) the classes of a server module in the
// registry file by calling the module's own DllRegisterServer (DllUnregisterServer).
// comreg --version: the server's version information.
#include "UsternaVersion.h"

#include "vcom/Com.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: comreg [-u] <module> | comreg --version\n");
    return 2;
}

int Version()
{
    namespace v = usterna::version;
    std::printf("%s %s\nFileVersion %s\nProductVersion %s\nProductName %s\nCompanyName %s\n"
                "FileDescription %s\nInternalName %s\nOriginalFilename %s\n",
                v::InternalName, v::FileVersion, v::FileVersion, v::ProductVersion, v::ProductName, v::CompanyName,
                v::FileDescription, v::InternalName, v::OriginalFilename);
    return 0;
}

} // namespace

int main(int Count, char** Arguments)
{
    bool Remove = false;
    const char* Module = nullptr;
    for (int I = 1; I < Count; ++I) {
        if (std::strcmp(Arguments[I], "--version") == 0 && Count == 2)
            return Version();
        if (std::strcmp(Arguments[I], "-u") == 0 && !Remove && !Module)
            Remove = true;
        else if (!Module && Arguments[I][0] != '-')
            Module = Arguments[I];
        else
            return Usage();
    }
    if (!Module)
        return Usage();

    const std::string Registry = vcom::RegistryPath().string();
    void* Handle = dlopen(Module, RTLD_NOW | RTLD_LOCAL);
    if (!Handle) {
        const char* Why = dlerror();
        std::fprintf(stderr, "comreg: cannot load the module %s: %s\n", Module, Why ? Why : "unknown reason");
        return 1;
    }
    const char* Export = Remove ? "DllUnregisterServer" : "DllRegisterServer";
    auto Entry = reinterpret_cast<vcom::HRESULT (*)()>(dlsym(Handle, Export));
    if (!Entry) {
        std::fprintf(stderr, "comreg: the module %s has no export %s\n", Module, Export);
        dlclose(Handle);
        return 1;
    }
    const vcom::HRESULT Hr = Entry();
    std::string Text = vcom::TakeErrorText();
    dlclose(Handle);
    if (vcom::Failed(Hr)) {
        if (Text.empty())
            Text = vcom::MessageOf(Hr);
        std::fprintf(stderr, "comreg: %s of %s failed (%s): %s\n", Export, Module, vcom::HexOf(Hr).c_str(), Text.c_str());
        return 1;
    }
    std::printf("comreg: %s %s in %s\n", Module, Remove ? "unregistered" : "registered", Registry.c_str());
    return 0;
}

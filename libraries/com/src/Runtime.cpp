// The client side of the layer: the registry file, read and cached; the modules, loaded once
// per path; creation of a class by identifier or class id.
#include "vcom/Server.h"

#include "IniFile.h"
#include "Names.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace vcom {

namespace {

using detail::Lower;

using GetClassObjectFn = HRESULT (*)(const CLSID&, const IID&, void**);
using CanUnloadNowFn = HRESULT (*)();

// One reading of the registry file, kept while the file stays the same file with the same
// size and modification time (a registration renames a new file over it).
struct Registry
{
    fs::path Path;
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    std::string Error; // why the file cannot serve: missing, unreadable
    std::unique_ptr<TIniFile> Ini;
    std::set<std::string> Sections; // lower case

    bool HasSection(const std::string& Name) const { return Sections.count(Lower(Name)) > 0; }
    std::optional<std::string> Value(const std::string& Section, const std::string& Key) const
    {
        return Ini ? Ini->ReadString(Section, Key) : std::nullopt;
    }
};

struct Module
{
    void* Handle = nullptr;
    GetClassObjectFn GetClassObject = nullptr;
};

std::mutex Lock; // guards the two below
std::shared_ptr<const Registry> Cached;
std::map<std::string, Module> Modules; // by canonical path
std::vector<const ClassEntry*> InProcess; // classes served without the registry

bool SameStat(const Registry& R, const struct stat& S)
{
    return R.Exists && R.Device == S.st_dev && R.Inode == S.st_ino && R.Size == S.st_size &&
           R.Modified.tv_sec == S.st_mtim.tv_sec && R.Modified.tv_nsec == S.st_mtim.tv_nsec;
}

std::shared_ptr<const Registry> CurrentRegistry()
{
    const fs::path Path = RegistryPath();
    struct stat Status{};
    const bool Exists = ::stat(Path.c_str(), &Status) == 0;
    std::lock_guard Guard(Lock);
    if (Cached && Cached->Path == Path && (Exists ? SameStat(*Cached, Status) : !Cached->Exists))
        return Cached;
    auto Fresh = std::make_shared<Registry>();
    Fresh->Path = Path;
    if (!Exists) {
        Fresh->Error = "the file does not exist";
    } else {
        Fresh->Exists = true;
        Fresh->Device = Status.st_dev;
        Fresh->Inode = Status.st_ino;
        Fresh->Size = Status.st_size;
        Fresh->Modified = Status.st_mtim;
        Fresh->Ini = std::make_unique<TIniFile>(Path);
        if (!Fresh->Ini->ReadError().empty()) {
            Fresh->Error = Fresh->Ini->ReadError();
            Fresh->Ini.reset();
        } else {
            for (const std::string& Name : Fresh->Ini->ReadSections())
                Fresh->Sections.insert(Lower(Name));
        }
    }
    Cached = Fresh;
    return Cached;
}

HRESULT NotRegistered(const std::string& Name, const Registry& R, const std::string& Detail = {})
{
    std::string Text = "Class not registered: " + Name + " (registry " + R.Path.string();
    if (!R.Error.empty())
        Text += ": " + R.Error;
    Text += ")";
    if (!Detail.empty())
        Text += ": " + Detail;
    SetErrorText(std::move(Text));
    return REGDB_E_CLASSNOTREG;
}

HRESULT ResolveProgId(const std::string& ProgId, CLSID& Out)
{
    const std::shared_ptr<const Registry> R = CurrentRegistry();
    if (!R->Ini)
        return NotRegistered(ProgId, *R);
    const std::optional<std::string> Text = R->Value(ProgId, "CLSID");
    if (!Text)
        return NotRegistered(ProgId, *R);
    const std::optional<GUID> Id = GUID::Parse(*Text);
    if (!Id)
        return NotRegistered(ProgId, *R, "its CLSID \"" + *Text + "\" is no class id");
    Out = *Id;
    return S_OK;
}

HRESULT LoadServer(const CLSID& Clsid, GetClassObjectFn& Out)
{
    const std::shared_ptr<const Registry> R = CurrentRegistry();
    const std::string Name = Clsid.ToString();
    if (!R->Ini)
        return NotRegistered(Name, *R);
    const std::string Key = "CLSID\\" + Name;
    if (!R->HasSection(Key))
        return NotRegistered(Name, *R);
    const std::optional<std::string> Server = R->Value(Key + "\\InprocServer32", "@");
    if (!Server || Server->empty())
        return NotRegistered(Name, *R, "no InprocServer32 entry");
    fs::path ModulePath(*Server);
    if (ModulePath.is_relative())
        ModulePath = R->Path.parent_path() / ModulePath;
    std::error_code Code;
    fs::path Canonical = fs::weakly_canonical(ModulePath, Code);
    if (Code)
        Canonical = ModulePath.lexically_normal();

    std::lock_guard Guard(Lock);
    auto Found = Modules.find(Canonical.string());
    if (Found == Modules.end()) {
        dlerror();
        void* Handle = dlopen(Canonical.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!Handle) {
            const char* Why = dlerror();
            SetErrorText("cannot load the server of " + Name + ": " + (Why ? Why : Canonical.string()));
            return CO_E_DLLNOTFOUND;
        }
        auto Entry = reinterpret_cast<GetClassObjectFn>(dlsym(Handle, "DllGetClassObject"));
        if (!Entry) {
            dlclose(Handle);
            SetErrorText("the server " + Canonical.string() + " of " + Name + " has no DllGetClassObject");
            return CO_E_ERRORINDLL;
        }
        Found = Modules.emplace(Canonical.string(), Module{Handle, Entry}).first;
    }
    Out = Found->second.GetClassObject;
    return S_OK;
}

} // namespace

fs::path RegistryPath()
{
    if (const char* Override = std::getenv("VEDO_COM_REGISTRY"); Override && *Override)
        return fs::path(Override);
    std::error_code Code;
    const fs::path Executable = fs::read_symlink("/proc/self/exe", Code);
    return (Code ? fs::current_path() : Executable.parent_path()) / "ComRegistry.ini";
}

void ReloadRegistry()
{
    std::lock_guard Guard(Lock);
    Cached.reset();
}

HRESULT CLSIDFromProgID(const std::string& ProgId, CLSID* Out)
{
    SetErrorText({});
    if (!Out)
        return E_POINTER;
    return ResolveProgId(ProgId, *Out);
}

HRESULT CoGetClassObject(const CLSID& Clsid, uint32_t Context, const IID& Iid, void** Out)
{
    SetErrorText({});
    if (!Out)
        return E_POINTER;
    *Out = nullptr;
    if (!(Context & CLSCTX_INPROC_SERVER)) {
        SetErrorText("only in-process servers exist");
        return E_INVALIDARG;
    }
    {
        std::unique_lock Guard(Lock);
        for (const ClassEntry* Entry : InProcess)
            if (Entry->Clsid == Clsid) {
                Guard.unlock();
                return Entry->Factory()->QueryInterface(Iid, Out);
            }
    }
    GetClassObjectFn Entry = nullptr;
    if (const HRESULT Hr = LoadServer(Clsid, Entry); Failed(Hr))
        return Hr;
    const HRESULT Hr = Entry(Clsid, Iid, Out);
    if (Failed(Hr)) {
        std::string Text = TakeErrorText();
        SetErrorText(Text.empty() ? MessageOf(Hr) + ": " + Clsid.ToString() : std::move(Text));
    }
    return Hr;
}

HRESULT CoCreateInstance(const CLSID& Clsid, IUnknown* Outer, uint32_t Context, const IID& Iid, void** Out)
{
    if (!Out)
        return E_POINTER;
    *Out = nullptr;
    if (Outer) {
        SetErrorText(MessageOf(CLASS_E_NOAGGREGATION));
        return CLASS_E_NOAGGREGATION;
    }
    IClassFactory* Factory = nullptr;
    if (const HRESULT Hr = CoGetClassObject(Clsid, Context, IClassFactory::IID_, reinterpret_cast<void**>(&Factory));
        Failed(Hr))
        return Hr;
    const HRESULT Hr = Factory->CreateInstance(nullptr, Iid, Out);
    // The factory's release must not clear the text the creation left.
    std::string Text = TakeErrorText();
    Factory->Release();
    if (Failed(Hr))
        SetErrorText(Text.empty() ? MessageOf(Hr) + ": " + Clsid.ToString() : std::move(Text));
    return Hr;
}

HRESULT CoCreateInstanceByProgID(const std::string& ProgId, const IID& Iid, void** Out)
{
    SetErrorText({});
    if (!Out)
        return E_POINTER;
    *Out = nullptr;
    CLSID Clsid;
    if (const HRESULT Hr = ResolveProgId(ProgId, Clsid); Failed(Hr))
        return Hr;
    return CoCreateInstance(Clsid, nullptr, CLSCTX_INPROC_SERVER, Iid, Out);
}

void CoFreeUnusedLibraries()
{
    std::lock_guard Guard(Lock);
    for (auto It = Modules.begin(); It != Modules.end();) {
        auto CanUnload = reinterpret_cast<CanUnloadNowFn>(dlsym(It->second.Handle, "DllCanUnloadNow"));
        if (CanUnload && CanUnload() == S_OK) {
            dlclose(It->second.Handle);
            It = Modules.erase(It);
        } else {
            ++It;
        }
    }
}

void CoRegisterClassObjects(ObjectMap Map)
{
    std::lock_guard Guard(Lock);
    for (const ClassEntry& Entry : Map)
        InProcess.push_back(&Entry);
}

void CoRevokeClassObjects(ObjectMap Map)
{
    std::lock_guard Guard(Lock);
    std::erase_if(InProcess, [&](const ClassEntry* Entry) { return Entry >= Map.data() && Entry < Map.data() + Map.size(); });
}

HRESULT GetClassObject(ObjectMap Map, const CLSID& Clsid, const IID& Iid, void** Out)
{
    if (!Out)
        return E_POINTER;
    *Out = nullptr;
    for (const ClassEntry& Entry : Map)
        if (Entry.Clsid == Clsid)
            return Entry.Factory()->QueryInterface(Iid, Out);
    SetErrorText("the module holds no class " + Clsid.ToString());
    return CLASS_E_CLASSNOTAVAILABLE;
}

fs::path ModulePathOf(const void* Address)
{
    Dl_info Info{};
    if (!dladdr(Address, &Info) || !Info.dli_fname)
        return {};
    std::error_code Code;
    fs::path Path = fs::weakly_canonical(fs::absolute(Info.dli_fname), Code);
    return Code ? fs::path(Info.dli_fname) : Path;
}

} // namespace vcom

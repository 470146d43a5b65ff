// Self-registration: the entries of a module's classes and type library in the registry file,
// one section a key, as the class-registration keys of the system registry are laid out.
#include "vcom/Server.h"

#include "IniFile.h"
#include "Names.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace vcom {

namespace {

using detail::Lower;

// Name is Root itself or a key below it.
bool InTree(const std::string& Name, const std::string& Root)
{
    const std::string A = Lower(Name), B = Lower(Root);
    return A == B || (A.size() > B.size() && A.compare(0, B.size(), B) == 0 && A[B.size()] == '\\');
}

HRESULT Refused(const fs::path& File, const std::string& Why)
{
    SetErrorText("cannot register into " + File.string() + ": " + Why);
    return SELFREG_E_CLASS;
}

// The module's entry: its file name when it lies beside the registry file, else its full path.
std::string ModuleValue(const fs::path& Module, const fs::path& Registry)
{
    std::error_code Code;
    const fs::path Folder = fs::weakly_canonical(fs::absolute(Registry).parent_path(), Code);
    const fs::path Full = fs::weakly_canonical(fs::absolute(Module), Code);
    if (Full.parent_path() == Folder)
        return Full.filename().string();
    return Full.string();
}

} // namespace

HRESULT RegisterModule(ObjectMap Map, const TypeLibrary& Library, const fs::path& ModulePath)
{
    SetErrorText({});
    const fs::path File = RegistryPath();
    try {
        TIniFile Ini(File);
        if (!Ini.ReadError().empty())
            return Refused(File, Ini.ReadError());
        const std::string Module = ModuleValue(ModulePath, File);
        const std::string LibId = Library.Id.ToString();
        for (const ClassEntry& Entry : Map) {
            const std::string Clsid = Entry.Clsid.ToString();
            const std::string Versioned = std::string(Entry.ProgIdBase) + ".1";
            Ini.WriteString(Versioned, "@", Entry.Description);
            Ini.WriteString(Versioned, "CLSID", Clsid);
            Ini.WriteString(Entry.ProgIdBase, "@", Entry.Description);
            Ini.WriteString(Entry.ProgIdBase, "CLSID", Clsid);
            Ini.WriteString(Entry.ProgIdBase, "CurVer", Versioned);
            const std::string Key = "CLSID\\" + Clsid;
            Ini.WriteString(Key, "@", Entry.Description);
            Ini.WriteString(Key, "ProgID", Versioned);
            Ini.WriteString(Key, "VersionIndependentProgID", Entry.ProgIdBase);
            Ini.WriteSection(Key + "\\Programmable");
            Ini.WriteString(Key + "\\InprocServer32", "@", Module);
            Ini.WriteString(Key + "\\InprocServer32", "ThreadingModel", "Apartment");
            Ini.WriteString(Key + "\\TypeLib", "@", LibId);
        }
        const std::string LibKey = "TypeLib\\" + LibId + "\\" + Library.Version;
        Ini.WriteString(LibKey, "@", Library.HelpString);
        Ini.WriteString(LibKey + "\\0\\linux", "@", Module);
        Ini.UpdateFile();
    } catch (const std::exception& Error) {
        return Refused(File, Error.what());
    }
    return S_OK;
}

HRESULT UnregisterModule(ObjectMap Map, const TypeLibrary& Library)
{
    SetErrorText({});
    const fs::path File = RegistryPath();
    try {
        TIniFile Ini(File);
        if (!Ini.ReadError().empty())
            return Refused(File, Ini.ReadError());
        bool Changed = false;
        for (const std::string& Section : Ini.ReadSections()) {
            bool Ours = InTree(Section, "TypeLib\\" + Library.Id.ToString());
            for (size_t I = 0; I < Map.size() && !Ours; ++I) {
                const std::string Base = Map[I].ProgIdBase;
                Ours = Lower(Section) == Lower(Base) || Lower(Section) == Lower(Base + ".1") ||
                       InTree(Section, "CLSID\\" + Map[I].Clsid.ToString());
            }
            if (Ours) {
                Ini.EraseSection(Section);
                Changed = true;
            }
        }
        if (Changed)
            Ini.UpdateFile();
    } catch (const std::exception& Error) {
        return Refused(File, Error.what());
    }
    return S_OK;
}

} // namespace vcom

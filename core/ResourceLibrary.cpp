#include "ResourceLibrary.h"

#include "ResourceModuleAbi.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cctype>

namespace {

bool EndsWithNoCase(const std::string& Text, const std::string& Suffix)
{
    if (Text.size() < Suffix.size())
        return false;
    return std::equal(Suffix.rbegin(), Suffix.rend(), Text.rbegin(), [](char A, char B) {
        return std::tolower(static_cast<unsigned char>(A)) == std::tolower(static_cast<unsigned char>(B));
    });
}

std::string LastLoaderError()
{
    const char* Reason = dlerror();
    return Reason ? Reason : "unknown reason";
}

class TModuleLibrary : public TResourceLibrary
{
public:
    TModuleLibrary(void* Handle, std::string FileName, TVedoResourceStringFunc StringFunc,
                   TVedoResourcePictureFunc PictureFunc)
        : Handle(Handle), FileName(std::move(FileName)), StringFunc(StringFunc), PictureFunc(PictureFunc)
    {
    }
    ~TModuleLibrary() override { dlclose(Handle); }
    TModuleLibrary(const TModuleLibrary&) = delete;
    TModuleLibrary& operator=(const TModuleLibrary&) = delete;

    std::string Name() const override { return FileName; }

    std::optional<std::string> String(uint32_t Id) const override
    {
        const int Length = StringFunc(Id, nullptr, 0);
        if (Length < 0)
            return std::nullopt;
        std::string Text(static_cast<size_t>(Length) + 1, '\0');
        StringFunc(Id, Text.data(), Length + 1);
        Text.resize(static_cast<size_t>(Length));
        return Text;
    }

    std::optional<std::vector<uint8_t>> Picture(uint32_t Id) const override
    {
        const std::optional<std::span<const uint8_t>> Bytes = PictureView(Id);
        if (!Bytes)
            return std::nullopt;
        return std::vector<uint8_t>(Bytes->begin(), Bytes->end());
    }

    // The module's pictures lie in its read-only data until it is closed.
    std::optional<std::span<const uint8_t>> PictureView(uint32_t Id) const override
    {
        const unsigned char* Data = nullptr;
        unsigned long Size = 0;
        if (PictureFunc(Id, &Data, &Size) != 1 || !Data)
            return std::nullopt;
        return std::span<const uint8_t>(Data, Size);
    }

private:
    void* Handle;
    std::string FileName;
    TVedoResourceStringFunc StringFunc;
    TVedoResourcePictureFunc PictureFunc;
};

} // namespace

std::string ModuleFileName(const std::string& LibraryName)
{
    if (EndsWithNoCase(LibraryName, ".dll"))
        return LibraryName.substr(0, LibraryName.size() - 4) + ".so";
    if (EndsWithNoCase(LibraryName, ".so"))
        return LibraryName;
    return LibraryName + ".so";
}

std::unique_ptr<TResourceLibrary> LoadResourceModule(const std::filesystem::path& Path)
{
    // A bare file name would send dlopen through the system's library search path; a module is
    // only ever taken from the folder it was asked for.
    const std::filesystem::path Target = Path.has_parent_path() ? Path : std::filesystem::path(".") / Path;
    dlerror();
    void* Handle = dlopen(Target.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Handle)
        throw ResourceLibraryError("cannot load the resource module " + Path.string() + ": " + LastLoaderError());

    auto Find = [&](const char* Symbol) {
        dlerror();
        void* Address = dlsym(Handle, Symbol);
        if (!Address)
        {
            const std::string Reason = LastLoaderError();
            dlclose(Handle);
            throw ResourceLibraryError(Path.string() + " is no resource module (" + Symbol + " missing: " + Reason +
                                       ")");
        }
        return Address;
    };
    auto* StringFunc = reinterpret_cast<TVedoResourceStringFunc>(Find(VEDO_RESOURCE_STRING_SYMBOL));
    auto* PictureFunc = reinterpret_cast<TVedoResourcePictureFunc>(Find(VEDO_RESOURCE_PICTURE_SYMBOL));
    return std::make_unique<TModuleLibrary>(Handle, Path.filename().string(), StringFunc, PictureFunc);
}

uint64_t TResourceLibrary::NextSerial()
{
    static std::atomic<uint64_t> Last{0};
    return ++Last;
}

std::unique_ptr<TResourceLibrary> LoadResourceLibrary(const std::string& LibraryName,
                                                      const std::filesystem::path& Folder)
{
    return LoadResourceModule(Folder / ModuleFileName(LibraryName));
}

std::optional<std::string> TMemoryLibrary::String(uint32_t Id) const
{
    const auto It = Strings.find(Id);
    if (It == Strings.end())
        return std::nullopt;
    return It->second;
}

std::optional<std::vector<uint8_t>> TMemoryLibrary::Picture(uint32_t Id) const
{
    const auto It = Pictures.find(Id);
    if (It == Pictures.end())
        return std::nullopt;
    return It->second;
}

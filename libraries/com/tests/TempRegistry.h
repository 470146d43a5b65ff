// A registry file of a test's own: VEDO_COM_REGISTRY points at a file in a fresh temporary
// folder for the fixture's life, so tests running in parallel never share a registry.
#pragma once

#include "vcom/Com.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace vcom::test {

class TempRegistry
{
public:
    TempRegistry()
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "vcom-XXXXXX").string();
        if (!::mkdtemp(Pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        Folder = Pattern;
        File = Folder / "ComRegistry.ini";
        ::setenv("VEDO_COM_REGISTRY", File.c_str(), 1);
        ReloadRegistry();
    }
    ~TempRegistry()
    {
        ::unsetenv("VEDO_COM_REGISTRY");
        ReloadRegistry();
        std::error_code Ignored;
        std::filesystem::permissions(Folder, std::filesystem::perms::owner_all, Ignored);
        std::filesystem::remove_all(Folder, Ignored);
    }
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

    std::string Text() const
    {
        std::ifstream Stream(File, std::ios::binary);
        return {std::istreambuf_iterator<char>(Stream), {}};
    }
    void Write(const std::string& Text) const
    {
        std::ofstream(File, std::ios::binary | std::ios::trunc) << Text;
    }

    std::filesystem::path Folder;
    std::filesystem::path File;
};

} // namespace vcom::test

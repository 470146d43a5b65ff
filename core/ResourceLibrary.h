// The outside resource libraries: numbered strings and pictures in shared modules that the
// build makes from text tables and image files, loaded by name from the program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class ResourceLibraryError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TResourceLibrary
{
public:
    TResourceLibrary() : LibrarySerial(NextSerial()) {}
    TResourceLibrary(const TResourceLibrary&) : LibrarySerial(NextSerial()) {}
    TResourceLibrary& operator=(const TResourceLibrary&) { return *this; }
    virtual ~TResourceLibrary() = default;
    // The library's name as the programs load it ("VedoStrPL.so").
    virtual std::string Name() const = 0;
    // The UTF-8 text of string Id, or nothing when the library lacks it.
    virtual std::optional<std::string> String(uint32_t Id) const = 0;
    // The BMP bytes of picture Id, or nothing when the library lacks it.
    virtual std::optional<std::vector<uint8_t>> Picture(uint32_t Id) const = 0;
    // The BMP bytes of picture Id where the library holds them unchanged for as long as it is
    // loaded (a module's own memory), without a copy; nothing when it lacks the picture or
    // keeps no such bytes (then only Picture gives them).
    virtual std::optional<std::span<const uint8_t>> PictureView(uint32_t /*Id*/) const { return std::nullopt; }
    // A number no other library object of this run has had: whoever keeps what a library gave
    // tells by it a module loaded anew at the same address.
    uint64_t Serial() const { return LibrarySerial; }

private:
    static uint64_t NextSerial();
    uint64_t LibrarySerial;
};

// The platform's name of a library of the Windows programs: "VedoStrPL.dll" -> "VedoStrPL.so".
std::string ModuleFileName(const std::string& LibraryName);

// Loads a resource module; throws ResourceLibraryError naming the path and the loader's
// reason when it is missing or is no resource module. Closed when the object goes.
std::unique_ptr<TResourceLibrary> LoadResourceModule(const std::filesystem::path& Path);

// Loads "VedoStrPL.dll" (or "VedoStrPL.so") from Folder.
std::unique_ptr<TResourceLibrary> LoadResourceLibrary(const std::string& LibraryName,
                                                      const std::filesystem::path& Folder);

// A library held in memory: the test double of a module.
class TMemoryLibrary : public TResourceLibrary
{
public:
    explicit TMemoryLibrary(std::string Name = "memory") : LibName(std::move(Name)) {}
    std::string Name() const override { return LibName; }
    std::optional<std::string> String(uint32_t Id) const override;
    std::optional<std::vector<uint8_t>> Picture(uint32_t Id) const override;

    std::map<uint32_t, std::string> Strings;
    std::map<uint32_t, std::vector<uint8_t>> Pictures;

private:
    std::string LibName;
};

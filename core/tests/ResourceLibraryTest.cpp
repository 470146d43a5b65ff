#include "Global.h"
#include "ResourceLibrary.h"
#include "ResourceModuleAbi.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// The test binary and the resource modules share the bin folder.
fs::path BinFolder()
{
    return ProgramFolder();
}

uint32_t LittleEndian32(const std::vector<uint8_t>& Bytes, size_t Offset)
{
    return Bytes[Offset] | Bytes[Offset + 1] << 8 | Bytes[Offset + 2] << 16 | static_cast<uint32_t>(Bytes[Offset + 3]) << 24;
}

std::string ErrorText(const std::function<void()>& Action)
{
    try
    {
        Action();
    }
    catch (const ResourceLibraryError& Error)
    {
        return Error.what();
    }
    return "(no ResourceLibraryError)";
}

} // namespace

TEST(ResourceLibrary, ModuleFileNameMapsTheWindowsNames)
{
    const struct
    {
        const char* Name;
        const char* Expected;
    } Cases[] = {
        {"VedoStrPL.dll", "VedoStrPL.so"},
        {"ErrBmp.DLL", "ErrBmp.so"},
        {"VedoBmp", "VedoBmp.so"},
        {"VedoBmp.so", "VedoBmp.so"},
        {"Vedo.dll.txt", "Vedo.dll.txt.so"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ModuleFileName(Case.Name), Case.Expected) << Case.Name;
}

TEST(ResourceLibrary, FixtureModuleGivesItsStrings)
{
    const auto Library = LoadResourceLibrary("VedoFixture.dll", BinFolder());
    EXPECT_EQ(Library->Name(), "VedoFixture.so");
    const struct
    {
        uint32_t Id;
        std::optional<std::string> Expected;
    } Cases[] = {
        {1, "Zażółć gęślą jaźń"},
        {2, "Łódź"},
        {3, "a\tb\nc\\d"}, // written with the escapes of the table
        {5, ""},           // present, with no text
        {65535, "ostatni"},
        {0, std::nullopt},
        {6, std::nullopt},
        {65536, std::nullopt},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Library->String(Case.Id), Case.Expected) << Case.Id;

    // The module keeps long texts whole; the 200-character limit belongs to the lookups.
    const auto Long = Library->String(4);
    ASSERT_TRUE(Long.has_value());
    EXPECT_EQ(Long->size(), 375u); // 25 x "gęślą jaźń": 10 characters in 15 bytes
}

TEST(ResourceLibrary, FixtureModuleGivesItsPictureAsBmp)
{
    const auto Library = LoadResourceLibrary("VedoFixture.dll", BinFolder());
    const auto Picture = Library->Picture(1);
    ASSERT_TRUE(Picture.has_value());
    ASSERT_GE(Picture->size(), 54u);
    EXPECT_EQ((*Picture)[0], 'B');
    EXPECT_EQ((*Picture)[1], 'M');
    EXPECT_EQ(LittleEndian32(*Picture, 2), Picture->size()); // the file size of the header
    EXPECT_EQ(LittleEndian32(*Picture, 18), 8u);             // the fixture picture is 8 x 6
    EXPECT_EQ(LittleEndian32(*Picture, 22), 6u);
    // 24 bits a pixel, rows of 8 x 3 bytes (no padding), bottom row first, blue-green-red:
    // the left half of the picture is red, the right half blue.
    ASSERT_EQ((*Picture)[28], 24);
    const size_t Pixels = LittleEndian32(*Picture, 10);
    ASSERT_EQ(Picture->size(), Pixels + 6 * 24);
    const std::vector<uint8_t> Red{0x00, 0x00, 0xFF}, Blue{0xFF, 0x00, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(Picture->begin() + Pixels, Picture->begin() + Pixels + 3), Red);
    EXPECT_EQ(std::vector<uint8_t>(Picture->begin() + Pixels + 21, Picture->begin() + Pixels + 24), Blue);

    EXPECT_FALSE(Library->Picture(2).has_value());
    EXPECT_FALSE(Library->Picture(0).has_value());
}

// The exported C function itself: the buffer is never filled with half a character.
TEST(ResourceLibrary, StringExportCutsOnlyBetweenCharacters)
{
    void* Handle = dlopen((BinFolder() / "VedoFixture.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(Handle, nullptr) << dlerror();
    auto StringFunc = reinterpret_cast<TVedoResourceStringFunc>(dlsym(Handle, VEDO_RESOURCE_STRING_SYMBOL));
    auto PictureFunc = reinterpret_cast<TVedoResourcePictureFunc>(dlsym(Handle, VEDO_RESOURCE_PICTURE_SYMBOL));
    ASSERT_NE(StringFunc, nullptr);
    ASSERT_NE(PictureFunc, nullptr);

    EXPECT_EQ(StringFunc(2, nullptr, 0), 7); // "Łódź": Ł 2, ó 2, d 1, ź 2 bytes
    const struct
    {
        int Size;
        const char* Expected;
    } Cases[] = {
        {1, ""}, {2, ""}, {3, "Ł"}, {4, "Ł"}, {5, "Łó"}, {6, "Łód"}, {7, "Łód"}, {8, "Łódź"}, {64, "Łódź"},
    };
    for (const auto& Case : Cases)
    {
        char Buffer[64];
        std::memset(Buffer, 'x', sizeof Buffer);
        EXPECT_EQ(StringFunc(2, Buffer, Case.Size), 7) << Case.Size;
        EXPECT_STREQ(Buffer, Case.Expected) << Case.Size;
        EXPECT_EQ(Buffer[std::strlen(Case.Expected) + 1], 'x') << "wrote past the terminator, size " << Case.Size;
    }
    char Untouched[4] = "abc";
    EXPECT_EQ(StringFunc(6, Untouched, 4), -1);
    EXPECT_STREQ(Untouched, "abc");

    const unsigned char* Data = nullptr;
    unsigned long Size = 0;
    EXPECT_EQ(PictureFunc(1, &Data, &Size), 1);
    EXPECT_NE(Data, nullptr);
    EXPECT_EQ(Size, 198u); // 54 header bytes + 6 rows x 24 bytes
    EXPECT_EQ(PictureFunc(9, &Data, &Size), 0);
    dlclose(Handle);
}

TEST(ResourceLibrary, EveryModuleOfTheProgramsLoads)
{
    for (const char* Name : {"VedoDlgPL.dll", "VedoDlgEN.dll", "VedoStrPL.dll", "VedoStrEN.dll", "VedoBmp.dll", "ErrBmp.dll"})
    {
        std::unique_ptr<TResourceLibrary> Library;
        EXPECT_NO_THROW(Library = LoadResourceLibrary(Name, BinFolder())) << Name;
        if (Library)
        {
            EXPECT_EQ(Library->Name(), ModuleFileName(Name));
        }
    }
}

TEST(ResourceLibrary, ModuleIsClosedWithItsObject)
{
    const fs::path Path = BinFolder() / "VedoFixture.so";
    auto Library = LoadResourceModule(Path);
    void* Probe = dlopen(Path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(Probe, nullptr) << "the module is not loaded";
    dlclose(Probe);
    Library.reset();
    Probe = dlopen(Path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(Probe, nullptr) << "the module stayed loaded";
    if (Probe)
        dlclose(Probe);
}

TEST(ResourceLibrary, FailuresNameThePathAndTheReason)
{
    const fs::path Folder = fs::temp_directory_path() / ("vedo-resource-test-" + std::to_string(getpid()));
    fs::create_directories(Folder);
    {
        std::ofstream(Folder / "Broken.so") << "not a shared object";
    }

    // A missing file.
    const std::string Missing = ErrorText([&] { LoadResourceLibrary("VedoNone.dll", Folder); });
    EXPECT_NE(Missing.find((Folder / "VedoNone.so").string()), std::string::npos) << Missing;
    EXPECT_NE(Missing.find("No such file"), std::string::npos) << Missing;

    // A file that is no shared object.
    const std::string Broken = ErrorText([&] { LoadResourceModule(Folder / "Broken.so"); });
    EXPECT_NE(Broken.find((Folder / "Broken.so").string()), std::string::npos) << Broken;

    // A shared object without the exports: the C++ run-time library this test runs with.
    Dl_info Info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&std::terminate), &Info), 0);
    ASSERT_NE(Info.dli_fname, nullptr);
    const std::string NoExports = ErrorText([&] { LoadResourceModule(Info.dli_fname); });
    EXPECT_NE(NoExports.find(Info.dli_fname), std::string::npos) << NoExports;
    EXPECT_NE(NoExports.find(VEDO_RESOURCE_STRING_SYMBOL), std::string::npos) << NoExports;

    fs::remove_all(Folder);
}

// A bare file name is taken from the current folder, never from the system's library path.
TEST(ResourceLibrary, BareFileNameMeansTheCurrentFolder)
{
    const fs::path Saved = fs::current_path();
    fs::current_path(BinFolder());
    EXPECT_NO_THROW(LoadResourceModule("VedoFixture.so"));
    // libm lies on the system's library path but not here.
    const std::string Text = ErrorText([] { LoadResourceModule("libm.so.6"); });
    EXPECT_NE(Text.find("libm.so.6"), std::string::npos) << Text;
    fs::current_path(Saved);
}

TEST(ResourceLibrary, MemoryLibraryServesItsMaps)
{
    TMemoryLibrary Library("VedoStrEN.so");
    Library.Strings[7] = "Bolt";
    Library.Pictures[3] = {'B', 'M'};
    EXPECT_EQ(Library.Name(), "VedoStrEN.so");
    EXPECT_EQ(Library.String(7), "Bolt");
    EXPECT_FALSE(Library.String(8).has_value());
    EXPECT_EQ(Library.Picture(3), (std::vector<uint8_t>{'B', 'M'}));
    EXPECT_FALSE(Library.Picture(7).has_value());
}

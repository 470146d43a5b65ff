// What a module's registration writes into the registry file, and that removing it takes
// exactly that away again.
#include "TempRegistry.h"

#include "vcom/Server.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

using namespace vcom;
namespace fs = std::filesystem;

struct IThing : IDispatch
{
    static constexpr IID IID_ = MakeGuid("{3C2B1A09-8F7E-4D6C-9B5A-4E3D2C1B0A99}");

protected:
    ~IThing() = default;
};
class Thing final : public CoClass<Thing, IThing>
{
};

const ClassEntry Map[] = {
    {MakeGuid("{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}"), "Test.Thing", "Thing Class", &FactoryOf<Thing>},
    {MakeGuid("{1A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}"), "Test.Other", "Other Class", &FactoryOf<Thing>},
};
const TypeLibrary Library{MakeGuid("{7275AB6D-8A2B-442B-A1ED-CC59636BECC9}"), "1.0", "Test 1.0 Type Library"};

const char* const ThingEntries = R"([Test.Thing.1]
@=Thing Class
CLSID={0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}
[Test.Thing]
@=Thing Class
CLSID={0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}
CurVer=Test.Thing.1
[CLSID\{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}]
@=Thing Class
ProgID=Test.Thing.1
VersionIndependentProgID=Test.Thing
[CLSID\{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}\Programmable]
[CLSID\{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}\InprocServer32]
@=Server.so
ThreadingModel=Apartment
[CLSID\{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}\TypeLib]
@={7275AB6D-8A2B-442B-A1ED-CC59636BECC9}
)";

TEST(VcomRegistration, OneSectionAKeyWithTheModuleBesideTheFileByName)
{
    test::TempRegistry Registry;
    ASSERT_EQ(RegisterModule(std::span(Map, 1), Library, Registry.Folder / "Server.so"), S_OK);
    EXPECT_EQ(Registry.Text(), std::string(ThingEntries) +
                                   "[TypeLib\\{7275AB6D-8A2B-442B-A1ED-CC59636BECC9}\\1.0]\n@=Test 1.0 Type Library\n"
                                   "[TypeLib\\{7275AB6D-8A2B-442B-A1ED-CC59636BECC9}\\1.0\\0\\linux]\n@=Server.so\n");
    // Registering again changes nothing.
    const std::string Once = Registry.Text();
    ASSERT_EQ(RegisterModule(std::span(Map, 1), Library, Registry.Folder / "Server.so"), S_OK);
    EXPECT_EQ(Registry.Text(), Once);
    CLSID Id;
    EXPECT_EQ(CLSIDFromProgID("Test.Thing.1", &Id), S_OK);
    EXPECT_EQ(Id, Map[0].Clsid);
}

TEST(VcomRegistration, AModuleElsewhereIsNamedByItsFullPath)
{
    test::TempRegistry Registry;
    const fs::path Elsewhere = Registry.Folder / "sub" / "Server.so";
    ASSERT_EQ(RegisterModule(Map, Library, Elsewhere), S_OK);
    const std::string Text = Registry.Text();
    EXPECT_NE(Text.find("\\InprocServer32]\n@=" + Elsewhere.string() + "\n"), std::string::npos) << Text;
}

// Another server's entries, the shared CLSID root and comments stay byte for byte.
TEST(VcomRegistration, UnregisteringLeavesTheFileAsItWas)
{
    test::TempRegistry Registry;
    const std::string Foreign = "; written by hand\n[Other.Server]\n@=Other\nCLSID={99999999-0000-0000-0000-000000000001}\n"
                                "[CLSID]\n[CLSID\\{99999999-0000-0000-0000-000000000001}\\InprocServer32]\n@=/opt/Other.so\n"
                                "[TypeLib\\{99999999-0000-0000-0000-000000000002}\\1.0]\n@=Other Library\n\n";
    Registry.Write(Foreign);
    ASSERT_EQ(RegisterModule(Map, Library, Registry.Folder / "Server.so"), S_OK);
    EXPECT_NE(Registry.Text(), Foreign);
    ASSERT_EQ(UnregisterModule(Map, Library), S_OK);
    EXPECT_EQ(Registry.Text(), Foreign);
    // Nothing of ours left: unregistering again writes nothing.
    ASSERT_EQ(UnregisterModule(Map, Library), S_OK);
    EXPECT_EQ(Registry.Text(), Foreign);
}

// A registry that cannot be written: SELFREG_E_CLASS naming the file, the old file as it was
// and no temporary file left behind.
TEST(VcomRegistration, AnUnwritableRegistryIsRefused)
{
    test::TempRegistry Registry;
    // A path below a plain file cannot be written by anyone, root included.
    std::ofstream(Registry.Folder / "plain") << "x";
    const fs::path Below = Registry.Folder / "plain" / "ComRegistry.ini";
    ::setenv("VEDO_COM_REGISTRY", Below.c_str(), 1);
    EXPECT_EQ(RegisterModule(Map, Library, Registry.Folder / "Server.so"), SELFREG_E_CLASS);
    EXPECT_NE(TakeErrorText().find("cannot register into " + Below.string()), std::string::npos);
    ::setenv("VEDO_COM_REGISTRY", Registry.File.c_str(), 1);
}

TEST(VcomRegistration, AReadOnlyFolderKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    test::TempRegistry Registry;
    Registry.Write("[Kept]\nA=1\n");
    fs::permissions(Registry.Folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(RegisterModule(Map, Library, Registry.Folder / "Server.so"), SELFREG_E_CLASS);
    fs::permissions(Registry.Folder, fs::perms::owner_all);
    EXPECT_EQ(Registry.Text(), "[Kept]\nA=1\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(Registry.Folder), fs::directory_iterator()), 1);
}

} // namespace

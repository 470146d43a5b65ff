#include "GlobalsFixture.h"

#include "Global.h"
#include "Stream.h"
#include "Unit.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Repeat(const std::string& Text, int Times)
{
    std::string Out;
    for (int I = 0; I < Times; ++I)
        Out += Text;
    return Out;
}

std::string ReadWhole(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}

// A fresh folder of its own for one test, removed afterwards.
class TTemporaryFolder
{
public:
    explicit TTemporaryFolder(const std::string& Tag)
        : Path(fs::temp_directory_path() / ("vedo-global-" + Tag + "-" + std::to_string(getpid())))
    {
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    ~TTemporaryFolder() { fs::remove_all(Path); }
    const fs::path Path;
};

} // namespace

class GlobalTest : public TGlobalsFixture
{
};

TEST_F(GlobalTest, LookupsReadTheirOwnLibrary)
{
    EXPECT_EQ(LoadWorkString(1), "");
    EXPECT_EQ(LoadNoteString(1), "");

    auto Work = std::make_unique<TMemoryLibrary>("VedoStrEN.so");
    Work->Strings[1] = "Bolt edge distance is too small";
    WorkStringsLib = std::move(Work);
    EXPECT_EQ(LoadWorkString(1), "Bolt edge distance is too small");
    EXPECT_EQ(LoadNoteString(1), ""); // the report library is not loaded
    EXPECT_EQ(LoadWorkString(2), ""); // an id the library lacks

    auto Note = std::make_unique<TMemoryLibrary>("VedoStrPL.so");
    Note->Strings[1] = "Odległość śruby od krawędzi jest za mała";
    NoteStringsLib = std::move(Note);
    EXPECT_EQ(LoadNoteString(1), "Odległość śruby od krawędzi jest za mała");
    EXPECT_EQ(LoadWorkString(1), "Bolt edge distance is too small");
}

TEST_F(GlobalTest, LookupsCutTo200Characters)
{
    const struct
    {
        const char* Label;
        std::string Text;
        std::string Expected;
    } Cases[] = {
        {"ASCII", std::string(250, 'a'), std::string(200, 'a')},
        {"exactly 200", Repeat("ż", 200), Repeat("ż", 200)},
        {"two-byte letters", Repeat("ą", 250), Repeat("ą", 200)},      // 400 bytes, not 200
        {"three-byte signs", Repeat("≥", 201), Repeat("≥", 200)},     // 600 bytes
        {"four-byte signs", Repeat("\U0001D6FC", 250), Repeat("\U0001D6FC", 200)},
        {"mixed at the cut", std::string(199, 'a') + "źb", std::string(199, 'a') + "ź"},
    };
    auto Library = std::make_unique<TMemoryLibrary>();
    uint16_t Id = 10;
    for (const auto& Case : Cases)
        Library->Strings[Id++] = Case.Text;
    WorkStringsLib = std::move(Library);
    Id = 10;
    for (const auto& Case : Cases)
        EXPECT_EQ(LoadWorkString(Id++), Case.Expected) << Case.Label;
}

// The fixture module's text 4 is 25 x "gęślą jaźń" (10 characters, 15 bytes each).
TEST_F(GlobalTest, LongPolishTextFromAModuleComesBackAs200Characters)
{
    NoteStringsLib = LoadResourceLibrary("VedoFixture.dll", ProgramFolder());
    const std::string Text = LoadNoteString(4);
    EXPECT_EQ(Text, Repeat("gęślą jaźń", 20));
    EXPECT_EQ(Text.size(), 300u);
    EXPECT_EQ(LoadNoteString(1), "Zażółć gęślą jaźń");
    EXPECT_EQ(LoadNoteString(6), "");
}

TEST_F(GlobalTest, FormatInUnitsNeedsTheUnits)
{
    EXPECT_EQ(FormatInUnits(qForce, 12500), "");
    Units = std::make_unique<TUnit>();
    EXPECT_EQ(FormatInUnits(qForce, 12500), "12.50"); // 12500 N in kN with two decimals, no label
}

TEST_F(GlobalTest, IfThenStrChooses)
{
    EXPECT_EQ(IfThenStr(false, "a", "b"), "b");
    EXPECT_EQ(IfThenStr(true, "a", "b"), "a");
}

TEST_F(GlobalTest, LogoTakesTheFixedName)
{
    const struct
    {
        const char* Chosen;
        const char* Expected;
    } Cases[] = {
        {"/home/anna/firm.png", "Logo.png"},
        {"/home/anna/Note.html", "Logo.html"}, // can never replace the report
        {"C-logo.tar.JPG", "Logo.JPG"},
        {"/home/anna/logo", "Logo"},
        {"/home/an.na/logo", "Logo"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(LogoFileName(Case.Chosen), Case.Expected) << Case.Chosen;
}

TEST_F(GlobalTest, Folders)
{
    const fs::path Program = ProgramFolder();
    EXPECT_TRUE(Program.is_absolute());
    EXPECT_TRUE(fs::exists(Program / "VedoFixture.so")); // the tests lie beside the modules

    TEnvironmentScope Home("HOME", "/home/anna");
    EXPECT_EQ(DefaultNotesDir(), fs::path("/home/anna/VedoNotes"));
}

TEST_F(GlobalTest, DesktopExecQuotesTheProgramPath)
{
    // Quoting first (\ before " ` $ \), then the key file's escaping doubles every backslash.
    const struct
    {
        const char* Program;
        const char* Expected;
    } Cases[] = {
        {"/usr/bin/quorlin", R"("/usr/bin/quorlin" %f)"},
        {R"(/opt/Vedo apps/Qu"orlin)", R"("/opt/Vedo apps/Qu\\"orlin" %f)"},
        {"/opt/$HOME/`x`", R"("/opt/\\$HOME/\\`x\\`" %f)"},
        {R"(/opt/a\b)", R"("/opt/a\\\\b" %f)"},
        {"/opt/100%/quorlin", R"("/opt/100%%/quorlin" %f)"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(DesktopExecLine(Case.Program), Case.Expected) << Case.Program;
}

TEST_F(GlobalTest, RegisterFileTypeWritesTheFreedesktopFiles)
{
    TTemporaryFolder Data("xdg");
    TEnvironmentScope Xdg("XDG_DATA_HOME", Data.Path.string());
    const fs::path Package = Data.Path / "mime/packages/vedo-quorlin.xml";
    const fs::path Entry = Data.Path / "applications/vedo-quorlin.desktop";
    const std::string Program = R"(/opt/Vedo apps/Qu"orlin)";

    RegisterFileType("qrn", "Quorlin", Program, Program + ",0");
    const std::string FirstPackage = ReadWhole(Package);
    const std::string FirstEntry = ReadWhole(Entry);
    EXPECT_EQ(FirstPackage, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                            "  <mime-type type=\"application/x-vedo-quorlin\">\n"
                            "    <comment>Quorlin</comment>\n"
                            "    <glob pattern=\"*.qrn\"/>\n"
                            "  </mime-type>\n"
                            "</mime-info>\n");
    EXPECT_EQ(FirstEntry, "[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Quorlin\n"
                          "Exec=\"/opt/Vedo apps/Qu\\\\\"orlin\" %f\n"
                          "MimeType=application/x-vedo-quorlin;\n"
                          "Icon=/opt/Vedo apps/Qu\"orlin\n");

    fs::remove(Package);
    fs::remove(Entry);
    RegisterFileType(".qrn", "Quorlin", Program, Program + ",0");
    EXPECT_EQ(ReadWhole(Package), FirstPackage);
    EXPECT_EQ(ReadWhole(Entry), FirstEntry);
}

TEST_F(GlobalTest, RegisterFileTypeWithoutXdgDataHomeUsesTheHomeFolder)
{
    TTemporaryFolder HomeFolder("home");
    TEnvironmentScope Home("HOME", HomeFolder.Path.string());
    TEnvironmentScope Xdg("XDG_DATA_HOME", "relative/is/ignored");
    RegisterFileType("qrn", "Quorlin", "/usr/bin/quorlin", "/usr/bin/quorlin,0");
    EXPECT_TRUE(fs::exists(HomeFolder.Path / ".local/share/mime/packages/vedo-quorlin.xml"));
    EXPECT_TRUE(fs::exists(HomeFolder.Path / ".local/share/applications/vedo-quorlin.desktop"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "relative"));
}

TEST_F(GlobalTest, RegisterFileTypeFailuresKeepWhatWasWritten)
{
    TTemporaryFolder Data("fail");

    // The data home is a file: nothing can be written.
    {
        std::ofstream(Data.Path / "file") << "x";
        TEnvironmentScope Xdg("XDG_DATA_HOME", (Data.Path / "file").string());
        EXPECT_THROW(RegisterFileType("qrn", "Quorlin", "/usr/bin/quorlin", ""), FileStreamError);
    }
    // "applications" is a file: the MIME package is written and stays.
    {
        const fs::path Home = Data.Path / "data";
        fs::create_directories(Home);
        std::ofstream(Home / "applications") << "x";
        TEnvironmentScope Xdg("XDG_DATA_HOME", Home.string());
        try
        {
            RegisterFileType("qrn", "Quorlin", "/usr/bin/quorlin", "");
            ADD_FAILURE() << "no FileStreamError";
        }
        catch (const FileStreamError& Error)
        {
            EXPECT_NE(std::string(Error.what()).find((Home / "applications").string()), std::string::npos)
                << Error.what();
        }
        EXPECT_TRUE(fs::exists(Home / "mime/packages/vedo-quorlin.xml"));
    }
    // A type name that would leave its folder is refused before anything is written.
    {
        const fs::path Home = Data.Path / "name";
        TEnvironmentScope Xdg("XDG_DATA_HOME", Home.string());
        EXPECT_THROW(RegisterFileType("qrn", "../Quorlin", "/usr/bin/quorlin", ""), std::invalid_argument);
        EXPECT_FALSE(fs::exists(Home));
    }
}

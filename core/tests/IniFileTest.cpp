#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "IniFile.h"

namespace fs = std::filesystem;

namespace {

class TIniFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Folder = fs::temp_directory_path() / ("vedo-ini-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        std::error_code Ignored;
        fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::add, Ignored);
        fs::remove_all(Folder, Ignored);
    }
    fs::path Write(const std::string& Text)
    {
        const fs::path File = Folder / "Vedo.ini";
        std::ofstream(File, std::ios::binary) << Text;
        return File;
    }
    static std::string Read(const fs::path& File)
    {
        std::ifstream Stream(File, std::ios::binary);
        std::ostringstream Text;
        Text << Stream.rdbuf();
        return Text.str();
    }
    fs::path Folder;
};

TEST(IniFileParse, Integers)
{
    struct TCase
    {
        const char* Text;
        std::optional<int32_t> Value;
    };
    const TCase Cases[] = {
        {"31", 31},
        {" 31 ", 31},
        {"$1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-7", -7},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FFFFFFFF", -1},        // the 32 bits of the value, as colours are stored
        {"$00D9D9D9", 0xD9D9D9},
        {"2147483648", std::nullopt}, // out of range is no integer
        {"$123456789", std::nullopt}, // nine hex digits
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"1.5", std::nullopt},
        {"12abc", std::nullopt},
        {"-", std::nullopt},
        {"3 1", std::nullopt},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(TIniFile::ParseInteger(Case.Text), Case.Value) << '"' << Case.Text << '"';
}

TEST_F(TIniFileTest, MissingFileReadsDefaults)
{
    TIniFile Ini(Folder / "absent.ini");
    EXPECT_EQ(Ini.ReadError(), "");
    EXPECT_EQ(Ini.ReadInteger("Lang", "Work", 5), 5);
    EXPECT_TRUE(Ini.ReadBool("RangeNote", "IsDraw", true));
    EXPECT_FALSE(Ini.ReadString("Lang", "Work").has_value());
    EXPECT_EQ(Ini.Text(), "");
}

TEST_F(TIniFileTest, NamesIgnoreCaseValuesAreTrimmedAndBooleansAreNonZero)
{
    TIniFile Ini(Write("[lang]\r\n  WORK =  1  \r\nnote=abc\n[RangeNote]\nIsDraw=2\nIsData=0\nIsLoads=\n"
                       "[Calculate]\nCode=$1F\n[calculate]\nCode=4\n"));
    EXPECT_EQ(Ini.ReadInteger("Lang", "Work", 0), 1);
    EXPECT_EQ(Ini.ReadString("LANG", "work"), "1");
    EXPECT_EQ(Ini.ReadInteger("Lang", "Note", 9), 9); // "abc" is no integer
    EXPECT_TRUE(Ini.ReadBool("RangeNote", "IsDraw", false)); // 2 is true
    EXPECT_FALSE(Ini.ReadBool("RangeNote", "IsData", true));
    EXPECT_TRUE(Ini.ReadBool("RangeNote", "IsLoads", true)); // "" gives the default
    EXPECT_EQ(Ini.ReadInteger("Calculate", "Code", 0), 31);  // the first section counts
    // A key of another section does not leak.
    EXPECT_EQ(Ini.ReadInteger("RangeNote", "Work", 7), 7);
}

TEST_F(TIniFileTest, WritesKeepForeignLinesAndAppendNewSectionsInOrder)
{
    const fs::path File = Write("; written by hand\n[Other]\nColour=red\n\n[Lang]\nwork=0\nExtra=x\n\n[Tail]\nA=1\n");
    TIniFile Ini(File);
    Ini.WriteInteger("Lang", "Work", 1);    // replaced in place, the file's spelling kept
    Ini.WriteInteger("Lang", "Note", 1);    // after the section's last key, before the blank line
    Ini.WriteInteger("Calculate", "Code", 1);
    Ini.WriteBool("RangeNote", "IsDraw", false);
    Ini.WriteInteger("Calculate", "Extra", -3);
    Ini.UpdateFile();
    EXPECT_EQ(Read(File), "; written by hand\n[Other]\nColour=red\n\n[Lang]\nwork=1\nExtra=x\nNote=1\n\n[Tail]\nA=1\n"
                          "[Calculate]\nCode=1\nExtra=-3\n[RangeNote]\nIsDraw=0\n");
    // No temporary file stays beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
    TIniFile Again(File);
    EXPECT_EQ(Again.ReadInteger("lang", "WORK", 0), 1);
    EXPECT_EQ(Again.ReadInteger("Calculate", "Extra", 0), -3);
}

// A folder in place of the file fails the read and the rename for every user, root too.
TEST_F(TIniFileTest, AFolderInPlaceOfTheFileReadsEmptyAndIsNotReplaced)
{
    const fs::path Blocked = Folder / "blocked.ini";
    fs::create_directories(Blocked / "inside");
    TIniFile Ini(Blocked);
    EXPECT_NE(Ini.ReadError(), "");
    EXPECT_EQ(Ini.ReadInteger("Lang", "Work", 0), 0);
    Ini.WriteInteger("Lang", "Work", 1);
    EXPECT_THROW(Ini.UpdateFile(), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(Blocked / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1); // no temporary
}

TEST_F(TIniFileTest, DeniedPermissionsReadEmptyAndKeepTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads and writes regardless of permissions";
    const fs::path File = Write("[Lang]\nWork=0\n");
    TIniFile Ini(File);
    Ini.WriteInteger("Lang", "Work", 1);
    fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(Ini.UpdateFile(), std::runtime_error);
    fs::permissions(Folder, fs::perms::owner_all);
    EXPECT_EQ(Read(File), "[Lang]\nWork=0\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);

    fs::permissions(File, fs::perms::none);
    TIniFile Unreadable(File);
    EXPECT_NE(Unreadable.ReadError(), "");
    EXPECT_EQ(Unreadable.ReadInteger("Lang", "Work", 5), 5);
}

} // namespace

namespace {

// Sections in file order, each once whatever its spelling; a section without keys is listed,
// survives a write of another key and takes its first key right under its header.
TEST_F(TIniFileTest, SectionNamesInFileOrderWithEmptySectionsKept)
{
    TIniFile Ini(Write("; head\n[Empty]\n[Main]\nA=1\n\n[other]\nB=2\n[MAIN]\nC=3\n[Last]\n"));
    EXPECT_EQ(Ini.ReadSections(), (std::vector<std::string>{"Empty", "Main", "other", "Last"}));
    Ini.WriteString("Other", "B", "5");
    Ini.UpdateFile();
    EXPECT_EQ(Read(Ini.FileName()), "; head\n[Empty]\n[Main]\nA=1\n\n[other]\nB=5\n[MAIN]\nC=3\n[Last]\n");
    Ini.WriteString("Empty", "K", "v");
    EXPECT_EQ(Ini.Text(), "; head\n[Empty]\nK=v\n[Main]\nA=1\n\n[other]\nB=5\n[MAIN]\nC=3\n[Last]\n");
    EXPECT_TRUE(TIniFile(Folder / "None.ini").ReadSections().empty());
}

// Erasing takes the header and everything under it up to the next section, every header of
// that name; an unknown section changes nothing.
TEST_F(TIniFileTest, EraseSectionRemovesItsLinesOnly)
{
    const std::string Text = "; head\n[Main]\nA=1\n; about B\nB=2\n\n[Other]\nX=9\n[main]\nC=3\n[Empty]\n";
    const struct
    {
        const char* Section;
        const char* Left;
    } Cases[] = {
        {"MAIN", "; head\n[Other]\nX=9\n[Empty]\n"},
        {"Other", "; head\n[Main]\nA=1\n; about B\nB=2\n\n[main]\nC=3\n[Empty]\n"},
        {"Empty", "; head\n[Main]\nA=1\n; about B\nB=2\n\n[Other]\nX=9\n[main]\nC=3\n"},
        {"Missing", "; head\n[Main]\nA=1\n; about B\nB=2\n\n[Other]\nX=9\n[main]\nC=3\n[Empty]\n"},
    };
    for (const auto& Case : Cases) {
        TIniFile Ini(Write(Text));
        Ini.EraseSection(Case.Section);
        EXPECT_EQ(Ini.Text(), Case.Left) << Case.Section;
        EXPECT_FALSE(Ini.ReadString(Case.Section, "A").has_value()) << Case.Section;
    }
    TIniFile Ini(Write(Text));
    Ini.EraseSection("Main");
    Ini.WriteInteger("Main", "A", 7);
    EXPECT_EQ(Ini.ReadSections(), (std::vector<std::string>{"Other", "Empty", "Main"}));
    EXPECT_EQ(Ini.ReadInteger("Main", "A", 0), 7);
}

// A section with no key is added once, at the end, whatever the spelling it is asked in;
// names with backslashes (registry key paths) are plain names.
TEST_F(TIniFileTest, WriteSectionAddsAKeylessHeaderOnce)
{
    TIniFile Ini(Write("[A]\nX=1\n"));
    Ini.WriteSection("CLSID\\{1}\\Programmable");
    Ini.WriteSection("clsid\\{1}\\programmable");
    Ini.WriteSection("a");
    Ini.WriteString("B", "Y", "2");
    Ini.UpdateFile();
    EXPECT_EQ(Read(Ini.FileName()), "[A]\nX=1\n[CLSID\\{1}\\Programmable]\n[B]\nY=2\n");
    EXPECT_EQ(TIniFile(Ini.FileName()).ReadSections(), (std::vector<std::string>{"A", "CLSID\\{1}\\Programmable", "B"}));
}

} // namespace

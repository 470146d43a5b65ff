// What OK keeps of the project-information dialog, on temporary folders.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ProjectInfoCommit.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& File, const std::string& Bytes)
{
    fs::create_directories(File.parent_path());
    std::ofstream(File, std::ios::binary) << Bytes;
}

std::string ReadFile(const fs::path& File)
{
    std::ifstream In(File, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

class ProjectInfoCommitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Root = fs::temp_directory_path() /
               ("vedo-projinfo-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Root);
        Notes = Root / "notes";
        WriteFile(Notes / "Note.html", "report");
        WriteFile(Notes / "Logo.bmp", "old logo");
        WriteFile(Root / "pictures" / "firm.png", "new png");
        Old.LogoExist = true;
        Old.Logo = "Logo.bmp";
        Old.Office = "old office";
    }
    void TearDown() override { fs::remove_all(Root); }

    TProjectInfoEdits Ticked(const fs::path& Picked) const
    {
        TProjectInfoEdits E;
        E.LogoTicked = true;
        E.Picked = Picked;
        E.Office = "Biuro A";
        E.Investor = "Inwestor B";
        E.ProjectName = "Hala C";
        E.Designer = "Projektant D";
        E.Verified = "Sprawdzający E";
        return E;
    }

    fs::path Root, Notes;
    TProjectInfo Old;
};

} // namespace

TEST_F(ProjectInfoCommitTest, LogoOutcomes)
{
    struct TCase
    {
        const char* Name;
        bool Ticked;
        const char* Picked; // below Root; "" none
        const char* OldLogo;
        bool LogoExist;
        const char* Logo;
        bool Copied;
    };
    const TCase Cases[] = {
        {"new pick", true, "pictures/firm.png", "Logo.bmp", true, "Logo.png", true},
        {"pick already the folder's logo", true, "notes/Logo.bmp", "Logo.bmp", true, "Logo.bmp", false},
        {"tick without a pick keeps the logo", true, "", "Logo.bmp", true, "Logo.bmp", false},
        {"tick without a pick and no logo", true, "", "", false, "", false},
        {"untick keeps the name, shows none", false, "pictures/firm.png", "Logo.bmp", false, "Logo.bmp", false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        fs::remove(Notes / "Logo.png");
        TProjectInfo Before = Old;
        Before.Logo = Case.OldLogo;
        TProjectInfoEdits Edits = Ticked(*Case.Picked ? Root / Case.Picked : fs::path());
        Edits.LogoTicked = Case.Ticked;

        const TProjectInfoCommit Made = CommitProjectInfo(Before, Edits, Notes);
        EXPECT_FALSE(Made.Failed);
        EXPECT_EQ(Made.Info.LogoExist, Case.LogoExist);
        EXPECT_EQ(Made.Info.Logo, Case.Logo);
        EXPECT_EQ(Made.Copied, Case.Copied);
        EXPECT_EQ(fs::exists(Notes / "Logo.png"), Case.Copied);
        if (Case.Copied)
        {
            EXPECT_EQ(ReadFile(Notes / "Logo.png"), "new png");
        }
        EXPECT_EQ(ReadFile(Notes / "Logo.bmp"), "old logo");
        EXPECT_EQ(ReadFile(Notes / "Note.html"), "report");
        EXPECT_EQ(Made.Info.Office, "Biuro A");
        EXPECT_EQ(Made.Info.Investor, "Inwestor B");
        EXPECT_EQ(Made.Info.ProjectName, "Hala C");
        EXPECT_EQ(Made.Info.Designer, "Projektant D");
        EXPECT_EQ(Made.Info.Verified, "Sprawdzający E");
    }
}

TEST_F(ProjectInfoCommitTest, APickNamedLikeTheReportNeverReplacesIt)
{
    WriteFile(Root / "elsewhere" / "Note.html", "not a report");
    const TProjectInfoCommit Made = CommitProjectInfo(Old, Ticked(Root / "elsewhere" / "Note.html"), Notes);
    ASSERT_FALSE(Made.Failed);
    EXPECT_EQ(Made.Info.Logo, "Logo.html");
    EXPECT_EQ(ReadFile(Notes / "Note.html"), "report");
}

TEST_F(ProjectInfoCommitTest, ACopyThatFailsKeepsTheOldRecord)
{
    struct TCase
    {
        const char* Name;
        fs::path Folder;
        fs::path Picked;
    };
    // A folder below a plain file can be created by nobody, root included.
    WriteFile(Root / "plain", "x");
    const TCase Cases[] = {
        {"folder cannot be made", Root / "plain" / "notes", Root / "pictures" / "firm.png"},
        {"pick vanished", Notes, Root / "pictures" / "gone.png"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TProjectInfoCommit Made = CommitProjectInfo(Old, Ticked(Case.Picked), Case.Folder);
        EXPECT_TRUE(Made.Failed);
        EXPECT_EQ(Made.FailedPath, Case.Picked.string());
        EXPECT_FALSE(Made.Reason.empty());
        EXPECT_TRUE(Made.Info.LogoExist);
        EXPECT_EQ(Made.Info.Logo, "Logo.bmp");
        EXPECT_EQ(Made.Info.Office, "old office");
    }
    EXPECT_FALSE(fs::exists(Notes / "Logo.png"));
}

TEST_F(ProjectInfoCommitTest, AMissingReportFolderIsCreated)
{
    const fs::path Fresh = Root / "fresh" / "notes";
    const TProjectInfoCommit Made = CommitProjectInfo(Old, Ticked(Root / "pictures" / "firm.png"), Fresh);
    ASSERT_FALSE(Made.Failed) << Made.Reason;
    EXPECT_EQ(ReadFile(Fresh / "Logo.png"), "new png");
}

namespace {

// A link planted in the report folder at the logo's name is replaced by the copy; the file it
// pointed to stays as it was.
TEST_F(ProjectInfoCommitTest, APlantedLinkAtTheLogosNameIsNeverWrittenThrough)
{
    WriteFile(Root / "pictures" / "firm.png", "new logo");
    WriteFile(Root / "outside" / "precious.png", "precious");
    fs::create_directories(Notes);
    fs::create_symlink(Root / "outside" / "precious.png", Notes / "Logo.png");
    const TProjectInfoCommit Made = CommitProjectInfo(Old, Ticked(Root / "pictures" / "firm.png"), Notes);
    ASSERT_FALSE(Made.Failed) << Made.Reason;
    EXPECT_EQ(ReadFile(Root / "outside" / "precious.png"), "precious");
    EXPECT_FALSE(fs::is_symlink(Notes / "Logo.png"));
    EXPECT_EQ(ReadFile(Notes / "Logo.png"), "new logo");
}

} // namespace

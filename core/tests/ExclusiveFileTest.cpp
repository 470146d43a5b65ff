#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "ExclusiveFile.h"
#include "Stream.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& Path)
{
    std::ifstream File(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(File), {});
}

// Two writers of one target at once, as two programs sharing a report folder: with a fixed
// temporary name one renamed the other's file away and then failed. Each must succeed every
// time, the target must always be one whole version, and no temporary may be left.
TEST(ExclusiveFile, TwoWritersOfOneTargetNeverFailAndLeaveOneWholeFile)
{
    const fs::path Folder = fs::temp_directory_path() / ("vedo-exclusive-" + std::to_string(std::random_device{}()));
    fs::create_directories(Folder);
    const fs::path Target = Folder / "Note.html";
    const std::string Texts[2] = {std::string(20000, 'a'), std::string(30000, 'b')};
    std::atomic<int> Failures{0};
    std::atomic<int> Torn{0};
    auto Writer = [&](int Which) {
        for (int I = 0; I < 300; ++I) {
            try {
                ReplaceFileWith(Target, Texts[Which].data(), Texts[Which].size());
            } catch (const FileStreamError&) {
                ++Failures;
            }
            const std::string Now = ReadText(Target);
            if (Now != Texts[0] && Now != Texts[1])
                ++Torn;
        }
    };
    std::thread First(Writer, 0), Second(Writer, 1);
    First.join();
    Second.join();
    EXPECT_EQ(Failures, 0);
    EXPECT_EQ(Torn, 0);
    std::vector<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(Folder))
        Names.push_back(Entry.path().filename().string());
    EXPECT_EQ(Names, std::vector<std::string>{"Note.html"});
    fs::remove_all(Folder);
}

// Whatever stands at the target: a file is replaced and a link is taken away (what it points to
// stays as it was), both with nothing left beside the new file; a folder is refused and stays
// with its content, and the temporary goes.
TEST(ExclusiveFile, WhatStandsAtTheTargetIsReplacedOrRefused)
{
    const fs::path Folder = fs::temp_directory_path() / ("vedo-exclusive-" + std::to_string(std::random_device{}()));
    const fs::path Outside = Folder / "outside";
    const std::string Text = "new report";
    for (const char* Kind : {"nothing", "file", "link", "folder"}) {
        SCOPED_TRACE(Kind);
        fs::remove_all(Folder);
        fs::create_directories(Folder / "notes");
        fs::create_directories(Outside);
        const fs::path Target = Folder / "notes" / "Note.html";
        const std::string Kept = "precious";
        std::ofstream(Outside / "kept", std::ios::binary) << Kept;
        if (std::string(Kind) == "file")
            std::ofstream(Target, std::ios::binary) << "old report, longer than the new one";
        else if (std::string(Kind) == "link")
            fs::create_symlink(Outside / "kept", Target);
        else if (std::string(Kind) == "folder")
            fs::create_directories(Target / "inside");

        if (std::string(Kind) == "folder") {
            EXPECT_THROW(ReplaceFileWith(Target, Text.data(), Text.size()), FileStreamError);
            EXPECT_TRUE(fs::is_directory(Target / "inside"));
        } else {
            ReplaceFileWith(Target, Text.data(), Text.size());
            EXPECT_FALSE(fs::is_symlink(Target));
            EXPECT_EQ(ReadText(Target), Text);
        }
        EXPECT_EQ(ReadText(Outside / "kept"), Kept);
        std::vector<std::string> Names;
        for (const auto& Entry : fs::directory_iterator(Folder / "notes"))
            Names.push_back(Entry.path().filename().string());
        EXPECT_EQ(Names, std::vector<std::string>{"Note.html"});
    }
    fs::remove_all(Folder);
}

// The temporary never takes over a name that exists, a link least of all.
TEST(ExclusiveFile, TheTemporaryIsNewAndHidden)
{
    const fs::path Folder = fs::temp_directory_path() / ("vedo-exclusive-" + std::to_string(std::random_device{}()));
    fs::create_directories(Folder);
    const TExclusiveTemporary First = CreateExclusiveTemporary(Folder / "a.bmp");
    const TExclusiveTemporary Second = CreateExclusiveTemporary(Folder / "a.bmp");
    EXPECT_NE(First.Path, Second.Path);
    for (const TExclusiveTemporary* T : {&First, &Second}) {
        const std::string Name = T->Path.filename().string();
        EXPECT_EQ(Name.rfind(".a.bmp.", 0), 0u) << Name;
        EXPECT_EQ(Name.size(), std::string(".a.bmp.").size() + 16 + 4) << Name;
        EXPECT_GE(T->Descriptor, 0);
        ::close(T->Descriptor);
    }
    EXPECT_THROW(CreateExclusiveTemporary(Folder / "missing" / "a.bmp"), FileStreamError);
    fs::remove_all(Folder);
}

} // namespace

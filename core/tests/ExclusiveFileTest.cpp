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

// Shared helpers of the splice-model tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "ArchiveBytes.h"
#include "GlobalsFixture.h"
#include "Listing.h"
#include "Mendrit.h"
#include "ProjectFile.h"
#include "Unit.h"

using TBytes = std::vector<uint8_t>;

inline std::unique_ptr<TConnection> MakePN90() { return std::make_unique<TMendritPN90>(); }
inline std::unique_ptr<TConnection> MakeEC3() { return std::make_unique<TMendritEC3>(); }

// The annotated golden listing Name of the test data.
inline std::vector<TListingLine> SpliceListing(const char* Name)
{
    return ReadListingFile(std::filesystem::path(MENDRIT_TEST_DATA_DIR) / Name);
}

// Units present (mm, two decimals) so that message texts carry values; a scratch folder.
class TSpliceFixture : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
        Folder = std::filesystem::temp_directory_path() /
                 ("mendrit-model-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
        TGlobalsFixture::TearDown();
    }

    // The project file of C as SaveProject writes it with default units, preferences and colours.
    TBytes SavedProject(TConnection& C)
    {
        const std::filesystem::path Path = Folder / "saved.mdt";
        TUnit Unit;
        TNotePreferences Notes(Folder);
        TDrawColors Colors;
        SaveProject(Path, Unit, Notes, Colors, C);
        return ReadBytes(Path);
    }

    std::filesystem::path Write(const TBytes& Bytes, const char* Name = "project.mdt")
    {
        const std::filesystem::path Path = Folder / Name;
        std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()),
                                                    std::streamsize(Bytes.size()));
        return Path;
    }

    static TBytes ReadBytes(const std::filesystem::path& Path)
    {
        std::ifstream In(Path, std::ios::binary);
        return TBytes(std::istreambuf_iterator<char>(In), {});
    }

    std::filesystem::path Folder;
};

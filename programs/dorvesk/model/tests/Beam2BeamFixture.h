// Shared helpers of the beam-to-beam model tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "Beam2Beam.h"
#include "GlobalsFixture.h"
#include "Listing.h"
#include "ProjectFile.h"
#include "Unit.h"

using TBytes = std::vector<uint8_t>;

inline std::unique_ptr<TConnection> MakePN90() { return std::make_unique<TBeam2BeamPN90>(); }
inline std::unique_ptr<TConnection> MakeEC3() { return std::make_unique<TBeam2BeamEC3>(); }

inline std::filesystem::path Beam2BeamData(const char* Name)
{
    return std::filesystem::path(DORVESK_TEST_DATA_DIR) / Name;
}

// Units present (mm, two decimals) so that message texts carry values; a scratch folder.
class TBeam2BeamFixture : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
        Folder = std::filesystem::temp_directory_path() /
                 ("dorvesk-model-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
        TGlobalsFixture::TearDown();
    }

public:
    // The project file of C as SaveProject writes it with default units, preferences and colours.
    TBytes SavedProject(TConnection& C)
    {
        const std::filesystem::path Path = Folder / "saved.dvk";
        TUnit Unit;
        TNotePreferences Notes(Folder);
        TDrawColors Colors;
        SaveProject(Path, Unit, Notes, Colors, C);
        std::ifstream In(Path, std::ios::binary);
        return TBytes(std::istreambuf_iterator<char>(In), {});
    }

    std::filesystem::path Write(const TBytes& Bytes, const char* Name = "project.dvk")
    {
        const std::filesystem::path Path = Folder / Name;
        std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()),
                                                    std::streamsize(Bytes.size()));
        return Path;
    }

    std::filesystem::path Folder;
};

// The report writer's tests start from a clean process state with the default units, a report
// folder of their own, and picture and string libraries held in memory.
#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GlobalsFixture.h"
#include "HTMLNote.h"
#include "ResourceLibrary.h"
#include "Unit.h"

class TNoteFixture : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string Name = std::string("vedo-reports-") + std::to_string(::getpid()) + "-" + Info->test_suite_name() + "-" + Info->name();
        for (char& C : Name)
            if (C == '/') C = '-';
        Root = std::filesystem::temp_directory_path() / Name;
        std::filesystem::remove_all(Root);
        NotesDir = Root / "notes";
        Units = std::make_unique<TUnit>();

        auto Strings = std::make_unique<TMemoryLibrary>("VedoStrEN.so");
        Strings->Strings = {{10, "Bolts"},
                            {11, "Shear"},
                            {12, "Force in the bolt"},
                            {213, "Largest ratio"},
                            {9001, "not computed"}};
        NoteStrings = Strings.get();
        NoteStringsLib = std::move(Strings);

        auto Pictures = std::make_unique<TMemoryLibrary>("VedoBmp.so");
        for (const uint16_t Id : {1269, 388, 389, 794, 1216, 1217, 643, 644, 441, 500})
            Pictures->Pictures[Id] = PictureBytes(Id);
        BitmapLib = std::move(Pictures);
        auto Errors = std::make_unique<TMemoryLibrary>("ErrBmp.so");
        Errors->Pictures[7] = PictureBytes(7);
        ErrorBitmapLib = std::move(Errors);

        ResetPictureWarnings();
        SetReportWarningHandler([this](const std::string& Text) { Warnings.push_back(Text); });
    }

    void TearDown() override
    {
        SetReportWarningHandler(nullptr);
        ResetPictureWarnings();
        std::error_code Ignored;
        std::filesystem::permissions(NotesDir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, Ignored);
        std::filesystem::remove_all(Root, Ignored);
        TGlobalsFixture::TearDown();
    }

    // Stand-in bytes of a picture: enough to tell the pictures apart in the exported files.
    static std::vector<uint8_t> PictureBytes(uint16_t Id)
    {
        return {'B', 'M', static_cast<uint8_t>(Id & 0xFF), static_cast<uint8_t>(Id >> 8)};
    }

    static std::string ReadFile(const std::filesystem::path& Path)
    {
        std::ifstream In(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }

    std::filesystem::path Root;
    TMemoryLibrary* NoteStrings = nullptr;
    std::vector<std::string> Warnings;
};

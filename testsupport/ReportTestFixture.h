// The state a report test starts from: a clean process with the default units, a report folder
// of its own per test, a string library that answers "[id]" for every id and picture libraries
// that have every picture.
#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GlobalsFixture.h"
#include "IdStrings.h"
#include "Unit.h"

class TReportTestFixture : public TGlobalsFixture
{
protected:
    // Prefix names the program in the folder's name ("vedo-<prefix>-<pid>-<test>").
    explicit TReportTestFixture(std::string APrefix) : Prefix(std::move(APrefix)) {}

    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
        Root = std::filesystem::temp_directory_path() /
               ("vedo-" + Prefix + "-" + std::to_string(::getpid()) + "-" + Info->name());
        std::filesystem::remove_all(Root);
        NotesDir = Root / "notes";
        Units = std::make_unique<TUnit>();
        NoteStringsLib = std::make_unique<TIdStrings>();
        BitmapLib = std::make_unique<TAllPictures>("VedoBmp.so");
        ErrorBitmapLib = std::make_unique<TAllPictures>("ErrBmp.so");
    }

    void TearDown() override
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Root, Ignored);
        TGlobalsFixture::TearDown();
    }

    std::filesystem::path Root;

private:
    std::string Prefix;
};

// Shared helpers of the report tests of every program: a clean process state with the default
// units, a report folder of its own, a string library that answers "[id]" for every id (so a
// page shows which report strings it used and in which order) and a picture library that has
// every picture; the page as text and searches in it.
#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GlobalsFixture.h"
#include "HTMLNote.h"
#include "IdStrings.h"
#include "ResourceLibrary.h"
#include "Unit.h"

class TNoteTestFixture : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string Name = std::string("vedo-notes-") + std::to_string(::getpid()) + "-" + Info->test_suite_name() + "-" + Info->name();
        for (char& C : Name)
            if (C == '/') C = '-';
        Root = std::filesystem::temp_directory_path() / Name;
        std::filesystem::remove_all(Root);
        NotesDir = Root / "notes";
        Units = std::make_unique<TUnit>();
        NoteStringsLib = std::make_unique<TIdStrings>();
        BitmapLib = std::make_unique<TAllPictures>("VedoBmp.so");
        ErrorBitmapLib = std::make_unique<TAllPictures>("ErrBmp.so");
        ResetPictureWarnings();
        SetReportWarningHandler([this](const std::string& Text) { Warnings.push_back(Text); });
    }

    void TearDown() override
    {
        SetReportWarningHandler(nullptr);
        ResetPictureWarnings();
        std::error_code Ignored;
        std::filesystem::remove_all(Root, Ignored);
        TGlobalsFixture::TearDown();
    }

    std::filesystem::path Root;
    std::vector<std::string> Warnings;
};

// The page's lines joined by newlines.
inline std::string PageText(const THTMLNote& Note)
{
    std::string Text;
    for (const std::string& Line : Note.Lines)
        Text += Line + "\n";
    return Text;
}

// True when every piece occurs in Text, each after the one before.
inline ::testing::AssertionResult InOrder(const std::string& Text, const std::vector<std::string>& Pieces)
{
    size_t At = 0;
    for (const std::string& Piece : Pieces) {
        const size_t Found = Text.find(Piece, At);
        if (Found == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << Piece << "\" missing after offset " << At;
        At = Found + Piece.size();
    }
    return ::testing::AssertionSuccess();
}

// How often Piece occurs in Text.
inline size_t Count(const std::string& Text, const std::string& Piece)
{
    size_t N = 0;
    for (size_t At = Text.find(Piece); At != std::string::npos; At = Text.find(Piece, At + Piece.size()))
        ++N;
    return N;
}

// The report string Id as the fake library writes it.
inline std::string Id(int Id) { return IdText(static_cast<uint32_t>(Id)); }

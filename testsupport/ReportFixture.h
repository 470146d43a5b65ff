// What the report tests of every program and of the report writer share: a clean process state
// with the default units, a report folder of its own (its write permission given back before it
// is removed), a string library that answers "[id]" for every id (so a page shows which report
// strings it used and in which order), a picture library that has every picture, the report
// writer's warnings collected; and small helpers over a page's text. A test suite may put
// libraries of its own in place after SetUp.
#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GlobalsFixture.h"
#include "HTMLNote.h"
#include "IdStrings.h"
#include "ResourceLibrary.h"
#include "Unit.h"

class TReportFixture : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string Name = "vedo-notes-" + std::to_string(::getpid()) + "-" + Info->test_suite_name() + "-" +
                           Info->name();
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
        std::filesystem::permissions(NotesDir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, Ignored);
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

// A report's sections in the main window's order, and the page they make.
template <class TReport> std::string WholePage(TReport& Report)
{
    Report.WriteHeader();
    Report.WriteDrawing();
    Report.WriteData();
    Report.WriteWarnings();
    Report.WriteLoads();
    Report.WriteResults();
    return PageText(Report.Note);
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

inline bool Has(const std::string& Text, const std::string& Piece)
{
    return Text.find(Piece) != std::string::npos;
}

// The ids of the pictures the writer's warnings named as missing, in order, each after a blank.
inline std::string MissingPictureIds(const std::vector<std::string>& Warnings)
{
    std::set<int> Ids;
    for (const std::string& Text : Warnings) {
        const size_t At = Text.find("has no picture ");
        if (At != std::string::npos) Ids.insert(std::stoi(Text.substr(At + 15)));
    }
    std::ostringstream Out;
    for (int Id : Ids)
        Out << ' ' << Id;
    return Out.str();
}

// The report string Id as the fake library writes it.
inline std::string Id(int Id) { return IdText(static_cast<uint32_t>(Id)); }
// A picture of the library as the page refers to it once saved.
inline std::string Picture(int Id) { return "imgVedoBmp_" + std::to_string(Id) + ".bmp"; }

// Shared helpers of the beam-connection report tests: a clean process state with the default
// units, a report folder of its own, a string library that answers "[id]" for every id (so a
// page shows which report strings it used and in which order) and a picture library that has
// every picture.
#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BeamToGirderColumn.h"
#include "GlobalsFixture.h"
#include "HTMLNote.h"
#include "IdStrings.h"
#include "ResourceLibrary.h"
#include "SteelMaterial.h"
#include "Unit.h"

class TNoteTestFixture : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string Name = std::string("vedo-quorlin-notes-") + std::to_string(::getpid()) + "-" + Info->test_suite_name() + "-" + Info->name();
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

inline void SetISection(TProfile& P, double h, double b, double tw, double tf, double r)
{
    P.Height = h;
    P.FlangeWidth = P.FlangeWidth2 = b;
    P.WebThickness = tw;
    P.FlangeThickness = P.FlangeThickness2 = tf;
    P.RootRadius = r;
}

// A connection of the given code class ready to calculate: S 235 everywhere, M20 8.8 bolts,
// beam IPE270 (h 270, b 135, tw 6.6, tf 10.2) on an IPE360 support (tf 12.7), no notch,
// loads in kN and kNm (the characteristic ones 0.7 times the design ones).
template <class TCode>
std::unique_ptr<TCode> MakeConnection(uint8_t Type, uint8_t Position, double NkN, double VkN, double MkNm,
                                      const std::function<void(TCode&)>& Edit = {})
{
    auto C = std::make_unique<TCode>();
    C->ConnectionType = Type;
    C->SupportPosition = Position;
    C->Category = 0;
    C->Notch->TopDepth = C->Notch->BottomDepth = C->Notch->CutLength = 0;
    SetISection(*C->Beam, 270, 135, 6.6, 10.2, 15);
    SetISection(*C->Support, 360, 170, 8, 12.7, 18);
    auto& L = static_cast<TBeamLoads&>(*C->Loads);
    L.Nd = NkN * 1e3;
    L.Vd = VkN * 1e3;
    L.Md = MkNm * 1e6;
    L.Nk = 0.7 * L.Nd;
    L.Vk = 0.7 * L.Vd;
    L.Mk = 0.7 * L.Md;
    if (Edit) Edit(*C);
    C->UpdateGeometry();
    return C;
}

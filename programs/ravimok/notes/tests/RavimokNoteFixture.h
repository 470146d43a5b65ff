// Helpers of the plate-joint report tests: a clean process state with the default units, a
// report folder of its own, a string library that answers "[id]" for every id and a picture
// library that has every picture; calculated joints of both codes with M20 bolts.
#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HTMLNote.h"
#include "RavimokNote.h"
#include "ReportTestFixture.h"
#include "WrittenReport.h"
#include "Unit.h"

class TRavimokNoteFixture : public TReportTestFixture
{
protected:
    TRavimokNoteFixture() : TReportTestFixture("ravimok-notes") {}

    void SetUp() override
    {
        TReportTestFixture::SetUp();
        PN90.Bolts->Bolt->SetDiameter(20);
        EC3.Bolts->Bolt->SetDiameter(20);
    }

    static void Calculated(TRavimok& J)
    {
        J.UpdateGeometry();
        J.CheckGeometry();
        J.Calculate();
    }

    // The report's sections as the main window writes them, and the page.
    static std::string Page(TRavimokNote& N) { return WrittenReport(N); }

    std::string PagePN90(bool ShortResults = false, bool ShortWarnings = false)
    {
        Calculated(PN90);
        TRavimokNotePN90 N(PN90, false, ShortWarnings, ShortResults);
        return Page(N);
    }
    std::string PageEC3(bool ShortResults = false)
    {
        Calculated(EC3);
        TRavimokNoteEC3 N(EC3, false, false, ShortResults);
        return Page(N);
    }

    TRavimokPN90 PN90;
    TRavimokEC3 EC3;
};

// The report string Id as the fake library writes it.
inline std::string Id(int Id) { return IdText(static_cast<uint32_t>(Id)); }
inline std::string Picture(int Id) { return "imgVedoBmp_" + std::to_string(Id) + ".bmp"; }
// A force line as the page holds it.
inline std::string Formula(const std::string& Markup) { return MarkupToHtml(Markup); }
inline std::string H(uint8_t Quantity, double Value) { return Units->FormatWithUnitHtml(Quantity, Value); }

// True when every piece occurs in Text, each after the one before.
inline ::testing::AssertionResult InOrder(const std::string& Text, const std::vector<std::string>& Pieces)
{
    size_t At = 0;
    for (const std::string& Piece : Pieces)
    {
        const size_t Found = Text.find(Piece, At);
        if (Found == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << Piece << "\" missing after offset " << At;
        At = Found + Piece.size();
    }
    return ::testing::AssertionSuccess();
}

inline bool Has(const std::string& Text, const std::string& Piece)
{
    return Text.find(Piece) != std::string::npos;
}

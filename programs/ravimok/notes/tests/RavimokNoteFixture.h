// Helpers of the plate-joint report tests: the shared report-test state and calculated joints
// of both codes with M20 bolts.
#pragma once

#include <string>

#include "ReportFixture.h"
#include "RavimokNote.h"

class TRavimokNoteFixture : public TReportFixture
{
protected:
    void SetUp() override
    {
        TReportFixture::SetUp();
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
    static std::string Page(TRavimokNote& N) { return WholePage(N); }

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

// A force line as the page holds it.
inline std::string Formula(const std::string& Markup) { return MarkupToHtml(Markup); }
inline std::string H(uint8_t Quantity, double Value) { return Units->FormatWithUnitHtml(Quantity, Value); }

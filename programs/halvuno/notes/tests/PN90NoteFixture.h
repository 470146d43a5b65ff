// The PN-90 sections' tests: the hand-worked joint calculated by the real server (registered
// into a registry of the test's own), its results read as the report reads them, and the page
// the sections wrote. Report strings answer "[id]"; numbers use the default units (mm, kN,
// kN·m, MPa, two decimals).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Halvuno.h"
#include "HalvunoHandJoint.h"
#include "Numbers.h"
#include "ReportFixture.h"
#include "SemiRigidNotePN90.h"
#include "ServerFixture.h"
#include "SteelMaterial.h"
#include "TempRegistry.h"
#include "Unit.h"

class TPN90NoteFixture : public TReportFixture
{
protected:
    void SetUp() override
    {
        TReportFixture::SetUp();
        ASSERT_NE(Module.Handle, nullptr) << dlerror();
        ASSERT_EQ(Module.CallExport("DllRegisterServer"), vcom::S_OK) << vcom::TakeErrorText();
        Baseline = vcom::LiveObjects();
    }
    void TearDown() override
    {
        EXPECT_EQ(vcom::LiveObjects(), Baseline) << "server objects left alive";
        TReportFixture::TearDown();
    }

    vcom::test::TempRegistry Registry;
    usterna::testing::ModuleHandle Module;
    long Baseline = 0;
};

// The joint's server results, held for one test.
struct TJointResults
{
    vcom::ComPtr<usterna::ISeRiResultsPN90> Results;
    vcom::ComPtr<usterna::ISeRiResultsBoltsPN90> Bolts;
    vcom::ComPtr<usterna::ISeRiResultsPlatePN90> Plate;
    vcom::ComPtr<usterna::ISeRiResultsWeldsPN90> Welds;
};

// Sends and calculates the joint and takes its PN-90 results.
inline TJointResults Calculated(THalvunoPN90& J)
{
    J.UpdateGeometry();
    J.SendLoads();
    J.Calculate();
    TJointResults R;
    vcom::Check(J.Server->get_ResultsPN90(R.Results.Put()), "ResultsPN90");
    vcom::Check(R.Results->get_Bolts(R.Bolts.Put()), "Bolts");
    vcom::Check(R.Results->get_Plate(R.Plate.Put()), "Plate");
    vcom::Check(R.Results->get_Welds(R.Welds.Put()), "Welds");
    return R;
}

inline THalvunoBoltsPN90& PN90Bolts(THalvunoPN90& J) { return dynamic_cast<THalvunoBoltsPN90&>(*J.Bolts); }
inline TBoltPN90& PN90Bolt(THalvunoPN90& J) { return dynamic_cast<TBoltPN90&>(*J.Bolts->Bolt); }
inline double FdOf(const TSteelMaterial* M) { return dynamic_cast<const TSteelMaterialPN90&>(*M).Fd; }

// A hand value as the report prints it, with and without its unit.
inline std::string U(uint8_t Quantity, double Value) { return Units->FormatWithUnitHtml(Quantity, Value); }
inline std::string N(uint8_t Quantity, double Value) { return Units->FormatValue(Quantity, Value); }
// A formula line as the page holds it.
inline std::string Line(const std::string& Markup) { return MarkupToHtml(Markup); }

// The lines a section appended.
template <typename TAction> std::string Written(THTMLNote& Note, TAction Action)
{
    const size_t Before = Note.Lines.size();
    Action();
    std::string Text;
    for (size_t i = Before; i < Note.Lines.size(); ++i)
        Text += Note.Lines[i] + "\n";
    return Text;
}

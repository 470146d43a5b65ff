// The joint the drawing tests start from: an IPE 300 beam (h 300, b 150, tw 7.1, tf 10.7,
// r 15) bolted to the flange of an HEB 300 column (300 x 300, tw 11, tf 19, r 27) through a
// plate 135 wide, 20 thick, with ep1 70 and ep2 20 (so 390 high), three rows of two M20 8.8 at
// a1 40 spaced 80 and 180, w1 70; level, no flange elements, both column-web stiffeners
// opposite the beam flanges; the drawing colours of the shared probe, fill on.
#pragma once

#include <memory>

#include "Bolt.h"
#include "DrawingProbe.h"
#include "HalvunoDraw.h"
#include "ServerFixture.h"
#include "TempRegistry.h"

namespace halvuno::test {

using namespace sheettest;
using namespace ui::draw2d;

class THalvunoSheetFixture : public TSheetFixture
{
protected:
    vcom::test::TempRegistry Registry;
    usterna::testing::ModuleHandle Module;
    std::unique_ptr<THalvunoPN90> J;

    void SetUp() override
    {
        TSheetFixture::SetUp();
        ASSERT_NE(Module.Handle, nullptr);
        ASSERT_EQ(Module.CallExport("DllRegisterServer"), vcom::S_OK);
        J = std::make_unique<THalvunoPN90>();
        SetSection(*J->Column, sfIH, 300, 300, 11, 19, 27);
        J->Column->Series = 13; // HEB: parallel flanges
        J->Column->Name = "HEB300";
        SetSection(*J->Beam, sfIH, 300, 150, 7.1, 10.7, 15);
        J->Beam->Series = 2; // IPE
        J->Beam->Name = "IPE300";
        J->Plate->SetPlateLength(135);
        J->Plate->SetPlateThickness(20);
        J->ep1 = 70;
        J->ep2 = 20;
        J->UpdatePlateHeight();
        J->Bolts->Bolt->SetDiameter(20);
        J->Bolts->Bolt->SetBoltClass(BoltClass88PN90);
        J->Bolts->A1 = 40;
        J->Bolts->RowSpacings.SetItem(0, 80);
        J->Bolts->RowSpacings.SetItem(1, 180);
        J->Bolts->W1 = 70;
        J->ElementColumnWeb = 1;
        J->StiffColWebBeamFlangeUpExist = true;
        J->StiffColWebBeamFlangeLowExist = true;
    }
    void TearDown() override
    {
        J.reset();
        TSheetFixture::TearDown();
    }

    void Fresh() { S = std::make_unique<Sheet>(670, 400); }
};

} // namespace halvuno::test

// The Quorlin joint the drawing tests start from, over the shared element-list probe.
#pragma once

#include <memory>

#include "BeamToGirderColumn.h"
#include "DrawConnection.h"
#include "DrawingProbe.h"

namespace quorlin::test {

using namespace sheettest;

// PN-90 defaults with IPE270 column and beam, fin plate 80 x 130 x 10 on a column flange.
class TDrawingFixture : public TSheetFixture
{
protected:
    std::unique_ptr<TBeamToGirderColumnPN90> C;

    static void IPE270(TProfile& P)
    {
        P.Family = 0;
        P.Height = 270;
        P.FlangeWidth = 135;
        P.FlangeWidth2 = 135;
        P.WebThickness = 6.6;
        P.FlangeThickness = 10.2;
        P.RootRadius = 15;
        P.ToeRadius = 0;
    }

    void SetUp() override
    {
        TSheetFixture::SetUp();
        C = std::make_unique<TBeamToGirderColumnPN90>();
        C->SupportPosition = spColumnFlange;
        C->ConnectionType = 0;
        IPE270(*C->Support);
        IPE270(*C->Beam);
        C->Gap = 20;
        C->PlateOffset = 70;
        C->Plate->Length = 80;
        C->Plate->Height = 130;
        C->Plate->Thickness = 10;
        C->PlateWelded = false;
        C->PlateBolts->Rows = 2;
        C->PlateBolts->Cols = 1;
        C->PlateBolts->RowSpacing = 60;
        C->PlateBolts->EndDistance = 35;
        C->PlateBolts->EdgeDistance = 35;
        C->PlateSupportWeld->Throat = 5;
        C->PlateSupportWeld->Kind = 0;
    }
};

} // namespace quorlin::test

// A small probe over a sheet's element list for the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BeamToGirderColumn.h"
#include "DrawColors.h"
#include "DrawConnection.h"
#include "GlobalsFixture.h"
#include "Unit.h"

namespace quorlin::test {

using namespace ui::draw2d;

template <typename T> std::vector<const T*> ElementsOf(const Sheet& S)
{
    std::vector<const T*> Found;
    for (const auto& E : S.Elements())
        if (auto* P = dynamic_cast<const T*>(E.get())) Found.push_back(P);
    return Found;
}

// Exact class match (a polygon is not a polyline here).
template <typename T> bool Is(const TDrawElement* E)
{
    return E && typeid(*E) == typeid(T);
}

struct TPoint2
{
    double X, Y;
};

inline TPoint2 Centre(const TDrawPoints& P)
{
    return {(P.GetMinX() + P.GetMaxX()) / 2, (P.GetMinY() + P.GetMaxY()) / 2};
}

// A bolt hexagon: the six-corner outline DrawBoltEnd adds (closed: seven points).
inline bool IsHexagon(const TDrawPoints& P)
{
    return P.Xs.size() == 6 || P.Xs.size() == 7;
}

inline bool AllFinite(const Sheet& S)
{
    for (const auto& E : S.Elements())
        for (double V : {E->GetMinX(), E->GetMaxX(), E->GetMinY(), E->GetMaxY()})
            if (!std::isfinite(V)) return false;
    return true;
}

// PN-90 defaults with IPE270 column and beam, fin plate 80 x 130 x 10 on a column flange.
class TDrawingFixture : public TGlobalsFixture
{
protected:
    std::unique_ptr<TBeamToGirderColumnPN90> C;
    std::unique_ptr<Sheet> S;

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
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
        DrawColors = std::make_unique<TDrawColors>();
        // Distinct colours, so that a probe can tell the parts apart.
        DrawColors->BorderColor = 0x000001;
        DrawColors->MainColor = 0x000002;
        DrawColors->ProfilesColor = 0x000003;
        DrawColors->PlatesColor = 0x000004;
        DrawColors->WeldsColor = 0x000005;
        DrawColors->TextColor = 0x000006;
        DrawColors->BackgroundColor = 0xFFFFFF;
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
        S = std::make_unique<Sheet>(670, 400);
    }
};

} // namespace quorlin::test

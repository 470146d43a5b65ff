#include "BoltsPreview.h"

#include <cmath>
#include <numbers>

#include "DrawColors.h"
#include "Halvuno.h"
#include "HalvunoBolts.h"
#include "JointParts.h"
#include "Plate.h"
#include "Profile.h"

namespace halvuno {

namespace {

constexpr double Radian = std::numbers::pi / 180;

double ElementHeight(uint8_t Kind, const TStiffFlangeBeam& Stiff, const TBracket& Bracket)
{
    return Kind == 1 ? Stiff.Height : Kind == 2 ? Bracket.Height : 0;
}

void Colour(TEntity& E, int32_t Edge)
{
    const TRgb C = RgbOf(Edge);
    E.SetEdgeColor(C.R, C.G, C.B);
}

} // namespace

TBoltsPreviewJoint PreviewJointOf(const THalvuno& J)
{
    return {.Bolts = J.Bolts.get(),
            .Beam = J.Beam.get(),
            .Plate = J.Plate.get(),
            .StiffUp = J.StiffUp.get(),
            .StiffLow = J.StiffLow.get(),
            .BracketUp = J.BracketUp.get(),
            .BracketLow = J.BracketLow.get(),
            .ElementFlangeUpper = &J.ElementFlangeUpper,
            .ElementFlangeLower = &J.ElementFlangeLower,
            .ep1 = &J.ep1,
            .ep2 = &J.ep2,
            .Angle = &J.Angle};
}

TRgb RgbOf(int32_t Colour)
{
    return {uint8_t(Colour & 0xFF), uint8_t((Colour >> 8) & 0xFF), uint8_t((Colour >> 16) & 0xFF)};
}

double PreviewPlateHeight(const TBoltsPreviewJoint& J)
{
    const double c = std::cos(*J.Angle * Radian);
    return J.Beam->Height / c + *J.ep1 + *J.ep2 + ElementHeight(*J.ElementFlangeUpper, *J.StiffUp, *J.BracketUp) +
           ElementHeight(*J.ElementFlangeLower, *J.StiffLow, *J.BracketLow);
}

void BuildBoltsPreview(TPreviewScene& Scene, const TBoltsPreviewJoint& J, const TDrawColors3D& Colours)
{
    const TProfile& Beam = *J.Beam;
    const double h = Beam.Height, tw = Beam.WebThickness, bf = Beam.FlangeWidth, tf = Beam.FlangeThickness,
                 r = Beam.RootRadius;
    const double Alpha = *J.Angle, s = std::sin(Alpha * Radian), c = std::cos(Alpha * Radian);
    const double ep1 = *J.ep1;
    const double d = PreviewPlateHeight(J);
    const double b = J.Plate->Length;
    Scene.ClearEntities();

    TEntityPolygon* Plate = Scene.AddRectangle(-b / 2, -d / 2, b / 2, d / 2);
    Colour(*Plate, Colours.PlatesBorderColor);
    const TRgb Fill = RgbOf(Colours.PlatesColor);
    Plate->SetFillColor(Fill.R, Fill.G, Fill.B);
    Plate->Fill = true;

    TEntityPolygon* Section = Beam.IsRolled() ? Scene.AddRolledISection(h, tw, bf, tf, r, Alpha)
                                              : Scene.AddWeldedISection(h, tw, bf, tf, Alpha);
    Colour(*Section, Colours.ProfilesBorderColor);

    // The upper element, and where the beam's underside meets the plate.
    double yb = 0;
    switch (*J.ElementFlangeUpper) {
    case 1: {
        const double t = J.StiffUp->Thickness, hs = J.StiffUp->Height;
        Section->Translate(0, d / 2 - (h / 2) / c - ep1 - hs, 0);
        TEntityPolygon* Stiff = Scene.AddRectangle(-t / 2, -hs / 2, t / 2, hs / 2);
        Stiff->SetEdgeColor(0, 0, 0);
        Stiff->Translate(0, d / 2 - ep1 - hs / 2, 0);
        yb = d / 2 - (ep1 + hs + h / c);
        break;
    }
    case 2: {
        const TBracket& B = *J.BracketUp;
        const TProfile& S = *B.Section;
        const double lb = B.Length, hb = B.Height, cb = B.c;
        Section->Translate(0, d / 2 - (h / 2) / c - ep1 - hb, 0);
        const double Theta = std::atan((hb - lb * s) / (lb * c)) / Radian;
        TEntityPolygon* Bracket = Scene.AddUpperBracketSection(hb - cb, B.Thickness, B.bf, B.tf, S.RootRadius, Theta);
        Colour(*Bracket, Colours.ProfilesBorderColor);
        Bracket->Translate(0, d / 2 - ep1 - hb + cb, 0);
        yb = d / 2 - (ep1 + hb + h / c);
        break;
    }
    default:
        Section->Translate(0, d / 2 - (h / 2) / c - ep1, 0);
        yb = d / 2 - (h / c + ep1);
        break;
    }

    switch (*J.ElementFlangeLower) {
    case 1: {
        const double t = J.StiffLow->Thickness, hs = J.StiffLow->Height;
        TEntityPolygon* Stiff = Scene.AddRectangle(-t / 2, -hs / 2, t / 2, hs / 2);
        Stiff->SetEdgeColor(0, 0, 0);
        Stiff->Translate(0, yb - hs / 2, 0);
        break;
    }
    case 2: {
        const TBracket& B = *J.BracketLow;
        const double lb = B.Length, hb = B.Height, cb = B.c;
        const double Theta = std::atan((lb * s + hb) / (lb * c)) / Radian;
        TEntityPolygon* Bracket =
            Scene.AddLowerBracketSection(hb - cb, B.Thickness, B.bf, B.tf, B.Section->RootRadius, Theta);
        Colour(*Bracket, Colours.ProfilesBorderColor);
        Bracket->Translate(0, yb - hb, 0);
        break;
    }
    default:
        break;
    }

    // The bolt heads, row by row from the top.
    const THalvunoBolts& Bolts = *J.Bolts;
    const double sf = Bolts.Bolt->WidthAcrossFlats;
    const TRgb BoltFill = RgbOf(Colours.BoltsColor);
    auto Head = [&](double X, double Y) {
        TEntityPolygon* P = Scene.AddPolygon();
        for (double Phi = 30; Phi < 360; Phi += 60)
            P->AddVertex(X + sf / 2 * std::cos(Phi * Radian), Y + sf / 2 * std::sin(Phi * Radian));
        P->Fill = true;
        P->SetFillColor(BoltFill.R, BoltFill.G, BoltFill.B);
        Colour(*P, Colours.BoltsBorderColor);
    };
    double y = 0;
    const double w1 = Bolts.W1, w2 = Bolts.W2;
    for (int i = 0; i < int(Bolts.Rows); ++i) {
        const double Y = d / 2 - Bolts.A1 - y;
        Head(-w1 / 2, Y);
        Head(w1 / 2, Y);
        if (i < Bolts.BoltsInRow.Count() && Bolts.BoltsInRow.GetItem(i) == 4) {
            Head(-w1 / 2 - w2, Y);
            Head(w1 / 2 + w2, Y);
        }
        if (i + 1 < int(Bolts.Rows) && i < Bolts.RowSpacings.Count())
            y += Bolts.RowSpacings.GetItem(i);
    }
}

} // namespace halvuno

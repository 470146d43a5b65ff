#include "MendritStandIns.h"

#include "DrawSections3D.h"
#include "Mendrit.h"
#include "OpenGLForm.h"
#include "SheetParts.h"
#include "ViewForm.h"

namespace mendrit::standin {

namespace {

void Rectangle(ui::draw2d::Sheet& Sheet, ui::draw2d::TColor Color, double X1, double Y1, double X2, double Y2)
{
    Sheet.AddPolygon({X1, X2, X2, X1}, {Y1, Y1, Y2, Y2}, Color);
}

} // namespace

void DrawConnection(ui::draw2d::TViewForm& View, TMendrit& Splice)
{
    ui::draw2d::Sheet& Sheet = View.Drawing();
    const ui::draw2d::TColor Main = ui::draw2d::MainColor();
    const ui::draw2d::TColor Plates = ui::draw2d::PlatesColor();
    const double Gap = Splice.Gap;
    // Each beam as long as twice its height, its top at y = 0 and y growing downwards.
    for (int Member = 0; Member < 2; ++Member) {
        const TProfile& Beam = *Splice.Beams[Member];
        const double Length = 2 * Beam.Height;
        const double X1 = Member == 0 ? -Gap / 2 - Length : Gap / 2;
        const double X2 = X1 + Length;
        Rectangle(Sheet, Main, X1, 0, X2, Beam.Height);
        Sheet.AddLine(Main, 0, X1, Beam.FlangeThickness, X2, Beam.FlangeThickness);
        Sheet.AddLine(Main, 0, X1, Beam.Height - Beam.FlangeThickness2, X2, Beam.Height - Beam.FlangeThickness2);
    }
    const TPlate& Web = *Splice.WebPlate;
    Rectangle(Sheet, Plates, -Web.Length / 2, Splice.WebPlateOffset, Web.Length / 2,
              Splice.WebPlateOffset + Web.Height);
    if (Splice.FlangePlates) {
        const double H = Splice.Beams[0]->Height;
        const TPlate& Upper = *Splice.UpperPlate;
        const TPlate& Lower = *Splice.LowerPlate;
        Rectangle(Sheet, Plates, -Upper.Length / 2, -Upper.Thickness, Upper.Length / 2, 0);
        Rectangle(Sheet, Plates, -Lower.Length / 2, H, Lower.Length / 2, H + Lower.Thickness);
    }
}

void BuildSpliceModel(ui::glview::TOpenGLForm& Form, TMendrit& Splice)
{
    for (int Member = 0; Member < 2; ++Member) {
        const TProfile& Beam = *Splice.Beams[Member];
        const double Length = 2 * Beam.Height;
        auto* Solid = Form.AddIWelded(Beam.Height, Beam.WebThickness, Beam.FlangeWidth, Beam.FlangeThickness,
                                      Beam.FlangeThickness2, Length);
        Solid->SetPosition(Member == 0 ? -Splice.Gap / 2 - Length : Splice.Gap / 2, 0, 0);
    }
}

} // namespace mendrit::standin

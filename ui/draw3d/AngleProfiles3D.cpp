#include "AngleProfiles3D.h"

#include <vector>

namespace ui::draw3d {

namespace {

void StoreSizes(TDrawProfile3D& P, const char* What, double H, double Tw, double B, double Tf, double R, double L)
{
    RequireFinite({H, Tw, B, Tf, R, L}, What);
    P.Height = H;
    P.WebThickness = Tw;
    P.Width = B;
    P.TopFlangeThickness = 0;
    P.BottomFlangeThickness = Tf;
    P.RootRadius = R;
    P.Length = L;
    P.SetColor(77, 77, 77);
}

} // namespace

TDrawLRolledWebProfile3D::TDrawLRolledWebProfile3D(double AHeight, double AWebThickness, double AWidth,
                                                   double AFlangeThickness, double ARootRadius, double ALength)
{
    StoreSizes(*this, "TDrawLRolledWebProfile3D", AHeight, AWebThickness, AWidth, AFlangeThickness, ARootRadius,
               ALength);
    const double H = Height, Tw = WebThickness, B = Width, Tf = BottomFlangeThickness, R = RootRadius;
    AddPoint(Points, -B, 0);
    AddPoint(Points, -B, Tf);
    AddArc(Points, -Tw - R, Tf + R, R, {270, 300, 330, 0});
    AddPoint(Points, -Tw, H);
    AddPoint(Points, 0, H);
    AddPoint(Points, 0, 0);
}

TDrawLWeldedProfile3D::TDrawLWeldedProfile3D(double AHeight, double AWebThickness, double AWidth,
                                             double AFlangeThickness, double ALength)
{
    StoreSizes(*this, "TDrawLWeldedProfile3D", AHeight, AWebThickness, AWidth, AFlangeThickness, 0, ALength);
    const double H = Height, Tw = WebThickness, B = Width, Tf = BottomFlangeThickness;
    AddPoint(Points, -B, 0);
    AddArc(Points, -B, Tf, 0, {180, 150, 120, 90});
    AddArc(Points, -Tw, Tf, 0, {270, 300, 330, 0});
    AddArc(Points, -Tw, H, 0, {180, 150, 120, 90});
    AddPoint(Points, 0, H);
    AddPoint(Points, 0, 0);
}

void TDrawSquareToeAngle3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, true, true, true);
    }
    if (ShowFaces && !Points.empty()) {
        UseFaceColor(Sink, false);
        DrawSides(Sink, Points, NormalRule::EveryFace);
        for (const double AtX : {0.0, Length}) {
            Sink.Begin(GLMode::TriangleFan);
            SendPoint(Sink, Points.back(), AtX, 0, 0);
            for (size_t K = 0; K + 1 < Points.size(); ++K)
                SendPoint(Sink, Points[K], AtX, 0, 0);
            Sink.End();
        }
    }
    Sink.PopMatrix();
}

} // namespace ui::draw3d

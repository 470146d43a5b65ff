#include "DrawSections3D.h"

#include <cmath>
#include <numbers>

namespace ui::draw3d {

namespace {

void SetSizes(TDrawProfile3D& P, const char* What, double H, double Tw, double W, double Tft, double Tfb, double R,
              double L, double Extra = 0)
{
    RequireFinite({H, Tw, W, Tft, Tfb, R, L, Extra}, What);
    P.Height = H;
    P.WebThickness = Tw;
    P.Width = W;
    P.TopFlangeThickness = Tft;
    P.BottomFlangeThickness = Tfb;
    P.RootRadius = R;
    P.Length = L;
    P.SetColor(77, 77, 77);
}

} // namespace

// ---- I sections

TDrawIRolledProfile3D::TDrawIRolledProfile3D(double AHeight, double AWebThickness, double AWidth,
                                             double ATopFlangeThickness, double ABottomFlangeThickness,
                                             double ARootRadius, double AToeRadius, double ALength)
    : ToeRadius(AToeRadius)
{
    SetSizes(*this, "TDrawIRolledProfile3D", AHeight, AWebThickness, AWidth, ATopFlangeThickness,
             ABottomFlangeThickness, ARootRadius, ALength, AToeRadius);
    const double W = Width, H = Height, R1 = RootRadius, R2 = ToeRadius, Hw = WebThickness / 2;
    const double Zb = -H / 2 + BottomFlangeThickness, Zt = H / 2 - TopFlangeThickness;
    // The sloped inner flange faces at the web face.
    const double Zr = Zb + 0.035 * W - 0.07 * WebThickness;
    const double Zr2 = Zt - 0.035 * W + 0.07 * WebThickness;
    AddPoint(Points, W / 2, -H / 2);
    AddArc(Points, W / 2 - R2, Zb - 0.035 * W - 0.86 * R2, R2, {0, 30, 60, 90});
    AddArc(Points, Hw + R1, Zr + 0.86 * R1, R1, {270, 240, 210, 180});
    AddArc(Points, Hw + R1, Zr2 - 0.86 * R1, R1, {180, 150, 120, 90});
    AddArc(Points, W / 2 - R2, Zt + 0.035 * W + 0.86 * R2, R2, {270, 300, 330, 0});
    AddPoint(Points, W / 2, H / 2);
    MirrorHalf(Points);
}

void TDrawIRolledProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, ShowNearOutline, ShowFarOutline, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink, false); // always opaque
        DrawSides(Sink, Points, NormalRule::EvenFaces);
        DrawZipEnd(Sink, 36, 9, 0, -1);
        DrawZipEnd(Sink, 36, 9, Length, 1);
    }
    Sink.PopMatrix();
}

TDrawIRolledWebProfile3D::TDrawIRolledWebProfile3D(double AHeight, double AWebThickness, double AWidth,
                                                   double ATopFlangeThickness, double ABottomFlangeThickness,
                                                   double ARootRadius, double ALength)
{
    SetSizes(*this, "TDrawIRolledWebProfile3D", AHeight, AWebThickness, AWidth, ATopFlangeThickness,
             ABottomFlangeThickness, ARootRadius, ALength);
    const double W = Width, H = Height, R = RootRadius, Hw = WebThickness / 2;
    const double Zb = -H / 2 + BottomFlangeThickness, Zt = H / 2 - TopFlangeThickness;
    AddPoint(Points, W / 2, -H / 2);
    AddPoint(Points, W / 2, Zb);
    AddArc(Points, Hw + R, Zb + R, R, {270, 240, 210, 180});
    AddArc(Points, Hw + R, Zt - R, R, {180, 150, 120, 90});
    AddPoint(Points, W / 2, Zt);
    AddPoint(Points, W / 2, H / 2);
    MirrorHalf(Points);
}

void TDrawIRolledWebProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    // The one class that draws its faces before its edges.
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSides(Sink, Points, NormalRule::EveryFace);
        DrawZipEnd(Sink, 24, 6, 0, -1);
        DrawZipEnd(Sink, 24, 6, Length, 1);
    }
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, ShowNearOutline, ShowFarOutline, true);
    }
    Sink.PopMatrix();
}

TDrawIWeldedProfile3D::TDrawIWeldedProfile3D(double AHeight, double AWebThickness, double AWidth,
                                             double ATopFlangeThickness, double ABottomFlangeThickness,
                                             double ALength)
{
    SetSizes(*this, "TDrawIWeldedProfile3D", AHeight, AWebThickness, AWidth, ATopFlangeThickness,
             ABottomFlangeThickness, 0, ALength);
    Points = WeldedIOutline(Height, WebThickness, Width, TopFlangeThickness, BottomFlangeThickness);
}

void TDrawIWeldedProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, true, ShowFarOutline, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSides(Sink, Points, NormalRule::EvenFaces);
        DrawZipEnd(Sink, 12, 3, 0, -1);
        DrawZipEnd(Sink, 12, 3, Length, 1);
    }
    Sink.PopMatrix();
}

// ---- Angle

TDrawLRolledProfile3D::TDrawLRolledProfile3D(double AHeight, double AVerticalLegThickness, double AWidth,
                                             double AHorizontalLegThickness, double ARootRadius,
                                             double AToeRadius, double ALength)
    : ToeRadius(AToeRadius)
{
    SetSizes(*this, "TDrawLRolledProfile3D", AHeight, AVerticalLegThickness, AWidth, 0, AHorizontalLegThickness,
             ARootRadius, ALength, AToeRadius);
    const double W = Width, H = Height, R = RootRadius, R2 = ToeRadius;
    const double TH = BottomFlangeThickness, TV = WebThickness;
    AddPoint(Points, -W, 0);
    AddArc(Points, -W + R2, TH - R2, R2, {180, 150, 120, 90});
    AddArc(Points, -TV - R, TH + R, R, {270, 300, 330, 0});
    AddArc(Points, -TV + R2, H - R2, R2, {180, 150, 120, 90});
    AddPoint(Points, 0, H);
    AddPoint(Points, 0, 0);
}

void TDrawLRolledProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, true, true, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink, false); // always opaque
        DrawSides(Sink, Points, NormalRule::EveryFace);
        for (const double AtX : {0.0, Length})
            DrawFanEnd(Sink, {14, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, AtX, 0);
    }
    Sink.PopMatrix();
}

// ---- Channels

namespace {

void BuildCOutline(std::vector<TPoint3D>& Out, const TDrawProfile3D& P)
{
    const double W = P.Width, H = P.Height, R = P.RootRadius, Tw = P.WebThickness;
    const double Zb = -H / 2 + P.BottomFlangeThickness, Zt = H / 2 - P.TopFlangeThickness;
    TDrawProfile3D::AddPoint(Out, -W, -H / 2);
    TDrawProfile3D::AddPoint(Out, -W, Zb);
    TDrawProfile3D::AddArc(Out, -Tw - R, Zb + R, R, {270, 300, 330, 0});
    TDrawProfile3D::AddArc(Out, -Tw - R, Zt - R, R, {0, 30, 60, 90});
    TDrawProfile3D::AddPoint(Out, -W, Zt);
    TDrawProfile3D::AddPoint(Out, -W, H / 2);
    TDrawProfile3D::AddPoint(Out, 0, H / 2);
    TDrawProfile3D::AddPoint(Out, 0, -H / 2);
}

} // namespace

TDrawCRolledProfile3D::TDrawCRolledProfile3D(double AHeight, double AWebThickness, double AWidth,
                                             double ATopFlangeThickness, double ABottomFlangeThickness,
                                             double ARootRadius, double AToeRadius, double ALength)
    : ToeRadius(AToeRadius)
{
    SetSizes(*this, "TDrawCRolledProfile3D", AHeight, AWebThickness, AWidth, ATopFlangeThickness,
             ABottomFlangeThickness, ARootRadius, ALength, AToeRadius);
    BuildCOutline(Points, *this);
}

void TDrawCRolledProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, true, true, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSides(Sink, Points, NormalRule::EvenFaces);
        for (const double AtX : {0.0, Length}) {
            DrawFanEnd(Sink, {13, 0, 1, 2, 3, 4, 5}, AtX, 0);
            DrawFanEnd(Sink, {12, 11, 10, 9, 8, 7, 6, 5, 13}, AtX, 0);
        }
    }
    Sink.PopMatrix();
}

TDrawCRolledWebProfile3D::TDrawCRolledWebProfile3D(double AHeight, double AWebThickness, double AWidth,
                                                   double ATopFlangeThickness, double ABottomFlangeThickness,
                                                   double ARootRadius, double ALength)
{
    SetSizes(*this, "TDrawCRolledWebProfile3D", AHeight, AWebThickness, AWidth, ATopFlangeThickness,
             ABottomFlangeThickness, ARootRadius, ALength);
    BuildCOutline(Points, *this);
}

void TDrawCRolledWebProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, true, true, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSides(Sink, Points, NormalRule::EvenFaces);
        DrawFanEnd(Sink, {13, 0, 1, 2, 3, 4, 5}, 0, -1);
        DrawFanEnd(Sink, {12, 11, 10, 9, 8, 7, 6, 5, 13}, 0, -1);
        DrawFanEnd(Sink, {13, 0, 1, 2, 3, 4, 5}, Length, 1);
        DrawFanEnd(Sink, {12, 11, 10, 9, 8, 7, 6, 5, 13}, Length, 1);
    }
    Sink.PopMatrix();
}

TDrawCWeldedProfile3D::TDrawCWeldedProfile3D(double AHeight, double AWebThickness, double AWidth,
                                             double ATopFlangeThickness, double ABottomFlangeThickness,
                                             double ALength)
{
    SetSizes(*this, "TDrawCWeldedProfile3D", AHeight, AWebThickness, AWidth, ATopFlangeThickness,
             ABottomFlangeThickness, 0, ALength);
    const double W = Width, H = Height, Tw = WebThickness;
    const double Zb = -H / 2 + BottomFlangeThickness, Zt = H / 2 - TopFlangeThickness;
    AddPoint(Points, -W, -H / 2);
    AddPoint(Points, -W, Zb);
    AddPoint(Points, -Tw, Zb);
    AddPoint(Points, -Tw, Zt);
    AddPoint(Points, -W, Zt);
    AddPoint(Points, -W, H / 2);
    AddPoint(Points, 0, H / 2);
    AddPoint(Points, 0, -H / 2);
}

void TDrawCWeldedProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, true, true, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSides(Sink, Points, NormalRule::EvenFaces);
        for (const double AtX : {0.0, Length}) {
            DrawFanEnd(Sink, {7, 0, 1, 2, 3}, AtX, 0);
            DrawFanEnd(Sink, {6, 5, 4, 3, 7}, AtX, 0);
        }
    }
    Sink.PopMatrix();
}

// ---- T sections

namespace {

void BuildTOutline(std::vector<TPoint3D>& Out, const TDrawProfile3D& P)
{
    const double W = P.Width, H = P.Height, R = P.RootRadius, Hw = P.WebThickness / 2;
    const double Tf = P.BottomFlangeThickness;
    TDrawProfile3D::AddPoint(Out, W / 2, 0);
    TDrawProfile3D::AddPoint(Out, W / 2, Tf);
    TDrawProfile3D::AddArc(Out, Hw + R, Tf + R, R, {270, 240, 210, 180});
    TDrawProfile3D::AddPoint(Out, Hw, H);
    TDrawProfile3D::AddPoint(Out, -Hw, H);
    TDrawProfile3D::AddArc(Out, -Hw - R, Tf + R, R, {0, 330, 300, 270});
    TDrawProfile3D::AddPoint(Out, -W / 2, Tf);
    TDrawProfile3D::AddPoint(Out, -W / 2, 0);
}

} // namespace

TDrawTRolledProfile3D::TDrawTRolledProfile3D(double AHeight, double AWebThickness, double AWidth,
                                             double AFlangeThickness, double ARootRadius, double AToeRadius,
                                             double ALength)
    : ToeRadius(AToeRadius)
{
    SetSizes(*this, "TDrawTRolledProfile3D", AHeight, AWebThickness, AWidth, 0, AFlangeThickness, ARootRadius,
             ALength, AToeRadius);
    BuildTOutline(Points, *this);
}

void TDrawTRolledProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, ShowNearOutline, ShowFarOutline, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSides(Sink, Points, NormalRule::EveryFace);
        DrawZipEnd(Sink, 14, 3, 0, -1, {7, 6});
        DrawZipEnd(Sink, 14, 3, Length, 1, {7, 6});
    }
    Sink.PopMatrix();
}

TDrawTRolledWebProfile3D::TDrawTRolledWebProfile3D(double AHeight, double AWebThickness, double AWidth,
                                                   double AFlangeThickness, double ARootRadius, double ALength)
{
    SetSizes(*this, "TDrawTRolledWebProfile3D", AHeight, AWebThickness, AWidth, 0, AFlangeThickness,
             ARootRadius, ALength);
    BuildTOutline(Points, *this);
}

void TDrawTRolledWebProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, ShowNearOutline, ShowFarOutline, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSides(Sink, Points, NormalRule::EveryFace);
        DrawZipEnd(Sink, 14, 3, 0, 0, {7, 6});
        DrawZipEnd(Sink, 14, 3, Length, 0, {7, 6});
    }
    Sink.PopMatrix();
}

TDrawTWeldedProfile3D::TDrawTWeldedProfile3D(double AHeight, double AWebThickness, double AWidth,
                                             double AFlangeThickness, double ALength)
{
    SetSizes(*this, "TDrawTWeldedProfile3D", AHeight, AWebThickness, AWidth, 0, AFlangeThickness, 0, ALength);
    const double W = Width, H = Height, Hw = WebThickness / 2, Tf = BottomFlangeThickness;
    AddPoint(Points, W / 2, 0);
    AddPoint(Points, W / 2, Tf);
    AddPoint(Points, Hw, Tf);
    AddPoint(Points, Hw, H);
    AddPoint(Points, -Hw, H);
    AddPoint(Points, -Hw, Tf);
    AddPoint(Points, -W / 2, Tf);
    AddPoint(Points, -W / 2, 0);
}

void TDrawTWeldedProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, ShowNearOutline, ShowFarOutline, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSides(Sink, Points, NormalRule::EveryFace);
        DrawZipEnd(Sink, 8, 2, 0, -1);
        DrawZipEnd(Sink, 8, 2, Length, 1);
    }
    Sink.PopMatrix();
}

// ---- Hollow sections

namespace {

// Sixteen points, four 30-degree-step arcs of radius R counter-clockwise from the bottom of
// the right side.
void BuildRoundedRectangle(std::vector<TPoint3D>& Out, double W, double H, double R)
{
    TDrawProfile3D::AddArc(Out, W / 2 - R, -H / 2 + R, R, {270, 300, 330, 0});
    TDrawProfile3D::AddArc(Out, W / 2 - R, H / 2 - R, R, {0, 30, 60, 90});
    TDrawProfile3D::AddArc(Out, -W / 2 + R, H / 2 - R, R, {90, 120, 150, 180});
    TDrawProfile3D::AddArc(Out, -W / 2 + R, -H / 2 + R, R, {180, 210, 240, 270});
}

void BuildRectangle(std::vector<TPoint3D>& Out, double W, double H)
{
    TDrawProfile3D::AddPoint(Out, W / 2, -H / 2);
    TDrawProfile3D::AddPoint(Out, W / 2, H / 2);
    TDrawProfile3D::AddPoint(Out, -W / 2, H / 2);
    TDrawProfile3D::AddPoint(Out, -W / 2, -H / 2);
}

} // namespace

TDrawRRolledProfile3D::TDrawRRolledProfile3D(double AHeight, double ASideWallThickness, double AWidth,
                                             double ATopWallThickness, double ABottomWallThickness,
                                             double AOuterRadius, double AInnerRadius, double ALength)
    : InnerRadius(AInnerRadius)
{
    SetSizes(*this, "TDrawRRolledProfile3D", AHeight, ASideWallThickness, AWidth, ATopWallThickness,
             ABottomWallThickness, AOuterRadius, ALength, AInnerRadius);
    BuildRoundedRectangle(Points, Width, Height, RootRadius);
    Width = Width - 2 * WebThickness;
    Height = Height - TopFlangeThickness - BottomFlangeThickness;
    BuildRoundedRectangle(InnerPoints, Width, Height, InnerRadius);
}

void TDrawRRolledProfile3D::CalcInnerSideNormal(int I, int J, double& NX, double& NY, double& NZ) const
{
    const TPoint3D& A = InnerPoints.at(I);
    const TPoint3D& C = InnerPoints.at(J);
    CalcNormal(A.X, A.Y, A.Z, A.X + Length, A.Y, A.Z, C.X, C.Y, C.Z, NX, NY, NZ);
}

void TDrawRRolledProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, true, true, true);
        DrawEnds(Sink, InnerPoints, true, true, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSides(Sink, Points, NormalRule::EveryFace);
        DrawSides(Sink, InnerPoints, NormalRule::EveryFace);
        DrawRingEnd(Sink, Points, InnerPoints, 0);
        DrawRingEnd(Sink, Points, InnerPoints, Length);
    }
    Sink.PopMatrix();
}

TDrawRWeldedProfile3D::TDrawRWeldedProfile3D(double AHeight, double ASideWallThickness, double AWidth,
                                             double ATopWallThickness, double ABottomWallThickness,
                                             double ALength)
{
    SetSizes(*this, "TDrawRWeldedProfile3D", AHeight, ASideWallThickness, AWidth, ATopWallThickness,
             ABottomWallThickness, 0, ALength);
    BuildRectangle(Points, Width, Height);
    Width = Width - 2 * WebThickness;
    Height = Height - TopFlangeThickness - BottomFlangeThickness;
    BuildRectangle(InnerPoints, Width, Height);
}

void TDrawRWeldedProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        DrawEnds(Sink, Points, true, true, true);
        DrawEnds(Sink, InnerPoints, true, true, true);
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSides(Sink, Points, NormalRule::None);
        DrawSides(Sink, InnerPoints, NormalRule::None);
        DrawRingEnd(Sink, Points, InnerPoints, 0);
        DrawRingEnd(Sink, Points, InnerPoints, Length);
    }
    Sink.PopMatrix();
}

TDrawOProfile3D::TDrawOProfile3D(double ADiameter, double AWallThickness, double ALength)
{
    SetSizes(*this, "TDrawOProfile3D", ADiameter, AWallThickness, ADiameter, AWallThickness, AWallThickness, 0,
             ALength);
    const double R = Height / 2, Ri = R - WebThickness;
    for (int I = 0; I < 36; ++I) {
        const double A = (I + 1) * 10 * std::numbers::pi / 180;
        AddPoint(Points, R * std::cos(A), R * std::sin(A));
        AddPoint(InnerPoints, Ri * std::cos(A), Ri * std::sin(A));
    }
}

void TDrawOProfile3D::CalcInnerSideNormal(int I, int J, double& NX, double& NY, double& NZ) const
{
    const TPoint3D& A = InnerPoints.at(I);
    const TPoint3D& C = InnerPoints.at(J);
    CalcNormal(A.X, A.Y, A.Z, A.X + Length, A.Y, A.Z, C.X, C.Y, C.Z, NX, NY, NZ);
}

void TDrawOProfile3D::Draw(GLSink& Sink) const
{
    BeginPlacement(Sink);
    if (ShowEdges) {
        UseBorderColor(Sink);
        // The lines along the tube would hide its roundness; they show only in wire frame.
        DrawEnds(Sink, Points, ShowNearOutline, false, false);
        DrawEnds(Sink, InnerPoints, ShowNearOutline, false, false);
        DrawEnds(Sink, Points, false, ShowFarOutline, false);
        DrawEnds(Sink, InnerPoints, false, ShowFarOutline, false);
        if (!ShowFaces) {
            DrawLongitudinalLines(Sink, Points, Length, 0, 0);
            DrawLongitudinalLines(Sink, InnerPoints, Length, 0, 0);
        }
    }
    if (ShowFaces) {
        UseFaceColor(Sink);
        DrawSides(Sink, Points, NormalRule::EveryFace);
        DrawSides(Sink, InnerPoints, NormalRule::EveryFace);
        DrawRingEnd(Sink, Points, InnerPoints, 0);
        DrawRingEnd(Sink, Points, InnerPoints, Length);
    }
    Sink.PopMatrix();
}

} // namespace ui::draw3d

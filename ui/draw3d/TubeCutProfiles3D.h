// The hollow-section braces of the tube joint: a rolled rectangular tube with rounded corners,
// a welded box with sharp corners and a round tube, each with its end at the chord cut
// obliquely so that the brace meets the chord face at its angle.
//
// Local frame: every outline point has x = 0, y along the section height, z along the section
// width; the member runs along +x from its cut end to its square end at x = Length. The cut
// end lies in the plane x = -z / tan(CutAngle), which holds the local y axis: 90 degrees cuts
// square at x = 0.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "DrawProfile3D.h"
#include "ElementColours.h"

namespace ui::draw3d {

// The outlines, (z, y) sent as TPoint3D(0, y, z). Rolled: 16 points, each corner its two end
// points and the points at 30 and 60 degrees of its arc (radius 0 makes them coincide).
// Welded: the four corners from (-w/2, h/2) on. Round: 36 points at 10, 20, ..., 360 degrees,
// (R sin phi, R cos phi).
std::vector<TPoint3D> RRolledCutOutline(double Width, double Height, double Radius);
std::vector<TPoint3D> RWeldedCutOutline(double Width, double Height);
std::vector<TPoint3D> TubeCutOutline(double Radius);
// The outline on the cut end, (-z / tan A, y, z) with A in degrees, and on the far end,
// (Length, y, z).
std::vector<TPoint3D> CutEndPoints(std::span<const TPoint3D> Outline, double CutAngle);
std::vector<TPoint3D> FarEndPoints(std::span<const TPoint3D> Outline, double Length);

// What the three share: the inner outline beside Points, the cut angle and the drawing of the
// two rectangular ones. The constructors refuse a non-finite size or a cut angle outside
// (0, 180) degrees, where the cut plane is undefined, with std::invalid_argument.
class TDrawHollowCutProfile3D : public TDrawProfile3D
{
public:
    std::vector<TPoint3D> InnerPoints;
    double CutAngle = 90;

    void Draw(GLSink& Sink) const override;

protected:
    TDrawHollowCutProfile3D(const char* What, std::initializer_list<double> Sizes, double ALength, double ACutAngle);
    // Both outlines at the cut end and at the far end.
    struct TEnds
    {
        std::vector<TPoint3D> CutOuter, FarOuter, CutInner, FarInner;
    };
    TEnds Ends() const;
    // A wall between the two ends: per facet its normal, then point i cut, i far, j cut, j far.
    static void DrawWall(GLSink& Sink, std::span<const TPoint3D> Cut, std::span<const TPoint3D> Far);
    // The ring between outer and inner at one end: inner i, outer i, inner j, outer j.
    static void DrawRing(GLSink& Sink, std::span<const TPoint3D> Outer, std::span<const TPoint3D> Inner);
    // The four strips in the fill colour: both walls, the cut ring, then the far ring, after
    // the normal (1, 0, 0) when FarNormal says so.
    void DrawFaces(GLSink& Sink, const TEnds& E, bool FarNormal) const;
};

// Width along local z, Height along y; both side walls and the top and bottom walls. After
// construction Width and Height hold the inner sizes.
class TDrawRRolledCutProfile3D : public TDrawHollowCutProfile3D
{
public:
    TDrawRRolledCutProfile3D(double AWidth, double ATopBottomWall, double AHeight, double ASideWall1,
                             double ASideWall2, double AOuterRadius, double AInnerRadius, double ALength,
                             double ACutAngle);
    double SideWall2 = 0;
    double InnerRadius = 0;
};

class TDrawRWeldedCutProfile3D : public TDrawHollowCutProfile3D
{
public:
    TDrawRWeldedCutProfile3D(double AWidth, double ATopBottomWall, double AHeight, double ASideWall1,
                             double ASideWall2, double ALength, double ACutAngle);
    double SideWall2 = 0;
};

// The diameter goes to Width and Height, the wall to every wall thickness. The end loops obey
// the outline switches; the longitudinal lines show only while the faces are off.
class TDrawOCutProfile3D : public TDrawHollowCutProfile3D
{
public:
    TDrawOCutProfile3D(double ADiameter, double AWall, double ALength, double ACutAngle);
    void Draw(GLSink& Sink) const override;
};

// The adders of the 3D window: the element in the window's profile colours, appended to (and
// owned by) the window. The side wall goes to both side walls. A refused argument throws
// std::invalid_argument and adds nothing.
template <class TForm>
TDrawRRolledCutProfile3D* AddRRolledCut(TForm& Form, double Width, double TopBottomWall, double Height,
                                        double SideWall, double OuterRadius, double InnerRadius, double Length,
                                        double CutAngle)
{
    auto E = std::make_unique<TDrawRRolledCutProfile3D>(Width, TopBottomWall, Height, SideWall, SideWall,
                                                        OuterRadius, InnerRadius, Length, CutAngle);
    PaintAsProfile(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

template <class TForm>
TDrawRWeldedCutProfile3D* AddRWeldedCut(TForm& Form, double Width, double TopBottomWall, double Height,
                                        double SideWall, double Length, double CutAngle)
{
    auto E = std::make_unique<TDrawRWeldedCutProfile3D>(Width, TopBottomWall, Height, SideWall, SideWall, Length,
                                                        CutAngle);
    PaintAsProfile(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

template <class TForm>
TDrawOCutProfile3D* AddTubeCut(TForm& Form, double Diameter, double Wall, double Length, double CutAngle)
{
    auto E = std::make_unique<TDrawOCutProfile3D>(Diameter, Wall, Length, CutAngle);
    PaintAsProfile(*E, Form.Colors);
    return Form.AppendElement(std::move(E));
}

} // namespace ui::draw3d

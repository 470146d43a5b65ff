// A member as a prism: a cross-section outline in the local y-z plane at x = 0, extruded
// along +x by Length. The section classes (DrawSections3D.h) build their outlines and draw
// them themselves; this class draws the three generic shapes chosen by DrawMode.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "DrawElement.h"

namespace ui::draw3d {

class TDrawProfile3D : public TDrawElement
{
public:
    // DrawMode 0, both outline switches on, no outline yet.
    TDrawProfile3D();
    // DrawMode 1, blue fill and the 12-point welded-I outline.
    static std::unique_ptr<TDrawProfile3D> CreateWeldedI(double AHeight, double AWebThickness, double AWidth,
                                                          double ATopFlangeThickness,
                                                          double ABottomFlangeThickness, double ALength);

    // 0: the first 24 outline points, 1: the first 12, 4: a pipe; anything else draws nothing.
    // The section classes ignore it.
    uint8_t DrawMode = 0;
    bool ShowNearOutline = true; // the loop at x = 0, where the class honours it
    bool ShowFarOutline = true;  // the loop at x = Length

    double Height = 0;
    double WebThickness = 0;
    double Width = 0;
    double TopFlangeThickness = 0;    // the flange at +z
    double BottomFlangeThickness = 0; // the flange at -z
    double RootRadius = 0;
    double Length = 0;

    // Built once by the constructor; later changes of the sizes do not rebuild it.
    std::vector<TPoint3D> Points;

    void SetPosition(double AX, double AY, double AZ) override;
    void SetRotation(double AAngleX, double AAngleY, double AAngleZ) override;
    void Draw(GLSink& Sink) const override;

    // The side-face normal between outline points I and J: CalcNormal of point I at x = 0,
    // point I at x = Length and point J at x = 0. For a counter-clockwise outline it points
    // into the solid; it is used as computed.
    void CalcSideNormal(int I, int J, double& NX, double& NY, double& NZ) const;

    // Outline building, (y, z) at x = 0.
    static void AddPoint(std::vector<TPoint3D>& Out, double Yp, double Zp) { Out.emplace_back(0, Yp, Zp); }
    // Four points of a quarter circle about (Yc, Zc), the angles in degrees (multiples of 30,
    // taken from exact cosines so the arc ends fall on the straight parts).
    static void AddArc(std::vector<TPoint3D>& Out, double Yc, double Zc, double R, std::initializer_list<int> Angles);
    // Appends the mirror (-y, z) of the points in reverse order: p(n - 1 - k) = mirror of pk.
    static void MirrorHalf(std::vector<TPoint3D>& Out);
    static std::vector<TPoint3D> WeldedIOutline(double H, double Tw, double W, double Tft, double Tfb);

protected:

    // Drawing pieces shared by the section classes; the caller sets the colour.
    void DrawEnds(GLSink& Sink, std::span<const TPoint3D> Outline, bool Near, bool Far, bool Lines) const;
    void DrawSides(GLSink& Sink, std::span<const TPoint3D> Outline, NormalRule Rule) const;
    // A quadrilateral strip zipping the mirrored halves of the first N points at x = AtX:
    // p(N-1-2i), p(2i), p(N-2-2i), p(2i+1) for i < Pairs, then the Tail points. NormalX 0 sets
    // no normal, else the normal (NormalX, 0, 0).
    void DrawZipEnd(GLSink& Sink, size_t N, int Pairs, double AtX, double NormalX,
                    std::initializer_list<int> Tail = {}) const;
    void DrawFanEnd(GLSink& Sink, std::initializer_list<int> Fan, double AtX, double NormalX) const;
    // The ring between two outlines of equal count at x = AtX: inner i, outer i, inner i+1,
    // outer i+1 for each i; no normal.
    static void DrawRingEnd(GLSink& Sink, std::span<const TPoint3D> Outer, std::span<const TPoint3D> Inner,
                            double AtX);

private:
    void DrawOutline24(GLSink& Sink) const;
    void DrawOutline12(GLSink& Sink) const;
    void DrawPipe(GLSink& Sink) const;
    void DrawPipeEnd(GLSink& Sink, double AtX) const;
};

} // namespace ui::draw3d

// What the views of both families share: the joint's sizes in the views' notation, the slope,
// and the pass helpers over the shared sheet parts.
#pragma once

#include <cmath>
#include <numbers>

#include "HalvunoDraw.h"
#include "SheetParts.h"

namespace halvuno {

using ui::draw2d::BorderColor;
using ui::draw2d::MainColor;
using ui::draw2d::MemberColor;
using ui::draw2d::PlatesColor;
using ui::draw2d::TColor;
using ui::draw2d::TPass;
using ui::draw2d::TPath;
using ui::draw2d::WeldsColor;

constexpr double Radian = std::numbers::pi / 180;

// The sizes of the joint, in the notation of the views.
struct TSizes
{
    const THalvuno& J;
    TSharedSizes S;
    bool Bolted, AtWeb;
    double hc, bc, twc, tfc1, rc, r1c;
    double hb, bb, twb, tfb1, rb, r1b;
    double lp, tp, ep1, ep2;
    double A, cosA, sinA, tanA; // A in radians
    double d, k, s;
    double a1, w1, w2;
    bool FourBoltRows;

    explicit TSizes(const THalvuno& Joint);
    // The sum of the first n row spacings.
    double Spacings(int n) const;
    int Rows() const { return J.Bolts->Rows; }
    // The element at the upper (Side 1) or lower (Side 0) beam flange: its kind and length.
    uint8_t Element(uint8_t Side) const { return Side ? J.ElementFlangeUpper : J.ElementFlangeLower; }
    double ElementLength(uint8_t Side) const;
};

// The closed path through the points.
TPath Closed(std::initializer_list<std::pair<double, double>> Points);
// A vertical column stub of width W from X0 over Y0 .. Y0 + H with break marks at both ends on
// the centre line X0 + W/2.
TPath ColumnStub(double X0, double Y0, double W, double H);
// Only on the outline pass: a line in the colour and style given.
void Line(const TPass& Pass, TColor Colour, uint8_t Style, double X1, double Y1, double X2, double Y2);
// Only on the outline pass: a framed part mark with the cyan fill.
void PartMark(const TPass& Pass, const char* Number, double X, double Y);

} // namespace halvuno

// The conventions every program's drawing sheet shares: contours and rectangles, break
// marks, the two passes (fill, then outline), the drawing colours, bolts seen end-on and
// from the side with their labels, dimension chains along a bolt group, and rolled sections
// drawn by family. Nothing here knows a program's connection; the views pass plain sizes,
// bolt groups and sections.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Bolt.h"
#include "BoltsGroup.h"
#include "Profile.h"
#include "Sheet.h"

namespace ui::draw2d {

// ---- Points and shapes ---------------------------------------------------

struct TPath
{
    std::vector<double> Xs, Ys;
    void Add(double X, double Y)
    {
        Xs.push_back(X);
        Ys.push_back(Y);
    }
};

// The closed 5-point rectangle X1 .. X2 x Y1 .. Y2: (X1, Y1), (X2, Y1), (X2, Y2), (X1, Y2),
// (X1, Y1).
TPath Rectangle(double X1, double X2, double Y1, double Y2);
// The same rectangle walked the other way round: (X1, Y1), (X1, Y2), (X2, Y2), (X2, Y1),
// (X1, Y1).
TPath RectangleUpFirst(double X1, double X2, double Y1, double Y2);

// Break marks, appended to a contour. A horizontal cut edge at height E with the member's
// centre line at x = C: on the member's upper end (C - 10, E), (C - 10, E + 10),
// (C + 10, E - 10), (C + 10, E); on its lower end (C + 10, E), (C + 10, E - 10),
// (C - 10, E + 10), (C - 10, E). A vertical cut edge at x = E with the centre line y = M:
// (E, M + 10), (E + 10, M + 10), (E - 10, M - 10), (E, M - 10).
void AddUpperBreak(TPath& Path, double C, double E);
void AddLowerBreak(TPath& Path, double C, double E);
void AddSideBreak(TPath& Path, double E, double M);

// The drawing colours of the sheet (those of the global drawing preferences).
TColor BorderColor();
TColor MainColor();
TColor MemberColor(); // a member's fill
TColor PlatesColor();
TColor WeldsColor();
TColor TextsColor();
TColor BackgroundColor();
// Framed part marks are filled cyan ($00FFFF00 in blue-green-red order).
constexpr TColor PartMarkFill = 0x00FFFF00;
// Axes are grey dash-dot lines.
constexpr TColor AxisGrey = 0x00808080;

// One pass of a view: the outline pass draws a part as a solid closed polyline in the
// border colour, the fill pass as a filled polygon in the part's colour.
struct TPass
{
    Sheet& Form;
    bool Fill;
    void Shape(const TPath& Path, TColor FillColor, uint8_t Style = 0) const;
    void Rect(double X1, double X2, double Y1, double Y2, TColor FillColor) const
    {
        Shape(Rectangle(X1, X2, Y1, Y2), FillColor);
    }
    // Single lines belong to the outline pass only.
    void Line(double X1, double Y1, double X2, double Y2, uint8_t Style = 0) const;
    // The part's colour on the fill pass, the border colour on the outline pass.
    TColor Colour(TColor FillColor) const { return Fill ? FillColor : BorderColor(); }
};

// ---- The sheet's frame ---------------------------------------------------

// Closes a composed sheet: four lines in the background colour Margin outside its extents
// (the top one TopMargin above them), then the title in the text colour TitleAbove over the
// extents at half the drawn width measured from x = 0, not the extents' centre, as the
// sheets have always placed it. The extents are read once, before the frame; an empty sheet
// gets neither.
void AddFrameAndTitle(Sheet& Form, double Margin, double TopMargin, double TitleAbove, const std::string& Title);
// The same with a margin of its own on each side: the two vertical lines Left outside MinX and
// Right outside MaxX, the two horizontal ones Bottom below MinY and Top above MaxY; the
// horizontal lines start HorizontalLeft left of MinX.
struct TSheetFrame
{
    double Left, Right, Bottom, Top, HorizontalLeft;
};
void AddFrameAndTitle(Sheet& Form, const TSheetFrame& Frame, double TitleAbove, const std::string& Title);
// The frame of the sheets whose title stands at their left: the left line LeftMargin outside
// the extents, the other three 25 (the horizontal ones from 25 left of the extents to 25 right
// of them), then the title in the text colour 5 in from the left edge and 20 above the extents.
// The extents are read once, before the frame; an empty sheet gets neither.
void AddFrameAndTitleAtLeft(Sheet& Form, double LeftMargin, const std::string& Title);
// The four margin lines alone, as AddFrameAndTitle draws them; an empty sheet gets none.
void AddMargins(Sheet& Form, double Margin, double TopMargin);

// ---- Sections by family --------------------------------------------------

// The tapered-flange I series.
bool IsTaperedSeries(const TProfile& P);
// An I section standing upright, lower-left corner (X, Y): tapered flanges (root R, toe R1)
// or parallel ones (root R), filled in FillColor on the fill pass and outlined in the border
// colour on the outline pass; so the channel and the T.
void ISection(const TPass& Pass, TColor FillColor, bool Tapered, double X, double Y, double H, double B, double Tf1,
              double Tf2, double Tw, double R, double R1);
// A channel with its web on the right and its flanges pointing to -x (Inward: the mirror
// image, its web on the left and its flanges pointing to +x).
void ChannelSection(const TPass& Pass, TColor FillColor, bool Inward, double X, double Y, double H, double B, double Tf,
                    double Tw, double R, double R1);
// A T with its flange on top (Flipped: the T stands on its flange).
void TSection(const TPass& Pass, TColor FillColor, bool Flipped, double X, double Y, double H, double B, double Tf,
              double Tw, double R, double R1);

// ---- Bolts ---------------------------------------------------------------

// A group that draws: present, with at least one row and one column. A group with no rows
// or columns draws no bolt, no label and no chain.
bool HasBolts(const TBoltsGroup* Group);
// "M%d - %s": the diameter rounded half to even (20.5 gives M20) and the bolt's class.
std::string BoltLabel(const TBolt& Bolt);
// A bolt seen along its axis (a hexagon of the width across flats, in the border colour).
void AddBoltEnd(Sheet& Form, const TBoltsGroup& Group, double X, double Y);
// A bolt seen from the side, with the group bolt's diameter, head height and width.
void AddSideBolt(Sheet& Form, const TBoltsGroup& Group, uint8_t Orientation, double X, double Y, double Grip);

// ---- Dimension chains ----------------------------------------------------

using TSpans = std::vector<std::pair<double, double>>;
// Down a bolt group's rows: (Top, Top - A1), each row pitch, and the last row to Bottom.
TSpans RowChain(double Top, const TBoltsGroup& Group, double Bottom);
// Across the columns from an edge on the right: (Edge - A2, Edge), each pitch as
// (Edge - (A2 + j A3), Edge - (A2 + (j - 1) A3)), and (Far, Edge - (A2 + (Cols - 1) A3)).
TSpans ColChainFromRight(double Edge, const TBoltsGroup& Group, double Far);
// Across the columns from an edge on the left: (Edge, Edge + A2), each pitch, and
// (Edge + A2 + (Cols - 1) A3, Far).
TSpans ColChainFromLeft(double Edge, const TBoltsGroup& Group, double Far);
// The spans as vertical dimensions at x = At, or horizontal ones at y = At.
void AddVerticalChain(Sheet& Form, double At, const TSpans& Spans);
void AddHorizontalChain(Sheet& Form, double At, const TSpans& Spans);

} // namespace ui::draw2d

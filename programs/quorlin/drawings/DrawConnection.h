// The drawing sheet of a Quorlin joint: the composer that places the views of the joint
// side by side, and the conventions every view of this program shares (the layout
// quantities, rectangles, break marks, bolt loops and labels, dimension chains).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BeamToGirderColumn.h"
#include "Sheet.h"

namespace ui::draw2d {
class TViewForm;
}

namespace quorlin {

using ui::draw2d::Sheet;
using ui::draw2d::TColor;

// ---- The composer --------------------------------------------------------

// Adds the whole sheet of the joint: the fill pass (when the drawing colours are solid),
// the outline pass, four invisible margin lines and the title. It neither clears the list
// nor resets the extents; the caller does both first. A joint that is not on a column
// flange or web draws nothing at all (no margins, no title): the sheet stays empty.
void DrawConnection(Sheet& Form, const TBeamToGirderColumn& Connection);
void DrawConnection(ui::draw2d::TViewForm& Form, const TBeamToGirderColumn& Connection);
// The composer bound to the connection, for the drawing window and the report picture.
ui::draw2d::SheetComposer ConnectionComposer(const TBeamToGirderColumn& Connection);

// Where the composer places the views of a joint on a column flange or web.
struct TSheetOrigins
{
    double FrontX = 50, FrontY = 50;
    double PlanX = 50, PlanY = 0;
    bool LowerPlan = false; // the plan from below, with cover plates only
    double LowerPlanX = 50, LowerPlanY = 0;
    double SideX = 0, SideY = 50;
};
TSheetOrigins SheetOrigins(const TBeamToGirderColumn& Connection);

// ---- Layout quantities ---------------------------------------------------

// Fin plate (types 0 and 10) or web angles (1 and 11) with a known arm position; any
// other type or arm has no connecting element to draw.
bool IsPlateType(const TBeamToGirderColumn& C);
bool IsAngleType(const TBeamToGirderColumn& C);    // type 1 or 11, any arm
bool HasAngleLayout(const TBeamToGirderColumn& C); // type 1 or 11 with arm 0 or 1
bool HasCoverPlates(const TBeamToGirderColumn& C); // type 10 or 11

// P: projection of the connecting element beyond the column face (lp, or the beam-side
// leg of the angles); 0 when there is no connecting element to draw.
double ElementProjection(const TBeamToGirderColumn& C);
// D: the transverse reach of the connecting element from the beam axis; 0 without one.
double ElementReach(const TBeamToGirderColumn& C);
// The angles' leg on the support (ha for arm 0, ba for arm 1); 0 without angles.
double SupportLegOf(const TBeamToGirderColumn& C);
// The beam stub of a front elevation: P + 50 when P reaches the gap s, else 50; with
// cover plates at least the longer cover plate + 50. The composer uses the same value, so
// the side view starts beyond the front elevation's detail.
double StubLength(const TBeamToGirderColumn& C);
// Height of the column band in a front or side view: hb + 100 (+ tu + tl with covers).
double BandHeight(const TBeamToGirderColumn& C);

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

// Break marks, appended to a contour. A horizontal cut edge at height E with the member's
// centre line at x = C: on the member's upper end (C - 10, E), (C - 10, E + 10),
// (C + 10, E - 10), (C + 10, E); on its lower end (C + 10, E), (C + 10, E - 10),
// (C - 10, E + 10), (C - 10, E). A vertical cut edge at x = E with the centre line y = M:
// (E, M + 10), (E + 10, M + 10), (E - 10, M - 10), (E, M - 10).
void AddUpperBreak(TPath& Path, double C, double E);
void AddLowerBreak(TPath& Path, double C, double E);
void AddSideBreak(TPath& Path, double E, double M);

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
};

TColor BorderColor();
TColor MainColor();
TColor MemberColor(); // the beam's fill
TColor PlatesColor();
TColor WeldsColor();
TColor TextsColor();
TColor BackgroundColor();
// Framed part marks are filled cyan ($00FFFF00 in blue-green-red order).
constexpr TColor PartMarkFill = 0x00FFFF00;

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

// ---- The views of the flange joint ---------------------------------------

// (X0, Y0) is the lower-left corner of the column band.
void DrawFrontView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);
void FillFrontView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);
void DrawSideView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);
void FillSideView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);
// Side 0 from above with the upper cover plate, 1 from below with the lower one.
void DrawPlanView(uint8_t Side, Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);
void FillPlanView(uint8_t Side, Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);

// ---- The views of the web joint ------------------------------------------

void DrawWebFrontView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);
void FillWebFrontView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);
void DrawWebSideView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);
void FillWebSideView(Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);
void DrawWebPlanView(uint8_t Side, Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);
void FillWebPlanView(uint8_t Side, Sheet& Form, const TBeamToGirderColumn& C, double X0, double Y0);

} // namespace quorlin

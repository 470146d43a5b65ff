// The drawing sheet of a Quorlin joint: the composer that places the views of the joint
// side by side, and the layout quantities every view of this program shares. Rectangles,
// break marks, passes, colours, bolts, labels and chains are the shared sheet's own.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BeamToGirderColumn.h"
#include "Sheet.h"
#include "SheetParts.h"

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

// ---- The shared sheet conventions ---------------------------------------

using ui::draw2d::AddBoltEnd;
using ui::draw2d::AddHorizontalChain;
using ui::draw2d::AddLowerBreak;
using ui::draw2d::AddSideBolt;
using ui::draw2d::AddSideBreak;
using ui::draw2d::AddUpperBreak;
using ui::draw2d::AddVerticalChain;
using ui::draw2d::BackgroundColor;
using ui::draw2d::BoltLabel;
using ui::draw2d::BorderColor;
using ui::draw2d::ColChainFromLeft;
using ui::draw2d::ColChainFromRight;
using ui::draw2d::HasBolts;
using ui::draw2d::ChannelSection;
using ui::draw2d::ISection;
using ui::draw2d::IsTaperedSeries;
using ui::draw2d::TSection;
using ui::draw2d::MainColor;
using ui::draw2d::MemberColor;
using ui::draw2d::PartMarkFill;
using ui::draw2d::PlatesColor;
using ui::draw2d::Rectangle;
using ui::draw2d::RowChain;
using ui::draw2d::TextsColor;
using ui::draw2d::TPass;
using ui::draw2d::TPath;
using ui::draw2d::TSpans;
using ui::draw2d::WeldsColor;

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

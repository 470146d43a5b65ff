// The scenes of the rigid beam-to-column joint: the end plate between the beam and the column
// seen from above (the three widths), and the joint seen from the side with the end plate's
// projection beyond a beam flange and the flange weld that needs it.
#pragma once

#include "Sketch.h"

namespace rigidjoint {

using namespace errbmp;

// Which widths of the plan are the message's.
enum class TWidths
{
    PlateNarrowerThanBeam,  // lp < bfb
    PlateWiderThanColumn,   // lp > bfc
    BeamWiderThanColumn,    // bfb > bfc
};

// From above: the column flange across the top, the end plate against it, the beam below.
inline void DrawWidths(QPainter& P, QSize Size, TWidths W)
{
    Background(P, Size);
    const qreal Cx = Size.width() / 2.0;
    const qreal Bfc = W == TWidths::PlateNarrowerThanBeam ? 130 : 100;
    const qreal Lp = W == TWidths::PlateWiderThanColumn ? 130 : (W == TWidths::PlateNarrowerThanBeam ? 96 : 110);
    const qreal Bfb = W == TWidths::PlateWiderThanColumn ? 90 : (W == TWidths::BeamWiderThanColumn ? 124 : 116);
    const qreal ColumnTop = 34, Tfc = 12, Tp = 9, BeamLength = 66;
    P.setPen(QPen(Edge, 1.4));
    P.setBrush(SteelDark);
    P.drawRect(QRectF(Cx - Bfc / 2, ColumnTop, Bfc, Tfc));
    P.setBrush(Part);
    P.drawRect(QRectF(Cx - Lp / 2, ColumnTop + Tfc, Lp, Tp));
    // The beam's upper flange and, dashed, its web.
    P.setBrush(Steel);
    const qreal BeamTop = ColumnTop + Tfc + Tp;
    P.drawRect(QRectF(Cx - Bfb / 2, BeamTop, Bfb, BeamLength));
    P.setPen(QPen(Faint, 1, Qt::DashLine));
    P.drawLine(QPointF(Cx - 3, BeamTop), QPointF(Cx - 3, BeamTop + BeamLength));
    P.drawLine(QPointF(Cx + 3, BeamTop), QPointF(Cx + 3, BeamTop + BeamLength));

    const bool HotPlate = W != TWidths::BeamWiderThanColumn;
    const bool HotBeam = W != TWidths::PlateWiderThanColumn;
    const bool HotColumn = W != TWidths::PlateNarrowerThanBeam;
    DimH(P, ColumnTop - 14, Cx - Bfc / 2, Cx + Bfc / 2, "bfc", HotColumn);
    DimH(P, BeamTop + BeamLength + 14, Cx - Bfb / 2, Cx + Bfb / 2, "bfb", HotBeam, true);
    // The plate's width between the column and the beam, beside the plate.
    DimH(P, BeamTop + 26, Cx - Lp / 2, Cx + Lp / 2, "lp", HotPlate);
    P.setPen(QPen(HotPlate ? Mark : Faint, 1, Qt::DotLine));
    P.drawLine(QPointF(Cx - Lp / 2, ColumnTop + Tfc + Tp), QPointF(Cx - Lp / 2, BeamTop + 30));
    P.drawLine(QPointF(Cx + Lp / 2, ColumnTop + Tfc + Tp), QPointF(Cx + Lp / 2, BeamTop + 30));
}

// From the side: the column flange on the left, the end plate against it, the beam to the
// right; the plate's projection beyond the upper (or lower) beam flange, too short for the
// fillet weld of throat af on that flange.
inline void DrawProjection(QPainter& P, QSize Size, bool Upper)
{
    Background(P, Size);
    const qreal H = Size.height();
    HatchedBar(P, QRectF(30, 8, 16, H - 16));
    const qreal PlateX = 46, Tp = 10, Projection = 10, Depth = 60, Tf = 9;
    const qreal BeamTop = Upper ? 62 : 28, BeamBottom = BeamTop + Depth;
    const qreal PlateTop = Upper ? BeamTop - Projection : BeamTop - 22;
    const qreal PlateBottom = Upper ? BeamBottom + 22 : BeamBottom + Projection;
    P.setPen(QPen(Edge, 1.4));
    P.setBrush(Part);
    P.drawRect(QRectF(PlateX, PlateTop, Tp, PlateBottom - PlateTop));
    // The beam: both flanges and the web between them.
    const qreal BeamX = PlateX + Tp, BeamEnd = Size.width() - 12;
    P.setBrush(Steel);
    P.drawRect(QRectF(BeamX, BeamTop, BeamEnd - BeamX, Tf));
    P.drawRect(QRectF(BeamX, BeamBottom - Tf, BeamEnd - BeamX, Tf));
    P.drawRect(QRectF(BeamX, BeamTop + Tf, BeamEnd - BeamX, Depth - 2 * Tf));
    // The fillet weld on the outer face of the flange at the plate, its leg af*sqrt(2) longer
    // than the plate reaches.
    const qreal Face = Upper ? BeamTop : BeamBottom;
    const qreal Leg = 18, Sign = Upper ? -1 : 1;
    QPolygonF Fillet;
    Fillet << QPointF(BeamX, Face) << QPointF(BeamX, Face + Sign * Leg) << QPointF(BeamX + Leg, Face);
    P.setPen(QPen(Edge, 1));
    P.setBrush(WeldFill);
    P.drawPolygon(Fillet);
    P.setPen(QPen(Edge, 1.6));
    P.drawLine(QPointF(BeamX, Face), QPointF(BeamX + Leg / 2, Face + Sign * Leg / 2));
    Label(P, QPointF(BeamX + Leg + 2, Face + Sign * 7), "af", Edge, false);
    P.setPen(QPen(Faint, 1, Qt::DotLine));
    P.drawLine(QPointF(BeamX, Face + Sign * Leg), QPointF(BeamX + 118, Face + Sign * Leg));
    DimV(P, BeamX + 118, Face + Sign * Leg, Face, "", false);
    Label(P, QPointF(BeamX + 96, Face + Sign * (Leg + 10)), "af*\u221A2", Faint, false);
    // The projection is the message's.
    const qreal PlateEdge = Upper ? PlateTop : PlateBottom;
    P.setPen(QPen(Mark, 1, Qt::DotLine));
    P.drawLine(QPointF(PlateX, PlateEdge), QPointF(BeamX + 62, PlateEdge));
    DimV(P, BeamX + 62, PlateEdge, Face, "", true);
    Label(P, QPointF(BeamX + 66, (PlateEdge + Face) / 2), Upper ? "ep1" : "ep2", Mark, false);
}

} // namespace rigidjoint

// Schematic pictures of Pekoral's input frames: the bar on the gusset plate, the bar's
// connected leg with its bolts or welds, the gusset plate with its corner cuts, the positions
// of an angle, the chord sections and the gusset plate's joint to each chord. Letters are
// drawn from strokes (SectionSketch.h), so no font of the building machine is needed.
#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <string>

#include "SectionSketch.h"

namespace pekoralsketch {

using sketch::TKind;

inline const QColor Gusset(0xE8, 0xC8, 0x80);
inline const QColor Chord(0x98, 0xAC, 0xC4);
inline const QColor BarFill(0xC8, 0xD6, 0xE6);

// Typical proportions of each family, in section units.
inline sketch::TSection Typical(TKind Kind)
{
    switch (Kind) {
    case TKind::I: return {Kind, 200, 200, 9, 15, 18};
    case TKind::Channel: return {Kind, 200, 75, 8.5, 11.5, 11.5};
    case TKind::Angle: return {Kind, 100, 100, 10, 10, 12};
    case TKind::T: return {Kind, 100, 100, 11, 11, 11};
    case TKind::RectangularTube: return {Kind, 160, 120, 8, 8, 12};
    case TKind::RoundTube: return {Kind, 160, 160, 8, 8, 0};
    case TKind::DoubleAngle: return {Kind, 100, 100, 10, 10, 12};
    case TKind::DoubleChannel: return {Kind, 200, 75, 8.5, 11.5, 11.5};
    }
    return {Kind, 100, 100, 10, 10, 0};
}

// A section fitted into Box, turned by Degrees and mirrored across its height with Mirror.
inline QRectF Section(QPainter& P, const QRectF& Box, TKind Kind, double Degrees = 0, bool Mirror = false,
                      const QColor& Fill = sketch::SteelFill)
{
    QTransform Turn;
    Turn.rotate(Degrees);
    if (Mirror)
        Turn.scale(-1, 1);
    const QPainterPath Path = Turn.map(sketch::SectionPath(Typical(Kind)));
    const QPainterPath Outline = sketch::Transformed(Path, sketch::FitInto(Path, Box));
    P.setPen(QPen(sketch::Ink, 1));
    P.setBrush(Fill);
    P.drawPath(Outline);
    return Outline.boundingRect();
}

inline void Label(QPainter& P, const std::string& Text, QPointF At)
{
    sketch::DrawLabel(P, Text, At, 11, sketch::DimensionInk);
}

inline void Bolt(QPainter& P, QPointF C) { sketch::BoltMark(P, C, 4); }
using sketch::FilledBox;
using sketch::WeldLine;

// ---- the bar on the gusset plate -------------------------------------------------------

enum class TBar
{
    Angle,
    AngleTurned,
    Channel,
    Hollow,
};

// The gusset plate with the bar coming in at 45 degrees, its axis through the placing point
// (d_x, d_z) and the angle alpha.
inline void BarOnGusset(QPainter& P, QSize Size, TBar Bar)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    const QPolygonF Plate{QPointF(10, H - 14), QPointF(10, 30), QPointF(30, 12), QPointF(W - 40, 12),
                          QPointF(W - 14, 36), QPointF(W - 14, H - 14)};
    P.setPen(QPen(sketch::Ink, 1));
    P.setBrush(Gusset);
    P.drawPolygon(Plate);
    const QPointF Origin(W * 0.45, H * 0.62);
    P.save();
    P.translate(Origin);
    P.rotate(-50);
    const double Width = Bar == TBar::Channel ? 30 : Bar == TBar::Hollow ? 26 : 22;
    P.setPen(QPen(sketch::Ink, 1));
    P.setBrush(BarFill);
    P.drawRect(QRectF(-10, -Width / 2, W, Width));
    if (Bar == TBar::Angle || Bar == TBar::AngleTurned) {
        const double Heel = Bar == TBar::Angle ? -Width / 2 + 3 : Width / 2 - 3;
        P.drawLine(QPointF(-10, Heel), QPointF(W, Heel));
    }
    if (Bar == TBar::Hollow)
        P.drawRect(QRectF(-10, -Width / 2 + 4, W, Width - 8));
    P.setPen(QPen(sketch::AxisInk, 0.8, Qt::DashDotLine));
    P.drawLine(QPointF(-30, 0), QPointF(W, 0));
    P.restore();
    P.setPen(QPen(sketch::DimensionInk, 1));
    P.drawEllipse(Origin, 2, 2);
    sketch::Dimension(P, QPointF(10, H - 6), QPointF(Origin.x(), H - 6), "dx", QPointF(Origin.x() / 2, H - 8));
    sketch::Dimension(P, QPointF(W - 6, H - 14), QPointF(W - 6, Origin.y()), "dz", QPointF(W - 30, H - 20));
    Label(P, "a", Origin + QPointF(18, -2));
}

// ---- the connected leg with its bolts or welds -----------------------------------------

enum class TLeg
{
    Angle,
    AngleTurned,
    Channel,
};

// The connected leg along the picture, the bar end on the left, with three rows of bolts and
// the marks of the code: a1, a, a2 (PN-90) or e1, p1, e2 (EN 1993-1-8).
inline void LegBolts(QPainter& P, QSize Size, TLeg Leg, bool EN, int Columns = 1)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    const QRectF Strip(18, 22, W - 22, H - 46);
    FilledBox(P, Strip, BarFill);
    if (Leg == TLeg::Channel) {
        P.drawLine(QPointF(Strip.left(), Strip.top() + 4), QPointF(Strip.right(), Strip.top() + 4));
        P.drawLine(QPointF(Strip.left(), Strip.bottom() - 4), QPointF(Strip.right(), Strip.bottom() - 4));
    } else {
        const double Heel = Leg == TLeg::Angle ? Strip.top() + 4 : Strip.bottom() - 4;
        P.drawLine(QPointF(Strip.left(), Heel), QPointF(Strip.right(), Heel));
    }
    const double End = Strip.left() + 20, Step = (Strip.width() - 40) / 2;
    for (int Column = 0; Column < Columns; ++Column) {
        const double Y = Columns == 1 ? Strip.center().y() : Strip.top() + Strip.height() * (Column + 1) / (Columns + 1);
        for (int Row = 0; Row < 3; ++Row)
            Bolt(P, QPointF(End + Row * Step, Y));
    }
    const double Y0 = H - 12;
    sketch::Dimension(P, QPointF(Strip.left(), Y0), QPointF(End, Y0), EN ? "e1" : "a1", QPointF(Strip.left() + 2, Y0 - 3));
    sketch::Dimension(P, QPointF(End, Y0), QPointF(End + Step, Y0), EN ? "p1" : "a", QPointF(End + Step / 2 - 4, Y0 - 3));
    const double Edge = Columns == 1 ? Strip.center().y() : Strip.top() + Strip.height() / (Columns + 1);
    sketch::Dimension(P, QPointF(8, Strip.top()), QPointF(8, Edge), EN ? "e2" : "a2", QPointF(1, Strip.top() - 3));
}

// The connected leg with the longitudinal welds l1 (far edge) and l2 (near edge) and the
// cross weld at the bar end.
inline void LegWelds(QPainter& P, QSize Size, TLeg Leg)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    const QRectF Strip(14, 20, W - 18, H - 44);
    FilledBox(P, Strip, BarFill);
    if (Leg != TLeg::Channel) {
        const double Heel = Leg == TLeg::Angle ? Strip.top() + 4 : Strip.bottom() - 4;
        P.drawLine(QPointF(Strip.left(), Heel), QPointF(Strip.right(), Heel));
    }
    const double L1 = Strip.left() + Strip.width() * 0.75, L2 = Strip.left() + Strip.width() * 0.5;
    WeldLine(P, QPointF(Strip.left(), Strip.top()), QPointF(L1, Strip.top()));
    WeldLine(P, QPointF(Strip.left(), Strip.bottom()), QPointF(L2, Strip.bottom()));
    WeldLine(P, QPointF(Strip.left(), Strip.top()), QPointF(Strip.left(), Strip.bottom()));
    sketch::Dimension(P, QPointF(Strip.left(), 10), QPointF(L1, 10), "l1", QPointF(L1 / 2, 8));
    sketch::Dimension(P, QPointF(Strip.left(), H - 10), QPointF(L2, H - 10), "l2", QPointF(L2 / 2, H - 12));
}

// A hollow bar: welded all round its end on the gusset plate.
inline void HollowWelds(QPainter& P, QSize Size)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    const QRectF Strip(14, 22, W - 18, H - 44);
    FilledBox(P, Strip, BarFill);
    P.drawRect(Strip.adjusted(0, 5, 0, -5));
    WeldLine(P, QPointF(Strip.left(), Strip.top()), QPointF(Strip.right(), Strip.top()));
    WeldLine(P, QPointF(Strip.left(), Strip.bottom()), QPointF(Strip.right(), Strip.bottom()));
    sketch::Dimension(P, QPointF(Strip.left(), 10), QPointF(Strip.right(), 10), "l1", QPointF(W / 2, 8));
}

// ---- the gusset plate --------------------------------------------------------------------

// The gusset plate l x h with its four corner cuts c1..c4.
inline void GussetCuts(QPainter& P, QSize Size)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    const double L = 24, R = W - 24, T = 22, B = H - 24;
    const QPolygonF Plate{QPointF(L, B), QPointF(L, T + 24), QPointF(L + 26, T), QPointF(R - 34, T),
                          QPointF(R, T + 30), QPointF(R, B)};
    P.setPen(QPen(sketch::Ink, 1));
    P.setBrush(Gusset);
    P.drawPolygon(Plate);
    sketch::Dimension(P, QPointF(L, B + 10), QPointF(R, B + 10), "l", QPointF(W / 2, B + 20));
    sketch::Dimension(P, QPointF(8, B), QPointF(8, T), "h", QPointF(1, H / 2 + 16));
    Label(P, "c1", QPointF(L + 3, T + 14));
    Label(P, "c2", QPointF(L + 12, T - 4));
    Label(P, "c3", QPointF(R - 26, T - 4));
    Label(P, "c4", QPointF(R - 16, T + 22));
}

// ---- the position list -----------------------------------------------------------------

// Position Index (0 to 3) of an angle (or a double angle) on the gusset plate, which stands
// upright in the middle: 0 its h leg on the plate, heel up; 1 mirrored; 2 and 3 its b leg on
// the plate.
inline void AnglePosition(QPainter& P, QSize Size, bool Double, int Index)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    FilledBox(P, QRectF(W / 2 - 2, 3, 4, H - 6), Gusset);
    const double Degrees = Index >= 2 ? 90 : 0;
    const bool Mirror = Index % 2 == 1;
    if (Double) {
        Section(P, QRectF(4, 4, W - 8, H - 8), TKind::DoubleAngle, Degrees, Mirror);
    } else {
        const QRectF Right(W / 2 + 2, 5, W / 2 - 6, H - 10);
        Section(P, Right, TKind::Angle, Degrees, Mirror);
    }
}

// ---- chords --------------------------------------------------------------------------

// A chord section with the gusset plate standing on it; the angles in Position 0 or 1.
inline void ChordSection(QPainter& P, QSize Size, TKind Kind, int Position = 0)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    const bool Angle = Kind == TKind::Angle || Kind == TKind::DoubleAngle;
    FilledBox(P, QRectF(W / 2 - 3, 4, 6, H * 0.45), Gusset);
    const QRectF Place(10, H * 0.45, W - 20, H * 0.55 - 6);
    Section(P, Place, Kind, Angle ? 180 : 0, Angle && Position % 2 == 1, Chord);
}

// A flat-plate chord with the gusset plate on it and the offset m.
inline void FlatChord(QPainter& P, QSize Size)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    FilledBox(P, QRectF(W / 2 - 3, 6, 6, H * 0.5), Gusset);
    FilledBox(P, QRectF(8, H * 0.5 + 6, W - 16, 10), Chord);
}

// The chord plate l x h x t.
inline void ChordPlate(QPainter& P, QSize Size)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    const QRectF Plate(24, 18, W - 48, H - 44);
    FilledBox(P, Plate, Chord);
    sketch::Dimension(P, QPointF(Plate.left(), H - 12), QPointF(Plate.right(), H - 12), "l", QPointF(W / 2, H - 14));
    sketch::Dimension(P, QPointF(12, Plate.bottom()), QPointF(12, Plate.top()), "h", QPointF(2, Plate.center().y() + 16));
    Label(P, "t", QPointF(Plate.right() + 6, Plate.top() + 10));
}

// The gusset plate's joint seen along the chord: the chord section below, the gusset plate
// on it, and either its fillet welds, a butt weld or bolts through it.
enum class TJoint
{
    Fillet,
    Butt,
    Bolts,
};

inline void ChordJoint(QPainter& P, QSize Size, TKind Kind, bool FlatPlate, TJoint Joint, int Position = 0,
                       bool EN = false)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    const double Top = H * 0.48;
    if (FlatPlate)
        FilledBox(P, QRectF(10, Top, W - 20, 12), Chord);
    else {
        const bool Angle = Kind == TKind::Angle || Kind == TKind::DoubleAngle;
        Section(P, QRectF(10, Top, W - 20, H - Top - 6), Kind, Angle ? 180 : 0, Angle && Position % 2 == 1, Chord);
    }
    const QRectF Plate(W / 2 - 4, 6, 8, Top - 6);
    FilledBox(P, Plate, Gusset);
    switch (Joint) {
    case TJoint::Fillet:
        WeldLine(P, QPointF(Plate.left() - 4, Top - 1), QPointF(Plate.left(), Top - 5));
        WeldLine(P, QPointF(Plate.right() + 4, Top - 1), QPointF(Plate.right(), Top - 5));
        Label(P, "a", QPointF(Plate.right() + 8, Top - 6));
        break;
    case TJoint::Butt:
        WeldLine(P, QPointF(Plate.left(), Top - 1), QPointF(Plate.right(), Top - 1), true);
        Label(P, "a", QPointF(Plate.right() + 8, Top - 6));
        break;
    case TJoint::Bolts: {
        // Seen from the side: the bolt row through the gusset plate and the chord's leg.
        sketch::Background(P, Size);
        FilledBox(P, QRectF(14, 10, W - 28, H * 0.5), Gusset);
        FilledBox(P, QRectF(8, H * 0.5, W - 16, H * 0.3), Chord);
        const double Y = H * 0.62;
        for (int I = 0; I < 4; ++I)
            Bolt(P, QPointF(30 + I * (W - 60) / 3, Y));
        sketch::Dimension(P, QPointF(14, H - 8), QPointF(30, H - 8), EN ? "e2" : "a2", QPointF(12, H - 10));
        sketch::Dimension(P, QPointF(30, H - 8), QPointF(30 + (W - 60) / 3, H - 8), EN ? "p2" : "a3",
                          QPointF(36 + (W - 60) / 6, H - 10));
        break;
    }
    }
}

} // namespace pekoralsketch

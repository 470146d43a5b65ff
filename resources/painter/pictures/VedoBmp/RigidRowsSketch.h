// Schematic pictures of the PN-90 report of the rigid beam-to-column joint: the bolt rows of the
// end plate in the side view with their lever arms or with the rows a distribution factor
// belongs to (by the sign of the moment, the position of the first and the last row and the
// haunch brackets), the mark of a row that takes part in the moment sum or not, and the edge
// distances of a bolt on the column flange, on the column web and on the end plate.
//
// Strokes only (no fonts), on the 140 x 110 grid of the rigid-joint sketches.
#pragma once

#include "RigidJointSketch.h"

#include <QPainter>
#include <QPolygonF>
#include <vector>

namespace rigidrows {

using namespace rigid;

// What a row table shows: the lever arms, the factors of the bolts' rupture (ω_t) or of the
// joint's opening (ω_r).
enum TTable
{
    LeverArms,
    Rupture,
    Opening,
};

// A bolt through the end plate and the column flange at height Y, its head and nut as ticks;
// Fill colours a marked bolt.
inline void Bolt(QPainter& P, double Y, const QColor& Fill)
{
    P.setPen(QPen(Ink, 0.8));
    P.setBrush(Fill);
    P.drawRect(QRectF(18, Y - 1.6, 22, 3.2));
    P.drawRect(QRectF(16, Y - 3, 2, 6));
    P.drawRect(QRectF(40, Y - 3, 2, 6));
}

// A curved arrow of the moment on the beam's end: clockwise (not negative, upper flange in
// tension) or anticlockwise.
inline void MomentArrow(QPainter& P, bool Negative, const QColor& Colour)
{
    P.setPen(QPen(Colour, 1.2));
    P.setBrush(Qt::NoBrush);
    P.drawArc(QRectF(108, 36, 24, 38), 90 * 16, -180 * 16);
    const QPointF Tip = Negative ? QPointF(120, 36) : QPointF(120, 74);
    const double Sign = Negative ? 1 : -1;
    P.drawLine(Tip, Tip + QPointF(-4, Sign * 3));
    P.drawLine(Tip, Tip + QPointF(-4, -Sign * 3));
}

// An axial pull on the beam.
inline void PullArrow(QPainter& P, const QColor& Colour)
{
    P.setPen(QPen(Colour, 1.2));
    P.drawLine(QPointF(104, 55), QPointF(134, 55));
    P.drawLine(QPointF(134, 55), QPointF(129, 51));
    P.drawLine(QPointF(134, 55), QPointF(129, 59));
}

// The heights of three rows from the flange in tension: the first one outside the beam or just
// inside it, the second inside, the third near the flange in compression, or outside the beam
// beyond it (LastExternal).
inline std::vector<double> RowHeights(const TSide& S, bool Negative, bool FirstExternal, bool LastExternal)
{
    const double Tension = Negative ? S.Bottom : S.Top, Compression = Negative ? S.Top : S.Bottom;
    const double In = Negative ? -1 : 1; // from the tension flange into the beam
    std::vector<double> Rows{FirstExternal ? Tension - In * 4 : Tension + In * (S.Tf + 4),
                             Tension + In * (S.Tf + (FirstExternal ? 5 : 12)),
                             LastExternal ? Compression + In * 4 : Compression - In * (S.Tf + 5)};
    return Rows;
}

// The rows of a moment table: lever arms from the centre of the compression side (the flange,
// or the far edge of a bracket there), or the rows the factors belong to.
inline void DrawRowTable(QPainter& P, QSize Size, TTable Kind, bool Negative, bool FirstExternal, int Upper,
                         int Lower)
{
    Start(P, Size);
    const TSide S = DrawSide(P, false, Upper, Lower);
    const std::vector<double> Rows = RowHeights(S, Negative, FirstExternal, false);
    const QColor Hot = Kind == Opening ? MarkInk : WeldInk;
    for (size_t I = 0; I < Rows.size(); ++I)
        Bolt(P, Rows[I], Kind == LeverArms ? QColor(Qt::white) : Hot);
    if (Kind == LeverArms) {
        const bool BracketAtCompression = (Negative ? Upper : Lower) == Bracket;
        const double Centre = Negative ? (BracketAtCompression ? S.Top - S.ElementDepth : S.Top + S.Tf / 2)
                                       : (BracketAtCompression ? S.Bottom + S.ElementDepth : S.Bottom - S.Tf / 2);
        P.setPen(QPen(MarkInk, 0.8, Qt::DashLine));
        P.drawLine(QPointF(44, Centre), QPointF(100, Centre));
        for (size_t I = 0; I < 2; ++I)
            Dimension(P, QPointF(50 + 12 * I, Centre), QPointF(50 + 12 * I, Rows[I]));
    }
    MomentArrow(P, Negative, Hot);
}

// The rows of an axial table: every row takes the pull; the first and the last row outside the
// beam or inside it, counted from the flange in tension.
inline void DrawAxialTable(QPainter& P, QSize Size, bool OpeningFactors, bool Negative, bool FirstExternal,
                           bool LastExternal)
{
    Start(P, Size);
    const TSide S = DrawSide(P, false, None, None);
    const QColor Hot = OpeningFactors ? MarkInk : WeldInk;
    for (double Y : RowHeights(S, Negative, FirstExternal, LastExternal))
        Bolt(P, Y, Hot);
    PullArrow(P, Hot);
    MomentArrow(P, Negative, Ink);
}

// A row that takes part in the moment sum (a tick) or not (a cross), 20 x 20.
inline void DrawTakesPart(QPainter& P, QSize Size, bool Takes)
{
    P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(Size.width() / 20.0, Size.height() / 20.0);
    if (Takes) {
        P.setPen(QPen(QColor(0x20, 0x90, 0x30), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.drawPolyline(QPolygonF({QPointF(4, 10.5), QPointF(8.5, 15), QPointF(16, 5)}));
    } else {
        P.setPen(QPen(WeldInk, 2.4, Qt::SolidLine, Qt::RoundCap));
        P.drawLine(QPointF(5, 5), QPointF(15, 15));
        P.drawLine(QPointF(15, 5), QPointF(5, 15));
    }
}

// Bolts in a column flange or web seen from the front: the distance a21 from the bolt to the
// flange's edge (or, on the web, to the root of the flanges), across the rows.
inline void DrawColumnBearing(QPainter& P, QSize Size, bool Web)
{
    Start(P, Size);
    if (Web) {
        Box(P, QRectF(20, 6, 8, 98), ColumnFill);
        Box(P, QRectF(112, 6, 8, 98), ColumnFill);
        Box(P, QRectF(28, 6, 84, 98), QColor(0xE4, 0xEA, 0xF2));
    } else {
        Box(P, QRectF(30, 6, 80, 98), ColumnFill);
    }
    const double Left = Web ? 28 : 30, Right = Web ? 112 : 110;
    for (double Y : {30.0, 55.0, 80.0})
        for (double X : {55.0, 85.0}) {
            P.setPen(QPen(Ink, 0.8));
            P.setBrush(Qt::white);
            P.drawEllipse(QPointF(X, Y), 4, 4);
        }
    Dimension(P, QPointF(Left, 92), QPointF(55, 92));
    Dimension(P, QPointF(85, 92), QPointF(Right, 92));
}

// Bolts in the end plate seen from the front: a11 to the plate's top edge, a12 along the rows,
// a21 to the side edge.
inline void DrawPlateBearing(QPainter& P, QSize Size)
{
    Start(P, Size);
    Box(P, QRectF(35, 6, 70, 98), PlateFill);
    P.setPen(QPen(Ink, 0.8, Qt::DashLine));
    P.setBrush(Qt::NoBrush);
    P.drawRect(QRectF(35, 36, 70, 5));
    for (double Y : {20.0, 52.0})
        for (double X : {55.0, 85.0}) {
            P.setPen(QPen(Ink, 0.8));
            P.setBrush(Qt::white);
            P.drawEllipse(QPointF(X, Y), 4, 4);
        }
    Dimension(P, QPointF(26, 6), QPointF(26, 20));
    Dimension(P, QPointF(26, 20), QPointF(26, 52));
    Dimension(P, QPointF(35, 96), QPointF(55, 96));
}

} // namespace rigidrows

// Schematic pictures of the rigid beam-to-column joint for Halvuno's input pages: the joint
// from the side (the column on the left, the end plate or the welded face, the beam to the
// right, a flange stiffener or a haunch bracket at each beam flange) with its welds or with the
// end plate's dimensions; the column web with its stiffeners; the flange elements on their own;
// the plate on the column web; and the bolt rows that a distribution factor belongs to.
//
// Everything is drawn from strokes only (no fonts), scaled from a 140 x 110 grid, except the
// column-web picture, which keeps its pixels: the input page paints the stiffeners onto it.
#pragma once

#include "Painter.h"

#include <QPainter>
#include <QPolygonF>
#include <utility>
#include <vector>

namespace rigid {

inline const QColor Ink(0x30, 0x3A, 0x48);
inline const QColor ColumnFill(0x98, 0xAC, 0xC4);
inline const QColor BeamFill(0xC8, 0xD6, 0xE6);
inline const QColor PlateFill(0xE8, 0xC8, 0x80);
inline const QColor WeldInk(0xC0, 0x20, 0x20);
inline const QColor MarkInk(0x20, 0x60, 0xC0);

// The element at a beam flange.
enum TElement
{
    None = 0,
    Stiffener = 1,
    Bracket = 2,
};

inline void Start(QPainter& P, QSize Size)
{
    P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(Size.width() / 140.0, Size.height() / 110.0);
}

inline void Box(QPainter& P, const QRectF& R, const QColor& Fill)
{
    P.setPen(QPen(Ink, 0.8));
    P.setBrush(Fill);
    P.drawRect(R);
}

inline void Polygon(QPainter& P, const QPolygonF& Points, const QColor& Fill)
{
    P.setPen(QPen(Ink, 0.8));
    P.setBrush(Fill);
    P.drawPolygon(Points);
}

// A dimension line with end ticks, in the mark colour.
inline void Dimension(QPainter& P, QPointF A, QPointF B)
{
    P.setPen(QPen(MarkInk, 0.8));
    P.drawLine(A, B);
    const bool Vertical = qFuzzyCompare(A.x(), B.x());
    const QPointF T = Vertical ? QPointF(2, 0) : QPointF(0, 2);
    P.drawLine(A - T, A + T);
    P.drawLine(B - T, B + T);
}

// The geometry of the side view: the column face at x = 30, the beam between its flanges.
struct TSide
{
    double Face = 30;       // column flange face (or the end plate's column side)
    double Plate = 6;       // end-plate thickness; 0 for a welded joint
    double Top = 38, Bottom = 72, Tf = 5; // beam flanges
    double ElementDepth = 22;
    double BeamStart() const { return Face + Plate; }
};

// The joint from the side; Welded leaves out the end plate. Without the column (a beam joined
// to another beam) the other beam's end plate stands dashed where the column would be.
inline TSide DrawSide(QPainter& P, bool Welded, int Upper, int Lower, bool Column = true)
{
    TSide S;
    if (Welded)
        S.Plate = 0;
    if (Column) {
        Box(P, QRectF(10, 4, 8, 102), ColumnFill);
        Box(P, QRectF(18, 4, 4, 102), ColumnFill);
        Box(P, QRectF(22, 4, 8, 102), ColumnFill);
    } else {
        P.setPen(QPen(Ink, 0.8, Qt::DashLine));
        P.setBrush(Qt::NoBrush);
        const double PlateTop = S.Top - 8 - (Upper ? S.ElementDepth : 0);
        const double PlateBottom = S.Bottom + 8 + (Lower ? S.ElementDepth : 0);
        P.drawRect(QRectF(S.Face - S.Plate, PlateTop, S.Plate, PlateBottom - PlateTop));
        P.drawLine(QPointF(4, S.Top), QPointF(S.Face - S.Plate, S.Top));
        P.drawLine(QPointF(4, S.Bottom), QPointF(S.Face - S.Plate, S.Bottom));
    }
    const double X = S.BeamStart();
    if (!Welded) {
        const double PlateTop = S.Top - 8 - (Upper ? S.ElementDepth : 0);
        const double PlateBottom = S.Bottom + 8 + (Lower ? S.ElementDepth : 0);
        Box(P, QRectF(S.Face, PlateTop, S.Plate, PlateBottom - PlateTop), PlateFill);
    }
    Box(P, QRectF(X, S.Top, 134 - X, S.Tf), BeamFill);
    Box(P, QRectF(X, S.Bottom - S.Tf, 134 - X, S.Tf), BeamFill);
    Box(P, QRectF(X, S.Top + S.Tf, 134 - X, S.Bottom - S.Top - 2 * S.Tf), BeamFill);
    auto Element = [&](int Kind, bool Up) {
        const double Flange = Up ? S.Top : S.Bottom, Sign = Up ? -1 : 1, D = S.ElementDepth;
        if (Kind == Stiffener)
            Box(P, QRectF(X, Up ? Flange - D : Flange, 20, D), PlateFill);
        else if (Kind == Bracket)
            Polygon(P, QPolygonF({QPointF(X, Flange), QPointF(X, Flange + Sign * D), QPointF(X + 6, Flange + Sign * D),
                                  QPointF(X + 52, Flange)}),
                    BeamFill);
    };
    Element(Upper, true);
    Element(Lower, false);
    return S;
}

// A weld at the beam's start between Y1 and Y2: a fillet triangle on the outside of a part,
// or a butt seam in the gap.
inline void Weld(QPainter& P, double X, double Y, double Sign, bool Butt)
{
    P.setPen(QPen(WeldInk, 1));
    P.setBrush(WeldInk);
    if (Butt)
        P.drawRect(QRectF(X - 1.5, Y - (Sign < 0 ? 4 : 0), 3, 4));
    else
        P.drawPolygon(QPolygonF({QPointF(X, Y), QPointF(X, Y + Sign * 4), QPointF(X + 4, Y)}));
}

// The welds of the beam and its flange elements to the plate or the column; without the column
// the plate is that of a beam joined to another beam.
inline void DrawWelds(QPainter& P, QSize Size, bool Welded, bool Butt, int Upper, int Lower, bool Column = true)
{
    Start(P, Size);
    const TSide S = DrawSide(P, Welded, Upper, Lower, Column);
    const double X = S.BeamStart(), D = S.ElementDepth;
    // Beam flanges, outside faces, and the web on both faces of its line.
    Weld(P, X, Upper ? S.Top - D : S.Top, -1, Butt);
    Weld(P, X, Lower ? S.Bottom + D : S.Bottom, 1, Butt);
    P.setPen(QPen(WeldInk, 1.4));
    P.drawLine(QPointF(X + 1, S.Top + S.Tf + 2), QPointF(X + 1, S.Bottom - S.Tf - 2));
    // The elements' own welds to the plate along their depth.
    for (auto [Kind, Up] : {std::pair{Upper, true}, std::pair{Lower, false}})
        if (Kind != None) {
            const double Flange = Up ? S.Top : S.Bottom, Sign = Up ? -1 : 1;
            P.setPen(QPen(WeldInk, 1.4));
            P.drawLine(QPointF(X + 1, Flange + Sign * 2), QPointF(X + 1, Flange + Sign * (D - 2)));
        }
}

// The end plate of a bolted joint with its projections ep1 and ep2 beyond the beam (and the
// elements at the flanges) and its width.
inline void DrawEndPlate(QPainter& P, QSize Size, int Upper, int Lower)
{
    Start(P, Size);
    const TSide S = DrawSide(P, false, Upper, Lower);
    const double PlateTop = S.Top - 8 - (Upper ? S.ElementDepth : 0);
    const double PlateBottom = S.Bottom + 8 + (Lower ? S.ElementDepth : 0);
    const double UpperEnd = S.Top - (Upper ? S.ElementDepth : 0);
    const double LowerEnd = S.Bottom + (Lower ? S.ElementDepth : 0);
    Dimension(P, QPointF(S.Face - 3, PlateTop), QPointF(S.Face - 3, UpperEnd));
    Dimension(P, QPointF(S.Face - 3, LowerEnd), QPointF(S.Face - 3, PlateBottom));
    Dimension(P, QPointF(S.Face, PlateTop - 3), QPointF(S.Face + S.Plate, PlateTop - 3));
}

// The column web between its flanges, seen from the side, with the beam (and its brackets)
// coming in from the right; the input page paints each present stiffener as a bar between
// x 59 and 85 at y 24-30, 47-53, 77-83 and 100-106 of this 150 x 130 picture.
inline void DrawColumnWeb(QPainter& P, QSize Size, bool Welded, bool UpperBracket, bool LowerBracket)
{
    P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(Ink, 1));
    P.setBrush(ColumnFill);
    P.drawRect(QRectF(50, 4, 8, 122));  // flanges
    P.drawRect(QRectF(86, 4, 8, 122));
    P.setBrush(QColor(0xE4, 0xEA, 0xF2));
    P.drawRect(QRectF(58, 4, 28, 122)); // web, between them
    const double X = Welded ? 94 : 100;
    if (!Welded) {
        P.setBrush(PlateFill);
        P.drawRect(QRectF(94, UpperBracket ? 16 : 40, 6, (LowerBracket ? 114 : 90) - (UpperBracket ? 16 : 40)));
    }
    P.setBrush(BeamFill);
    P.drawRect(QRectF(X, 47, 146 - X, 6));
    P.drawRect(QRectF(X, 77, 146 - X, 6));
    P.drawRect(QRectF(X, 53, 146 - X, 24));
    if (UpperBracket)
        P.drawPolygon(QPolygonF({QPointF(X, 47), QPointF(X, 24), QPointF(X + 6, 24), QPointF(X + 40, 47)}));
    if (LowerBracket)
        P.drawPolygon(QPolygonF({QPointF(X, 83), QPointF(X, 106), QPointF(X + 6, 106), QPointF(X + 40, 83)}));
    // Where the stiffeners go, dashed.
    P.setPen(QPen(MarkInk, 0.8, Qt::DashLine));
    P.setBrush(Qt::NoBrush);
    for (int Y : {47, 77})
        P.drawRect(QRectF(59, Y, 26, 6));
    if (UpperBracket)
        P.drawRect(QRectF(59, 24, 26, 6));
    if (LowerBracket)
        P.drawRect(QRectF(59, 100, 26, 6));
}

// A flange stiffener on its own: length l along the beam, height h, the chamfer c at the
// corner against the beam flange and the plate.
inline void DrawFlangeStiffener(QPainter& P, QSize Size, bool Upper)
{
    Start(P, Size);
    const double Flange = Upper ? 80 : 30, Sign = Upper ? -1 : 1;
    Box(P, QRectF(20, 10, 8, 90), PlateFill);
    Box(P, QRectF(28, Upper ? Flange : Flange - 6, 100, 6), BeamFill);
    const double Far = Flange + Sign * 46;
    Polygon(P, QPolygonF({QPointF(28 + 8, Flange), QPointF(28, Flange + Sign * 8), QPointF(28, Far),
                          QPointF(98, Far), QPointF(98, Flange)}),
            PlateFill);
    Dimension(P, QPointF(28, Far + Sign * 6), QPointF(98, Far + Sign * 6));
    Dimension(P, QPointF(104, Flange), QPointF(104, Far));
    Dimension(P, QPointF(28, Flange - Sign * 10), QPointF(36, Flange - Sign * 10));
}

// A haunch bracket on its own: length l, height h, chamfer c, flange bf x tf and web t.
inline void DrawBracket(QPainter& P, QSize Size, bool Upper)
{
    Start(P, Size);
    const double Flange = Upper ? 80 : 30, Sign = Upper ? -1 : 1;
    Box(P, QRectF(20, 10, 8, 90), PlateFill);
    Box(P, QRectF(28, Upper ? Flange : Flange - 6, 100, 6), BeamFill);
    const double Far = Flange + Sign * 46;
    Polygon(P, QPolygonF({QPointF(28 + 8, Flange), QPointF(28, Flange + Sign * 8), QPointF(28, Far),
                          QPointF(36, Far), QPointF(118, Flange)}),
            BeamFill);
    // The bracket's flange along its sloping edge.
    P.setPen(QPen(Ink, 2.2));
    P.drawLine(QPointF(30, Far), QPointF(116, Flange));
    Dimension(P, QPointF(28, Flange - Sign * 10), QPointF(118, Flange - Sign * 10));
    Dimension(P, QPointF(14, Flange), QPointF(14, Far));
}

// A plate on the column web between the flanges, in plan: l across, t thick.
inline void DrawWebPlate(QPainter& P, QSize Size)
{
    Start(P, Size);
    Box(P, QRectF(20, 20, 100, 8), ColumnFill);
    Box(P, QRectF(20, 82, 100, 8), ColumnFill);
    Box(P, QRectF(66, 28, 8, 54), ColumnFill);
    Box(P, QRectF(40, 28, 26, 54), PlateFill);
    Dimension(P, QPointF(40, 98), QPointF(66, 98));
    Dimension(P, QPointF(32, 28), QPointF(32, 82));
}

// The bolt rows of an end plate with the rows a factor belongs to marked: under bending the
// rows 1 to 4 from the tension flange, under tension the outer, inner and middle rows. A row
// above the upper flange (UpperRow) and one below the lower flange (LowerRow) are drawn when
// the joint has them; Opening marks the contact's opening instead of the bolts' rupture.
inline void DrawFactors(QPainter& P, QSize Size, bool Tension, bool Opening, bool UpperRow, bool LowerRow)
{
    Start(P, Size);
    Box(P, QRectF(50, 6, 40, 98), PlateFill);
    P.setPen(QPen(Ink, 0.8, Qt::DashLine));
    P.setBrush(Qt::NoBrush);
    P.drawRect(QRectF(46, 24, 48, 4));
    P.drawRect(QRectF(46, 82, 48, 4));
    std::vector<double> Rows;
    if (UpperRow)
        Rows.push_back(14);
    for (double Y : {36.0, 48.0, 60.0, 72.0})
        Rows.push_back(Y);
    if (LowerRow)
        Rows.push_back(96);
    const QColor Hot = Opening ? MarkInk : WeldInk;
    for (size_t I = 0; I < Rows.size(); ++I) {
        // Bending: the four rows nearest the tension flange; tension: the outer ones and the
        // rest in turn.
        const bool Marked = Tension ? (I == 0 || I + 1 == Rows.size()) : I < 4;
        for (double X : {60.0, 80.0}) {
            P.setPen(QPen(Ink, 0.8));
            P.setBrush(Marked ? Hot : QColor(Qt::white));
            P.drawEllipse(QPointF(X, Rows[I]), 3.2, 3.2);
        }
    }
    // The load: a moment arrow or a pull.
    P.setPen(QPen(Hot, 1.4));
    P.setBrush(Qt::NoBrush);
    if (Tension) {
        P.drawLine(QPointF(100, 55), QPointF(130, 55));
        P.drawLine(QPointF(130, 55), QPointF(125, 51));
        P.drawLine(QPointF(130, 55), QPointF(125, 59));
    } else {
        P.drawArc(QRectF(100, 35, 30, 40), 90 * 16, 180 * 16);
        P.drawLine(QPointF(115, 35), QPointF(120, 32));
        P.drawLine(QPointF(115, 35), QPointF(120, 38));
    }
}

} // namespace rigid

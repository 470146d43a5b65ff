// The schematic pictures of the plate joint's messages: the lap of a cover plate over the
// joined element in plan, with its bolt pattern and the dimension of the message in red, and
// the fillet weld of a welded lap in section. The look (colours, dimension lines, bolts) is that
// of Sketch.h.
#pragma once

#include "Sketch.h"

#include <algorithm>
#include <vector>

namespace errbmp {

enum class TLapDim
{
    Count, // a single bolt where two are needed
    A1,    // plate edge to the first row
    A,     // row spacing
    A12,   // last row to the other plate edge
    A2,    // plate end to the first column
    A3,    // column spacing
    Rest,  // last column to the end of the element
};

// The element comes in from the left and ends inside the plate; the plate starts over the
// element and runs on to the right. Rows run across the plate height, columns along the lap.
inline void DrawLap(QPainter& P, QSize Size, TLapDim Dim, const QString& Name, int Rows = 2, int Cols = 2)
{
    Background(P, Size);
    if (Dim == TLapDim::Count)
        Rows = Cols = 1;
    const qreal Top = 22, Bottom = 112;       // the plate height
    const qreal PlateStart = 58, PlateEnd = 186;
    const qreal ElementEnd = 132;             // the lap runs from PlateStart to ElementEnd

    // The element, a little higher than the plate, with a break line at its far end.
    P.setPen(QPen(Edge, 1.2));
    P.setBrush(Steel);
    P.drawRect(QRectF(8, Top - 8, ElementEnd - 8, Bottom - Top + 16));
    P.setPen(QPen(Faint, 1, Qt::DashLine));
    P.drawLine(QPointF(14, Top - 8), QPointF(14, Bottom + 8));

    // The plate over it, its hidden part of the element end dashed.
    P.setPen(QPen(Edge, 1.4));
    P.setBrush(QColor(Part.red(), Part.green(), Part.blue(), 210));
    P.drawRect(QRectF(PlateStart, Top, PlateEnd - PlateStart, Bottom - Top));
    P.setPen(QPen(Edge, 1, Qt::DashLine));
    P.drawLine(QPointF(ElementEnd, Top), QPointF(ElementEnd, Bottom));

    const qreal A1 = 20, A2 = 18, A3 = 34;
    const qreal A = Rows > 1 ? (Bottom - Top - 2 * A1) / (Rows - 1) : 0;
    std::vector<qreal> Xs, Ys;
    for (int I = 0; I < Rows; ++I)
        Ys.push_back(Rows > 1 ? Top + A1 + I * A : (Top + Bottom) / 2);
    for (int J = 0; J < Cols; ++J)
        Xs.push_back(PlateStart + A2 + J * A3);
    for (const qreal Y : Ys)
        for (const qreal X : Xs)
            Bolt(P, QPointF(X, Y));

    const qreal DimY = Bottom + 14, DimX = PlateStart - 14;
    switch (Dim)
    {
    case TLapDim::Count:
        P.setPen(QPen(Mark, 2));
        P.setBrush(Qt::NoBrush);
        P.drawEllipse(QPointF(Xs.front(), Ys.front()), 11, 11);
        Label(P, QPointF(Xs.front() + 44, Ys.front()), Name, Mark);
        break;
    case TLapDim::A1: DimV(P, DimX, Top, Ys.front(), Name, true, true); break;
    case TLapDim::A: DimV(P, DimX, Ys[0], Ys[1], Name, true, true); break;
    case TLapDim::A12: DimV(P, DimX, Ys.back(), Bottom, Name, true, true); break;
    case TLapDim::A2: DimH(P, DimY, PlateStart, Xs.front(), Name, true, true); break;
    case TLapDim::A3: DimH(P, DimY, Xs[0], Xs[1], Name, true, true); break;
    case TLapDim::Rest: DimH(P, DimY, Xs.back(), ElementEnd, Name, true, true); break;
    }
}

// The welded lap in section: the element below, the plate lapped on it, and the fillet weld at
// the plate's end with its throat in red.
inline void DrawLapWeld(QPainter& P, QSize Size, bool TooLarge)
{
    Background(P, Size);
    const qreal ElementTop = 84, ElementBottom = 104, PlateTop = 62;
    P.setPen(QPen(Edge, 1.4));
    P.setBrush(Steel);
    P.drawRect(QRectF(12, ElementTop, Size.width() - 24, ElementBottom - ElementTop));
    P.setBrush(Part);
    P.drawRect(QRectF(92, PlateTop, Size.width() - 104, ElementTop - PlateTop));
    Label(P, QPointF(40, ElementBottom + 12), "t2", Edge);
    Label(P, QPointF(150, PlateTop - 10), "tp", Edge);

    const qreal Leg = TooLarge ? 30 : 9;
    QPolygonF Fillet;
    Fillet << QPointF(92, ElementTop) << QPointF(92, ElementTop - std::min(Leg, ElementTop - PlateTop + 8))
           << QPointF(92 - Leg, ElementTop);
    P.setBrush(WeldFill);
    P.setPen(QPen(Edge, 1));
    P.drawPolygon(Fillet);
    P.setPen(QPen(Mark, 2));
    P.drawLine(QPointF(92, ElementTop), QPointF(92 - Leg / 2, ElementTop - Leg / 2));
    Label(P, QPointF(60, 30), TooLarge ? "a > amax" : "a < amin", Mark);
}

} // namespace errbmp

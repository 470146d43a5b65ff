// The scenes of Sketch.h with the dimension names of the EN bolt rules (e1, p1, e12, e2, p2,
// e22 where the PN-90 pictures say a1, a, a12, a2, a3, a22). The element, the bolts and the
// look come from Sketch.h unchanged; only the dimension of the message is drawn here, with the
// name the message window and the report print for it.
#pragma once

#include "Sketch.h"

#include <algorithm>
#include <vector>

namespace errbmp {

// A bolted element of DrawBoltedElement with its dimension Dim named Name. The positions below
// are those DrawBoltedElement sets out for an element without the beam flanges (every dimension
// but TopRow, BottomRow and Count, which the EN rules do not have).
inline void DrawBoltedElementNamed(QPainter& P, QSize Size, const TBoltSketch& S, const QString& Name)
{
    DrawBoltedElement(P, Size, {S.Element, TDim::None, S.Rows, S.Cols});

    const qreal Left = 46, Right = 150, Top = 14, Bottom = 112;
    const qreal BeamEndX = Left + 16;
    const qreal A1 = 18, A = S.Rows > 1 ? (Bottom - Top - 2 * A1) / (S.Rows - 1) : 0;
    const qreal A2 = 22, A3 = 36;
    std::vector<qreal> Xs, Ys;
    for (int I = 0; I < S.Rows; ++I)
        Ys.push_back(Top + A1 + I * A);
    for (int J = 0; J < S.Cols; ++J)
        Xs.push_back(S.Element == TElement::Stiffener ? BeamEndX + A2 + J * A3 : Right - A2 - J * A3);
    const qreal Near = Xs.front(), Far = Xs.back();
    const qreal DimX = Right + 12, DimY = Bottom + 10;
    const bool Stiffener = S.Element == TElement::Stiffener;

    switch (S.Dim)
    {
    case TDim::A1: DimV(P, DimX, Top, Ys.front(), Name, true); break;
    case TDim::A:
        if (Ys.size() > 1)
            DimV(P, DimX, Ys[0], Ys[1], Name, true);
        break;
    case TDim::A12: DimV(P, DimX, Ys.back(), Bottom, Name, true); break;
    case TDim::A2:
        // The stiffener's first column is measured from the girder web, across the gap.
        if (Stiffener)
            DimH(P, DimY, Left, Near, Name, true, true);
        else
            DimH(P, DimY, Near, Right, Name, true, true);
        break;
    case TDim::A3:
        if (Xs.size() > 1)
            DimH(P, DimY, std::min(Near, Xs[1]), std::max(Near, Xs[1]), Name, true, true);
        break;
    case TDim::A22:
        if (Stiffener)
            DimH(P, DimY, Far, Right, Name, true, true);
        else
            DimH(P, DimY, Left, Far, Name, true, true);
        break;
    case TDim::BeamEnd:
        if (Stiffener)
            DimH(P, DimY, BeamEndX, Near, Name, true, true);
        else
            DimH(P, DimY, BeamEndX, Far, Name, true, true);
        break;
    case TDim::None:
    case TDim::TopRow:
    case TDim::BottomRow:
    case TDim::Count: break;
    }
}

// The column in plan of DrawColumnPlan with the name of its outer-bolt distance replaced: the
// shared scene prints the PN-90 name above its dimension line, so that name is painted out and
// Name written in its place (the same font, colour and position).
inline void DrawColumnPlanNamed(QPainter& P, QSize Size, TPlan Plan, const QString& Name)
{
    DrawColumnPlan(P, Size, Plan);
    if (Plan == TPlan::FlangeWidth)
        return;
    // The dimension of both plans runs from the outer bolt line to the flange edge, at the
    // heights DrawColumnPlan gives it; its label sits 9 px above the line.
    const qreal Cx = Size.width() / 2.0;
    const qreal OuterBolt = Cx + 3 + 52 - 16, EdgeX = Cx + 70;
    const qreal LineY = Plan == TPlan::WebFlange ? 38 : 30;
    const QPointF At((OuterBolt + EdgeX) / 2, LineY - 9);
    P.fillRect(QRectF(At.x() - 14, At.y() - 7, 28, 13), Qt::white);
    Label(P, At, Name, Mark);
}

} // namespace errbmp

// The scenes of the beam-plate connection: the end plate in front view over the beam end, the
// plate on a girder web in side view, and the plate on a column flange or web in plan. The
// geometry messages draw the dimension they are about in red; the bolt-record pictures show
// the distances of their tables unmarked.
#pragma once

#include "Sketch.h"

namespace endplate {

using namespace errbmp;

// ---------------------------------------------------------------------------------------------
// The end plate seen from the main member: the beam section behind it, two bolt columns.

enum class TPlateDim
{
    None,         // the distances of the plate's table
    A1,           // upper plate edge to the first row
    A12,          // last row to the lower plate edge
    A,            // row spacing
    A2,           // outer bolts to the side edge
    W1,           // spacing of the two columns
    Web,          // bolts to the beam web
    UpperFlange,  // first row below the upper beam flange
    LowerFlange,  // last row above the lower beam flange
};

inline void DrawPlate(QPainter& P, QSize Size, TPlateDim Dim, bool EN = false)
{
    // The labels of PN-90 (a1, a, a2, w1) or of EN 1993-1-8 (e1, p1, e2, p2).
    auto L = [EN](const char* Pn, const char* En) { return QString(EN ? En : Pn); };
    Background(P, Size);
    const qreal Cx = Size.width() / 2.0 - 10;
    const qreal BeamTop = 10, BeamBottom = Size.height() - 10, Tf = 9, Bf = 70, Tw = 6;
    // The beam section behind the plate.
    P.setPen(QPen(Faint, 1, Qt::DashLine));
    P.setBrush(Qt::NoBrush);
    P.drawRect(QRectF(Cx - Bf / 2, BeamTop, Bf, Tf));
    P.drawRect(QRectF(Cx - Bf / 2, BeamBottom - Tf, Bf, Tf));
    P.drawRect(QRectF(Cx - Tw / 2, BeamTop + Tf, Tw, BeamBottom - BeamTop - 2 * Tf));
    // The plate, inside the beam depth.
    const qreal Top = BeamTop + 22, Bottom = BeamBottom - 22, Half = 42;
    P.setPen(QPen(Edge, 1.4));
    P.setBrush(QColor(Part.red(), Part.green(), Part.blue(), 200));
    P.drawRect(QRectF(Cx - Half, Top, 2 * Half, Bottom - Top));
    const qreal A1 = 18, W1 = 44;
    const qreal Y1 = Top + A1, Y2 = Bottom - A1;
    const qreal X1 = Cx - W1 / 2, X2 = Cx + W1 / 2;
    for (const qreal Y : {Y1, Y2})
        for (const qreal X : {X1, X2})
            Bolt(P, QPointF(X, Y));
    const qreal R = Cx + Half + 12;
    switch (Dim)
    {
    case TPlateDim::None:
        DimV(P, R, Top, Y1, L("a11", "e11"), false);
        DimV(P, R, Y2, Bottom, L("a12", "e12"), false);
        DimH(P, Bottom + 8, X2, Cx + Half, L("a21", "e21"), false, true);
        break;
    case TPlateDim::A1: DimV(P, R, Top, Y1, L("a1", "e1"), true); break;
    case TPlateDim::A12: DimV(P, R, Y2, Bottom, L("a12", "e12"), true); break;
    case TPlateDim::A: DimV(P, R, Y1, Y2, L("a", "p1"), true); break;
    case TPlateDim::A2: DimH(P, Bottom + 8, X2, Cx + Half, L("a2", "e2"), true, true); break;
    case TPlateDim::W1: DimH(P, Bottom + 8, X1, X2, L("w1", "p2"), true, true); break;
    case TPlateDim::Web: DimH(P, Bottom + 8, Cx + Tw / 2, X2, L("a2", "e2"), true, true); break;
    case TPlateDim::UpperFlange: DimV(P, R, BeamTop + Tf, Y1, L("a1", "e1"), true); break;
    case TPlateDim::LowerFlange: DimV(P, R, Y2, BeamBottom - Tf, L("a1", "e1"), true); break;
    }
}

// ---------------------------------------------------------------------------------------------
// The plate on a girder web, seen along the girder: the girder section on the left (an I, or a
// channel with its flanges towards the beam or away from it), the plate against its web, the
// beam to the right, the bolt rows through web and plate.

enum class TGirder
{
    I,
    ChannelIn,
    ChannelOut,
};

enum class TGirderDim
{
    None,  // the distances of the girder web's table
    A11,   // upper girder flange to the first row
    A12,   // last row to the lower girder flange
    Grip,  // girder web and plate against 5 d
};

inline void DrawOnGirder(QPainter& P, QSize Size, TGirder G, TGirderDim Dim, bool EN = false)
{
    auto L = [EN](const char* Pn, const char* En) { return QString(EN ? En : Pn); };
    Background(P, Size);
    const qreal Top = 12, Bottom = Size.height() - 12, Tf = 9, Web = 60, Tw = 7, Reach = 34;
    // The girder: its web and the flanges, both sides for an I, one side for a channel.
    P.setPen(QPen(Edge, 1.2));
    P.setBrush(SteelDark);
    P.drawRect(QRectF(Web - Tw, Top, Tw, Bottom - Top));
    const qreal FlangeLeft = G == TGirder::ChannelIn ? Web - Tw : Web - Tw - Reach;
    const qreal FlangeWidth = G == TGirder::I ? 2 * Reach + Tw : Reach + Tw;
    const qreal Left = G == TGirder::ChannelOut ? Web - Tw - Reach : FlangeLeft;
    P.drawRect(QRectF(Left, Top, FlangeWidth, Tf));
    P.drawRect(QRectF(Left, Bottom - Tf, FlangeWidth, Tf));
    // The plate against the web and the beam end behind it.
    const qreal PTop = Top + 26, PBottom = Bottom - 34, Tp = 8;
    P.setBrush(Part);
    P.setPen(QPen(Edge, 1.4));
    P.drawRect(QRectF(Web, PTop, Tp, PBottom - PTop));
    P.setBrush(Steel);
    P.setPen(QPen(Edge, 1));
    P.drawRect(QRectF(Web + Tp, PTop - 10, Size.width() - Web - Tp - 8, 8));
    P.drawRect(QRectF(Web + Tp, PTop - 2, Size.width() - Web - Tp - 8, PBottom - PTop + 4));
    // Two bolt rows, drawn as their axes with head and nut.
    const qreal Y1 = PTop + 16, Y2 = PBottom - 16;
    for (const qreal Y : {Y1, Y2})
    {
        P.setPen(QPen(Edge, 1, Qt::DashDotLine));
        P.drawLine(QPointF(Web - Tw - 10, Y), QPointF(Web + Tp + 10, Y));
        P.setPen(QPen(Edge, 1));
        P.setBrush(WeldFill);
        P.drawRect(QRectF(Web - Tw - 6, Y - 5, 6, 10));
        P.drawRect(QRectF(Web + Tp, Y - 5, 6, 10));
    }
    const qreal X = 18;
    switch (Dim)
    {
    case TGirderDim::None:
        DimV(P, X, Top + Tf, Y1, L("a11", "e11"), false);
        DimV(P, X, Y2, Bottom - Tf, L("a12", "e12"), false);
        break;
    case TGirderDim::A11: DimV(P, X, Top + Tf, Y1, L("a11", "e11"), true); break;
    case TGirderDim::A12: DimV(P, X, Y2, Bottom - Tf, L("a12", "e12"), true); break;
    case TGirderDim::Grip:
        DimH(P, Bottom - Tf - 8, Web - Tw, Web + Tp, "", true);
        Label(P, QPointF(Web + 50, Bottom - Tf - 12), "\u03A3t > 5d", Mark);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The plate on a column, in plan: on its flange (the web upwards) or on its web between the
// flanges; the beam web comes from below, two bolts through plate and column.

enum class TColumnDim
{
    None,     // the distances of the column's table
    Edge,     // outer bolts to the flange edge
    Web,      // bolts to the column web
    Flanges,  // outer bolts to the column flanges (on the web)
    Grip,     // column and plate against 5 d
};

inline void DrawOnColumn(QPainter& P, QSize Size, bool OnWeb, TColumnDim Dim, bool EN = false)
{
    auto L = [EN](const char* Pn, const char* En) { return QString(EN ? En : Pn); };
    Background(P, Size);
    const qreal Cx = Size.width() / 2.0;
    P.setPen(QPen(Edge, 1.2));
    P.setBrush(Steel);
    qreal Face = 0, Thickness = 0, Inner = 0;
    if (OnWeb)
    {
        P.drawRect(QRectF(Cx - 72, 14, 10, 78));
        P.drawRect(QRectF(Cx + 62, 14, 10, 78));
        P.drawRect(QRectF(Cx - 62, 44, 124, 8));
        Face = 52;
        Thickness = 8;
        Inner = 62;
    }
    else
    {
        P.drawRect(QRectF(Cx - 60, 42, 120, 10));
        P.drawRect(QRectF(Cx - 4, 12, 8, 30));
        Face = 52;
        Thickness = 10;
        Inner = 60;
    }
    P.setBrush(Part);
    P.setPen(QPen(Edge, 1.4));
    P.drawRect(QRectF(Cx - 44, Face, 88, 8));
    P.drawRect(QRectF(Cx - 3, Face + 8, 6, Size.height() - Face - 16));
    const qreal Bx = 26;
    P.setPen(QPen(Edge, 1, Qt::DashDotLine));
    for (const int Side : {-1, 1})
        P.drawLine(QPointF(Cx + Side * Bx, Face - Thickness - 10), QPointF(Cx + Side * Bx, Face + 16));
    const qreal Y = Size.height() - 14;
    switch (Dim)
    {
    case TColumnDim::None: DimH(P, Y, Cx + Bx, Cx + Inner, L("a21", "e21"), false); break;
    case TColumnDim::Edge:
    case TColumnDim::Flanges: DimH(P, Y, Cx + Bx, Cx + Inner, L("a2", "e2"), true); break;
    case TColumnDim::Web: DimH(P, Y, Cx + 4, Cx + Bx, L("a2", "e2"), true); break;
    case TColumnDim::Grip:
        DimV(P, Cx + 54, Face - Thickness, Face + 8, "", true);
        Label(P, QPointF(Cx + 54, Face + 26), "\u03A3t > 5d", Mark);
        break;
    }
}

} // namespace endplate

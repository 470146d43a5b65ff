// The scenes of the rigid beam-to-beam joint: the end plate in front view with the beam's
// section behind it and its bolt rows, and the plate thickness against the bolts in side view.
// The dimension of the message is drawn in red.
#pragma once

#include "Sketch.h"

namespace beambeam {

using namespace errbmp;

enum class TPlateDim
{
    A1,          // top row to the upper plate edge
    A11,         // last row to the lower plate edge
    Spacing,     // between two rows
    A2,          // outer bolt to the side edge
    W1,          // between the two inner bolts
    W2,          // inner to outer bolt of a row of four
    AboveUpper,  // row above the upper flange
    BelowUpper,  // row below the upper flange
    AboveLower,  // row above the lower flange
    BelowLower,  // row at or below the lower flange
    Web,         // bolts to the web
    UpperStiff,  // bolts to the upper flange stiffener
    LowerStiff,  // bolts to the lower flange stiffener
    ColumnEdge,  // outer bolt to the edge of the column flange behind the plate
    ColumnWeb,   // bolts to the web of the column behind the plate
};

// The names of the distances: PN-90 calls them a1, a11, a, a2; EN 1993-1-8 e1, e11, p1 for
// the spacing of the rows, e and e2.
struct TPlateNames
{
    const char* A1;
    const char* A11;
    const char* Spacing;
    const char* A2;
    const char* Other;
};
inline constexpr TPlateNames PnNames{"a1", "a11", "a", "a2", "a"};
inline constexpr TPlateNames EnNames{"e1", "e11", "p1", "e2", "e"};

// An extended end plate over an I section: a row above the upper flange, one below it and one
// above the lower flange; a row of four for the w2 picture, a stiffener for theirs.
inline void DrawEndPlate(QPainter& P, QSize Size, TPlateDim Dim, const TPlateNames& Names = PnNames)
{
    Background(P, Size);
    const qreal Cx = Size.width() / 2.0 - 12;
    const qreal Top = 10, Bottom = Size.height() - 10, Half = 48;
    const qreal BeamTop = Top + 34, BeamBottom = Bottom - 14, Tf = 8, Bf = 78, Tw = 6;
    // The plate.
    P.setPen(QPen(Edge, 1.4));
    P.setBrush(QColor(Part.red(), Part.green(), Part.blue(), 200));
    P.drawRect(QRectF(Cx - Half, Top, 2 * Half, Bottom - Top));
    // The beam's section behind it.
    P.setPen(QPen(Faint, 1, Qt::DashLine));
    P.setBrush(Qt::NoBrush);
    P.drawRect(QRectF(Cx - Bf / 2, BeamTop, Bf, Tf));
    P.drawRect(QRectF(Cx - Bf / 2, BeamBottom - Tf, Bf, Tf));
    P.drawRect(QRectF(Cx - Tw / 2, BeamTop + Tf, Tw, BeamBottom - BeamTop - 2 * Tf));
    const bool Stiffener = Dim == TPlateDim::UpperStiff || Dim == TPlateDim::LowerStiff;
    if (Stiffener) {
        // The stiffener continues the web beyond the flange.
        const bool Upper = Dim == TPlateDim::UpperStiff;
        const qreal Y1 = Upper ? Top + 4 : BeamBottom, Y2 = Upper ? BeamTop : Bottom - 4;
        P.drawRect(QRectF(Cx - Tw / 2, Y1, Tw, Y2 - Y1));
    }
    const bool Column = Dim == TPlateDim::ColumnEdge || Dim == TPlateDim::ColumnWeb;
    const qreal Bc = 2 * Half + 24, Twc = 8;
    if (Column) {
        // The column behind the plate: its flange wider than the plate, its web upright.
        P.setPen(QPen(Faint, 1, Qt::DotLine));
        P.drawRect(QRectF(Cx - Bc / 2, Top - 6, Bc, Bottom - Top + 12));
        P.drawRect(QRectF(Cx - Twc / 2, Top - 6, Twc, Bottom - Top + 12));
    }
    const bool Four = Dim == TPlateDim::W2 || Dim == TPlateDim::A2 || Dim == TPlateDim::ColumnEdge;
    const qreal W1 = 40, W2 = 18;
    const qreal X1 = Cx - W1 / 2, X2 = Cx + W1 / 2;
    const qreal Rows[3] = {Top + 16, BeamTop + Tf + 14, BeamBottom - Tf - 14};
    for (const qreal Y : Rows) {
        Bolt(P, QPointF(X1, Y));
        Bolt(P, QPointF(X2, Y));
        if (Four && Y == Rows[0]) {
            Bolt(P, QPointF(X1 - W2, Y));
            Bolt(P, QPointF(X2 + W2, Y));
        }
    }
    const qreal R = Cx + Half + 10;
    switch (Dim) {
    case TPlateDim::A1: DimV(P, R, Top, Rows[0], Names.A1, true); break;
    case TPlateDim::A11: DimV(P, R, Rows[2], Bottom, Names.A11, true); break;
    case TPlateDim::Spacing: DimV(P, R, Rows[1], Rows[2], Names.Spacing, true); break;
    case TPlateDim::A2: DimH(P, Top + 2, X2 + W2, Cx + Half, Names.A2, true, true); break;
    case TPlateDim::ColumnEdge: DimH(P, Top + 2, X2 + W2, Cx + Bc / 2, Names.A2, true, true); break;
    case TPlateDim::ColumnWeb: DimH(P, Rows[1] + 12, Cx + Twc / 2, X2, Names.A2, true, true); break;
    case TPlateDim::W1: DimH(P, Bottom - 4, X1, X2, "w1", true); break;
    case TPlateDim::W2: DimH(P, Rows[0] + 12, X2, X2 + W2, "w2", true, true); break;
    case TPlateDim::AboveUpper: DimV(P, R, Rows[0], BeamTop, Names.Other, true); break;
    case TPlateDim::BelowUpper: DimV(P, R, BeamTop + Tf, Rows[1], Names.Other, true); break;
    case TPlateDim::AboveLower: DimV(P, R, Rows[2], BeamBottom - Tf, Names.Other, true); break;
    case TPlateDim::BelowLower: {
        // A row on the lower flange itself.
        Bolt(P, QPointF(X1, BeamBottom - Tf / 2));
        Bolt(P, QPointF(X2, BeamBottom - Tf / 2));
        DimV(P, R, BeamBottom - Tf / 2, BeamBottom, Names.Other, true);
        break;
    }
    case TPlateDim::Web:
    case TPlateDim::UpperStiff:
    case TPlateDim::LowerStiff: {
        const qreal Y = Dim == TPlateDim::UpperStiff ? Rows[0] : Dim == TPlateDim::LowerStiff ? Rows[2] : Rows[1];
        DimH(P, Y + 12, Cx + Tw / 2, X2, Names.Other, true, true);
        break;
    }
    }
}

// The end plate in side view with one bolt through it: t_p against t_min.
inline void DrawPlateThickness(QPainter& P, QSize Size)
{
    Background(P, Size);
    const qreal H = Size.height();
    const qreal Left = Size.width() / 2.0 - 4, Tp = 8;
    // The beam end welded to the plate, and the second plate it is bolted to.
    P.setPen(QPen(Edge, 1));
    P.setBrush(Steel);
    P.drawRect(QRectF(Left - 70, 30, 70, 12));
    P.drawRect(QRectF(Left - 70, H - 42, 70, 12));
    P.drawRect(QRectF(Left - 70, 42, 6, H - 84));
    P.setPen(QPen(Edge, 1.4));
    P.setBrush(Part);
    P.drawRect(QRectF(Left, 14, Tp, H - 28));
    P.setBrush(Steel);
    P.drawRect(QRectF(Left + Tp, 14, Tp, H - 28));
    // The bolt: its axis, head and nut.
    const qreal Y = 30 + 6 + 22;
    P.setPen(QPen(Edge, 1, Qt::DashDotLine));
    P.drawLine(QPointF(Left - 16, Y), QPointF(Left + 2 * Tp + 16, Y));
    P.setPen(QPen(Edge, 1.2));
    P.setBrush(SteelDark);
    P.drawRect(QRectF(Left - 8, Y - 9, 8, 18));
    P.drawRect(QRectF(Left + 2 * Tp, Y - 9, 8, 18));
    DimH(P, H - 8, Left, Left + Tp, "", true);
    Label(P, QPointF(Left + 50, H - 20), "tp < tmin", Mark);
}

} // namespace beambeam

// Schematic pictures of the rigid beam-to-column joint for its calculation report: the title
// pictures of the joint at the column flange and at the column web, the scheme of the joint's
// forces, the brackets of the data tables and one picture per weld check point (the joint's
// flange elements with the point marked). Drawn from strokes only, on the grid of the input
// pages' side view.
#pragma once

#include <algorithm>

#include "RigidJointSketch.h"

#include <cmath>

namespace rigidreport {

using namespace rigid;

// The bolts of an end plate seen from the side: three rows, two above the beam's middle.
inline void SideBolts(QPainter& P, const TSide& S)
{
    P.setPen(QPen(Ink, 1.2));
    for (double Y : {S.Top - 5, S.Top + 11, S.Bottom - 8}) {
        P.drawLine(QPointF(S.Face - 12, Y), QPointF(S.BeamStart() + 4, Y));
        P.drawLine(QPointF(S.Face - 12, Y - 2), QPointF(S.Face - 12, Y + 2));
    }
}

// The report's title picture: the bolted joint from the side at the column flange, or the beam
// against the column web between the flanges.
inline void DrawTitle(QPainter& P, QSize Size, bool ColumnWeb)
{
    if (ColumnWeb) {
        P.save();
        P.scale(Size.width() / 150.0, Size.height() / 130.0);
        DrawColumnWeb(P, QSize(150, 130), false, false, false);
        P.restore();
        return;
    }
    Start(P, Size);
    const TSide S = DrawSide(P, false, None, None);
    SideBolts(P, S);
}

// An arrow from A to B with its head at B.
inline void Arrow(QPainter& P, QPointF A, QPointF B)
{
    P.drawLine(A, B);
    const QPointF D = B - A;
    const double L = std::hypot(D.x(), D.y());
    if (L <= 0) return;
    const QPointF U = D / L, N(-U.y(), U.x());
    P.drawLine(B, B - 5 * U + 2.5 * N);
    P.drawLine(B, B - 5 * U - 2.5 * N);
}

// The scheme of the joint: the side view with the beam's forces N, V and M at its end.
inline void DrawScheme(QPainter& P, QSize Size)
{
    Start(P, Size);
    const TSide S = DrawSide(P, false, None, None);
    SideBolts(P, S);
    const double Mid = (S.Top + S.Bottom) / 2;
    P.setPen(QPen(WeldInk, 1.4));
    P.setBrush(Qt::NoBrush);
    Arrow(P, QPointF(96, Mid), QPointF(124, Mid));               // N along the beam
    Arrow(P, QPointF(110, S.Top - 26), QPointF(110, S.Top - 4)); // V across it
    P.drawArc(QRectF(72, Mid - 22, 30, 44), 30 * 16, 120 * 16);  // M about the joint
    Arrow(P, QPointF(80, Mid - 20), QPointF(75, Mid - 17));
}

// The mark of a weld check point: a ring with a cross.
inline void PointMark(QPainter& P, QPointF C)
{
    P.setPen(QPen(MarkInk, 1.2));
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(C, 4.5, 4.5);
    P.drawLine(C + QPointF(-3, -3), C + QPointF(3, 3));
    P.drawLine(C + QPointF(-3, 3), C + QPointF(3, -3));
}

// One weld check point of a joint with these flange elements (0 none, 1 stiffener, 2 bracket):
// the welds of the beam and its elements with the point marked, by the server's position (0
// upper bracket flange, 1 upper bracket web, 2 upper stiffener, 3 upper beam flange, 4 upper
// beam web, 5 lower beam web, 6 lower beam flange, 7 lower stiffener, 8 lower bracket web,
// 9 lower bracket flange).
inline void DrawWeldPoint(QPainter& P, QSize Size, int Upper, int Lower, int Position)
{
    DrawWelds(P, Size, true, false, Upper, Lower);
    const TSide S;
    const double X = S.Face + 1, D = S.ElementDepth;
    double Y = S.Top;
    switch (Position) {
    case 0:
        Y = S.Top - D;
        break;
    case 1:
        Y = S.Top - D / 2;
        break;
    case 2:
        Y = S.Top - D;
        break;
    case 3:
        Y = S.Top;
        break;
    case 4:
        Y = S.Top + S.Tf + 3;
        break;
    case 5:
        Y = S.Bottom - S.Tf - 3;
        break;
    case 6:
        Y = S.Bottom;
        break;
    case 7:
        Y = S.Bottom + D;
        break;
    case 8:
        Y = S.Bottom + D / 2;
        break;
    default:
        Y = S.Bottom + D;
        break;
    }
    PointMark(P, QPointF(X, Y));
}

// The loads table's picture: the joint (bolted or welded, at the column flange or the column
// web) with the beam's forces N, V and M at the joint; the characteristic loads in the mark
// colour, the design loads in the weld colour.
inline void DrawLoads(QPainter& P, QSize Size, bool Welded, bool ColumnWeb, bool Characteristic)
{
    double Mid = 55, Top = 38;
    if (ColumnWeb) {
        P.save();
        P.scale(Size.width() / 150.0, Size.height() / 130.0);
        DrawColumnWeb(P, QSize(150, 130), Welded, false, false);
        P.restore();
        P.scale(Size.width() / 140.0, Size.height() / 110.0);
        Mid = 65 * 110.0 / 130, Top = 47 * 110.0 / 130;
    } else {
        Start(P, Size);
        const TSide S = DrawSide(P, Welded, None, None);
        if (!Welded) SideBolts(P, S);
        Mid = (S.Top + S.Bottom) / 2, Top = S.Top;
    }
    P.setPen(QPen(Characteristic ? MarkInk : WeldInk, 1.4));
    P.setBrush(Qt::NoBrush);
    Arrow(P, QPointF(100, Mid), QPointF(130, Mid));
    Arrow(P, QPointF(118, Top - 24), QPointF(118, Top - 3));
    P.drawArc(QRectF(76, Mid - 20, 28, 40), 30 * 16, 120 * 16);
    Arrow(P, QPointF(84, Mid - 18), QPointF(79, Mid - 15));
}

// The same joint and forces for the loads dialog's wider picture: the sketch kept in its
// proportions and centred.
inline void DrawLoadsFitted(QPainter& P, QSize Size, bool Welded, bool ColumnWeb, bool Characteristic)
{
    P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    const double Scale = std::min(Size.width() / 140.0, Size.height() / 110.0);
    P.translate((Size.width() - 140 * Scale) / 2, (Size.height() - 110 * Scale) / 2);
    P.scale(Scale, Scale);
    DrawLoads(P, QSize(140, 110), Welded, ColumnWeb, Characteristic);
}

// The cross-section of the beam with its brackets (an inverted T under a bracket at the top,
// a T under the lower flange), with the neutral axis y0 dashed at z0 from the lower edge.
inline void DrawSection(QPainter& P, QSize Size, bool UpperBracket, bool LowerBracket)
{
    Start(P, Size);
    const double Cx = 60, B = 44, Tf = 5, Tw = 4, Hb = 44, Hk = 22;
    double Y = 8;
    auto T = [&](double Y0, bool FlangeOnTop) {
        // A bracket cut from a section: its flange away from the beam, its web towards it.
        const double Fy = FlangeOnTop ? Y0 : Y0 + Hk - Tf;
        Box(P, QRectF(Cx - B / 2, Fy, B, Tf), BeamFill);
        Box(P, QRectF(Cx - Tw / 2, FlangeOnTop ? Y0 + Tf : Y0, Tw, Hk - Tf), BeamFill);
    };
    if (UpperBracket) {
        T(Y, true);
        Y += Hk;
    } else {
        Y += Hk / 2;
    }
    const double BeamTop = Y;
    Box(P, QRectF(Cx - B / 2, Y, B, Tf), BeamFill);
    Box(P, QRectF(Cx - Tw / 2, Y + Tf, Tw, Hb - 2 * Tf), BeamFill);
    Box(P, QRectF(Cx - B / 2, Y + Hb - Tf, B, Tf), BeamFill);
    Y += Hb;
    if (LowerBracket) {
        T(Y, false);
        Y += Hk;
    }
    // The neutral axis: nearer the bracket side that adds more area.
    const double Axis = (BeamTop + BeamTop + Hb) / 2 - (UpperBracket ? 6 : 0) + (LowerBracket ? 6 : 0);
    P.setPen(QPen(MarkInk, 0.8, Qt::DashLine));
    P.drawLine(QPointF(Cx - B / 2 - 12, Axis), QPointF(Cx + B / 2 + 12, Axis));
    Dimension(P, QPointF(Cx + B / 2 + 18, Axis), QPointF(Cx + B / 2 + 18, Y));
}

} // namespace rigidreport

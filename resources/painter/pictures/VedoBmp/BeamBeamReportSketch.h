// Schematic pictures of the rigid beam-to-beam joint for its calculation report: the joint from
// the side, bolted through two end plates or welded to one plate, with the forces of both beams
// for the loads tables (design loads in the weld colour, characteristic ones in the mark
// colour). Drawn from strokes only, on the grid of the rigid joints' sketches.
#pragma once

#include "RigidReportSketch.h"

namespace beambeamreport {

using namespace rigid;

// The two beams meeting at x = 70; their flanges at 38 and 72.
inline void DrawJoint(QPainter& P, bool Welded)
{
    const double Top = 38, Bottom = 72, Tf = 5;
    const double Left = Welded ? 66 : 64, Right = Welded ? 74 : 76;
    auto Beam = [&](double X0, double X1) {
        Box(P, QRectF(X0, Top, X1 - X0, Tf), BeamFill);
        Box(P, QRectF(X0, Bottom - Tf, X1 - X0, Tf), BeamFill);
        Box(P, QRectF(X0, Top + Tf, X1 - X0, Bottom - Top - 2 * Tf), BeamFill);
    };
    Beam(6, Left);
    Beam(Right, 134);
    if (Welded) {
        Box(P, QRectF(Left, Top - 8, Right - Left, Bottom - Top + 16), PlateFill);
        P.setPen(QPen(WeldInk, 1.6));
        for (double Y : {Top, Bottom}) {
            P.drawLine(QPointF(Left - 3, Y), QPointF(Left, Y));
            P.drawLine(QPointF(Right, Y), QPointF(Right + 3, Y));
        }
        return;
    }
    Box(P, QRectF(64, Top - 8, 6, Bottom - Top + 16), PlateFill);
    Box(P, QRectF(70, Top - 8, 6, Bottom - Top + 16), PlateFill);
    P.setPen(QPen(Ink, 1.2));
    for (double Y : {Top - 4, Top + 11, Bottom - 8}) {
        P.drawLine(QPointF(60, Y), QPointF(80, Y));
        P.drawLine(QPointF(60, Y - 2), QPointF(60, Y + 2));
    }
}

// The title picture of the joint.
inline void DrawTitle(QPainter& P, QSize Size, bool Welded)
{
    Start(P, Size);
    DrawJoint(P, Welded);
}

// The loads picture: N, V and M at the end of each beam, the left beam's forces at its left end
// and the right beam's at its right end.
inline void DrawLoads(QPainter& P, QSize Size, bool Welded, bool Characteristic)
{
    Start(P, Size);
    DrawJoint(P, Welded);
    const double Mid = 55, Top = 38;
    P.setPen(QPen(Characteristic ? MarkInk : WeldInk, 1.4));
    P.setBrush(Qt::NoBrush);
    rigidreport::Arrow(P, QPointF(30, Mid), QPointF(4, Mid));
    rigidreport::Arrow(P, QPointF(110, Mid), QPointF(136, Mid));
    rigidreport::Arrow(P, QPointF(20, Top - 24), QPointF(20, Top - 3));
    rigidreport::Arrow(P, QPointF(120, Top - 24), QPointF(120, Top - 3));
    P.drawArc(QRectF(36, Mid - 20, 28, 40), 30 * 16, 120 * 16);
    P.drawArc(QRectF(76, Mid - 20, 28, 40), 30 * 16, 120 * 16);
}

} // namespace beambeamreport

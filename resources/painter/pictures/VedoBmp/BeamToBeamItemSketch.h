// Small schematic pictures of the rigid beam-to-beam joint for Dorvesk's input pages: the two
// beams meeting at their end plates (bolted) or welded to one plate, a beam's end with the
// elements at its flanges, the slope of a beam, and the flange elements' own dimension
// pictures of the left beam (the mirror of the right beam's) and of a symmetric joint (both).
//
// Drawn from strokes only (no fonts); the small pictures on evenly scaled grids.
#pragma once

#include "RigidItemSketch.h"
#include "RigidJointSketch.h"

#include <QImage>
#include <cmath>
#include <numbers>

namespace beamjoint {

using namespace rigid;

// The beam a picture shows.
enum TSideShown
{
    LeftBeam = 0,
    RightBeam = 1,
    BothBeams = 2,
};

// The two beams from the side on a 30 x 30 grid, joined by two bolted end plates or welded to
// one plate.
inline void DrawKind(QPainter& P, QSize Size, bool Welded)
{
    StartGrid(P, Size, 30, 30);
    const double Top = 9, Bottom = 21;
    const double PlateLeft = Welded ? 14 : 13, PlateRight = Welded ? 16 : 17;
    Box(P, QRectF(1, Top, PlateLeft - 1, Bottom - Top), BeamFill);
    Box(P, QRectF(PlateRight, Top, 29 - PlateRight, Bottom - Top), BeamFill);
    if (Welded) {
        Box(P, QRectF(PlateLeft, 5, 2, 20), PlateFill);
        P.setPen(QPen(WeldInk, 0.5));
        P.setBrush(WeldInk);
        for (double Sign : {-1.0, 1.0})
            for (double Y : {Top, Bottom}) {
                const double X = Sign < 0 ? PlateLeft : PlateRight;
                const double Out = Y == Top ? -2 : 2;
                P.drawPolygon(QPolygonF({QPointF(X, Y), QPointF(X, Y + Out), QPointF(X + Sign * 2, Y)}));
            }
    } else {
        Box(P, QRectF(13, 5, 2, 20), PlateFill);
        Box(P, QRectF(15, 5, 2, 20), PlateFill);
        for (double Y : {7.0, 11.5, 18.5, 23.0})
            Bolt(P, QPointF(15, Y), 0.9);
    }
}

// One beam's end at the plate face X, the beam running away in direction Dir (−1 to the left,
// +1 to the right) to x End, with the element at each flange.
inline void BeamEnd(QPainter& P, double X, double Dir, double End, int Upper, int Lower)
{
    const double Top = 12, Bottom = 24, Tf = 2, Depth = 8;
    const double From = std::min(X, End), Width = std::abs(End - X);
    Box(P, QRectF(From, Top, Width, Tf), BeamFill);
    Box(P, QRectF(From, Bottom - Tf, Width, Tf), BeamFill);
    Box(P, QRectF(From, Top + Tf, Width, Bottom - Top - 2 * Tf), BeamFill);
    auto Element = [&](int Kind, bool Up) {
        const double Flange = Up ? Top : Bottom, Sign = Up ? -1 : 1;
        if (Kind == Stiffener)
            Box(P, QRectF(Dir > 0 ? X : X - 8, Up ? Flange - Depth : Flange, 8, Depth), PlateFill);
        else if (Kind == Bracket)
            Polygon(P, QPolygonF({QPointF(X, Flange), QPointF(X, Flange + Sign * Depth),
                                  QPointF(X + Dir * 2, Flange + Sign * Depth), QPointF(X + Dir * 20, Flange)}),
                    BeamFill);
    };
    Element(Upper, true);
    Element(Lower, false);
}

// The joint from the side on a 60 x 33 grid with the flange elements of the beam shown: the
// left beam (the right one dashed beyond the plates), the right beam (its mirror) or both
// beams with the same elements. Welded joins both beams to one plate.
inline void DrawSideItem(QPainter& P, QSize Size, TSideShown Side, bool Welded, int Upper, int Lower)
{
    StartGrid(P, Size, 60, 36);
    if (Side == RightBeam) {
        // The right beam is the left one's mirror.
        P.translate(60, 0);
        P.scale(-1, 1);
    }
    const double Depth = 8;
    const double Joint = Side == BothBeams ? 30 : 40;
    const double PlateTop = 12 - (Upper != None ? Depth : 0) - 2.5;
    const double PlateBottom = 24 + (Lower != None ? Depth : 0) + 2.5;
    const double PlateLeft = Welded ? Joint - 1 : Joint - 2, PlateRight = Welded ? Joint + 1 : Joint + 2;
    BeamEnd(P, PlateLeft, -1, 2, Upper, Lower);
    if (Side == BothBeams)
        BeamEnd(P, PlateRight, 1, 58, Upper, Lower);
    else {
        P.setPen(QPen(Ink, 0.5, Qt::DashLine));
        P.setBrush(Qt::NoBrush);
        P.drawLine(QPointF(PlateRight, 12), QPointF(58, 12));
        P.drawLine(QPointF(PlateRight, 24), QPointF(58, 24));
    }
    if (Welded)
        Box(P, QRectF(PlateLeft, PlateTop, 2, PlateBottom - PlateTop), PlateFill);
    else {
        Box(P, QRectF(PlateLeft, PlateTop, 2, PlateBottom - PlateTop), PlateFill);
        if (Side == BothBeams)
            Box(P, QRectF(Joint, PlateTop, 2, PlateBottom - PlateTop), PlateFill);
        else {
            P.setPen(QPen(Ink, 0.5, Qt::DashLine));
            P.setBrush(Qt::NoBrush);
            P.drawRect(QRectF(Joint, PlateTop, 2, PlateBottom - PlateTop));
        }
        for (double Y : {PlateTop + 1.3, 15.5, 20.5, PlateBottom - 1.3})
            Bolt(P, QPointF(Joint, Y), 0.8);
    }
}

// The slope α of the left beam on a 50 x 40 grid: the beam rises to the plates at the joint;
// the horizontal through the beam's upper corner at the plate and the arc of α. The right
// beam is the mirror; both beams meet at the apex.
inline void DrawAngle(QPainter& P, QSize Size, TSideShown Side, bool Welded)
{
    StartGrid(P, Size, 50, 40);
    const double Slope = 20 * std::numbers::pi / 180;
    auto Beam = [&](double Joint) {
        const double Depth = 9, Length = Side == BothBeams ? 24 : 30;
        const double PlateFace = Joint - (Welded ? 1 : 2);
        const QPointF Up(-std::sin(Slope), -std::cos(Slope));
        const QPointF Back(-std::cos(Slope), std::sin(Slope));
        // The beam's lower edge meets the plate at y 28; its end is cut plumb against the plate.
        const QPointF Lower(PlateFace, 28);
        const QPointF UpperStart = Lower + Up * Depth;
        const QPointF TopAtFace(PlateFace, UpperStart.y() - (PlateFace - UpperStart.x()) * std::tan(Slope));
        Polygon(P, QPolygonF({TopAtFace, Lower, Lower + Back * Length, UpperStart + Back * Length}), BeamFill);
        Box(P, QRectF(PlateFace, TopAtFace.y() - 3, 2, Lower.y() - TopAtFace.y() + 6), PlateFill);
        P.setPen(QPen(MarkInk, 0.6));
        P.setBrush(Qt::NoBrush);
        P.drawLine(TopAtFace, TopAtFace + QPointF(-22, 0));
        const double R = 16;
        P.drawArc(QRectF(TopAtFace.x() - R, TopAtFace.y() - R, 2 * R, 2 * R), 180 * 16, 20 * 16);
        const QPointF Tip = TopAtFace + Back * R;
        P.drawLine(Tip, Tip + QPointF(1.6, -0.4));
        P.drawLine(Tip, Tip + QPointF(0.2, -1.6));
        return TopAtFace;
    };
    if (Side == RightBeam) {
        P.translate(50, 0);
        P.scale(-1, 1);
    }
    if (Side == BothBeams) {
        Beam(25);
        // The right beam mirrored about the joint; for a bolted joint its own end plate.
        P.translate(50, 0);
        P.scale(-1, 1);
        Beam(25);
    } else {
        Beam(40);
        // The other beam's plate, dashed.
        P.setPen(QPen(Ink, 0.5, Qt::DashLine));
        P.setBrush(Qt::NoBrush);
        if (!Welded)
            P.drawRect(QRectF(40, 14, 2, 20));
    }
}

// A right-beam dimension picture on the 140 x 110 grid, mirrored for the left beam.
template <typename TDraw> void DrawMirrored(QPainter& P, QSize Size, TDraw Draw)
{
    P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    P.translate(Size.width(), 0);
    P.scale(-1, 1);
    Draw(P, Size);
}

// The dimension picture of a symmetric joint: the left beam's (mirrored) and the right beam's
// side by side with their plates against each other, on a 240 x 110 grid scaled evenly. Each
// half is drawn on its own 140 x 110 grid (its plate at x 20..28) and the two are laid over each
// other multiplied, so that one half's white ground does not cover the other's lines.
template <typename TDraw> void DrawBothSides(QPainter& P, QSize Size, TDraw Draw)
{
    P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    const double Scale = std::min(Size.width() / 240.0, Size.height() / 110.0);
    const QSize HalfSize(int(std::lround(140 * Scale)), int(std::lround(110 * Scale)));
    QImage Half(HalfSize, QImage::Format_RGB32);
    {
        QPainter H(&Half);
        Draw(H, HalfSize);
    }
    const double Left = (Size.width() - 240 * Scale) / 2, Top = (Size.height() - 110 * Scale) / 2;
    P.setCompositionMode(QPainter::CompositionMode_Multiply);
    // The mirrored half's plate at 112..120, the right half's at 120..128.
    P.drawImage(QPointF(Left, Top), Half.mirrored(true, false));
    P.drawImage(QPointF(Left + 100 * Scale, Top), Half);
    P.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace beamjoint

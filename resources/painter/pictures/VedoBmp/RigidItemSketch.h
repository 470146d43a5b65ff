// Small schematic pictures of the rigid beam-to-column joint for the lists and images of
// Halvuno's main input page: the joint seen from above (the kind of joint and where the beam
// meets the column), the joint from the side with the elements at the beam flanges and the
// column-web reinforcement, and the sloped beam with its angle.
//
// Everything is drawn from strokes only (no fonts) on a grid that is scaled to the picture,
// keeping its proportions and centred.
#pragma once

#include "RigidJointSketch.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace rigid {

// Starts a picture drawn on a GridWidth x GridHeight grid: white, antialiased, scaled evenly
// to fit Size and centred in it.
inline void StartGrid(QPainter& P, QSize Size, double GridWidth, double GridHeight)
{
    P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    P.setRenderHint(QPainter::Antialiasing);
    const double Scale = std::min(Size.width() / GridWidth, Size.height() / GridHeight);
    P.translate((Size.width() - GridWidth * Scale) / 2, (Size.height() - GridHeight * Scale) / 2);
    P.scale(Scale, Scale);
}

inline void Bolt(QPainter& P, QPointF Centre, double Radius)
{
    P.setPen(QPen(Ink, 0.5));
    P.setBrush(Ink);
    P.drawEllipse(Centre, Radius, Radius);
}

// The joint from above on a 30 x 30 grid: the column's H section, the beam coming in from
// the right to the outer face of a flange (AtWeb false) or into the web between the flanges
// (AtWeb true), fixed by a bolted end plate or by welds.
inline void DrawTopView(QPainter& P, QSize Size, bool Welded, bool AtWeb)
{
    StartGrid(P, Size, 30, 30);
    double BeamStart = 0;
    if (AtWeb) {
        // Flanges above and below, the web across; the beam enters from the right.
        Box(P, QRectF(2, 4, 18, 3), ColumnFill);
        Box(P, QRectF(2, 23, 18, 3), ColumnFill);
        Box(P, QRectF(10, 7, 2, 16), ColumnFill);
        BeamStart = 12;
    } else {
        // Flanges left and right, the web between; the beam meets the right flange.
        Box(P, QRectF(3, 4, 3, 22), ColumnFill);
        Box(P, QRectF(12, 4, 3, 22), ColumnFill);
        Box(P, QRectF(6, 14, 6, 2), ColumnFill);
        BeamStart = 15;
    }
    const double PlateThickness = Welded ? 0 : 2.5;
    if (!Welded)
        Box(P, QRectF(BeamStart, 8.5, PlateThickness, 13), PlateFill);
    const double X = BeamStart + PlateThickness;
    Box(P, QRectF(X, 10.5, 29 - X, 9), BeamFill);
    if (Welded) {
        P.setPen(QPen(WeldInk, 0.5));
        P.setBrush(WeldInk);
        P.drawPolygon(QPolygonF({QPointF(X, 10.5), QPointF(X, 8), QPointF(X + 2.5, 10.5)}));
        P.drawPolygon(QPolygonF({QPointF(X, 19.5), QPointF(X, 22), QPointF(X + 2.5, 19.5)}));
    } else {
        Bolt(P, QPointF(BeamStart + 1.25, 9.8), 0.9);
        Bolt(P, QPointF(BeamStart + 1.25, 20.2), 0.9);
    }
}

// What the side view shows of the column-web reinforcement.
enum TWebShown
{
    WebNotShown = 0,  // nothing of the web's reinforcement (the flange-element list)
    WebBare = 1,      // the column web without stiffeners
    WebStiffened = 2, // stiffeners opposite the beam flanges and the brackets' ends
};

// The joint from the side on a 60 x 36 grid: the column on the left (its flanges and web
// at a column-flange joint, its web face with the flanges' edges dashed at a column-web
// joint), the end plate or the welds, the beam to the right and the element at each beam
// flange (none, flange stiffener, bracket); and, when asked, the column-web stiffeners.
inline void DrawSideItem(QPainter& P, QSize Size, bool Welded, bool AtWeb, int Upper, int Lower, TWebShown Web)
{
    StartGrid(P, Size, 60, 36);
    const double Face = 13, Top = 12, Bottom = 24, Tf = 2, Depth = 8;
    if (AtWeb) {
        Box(P, QRectF(4, 1, 9, 34), ColumnFill);
        P.setPen(QPen(Ink, 0.5, Qt::DashLine));
        P.drawLine(QPointF(8.5, 1), QPointF(8.5, 35));
    } else {
        Box(P, QRectF(4, 1, 3, 34), ColumnFill);
        Box(P, QRectF(7, 1, 3, 34), ColumnFill);
        Box(P, QRectF(10, 1, 3, 34), ColumnFill);
    }
    const double Plate = Welded ? 0 : 2;
    const double UpperEnd = Top - (Upper != None ? Depth : 0);
    const double LowerEnd = Bottom + (Lower != None ? Depth : 0);
    if (!Welded)
        Box(P, QRectF(Face, UpperEnd - 2.5, Plate, LowerEnd - UpperEnd + 5), PlateFill);
    const double X = Face + Plate;
    Box(P, QRectF(X, Top, 58 - X, Tf), BeamFill);
    Box(P, QRectF(X, Bottom - Tf, 58 - X, Tf), BeamFill);
    Box(P, QRectF(X, Top + Tf, 58 - X, Bottom - Top - 2 * Tf), BeamFill);
    auto Element = [&](int Kind, bool Up) {
        const double Flange = Up ? Top : Bottom, Sign = Up ? -1 : 1;
        if (Kind == Stiffener)
            Box(P, QRectF(X, Up ? Flange - Depth : Flange, 8, Depth), PlateFill);
        else if (Kind == Bracket)
            Polygon(P, QPolygonF({QPointF(X, Flange), QPointF(X, Flange + Sign * Depth), QPointF(X + 2, Flange + Sign * Depth),
                                  QPointF(X + 20, Flange)}),
                    BeamFill);
    };
    Element(Upper, true);
    Element(Lower, false);
    if (Welded) {
        P.setPen(QPen(WeldInk, 0.5));
        P.setBrush(WeldInk);
        P.drawPolygon(QPolygonF({QPointF(X, UpperEnd), QPointF(X, UpperEnd - 2), QPointF(X + 2, UpperEnd)}));
        P.drawPolygon(QPolygonF({QPointF(X, LowerEnd), QPointF(X, LowerEnd + 2), QPointF(X + 2, LowerEnd)}));
    } else {
        Bolt(P, QPointF(Face + 1, UpperEnd - 1.2), 0.8);
        Bolt(P, QPointF(Face + 1, Top + Tf + 1.5), 0.8);
        Bolt(P, QPointF(Face + 1, Bottom - Tf - 1.5), 0.8);
        Bolt(P, QPointF(Face + 1, LowerEnd + 1.2), 0.8);
    }
    if (Web == WebStiffened) {
        // A stiffener in the column opposite each beam flange and each bracket's lower end.
        // Drawn across the whole column so that they read at the list's size.
        auto Stiff = [&](double Y) { Box(P, QRectF(3, Y - 1.1, 10, 2.2), PlateFill); };
        Stiff(Top + Tf / 2);
        Stiff(Bottom - Tf / 2);
        if (Upper == Bracket)
            Stiff(UpperEnd);
        if (Lower == Bracket)
            Stiff(LowerEnd);
    }
}

// The beam at the slope α on a 50 x 40 grid: the column on the left (flange or web face),
// the sloped beam fixed by an end plate or by welds, the horizontal and the arc of α.
inline void DrawAngleBeam(QPainter& P, QSize Size, bool Welded, bool AtWeb)
{
    StartGrid(P, Size, 50, 40);
    if (AtWeb) {
        Box(P, QRectF(3, 1, 7, 38), ColumnFill);
        P.setPen(QPen(Ink, 0.5, Qt::DashLine));
        P.drawLine(QPointF(6.5, 1), QPointF(6.5, 39));
    } else {
        Box(P, QRectF(3, 1, 2.5, 38), ColumnFill);
        Box(P, QRectF(5.5, 1, 2, 38), ColumnFill);
        Box(P, QRectF(7.5, 1, 2.5, 38), ColumnFill);
    }
    const double Face = 10, Plate = Welded ? 0 : 2;
    const double Slope = 20 * std::numbers::pi / 180;
    const double Length = 36, Depth = 9;
    const QPointF Up(std::sin(Slope), -std::cos(Slope)), Along(std::cos(Slope), std::sin(Slope));
    // The beam's lower edge starts at the column face (or the plate) at y 28 and falls to the right.
    const QPointF Start(Face + Plate, 28);
    const QPointF TopStart = Start + Up * Depth;
    // The beam's end is cut plumb against the plate: its top edge meets the plate higher.
    const QPointF TopAtFace(Face + Plate, TopStart.y() - (TopStart.x() - Start.x()) * std::tan(Slope));
    Polygon(P, QPolygonF({TopAtFace, Start, Start + Along * Length, TopStart + Along * Length}), BeamFill);
    if (!Welded)
        Box(P, QRectF(Face, TopAtFace.y() - 3, Plate, Start.y() - TopAtFace.y() + 6), PlateFill);
    else {
        P.setPen(QPen(WeldInk, 1.2));
        P.drawLine(TopAtFace + QPointF(0.6, 0.5), Start + QPointF(0.6, -0.5));
    }
    // The horizontal through the beam's upper corner and the arc of the slope between it and
    // the beam's upper edge.
    P.setPen(QPen(MarkInk, 0.6));
    P.setBrush(Qt::NoBrush);
    P.drawLine(TopAtFace, TopAtFace + QPointF(34, 0));
    const double R = 24;
    P.drawArc(QRectF(TopAtFace.x() - R, TopAtFace.y() - R, 2 * R, 2 * R), -int(20 * 16), int(20 * 16));
    // A small arrow head at the arc's end on the beam's edge.
    const QPointF Tip = TopAtFace + Along * R;
    P.drawLine(Tip, Tip + QPointF(-1.6, -0.4));
    P.drawLine(Tip, Tip + QPointF(-0.2, -1.6));
}

} // namespace rigid

// The pictures of the splice report beside those of its frames (SpliceSketch.h): the loads of
// both members on the splice, and the bolt distances in a member (its web, or its flange: an I
// section's with the bolts on both sides of the web, a channel's with them on one side) for
// the left or the right member, with the PN-90 marks (distances from the top and the plate's
// outer end) or the EN 1993-1-8 ones (from the bottom and the joint). Drawn from strokes only,
// on a 140 x 110 grid.
#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "JointSketch.h"
#include "PlateJointSketch.h"
#include "SpliceSketch.h"

namespace splicereport {

// The colours of the other joint pictures: the beams, the plates, the forces.
using joint::BeamFill;
using joint::Box;
using platejoint::CharacteristicInk;
using platejoint::DesignInk;
using sketch::Ink;

inline void Scale(QPainter& Painter, QSize Size)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    Painter.scale(Size.width() / 140.0, Size.height() / 110.0);
}

inline void Bolt(QPainter& Painter, QPointF C)
{
    Painter.setPen(QPen(Ink, 0.8));
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(C, 2.4, 2.4);
    Painter.drawLine(C - QPointF(3.2, 0), C + QPointF(3.2, 0));
    Painter.drawLine(C - QPointF(0, 3.2), C + QPointF(0, 3.2));
}

inline void Arrow(QPainter& Painter, QPointF From, QPointF Tip)
{
    Painter.drawLine(From, Tip);
    sketch::ArrowHead(Painter, From, Tip);
}

inline void Mark(QPainter& Painter, QPointF A, QPointF B)
{
    Painter.save();
    Painter.setPen(QPen(sketch::DimensionInk, 0.8));
    Painter.setBrush(sketch::DimensionInk);
    Arrow(Painter, A, B);
    Arrow(Painter, B, A);
    Painter.restore();
}

// The loads of both members at the joint: N along each beam, V down on the left and up on the
// right, M as an arc at each beam end; design forces red, characteristic ones blue.
inline void DrawLoads(QPainter& Painter, QSize Size, bool Design)
{
    splicesketch::Elevation(Painter, Size);
    Painter.scale(Size.width() / 140.0, Size.height() / 110.0);
    const QColor Force = Design ? DesignInk : CharacteristicInk;
    Painter.setPen(QPen(Force, 1.6));
    Painter.setBrush(Force);
    const double Mid = 55;
    Arrow(Painter, QPointF(30, Mid), QPointF(4, Mid));     // N of the left member
    Arrow(Painter, QPointF(110, Mid), QPointF(136, Mid));  // N of the right member
    Arrow(Painter, QPointF(20, 8), QPointF(20, 26));       // V of the left member
    Arrow(Painter, QPointF(120, 102), QPointF(120, 84));   // V of the right member
    Painter.setBrush(Qt::NoBrush);
    for (const double X : {20.0, 120.0})
    {
        const QRectF Arc(X - 10, Mid - 10, 20, 20);
        Painter.drawArc(Arc, 40 * 16, 280 * 16);
        const double End = 40 * std::numbers::pi / 180;
        const QPointF Tip(Arc.center().x() + 10 * std::cos(End), Arc.center().y() - 10 * std::sin(End));
        Painter.setBrush(Force);
        sketch::ArrowHead(Painter, Tip + QPointF(-3, -3), Tip);
        Painter.setBrush(Qt::NoBrush);
    }
}

// Which part of the member a distance picture shows.
enum class TElement
{
    BeamWeb, // the web of the beam end with the plate's bolt rows
    Flange   // the beam flange in plan
};

struct TDistances
{
    TElement Element;
    bool Right = false;   // the right member: the picture is mirrored
    bool Channel = false; // a channel's flange: bolts on one side of the web only
    bool EC3 = false;     // the EN marks: from the bottom and from the joint
};

// The member's end with a 2 x 2 group (a flange: 2 rows along the beam, the columns across)
// and the marks of the distances the calculation lists for it.
inline void DrawDistances(QPainter& Painter, QSize Size, const TDistances& D)
{
    Scale(Painter, Size);
    if (D.Right)
    {
        Painter.translate(140, 0);
        Painter.scale(-1, 1);
    }
    const bool Plan = D.Element == TElement::Flange;
    // The beam end reaches the joint at X = 124.
    const QRectF R(10, 14, 114, 82);
    Box(Painter, R, BeamFill);
    if (Plan && !D.Channel)
    {
        Painter.setPen(QPen(Ink, 0.5, Qt::DashLine));
        Painter.drawLine(QPointF(R.left(), R.center().y()), QPointF(R.right(), R.center().y())); // the web
    }
    // The bolts: two rows (web: across the height; flange: along the beam) and two columns.
    std::vector<QPointF> Bolts;
    const double X1 = 70, X2 = 86;
    if (!Plan)
    {
        for (const double Y : {36.0, 56.0})
            for (const double X : {X1, X2})
                Bolts.push_back({X, Y});
    }
    else if (D.Channel)
    {
        for (const double Y : {38.0, 52.0})
            for (const double X : {X1, X2})
                Bolts.push_back({X, Y});
    }
    else
    {
        for (const double Y : {34.0, 44.0, 66.0, 76.0})
            for (const double X : {X1, X2})
                Bolts.push_back({X, Y});
    }
    for (const QPointF& C : Bolts)
        Bolt(Painter, C);

    // The marks: the end distance (first row from the edge), the edge distance (first column
    // from the end) and the distances to the far edges.
    const double Top = Bolts.front().y(), Bottom = Plan && !D.Channel ? 44.0 : Bolts.back().y();
    const double Left = X1, RightBolt = X2;
    if (!D.EC3)
    {
        Mark(Painter, QPointF(Left - 10, R.top()), QPointF(Left - 10, Top));
        Mark(Painter, QPointF(R.left(), Top - 6), QPointF(Left, Top - 6));
        if (D.Element != TElement::Flange || D.Channel)
            Mark(Painter, QPointF(Left - 10, Bottom), QPointF(Left - 10, Plan && !D.Channel ? R.center().y() : R.bottom()));
        if (D.Element == TElement::BeamWeb)
            Mark(Painter, QPointF(RightBolt, Bottom + 10), QPointF(R.right(), Bottom + 10));
    }
    else
    {
        Mark(Painter, QPointF(RightBolt + 10, Bottom), QPointF(RightBolt + 10, Plan && !D.Channel ? R.center().y() : R.bottom()));
        Mark(Painter, QPointF(RightBolt + 10, R.top()), QPointF(RightBolt + 10, Top));
        Mark(Painter, QPointF(RightBolt, Bottom + 8), QPointF(R.right(), Bottom + 8));
    }
}

} // namespace splicereport

// The beam-plate connection in side view for the report: the member the plate is bolted to in
// section on the left (a girder met on its web, a column met on its flange or on its web), the
// end plate against it with two bolt rows, the beam welded to the plate running off to the
// right, and -- in the loads pictures -- the two forces at the joint, N along the beam and V
// down, red for design and blue for characteristic forces. No fonts: the report's table names
// the forces.
#pragma once

#include <QPainterPath>

#include "LoadsSketch.h"

namespace plateloadsketch {

enum class TSupport
{
    GirderWeb,
    ColumnFlange,
    ColumnWeb,
};

enum class TForces
{
    None,
    Design,
    Characteristic,
};

inline void Draw(QPainter& Painter, QSize Size, TSupport Support, TForces Forces)
{
    using namespace loadsketch;
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    const double W = Size.width(), H = Size.height();
    const double Top = 10, Bottom = H - 10;
    Painter.setPen(QPen(Ink, 1));
    Painter.setBrush(Steel);

    // The main member in section; Face is its face the plate lies on.
    double Face = 0;
    QPainterPath Member;
    switch (Support) {
    case TSupport::GirderWeb:
        // An I girder seen along its axis: the web faces the beam.
        Member.addRect(10, Top, 36, 5);
        Member.addRect(10, Bottom - 5, 36, 5);
        Member.addRect(26, Top + 5, 4, Bottom - Top - 10);
        Face = 30;
        break;
    case TSupport::ColumnFlange:
        // A column seen from the side, its flange towards the beam.
        Member.addRect(10, Top - 4, 5, Bottom - Top + 8);
        Member.addRect(15, Top - 4, 16, Bottom - Top + 8);
        Member.addRect(31, Top - 4, 5, Bottom - Top + 8);
        Face = 36;
        break;
    case TSupport::ColumnWeb:
        // A column seen from the side with its web towards the beam: the flanges in front
        // and behind the plate, the web as a line of section.
        Member.addRect(14, Top - 4, 18, Bottom - Top + 8);
        Face = 32;
        break;
    }
    Member.setFillRule(Qt::WindingFill);
    Painter.drawPath(Member.simplified());
    if (Support == TSupport::ColumnWeb) {
        Painter.setPen(QPen(Ink, 0.6, Qt::DashLine));
        Painter.drawLine(QPointF(Face - 4, Top - 4), QPointF(Face - 4, Bottom + 4));
        Painter.setPen(QPen(Ink, 1));
    }

    // The end plate and the beam behind it.
    const double PlateTop = Top + 10, PlateBottom = Bottom - 10, Tp = 6;
    Painter.setBrush(QColor(0xE8, 0xC8, 0x80));
    Painter.drawRect(QRectF(Face, PlateTop, Tp, PlateBottom - PlateTop));
    Painter.setBrush(Steel);
    const double BeamTop = PlateTop - 4, BeamBottom = PlateBottom + 4, Right = W - 4;
    Painter.drawRect(QRectF(Face + Tp, BeamTop, Right - Face - Tp, 4));
    Painter.drawRect(QRectF(Face + Tp, BeamBottom - 4, Right - Face - Tp, 4));
    Painter.drawRect(QRectF(Face + Tp, BeamTop + 4, Right - Face - Tp, BeamBottom - BeamTop - 8));

    // Two bolt rows through plate and member.
    for (const double Y : {PlateTop + 10, PlateBottom - 10}) {
        Painter.setPen(QPen(Ink, 0.8, Qt::DashDotLine));
        Painter.drawLine(QPointF(Face - 12, Y), QPointF(Face + Tp + 8, Y));
        Painter.setPen(QPen(Ink, 1));
        Painter.setBrush(Ink);
        Painter.drawRect(QRectF(Face + Tp, Y - 3, 4, 6));
        Painter.setBrush(Steel);
    }

    if (Forces == TForces::None) return;
    const QColor Force = Forces == TForces::Design ? DesignInk : CharacteristicInk;
    Painter.setPen(QPen(Force, 2));
    Painter.setBrush(Force);
    const double Mid = (BeamTop + BeamBottom) / 2, At = Face + Tp + 24;
    Arrow(Painter, QPointF(At + 44, Mid), QPointF(At + 8, Mid)); // N along the beam
    Arrow(Painter, QPointF(At, Top - 6), QPointF(At, Mid - 8));  // V down
}

} // namespace plateloadsketch

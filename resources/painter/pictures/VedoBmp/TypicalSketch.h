// The pictures of the typical web-angle codes, drawn to scale from each code's geometry: on the
// left the leg on the support seen from the front, on the right the leg on the beam web, each
// with its bolts (4.6 bolts open, 10.9 bolts filled) and the beam web's outline behind it.
#pragma once

#include <algorithm>

#include "JointSketch.h"

namespace typical {

struct TCode
{
    double hwi;   // angle length, mm
    int Rows;     // bolt rows
    int Columns;  // bolt columns on the beam-web leg
    double ax0;   // edge distance of the beam-web leg's first column, from the beam end
    double ax1;   // spacing of its columns
    double az0;   // end distance of the rows
    double az1;   // row spacing
    double eu;    // edge distance on the support leg, from the leg's free edge
    double LegBeam, LegSupport; // leg widths, mm
    int Diameter;               // mm
    bool Class10_9;
};

inline void DrawLeg(QPainter& Painter, const QRectF& Leg, double Scale, const TCode& C, bool OnBeam)
{
    joint::Box(Painter, Leg, joint::ElementFill, 1);
    const double R = std::max(1.8, C.Diameter / 2.0 * Scale);
    Painter.setPen(QPen(joint::BoltInk, 1));
    Painter.setBrush(C.Class10_9 ? QColor(joint::BoltInk) : QColor(Qt::white));
    for (int Row = 0; Row < C.Rows; ++Row) {
        const double Y = Leg.top() + (C.az0 + Row * C.az1) * Scale;
        if (OnBeam) {
            for (int Column = 0; Column < C.Columns; ++Column)
                Painter.drawEllipse(QPointF(Leg.left() + (C.ax0 + Column * C.ax1) * Scale, Y), R, R);
        } else {
            Painter.drawEllipse(QPointF(Leg.right() - C.eu * Scale, Y), R, R);
        }
    }
}

inline void DrawCode(QPainter& Painter, QSize Size, const TCode& C)
{
    sketch::Background(Painter, Size);
    const double Margin = 10;
    const double Height = Size.height() - 2 * Margin;
    const double Half = Size.width() / 2.0;
    const double Scale = std::min(Height / C.hwi, (Half - 2 * Margin) / std::max(C.LegBeam, C.LegSupport));
    const double Top = Margin + (Height - C.hwi * Scale) / 2;
    // The beam web behind both legs, reaching past the angle.
    Painter.setPen(QPen(sketch::Ink, 0.6, Qt::DashLine));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(QRectF(Half + Margin, Margin / 2, Half - 1.5 * Margin, Size.height() - Margin));
    const QRectF Support(Margin + (Half - 2 * Margin - C.LegSupport * Scale) / 2, Top, C.LegSupport * Scale,
                         C.hwi * Scale);
    const QRectF Beam(Half + Margin, Top, C.LegBeam * Scale, C.hwi * Scale);
    DrawLeg(Painter, Support, Scale, C, false);
    DrawLeg(Painter, Beam, Scale, C, true);
    // The angle length.
    joint::DimensionLine(Painter, QPointF(Support.left() - 5, Support.top()), QPointF(Support.left() - 5, Support.bottom()));
}

} // namespace typical

// The pictures of Pekoral's loads dialog: the bar bolted to the gusset plate and the axial
// force N pulling along the bar, with the bar's section beside the arrow (a channel, an angle
// in either pair of positions, a hollow section). Design forces are drawn red, characteristic
// ones blue; the dialog's labels name them.
#pragma once

#include "PekoralSketch.h"

namespace barloadsketch {

using sketch::TKind;

inline const QColor DesignInk(0xC0, 0x20, 0x20);
inline const QColor CharacteristicInk(0x20, 0x50, 0xB0);

// Mirror: an angle in position 1 or 3, its outstanding legs on the other side (turned over).
inline void DrawLoads(QPainter& P, QSize Size, TKind Kind, bool Mirror, bool Design)
{
    const double W = Size.width(), H = Size.height();
    P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    const double Mid = H * 0.58;

    // The gusset plate with its top corners cut, the chord band under it.
    P.setPen(QPen(sketch::Ink, 1));
    P.setBrush(pekoralsketch::Chord);
    P.drawRect(QRectF(4, H - 14, 62, 10));
    P.setBrush(pekoralsketch::Gusset);
    P.drawPolygon(QPolygonF{QPointF(8, H - 14), QPointF(8, 40), QPointF(20, 28), QPointF(50, 28), QPointF(62, 40),
                            QPointF(62, H - 14)});

    // The bar, from inside the gusset plate to the right, its axis dash-dotted and its bolts.
    P.setPen(QPen(sketch::Ink, 1));
    P.setBrush(pekoralsketch::BarFill);
    P.drawRect(QRectF(24, Mid - 8, W - 70, 16));
    P.setPen(QPen(sketch::AxisInk, 0.6, Qt::DashDotLine));
    P.drawLine(QPointF(18, Mid), QPointF(W - 42, Mid));
    for (const double X : {32.0, 44.0, 56.0})
        pekoralsketch::Bolt(P, QPointF(X, Mid));

    // N along the bar, away from the joint.
    const QColor Force = Design ? DesignInk : CharacteristicInk;
    P.setPen(QPen(Force, 2));
    P.setBrush(Force);
    P.drawLine(QPointF(W - 44, Mid), QPointF(W - 14, Mid));
    P.drawPolygon(QPolygonF{QPointF(W - 5, Mid), QPointF(W - 15, Mid - 5), QPointF(W - 15, Mid + 5)});

    // The bar's section, above the arrow.
    pekoralsketch::Section(P, QRectF(W - 40, 6, 32, 34), Kind, Mirror ? 180 : 0);
}

} // namespace barloadsketch

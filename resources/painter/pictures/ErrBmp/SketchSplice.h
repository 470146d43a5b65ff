// The one scene of the splice pictures that the other scenes lack: a flange cover plate on a
// beam flange, seen along the beam, wider than the flange.
#pragma once

#include "Sketch.h"

namespace errbmp {

// Upper (true) or lower flange of an I section with its cover plate, the plate's width hot
// against the flange width.
inline void DrawFlangePlateWidth(QPainter& P, QSize Size, bool Upper, const QString& PlateName,
                                 const QString& FlangeName)
{
    Background(P, Size);
    const qreal Cx = Size.width() / 2.0;
    const qreal Top = 40, Bottom = Size.height() - 40.0;
    const qreal Flange = 80, Tf = 10, Tw = 8, PlateWidth = 120, Tp = 8;
    P.save();
    P.setPen(QPen(Edge, 1.2));
    P.setBrush(Steel);
    QPolygonF Section;
    Section << QPointF(Cx - Flange / 2, Top) << QPointF(Cx + Flange / 2, Top) << QPointF(Cx + Flange / 2, Top + Tf)
            << QPointF(Cx + Tw / 2, Top + Tf) << QPointF(Cx + Tw / 2, Bottom - Tf)
            << QPointF(Cx + Flange / 2, Bottom - Tf) << QPointF(Cx + Flange / 2, Bottom)
            << QPointF(Cx - Flange / 2, Bottom) << QPointF(Cx - Flange / 2, Bottom - Tf)
            << QPointF(Cx - Tw / 2, Bottom - Tf) << QPointF(Cx - Tw / 2, Top + Tf) << QPointF(Cx - Flange / 2, Top + Tf);
    P.drawPolygon(Section);
    P.setBrush(Part);
    const qreal PlateY = Upper ? Top - Tp : Bottom;
    P.drawRect(QRectF(Cx - PlateWidth / 2, PlateY, PlateWidth, Tp));
    P.restore();
    const qreal PlateDim = Upper ? PlateY - 12 : PlateY + Tp + 12;
    const qreal FlangeDim = Upper ? Top + Tf + 14 : Bottom - Tf - 14;
    DimH(P, PlateDim, Cx - PlateWidth / 2, Cx + PlateWidth / 2, PlateName, true, !Upper);
    DimH(P, FlangeDim, Cx - Flange / 2, Cx + Flange / 2, FlangeName, false, Upper);
}

} // namespace errbmp

// Two angles with the long leg on the beam web.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/372", 60, 50)
{
    // The angle's section against the beam web (dashed): the long leg along the web.
    sketch::Background(Painter, Size);
    Painter.setPen(QPen(sketch::Ink, 0.8, Qt::DashLine));
    Painter.drawLine(QPointF(Size.width() / 2.0, 2), QPointF(Size.width() / 2.0, Size.height() - 2));
    const QPainterPath Leg = sketch::SectionPath({sketch::TKind::Angle, 120, 80, 10, 10, 0});
    const double W = Size.width() / 2.0;
    const QRectF Right(W + 1, 4, W - 6, Size.height() - 8);
    sketch::DrawOutline(Painter, sketch::Transformed(Leg, sketch::FitInto(Leg, Right)), 1);
    Painter.translate(Size.width(), 0);
    Painter.scale(-1, 1);
    sketch::DrawOutline(Painter, sketch::Transformed(Leg, sketch::FitInto(Leg, Right)), 1);
}

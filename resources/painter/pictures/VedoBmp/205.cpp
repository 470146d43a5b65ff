// Column position icon: the beam meets the column web.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/205", 33, 33)
{
    // Plan view: the column's section and the beam coming to its web.
    sketch::Background(Painter, Size);
    const QPainterPath Path = sketch::SectionPath({sketch::TKind::I, 200, 200, 12, 16, 0});
    Painter.save();
    Painter.translate(Size.width() / 2.0 - 4, Size.height() / 2.0);
    Painter.rotate(90);
    Painter.translate(-Size.width() / 2.0 + 4, -Size.height() / 2.0);
    sketch::DrawOutline(Painter, sketch::Transformed(Path, sketch::FitInto(Path, QRectF(3, 6, 20, 21))), 1);
    Painter.restore();
    Painter.setPen(QPen(sketch::Ink, 0.8));
    Painter.setBrush(joint::BeamFill);
    Painter.drawRect(QRectF(19, 14, 33, 5));
}

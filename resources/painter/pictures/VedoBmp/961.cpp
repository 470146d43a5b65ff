// The badge of the European design code in the code list: a ring of twelve gold dots on blue.
#include <QtMath>

#include "Painter.h"

VEDO_PICTURE("VedoBmp/961", 32, 22)
{
    const QRectF Field(1, 2, Size.width() - 2, Size.height() - 4);
    Painter.fillRect(Field, QColor(0, 51, 153));
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(255, 204, 0));
    const QPointF Centre = Field.center();
    const qreal Radius = Field.height() * 0.34;
    for (int i = 0; i < 12; ++i)
    {
        const qreal Angle = i * M_PI / 6;
        Painter.drawEllipse(QPointF(Centre.x() + Radius * qCos(Angle), Centre.y() + Radius * qSin(Angle)), 1.1, 1.1);
    }
    Painter.setPen(QPen(QColor(90, 90, 90), 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Field);
}

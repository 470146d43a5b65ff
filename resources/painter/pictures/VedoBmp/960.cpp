// The badge of the Polish design code in the code list: a white over red field.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/960", 32, 22)
{
    const QRectF Field(1, 2, Size.width() - 2, Size.height() - 4);
    Painter.fillRect(QRectF(Field.left(), Field.top(), Field.width(), Field.height() / 2), Qt::white);
    Painter.fillRect(QRectF(Field.left(), Field.center().y(), Field.width(), Field.height() / 2), QColor(220, 20, 60));
    Painter.setPen(QPen(QColor(90, 90, 90), 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Field);
}

// The pictures of the section editor: a section's outline with its overall sizes as dimension
// lines (h or d on the left, b on top) and the letters of its thicknesses beside it, small
// enough for the editor's 101 x 101 picture box.
#pragma once

#include "SectionSketch.h"

namespace sketch {

inline void DrawEditorPicture(QPainter& Painter, QSize Size, const TSection& S)
{
    Background(Painter, Size);
    const QPainterPath Path = SectionPath(S);
    const QRectF Box(24, 20, Size.width() - 46, Size.height() - 34);
    const QPainterPath Outline = Transformed(Path, FitInto(Path, Box));
    const QRectF Drawn = Outline.boundingRect();
    DrawOutline(Painter, Outline, 1.2);

    const bool Round = S.Kind == TKind::RoundTube;
    const qreal Left = Drawn.left() - 9;
    Extension(Painter, QPointF(Drawn.left() - 2, Drawn.top()), QPointF(Left - 3, Drawn.top()));
    Extension(Painter, QPointF(Drawn.left() - 2, Drawn.bottom()), QPointF(Left - 3, Drawn.bottom()));
    Dimension(Painter, QPointF(Left, Drawn.top()), QPointF(Left, Drawn.bottom()), Round ? "d" : "h",
              QPointF(3, Drawn.center().y() + 5));
    if (!Round)
    {
        const qreal Top = Drawn.top() - 8;
        Extension(Painter, QPointF(Drawn.left(), Drawn.top() - 2), QPointF(Drawn.left(), Top - 3));
        Extension(Painter, QPointF(Drawn.right(), Drawn.top() - 2), QPointF(Drawn.right(), Top - 3));
        Dimension(Painter, QPointF(Drawn.left(), Top), QPointF(Drawn.right(), Top), "b",
                  QPointF(Drawn.center().x() + 3, Top - 3));
    }
    const std::string Wall = (S.Kind == TKind::Angle || S.Kind == TKind::DoubleAngle || Round) ? "t" : "tf";
    Leader(Painter, QPointF(Drawn.right() - 2, Drawn.bottom() - 2), QPointF(Drawn.right() + 3, Drawn.bottom() + 12),
           Wall);
    // A web only where there is one: not in a tube.
    if (Wall == "tf" && S.Kind != TKind::RectangularTube)
        Leader(Painter, Drawn.center(), QPointF(Drawn.right() + 3, Drawn.center().y() + 4), "tw");
}

} // namespace sketch

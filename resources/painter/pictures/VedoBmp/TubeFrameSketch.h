// Pictures of the tube program's input frames: the plates on the chord with their
// dimensions, the position of a rectangular tube (upright or turned), and the overlap of two
// braces (which one overlaps, welded directly or to a transverse plate). The joints themselves
// come from the shared tube sketch.
#pragma once

#include "TubeSketch.h"

namespace tubeframe {

// A reinforcing plate on the chord: the chord's section with the plate on its face (Face) or
// on both side walls, then the plate's length l, height h and thickness t. Chord I: an I
// section instead of the tube.
inline void DrawChordPlate(QPainter& Painter, QSize Size, bool Face, bool IChord)
{
    sketch::Background(Painter, Size);
    Painter.save();
    Painter.scale(Size.width() / 160.0, Size.height() / 100.0);
    Painter.setPen(QPen(sketch::Ink, 1.2));
    Painter.setBrush(tube::TubeFill);
    const QRectF Chord(20, 30, 44, 56);
    if (IChord) {
        Painter.drawRect(QRectF(Chord.left(), Chord.top(), Chord.width(), 7));
        Painter.drawRect(QRectF(Chord.left(), Chord.bottom() - 7, Chord.width(), 7));
        Painter.drawRect(QRectF(Chord.center().x() - 3, Chord.top() + 7, 6, Chord.height() - 14));
    } else {
        QPainterPath Tube;
        Tube.addRoundedRect(Chord, 6, 6);
        Tube.addRoundedRect(Chord.adjusted(5, 5, -5, -5), 3, 3);
        Painter.drawPath(Tube);
    }
    Painter.setBrush(QColor(0x7C, 0x9C, 0xC0));
    if (Face) {
        const QRectF Plate(Chord.left() - 6, Chord.top() - 6, Chord.width() + 12, 6);
        Painter.drawRect(Plate);
        sketch::Dimension(Painter, QPointF(Plate.left(), Plate.top() - 6), QPointF(Plate.right(), Plate.top() - 6), "h",
                          QPointF(Plate.center().x() - 3, Plate.top() - 10));
        sketch::Dimension(Painter, QPointF(Plate.right() + 6, Plate.top()), QPointF(Plate.right() + 6, Plate.bottom()), "t",
                          QPointF(Plate.right() + 9, Plate.bottom()));
    } else {
        const QRectF Left(Chord.left() - 6, Chord.top(), 6, Chord.height());
        const QRectF Right(Chord.right(), Chord.top(), 6, Chord.height());
        Painter.drawRect(Left);
        Painter.drawRect(Right);
        sketch::Dimension(Painter, QPointF(Left.left() - 6, Left.top()), QPointF(Left.left() - 6, Left.bottom()), "h",
                          QPointF(Left.left() - 14, Left.center().y() + 4));
        sketch::Dimension(Painter, QPointF(Right.left(), Right.bottom() + 6), QPointF(Right.right(), Right.bottom() + 6), "t",
                          QPointF(Right.right() + 3, Right.bottom() + 10));
    }
    // The plate along the chord: its length l.
    Painter.setBrush(QColor(0x7C, 0x9C, 0xC0));
    const QRectF Along(92, 40, 56, Face ? 10 : 36);
    Painter.drawRect(Along);
    sketch::Dimension(Painter, QPointF(Along.left(), Along.bottom() + 8), QPointF(Along.right(), Along.bottom() + 8), "l",
                      QPointF(Along.center().x() - 3, Along.bottom() + 20));
    Painter.restore();
}

// A rectangular tube in its position: Wide puts its longer side across.
inline void DrawTubePosition(QPainter& Painter, QSize Size, bool Wide, bool Brace)
{
    sketch::Background(Painter, Size);
    const double W = Size.width(), H = Size.height();
    const QSizeF Long(W * 0.7, H * 0.4);
    const QSizeF Box = Wide ? Long : Long.transposed();
    const QRectF R(QPointF((W - Box.width()) / 2, (H - Box.height()) / 2), Box);
    Painter.setPen(QPen(sketch::Ink, 1.2));
    Painter.setBrush(Brace ? QColor(0xC8, 0xD8, 0xB8) : tube::TubeFill);
    QPainterPath Tube;
    Tube.addRoundedRect(R, 3, 3);
    Tube.addRoundedRect(R.adjusted(3, 3, -3, -3), 2, 2);
    Painter.drawPath(Tube);
    Painter.setPen(QPen(sketch::AxisInk, 0.6, Qt::DashDotLine));
    Painter.drawLine(QPointF(2, H / 2), QPointF(W - 2, H / 2));
}

// Two braces on the chord whose toes overlap: Overlapping (1 or 2) drawn on top and
// outlined, 0 both plain with the weld between them; with CrossPlate a transverse plate stands between them.
inline void DrawOverlap(QPainter& Painter, QSize Size, int Type, int Overlapping, bool CrossPlate)
{
    sketch::Background(Painter, Size);
    Painter.save();
    Painter.scale(Size.width() / 200.0, Size.height() / 140.0);
    Painter.setPen(QPen(sketch::Ink, 1.2));
    Painter.setBrush(tube::TubeFill);
    Painter.drawRect(QRectF(QPointF(8, tube::ChordTop), QPointF(192, tube::ChordBottom)));
    const double Node = tube::Node;
    tube::TMember One{QPointF(Node - 4, tube::ChordTop), Type == 1 ? 90.0 : 135.0};
    tube::TMember Two{QPointF(Node + 4, tube::ChordTop), 45};
    if (CrossPlate) {
        Painter.setBrush(QColor(0x7C, 0x9C, 0xC0));
        Painter.drawRect(QRectF(Node - 3, tube::ChordTop - 40, 6, 40));
        One.Foot.rx() -= 6;
        Two.Foot.rx() += 6;
    }
    if (Overlapping == 0) {
        // Welded directly: both braces plain, the weld where they meet on the chord.
        tube::DrawBrace(Painter, One);
        tube::DrawBrace(Painter, Two);
        Painter.setPen(QPen(tube::ForceInk, 1));
        Painter.setBrush(tube::ForceInk);
        Painter.drawPolygon(QPolygonF{QPointF(Node - 5, tube::ChordTop), QPointF(Node + 5, tube::ChordTop),
                                      QPointF(Node, tube::ChordTop - 8)});
        Painter.restore();
        return;
    }
    const tube::TMember& Under = Overlapping == 1 ? Two : One;
    const tube::TMember& Over = Overlapping == 1 ? One : Two;
    tube::DrawBrace(Painter, Under);
    Painter.save();
    const QPointF End = tube::DrawBrace(Painter, Over);
    Painter.setPen(QPen(tube::ForceInk, 2));
    Painter.drawLine(Over.Foot, End);
    Painter.restore();
    Painter.restore();
}

} // namespace tubeframe

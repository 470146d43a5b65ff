// Mendrit's own pictures: the splice in elevation with the forces of both members for the
// loads dialog, and the About picture. Letters are drawn from strokes (SectionSketch.h).
#pragma once

#include <string>

#include "SpliceSketch.h"

namespace mendritsketch {

// The two beams and their cover plates with N, V and M of the left (L) and the right (P)
// member at the splice; Subscript is "d", "Ed" or "k".
inline void DrawLoads(QPainter& P, QSize Size, const std::string& Subscript)
{
    splicesketch::Elevation(P, Size);
    const double W = Size.width(), H = Size.height(), Mid = W / 2;
    P.save();
    P.setPen(QPen(sketch::AxisInk, 1.4));
    P.setBrush(sketch::AxisInk);
    const double Axis = H / 2;
    // Axial forces pulling both beams away from the splice.
    for (int Side : {-1, 1}) {
        const QPointF From(Mid + Side * 62, Axis), Tip(Mid + Side * 100, Axis);
        P.drawLine(From, Tip);
        sketch::ArrowHead(P, From, Tip);
        // Shear forces at the beam ends, opposite on the two sides.
        const QPointF VFrom(Mid + Side * 56, Axis - Side * 14), VTip(Mid + Side * 56, Axis + Side * 14);
        P.drawLine(VFrom, VTip);
        sketch::ArrowHead(P, VFrom, VTip);
    }
    P.restore();
    const std::string Left = Subscript + "L", Right = Subscript + "P";
    sketch::DrawLabel(P, "N" + Left, QPointF(8, Axis - 4), 10, sketch::AxisInk);
    sketch::DrawLabel(P, "N" + Right, QPointF(W - 8 - sketch::LabelWidth("N" + Right, 10), Axis - 4), 10,
                      sketch::AxisInk);
    sketch::DrawLabel(P, "V" + Left, QPointF(8, Axis + 16), 10, sketch::AxisInk);
    sketch::DrawLabel(P, "V" + Right, QPointF(W - 8 - sketch::LabelWidth("V" + Right, 10), Axis + 16), 10,
                      sketch::AxisInk);
    sketch::DrawLabel(P, "M" + Left, QPointF(8, H - 8), 10, sketch::AxisInk);
    sketch::DrawLabel(P, "M" + Right, QPointF(W - 8 - sketch::LabelWidth("M" + Right, 10), H - 8), 10,
                      sketch::AxisInk);
}

} // namespace mendritsketch

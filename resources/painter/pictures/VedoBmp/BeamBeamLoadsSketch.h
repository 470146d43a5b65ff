// The pictures of Dorvesk's loads dialog and its About box: the two beams meeting end to end at
// two bolted end plates or welded to one plate, and the end forces of each beam at the joint --
// N along the beam, V across it, M as an arc. Design forces are drawn red, characteristic ones
// blue, as in the other programs' loads pictures; the dialog's fields name them. The loads
// pictures are narrower than the dialog's picture box, which the right beam's labels overlap.
#pragma once

#include "BeamToBeamItemSketch.h"
#include "LoadsSketch.h"
#include "MemberLoadsSketch.h"

namespace beamloads {

// The joint in the middle of the picture.
inline void DrawJoint(QPainter& P, QSize Size, bool Welded)
{
    const double W = Size.width(), H = Size.height(), Cx = W / 2, Cy = H / 2;
    P.setPen(QPen(rigid::Ink, 1));
    P.setBrush(rigid::BeamFill);
    const double Gap = Welded ? 3 : 6;
    P.drawRect(QRectF(8, Cy - 14, Cx - Gap - 8, 28));
    P.drawRect(QRectF(Cx + Gap, Cy - 14, W - 8 - Cx - Gap, 28));
    P.setBrush(rigid::PlateFill);
    if (Welded) {
        P.drawRect(QRectF(Cx - 3, Cy - 30, 6, 60));
    } else {
        P.drawRect(QRectF(Cx - 6, Cy - 30, 6, 60));
        P.drawRect(QRectF(Cx, Cy - 30, 6, 60));
        P.setBrush(rigid::Ink);
        for (double Y : {Cy - 22, Cy + 22})
            P.drawRect(QRectF(Cx - 9, Y - 1.5, 18, 3));
    }
}

inline void DrawLoads(QPainter& P, QSize Size, bool Welded, bool Design)
{
    using namespace loadsketch;
    P.setRenderHint(QPainter::Antialiasing);
    P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    DrawJoint(P, Size, Welded);
    const double W = Size.width(), Cx = W / 2, Cy = Size.height() / 2.0;
    const QColor Colour = Design ? DesignInk : CharacteristicInk;
    P.setPen(QPen(Colour, 1.4));
    P.setBrush(Colour);
    // Each beam's end forces, the left beam's mirrored: N along, V down, M at the end.
    for (double Sign : {-1.0, 1.0}) {
        Arrow(P, QPointF(Cx + Sign * 36, Cy), QPointF(Cx + Sign * 70, Cy));
        Arrow(P, QPointF(Cx + Sign * 50, Cy - 44), QPointF(Cx + Sign * 50, Cy - 18));
        memberloads::Moment(P, QPointF(Cx + Sign * 50, Cy), 26, Sign > 0 ? -60 : 120);
    }
}

} // namespace beamloads

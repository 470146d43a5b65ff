// The equivalent T-stub of a bolt row in the EN 1993-1-8 report: above, the T-stub seen along
// the row, its flange bolted on both sides of the web, with m from the web to the bolt and e
// from the bolt to the flange's edge; below, the flange seen from above with two rows p apart.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/9840", 180, 200)
{
    using namespace sketch;
    Background(Painter, Size);
    const qreal Left = 20, Right = 160, Mid = 90, Web = 8, Flange = 10, Top = 14, FlangeTop = 64;
    const qreal BoltL = 56, BoltR = 124;

    // The web standing on the flange, and the flange.
    FilledBox(Painter, QRectF(Mid - Web / 2, Top, Web, FlangeTop - Top), SteelFill);
    FilledBox(Painter, QRectF(Left, FlangeTop, Right - Left, Flange), SteelFill);
    // The bolts through the flange, their heads above it.
    for (const qreal X : {BoltL, BoltR}) {
        FilledBox(Painter, QRectF(X - 3, FlangeTop - 8, 6, Flange + 16), Qt::white);
        FilledBox(Painter, QRectF(X - 7, FlangeTop - 8, 14, 5), QColor(0xD8, 0xD8, 0xD8));
    }

    // m from the web's face to the bolt, e from the bolt to the edge.
    const qreal DimY = FlangeTop + Flange + 16;
    for (const qreal X : {Left, BoltL, Mid - Web / 2, Mid + Web / 2, BoltR, Right})
        Extension(Painter, QPointF(X, FlangeTop + Flange + 2), QPointF(X, DimY + 4));
    Dimension(Painter, QPointF(BoltL, DimY), QPointF(Mid - Web / 2, DimY), "m", QPointF(BoltL + 10, DimY - 3));
    Dimension(Painter, QPointF(Mid + Web / 2, DimY), QPointF(BoltR, DimY), "m", QPointF(Mid + 12, DimY - 3));
    Dimension(Painter, QPointF(Left, DimY), QPointF(BoltL, DimY), "e", QPointF(Left + 14, DimY - 3));
    Dimension(Painter, QPointF(BoltR, DimY), QPointF(Right, DimY), "e", QPointF(BoltR + 14, DimY - 3));

    // The flange from above: the web's trace and two rows of bolts p apart.
    const qreal PlanTop = 112, PlanBottom = 188, Row1 = 132, Row2 = 170;
    FilledBox(Painter, QRectF(Left, PlanTop, Right - Left, PlanBottom - PlanTop), SteelFill);
    Painter.setPen(QPen(Ink, 0.8, Qt::DashLine));
    Painter.drawLine(QPointF(Mid - Web / 2, PlanTop), QPointF(Mid - Web / 2, PlanBottom));
    Painter.drawLine(QPointF(Mid + Web / 2, PlanTop), QPointF(Mid + Web / 2, PlanBottom));
    for (const qreal Y : {Row1, Row2})
        for (const qreal X : {BoltL, BoltR})
            BoltMark(Painter, QPointF(X, Y), 5);
    Extension(Painter, QPointF(Right, Row1), QPointF(Right + 14, Row1));
    Extension(Painter, QPointF(Right, Row2), QPointF(Right + 14, Row2));
    Dimension(Painter, QPointF(Right + 10, Row1), QPointF(Right + 10, Row2), "p",
              QPointF(Right + 12, (Row1 + Row2) / 2 + 4));
}

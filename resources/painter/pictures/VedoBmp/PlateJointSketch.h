// The pictures of the plate-joint report: the joint (a splice lapped by a cover plate, or a
// front joint welded at the element's end) in side view or in plan, the joined element with its
// thickness, the bolt distances of the lap in plan, and the forces N, V and M on the joint
// (design red, characteristic blue). Strokes only, no fonts.
#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "SectionSketch.h"

namespace platejoint {

inline const QColor ElementFill(0xC8, 0xD2, 0xDC);
inline const QColor PlateFill(0x9C, 0xB8, 0xD8);
inline const QColor WeldInk(0xC0, 0x20, 0x20);
inline const QColor DesignInk(0xC0, 0x20, 0x20);
inline const QColor CharacteristicInk(0x20, 0x50, 0xB0);

inline void Box(QPainter& P, const QRectF& R, const QColor& Fill)
{
    P.setPen(QPen(sketch::Ink, 1.2));
    P.setBrush(Fill);
    P.drawRect(R);
}

inline void Weld(QPainter& P, QPointF Corner, qreal Leg, qreal Dx, qreal Dy)
{
    P.setPen(QPen(WeldInk, 1));
    P.setBrush(WeldInk);
    P.drawPolygon(QPolygonF{Corner, Corner + QPointF(Dx * Leg, 0), Corner + QPointF(0, Dy * Leg)});
}

// The joint in side view: the element from the left, the plate (or two) lapped on it and
// bolted, or butted against its end and welded: by fillets in the corners, or with Butt by a
// butt weld through the thickness, the element's end bevelled. Mid is the element's middle line.
inline void DrawSide(QPainter& P, QRectF Area, bool Front, bool TwoPlates, bool Bolted = true, bool Butt = false)
{
    const qreal Mid = Area.center().y(), T2 = Area.height() * 0.16, Tp = Area.height() * 0.12;
    const qreal End = Area.left() + Area.width() * (Front ? 0.5 : 0.62);
    Box(P, QRectF(Area.left(), Mid - T2 / 2, End - Area.left(), T2), ElementFill);
    if (Front)
    {
        // The plate on the element's end, as thick as the element, welded along its height.
        Box(P, QRectF(End, Mid - T2 / 2, Area.right() - End, T2), PlateFill);
        if (Butt)
        {
            // A single-V groove filled across the whole thickness, its cap a little proud.
            const qreal Half = T2 * 0.45;
            P.setPen(QPen(WeldInk, 1));
            P.setBrush(WeldInk);
            P.drawPolygon(QPolygonF{QPointF(End - Half, Mid - T2 / 2 - 2), QPointF(End + Half, Mid - T2 / 2 - 2),
                                    QPointF(End + 1, Mid + T2 / 2), QPointF(End - 1, Mid + T2 / 2)});
            return;
        }
        Weld(P, QPointF(End, Mid - T2 / 2), T2 * 0.5, 1, -1);
        Weld(P, QPointF(End, Mid + T2 / 2), T2 * 0.5, 1, 1);
        if (TwoPlates)
            Weld(P, QPointF(End, Mid - T2 / 2), T2 * 0.5, -1, -1);
        return;
    }
    const qreal Start = Area.left() + Area.width() * 0.32;
    std::vector<qreal> Faces{Mid - T2 / 2 - Tp};
    if (TwoPlates)
        Faces.push_back(Mid + T2 / 2);
    for (const qreal Top : Faces)
        Box(P, QRectF(Start, Top, Area.right() - Start, Tp), PlateFill);
    if (Bolted)
    {
        P.setPen(QPen(sketch::Ink, 1.6));
        const qreal Reach = Tp + T2 / 2 + (TwoPlates ? Tp : 0) + 3;
        for (const qreal X : {Start + (End - Start) * 0.3, Start + (End - Start) * 0.7})
            P.drawLine(QPointF(X, Mid - T2 / 2 - Tp - 3), QPointF(X, Mid - T2 / 2 + Reach));
    }
    else
    {
        Weld(P, QPointF(Start, Mid - T2 / 2), Tp, -1, -1);
        Weld(P, QPointF(End, Mid - T2 / 2 - Tp), Tp * 0.8, 1, 0.0001);
    }
}

// The joint icon of the title table and the input frame.
inline void DrawJointIcon(QPainter& P, QSize Size, bool Front)
{
    sketch::Background(P, Size);
    DrawSide(P, QRectF(6, 6, Size.width() - 12, Size.height() - 12), Front, false);
}

// The joined element in the report's element table: its side view with the thickness t2.
inline void DrawElement(QPainter& P, QSize Size, bool Front)
{
    sketch::Background(P, Size);
    const QRectF Area(10, 10, Size.width() - 40, Size.height() - 20);
    DrawSide(P, Area, Front, false);
    // Grey out the plate: the table is about the element.
    P.fillRect(QRectF(Area.left() + Area.width() * (Front ? 0.5 : 0.32), Area.top(), Area.width(), Area.height()),
               QColor(255, 255, 255, 150));
    const qreal Mid = Area.center().y(), T2 = Area.height() * 0.16;
    const qreal X = Area.left() + 16;
    sketch::Extension(P, QPointF(X, Mid - T2 / 2), QPointF(Size.width() - 22, Mid - T2 / 2));
    sketch::Extension(P, QPointF(X, Mid + T2 / 2), QPointF(Size.width() - 22, Mid + T2 / 2));
    sketch::Dimension(P, QPointF(Size.width() - 24, Mid - T2 / 2 - 14), QPointF(Size.width() - 24, Mid - T2 / 2), "", {});
    sketch::Dimension(P, QPointF(Size.width() - 24, Mid + T2 / 2 + 14), QPointF(Size.width() - 24, Mid + T2 / 2), "", {});
    sketch::DrawLabel(P, "t", QPointF(Size.width() - 16, Mid + 4), 10, sketch::DimensionInk);
}

// The lap in plan with its bolts and the distances of the bolt tables: the element's end distance
// beyond the last column, and the plate's edge and end distances. TwoRows: the pattern's rows.
inline void DrawLapPlan(QPainter& P, QSize Size)
{
    sketch::Background(P, Size);
    const qreal Top = 24, Bottom = Size.height() - 30, PlateStart = 60, PlateEnd = Size.width() - 14;
    const qreal ElementEnd = PlateStart + 70;
    Box(P, QRectF(10, Top - 8, ElementEnd - 10, Bottom - Top + 16), ElementFill);
    P.setBrush(QColor(PlateFill.red(), PlateFill.green(), PlateFill.blue(), 210));
    P.setPen(QPen(sketch::Ink, 1.2));
    P.drawRect(QRectF(PlateStart, Top, PlateEnd - PlateStart, Bottom - Top));
    P.setPen(QPen(sketch::Ink, 1, Qt::DashLine));
    P.drawLine(QPointF(ElementEnd, Top), QPointF(ElementEnd, Bottom));
    const qreal A2 = 18, A3 = 32, A1 = 18;
    for (const qreal Y : {Top + A1, Bottom - A1})
        for (const qreal X : {PlateStart + A2, PlateStart + A2 + A3})
        {
            P.setPen(QPen(sketch::Ink, 1.2));
            P.setBrush(Qt::white);
            P.drawEllipse(QPointF(X, Y), 5, 5);
        }
    const qreal DimY = Bottom + 14;
    sketch::Dimension(P, QPointF(PlateStart, DimY), QPointF(PlateStart + A2, DimY), "", {});
    sketch::Dimension(P, QPointF(PlateStart + A2 + A3, DimY), QPointF(ElementEnd, DimY), "", {});
    sketch::Dimension(P, QPointF(PlateStart + A2 + A3, DimY + 8), QPointF(PlateEnd, DimY + 8), "", {});
    sketch::Dimension(P, QPointF(PlateEnd + 6, Top), QPointF(PlateEnd + 6, Top + A1), "", {});
    sketch::Dimension(P, QPointF(PlateEnd + 6, Bottom - A1), QPointF(PlateEnd + 6, Bottom), "", {});
}

// The forces on the joint: N along the element, V across it and M as an arc about the joint.
inline void DrawLoads(QPainter& P, QSize Size, bool Front, bool TwoPlates, bool Design)
{
    sketch::Background(P, Size);
    const QRectF Area(10, Size.height() * 0.3, Size.width() * 0.62, Size.height() * 0.4);
    DrawSide(P, Area, Front, TwoPlates);
    const QColor Ink = Design ? DesignInk : CharacteristicInk;
    P.setPen(QPen(Ink, 1.6));
    P.setBrush(Ink);
    const qreal Mid = Area.center().y();
    const qreal X0 = Area.right() + 6;
    auto Arrow = [&](QPointF From, QPointF Tip) {
        P.drawLine(From, Tip);
        const QPointF D = Tip - From;
        const qreal L = std::hypot(D.x(), D.y());
        const QPointF U = D / L, N(-U.y(), U.x());
        P.drawPolygon(QPolygonF{Tip, Tip - U * 7 + N * 3, Tip - U * 7 - N * 3});
    };
    Arrow(QPointF(X0, Mid), QPointF(X0 + 40, Mid));
    Arrow(QPointF(X0 + 8, Mid - 30), QPointF(X0 + 8, Mid - 4));
    P.setBrush(Qt::NoBrush);
    const QRectF Arc(X0 + 10, Mid - 24, 48, 48);
    P.drawArc(Arc, -60 * 16, 120 * 16);
    P.setBrush(Ink);
    const QPointF Tip(Arc.center().x() + 24 * std::cos(M_PI / 3), Arc.center().y() - 24 * std::sin(M_PI / 3));
    Arrow(Tip + QPointF(4, 4), Tip);
}

} // namespace platejoint

// Drawing pieces of the beam-to-girder pictures: the girder in cross-section on the left, the
// beam in side view on the right, and the fin plate, angles or stiffener between them with
// their bolts or welds. Every function is inline: each picture is a file of its own.
#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include "Painter.h"
#include "SectionSketch.h"

namespace girdersketch {

enum class TGirder
{
    I,
    ChannelIn,  // the channel's web on the beam side
    ChannelOut, // its flanges towards the beam
};
enum class TBeam
{
    I,
    T,
};
enum class TElement
{
    Plate,
    AnglesToGirder,
    AnglesToBeam,
    Stiffener,
    StiffenerCut,
};
enum class TShow
{
    Bolts,
    Welds,
};
enum class TCode
{
    PN90,
    EC3,
};

inline const QColor ElementFill(0xE8, 0xC8, 0x8C);
inline const QColor BeamFill(0xD4, 0xDE, 0xEA);
inline const QColor WeldInk(0xC0, 0x30, 0x20);
inline const QColor EC3Ink(0x20, 0x80, 0x40);

// All drawing happens on a 160 x 140 plan; the picture scales it into its own size.
constexpr qreal PlanWidth = 160;
constexpr qreal PlanHeight = 140;
constexpr qreal GirderTop = 10;
constexpr qreal GirderBottom = 130;
constexpr qreal BeamTop = 22;
constexpr qreal BeamBottom = 92;
constexpr qreal Flange = 6;

inline void Box(QPainter& Painter, const QRectF& R, const QColor& Fill)
{
    Painter.setPen(QPen(sketch::Ink, 1));
    Painter.setBrush(Fill);
    Painter.drawRect(R);
}

// Draws the girder and gives the x of the face the element stands on.
inline qreal DrawGirder(QPainter& Painter, TGirder Girder)
{
    switch (Girder) {
    case TGirder::I:
        Box(Painter, QRectF(8, GirderTop, 40, Flange), sketch::SteelFill);
        Box(Painter, QRectF(25, GirderTop + Flange, 6, GirderBottom - GirderTop - 2 * Flange), sketch::SteelFill);
        Box(Painter, QRectF(8, GirderBottom - Flange, 40, Flange), sketch::SteelFill);
        return 31;
    case TGirder::ChannelIn:
        Box(Painter, QRectF(18, GirderTop, 30, Flange), sketch::SteelFill);
        Box(Painter, QRectF(42, GirderTop + Flange, 6, GirderBottom - GirderTop - 2 * Flange), sketch::SteelFill);
        Box(Painter, QRectF(18, GirderBottom - Flange, 30, Flange), sketch::SteelFill);
        return 48;
    case TGirder::ChannelOut:
        Box(Painter, QRectF(18, GirderTop, 30, Flange), sketch::SteelFill);
        Box(Painter, QRectF(18, GirderTop + Flange, 6, GirderBottom - GirderTop - 2 * Flange), sketch::SteelFill);
        Box(Painter, QRectF(18, GirderBottom - Flange, 30, Flange), sketch::SteelFill);
        return 24;
    }
    return 31;
}

// The beam from x = 56 to the right edge; a T beam has no bottom flange. Notched: its end
// is cut at the top over 20 px.
inline void DrawBeam(QPainter& Painter, TBeam Beam, bool Notched)
{
    const qreal Left = 56, Right = PlanWidth - 2;
    const qreal CutEnd = Notched ? Left + 20 : Left;
    const qreal WebTop = Notched ? BeamTop + Flange + 6 : BeamTop + Flange;
    Painter.setPen(QPen(sketch::Ink, 1));
    Painter.setBrush(BeamFill);
    Painter.drawRect(QRectF(Left, WebTop, Right - Left, BeamBottom - (Beam == TBeam::I ? Flange : 0) - WebTop));
    Box(Painter, QRectF(CutEnd, BeamTop, Right - CutEnd, Flange), sketch::SteelFill);
    if (Beam == TBeam::I)
        Box(Painter, QRectF(Left, BeamBottom - Flange, Right - Left, Flange), sketch::SteelFill);
}

inline void Bolt(QPainter& Painter, QPointF At)
{
    Painter.setPen(QPen(sketch::Ink, 1));
    Painter.setBrush(QColor(0x50, 0x58, 0x64));
    Painter.drawEllipse(At, 3, 3);
}

// A fillet weld along a line: short hatches beside it.
inline void Weld(QPainter& Painter, QPointF From, QPointF To)
{
    Painter.save();
    Painter.setPen(QPen(WeldInk, 1.4));
    Painter.drawLine(From, To);
    const QPointF D = (To - From) / 8;
    for (int I = 0; I <= 8; ++I) {
        const QPointF P = From + D * I;
        Painter.drawLine(P, P + QPointF(3, -2));
    }
    Painter.restore();
}

// The bolt rows on the beam web at X, with the spacing dimensioned for the EN code.
inline void BoltColumn(QPainter& Painter, qreal X, TCode Code)
{
    const qreal Rows[] = {BeamTop + 22, BeamTop + 36, BeamTop + 50};
    for (qreal Y : Rows)
        Bolt(Painter, QPointF(X, Y));
    Painter.save();
    const QColor Ink = Code == TCode::EC3 ? EC3Ink : sketch::DimensionInk;
    Painter.setPen(QPen(Ink, 0.8));
    Painter.setBrush(Ink);
    const qreal DimX = X + 12;
    Painter.drawLine(QPointF(DimX, Rows[0]), QPointF(DimX, Rows[2]));
    for (qreal Y : Rows)
        Painter.drawLine(QPointF(DimX - 3, Y), QPointF(DimX + 3, Y));
    Painter.restore();
}

inline void DrawJointPlan(QPainter& Painter, TGirder Girder, TBeam Beam, TElement Element, TShow Show, TCode Code)
{
    const qreal Face = DrawGirder(Painter, Girder);
    const bool Stiffener = Element == TElement::Stiffener || Element == TElement::StiffenerCut;
    DrawBeam(Painter, Beam, Element == TElement::StiffenerCut);
    qreal BeamEdge = 0;
    switch (Element) {
    case TElement::Plate:
        Box(Painter, QRectF(Face, BeamTop + 14, 60 - (Face - 31), 44), ElementFill);
        Weld(Painter, QPointF(Face, BeamTop + 14), QPointF(Face, BeamTop + 58));
        BeamEdge = Face + 60 - (Face - 31);
        break;
    case TElement::AnglesToGirder:
    case TElement::AnglesToBeam:
        Box(Painter, QRectF(Face, BeamTop + 12, 4, 48), ElementFill.darker(115));
        Box(Painter, QRectF(Face + 4, BeamTop + 12, 52 - (Face - 31), 48), ElementFill);
        BeamEdge = Face + 56 - (Face - 31);
        break;
    case TElement::Stiffener:
    case TElement::StiffenerCut:
        Box(Painter, QRectF(Face, GirderTop + Flange, 66 - (Face - 31), GirderBottom - GirderTop - 2 * Flange),
            ElementFill);
        if (Element == TElement::StiffenerCut) {
            // The corner cuts at the girder flanges.
            Painter.setPen(Qt::NoPen);
            Painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
            Painter.drawPolygon(QPolygonF{QPointF(Face + 1, GirderTop + Flange + 0.5), QPointF(Face + 10, GirderTop + Flange + 0.5),
                                          QPointF(Face + 1, GirderTop + Flange + 9)});
            Painter.drawPolygon(QPolygonF{QPointF(Face + 1, GirderBottom - Flange - 0.5),
                                          QPointF(Face + 10, GirderBottom - Flange - 0.5),
                                          QPointF(Face + 1, GirderBottom - Flange - 9)});
        }
        Weld(Painter, QPointF(Face, GirderTop + Flange + 10), QPointF(Face, GirderBottom - Flange - 10));
        BeamEdge = Face + 66 - (Face - 31);
        break;
    }
    if (Show == TShow::Welds) {
        Weld(Painter, QPointF(BeamEdge, BeamTop + (Stiffener ? 14 : 14)), QPointF(BeamEdge, BeamTop + 58));
        return;
    }
    if (Element == TElement::AnglesToGirder) {
        // The bolts of the legs on the girder, seen edge on.
        Painter.setPen(QPen(sketch::Ink, 1.6));
        for (qreal Y : {BeamTop + 22, BeamTop + 36, BeamTop + 50})
            Painter.drawLine(QPointF(Face - 6, Y), QPointF(Face + 10, Y));
        return;
    }
    BoltColumn(Painter, BeamEdge - 10, Code);
}

// A joint picture of Size.
inline void DrawJoint(QPainter& Painter, QSize Size, TGirder Girder, TBeam Beam, TElement Element, TShow Show,
                      TCode Code)
{
    sketch::Background(Painter, Size);
    Painter.save();
    Painter.scale(Size.width() / PlanWidth, Size.height() / PlanHeight);
    DrawJointPlan(Painter, Girder, Beam, Element, Show, Code);
    Painter.restore();
}

// The beam against the girder with its level below the girder top and the gap dimensioned.
inline void DrawBeamOnGirder(QPainter& Painter, QSize Size, TGirder Girder, TBeam Beam, bool StiffenerCut)
{
    sketch::Background(Painter, Size);
    Painter.save();
    Painter.scale(Size.width() / PlanWidth, Size.height() / PlanHeight);
    const qreal Face = DrawGirder(Painter, Girder);
    if (StiffenerCut)
        Box(Painter, QRectF(Face, GirderTop + Flange, 56 - Face, GirderBottom - GirderTop - 2 * Flange), ElementFill);
    DrawBeam(Painter, Beam, StiffenerCut);
    Painter.setPen(QPen(sketch::DimensionInk, 1));
    Painter.setBrush(sketch::DimensionInk);
    // r: girder top to beam top; s: the gap.
    Painter.drawLine(QPointF(PlanWidth - 20, GirderTop), QPointF(PlanWidth - 20, BeamTop));
    sketch::ArrowHead(Painter, QPointF(PlanWidth - 20, GirderTop - 8), QPointF(PlanWidth - 20, GirderTop));
    sketch::ArrowHead(Painter, QPointF(PlanWidth - 20, BeamTop + 8), QPointF(PlanWidth - 20, BeamTop));
    Painter.drawLine(QPointF(Face, BeamBottom + 16), QPointF(56, BeamBottom + 16));
    sketch::ArrowHead(Painter, QPointF(56, BeamBottom + 16), QPointF(Face, BeamBottom + 16));
    sketch::ArrowHead(Painter, QPointF(Face, BeamBottom + 16), QPointF(56, BeamBottom + 16));
    Painter.restore();
    sketch::DrawLabel(Painter, "r", QPointF(Size.width() * 0.92, Size.height() * 0.16), 10, sketch::DimensionInk);
}

// The notched beam end: c1 deep at the top, c2 at the bottom (an I beam only), l long.
inline void DrawNotch(QPainter& Painter, QSize Size, TBeam Beam)
{
    sketch::Background(Painter, Size);
    const qreal W = Size.width(), H = Size.height();
    const qreal Left = 6, Top = 10, Bottom = H - 10, Cut = W * 0.4, C1 = 14, C2 = Beam == TBeam::I ? 10 : 0;
    QPainterPath Outline;
    Outline.moveTo(Left + Cut, Top);
    Outline.lineTo(W - 4, Top);
    Outline.lineTo(W - 4, Bottom);
    Outline.lineTo(Left + (C2 > 0 ? Cut : 0), Bottom);
    if (C2 > 0) {
        Outline.lineTo(Left + Cut, Bottom - C2);
        Outline.lineTo(Left, Bottom - C2);
    }
    Outline.lineTo(Left, Top + C1);
    Outline.lineTo(Left + Cut, Top + C1);
    Outline.closeSubpath();
    Painter.setPen(QPen(sketch::Ink, 1));
    Painter.setBrush(BeamFill);
    Painter.drawPath(Outline);
    Painter.setPen(QPen(sketch::Ink, 0.6, Qt::DashLine));
    Painter.drawLine(QPointF(Left + Cut, Top + 5), QPointF(W - 4, Top + 5));
    if (Beam == TBeam::I)
        Painter.drawLine(QPointF(Left + Cut, Bottom - 5), QPointF(W - 4, Bottom - 5));
    sketch::Dimension(Painter, QPointF(Left, Top - 4), QPointF(Left + Cut, Top - 4), "l", QPointF(Left + Cut / 2, Top + C1 + 14));
    sketch::Dimension(Painter, QPointF(Left + Cut + 6, Top), QPointF(Left + Cut + 6, Top + C1), "c", QPointF(Left + Cut + 10, Top + C1 + 2));
}

// The channel girder's web inside (towards the beam) or outside, the beam stub beside it.
inline void DrawChannelPosition(QPainter& Painter, QSize Size, bool Outside)
{
    sketch::Background(Painter, Size);
    Painter.save();
    Painter.scale(Size.width() / 60.0, Size.height() / 40.0);
    const qreal WebX = Outside ? 8 : 24;
    Box(Painter, QRectF(8, 4, 20, 3), sketch::SteelFill);
    Box(Painter, QRectF(WebX, 7, 4, 26), sketch::SteelFill);
    Box(Painter, QRectF(8, 33, 20, 3), sketch::SteelFill);
    Box(Painter, QRectF(34, 8, 22, 16), BeamFill);
    Painter.restore();
}

// The stiffener in side view with its thickness, length and edge distance.
inline void DrawStiffenerDimensions(QPainter& Painter, QSize Size)
{
    sketch::Background(Painter, Size);
    const qreal W = Size.width(), H = Size.height();
    const QRectF Plate(W * 0.25, H * 0.1, W * 0.45, H * 0.8);
    Box(Painter, Plate, ElementFill);
    Painter.setPen(QPen(sketch::Ink, 0.8, Qt::DashLine));
    Painter.drawLine(QPointF(Plate.left() + Plate.width() * 0.35, Plate.top()),
                     QPointF(Plate.left() + Plate.width() * 0.35, Plate.bottom()));
    sketch::Dimension(Painter, QPointF(Plate.left(), H * 0.05), QPointF(Plate.right(), H * 0.05), "l",
                      QPointF(Plate.right() + 3, H * 0.05 + 12));
    sketch::Dimension(Painter, QPointF(Plate.right(), H * 0.95), QPointF(Plate.right() - Plate.width() * 0.35, H * 0.95), "c",
                      QPointF(Plate.right() + 2, H * 0.95));
    sketch::DrawLabel(Painter, "t", QPointF(W * 0.08, H * 0.5), 12, sketch::DimensionInk);
}

// The fin plate's distance from the beam top.
inline void DrawPlateDistance(QPainter& Painter, QSize Size, TBeam Beam)
{
    sketch::Background(Painter, Size);
    const qreal W = Size.width(), H = Size.height();
    Box(Painter, QRectF(W * 0.35, H * 0.06, W * 0.6, 4), sketch::SteelFill);
    Painter.setPen(QPen(sketch::Ink, 1));
    Painter.setBrush(BeamFill);
    Painter.drawRect(QRectF(W * 0.45, H * 0.06 + 4, W * 0.4, H * 0.86 - 8));
    if (Beam == TBeam::I)
        Box(Painter, QRectF(W * 0.35, H * 0.92 - 4, W * 0.6, 4), sketch::SteelFill);
    const QRectF Plate(W * 0.5, H * 0.32, W * 0.3, H * 0.4);
    Box(Painter, Plate, ElementFill);
    sketch::Dimension(Painter, QPointF(W * 0.2, H * 0.06), QPointF(W * 0.2, Plate.top()), "d", QPointF(2, H * 0.28));
}

} // namespace girdersketch

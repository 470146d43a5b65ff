// Schematic side views of a beam joined to its support, shared by the pictures of Quorlin's
// input frames: the support on the left (a column met on its flange or web, a girder, a
// channel girder, a rectangular or round tube), the beam on the right (I, channel or T), the
// connecting element between them (angles, a fin plate, cover plates, web stiffeners) and what
// the picture is about: the bolts of one joint by either code's dimension marks, its welds, a
// distance, or just the arrangement as a list icon.
//
// Everything is drawn on a 140 x 110 grid scaled to the picture, from strokes only (no fonts).
#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SectionSketch.h"

namespace joint {

enum class TSupport
{
    ColumnFlange,
    ColumnWeb,
    Girder,
    ChannelGirderIn,  // a channel girder with its flanges towards the beam
    ChannelGirderOut, // ... with its flanges away from the beam
    RectTube,
    RoundTube,
};

enum class TBeam
{
    I,
    Channel,
    T,
};

enum class TElement
{
    TwoAngles,
    OneAngle,
    FinPlate,
    DoublePlate,
    CoverUpper,
    CoverLower,
    PlateCovers,  // fin plate with both cover plates
    AnglesCovers, // angles with both cover plates
    None,
};

enum class TView
{
    BoltsPN90, // bolt pattern with the PN-90 marks (distances on the left)
    BoltsEC3,  // bolt pattern with the EN 1993-1-8 marks (distances on the right and below)
    Welds,
    Icon,
    Distance, // the element's distance from the beam top
};

// Which joint a bolts or welds picture shows: the element on the support or on the beam web.
enum class TJoint
{
    Support,
    Beam,
};

enum class TWeld
{
    Fillet,
    FilletExternal, // a double plate welded on its outer faces only
    Butt,
};

struct TScene
{
    TSupport Support = TSupport::ColumnFlange;
    TBeam Beam = TBeam::I;
    TElement Element = TElement::TwoAngles;
    TView View = TView::Icon;
    TJoint Joint = TJoint::Support;
    TWeld Weld = TWeld::Fillet;
};

inline const QColor WeldInk(0xC0, 0x20, 0x20);
inline const QColor BoltInk(0x20, 0x20, 0x20);
inline const QColor ElementFill(0xE8, 0xC8, 0x80);
inline const QColor SupportFill(0x98, 0xAC, 0xC4);
inline const QColor BeamFill(0xC8, 0xD6, 0xE6);

// The face of the support the element meets, and the beam's flange levels.
constexpr double Face = 24;
constexpr double BeamStart = 28;
constexpr double TopFlange = 20, FlangeT = 6, BottomFlange = 84;

inline void Box(QPainter& Painter, const QRectF& R, const QColor& Fill, qreal Pen = 0.8)
{
    Painter.setPen(QPen(sketch::Ink, Pen));
    Painter.setBrush(Fill);
    Painter.drawRect(R);
}

inline void DrawSupport(QPainter& Painter, TSupport Support)
{
    switch (Support) {
    case TSupport::ColumnFlange:
        // The column from its side: both flanges and the web between them.
        Box(Painter, QRectF(9, 2, 11, 106), BeamFill, 0.5);
        Box(Painter, QRectF(4, 2, 5, 106), SupportFill);
        Box(Painter, QRectF(19, 2, 5, 106), SupportFill);
        break;
    case TSupport::ColumnWeb:
        // The web faces the beam; the flange edges stand in front of it.
        Box(Painter, QRectF(20, 2, 4, 106), SupportFill);
        Painter.setPen(QPen(sketch::Ink, 0.8, Qt::DashLine));
        Painter.drawLine(QPointF(6, 2), QPointF(6, 108));
        Painter.drawLine(QPointF(6, 2), QPointF(34, 2));
        Painter.drawLine(QPointF(6, 108), QPointF(34, 108));
        break;
    case TSupport::Girder:
        Box(Painter, QRectF(4, 6, 34, 5), SupportFill);
        Box(Painter, QRectF(4, 99, 34, 5), SupportFill);
        Box(Painter, QRectF(19, 11, 5, 88), SupportFill);
        break;
    case TSupport::ChannelGirderIn:
        Box(Painter, QRectF(19, 6, 19, 5), SupportFill);
        Box(Painter, QRectF(19, 99, 19, 5), SupportFill);
        Box(Painter, QRectF(19, 11, 5, 88), SupportFill);
        break;
    case TSupport::ChannelGirderOut:
        Box(Painter, QRectF(4, 6, 20, 5), SupportFill);
        Box(Painter, QRectF(4, 99, 20, 5), SupportFill);
        Box(Painter, QRectF(19, 11, 5, 88), SupportFill);
        break;
    case TSupport::RectTube:
        Box(Painter, QRectF(4, 2, 20, 106), SupportFill, 1.2);
        Painter.setPen(QPen(sketch::Ink, 0.6));
        Painter.drawLine(QPointF(7, 2), QPointF(7, 108));
        Painter.drawLine(QPointF(21, 2), QPointF(21, 108));
        break;
    case TSupport::RoundTube:
        Box(Painter, QRectF(4, 2, 20, 106), SupportFill, 1.2);
        // The curved wall, as shading lines closing in towards the edges.
        Painter.setPen(QPen(QColor(0xF4, 0xF8, 0xFC), 1.2));
        for (double X : {10.0, 12.5, 14.5})
            Painter.drawLine(QPointF(X, 3), QPointF(X, 107));
        Painter.setPen(QPen(sketch::Ink, 0.5));
        for (double X : {6.0, 22.0})
            Painter.drawLine(QPointF(X, 3), QPointF(X, 107));
        break;
    }
}

inline void DrawBeam(QPainter& Painter, TBeam Beam)
{
    const double Right = 136;
    const double Bottom = Beam == TBeam::T ? 80 : BottomFlange + FlangeT;
    Box(Painter, QRectF(BeamStart, TopFlange, Right - BeamStart, Bottom - TopFlange), BeamFill, 0.6);
    Box(Painter, QRectF(BeamStart, TopFlange, Right - BeamStart, FlangeT), SupportFill);
    if (Beam != TBeam::T)
        Box(Painter, QRectF(BeamStart, BottomFlange, Right - BeamStart, FlangeT), SupportFill);
    // The beam's section at its far end tells the families apart.
    Painter.setPen(QPen(sketch::Ink, 1.2));
    Painter.setBrush(Qt::NoBrush);
    const double X = 122, Top = 34, Low = 70;
    QPolygonF Glyph;
    switch (Beam) {
    case TBeam::I:
        Painter.drawLine(QPointF(X - 6, Top), QPointF(X + 6, Top));
        Painter.drawLine(QPointF(X - 6, Low), QPointF(X + 6, Low));
        Painter.drawLine(QPointF(X, Top), QPointF(X, Low));
        break;
    case TBeam::Channel:
        Glyph << QPointF(X + 6, Top) << QPointF(X - 4, Top) << QPointF(X - 4, Low) << QPointF(X + 6, Low);
        Painter.drawPolyline(Glyph);
        break;
    case TBeam::T:
        Painter.drawLine(QPointF(X - 6, Top), QPointF(X + 6, Top));
        Painter.drawLine(QPointF(X, Top), QPointF(X, Low));
        break;
    }
}

// The element's outline on the beam web (angles and plates) or beside the flanges (covers).
inline QRectF ElementRect(TElement Element)
{
    switch (Element) {
    case TElement::FinPlate:
    case TElement::DoublePlate:
    case TElement::PlateCovers:
        return QRectF(Face, 34, 40, 42);
    case TElement::CoverUpper:
        return QRectF(Face, TopFlange - 6, 62, 6);
    case TElement::CoverLower:
        return QRectF(Face, BottomFlange + FlangeT, 62, 6);
    case TElement::None:
        return {};
    default:
        return QRectF(Face + 2, 34, 34, 42);
    }
}

inline void DrawElement(QPainter& Painter, TElement Element)
{
    const auto Angles = [&](bool Two) {
        const QRectF R = ElementRect(TElement::TwoAngles);
        // The support leg seen edge-on against the face.
        Box(Painter, QRectF(Face, R.top(), 2, R.height()), ElementFill.darker(120));
        Box(Painter, R, ElementFill);
        if (Two) {
            Painter.setPen(QPen(sketch::Ink, 0.6, Qt::DashLine));
            Painter.drawLine(QPointF(R.right() - 3, R.top() + 2), QPointF(R.right() - 3, R.bottom() - 2));
        }
    };
    const auto Plate = [&](bool Two) {
        const QRectF R = ElementRect(TElement::FinPlate);
        Box(Painter, R, ElementFill);
        if (Two) {
            Painter.setPen(QPen(sketch::Ink, 0.6, Qt::DashLine));
            Painter.drawLine(QPointF(R.left() + 3, R.top() + 3), QPointF(R.right() - 3, R.top() + 3));
        }
    };
    const auto Covers = [&] {
        Box(Painter, ElementRect(TElement::CoverUpper), ElementFill);
        Box(Painter, ElementRect(TElement::CoverLower), ElementFill);
    };
    switch (Element) {
    case TElement::TwoAngles: Angles(true); break;
    case TElement::OneAngle: Angles(false); break;
    case TElement::FinPlate: Plate(false); break;
    case TElement::DoublePlate: Plate(true); break;
    case TElement::CoverUpper:
    case TElement::CoverLower: Box(Painter, ElementRect(Element), ElementFill); break;
    case TElement::PlateCovers:
        Plate(false);
        Covers();
        break;
    case TElement::AnglesCovers:
        Angles(true);
        Covers();
        break;
    case TElement::None: break;
    }
}

inline void Bolt(QPainter& Painter, QPointF C, qreal R)
{
    Painter.setPen(QPen(BoltInk, 1));
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(C, R, R);
    Painter.drawLine(C - QPointF(R + 1.5, 0), C + QPointF(R + 1.5, 0));
    Painter.drawLine(C - QPointF(0, R + 1.5), C + QPointF(0, R + 1.5));
}

// A bolt through the support, seen from the side: its shank across the face with head and nut.
inline void ShankBolt(QPainter& Painter, double Y)
{
    Painter.setPen(QPen(BoltInk, 1.6));
    Painter.drawLine(QPointF(Face - 8, Y), QPointF(Face + 4, Y));
    Painter.setPen(QPen(BoltInk, 1));
    Painter.setBrush(BoltInk);
    Painter.drawRect(QRectF(Face - 10, Y - 3, 2, 6));
    Painter.drawRect(QRectF(Face + 4, Y - 3, 2, 6));
}

inline void DimensionLine(QPainter& Painter, QPointF A, QPointF B)
{
    Painter.save();
    Painter.setPen(QPen(sketch::DimensionInk, 0.8));
    Painter.setBrush(sketch::DimensionInk);
    Painter.drawLine(A, B);
    const auto Head = [&](QPointF From, QPointF Tip) {
        const QPointF D = Tip - From;
        const double L = std::hypot(D.x(), D.y());
        if (L < 1e-9)
            return;
        const QPointF U = D / L, N(-U.y(), U.x());
        Painter.drawPolygon(QPolygonF{Tip, Tip - U * 4 + N * 1.5, Tip - U * 4 - N * 1.5});
    };
    Head(B, A);
    Head(A, B);
    Painter.restore();
}

inline void DrawBolts(QPainter& Painter, const TScene& S)
{
    const QRectF R = ElementRect(S.Element == TElement::AnglesCovers ? TElement::TwoAngles
                                 : S.Element == TElement::PlateCovers ? TElement::FinPlate
                                                                      : S.Element);
    const bool Cover = S.Element == TElement::CoverUpper || S.Element == TElement::CoverLower;
    std::vector<QPointF> Bolts;
    if (Cover) {
        for (double X : {R.left() + 24, R.left() + 40, R.left() + 56})
            Bolts.push_back({X, R.center().y()});
    } else if (S.Joint == TJoint::Support) {
        for (double Y : {R.top() + 8, R.center().y(), R.bottom() - 8})
            ShankBolt(Painter, Y);
    } else {
        const bool TwoColumns = S.Element == TElement::FinPlate || S.Element == TElement::DoublePlate ||
                                S.Element == TElement::PlateCovers;
        const double First = R.left() + (TwoColumns ? 12 : 20);
        for (double Y : {R.top() + 8, R.center().y(), R.bottom() - 8}) {
            Bolts.push_back({First, Y});
            if (TwoColumns)
                Bolts.push_back({First + 16, Y});
        }
    }
    for (const QPointF& C : Bolts)
        Bolt(Painter, C, Cover ? 2 : 2.6);
    // The marks of the bolt distances: the PN-90 pictures measure from the left and the top,
    // the EN ones from the right and the bottom.
    const bool Pn90 = S.View == TView::BoltsPN90;
    if (Cover) {
        const double Y = S.Element == TElement::CoverUpper ? R.top() - 5 : R.bottom() + 5;
        DimensionLine(Painter, QPointF(Pn90 ? R.left() : R.left() + 56, Y),
                      QPointF(Pn90 ? R.left() + 24 : R.right(), Y));
        return;
    }
    const double X = Pn90 ? R.left() - 4 : R.right() + 4;
    const double Y1 = R.top() + 8, Y2 = R.center().y();
    if (Pn90) {
        DimensionLine(Painter, QPointF(X, R.top()), QPointF(X, Y1));
        DimensionLine(Painter, QPointF(X, Y1), QPointF(X, Y2));
    } else {
        DimensionLine(Painter, QPointF(X, R.bottom() - 8), QPointF(X, R.bottom()));
        DimensionLine(Painter, QPointF(X, Y2), QPointF(X, R.bottom() - 8));
        DimensionLine(Painter, QPointF(R.right() - (S.Joint == TJoint::Beam ? 14 : 8), R.bottom() + 4),
                      QPointF(R.right(), R.bottom() + 4));
    }
}

// A weld seam from A to B: a fillet as a row of small triangles, a butt weld as a filled band.
inline void Seam(QPainter& Painter, QPointF A, QPointF B, TWeld Weld, bool Dashed = false)
{
    Painter.save();
    Painter.setPen(QPen(WeldInk, 1.4, Dashed ? Qt::DashLine : Qt::SolidLine));
    Painter.setBrush(WeldInk);
    const QPointF D = B - A;
    const double L = std::hypot(D.x(), D.y());
    if (L < 1e-9) {
        Painter.restore();
        return;
    }
    const QPointF U = D / L, N(U.y(), -U.x());
    if (Weld == TWeld::Butt) {
        Painter.drawPolygon(QPolygonF{A - N * 1.5, B - N * 1.5, B + N * 1.5, A + N * 1.5});
    } else {
        Painter.drawLine(A, B);
        for (double T = 2; T + 3 <= L; T += 5) {
            const QPointF P = A + U * T;
            Painter.drawPolygon(QPolygonF{P, P + U * 3, P + U * 1.5 + N * 2.5});
        }
    }
    Painter.restore();
}

inline void DrawWelds(QPainter& Painter, const TScene& S)
{
    const bool Cover = S.Element == TElement::CoverUpper || S.Element == TElement::CoverLower;
    const QRectF R = ElementRect(S.Element == TElement::AnglesCovers ? TElement::TwoAngles
                                 : S.Element == TElement::PlateCovers ? TElement::FinPlate
                                                                      : S.Element);
    if (Cover || S.Joint == TJoint::Support) {
        // Along the support's face; a double plate welded outside only shows a dashed seam.
        Seam(Painter, QPointF(Face + 1, R.top()), QPointF(Face + 1, R.bottom()), S.Weld,
             S.Weld == TWeld::FilletExternal);
        if (Cover)
            Seam(Painter, QPointF(R.left() + 20, R.top() + (S.Element == TElement::CoverUpper ? 0 : R.height())),
                 QPointF(R.right(), R.top() + (S.Element == TElement::CoverUpper ? 0 : R.height())), S.Weld);
        return;
    }
    // On the beam web: round the element's free edges.
    Seam(Painter, R.topRight(), R.topLeft() + QPointF(6, 0), S.Weld);
    Seam(Painter, R.topRight(), R.bottomRight(), S.Weld);
    Seam(Painter, R.bottomRight(), R.bottomLeft() + QPointF(6, 0), S.Weld);
}

inline void DrawDistance(QPainter& Painter, const TScene& S)
{
    const QRectF R = ElementRect(S.Element);
    const double X = R.right() + 8;
    Painter.setPen(QPen(sketch::DimensionInk, 0.5));
    Painter.drawLine(QPointF(R.right(), R.top()), QPointF(X + 3, R.top()));
    DimensionLine(Painter, QPointF(X, TopFlange), QPointF(X, R.top()));
    sketch::DrawLabel(Painter, "d", QPointF(X + 3, (TopFlange + R.top()) / 2 + 5), 11, sketch::DimensionInk);
}

inline void Draw(QPainter& Painter, QSize Size, const TScene& S)
{
    sketch::Background(Painter, Size);
    Painter.save();
    Painter.scale(Size.width() / 140.0, Size.height() / 110.0);
    DrawSupport(Painter, S.Support);
    DrawBeam(Painter, S.Beam);
    DrawElement(Painter, S.Element);
    switch (S.View) {
    case TView::BoltsPN90:
    case TView::BoltsEC3: DrawBolts(Painter, S); break;
    case TView::Welds: DrawWelds(Painter, S); break;
    case TView::Distance: DrawDistance(Painter, S); break;
    case TView::Icon: break;
    }
    Painter.restore();
}

// Column web stiffeners at the beam's flange levels: Which 0 both, 1 upper only, 2 lower only,
// 3 none.
inline void DrawStiffeners(QPainter& Painter, QSize Size, int Which)
{
    sketch::Background(Painter, Size);
    Painter.save();
    Painter.scale(Size.width() / 140.0, Size.height() / 110.0);
    DrawSupport(Painter, TSupport::ColumnFlange);
    DrawBeam(Painter, TBeam::I);
    DrawElement(Painter, TElement::PlateCovers);
    const auto Stiffener = [&](double Y) { Box(Painter, QRectF(9, Y, 10, 4), WeldInk.lighter(150), 1); };
    if (Which == 0 || Which == 1)
        Stiffener(TopFlange - 6);
    if (Which == 0 || Which == 2)
        Stiffener(BottomFlange + FlangeT + 2);
    Painter.restore();
}

// The gap s between the beam end and the support's face.
inline void DrawGap(QPainter& Painter, QSize Size, TSupport Support)
{
    sketch::Background(Painter, Size);
    Painter.save();
    Painter.scale(Size.width() / 140.0, Size.height() / 110.0);
    DrawSupport(Painter, Support);
    Painter.save();
    Painter.translate(16, 0);
    DrawBeam(Painter, TBeam::I);
    Painter.restore();
    DimensionLine(Painter, QPointF(Face, 55), QPointF(BeamStart + 16, 55));
    Painter.restore();
}

} // namespace joint

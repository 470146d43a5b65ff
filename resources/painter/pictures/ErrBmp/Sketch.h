// The schematic pictures of the geometry messages: a handful of scenes (a bolted element in
// elevation, a weld section, a bolt's grip, a beam end between its flanges, a notch, a column
// in plan), each with the dimension the message is about drawn in red. Every picture file
// picks one scene and the dimension; the scenes live here so that all pictures share a style.
#pragma once

#include "Painter.h"

#include <QFont>
#include <QString>
#include <vector>

namespace errbmp {

inline const QColor Steel(0xC8, 0xD2, 0xDC);
inline const QColor SteelDark(0xA0, 0xAE, 0xBC);
inline const QColor Part(0x9C, 0xB8, 0xD8);
inline const QColor Edge(0x30, 0x3A, 0x48);
inline const QColor Mark(0xD0, 0x20, 0x20);
inline const QColor Faint(0x80, 0x88, 0x90);
inline const QColor WeldFill(0x50, 0x58, 0x60);

inline void Background(QPainter& P, QSize Size)
{
    P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    P.setPen(QPen(Faint, 1));
    P.setBrush(Qt::NoBrush);
    P.drawRect(QRectF(0.5, 0.5, Size.width() - 1, Size.height() - 1));
}

inline void Label(QPainter& P, QPointF At, const QString& Text, const QColor& Colour, bool Centre = true)
{
    QFont Font;
    Font.setPixelSize(11);
    Font.setBold(Colour == Mark);
    P.save();
    P.setFont(Font);
    P.setPen(Colour);
    const QRectF Box = Centre ? QRectF(At.x() - 40, At.y() - 8, 80, 16) : QRectF(At.x(), At.y() - 8, 90, 16);
    P.drawText(Box, (Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, Text);
    P.restore();
}

inline void Arrow(QPainter& P, QPointF Tip, QPointF From)
{
    const QLineF Line(Tip, From);
    QLineF Wing = Line;
    Wing.setLength(6);
    QLineF A = Wing, B = Wing;
    A.setAngle(Wing.angle() + 25);
    B.setAngle(Wing.angle() - 25);
    QPolygonF Head;
    Head << Tip << A.p2() << B.p2();
    P.setBrush(P.pen().color());
    P.drawPolygon(Head);
}

// A dimension between two points along one axis, with extension marks; red and labelled when
// it is the dimension of the message.
inline void DimV(QPainter& P, qreal X, qreal Y1, qreal Y2, const QString& Text, bool Hot, bool LabelLeft = false)
{
    const QColor C = Hot ? Mark : Faint;
    P.save();
    P.setPen(QPen(C, Hot ? 1.6 : 1));
    P.drawLine(QPointF(X, Y1), QPointF(X, Y2));
    P.drawLine(QPointF(X - 4, Y1), QPointF(X + 4, Y1));
    P.drawLine(QPointF(X - 4, Y2), QPointF(X + 4, Y2));
    if (qAbs(Y2 - Y1) > 14)
    {
        Arrow(P, QPointF(X, Y1), QPointF(X, Y2));
        Arrow(P, QPointF(X, Y2), QPointF(X, Y1));
    }
    if (!Text.isEmpty())
        Label(P, QPointF(LabelLeft ? X - 30 : X + 4, (Y1 + Y2) / 2), Text, C, false);
    P.restore();
}

inline void DimH(QPainter& P, qreal Y, qreal X1, qreal X2, const QString& Text, bool Hot, bool LabelBelow = false)
{
    const QColor C = Hot ? Mark : Faint;
    P.save();
    P.setPen(QPen(C, Hot ? 1.6 : 1));
    P.drawLine(QPointF(X1, Y), QPointF(X2, Y));
    P.drawLine(QPointF(X1, Y - 4), QPointF(X1, Y + 4));
    P.drawLine(QPointF(X2, Y - 4), QPointF(X2, Y + 4));
    if (qAbs(X2 - X1) > 14)
    {
        Arrow(P, QPointF(X1, Y), QPointF(X2, Y));
        Arrow(P, QPointF(X2, Y), QPointF(X1, Y));
    }
    if (!Text.isEmpty())
        Label(P, QPointF((X1 + X2) / 2, LabelBelow ? Y + 9 : Y - 9), Text, C);
    P.restore();
}

inline void Bolt(QPainter& P, QPointF C, qreal R = 5)
{
    P.save();
    P.setPen(QPen(Edge, 1.2));
    P.setBrush(Qt::white);
    P.drawEllipse(C, R, R);
    P.drawLine(QPointF(C.x() - R - 2, C.y()), QPointF(C.x() + R + 2, C.y()));
    P.drawLine(QPointF(C.x(), C.y() - R - 2), QPointF(C.x(), C.y() + R + 2));
    P.restore();
}

// A support face seen edge-on: a hatched bar.
inline void HatchedBar(QPainter& P, const QRectF& Bar)
{
    P.save();
    P.setPen(QPen(Edge, 1.2));
    P.setBrush(SteelDark);
    P.drawRect(Bar);
    P.setClipRect(Bar);
    P.setPen(QPen(Edge, 0.8));
    for (qreal Y = Bar.top() - Bar.width(); Y < Bar.bottom(); Y += 7)
        P.drawLine(QPointF(Bar.left(), Y + Bar.width()), QPointF(Bar.right(), Y));
    P.restore();
}

// ---------------------------------------------------------------------------------------------
// A bolted element in elevation: a plate, an angle leg or a stiffener with a bolt pattern.

enum class TElement
{
    Plate,      // fin plate welded to the support on the left, the beam end at a gap from it
    SupportLeg, // angle leg on the support, its other leg on the left
    BeamLeg,    // angle leg on the beam web, its other leg (and the support) on the left
    Stiffener,  // girder stiffener welded to the girder web on the left, bolts measured from the left
};

enum class TDim
{
    None,
    A1,      // top edge to the first row
    A,       // row spacing
    A12,     // last row to the bottom edge
    A2,      // edge to the first column (the free edge; for the stiffener the girder web side)
    A3,      // column spacing
    A22,     // last column to the opposite edge
    BeamEnd, // last column to the beam end (plate, beam leg) or beam end to the first column (stiffener)
    TopRow,  // beam top to the first row, against the beam flange
    BottomRow, // last row to the beam bottom, against the lower flange
    Count,   // a single bolt where two are needed
};

struct TBoltSketch
{
    TElement Element = TElement::Plate;
    TDim Dim = TDim::None;
    int Rows = 3;
    int Cols = 2;
};

inline void DrawBoltedElement(QPainter& P, QSize Size, const TBoltSketch& S)
{
    Background(P, Size);
    const bool Beam = S.Dim == TDim::TopRow || S.Dim == TDim::BottomRow;
    const int Rows = S.Dim == TDim::Count ? 1 : S.Rows;
    const int Cols = S.Dim == TDim::Count ? 1 : S.Cols;
    const qreal Left = 46, Right = 150, Top = Beam ? 36 : 14, Bottom = Beam ? 118 : 112;
    const qreal BeamEndX = Left + 16;

    // What lies left of the element.
    if (S.Element == TElement::Plate || S.Element == TElement::Stiffener)
        HatchedBar(P, QRectF(Left - 12, 8, 12, Size.height() - 16));
    else
    {
        HatchedBar(P, QRectF(Left - 20, 8, 8, Size.height() - 16));
        P.setPen(QPen(Edge, 1.2));
        P.setBrush(SteelDark.darker(110));
        P.drawRect(QRectF(Left - 12, Top, 12, Bottom - Top));
    }

    // The beam web behind the element, with its end at the gap; its flanges when they matter.
    if (S.Element != TElement::SupportLeg)
    {
        P.setPen(QPen(Faint, 1, Qt::DashLine));
        P.drawLine(QPointF(BeamEndX, 10), QPointF(BeamEndX, Size.height() - 10));
        if (Beam)
        {
            P.setPen(QPen(Edge, 1));
            P.setBrush(Steel);
            P.drawRect(QRectF(BeamEndX, 10, Size.width() - BeamEndX - 4, 10));
            P.drawRect(QRectF(BeamEndX, Size.height() - 20, Size.width() - BeamEndX - 4, 10));
        }
    }

    P.setPen(QPen(Edge, 1.4));
    P.setBrush(S.Element == TElement::Stiffener ? Steel : Part);
    P.drawRect(QRectF(Left, Top, Right - Left, Bottom - Top));

    // Rows from the top edge, columns from the free edge (the stiffener: from the girder web).
    const qreal A1 = 18, A = Rows > 1 ? (Bottom - Top - 2 * A1) / (Rows - 1) : 0;
    const qreal A2 = 22, A3 = 36;
    std::vector<qreal> Xs, Ys;
    for (int I = 0; I < Rows; ++I)
        Ys.push_back(Top + A1 + I * A);
    for (int J = 0; J < Cols; ++J)
        Xs.push_back(S.Element == TElement::Stiffener ? BeamEndX + A2 + J * A3 : Right - A2 - J * A3);
    for (const qreal Y : Ys)
        for (const qreal X : Xs)
            Bolt(P, QPointF(X, Y));

    const qreal Near = Xs.front(), Far = Xs.back();
    const qreal DimX = Right + 12;
    const qreal DimY = Bottom + 10;
    switch (S.Dim)
    {
    case TDim::A1: DimV(P, DimX, Top, Ys.front(), "a1", true); break;
    case TDim::A: DimV(P, DimX, Ys[0], Ys[1], "a", true); break;
    case TDim::A12: DimV(P, DimX, Ys.back(), Bottom, "a12", true); break;
    case TDim::A2:
        if (S.Element == TElement::Stiffener)
            DimH(P, DimY, Left, Near, "s+a2", true, true);
        else
            DimH(P, DimY, Near, Right, "a2", true, true);
        break;
    case TDim::A3: DimH(P, DimY, std::min(Near, Xs[1]), std::max(Near, Xs[1]), "a3", true, true); break;
    case TDim::A22:
        if (S.Element == TElement::Stiffener)
            DimH(P, DimY, Far, Right, "a2", true, true);
        else
            DimH(P, DimY, Left, Far, "a22", true, true);
        break;
    case TDim::BeamEnd:
        if (S.Element == TElement::Stiffener)
            DimH(P, DimY, BeamEndX, Near, "a2", true, true);
        else
            DimH(P, DimY, BeamEndX, Far, "a2", true, true);
        break;
    case TDim::TopRow: DimV(P, DimX + 20, 10, Ys.front(), "d+a1", true, true); break;
    case TDim::BottomRow: DimV(P, DimX + 20, Ys.back(), Size.height() - 10, "a12", true, true); break;
    case TDim::Count:
        P.setPen(QPen(Mark, 2));
        P.drawEllipse(QPointF(Near, Ys.front()), 11, 11);
        Label(P, QPointF(Near - 8, Ys.front() + 24), "n < 2", Mark);
        break;
    case TDim::None: break;
    }
}

// ---------------------------------------------------------------------------------------------
// A weld in section: a fillet weld (throat a drawn across the fillet) or a butt weld through
// the plate.

enum class TWeldSketch
{
    FilletTooSmall,
    FilletTooLarge,
    ButtTooSmall,
    ButtTooLarge,
};

inline void DrawWeld(QPainter& P, QSize Size, TWeldSketch W, const QString& NameA, const QString& NameB)
{
    Background(P, Size);
    const qreal H = Size.height();
    // Part A: the thick member on the left; part B: the plate meeting it.
    HatchedBar(P, QRectF(30, 10, 24, H - 20));
    const qreal PlateTop = H / 2 - 9, PlateBottom = H / 2 + 9;
    P.setPen(QPen(Edge, 1.4));
    P.setBrush(Part);
    const bool Butt = W == TWeldSketch::ButtTooSmall || W == TWeldSketch::ButtTooLarge;
    P.drawRect(QRectF(Butt ? 62 : 54, PlateTop, 120, PlateBottom - PlateTop));
    Label(P, QPointF(15, 18), NameA, Edge);
    Label(P, QPointF(150, PlateTop - 10), NameB, Edge);
    DimV(P, 172, PlateTop, PlateBottom, "", false);

    P.setBrush(WeldFill);
    P.setPen(QPen(Edge, 1));
    if (!Butt)
    {
        const qreal Leg = W == TWeldSketch::FilletTooLarge ? 22 : 7;
        QPolygonF Upper, Lower;
        Upper << QPointF(54, PlateTop) << QPointF(54, PlateTop - Leg) << QPointF(54 + Leg, PlateTop);
        Lower << QPointF(54, PlateBottom) << QPointF(54, PlateBottom + Leg) << QPointF(54 + Leg, PlateBottom);
        P.drawPolygon(Upper);
        P.drawPolygon(Lower);
        // The throat: from the root to the face of the fillet.
        P.setPen(QPen(Mark, 2));
        P.drawLine(QPointF(54, PlateTop), QPointF(54 + Leg / 2, PlateTop - Leg / 2));
        Label(P, QPointF(54 + Leg / 2 + 24, PlateTop - Leg / 2 - 8), W == TWeldSketch::FilletTooLarge ? "a > amax" : "a < amin", Mark);
    }
    else
    {
        // A single-bevel butt weld filling the gap; too small leaves the root open.
        const qreal Depth = W == TWeldSketch::ButtTooSmall ? 10 : 18;
        QPolygonF Fill;
        Fill << QPointF(54, PlateTop) << QPointF(62, PlateTop) << QPointF(62, PlateTop + Depth) << QPointF(54, PlateTop + Depth);
        P.drawPolygon(Fill);
        if (W == TWeldSketch::ButtTooLarge)
        {
            QPolygonF Cap;
            Cap << QPointF(54, PlateTop) << QPointF(58, PlateTop - 7) << QPointF(66, PlateTop - 7) << QPointF(70, PlateTop);
            P.drawPolygon(Cap);
        }
        DimV(P, 44 + 1, W == TWeldSketch::ButtTooLarge ? PlateTop - 7 : PlateTop, PlateTop + Depth, "", true);
        Label(P, QPointF(110, PlateBottom + 18), W == TWeldSketch::ButtTooSmall ? "a < t" : "a > t", Mark);
    }
}

// ---------------------------------------------------------------------------------------------
// The grip of a bolt: the plies it clamps, their sum against 5·d.

inline void DrawGrip(QPainter& P, QSize Size, const std::vector<QString>& Plies)
{
    Background(P, Size);
    const qreal Cx = Size.width() / 2.0;
    const qreal Ply = 14, Total = Ply * Plies.size();
    const qreal Y0 = Size.height() / 2.0 - Total / 2;
    for (size_t I = 0; I < Plies.size(); ++I)
    {
        P.setPen(QPen(Edge, 1.2));
        P.setBrush(I % 2 ? Part : Steel);
        P.drawRect(QRectF(20, Y0 + I * Ply, Size.width() - 90, Ply));
        Label(P, QPointF(Size.width() - 66, Y0 + I * Ply + Ply / 2), Plies[I], Edge, false);
    }
    // Shank, head and nut.
    P.setBrush(Qt::white);
    P.drawRect(QRectF(Cx - 6, Y0 - 12, 12, Total + 24));
    P.setBrush(WeldFill);
    P.drawRect(QRectF(Cx - 14, Y0 - 20, 28, 8));
    P.drawRect(QRectF(Cx - 14, Y0 + Total + 12, 28, 8));
    DimV(P, 34, Y0, Y0 + Total, "", true);
    Label(P, QPointF(Cx, Size.height() - 10), "\u03A3t > 5d", Mark);
}

// ---------------------------------------------------------------------------------------------
// The connecting element on the beam end between the beam flanges (or the girder flanges).

enum class TFit
{
    TopGap,    // element too close to the upper flange
    BottomGap, // element too close to the lower flange
    Height,    // element higher than the clear web depth
};

inline void DrawFit(QPainter& P, QSize Size, TFit F, bool Angles, bool Girder)
{
    Background(P, Size);
    const qreal W = Size.width(), H = Size.height();
    const qreal FlangeTop = 14, FlangeBottom = H - 14, Tf = 10;
    // The member whose flanges limit the element: the beam, or the girder seen in section.
    P.setPen(QPen(Edge, 1.2));
    P.setBrush(Steel);
    P.drawRect(QRectF(40, FlangeTop, W - 50, Tf));
    P.drawRect(QRectF(40, FlangeBottom - Tf, W - 50, Tf));
    P.setBrush(Steel.lighter(104));
    P.drawRect(QRectF(40, FlangeTop + Tf, W - 50, FlangeBottom - FlangeTop - 2 * Tf));
    // The root radii: the element keeps out of them.
    P.setPen(QPen(Faint, 1, Qt::DashLine));
    P.drawLine(QPointF(40, FlangeTop + Tf + 8), QPointF(W - 10, FlangeTop + Tf + 8));
    P.drawLine(QPointF(40, FlangeBottom - Tf - 8), QPointF(W - 10, FlangeBottom - Tf - 8));
    HatchedBar(P, QRectF(18, 8, 12, H - 16));

    qreal Top = FlangeTop + Tf + 14, Bottom = FlangeBottom - Tf - 14;
    if (F == TFit::TopGap)
        Top = FlangeTop + Tf + 2;
    if (F == TFit::BottomGap)
        Bottom = FlangeBottom - Tf - 2;
    if (F == TFit::Height)
    {
        Top = FlangeTop + Tf + 2;
        Bottom = FlangeBottom - Tf - 2;
    }
    P.setPen(QPen(Edge, 1.4));
    P.setBrush(Part);
    P.drawRect(QRectF(Girder ? 30 : 46, Top, Angles ? 50 : 70, Bottom - Top));
    if (Angles)
    {
        P.setBrush(SteelDark);
        P.drawRect(QRectF(Girder ? 30 : 46, Top, 8, Bottom - Top));
    }
    const qreal X = W - 30;
    switch (F)
    {
    case TFit::TopGap: DimV(P, X, FlangeTop, Top, "d", true, true); break;
    case TFit::BottomGap: DimV(P, X, Bottom, FlangeBottom, "", true, true); break;
    case TFit::Height:
        DimV(P, X, Top, Bottom, Angles ? "l" : "h", true, true);
        DimV(P, X + 14, FlangeTop + Tf + 8, FlangeBottom - Tf - 8, "", false);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The beam end notched to clear the girder flanges.

enum class TNotch
{
    UpperDepth,
    LowerDepth,
    Length,
};

inline void DrawNotch(QPainter& P, QSize Size, TNotch N)
{
    Background(P, Size);
    const qreal H = Size.height();
    // The girder in section: web and the flanges reaching towards the beam.
    P.setPen(QPen(Edge, 1.2));
    P.setBrush(SteelDark);
    P.drawRect(QRectF(20, 14, 10, H - 28));
    P.drawRect(QRectF(20, 14, 46, 10));
    P.drawRect(QRectF(20, H - 24, 46, 10));
    // The beam with its notched end.
    const qreal C1 = 18, C2 = 18, L = 40, X0 = 40, Top = 14, Bottom = H - 14;
    QPolygonF Beam;
    Beam << QPointF(X0 + L + 8, Top) << QPointF(Size.width() - 6, Top) << QPointF(Size.width() - 6, Bottom)
         << QPointF(X0 + L + 8, Bottom) << QPointF(X0 + L + 8, Bottom - C2) << QPointF(X0, Bottom - C2)
         << QPointF(X0, Top + C1) << QPointF(X0 + L + 8, Top + C1);
    P.setBrush(Part);
    P.drawPolygon(Beam);
    switch (N)
    {
    case TNotch::UpperDepth: DimV(P, X0 + L + 20, Top, Top + C1, "c1", true); break;
    case TNotch::LowerDepth: DimV(P, X0 + L + 20, Bottom - C2, Bottom, "c2", true); break;
    case TNotch::Length: DimH(P, Top + C1 + 12, X0, X0 + L + 8, "l", true, true); break;
    }
}

// ---------------------------------------------------------------------------------------------
// The column in plan with the beam web and two angles: on the flange, or between the flanges
// on the web.

enum class TPlan
{
    FlangeWidth,   // the flange narrower than both angle legs
    FlangeEdge,    // the outer bolts too close to the flange edge
    WebFlange,     // on the column web: the outer bolts too close to the column flanges
};

inline void DrawColumnPlan(QPainter& P, QSize Size, TPlan Plan)
{
    Background(P, Size);
    const qreal W = Size.width();
    const qreal Cx = W / 2;
    P.setPen(QPen(Edge, 1.2));
    P.setBrush(Steel);
    qreal FaceY = 0;
    if (Plan == TPlan::WebFlange)
    {
        // Web horizontal, flanges left and right; the beam comes from below onto the web.
        P.drawRect(QRectF(Cx - 80, 20, 10, 70));
        P.drawRect(QRectF(Cx + 70, 20, 10, 70));
        P.drawRect(QRectF(Cx - 70, 50, 140, 8));
        FaceY = 58;
    }
    else
    {
        // Flange horizontal facing the beam, web upwards.
        const qreal Half = Plan == TPlan::FlangeWidth ? 44 : 70;
        P.drawRect(QRectF(Cx - Half, 42, 2 * Half, 10));
        P.drawRect(QRectF(Cx - 4, 10, 8, 32));
        FaceY = 52;
    }
    // The beam web and the two angles on the support face.
    P.setBrush(Part);
    P.drawRect(QRectF(Cx - 3, FaceY + 8, 6, Size.height() - FaceY - 14));
    const qreal Leg = 52, T = 7;
    for (const int Side : {-1, 1})
    {
        QPolygonF Angle;
        const qreal X1 = Cx + Side * 3, X2 = Cx + Side * (3 + Leg);
        Angle << QPointF(X1, FaceY) << QPointF(X2, FaceY) << QPointF(X2, FaceY + T) << QPointF(X1 + Side * T, FaceY + T)
              << QPointF(X1 + Side * T, FaceY + 50) << QPointF(X1, FaceY + 50);
        P.setBrush(SteelDark);
        P.drawPolygon(Angle);
        // The bolt through the support leg, drawn as its centre line.
        P.setPen(QPen(Edge, 1, Qt::DashDotLine));
        const qreal Bx = Cx + Side * (3 + Leg - 16);
        P.drawLine(QPointF(Bx, FaceY - 16), QPointF(Bx, FaceY + T + 8));
        P.setPen(QPen(Edge, 1.2));
    }
    const qreal OuterBolt = Cx + 3 + Leg - 16;
    switch (Plan)
    {
    case TPlan::FlangeWidth:
        DimH(P, 30, Cx - 44, Cx + 44, "b", true);
        DimH(P, FaceY + 60, Cx - 3 - Leg, Cx + 3 + Leg, "tw+2h", false, true);
        break;
    case TPlan::FlangeEdge: DimH(P, 30, OuterBolt, Cx + 70, "a22", true); break;
    case TPlan::WebFlange: DimH(P, 38, OuterBolt, Cx + 70, "a2", true); break;
    }
}

// ---------------------------------------------------------------------------------------------
// A truss joint in elevation: a gusset plate with cut upper corners on a chord, the bar coming
// down onto it. Which part holds the single bolt that the message is about.

enum class TTrussBar
{
    AngleLeg,     // an angle whose outstanding leg lies on the left of the connected one
    AngleTurned,  // the same angle turned, its outstanding leg on the right
    Channel,      // a channel, web on the plate, both flanges shown
    GussetBolts,  // the bar welded; the single bolt joins the gusset plate to the chord
};

inline void DrawTrussBoltCount(QPainter& P, QSize Size, TTrussBar Bar)
{
    Background(P, Size);
    // The chord along the bottom and the gusset plate standing on it.
    HatchedBar(P, QRectF(14, 118, Size.width() - 28, 14));
    QPolygonF Gusset;
    Gusset << QPointF(40, 118) << QPointF(40, 52) << QPointF(64, 28) << QPointF(136, 28) << QPointF(160, 52)
           << QPointF(160, 118);
    P.save();
    P.setPen(QPen(Edge, 1.2));
    P.setBrush(Steel);
    P.drawPolygon(Gusset);
    // The bar from above, its axis vertical through x = 100.
    const QRectF Web(86, 6, 28, 82);
    P.setBrush(Part);
    P.drawRect(Web);
    P.setPen(QPen(Edge, 1));
    switch (Bar)
    {
    case TTrussBar::AngleLeg: P.drawLine(QPointF(89, 6), QPointF(89, 88)); break;
    case TTrussBar::AngleTurned: P.drawLine(QPointF(111, 6), QPointF(111, 88)); break;
    case TTrussBar::Channel:
        P.drawLine(QPointF(89, 6), QPointF(89, 88));
        P.drawLine(QPointF(111, 6), QPointF(111, 88));
        break;
    case TTrussBar::GussetBolts: break;
    }
    P.restore();
    const bool OnChord = Bar == TTrussBar::GussetBolts;
    if (OnChord)
    {
        // The bar welded: a weld along each edge of the web.
        P.save();
        P.setPen(QPen(WeldFill, 3));
        P.drawLine(QPointF(85, 40), QPointF(85, 88));
        P.drawLine(QPointF(115, 40), QPointF(115, 88));
        P.restore();
    }
    const QPointF Single = OnChord ? QPointF(100, 106) : QPointF(100, 66);
    Bolt(P, Single);
    Label(P, QPointF(150, OnChord ? 98 : 66), "nb < 2", Mark);
}

} // namespace errbmp

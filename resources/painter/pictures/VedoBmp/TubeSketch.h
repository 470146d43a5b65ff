// Schematic elevations of the hollow-section truss joints, shared by the pictures of the tube
// report and its input frames: the chord along the bottom, the braces of the joint type
// welded on its face (brace 1 on the left, brace 2 on the right, the post upright), and what a
// picture is about: just the arrangement, the design forces as arrows along the members, or the
// node geometry (e0 below the chord, the gaps between the toes).
//
// Everything is drawn on a 200 x 140 grid scaled to the picture, from strokes only (no fonts).
#pragma once

#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "SectionSketch.h"

namespace tube {

enum class TMarks
{
    None,
    Forces,
    Eccentricity,
    Gaps,
};

// The joint types of the tube program: 0 K, 1 N, 2 X, 3 Y, 4 T, 5 K with a post, 6 one brace.
struct TMember
{
    QPointF Foot;  // on the chord face (or its underside)
    double Angle;  // from the chord axis, degrees, counter-clockwise; below the chord when > 180
};

inline const QColor TubeFill(0xB8, 0xCC, 0xE0);
inline const QColor ForceInk(0xC0, 0x20, 0x20);

constexpr double ChordTop = 88, ChordBottom = 108, Node = 100, BraceLength = 66, BraceWidth = 14;

inline QPointF Along(double Angle, double Length)
{
    const double A = Angle * std::numbers::pi / 180;
    return QPointF(std::cos(A) * Length, -std::sin(A) * Length);
}

// A brace as a strip BraceWidth wide from its foot outwards; returns its free end.
inline QPointF DrawBrace(QPainter& Painter, const TMember& M)
{
    const QPointF U = Along(M.Angle, 1);
    const QPointF N(-U.y(), U.x());
    const QPointF End = M.Foot + U * BraceLength;
    Painter.setPen(QPen(sketch::Ink, 1.2));
    Painter.setBrush(TubeFill);
    Painter.drawPolygon(QPolygonF{M.Foot + N * (BraceWidth / 2), End + N * (BraceWidth / 2),
                                  End - N * (BraceWidth / 2), M.Foot - N * (BraceWidth / 2)});
    // The axis, dash-dotted.
    Painter.setPen(QPen(sketch::AxisInk, 0.6, Qt::DashDotLine));
    Painter.drawLine(M.Foot, End + U * 6);
    return End;
}

inline std::vector<TMember> Members(int Type)
{
    const double Top = ChordTop, Under = ChordBottom;
    switch (Type) {
    case 0: return {{QPointF(Node - 14, Top), 135}, {QPointF(Node + 14, Top), 45}};
    case 1: return {{QPointF(Node - 20, Top), 90}, {QPointF(Node + 4, Top), 45}};
    case 2: return {{QPointF(Node + 14, Top), 45}, {QPointF(Node - 14, Under), 225}};
    case 3: return {{QPointF(Node, Top), 45}};
    case 4: return {{QPointF(Node, Top), 90}};
    case 5: return {{QPointF(Node - 26, Top), 135}, {QPointF(Node, Top), 90}, {QPointF(Node + 26, Top), 45}};
    default: return {{QPointF(Node - 30, Top), 90}};
    }
}

inline void ForceArrow(QPainter& Painter, QPointF From, QPointF Tip)
{
    Painter.save();
    Painter.setPen(QPen(ForceInk, 1.4));
    Painter.setBrush(ForceInk);
    Painter.drawLine(From, Tip);
    sketch::ArrowHead(Painter, From, Tip);
    Painter.restore();
}

inline void DrawTubeJoint(QPainter& Painter, QSize Size, int Type, TMarks Marks = TMarks::None)
{
    sketch::Background(Painter, Size);
    Painter.save();
    Painter.scale(Size.width() / 200.0, Size.height() / 140.0);
    // Type 6 keeps the chord on the right of its single brace only.
    const double Left = Type == 6 ? Node - 44 : 8, Right = 192;
    Painter.setPen(QPen(sketch::Ink, 1.2));
    Painter.setBrush(TubeFill);
    Painter.drawRect(QRectF(QPointF(Left, ChordTop), QPointF(Right, ChordBottom)));
    Painter.setPen(QPen(sketch::AxisInk, 0.6, Qt::DashDotLine));
    const double Axis = (ChordTop + ChordBottom) / 2;
    Painter.drawLine(QPointF(Left - 4, Axis), QPointF(Right + 4, Axis));
    for (const TMember& M : Members(Type)) {
        const QPointF End = DrawBrace(Painter, M);
        if (Marks == TMarks::Forces)
            ForceArrow(Painter, End, End + Along(M.Angle, 16));
    }
    if (Marks == TMarks::Forces) {
        if (Type != 6) ForceArrow(Painter, QPointF(Left + 14, Axis), QPointF(Left - 2, Axis));
        ForceArrow(Painter, QPointF(Right - 14, Axis), QPointF(Right + 2, Axis));
    }
    if (Marks == TMarks::Eccentricity) {
        // The brace axes meet e0 below the chord axis.
        const QPointF Meet(Node, Axis + 12);
        Painter.setPen(QPen(sketch::AxisInk, 0.6, Qt::DashDotLine));
        for (const TMember& M : Members(Type)) Painter.drawLine(M.Foot, Meet);
        sketch::Dimension(Painter, QPointF(Node + 40, Axis), QPointF(Node + 40, Meet.y()), "e", QPointF(Node + 46, Axis + 10));
    }
    if (Marks == TMarks::Gaps) {
        const std::vector<TMember> List = Members(Type);
        for (size_t I = 0; I + 1 < List.size(); ++I) {
            const QPointF A = List[I].Foot + QPointF(BraceWidth / 2 / std::sin(List[I].Angle * std::numbers::pi / 180), 0);
            const QPointF B = List[I + 1].Foot - QPointF(BraceWidth / 2 / std::sin(List[I + 1].Angle * std::numbers::pi / 180), 0);
            sketch::Dimension(Painter, QPointF(A.x(), ChordTop - 6), QPointF(B.x(), ChordTop - 6), "g",
                              QPointF((A.x() + B.x()) / 2 - 3, ChordTop - 10));
        }
    }
    Painter.restore();
}

} // namespace tube

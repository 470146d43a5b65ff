// The small pictures of the load-case dialog: the pass and fail marks of the status column
// and the force symbols of the column headings (axial force, shear force, bending moment).
#pragma once

#include <QPainterPath>
#include <cmath>

#include "Painter.h"

namespace casemarks {

inline const QColor Pass(0x10, 0x90, 0x30);
inline const QColor Fail(0xD0, 0x20, 0x20);
inline const QColor Ink(0x20, 0x28, 0x34);

inline void Check(QPainter& P, QSize S)
{
    P.setPen(QPen(Pass, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double W = S.width(), H = S.height();
    P.drawPolyline(QPolygonF{QPointF(W * 0.18, H * 0.55), QPointF(W * 0.42, H * 0.8), QPointF(W * 0.85, H * 0.2)});
}

inline void Cross(QPainter& P, QSize S)
{
    P.setPen(QPen(Fail, 2.4, Qt::SolidLine, Qt::RoundCap));
    const double W = S.width(), H = S.height();
    P.drawLine(QPointF(W * 0.2, H * 0.2), QPointF(W * 0.8, H * 0.8));
    P.drawLine(QPointF(W * 0.8, H * 0.2), QPointF(W * 0.2, H * 0.8));
}

inline void Head(QPainter& P, QPointF From, QPointF Tip)
{
    const QPointF D = Tip - From;
    const double L = std::hypot(D.x(), D.y());
    const QPointF U = D / L, N(-U.y(), U.x());
    P.setBrush(Ink);
    P.drawPolygon(QPolygonF{Tip, Tip - U * 5 + N * 2.5, Tip - U * 5 - N * 2.5});
}

// An axial force along the member, pointing left (Left) or right.
inline void Axial(QPainter& P, QSize S, bool Left)
{
    P.setPen(QPen(Ink, 1.6));
    const double H = S.height() / 2.0, W = S.width();
    const QPointF A(Left ? W - 3 : 3, H), B(Left ? 3 : W - 3, H);
    P.drawLine(A, B);
    Head(P, A, B);
}

// A shear force across the member.
inline void Shear(QPainter& P, QSize S)
{
    P.setPen(QPen(Ink, 1.6));
    const double W = S.width() / 2.0;
    const QPointF A(W, 3), B(W, S.height() - 3);
    P.drawLine(A, B);
    Head(P, A, B);
}

// A bending moment: an arc with its head, turning clockwise (Clockwise) or against.
inline void Moment(QPainter& P, QSize S, bool Clockwise)
{
    P.setPen(QPen(Ink, 1.6));
    P.setBrush(Qt::NoBrush);
    const QRectF Arc(3, 3, S.width() - 6, S.height() - 6);
    P.drawArc(Arc, 30 * 16, 240 * 16);
    const QPointF C = Arc.center();
    const double R = Arc.width() / 2;
    const double End = (Clockwise ? 30.0 : 270.0) * M_PI / 180, Before = End + (Clockwise ? 0.4 : -0.4);
    Head(P, C + QPointF(R * std::cos(Before), -R * std::sin(Before)), C + QPointF(R * std::cos(End), -R * std::sin(End)));
}

} // namespace casemarks

// Schematic pictures of the truss-bar joint's bolt records: the element a bolt table belongs
// to (the bar's connected leg, the gusset plate, the chord) with its bolts and the end and
// edge distances the table lists, named by either code's marks.
#pragma once

#include "Painter.h"

#include <QFont>
#include <QPainterPath>
#include <QString>

namespace truss {

inline const QColor Paper(Qt::white);
inline const QColor Ink(0x20, 0x28, 0x34);
inline const QColor Steel(0xA8, 0xBC, 0xD2);
inline const QColor Dim(0x10, 0x40, 0x90);

enum class TRecord
{
    BarAngle,       // an angle's connected leg, its heel on the left
    BarAngleTurned, // the same angle turned, its heel on the right
    BarChannel,     // a channel's web between its flanges
    GussetAtBar,    // the gusset plate under the bar's bolts
    GussetAtChord,  // the gusset plate's bolts in the chord
    ChordPlate,     // a flat-plate chord
    ChordChannel,   // a channel chord
    ChordAngle,     // an angle chord
};

inline void Text(QPainter& P, QPointF At, const QString& S)
{
    QFont Font;
    Font.setPixelSize(11);
    Font.setItalic(true);
    P.save();
    P.setFont(Font);
    P.setPen(Dim);
    P.drawText(QRectF(At.x() - 20, At.y() - 8, 40, 16), Qt::AlignCenter, S);
    P.restore();
}

inline void Arrowed(QPainter& P, QPointF A, QPointF B, const QString& Label, QPointF LabelAt)
{
    P.save();
    P.setPen(QPen(Dim, 1));
    P.drawLine(A, B);
    const QLineF L(A, B);
    for (const auto& [Tip, From] : {std::pair{A, B}, std::pair{B, A}})
    {
        QLineF Wing(Tip, From);
        Wing.setLength(5);
        QLineF W1 = Wing, W2 = Wing;
        W1.setAngle(Wing.angle() + 25);
        W2.setAngle(Wing.angle() - 25);
        P.setBrush(Dim);
        P.drawPolygon(QPolygonF{Tip, W1.p2(), W2.p2()});
    }
    P.restore();
    Text(P, LabelAt, Label);
}

inline void BoltAt(QPainter& P, QPointF C)
{
    P.save();
    P.setPen(QPen(Ink, 1));
    P.setBrush(Paper);
    P.drawEllipse(C, 5, 5);
    P.drawLine(C - QPointF(7, 0), C + QPointF(7, 0));
    P.drawLine(C - QPointF(0, 7), C + QPointF(0, 7));
    P.restore();
}

// EN selects the marks e1/e2 of EN 1993-1-8 in place of a1/a2.
inline void DrawRecord(QPainter& P, QSize Size, TRecord R, bool EN)
{
    P.fillRect(QRect(QPoint(0, 0), Size), Paper);
    const QString End = EN ? "e1" : "a11", Edge = EN ? "e2" : "a21", Far = EN ? "e22" : "a22",
                  Top = EN ? "e12" : "a12";
    P.setPen(QPen(Ink, 1.2));
    P.setBrush(Steel);
    switch (R)
    {
    case TRecord::BarAngle:
    case TRecord::BarAngleTurned:
    case TRecord::BarChannel: {
        // The leg along the picture's height, the bar end at the bottom, bolts in one line.
        const QRectF Leg(60, 10, 50, 120);
        P.drawRect(Leg);
        P.setPen(QPen(Ink, 1));
        if (R != TRecord::BarAngleTurned)
            P.drawLine(QPointF(66, 10), QPointF(66, 130));
        if (R != TRecord::BarAngle)
            P.drawLine(QPointF(104, 10), QPointF(104, 130));
        const qreal X = R == TRecord::BarAngleTurned ? 92 : 78;
        for (qreal Y : {112.0, 82.0, 52.0})
            BoltAt(P, QPointF(X, Y));
        Arrowed(P, QPointF(X, 130), QPointF(X, 112), End, QPointF(X + 20, 124));
        Arrowed(P, QPointF(60, 30), QPointF(X, 30), R == TRecord::BarAngleTurned ? Far : Edge,
                QPointF(30, 30));
        Arrowed(P, QPointF(X, 22), QPointF(110, 22), R == TRecord::BarAngleTurned ? Edge : Far,
                QPointF(135, 22));
        break;
    }
    case TRecord::GussetAtBar:
    case TRecord::GussetAtChord: {
        QPolygonF Gusset;
        Gusset << QPointF(20, 125) << QPointF(20, 45) << QPointF(50, 15) << QPointF(120, 15) << QPointF(150, 45)
               << QPointF(150, 125);
        P.drawPolygon(Gusset);
        if (R == TRecord::GussetAtBar)
        {
            // The bar's bolts on its axis; the nearest edge of the plate.
            P.setPen(QPen(Ink, 0.8, Qt::DashDotLine));
            P.drawLine(QPointF(85, 5), QPointF(85, 125));
            for (qreal Y : {35.0, 60.0, 85.0})
                BoltAt(P, QPointF(85, Y));
            Arrowed(P, QPointF(85, 35), QPointF(85, 15), End, QPointF(105, 24));
        }
        else
        {
            for (qreal X : {45.0, 85.0, 125.0})
                BoltAt(P, QPointF(X, 105));
            Arrowed(P, QPointF(45, 125), QPointF(45, 105), End, QPointF(62, 118));
            Arrowed(P, QPointF(100, 105), QPointF(100, 15), Top, QPointF(113, 60));
            Arrowed(P, QPointF(20, 92), QPointF(45, 92), Edge, QPointF(33, 82));
            Arrowed(P, QPointF(125, 92), QPointF(150, 92), Far, QPointF(138, 82));
        }
        break;
    }
    case TRecord::ChordPlate:
    case TRecord::ChordChannel:
    case TRecord::ChordAngle: {
        // The chord in elevation along the picture, the gusset's bolt line across it.
        const QRectF Chord(10, 40, 150, 60);
        P.drawRect(Chord);
        P.setPen(QPen(Ink, 1));
        if (R == TRecord::ChordChannel)
        {
            P.drawLine(QPointF(10, 46), QPointF(160, 46));
            P.drawLine(QPointF(10, 94), QPointF(160, 94));
        }
        else if (R == TRecord::ChordAngle)
            P.drawLine(QPointF(10, 94), QPointF(160, 94));
        for (qreal X : {45.0, 85.0, 125.0})
            BoltAt(P, QPointF(X, 62));
        Arrowed(P, QPointF(85, 40), QPointF(85, 62), End, QPointF(103, 50));
        Arrowed(P, QPointF(85, 62), QPointF(85, 100), Top, QPointF(103, 84));
        if (R == TRecord::ChordPlate)
        {
            Arrowed(P, QPointF(10, 120), QPointF(45, 120), Edge, QPointF(28, 132));
            Arrowed(P, QPointF(125, 120), QPointF(160, 120), Far, QPointF(142, 132));
        }
        break;
    }
    }
}

} // namespace truss

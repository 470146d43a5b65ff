// Schematic pictures of the splice frames: the two beams meeting end to end with their cover
// plates, one half of a cover plate over one member with its bolts and their distances (either
// code's marks) or its welds, and the offsets of the plates. Letters are drawn from strokes
// (SectionSketch.h), so no font of the building machine is needed.
#pragma once

#include <string>

#include "SectionSketch.h"

namespace splicesketch {

inline const QColor Plate(0xE8, 0xC8, 0x80);
inline const QColor Beam(0xC8, 0xD6, 0xE6);
inline void Bolt(QPainter& P, QPointF C) { sketch::BoltMark(P, C, 3.5); }
using sketch::FilledBox;
using sketch::WeldLine;

inline void Label(QPainter& P, const std::string& Text, QPointF At)
{
    sketch::DrawLabel(P, Text, At, 11, sketch::DimensionInk);
}

// The two beams in elevation with the gap s, the web plate and the flange plates.
inline void Elevation(QPainter& P, QSize Size)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    const double Mid = W / 2, Gap = 6, Top = 24, Bottom = H - 24;
    FilledBox(P, QRectF(6, Top, Mid - Gap / 2 - 6, Bottom - Top), Beam);
    FilledBox(P, QRectF(Mid + Gap / 2, Top, W - Mid - Gap / 2 - 6, Bottom - Top), Beam);
    for (double Y : {Top + 6, Bottom - 6}) {
        P.setPen(QPen(sketch::Ink, 0.8));
        P.drawLine(QPointF(6, Y), QPointF(W - 6, Y));
    }
    FilledBox(P, QRectF(Mid - 40, Top + 18, 80, Bottom - Top - 36), Plate);
    FilledBox(P, QRectF(Mid - 46, Top - 6, 92, 6), Plate);
    FilledBox(P, QRectF(Mid - 46, Bottom, 92, 6), Plate);
    for (int Side : {-1, 1})
        for (int Row = 0; Row < 2; ++Row)
            for (int Col = 0; Col < 2; ++Col)
                Bolt(P, QPointF(Mid + Side * (12 + Col * 16), Top + 32 + Row * (Bottom - Top - 64)));
    sketch::Dimension(P, QPointF(Mid - Gap / 2, 10), QPointF(Mid + Gap / 2, 10), "s", QPointF(Mid + 6, 12));
}

// The beam end of member Side (0 left, 1 right) at the gap and the half of the cover plate
// over it, drawn for the left member and mirrored for the right one: P stays mirrored (the
// caller restores it) and the plate's rectangle is returned in the mirrored frame.
inline QRectF HalfPlate(QPainter& P, QSize Size, int Side, bool Channel)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    P.save();
    if (Side == 1) {
        P.translate(W, 0);
        P.scale(-1, 1);
    }
    const double GapX = W - 12;
    FilledBox(P, QRectF(6, 16, GapX - 6, H - 32), Beam);
    if (Channel) {
        P.setPen(QPen(sketch::Ink, 0.8));
        P.drawLine(QPointF(6, 22), QPointF(GapX, 22));
    }
    const QRectF Half(30, 24, W - 30, H - 48);
    FilledBox(P, Half, Plate);
    return Half;
}

// Half a cover plate over member Side (0 left, 1 right): the beam end at the gap, the plate
// across it, its bolts in two rows and Columns columns with the marks of the code.
inline void HalfPlateBolts(QPainter& P, QSize Size, int Side, int Columns, bool EN, bool Channel = false)
{
    const double W = Size.width(), H = Size.height();
    const double GapX = W - 12;
    const QRectF Half = HalfPlate(P, Size, Side, Channel);
    const double Step = 22;
    for (int Col = 0; Col < Columns; ++Col)
        for (int Row = 0; Row < 2; ++Row)
            Bolt(P, QPointF(GapX - 18 - Col * Step, Half.top() + 12 + Row * (Half.height() - 24)));
    P.restore();
    const bool Mirror = Side == 1;
    const auto X = [&](double V) { return Mirror ? W - V : V; };
    const double Y = H - 6;
    sketch::Dimension(P, QPointF(X(GapX - 18), Y), QPointF(X(GapX), Y), EN ? "e2" : "a2", QPointF(X(GapX - 14) - 6, Y - 2));
    if (Columns > 1)
        sketch::Dimension(P, QPointF(X(GapX - 18 - Step), Y), QPointF(X(GapX - 18), Y), EN ? "p2" : "a3",
                          QPointF(X(GapX - 34) - 6, Y - 9));
    sketch::Dimension(P, QPointF(X(18), 24), QPointF(X(18), 36), EN ? "e1" : "a1", QPointF(X(20), 34));
    Label(P, EN ? "p1" : "a", QPointF(X(20), H / 2 + 4));
}

// Half a cover plate welded to member Side: the fillet welds round the plate's edge on the
// member, the end weld across it.
inline void HalfPlateWelds(QPainter& P, QSize Size, int Side, bool Channel = false)
{
    const double W = Size.width(), H = Size.height();
    const double GapX = W - 12;
    const QRectF Half = HalfPlate(P, Size, Side, Channel);
    WeldLine(P, QPointF(Half.left(), Half.top()), QPointF(Half.left(), Half.bottom()));
    WeldLine(P, QPointF(Half.left(), Half.top()), QPointF(GapX, Half.top()));
    WeldLine(P, QPointF(Half.left(), Half.bottom()), QPointF(GapX, Half.bottom()));
    P.restore();
    Label(P, "a", QPointF(Side == 1 ? W - 26 : 20, H / 2 + 4));
}

// The web plate's offset d_pw from the beam's top to the plate's upper edge.
inline void WebOffset(QPainter& P, QSize Size)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    FilledBox(P, QRectF(8, 8, W - 16, H - 16), Beam);
    const QRectF Web(W / 2 - 24, 26, 48, H - 52);
    FilledBox(P, Web, Plate);
    sketch::Dimension(P, QPointF(W - 14, 8), QPointF(W - 14, Web.top()), "d", QPointF(W - 12 - 20, 22));
}

// A flange plate's offset on a channel flange: d_pu (upper) or d_pd (lower) from the flange's
// back to the plate's edge, seen on the flange.
inline void FlangeOffset(QPainter& P, QSize Size, bool Upper)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    const QRectF Flange(8, 14, W - 16, H - 28);
    FilledBox(P, Flange, Beam);
    const QRectF Cover(8, Flange.top() + 10, W - 16, Flange.height() - 20);
    FilledBox(P, Cover, Plate);
    const double X = Upper ? W - 14 : 14;
    sketch::Dimension(P, QPointF(X, Flange.top()), QPointF(X, Cover.top()), "d", QPointF(X - 8, Flange.top() - 2));
}

// The web plate: its length l, height h and thickness t.
inline void PlateDimensions(QPainter& P, QSize Size)
{
    sketch::Background(P, Size);
    const double W = Size.width(), H = Size.height();
    const QRectF R(24, 14, W - 48, H - 38);
    FilledBox(P, R, Plate);
    sketch::Dimension(P, QPointF(R.left(), H - 10), QPointF(R.right(), H - 10), "l", QPointF(W / 2, H - 12));
    sketch::Dimension(P, QPointF(12, R.bottom()), QPointF(12, R.top()), "h", QPointF(2, R.center().y() + 16));
    Label(P, "t", QPointF(R.right() + 6, R.top() + 10));
}

} // namespace splicesketch

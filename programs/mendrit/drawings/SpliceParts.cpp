#include "SpliceParts.h"

namespace mendrit {

TPath BrokenBeamEnd(uint8_t Side, double XGap, double XEnd, double Y, double W)
{
    // The break leans the same way on both ends seen from the gap, so the right end's middle
    // pair is the left one's mirror.
    const double Lean = Side == 0 ? -10 : 10;
    TPath P;
    P.Add(XGap, Y + W / 2);
    P.Add(XEnd, Y + W / 2);
    P.Add(XEnd, Y + 10);
    P.Add(XEnd + Lean, Y + 10);
    P.Add(XEnd - Lean, Y - 10);
    P.Add(XEnd, Y - 10);
    P.Add(XEnd, Y - W / 2);
    P.Add(XGap, Y - W / 2);
    P.Add(XGap, Y + W / 2);
    return P;
}

void AddWeldStrips(const TPass& Pass, uint8_t Side, double PlateEnd, double XGap, double Lower, double Upper,
                   double A)
{
    const double X1 = Side == 0 ? PlateEnd : XGap, X2 = Side == 0 ? XGap : PlateEnd;
    Pass.Rect(X1, X2, Upper, Upper + A, WeldsColor());
    Pass.Rect(X1, X2, Lower - A, Lower, WeldsColor());
    if (Side == 0)
        Pass.Rect(PlateEnd - A, PlateEnd, Lower, Upper, WeldsColor());
    else
        Pass.Rect(PlateEnd, PlateEnd + A, Lower, Upper, WeldsColor());
}

TSpans EdgeChain(uint8_t Side, double Edge, double First, double Pitch, int Count)
{
    TSpans S;
    if (Side == 0) {
        S.emplace_back(Edge, Edge + First);
        for (int k = 1; k < Count; ++k)
            S.emplace_back(Edge + First + (k - 1) * Pitch, Edge + First + k * Pitch);
    } else {
        S.emplace_back(Edge - First, Edge);
        for (int k = 1; k < Count; ++k)
            S.emplace_back(Edge - First - k * Pitch, Edge - First - (k - 1) * Pitch);
    }
    return S;
}

} // namespace mendrit

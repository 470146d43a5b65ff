// The beam-plate connection the drawing tests start from, over the shared element-list probe.
#pragma once

#include <cmath>
#include <functional>
#include <memory>

#include "DrawingProbe.h"
#include "LumavetDraw.h"
#include "SheetParts.h"

namespace lumavet::test {

using namespace sheettest;
using namespace ui::draw2d;

// The PN-90 defaults: an IPE270 girder web, an IPEo200 beam at level 0 notched 20 deep and
// 70 long at the top, the plate 100 x 142 x 15 with e_p1 = e_p2 = 30, 2 x 2 M10 bolts with
// w1 60, a1 35, a 72; web welds 5, flange welds off. Distinct colours (those of the shared
// probe) tell the parts apart.
class TLumavetFixture : public TSheetFixture
{
protected:
    std::unique_ptr<TLumavetColumnPN90> C;

    void SetUp() override
    {
        TSheetFixture::SetUp();
        C = std::make_unique<TLumavetColumnPN90>();
    }

    void Fresh() { S = std::make_unique<Sheet>(670, 400); }

    // One view routine alone on a fresh sheet at (X, Y).
    std::vector<TRow> View(TViewRoutine Routine, double X, double Y)
    {
        Fresh();
        Routine(X, Y, *S, *C);
        return Describe(*S, true);
    }

    // A section given by its sizes (family 0 I, 1 channel, 3 T), parallel flanges.
    static void Section(TProfile& P, uint8_t Family, double h, double b, double tw, double tf, double r)
    {
        SetSection(P, Family, h, b, tw, tf, r);
    }

    void Notch(double Top, double Bottom, double Length)
    {
        C->CutBeam->TopDepth = Top;
        C->CutBeam->BottomDepth = Bottom;
        C->CutBeam->CutLength = Length;
    }
};

// Two point lists alike to 1e-9.
inline bool SameList(const std::vector<double>& A, const std::vector<double>& B)
{
    if (A.size() != B.size()) return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (std::abs(A[i] - B[i]) > 1e-9) return false;
    return true;
}

// True when the sheet holds a solid outline in the border colour with the points the
// reference helper adds (drawn on a sheet of its own), to 1e-9.
inline bool HasOutline(const Sheet& S, const std::function<void(Sheet&)>& Reference)
{
    Sheet R;
    Reference(R);
    const auto* Want = dynamic_cast<const TDrawPoints*>(R.Elements().back().get());
    if (!Want) return false;
    for (const auto* P : ElementsOf<TDrawPolyline>(S))
        if (Is<TDrawPolyline>(P) && SameList(P->Xs, Want->Xs) && SameList(P->Ys, Want->Ys) &&
            P->Color == BorderColor() && P->Style == 0)
            return true;
    return false;
}

// The rows of a composed sheet without its frame (four margin lines and the title).
inline std::vector<TRow> ViewRows(const Sheet& S)
{
    auto Rows = Describe(S, true);
    Rows.resize(Rows.size() >= 5 ? Rows.size() - 5 : 0);
    return Rows;
}

// The chains of a side view whose gap dimensions stand at x = GapX.
inline std::vector<std::pair<double, size_t>> DetailChains(const Sheet& S, double GapX)
{
    return Chains(S, [GapX](const TDrawDimension& D) { return D.X1 == GapX && D.X2 == GapX; });
}

// The rows of one kind.
inline std::vector<TRow> RowsOf(const std::vector<TRow>& Rows, const std::string& Kind)
{
    std::vector<TRow> Found;
    for (const auto& R : Rows)
        if (R.Kind == Kind) Found.push_back(R);
    return Found;
}

} // namespace lumavet::test

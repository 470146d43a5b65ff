// A small probe over a sheet's element list for the drawing tests of every program.
#pragma once

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DrawColors.h"
#include "DrawElements.h"
#include "GlobalsFixture.h"
#include "Profile.h"
#include "Sheet.h"
#include "Unit.h"

namespace sheettest {

using namespace ui::draw2d;

template <typename T> std::vector<const T*> ElementsOf(const Sheet& S)
{
    std::vector<const T*> Found;
    for (const auto& E : S.Elements())
        if (auto* P = dynamic_cast<const T*>(E.get())) Found.push_back(P);
    return Found;
}

// Exact class match (a polygon is not a polyline here).
template <typename T> bool Is(const TDrawElement* E)
{
    return E && typeid(*E) == typeid(T);
}

struct TPoint2
{
    double X, Y;
};

inline TPoint2 Centre(const TDrawPoints& P)
{
    return {(P.GetMinX() + P.GetMaxX()) / 2, (P.GetMinY() + P.GetMaxY()) / 2};
}

// A bolt hexagon: the six-corner outline DrawBoltEnd adds (closed: seven points). Strict:
// also its six sides of one length, so that a seven-point plate outline (a six-corner plate
// with coincident corners) is no hexagon; the sheets whose tests were written against the
// plain count keep it.
inline bool IsHexagon(const TDrawPoints& P, bool Strict = false)
{
    if (P.Xs.size() != 6 && P.Xs.size() != 7) return false;
    if (!Strict) return true;
    auto Side = [&](size_t i) {
        const size_t k = (i + 1) % 6;
        return std::hypot(P.Xs[k] - P.Xs[i], P.Ys[k] - P.Ys[i]);
    };
    const double First = Side(0);
    if (!(First > 0)) return false;
    for (size_t i = 1; i < 6; ++i)
        if (std::abs(Side(i) - First) > 1e-6 * First) return false;
    return true;
}

inline bool AllFinite(const Sheet& S)
{
    for (const auto& E : S.Elements())
        for (double V : {E->GetMinX(), E->GetMaxX(), E->GetMinY(), E->GetMaxY()})
            if (!std::isfinite(V)) return false;
    return true;
}

// One element of a sheet reduced to what a view test checks: its kind and two points (the
// end points of a line, dimension or text leader, the corners of a contour's extents, the
// anchor of a text or weld leader twice, a bolt end's centre twice, a side bolt's bearing
// point and (Grip, Orientation)). The fill of a bolt end is left out: it repeats its outline.
struct TRow
{
    std::string Kind;
    double X1, Y1, X2, Y2;
    std::string Text = {};
};

inline std::vector<TRow> Describe(const Sheet& S, bool StrictHexagons = false)
{
    std::vector<TRow> Rows;
    for (const auto& Item : S.Elements()) {
        const TDrawElement* E = Item.get();
        if (auto* P = dynamic_cast<const TDrawPoints*>(E)) {
            if (IsHexagon(*P, StrictHexagons)) {
                if (Is<TDrawPolyline>(E)) Rows.push_back({"end", Centre(*P).X, Centre(*P).Y, Centre(*P).X, Centre(*P).Y});
                continue;
            }
            Rows.push_back({Is<TDrawPolygon>(E) ? "polygon" : "polyline", P->GetMinX(), P->GetMinY(), P->GetMaxX(),
                            P->GetMaxY()});
        } else if (auto* L = dynamic_cast<const TDrawLine*>(E))
            Rows.push_back({L->Style == 0 ? "line" : "dashed", L->X1, L->Y1, L->X2, L->Y2});
        else if (auto* D = dynamic_cast<const TDrawDimension*>(E))
            Rows.push_back({"dim", D->X1, D->Y1, D->X2, D->Y2});
        else if (auto* T = dynamic_cast<const TDrawLeaderWithText*>(E))
            Rows.push_back({"label", T->X0, T->Y0, T->X1, T->Y1, T->Text});
        else if (auto* F = dynamic_cast<const TDrawLeaderFillet*>(E))
            Rows.push_back({"fillet", F->X, F->Y, F->Throat(), double(F->Side)});
        else if (auto* B = dynamic_cast<const TDrawLeaderButt*>(E))
            Rows.push_back({"butt", B->X, B->Y, B->GetValue(), double(B->Side)});
        else if (auto* R = dynamic_cast<const TDrawRectText*>(E))
            Rows.push_back({"mark", R->X, R->Y, R->X, R->Y, R->Text});
        else if (auto* X = dynamic_cast<const TDrawText*>(E))
            Rows.push_back({"text", X->X, X->Y, X->X, X->Y, X->Text});
        else if (auto* Bolt = dynamic_cast<const TDrawBolt*>(E))
            Rows.push_back({"bolt", Bolt->X, Bolt->Y, Bolt->Grip, double(Bolt->Orientation)});
        else
            Rows.push_back({"other", E->GetMinX(), E->GetMinY(), E->GetMaxX(), E->GetMaxY()});
    }
    return Rows;
}

// Compares a described sheet with the expected rows (texts only where one is expected).
inline void ExpectRows(const std::vector<TRow>& Got, const std::vector<TRow>& Expected)
{
    ASSERT_EQ(Got.size(), Expected.size());
    for (size_t i = 0; i < Got.size(); ++i) {
        const TRow &G = Got[i], &E = Expected[i];
        EXPECT_EQ(G.Kind, E.Kind) << "element " << i;
        EXPECT_NEAR(G.X1, E.X1, 1e-9) << "element " << i << " " << E.Kind;
        EXPECT_NEAR(G.Y1, E.Y1, 1e-9) << "element " << i << " " << E.Kind;
        EXPECT_NEAR(G.X2, E.X2, 1e-9) << "element " << i << " " << E.Kind;
        EXPECT_NEAR(G.Y2, E.Y2, 1e-9) << "element " << i << " " << E.Kind;
        if (!E.Text.empty()) {
            EXPECT_EQ(G.Text, E.Text) << "element " << i;
        }
    }
}

// The outline pass's closed contours other than bolt hexagons.
inline std::vector<const TDrawPoints*> Contours(const Sheet& S, bool StrictHexagons = false)
{
    std::vector<const TDrawPoints*> Found;
    for (auto* P : ElementsOf<TDrawPolyline>(S))
        if (Is<TDrawPolyline>(P) && !IsHexagon(*P, StrictHexagons)) Found.push_back(P);
    return Found;
}

// The fill polygons of a sheet, bolt-end fills left out.
inline std::vector<const TDrawPoints*> Fills(const Sheet& S, bool StrictHexagons = false)
{
    std::vector<const TDrawPoints*> Found;
    for (auto* P : ElementsOf<TDrawPolygon>(S))
        if (!IsHexagon(*P, StrictHexagons)) Found.push_back(P);
    return Found;
}

// A fill polygon repeats its outline's points; a section helper's outline adds the closing
// point that its filled twin leaves out.
inline bool SamePoints(const TDrawPoints& Fill, const TDrawPoints& Outline)
{
    if (Fill.Xs == Outline.Xs && Fill.Ys == Outline.Ys) return true;
    return Outline.Xs.size() == Fill.Xs.size() + 1 &&
           std::equal(Fill.Xs.begin(), Fill.Xs.end(), Outline.Xs.begin()) &&
           std::equal(Fill.Ys.begin(), Fill.Ys.end(), Outline.Ys.begin()) && Outline.Xs.back() == Fill.Xs.front() &&
           Outline.Ys.back() == Fill.Ys.front();
}

// The fill polygons equal, in order, the outline's closed contours.
inline void ExpectFillMatchesOutline(const std::vector<const TDrawPoints*>& Filled,
                                     const std::vector<const TDrawPoints*>& Closed)
{
    ASSERT_EQ(Filled.size(), Closed.size());
    for (size_t i = 0; i < Filled.size(); ++i)
        EXPECT_TRUE(SamePoints(*Filled[i], *Closed[i])) << "contour " << i;
}

// Consecutive dimensions on one line (same x for vertical ones, same y for horizontal ones)
// form a chain: its members must tile one interval, without gap or overlap. Returns the
// chains' spans (length, number of members), in order. Dimensions that Skip names (single
// ones that happen to share a line) are left out.
inline std::vector<std::pair<double, size_t>> Chains(const Sheet& S,
                                                     const std::function<bool(const TDrawDimension&)>& Skip = {})
{
    struct TSpan
    {
        bool Vertical;
        double At, A, B;
    };
    std::vector<TSpan> Spans;
    for (auto* D : ElementsOf<TDrawDimension>(S)) {
        if (Skip && Skip(*D)) continue;
        const bool V = D->X1 == D->X2;
        Spans.push_back({V, V ? D->X1 : D->Y1, V ? std::min(D->Y1, D->Y2) : std::min(D->X1, D->X2),
                         V ? std::max(D->Y1, D->Y2) : std::max(D->X1, D->X2)});
    }
    std::vector<std::pair<double, size_t>> Result;
    for (size_t i = 0; i < Spans.size();) {
        size_t j = i + 1;
        while (j < Spans.size() && Spans[j].Vertical == Spans[i].Vertical && Spans[j].At == Spans[i].At) ++j;
        double Lo = Spans[i].A, Hi = Spans[i].B, Sum = 0;
        for (size_t k = i; k < j; ++k) {
            Lo = std::min(Lo, Spans[k].A);
            Hi = std::max(Hi, Spans[k].B);
            Sum += Spans[k].B - Spans[k].A;
        }
        EXPECT_NEAR(Sum, Hi - Lo, 1e-6) << "chain from dimension " << i << " does not tile its span";
        Result.emplace_back(Hi - Lo, j - i);
        i = j;
    }
    return Result;
}

// The extents of a sheet's first Count elements, framed labels left out (they never grow
// the extents).
struct TBox
{
    double MinX = 1e300, MaxX = -1e300, MinY = 1e300, MaxY = -1e300;
};
inline TBox ViewsBox(const Sheet& S, size_t Count)
{
    TBox B;
    for (size_t i = 0; i < Count; ++i) {
        const auto* E = S.Elements()[i].get();
        if (Is<TDrawRectText>(E)) continue;
        B.MinX = std::min(B.MinX, E->GetMinX());
        B.MaxX = std::max(B.MaxX, E->GetMaxX());
        B.MinY = std::min(B.MinY, E->GetMinY());
        B.MaxY = std::max(B.MaxY, E->GetMaxY());
    }
    return B;
}

// The five elements that close a composed sheet: four invisible margin lines Margin outside
// the views' extents (the top one TopMargin above them), then the title in the text colour (6
// with the fixture's colours) at half the drawn width from x = 0, TitleAbove over the views.
inline void ExpectSheetFrame(const Sheet& S, double TopMargin, double TitleAbove, const std::string& TitleText,
                             double Margin = 25)
{
    const auto& L = S.Elements();
    ASSERT_GT(L.size(), 5u);
    const TBox V = ViewsBox(S, L.size() - 5);
    auto* Title = dynamic_cast<const TDrawText*>(L.back().get());
    ASSERT_NE(Title, nullptr);
    EXPECT_EQ(Title->Text, TitleText);
    EXPECT_EQ(Title->Color, 6);
    EXPECT_DOUBLE_EQ(Title->X, (V.MaxX - V.MinX) * 0.5);
    EXPECT_DOUBLE_EQ(Title->Y, V.MaxY + TitleAbove);
    const double m = Margin;
    const double M[4][4] = {{V.MinX - m, V.MinY - m, V.MinX - m, V.MaxY + m},
                            {V.MaxX + m, V.MinY - m, V.MaxX + m, V.MaxY + m},
                            {V.MinX - m, V.MinY - m, V.MaxX + m, V.MinY - m},
                            {V.MinX - m, V.MaxY + TopMargin, V.MaxX + m, V.MaxY + TopMargin}};
    for (int i = 0; i < 4; ++i) {
        auto* Line = dynamic_cast<const TDrawLine*>(L[L.size() - 5 + i].get());
        ASSERT_NE(Line, nullptr) << "margin " << i;
        EXPECT_EQ(Line->Color, 0xFFFFFF);
        EXPECT_EQ(Line->Style, 0);
        EXPECT_DOUBLE_EQ(Line->X1, M[i][0]) << "margin " << i;
        EXPECT_DOUBLE_EQ(Line->Y1, M[i][1]) << "margin " << i;
        EXPECT_DOUBLE_EQ(Line->X2, M[i][2]) << "margin " << i;
        EXPECT_DOUBLE_EQ(Line->Y2, M[i][3]) << "margin " << i;
    }
}

// The report bitmap a sheet saved: 670 x 400, the background (white with the fixture's
// colours) in the four corners. Returns the image for checks of the program's own parts.
inline QImage ExpectReportBitmap(const std::filesystem::path& Path)
{
    QImage Image(QString::fromStdString(Path.string()));
    EXPECT_FALSE(Image.isNull());
    EXPECT_EQ(Image.width(), 670);
    EXPECT_EQ(Image.height(), 400);
    if (Image.width() != 670 || Image.height() != 400) return Image;
    for (auto [X, Y] : {std::pair{0, 0}, std::pair{669, 0}, std::pair{0, 399}, std::pair{669, 399}}) {
        EXPECT_EQ(Image.pixelColor(X, Y), QColor(255, 255, 255)) << X << "," << Y;
    }
    return Image;
}

// Sets a section by its sizes: family 0 (I), 1 (channel) or 3 (T), both flanges alike, the
// parallel-flange series 2 unless told.
inline void SetSection(TProfile& P, uint8_t Family, double h, double b, double tw, double tf, double r, double r1 = 0,
                       uint8_t Series = 2)
{
    P.Family = Family;
    P.Series = Series;
    P.Height = h;
    P.FlangeWidth = b;
    P.FlangeWidth2 = b;
    P.WebThickness = tw;
    P.FlangeThickness = tf;
    P.FlangeThickness2 = tf;
    P.RootRadius = r;
    P.ToeRadius = r1;
}

// A clean process state with the default units, distinct drawing colours (so that a probe
// can tell the parts apart) and an empty sheet of 670 x 400.
class TSheetFixture : public TGlobalsFixture
{
protected:
    std::unique_ptr<Sheet> S;

    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
        DrawColors = std::make_unique<TDrawColors>();
        DrawColors->BorderColor = 0x000001;
        DrawColors->MainColor = 0x000002;
        DrawColors->ProfilesColor = 0x000003;
        DrawColors->PlatesColor = 0x000004;
        DrawColors->WeldsColor = 0x000005;
        DrawColors->TextColor = 0x000006;
        DrawColors->BackgroundColor = 0xFFFFFF;
        S = std::make_unique<Sheet>(670, 400);
    }
};

} // namespace sheettest

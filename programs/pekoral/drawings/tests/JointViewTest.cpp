#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "DrawingProbe.h"
#include "PekoralDraw.h"
#include "SheetParts.h"

using namespace pekoral;
using namespace sheettest;
using namespace ui::draw2d;

namespace {

// A section given by its sizes and name, so that no catalogue is read.
void Section(TProfile& P, uint8_t Family, const char* Name, double h, double b, double tw, double tf, double r,
             double r1)
{
    P.Family = Family;
    P.Series = 2;
    P.Name = Name;
    P.Height = h;
    P.FlangeWidth = P.FlangeWidth2 = b;
    P.WebThickness = tw;
    P.FlangeThickness = P.FlangeThickness2 = tf;
    P.RootRadius = r;
    P.ToeRadius = r1;
}

// The PN-90 defaults: L80x80x10 bar and chord in position 0, gusset 250 x 250 x 15, alpha 90,
// d_x 120, d_z 60, m 100, gusset bolts 1 x 4, bar bolts 3 x 1, M10 "4.6". Distinct colours
// (those of the shared probe) tell the parts apart. The gusset's outline has seven points, so
// the probe tells bolt hexagons by their equal sides.
class JointView : public TSheetFixture
{
protected:
    std::unique_ptr<TPekoralPN90> J;

    void SetUp() override
    {
        TSheetFixture::SetUp();
        J = std::make_unique<TPekoralPN90>();
    }

    void Fresh() { S = std::make_unique<Sheet>(670, 400); }

    std::vector<TRow> Outline(double& X, double& Y)
    {
        Fresh();
        X = 50, Y = 50;
        DrawJointView(X, Y, *S, *J);
        return Describe(*S, true);
    }
};

// By hand: band 50 .. 400 (breaks reach 45 and 405), y 50 .. 130, y_m 90; x_g 100, y_g 30;
// P (220, 90); x_s 450, x_e 435; t_max = sqrt(130^2 + 190^2); the bar's heel on v = c,
// its toe on v = c - 80, drawn at x = 220 - v as the bar points up.
TEST_F(JointView, DefaultJointByHand)
{
    const double c = J->Diagonal->CentroidDistance(), zc = J->MainElement->Profile->CentroidAlongHeight();
    EXPECT_NEAR(c, 23.36, 0.01); // L80x80x10's centroid from its heel
    const double T = std::sqrt(130.0 * 130 + 190.0 * 190);
    EXPECT_NEAR(DrawnBarLength(*J), T, 1e-9);
    double X, Y;
    const auto Rows = Outline(X, Y);
    EXPECT_NEAR(X, 220, 1e-9);
    EXPECT_NEAR(Y, 90, 1e-9);
    const double xb = 220 - c; // the bar's heel line
    const std::string Bar = BoltLabel(*J->BarBolts->Bolt), Gusset = BoltLabel(*J->PlateBolts->Bolt);
    EXPECT_EQ(Bar, "M10 - 4.6");
    ExpectRows(Rows, {
                         {"polyline", 45, 50, 405, 130}, // chord band with its breaks
                         {"mark", 70, 70, 70, 70, "2"},
                         {"line", 50, 120, 400, 120},     // the top leg's lower face
                         {"polyline", 450, 50, 530, 130}, // the chord's angle in section
                         {"dashed", 40, 50 + 80 - zc, 410, 50 + 80 - zc}, // axis, dash-dot
                         {"polyline", 100, 30, 350, 280}, // gusset
                         {"polyline", 435, 30, 450, 280}, // gusset edge-on
                         {"text", 485, 280, 485, 280, "1 - L80x80x10"},
                         {"text", 485, 255, 485, 255, "2 - L80x80x10"},
                         {"dim", 100, -20, 220, -20},
                         {"dim", 30, 90, 30, 30},
                         {"line", xb + 10, 90, xb + 10, 90 + T}, // the outstanding leg's face
                         {"dashed", 220, 85, 220, 95 + T},       // bar axis
                         {"polyline", xb, 90, xb + 80, 95 + T},  // bar band, break 5 beyond
                         {"mark", xb + 80, 90 + T, xb + 80, 90 + T, "1"},
                         {"polyline", xb, 120 + T, xb + 80, 200 + T}, // bar section
                         {"end", xb + 80 - 35, 125, xb + 80 - 35, 125},
                         {"end", xb + 80 - 35, 185, xb + 80 - 35, 185},
                         {"end", xb + 80 - 35, 245, xb + 80 - 35, 245},
                         {"label", xb + 80 - 35, 245, xb + 80 - 35, 295, Bar},
                         {"end", 135, 65, 135, 65},
                         {"end", 195, 65, 195, 65},
                         {"end", 255, 65, 255, 65},
                         {"end", 315, 65, 315, 65},
                         {"label", 315, 65, 315, -20, Gusset},
                         {"bolt", 460, 65, 25, 0}, // grip t + leg
                     });
}

// The drawn bar reaches the farthest vertex ahead of it: at alpha 0 the right-hand corners,
// not the ones behind the placing point.
TEST_F(JointView, DrawnBarLengthCountsVerticesAhead)
{
    struct TCase
    {
        double Dx, Dz, Alpha, Length;
    };
    const TCase Cases[] = {
        {120, 60, 0, std::hypot(130, 190)},  // (250, 250); the corners behind gave 224.7
        {20, 60, 0, std::hypot(230, 190)},   // 298.33; behind, 191.05 ended inside the plate
        {120, 60, 90, std::hypot(130, 190)}, // the default: the upper right corner
        {20, 60, 90, std::hypot(230, 190)},
        {120, 260, 90, 0}, // nothing ahead: the band collapses to P
    };
    for (const auto& K : Cases) {
        J->Dx = K.Dx, J->Dz = K.Dz, J->Alpha = K.Alpha;
        EXPECT_NEAR(DrawnBarLength(*J), K.Length, 1e-9) << K.Dx << " " << K.Alpha;
    }
    // A collapsed band still draws its break and the section beyond it.
    double X, Y;
    Outline(X, Y);
    EXPECT_TRUE(AllFinite(*S));
    size_t Marks = 0;
    for (auto* M : ElementsOf<TDrawRectText>(*S))
        if (M->Text == "1") {
            ++Marks;
            EXPECT_NEAR(M->Y, Y, 1e-9);
        }
    EXPECT_EQ(Marks, 1u);
}

// The variants: the chord and bar kinds the joint offers, each drawn in both passes.
struct TVariant
{
    const char* Name;
    std::function<void(TPekoralPN90&)> Set;
};

const std::vector<TVariant>& Variants()
{
    static const std::vector<TVariant> V = {
        {"default", [](TPekoralPN90&) {}},
        {"flat chord",
         [](TPekoralPN90& J) {
             J.MainElement->Kind = 1;
             J.PlateJointKind = jkWelds;
         }},
        {"double angle chord 1",
         [](TPekoralPN90& J) {
             Section(*J.MainElement->Profile, sfDoubleAngle, "2L80x80x10", 80, 80, 10, 10, 10, 5);
             J.MainElement->Position = 1;
         }},
        {"I chord welded",
         [](TPekoralPN90& J) {
             Section(*J.MainElement->Profile, sfIH, "HEB200", 200, 200, 9, 15, 18, 0);
             J.PlateJointKind = jkWelds;
         }},
        {"channel chord welded",
         [](TPekoralPN90& J) {
             Section(*J.MainElement->Profile, sfChannel, "C200", 200, 75, 8.5, 11.5, 11.5, 6);
             J.PlateJointKind = jkWelds;
         }},
        {"round chord",
         [](TPekoralPN90& J) { Section(*J.MainElement->Profile, sfRoundTube, "RO168", 168.3, 168.3, 8, 8, 0, 0); }},
        {"welded bar cross weld",
         [](TPekoralPN90& J) {
             J.BarJointKind = jkWelds;
             J.BarWelds->HasCrossWeld = true;
             J.Alpha = 60;
         }},
        {"box bar welded",
         [](TPekoralPN90& J) {
             Section(*J.Diagonal->Profile, sfRectangularTube, "RK80", 80, 60, 5, 5, 5, 0);
             J.BarJointKind = jkWelds;
         }},
        {"turned angle bar",
         [](TPekoralPN90& J) {
             J.Diagonal->Position = 3;
             J.BarBolts->SetCols(2);
             J.BarBolts->ColumnSpacing = 30;
         }},
    };
    return V;
}

TEST_F(JointView, VariantsKeepTheirOutlinesAndFills)
{
    for (const auto& V : Variants()) {
        SCOPED_TRACE(V.Name);
        J = std::make_unique<TPekoralPN90>();
        V.Set(*J);
        Fresh();
        double X = 50, Y = 50;
        FillJointView(X, Y, *S, *J);
        const double Fx = X, Fy = Y;
        Sheet Outlines(670, 400);
        X = 50, Y = 50;
        DrawJointView(X, Y, Outlines, *J);
        EXPECT_NEAR(X, Fx, 1e-9);
        EXPECT_NEAR(Y, Fy, 1e-9);
        EXPECT_TRUE(AllFinite(*S));
        EXPECT_TRUE(AllFinite(Outlines));
        for (auto* P : Contours(Outlines, true))
            if (P->Xs.size() > 2) {
                EXPECT_EQ(P->Xs.front(), P->Xs.back());
                EXPECT_EQ(P->Ys.front(), P->Ys.back());
            }
        // The fill pass paints areas only.
        EXPECT_TRUE(ElementsOf<TDrawLine>(*S).empty());
        EXPECT_TRUE(ElementsOf<TDrawText>(*S).empty());
        EXPECT_TRUE(ElementsOf<TDrawDimension>(*S).empty());
        EXPECT_TRUE(ElementsOf<TDrawBolt>(*S).empty());
        if (!IsDoubleFamily(J->MainElement->Profile->Family) || J->MainElement->IsPlate())
            ExpectFillMatchesOutline(Fills(*S, true), Contours(Outlines, true));
    }
}

// Counts of what a variant adds in its outline pass.
TEST_F(JointView, VariantDetails)
{
    auto Draw = [&](const char* Name) {
        for (const auto& V : Variants())
            if (std::string(V.Name) == Name) {
                J = std::make_unique<TPekoralPN90>();
                V.Set(*J);
            }
        double X, Y;
        return Outline(X, Y);
    };
    auto Count = [](const std::vector<TRow>& Rows, const std::string& Kind) {
        return std::count_if(Rows.begin(), Rows.end(), [&](const TRow& R) { return R.Kind == Kind; });
    };
    {
        SCOPED_TRACE("flat chord");
        const auto Rows = Draw("flat chord");
        for (auto* M : ElementsOf<TDrawRectText>(*S)) EXPECT_NE(M->Text, "2");
        // The chord plate 270 long under the gusset 250, both centred on x = 185; the gusset's
        // lower edge m = 100 below the plate's top at y 50; edge views side by side from 450.
        ExpectRows({Rows[0], Rows[1], Rows[2], Rows[3]}, {
                                                             {"polyline", 50, 50 - 130, 320, 50},
                                                             {"polyline", 60, -50, 310, 200},
                                                             {"polyline", 410, -50, 425, 200},
                                                             {"polyline", 425, -80, 425 + 10, 50},
                                                         });
        EXPECT_EQ(Count(Rows, "dashed"), 1); // the bar's axis only
    }
    {
        SCOPED_TRACE("double angle chord");
        Draw("double angle chord 1");
        auto Lines = ElementsOf<TDrawPolyline>(*S);
        // Gusset edge-on between the two angles: x_s = 450, offset W_c = 80.
        bool Between = false;
        for (auto* P : Lines)
            if (P->GetMinX() == 530 && P->GetMaxX() == 545) Between = true;
        EXPECT_TRUE(Between);
        // The fill pass paints the chord band again after the gusset.
        Fresh();
        double X = 50, Y = 50;
        FillJointView(X, Y, *S, *J);
        auto F = Fills(*S, true);
        ASSERT_GE(F.size(), 6u);
        EXPECT_EQ(F[3]->Color, DrawColors->PlatesColor); // gusset
        EXPECT_EQ(F[5]->Color, DrawColors->MainColor);   // band once more
        EXPECT_EQ(F[5]->Xs, F[0]->Xs);
    }
    EXPECT_EQ(Count(Draw("I chord welded"), "fillet"), 1);
    {
        const auto Rows = Draw("channel chord welded");
        EXPECT_EQ(Count(Rows, "fillet"), 0);
        for (auto* P : ElementsOf<TDrawPolyline>(*S)) EXPECT_FALSE(P->GetMinY() == 30 && P->GetMaxY() == 35);
    }
    {
        Draw("round chord");
        Fresh();
        double X = 50, Y = 50;
        FillJointView(X, Y, *S, *J);
        // Only the band is filled in the main colour; the tube comes from the outline pass.
        size_t Main = 0;
        for (auto* P : Fills(*S, true)) Main += P->Color == DrawColors->MainColor;
        EXPECT_EQ(Main, 3u); // chord band, bar band, bar section
    }
    {
        Draw("welded bar cross weld");
        Fresh();
        double X = 50, Y = 50;
        FillJointView(X, Y, *S, *J);
        size_t Welds = 0;
        for (auto* P : Fills(*S, true)) Welds += P->Color == DrawColors->WeldsColor;
        EXPECT_EQ(Welds, 3u);
    }
    {
        // One column of three rows: the label leaves the bolt farthest from the bar end.
        const auto Rows = Draw("default");
        auto L = std::find_if(Rows.begin(), Rows.end(), [](const TRow& R) { return R.Kind == "label"; });
        ASSERT_NE(L, Rows.end());
        EXPECT_NEAR(L->Y1, 90 + 35 + 2 * 60, 1e-9);
    }
}

TEST_F(JointView, ComposerFramesTheView)
{
    Fresh();
    DrawColors->IsSolid = false;
    double X = 50, Y = 50;
    DrawJointView(X, Y, *S, *J);
    const int ViewCount = S->Count();
    const double MinX = S->Settings.MinX, MaxX = S->Settings.MaxX, MinY = S->Settings.MinY,
                 MaxY = S->Settings.MaxY;
    Fresh();
    DrawConnection(*S, *J);
    // The right views add nothing: the view, four margin lines and the title.
    ASSERT_EQ(S->Count(), ViewCount + 5);
    for (auto* P : ElementsOf<TDrawPolygon>(*S)) {
        EXPECT_NE(P->Color, DrawColors->MainColor);
        EXPECT_NE(P->Color, DrawColors->PlatesColor);
        EXPECT_NE(P->Color, DrawColors->WeldsColor);
    }
    EXPECT_NEAR(S->Settings.MinX, MinX - 25, 1e-9);
    EXPECT_NEAR(S->Settings.MaxX, MaxX + 25, 1e-9);
    EXPECT_NEAR(S->Settings.MinY, MinY - 25, 1e-9);
    EXPECT_NEAR(S->Settings.MaxY, MaxY + 25, 1e-9);
    auto Texts = ElementsOf<TDrawText>(*S);
    ASSERT_FALSE(Texts.empty());
    EXPECT_EQ(Texts.back()->Text, J->CategoryText());
    EXPECT_NEAR(Texts.back()->X, MinX + 5, 1e-9);
    EXPECT_NEAR(Texts.back()->Y, MaxY + 20, 1e-9);

    // Solid: the fill pass first; two calls add every element twice.
    DrawColors->IsSolid = true;
    Fresh();
    DrawConnection(*S, *J);
    const int Once = S->Count();
    EXPECT_GT(Once, ViewCount + 5);
    EXPECT_TRUE(dynamic_cast<const TDrawPolygon*>(S->Elements().front().get()));
    DrawConnection(*S, *J);
    EXPECT_EQ(S->Count(), 2 * Once);
}

} // namespace

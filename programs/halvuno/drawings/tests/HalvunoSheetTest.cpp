// The Halvuno sheet against the fixture joint: the shared sizes and origins, each view's key
// elements with coordinates worked out by hand from the view rules, the frame and title, the
// refusal of a joint the views cannot show, and a sweep of variants.
#include <algorithm>
#include <cmath>

#include "HalvunoSheetFixture.h"
#include "ViewParts.h"
#include <QTemporaryDir>

#include "Global.h"
#include "ViewForm.h"

namespace halvuno::test {
namespace {

class HalvunoSheet : public THalvunoSheetFixture
{
};

bool Has(const std::vector<TRow>& Rows, const TRow& Want, double Tol = 1e-6)
{
    return std::any_of(Rows.begin(), Rows.end(), [&](const TRow& R) {
        return R.Kind == Want.Kind && std::fabs(R.X1 - Want.X1) < Tol && std::fabs(R.Y1 - Want.Y1) < Tol &&
               std::fabs(R.X2 - Want.X2) < Tol && std::fabs(R.Y2 - Want.Y2) < Tol &&
               (Want.Text.empty() || R.Text == Want.Text);
    });
}

size_t Count(const std::vector<TRow>& Rows, const std::string& Kind)
{
    return size_t(std::count_if(Rows.begin(), Rows.end(), [&](const TRow& R) { return R.Kind == Kind; }));
}

TEST_F(HalvunoSheet, SharedSizesAndOrigins)
{
    // U = 300/2 + 70, D = 300/2 + 20, H = U + D + 100; no element: Lmax 50; M = max(300, 150, 135).
    const TSharedSizes Z = SharedSizes(*J);
    EXPECT_DOUBLE_EQ(Z.U, 220);
    EXPECT_DOUBLE_EQ(Z.D, 170);
    EXPECT_DOUBLE_EQ(Z.H, 490);
    EXPECT_DOUBLE_EQ(Z.Lmax, 50);
    EXPECT_DOUBLE_EQ(Z.M, 300);
    const TViewOrigins O = ViewOrigins(*J);
    EXPECT_DOUBLE_EQ(O.FrontX, 50);
    EXPECT_DOUBLE_EQ(O.FrontY, 50);
    EXPECT_DOUBLE_EQ(O.UpperY, 590); // 150 + 490 + 100 - 150
    EXPECT_DOUBLE_EQ(O.LowerY, -300);
    EXPECT_DOUBLE_EQ(O.SideX, 770); // 50 + 300 + 20 + 250 + 150
    // A slope of 10 degrees: 150 sin 10 + 50 cos 10 + 300 + 20 + 250 + 150 = 795.29.
    J->Angle = 10;
    EXPECT_NEAR(ViewOrigins(*J).SideX, 795.29, 0.005);
}

TEST_F(HalvunoSheet, FrontViewAtTheColumnFlange)
{
    DrawFrontView(*S, *J, 50, 50);
    const std::vector<TRow> R = Describe(*S, true);
    // The plate x 350..370 over Yf - D .. Yf + U = 100 .. 490, its thickness at Yf + U + 50.
    EXPECT_TRUE(Has(R, {"polyline", 350, 100, 370, 490}));
    EXPECT_TRUE(Has(R, {"dim", 350, 540, 370, 540}));
    // One bolt a row at the plate face, grip tfc1 + tp = 39: 490 - 40, then 80 and 180 down.
    for (double y : {450.0, 370.0, 190.0})
        EXPECT_TRUE(Has(R, {"bolt", 370, y, 39, 0})) << y;
    // L = 100 + tp: the beam from x 370 to Xf + 120 = 470, 120 .. 420 high.
    EXPECT_TRUE(Has(R, {"polyline", 370, 120, 480, 420}));
    // The column-web stiffeners at Ya +- (300 - 10.7)/2, 10 thick, dimensioned at X0 - 25.
    EXPECT_TRUE(Has(R, {"polyline", 69, 409.65, 331, 419.65}));
    EXPECT_TRUE(Has(R, {"dim", 25, 419.65, 25, 409.65}));
    EXPECT_TRUE(Has(R, {"dim", 25, 130.35, 25, 120.35}));
    // The column stub, 490 high with its break marks 10 beyond, and its two part marks.
    EXPECT_TRUE(Has(R, {"polyline", 50, 40, 350, 550}));
    EXPECT_TRUE(Has(R, {"mark", 79, 530, 79, 530, "1"}));
    EXPECT_TRUE(Has(R, {"mark", 410, 270, 410, 270, "2"}));

    // Only an upper stiffener 100 long: L = 100 + 50 + tp.
    Fresh();
    J->ElementFlangeUpper = 1;
    J->StiffUp->SetPlateLength(100);
    DrawFrontView(*S, *J, 50, 50);
    EXPECT_TRUE(Has(Describe(*S, true), {"polyline", 370, 120, 530, 420}));

    // Welded: no plate, no bolt, the beam on the column face.
    Fresh();
    J->ElementFlangeUpper = 0;
    J->TypeConnection = 1;
    DrawFrontView(*S, *J, 50, 50);
    const std::vector<TRow> W = Describe(*S, true);
    EXPECT_EQ(Count(W, "bolt"), 0u);
    EXPECT_FALSE(Has(W, {"polyline", 350, 100, 370, 490}));
    EXPECT_TRUE(Has(W, {"polyline", 350, 100, 460, 400}));
}

TEST_F(HalvunoSheet, PlanViews)
{
    DrawPlanView(1, *S, *J, 50, 590);
    std::vector<TRow> R = Describe(*S, true);
    // The beam stub 100 long from Xs = 370, the labels at Xs + 200.
    EXPECT_TRUE(Has(R, {"polyline", 370, 665, 480, 815}));
    EXPECT_TRUE(Has(R, {"text", 570, 760, 570, 760, "1 - HEB300"}));
    EXPECT_TRUE(Has(R, {"text", 570, 720, 570, 720, "2 - IPE300"}));
    EXPECT_EQ(Count(R, "bolt"), 2u);
    // A rolled column cuts the stiffener corners by r + 5 = 32.
    EXPECT_TRUE(Has(R, {"polyline", 69, 590, 331, 734.5}));

    Fresh();
    J->Bolts->BoltsInRow.SetItem(1, 4);
    J->Beam->Family = 7;
    DrawPlanView(0, *S, *J, 50, -300);
    R = Describe(*S, true);
    EXPECT_EQ(Count(R, "bolt"), 4u);
    EXPECT_EQ(Count(R, "text"), 0u);
    // A beam of another family: no flange, no hidden web.
    EXPECT_EQ(Count(R, "dashed"), 0u);
}

TEST_F(HalvunoSheet, SideView)
{
    DrawSideView(*S, *J, 770, 50);
    const std::vector<TRow> R = Describe(*S, true);
    // Plate 100 .. 490 on the column, its detail about Xd = 770 + 135 + 200.
    EXPECT_TRUE(Has(R, {"polyline", 702.5, 100, 837.5, 490}));
    EXPECT_TRUE(Has(R, {"polyline", 1037.5, 100, 1172.5, 490}));
    // ep1 and ep2 at Xe = 770 + 150 + 37.5; a1 and the rows at Xr = 1105 + 67.5 + 37.5.
    EXPECT_TRUE(Has(R, {"dim", 957.5, 490, 957.5, 420}));
    EXPECT_TRUE(Has(R, {"dim", 957.5, 120, 957.5, 100}));
    EXPECT_TRUE(Has(R, {"dim", 1210, 490, 1210, 450}));
    EXPECT_TRUE(Has(R, {"dim", 1210, 450, 1210, 370}));
    EXPECT_TRUE(Has(R, {"dim", 1210, 370, 1210, 190}));
    EXPECT_TRUE(Has(R, {"dim", 1210, 190, 1210, 100}));
    // The designation from the last row of the detail down to 50 below the plate.
    EXPECT_TRUE(Has(R, {"label", 1070, 190, 1070, 50, "M20 - 8.8"}));
    // Twelve bolt heads: two a row on the plate and on the detail.
    EXPECT_EQ(Count(R, "end"), 12u);
    // The web welds, 300 - 2 (10.7 + 15) = 248.6 high about Ya = 270.
    EXPECT_TRUE(Has(R, {"polyline", 770 - 3.55 - 5, 270 - 124.3, 770 - 3.55, 270 + 124.3}));
    EXPECT_TRUE(Has(R, {"fillet", 770 - (7.1 + 5) / 2, 270, 5, 0}));

    // ep1 0: no ep1 dimension; one row: no spacing dimension.
    Fresh();
    J->ep1 = 0;
    J->Bolts->SetRowCount(1);
    DrawSideView(*S, *J, 770, 50);
    const std::vector<TRow> One = Describe(*S, true);
    EXPECT_EQ(Count(One, "dim"), 1u + 1 + 3 + 1 + 1 + 1); // ep2, height, chain of 3, a1, width, last
}

// The beam on the column web: the stub face-on, bc wide, with the web faces ending on the break
// diagonals; no column-web stiffeners; grip twc + tp; L exactly 100; the plan's stub 300 long.
TEST_F(HalvunoSheet, ColumnWebFamily)
{
    J->ColumnPosition = 1;
    DrawFrontView(*S, *J, 50, 50);
    std::vector<TRow> R = Describe(*S, true);
    EXPECT_TRUE(Has(R, {"polyline", 50, 40, 350, 550}));
    EXPECT_TRUE(Has(R, {"line", 50 + 144.5, 50 + 5.5, 50 + 144.5, 540 + 5.5}));
    EXPECT_TRUE(Has(R, {"line", 50 + 155.5, 50 - 5.5, 50 + 155.5, 540 - 5.5}));
    EXPECT_EQ(Count(R, "dim"), 0u);
    // Xf = 50 + (300 + 11)/2 = 205.5; the beam from the plate face 225.5 to Xf + 100.
    for (double y : {450.0, 370.0, 190.0})
        EXPECT_TRUE(Has(R, {"bolt", 225.5, y, 31, 0})) << y;
    EXPECT_TRUE(Has(R, {"polyline", 225.5, 120, 315.5, 420}));

    Fresh();
    DrawPlanView(1, *S, *J, 50, 590);
    R = Describe(*S, true);
    // Xs = 205.5 + 20; the flange 300 long (break 10 beyond), the labels at Xs + 400.
    EXPECT_TRUE(Has(R, {"polyline", 225.5, 740 - 75, 535.5, 740 + 75}));
    EXPECT_TRUE(Has(R, {"text", 625.5, 760, 625.5, 760, "1 - HEB300"}));
}

// A welded column cuts the stiffener corners by tf + 5 = 24; a sloped beam's cut section is
// stretched by 1/cos A.
TEST_F(HalvunoSheet, WeldedColumnAndSlope)
{
    J->Column->Series = 14; // a welded series
    ASSERT_FALSE(J->Column->IsRolled());
    DrawPlanView(1, *S, *J, 50, 590);
    EXPECT_TRUE(Has(Describe(*S, true), {"polyline", 69, 590, 331, 734.5}));
    // The corner of the first plate at the web: (X0 + tf + q, Yw1) = (50 + 19 + 24, 590 + 144.5).
    bool Found = false;
    for (const auto* P : Contours(*S, true))
        for (size_t i = 0; i < P->Xs.size(); ++i)
            Found = Found || (std::fabs(P->Xs[i] - 93) < 1e-9 && std::fabs(P->Ys[i] - 734.5) < 1e-9);
    EXPECT_TRUE(Found);

    Fresh();
    J->Angle = 10;
    DrawSideView(*S, *J, 795.29, 50);
    // The beam section 300 / cos 10 = 304.63 high.
    bool Stretched = false;
    for (const TRow& Row : Describe(*S, true))
        Stretched = Stretched || (Row.Kind == "polyline" && std::fabs(Row.X2 - Row.X1 - 150) < 1e-9 &&
                                  std::fabs(Row.Y2 - Row.Y1 - 300 / std::cos(10 * halvuno::Radian)) < 1e-9);
    EXPECT_TRUE(Stretched);
}

// A welded bracket at the column flange has no root radius; at the web the radius of its
// section, unscaled.
TEST_F(HalvunoSheet, BracketRootRadiusByPosition)
{
    J->ElementFlangeLower = 2;
    TBracket& B = *J->BracketLow;
    B.SetBracketType(1);
    B.Section->RootRadius = 15;
    // The bracket adds its height below the beam: Ybot = 50 + 50 + D - hb/2, Yl = Ybot - h.
    const double Yl = 50 + 50 + SharedSizes(*J).D - 150 - B.Height;
    auto WebWeldTop = [&](uint8_t Position) {
        Fresh();
        J->ColumnPosition = Position;
        DrawSideView(*S, *J, 770, 50);
        // The lower bracket's web welds start at Yl + (tf + r') / cos phi, the lowest thin
        // rectangles below the beam.
        double Lowest = 1e9;
        for (const TRow& R : Describe(*S, true))
            if (R.Kind == "polyline" && std::fabs(R.X2 - R.X1 - J->Welds->awbwl) < 1e-9 && R.Y1 < Yl + B.Height)
                Lowest = std::min(Lowest, R.Y1);
        return Lowest;
    };
    EXPECT_NEAR(WebWeldTop(0), Yl + B.tf / std::cos(B.EdgeAngle(0) * halvuno::Radian), 1e-9);
    EXPECT_NEAR(WebWeldTop(1), Yl + B.tf + 15, 1e-9);
}

TEST_F(HalvunoSheet, ComposerFrameAndTitle)
{
    DrawConnection(*S, *J);
    const std::vector<TRow> R = Describe(*S, true);
    ASSERT_GE(R.size(), 5u);
    // The four background lines and the title close the list.
    const TRow& Title = R.back();
    EXPECT_EQ(Title.Kind, "text");
    EXPECT_EQ(Title.Text, J->CategoryText());
    std::vector<TRow> Lines(R.end() - 5, R.end() - 1);
    const double MinX = Lines[0].X1 + 35, MaxY = Lines[0].Y2 - 35;
    const double MaxX = Lines[1].X1 - 25, MinY = Lines[0].Y1 + 25;
    EXPECT_TRUE(Has(Lines, {"line", MinX - 25, MinY - 25, MaxX + 25, MinY - 25}));
    EXPECT_TRUE(Has(Lines, {"line", MinX - 25, MaxY + 35, MaxX + 25, MaxY + 35}));
    EXPECT_NEAR(Title.X1, (MaxX - MinX) / 2, 1e-9);
    EXPECT_NEAR(Title.Y1, MaxY + 30, 1e-9);
    // Fill on: polygons first, outlines over them.
    EXPECT_EQ(R.front().Kind, "polygon");

    // Fill off: no polygon of the views.
    Fresh();
    DrawColors->IsSolid = false;
    DrawConnection(*S, *J);
    EXPECT_EQ(Count(Describe(*S, true), "polygon"), 0u);
}

TEST_F(HalvunoSheet, RefusesWhatItCannotShow)
{
    J->Angle = 90;
    J->ElementFlangeLower = 2;
    J->BracketLow->Length = 0; // as a file can hold it; the setter keeps 1e-11
    try {
        DrawConnection(*S, *J);
        FAIL();
    } catch (const TCalculationInputError& E) {
        ASSERT_EQ(E.Problems.size(), 2u);
        EXPECT_EQ(E.Problems[0].Field, "Angle");
        EXPECT_EQ(E.Problems[1].Field, "BracketLow.Length");
        EXPECT_EQ(E.Problems[1].Symbol, "l{bl}");
    }
    EXPECT_EQ(S->Elements().size(), 0u);
    // A stiffener whose chamfer takes its whole height.
    J->Angle = 0;
    J->ElementFlangeLower = 0;
    J->ElementFlangeUpper = 1;
    J->StiffUp->SetCut(J->StiffUp->Height);
    const auto Problems = DrawnGeometryProblems(*J);
    ASSERT_EQ(Problems.size(), 1u);
    EXPECT_EQ(Problems[0].Field, "StiffUp.c");
    EXPECT_EQ(Problems[0].ReasonId, inputtext::ChamferNotBelowHeight);
}

// Every variant draws finite coordinates, and every fill lies under the same outline.
TEST_F(HalvunoSheet, Sweep)
{
    int Drawn = 0;
    for (uint8_t Position : {0, 1})
        for (uint8_t Type : {0, 1})
            for (uint8_t Upper : {0, 1, 2})
                for (uint8_t Lower : {0, 1, 2})
                    for (uint8_t Web : {0, 1, 2})
                        for (int Four : {0, 1})
                            for (double A : {-10.0, 0.0, 15.0}) {
                                J->ColumnPosition = Position;
                                J->TypeConnection = Type;
                                J->ElementFlangeUpper = Upper;
                                J->ElementFlangeLower = Lower;
                                J->ElementColumnWeb = Web;
                                J->BracketUp->SetBracketType(uint8_t(Upper == 2 && Four));
                                J->Bolts->BoltsInRow.SetItem(0, Four ? 4 : 2);
                                J->Angle = A;
                                Fresh();
                                DrawConnection(*S, *J);
                                SCOPED_TRACE(testing::Message() << int(Position) << int(Type) << int(Upper) << int(Lower)
                                                                << int(Web) << Four << " " << A);
                                ASSERT_TRUE(AllFinite(*S));
                                ExpectFillMatchesOutline(Fills(*S, true), Contours(*S, true));
                                ++Drawn;
                            }
    EXPECT_EQ(Drawn, 2 * 2 * 3 * 3 * 3 * 2 * 3);
}

// The report picture: "HalvunoDraw.bmp", 670 x 400 with the background in the corners.
TEST_F(HalvunoSheet, ReportPicture)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    NotesDir = Dir.path().toStdString();
    DrawConnection(*S, *J);
    const auto Path = S->SaveBitmap("Halvuno");
    EXPECT_EQ(Path, NotesDir / "HalvunoDraw.bmp");
    ExpectReportBitmap(Path);
    NotesDir.clear();
}

} // namespace
} // namespace halvuno::test

// The derived plate height, the weld areas and the detailing rules both design codes share.
#include <gtest/gtest.h>

#include "GeometryMessages.h"
#include "GlobalsFixture.h"
#include "LumavetColumn.h"
#include "Unit.h"

namespace
{

class LumavetGeometry : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
};

TResultsShearWeldsPN90 Areas(const TLumavetColumn& C)
{
    TResultsShearWeldsPN90 W;
    C.ShearWeldAreas(W);
    return W;
}

} // namespace

TEST_F(LumavetGeometry, DefaultsAndPlateHeight)
{
    TLumavetColumnPN90 C;
    EXPECT_EQ(C.SupportPosition, ctGirderWeb);
    EXPECT_EQ(C.BeamProfile->Name, "IPEo200");
    EXPECT_DOUBLE_EQ(C.Plate->Height, 142);
    EXPECT_DOUBLE_EQ(C.Plate->Thickness, 15);
    EXPECT_EQ(C.Bolts->Cols, 2);
    EXPECT_DOUBLE_EQ(C.Bolts->RowSpacing, 72);
    EXPECT_TRUE(C.Bolts->IsFullPinned);
    EXPECT_DOUBLE_EQ(C.CutBeam->TopDepth, 20); // a new connection has a top notch

    C.Ep1 = 40;
    C.Ep2 = 20;
    C.UpdateGeometry();
    EXPECT_DOUBLE_EQ(C.Plate->Height, 142); // 202 - 40 - 20
}

// Hand-computed for the IPEo200 beam (h 202, b 102, t_f 9.5, t_w 6.2, r 12), l_p 100,
// a_w 5, a_f 6: L = 202 - max(21.5, e_p1) - max(21.5, e_p2), A_ww = 2 a_w L, a flange weld
// (min(l_p, b) - t_w - 2r) a_f where the plate edge lies inside the flange.
TEST_F(LumavetGeometry, WeldAreasOfARolledBeam)
{
    struct TCase
    {
        double Ep1, Ep2;
        bool FlangeWelds;
        double Awfu, Awfl, Aww;
    };
    const TCase Cases[] = {
        {30, 30, false, 0, 0, 1420},        // L = 142
        {30, 30, true, 0, 0, 1420},         // both edges below the flanges
        {5, 30, false, 0, 0, 1505},         // no flange welds whatever e_p1
        {5, 30, true, 418.8, 0, 1505},      // (100 - 6.2 - 24) 6; L = 202 - 21.5 - 30
        {9.5, 30, true, 0, 0, 1505},        // e_p1 = t_f: strict
        {30, 5, true, 0, 418.8, 1505},      // the lower flange by the same rule
    };
    for (const TCase& K : Cases)
    {
        TLumavetColumnPN90 C;
        C.Ep1 = K.Ep1;
        C.Ep2 = K.Ep2;
        C.ShearWelds->FlangeWelds = K.FlangeWelds;
        const auto W = Areas(C);
        SCOPED_TRACE(testing::Message() << "e_p1 " << K.Ep1 << ", e_p2 " << K.Ep2);
        EXPECT_NEAR(W.Awfu, K.Awfu, 1e-9);
        EXPECT_NEAR(W.Awfl, K.Awfl, 1e-9);
        EXPECT_NEAR(W.Aww, K.Aww, 1e-9);
        EXPECT_NEAR(W.Aw, K.Aww + K.Awfu + K.Awfl, 1e-9);
    }
}

// A T beam has no lower flange to weld; a welded I with unequal flanges is judged by its lower
// flange.
TEST_F(LumavetGeometry, LowerFlangeWeldOnlyWhereThereIsALowerFlange)
{
    TLumavetColumnPN90 T;
    TProfile& H = *T.BeamProfile;
    H.SetSeries(55); // 1/2 IPE400
    H.SetHeight(200);
    H.SetFlangeWidth(180);
    H.SetWebThickness(8.6);
    H.SetFlangeThickness(13.5);
    H.SetRootRadius(21);
    T.Ep2 = 5;
    T.ShearWelds->FlangeWelds = true;
    const auto WT = Areas(T);
    EXPECT_DOUBLE_EQ(WT.Awfl, 0); // the rule of equal flanges gave (100 - 8.6 - 42) 6 = 296.4
    // The web weld keeps the upper flange's limit at its lower end: 200 - 34.5 - 34.5.
    EXPECT_NEAR(WT.Aww, 2 * 5 * 131, 1e-9);

    TLumavetColumnPN90 W;
    TProfile& I = *W.BeamProfile;
    I.SetSeries(26); // welded I: upper flange 150 x 12, lower 200 x 15
    I.SetHeight(300);
    I.SetWebThickness(8);
    I.SetRootRadius(0);
    I.FlangeWidth = 150;
    I.FlangeThickness = 12;
    I.FlangeWidth2 = 200;
    I.FlangeThickness2 = 15;
    W.Ep2 = 13;
    W.ShearWelds->FlangeWelds = true;
    const auto WW = Areas(W);
    EXPECT_NEAR(WW.Awfl, (100 - 8) * 6.0, 1e-9); // 13 < 15; equal-flange rule: 13 >= 12, none
    EXPECT_NEAR(WW.Aww, 2 * 5 * (300 - 30 - 15), 1e-9);
}

TEST_F(LumavetGeometry, CalculateStartsFromTheLoads)
{
    TLumavetColumnPN90 C;
    C.Results->AddRatio(0.5);
    C.TLumavetColumn::Calculate(); // the common first step alone
    const auto& R = *C.Results;
    EXPECT_TRUE(R.Ratios.empty());
    EXPECT_DOUBLE_EQ(R.Nd, 5000);
    EXPECT_DOUBLE_EQ(R.Vd, 50000);
    EXPECT_DOUBLE_EQ(R.Nk, 5000);
    EXPECT_DOUBLE_EQ(R.Vk, 30000);
    EXPECT_DOUBLE_EQ(R.ShearWeldsResults().Aw, 1420);

    TLumavetColumnPN90 Again;
    Again.TLumavetColumn::Calculate();
    EXPECT_TRUE(*Again.Results == R);
    Again.Results->ShearWeldsResults().Kappa = 0.7;
    EXPECT_FALSE(*Again.Results == R);
    Again.Results->Clear();
    EXPECT_DOUBLE_EQ(Again.Results->ShearWeldsResults().Kappa, 0);
    EXPECT_DOUBLE_EQ(Again.Results->ShearWeldsResults().Aw, 0);

    TLumavetColumnEC3 E;
    E.TLumavetColumn::Calculate();
    E.Results->BlockTearingResults().Ratio = 0.3;
    E.Results->ShearWeldsResults().BetaW = 0.8;
    E.Results->Clear();
    EXPECT_DOUBLE_EQ(E.Results->BlockTearingResults().Ratio, 0);
    EXPECT_DOUBLE_EQ(E.Results->ShearWeldsResults().BetaW, 0);
    EXPECT_DOUBLE_EQ(E.Results->Nd, 0);
}

TEST_F(LumavetGeometry, BaseMessagesByConnectionType)
{
    struct TCase
    {
        uint8_t Type;
        double PlateLength;
        int Category; // 0: none
        uint16_t Text, Picture;
    };
    // Main member IPE270 by default: clear web 270 - 2 x 10.2 = 249.6, flange 135.
    const TCase Cases[] = {
        {ctGirderWeb, 300, 0, 0, 0},
        {ctColumnWeb, 249.6, 0, 0, 0},
        {ctColumnWeb, 250, 31, 550, 3151},
        {ctColumnFlange, 135, 0, 0, 0},
        {ctColumnFlange, 136, 34, 1702, 3121},
        {15, 300, 0, 0, 0}, // a type no frame offers: nothing added
    };
    for (const TCase& K : Cases)
    {
        TLumavetColumnPN90 C;
        C.SupportPosition = K.Type;
        C.Plate->SetPlateLength(K.PlateLength);
        C.CheckGeometry();
        SCOPED_TRACE(testing::Message() << "type " << int(K.Type) << ", l_p " << K.PlateLength);
        if (K.Category == 0)
        {
            EXPECT_TRUE(C.Messages->List.empty());
            continue;
        }
        ASSERT_EQ(C.Messages->List.size(), 1u);
        const TError& E = *C.Messages->List[0];
        EXPECT_EQ(E.Category, K.Category);
        EXPECT_EQ(E.TextId, K.Text);
        EXPECT_EQ(E.PictureId, K.Picture);
        EXPECT_EQ(E.Kind, 3);
        EXPECT_EQ(E.Name1, "l{p}");
        EXPECT_DOUBLE_EQ(E.Value1, K.PlateLength);
    }
}

// The EN 1993-1-8 calculation of the beam-plate connection, against numbers computed by hand:
// Table 3.4 (F_v,Rd = a_v f_ub A / g_M2, F_t,Rd = 0.9 f_ub A_s / g_M2, the linear interaction
// F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd)), 3.10.2(2) (V_eff,1,Rd = f_u A_nt/g_M2 + f_y A_nv/(sqrt3
// g_M0)), 4.5.3.2(6) and Table 4.1 (the directional method, beta_w by grade), Table 3.3 (spacings).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Catalogue.h"
#include "GlobalsFixture.h"
#include "LumavetColumn.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace
{

class LumavetEC3 : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
};

void Near(double Actual, double Expected) { EXPECT_NEAR(Actual, Expected, 1e-3 * std::abs(Expected)); }

using TKey = std::pair<int, int>;

std::vector<TKey> Keys(TLumavetColumnEC3& C)
{
    C.UpdateGeometry();
    C.CheckGeometry();
    std::vector<TKey> List;
    for (const auto& E : C.Messages->List)
    {
        int No = 0;
        for (uint16_t N = 1; N <= MessageCount(E->Category) && No == 0; ++N)
            if (MessageIds(E->Category, N) == TMessageIds{E->TextId, E->PictureId})
                No = N;
        List.emplace_back(E->Category, No);
    }
    return List;
}

const TError* Find(const TLumavetColumnEC3& C, int Category, uint16_t TextId)
{
    for (const auto& E : C.Messages->List)
        if (E->Category == Category && E->TextId == TextId)
            return E.get();
    return nullptr;
}

} // namespace

// Default: type 16, category A, plate 100 x 142 x 15, 2 x 2 M10 4.6 (d0 11, p1 72, p2 60,
// e1 35), N_Ed 5 kN, V_Ed 50 kN, materials of grade 9 (f_u 375).
TEST_F(LumavetEC3, DefaultConnectionByHand)
{
    TLumavetColumnEC3 C;
    C.UpdateGeometry();
    C.Calculate();
    const auto& B = C.Results->BoltsResults();
    Near(B.Fv_Rd, 15080);   // 0.6 * 400 * 78.54 / 1.25
    Near(B.Ft_Rd, 16704);   // 0.9 * 400 * 58 / 1.25
    Near(B.Fb_Rd1, 49500);  // 2.5 * 1.0 * 375 * 10 * 6.6 / 1.25
    Near(B.Fb_Rd2, 112500); // the same on t_p 15
    EXPECT_EQ(B.PictureId1, 1784);
    EXPECT_EQ(B.PictureId2, 1760);
    EXPECT_EQ(B.E1List1, (TDistanceList{{"e{1{1}}", 65}, {"e{1{2}}", 133}}));
    EXPECT_EQ(B.E2List2, (TDistanceList{{"e{2{1}}", 20}}));
    const auto& R = *C.Results;
    ASSERT_EQ(R.Ratios.size(), 6u);
    Near(R.Ratios[0], 0.0748); // 1250 / 16 704
    Near(R.Ratios[1], 0.0748); // the serviceability tension, in every category
    Near(R.Ratios[2], 0.8289); // 12 500 / 15 080
    Near(R.Ratios[3], 0.8824); // linear: 0.8289 + 1250 / (1.4 * 16 704); the quadratic gave 0.6900
    EXPECT_DOUBLE_EQ(R.Ratios[4], R.BlockTearingResults().Ratio);
    Near(R.Ratios[5], 0.2040); // 61.19 / (375 / (1.0 * 1.25))
    const auto& W = R.ShearWeldsResults();
    EXPECT_DOUBLE_EQ(W.BetaW, 1.0);
    EXPECT_DOUBLE_EQ(W.Fu, 375);
    Near(W.Reduced, 61.191);

    TLumavetColumnEC3 Again;
    Again.UpdateGeometry();
    Again.Calculate();
    EXPECT_TRUE(*Again.Results == R);
}

// A plate of grade 28 (f_y 235, f_u 360), t 15: A_nt = (60 - 11) 15 = 735, and the shear path
// from the edge the shear pushes towards.
TEST_F(LumavetEC3, BlockTearingOfThePlate)
{
    struct TCase
    {
        double E1, Vd, Anv, Veff;
    };
    const TCase Cases[] = {
        {35, 50000, 1357.5, 395862},  // lower end 35: (35 + 72 - 16.5) 15
        {30, 50000, 1432.5, 406038},  // lower end 40
        {30, 0, 1282.5, 385686},      // no downward shear: the upper end distance 30
        {30, -20000, 1282.5, 385686},
    };
    for (const TCase& K : Cases)
    {
        TLumavetColumnEC3 C;
        C.Plate->Material->SetGrade(28);
        ASSERT_DOUBLE_EQ(dynamic_cast<TSteelMaterialEC3&>(*C.Plate->Material).Fu, 360);
        C.Bolts->EndDistance = K.E1;
        C.ShearLoads().Vd = K.Vd;
        C.UpdateGeometry();
        C.Calculate();
        const auto& T = C.Results->BlockTearingResults();
        SCOPED_TRACE(testing::Message() << "e1 " << K.E1 << ", V_d " << K.Vd);
        Near(T.A_nt, 735);
        Near(T.A_nv, K.Anv);
        Near(T.Veff_1_Rd, K.Veff);
        EXPECT_NEAR(T.Ratio, std::abs(K.Vd) / T.Veff_1_Rd, 1e-12);
    }
    TLumavetColumnEC3 C;
    C.Plate->Material->SetGrade(28);
    C.Calculate();
    Near(C.Results->BlockTearingResults().Ratio, 0.1263);

    // Nothing left between the columns: the block cannot carry anything.
    TResultsProfileOnBlockTearingEC3 None;
    CheckConcentricBlockTearing(dynamic_cast<TBoltsGroupEC3&>(*C.Bolts), None, 1000, 35, 15, 235, 360, 1.0, 1.25);
    EXPECT_LT(None.Ratio, 1);
    C.Bolts->ColumnSpacing = 11;
    CheckConcentricBlockTearing(dynamic_cast<TBoltsGroupEC3&>(*C.Bolts), None, 1000, 35, 15, 235, 360, 1.0, 1.25);
    EXPECT_TRUE(std::isinf(None.Ratio));
}

// beta_w by the steel grade, the larger of plate and beam; f_u the smaller.
TEST_F(LumavetEC3, WeldCorrelationFactorByGrade)
{
    struct TCase
    {
        uint8_t PlateGrade, BeamGrade;
        double Thickness, BetaW, Fu;
    };
    const TCase Cases[] = {
        {28, 28, 15, 0.80, 360},
        {30, 30, 15, 0.90, 0},
        {34, 34, 15, 1.00, 520},
        {36, 36, 50, 0.85, 360}, // S 275 M/ML over 40 mm: the f_u band would give 0.8
        {28, 30, 15, 0.90, 360},
    };
    for (const TCase& K : Cases)
    {
        TLumavetColumnEC3 C;
        C.Plate->Material->SetGrade(K.PlateGrade);
        C.BeamProfile->Material->SetGrade(K.BeamGrade);
        C.Plate->Material->SetThickness(K.Thickness);
        C.BeamProfile->Material->SetThickness(K.Thickness);
        C.Calculate();
        const auto& W = C.Results->ShearWeldsResults();
        SCOPED_TRACE(testing::Message() << "grades " << int(K.PlateGrade) << "/" << int(K.BeamGrade));
        EXPECT_DOUBLE_EQ(W.BetaW, K.BetaW);
        if (K.Fu > 0)
        {
            EXPECT_DOUBLE_EQ(W.Fu, K.Fu);
        }
        EXPECT_NEAR(W.Ratio, W.Reduced / (W.Fu / (W.BetaW * 1.25)), 1e-12);
    }
    TLumavetColumnEC3 S235;
    S235.Plate->Material->SetGrade(28);
    S235.BeamProfile->Material->SetGrade(28);
    S235.Calculate();
    Near(S235.Results->ShearWeldsResults().Ratio, 0.1700); // 61.19 / (360 / (0.8 * 1.25))
}

TEST_F(LumavetEC3, RatioListByTypeAndCategory)
{
    // On a column the element-1 end distance is "no limit" and never governs.
    for (const uint8_t Type : {ctColumnFlange, ctColumnWeb})
    {
        TLumavetColumnEC3 C;
        C.SupportPosition = Type;
        C.Calculate();
        const auto& B = C.Results->BoltsResults();
        EXPECT_TRUE(B.E1List1.empty());
        ASSERT_EQ(B.E2List1.size(), 1u);
        EXPECT_EQ(C.Results->Ratios.size(), 6u);
    }
    // Category B adds the serviceability bolt ratio and its interaction after the design ones.
    TLumavetColumnEC3 B;
    B.Category = 1;
    B.Calculate();
    const auto& R = *B.Results;
    ASSERT_EQ(R.Ratios.size(), 8u);
    EXPECT_DOUBLE_EQ(R.Ratios[4], R.BoltsResults().GoverningRatioSer());
    EXPECT_DOUBLE_EQ(R.Ratios[5], R.BoltsResults().RatioVTSer);
    // Category A without any axial force: bolts, block, welds.
    TLumavetColumnEC3 A;
    A.ShearLoads().Nd = 0;
    A.ShearLoads().Nk = 0;
    A.Calculate();
    EXPECT_EQ(A.Results->Ratios.size(), 3u);

    // A partial factor that is not positive is refused before anything is calculated.
    TLumavetColumnEC3 Bad;
    Bad.GammaM2 = 0;
    ASSERT_FALSE(Bad.CalculationInputProblems().empty());
    EXPECT_EQ(Bad.CalculationInputProblems().front().Field, "GammaM2");
    EXPECT_THROW(Bad.Calculate(), TCalculationInputError);
    EXPECT_TRUE(Bad.Results->Ratios.empty());
}

TEST_F(LumavetEC3, DetailingMessages)
{
    TLumavetColumnEC3 Default;
    EXPECT_TRUE(Keys(Default).empty());

    // Across the force the columns need 2.4 d0 = 26.4.
    TLumavetColumnEC3 Narrow;
    Narrow.Bolts->ColumnSpacing = 25;
    Keys(Narrow);
    const TError* P2 = Find(Narrow, 38, 1755);
    ASSERT_NE(P2, nullptr);
    EXPECT_NEAR(P2->Value2, 26.4, 1e-12);
    EXPECT_EQ(P2->Name2, "2.4*11.00[mm]");
    Narrow.Bolts->ColumnSpacing = 27;
    Keys(Narrow);
    EXPECT_EQ(Find(Narrow, 38, 1755), nullptr);

    // The pitch is message 2 with the pitch's text, the lower end distance message 3 with its.
    TLumavetColumnEC3 Pitch;
    Pitch.Bolts->RowSpacing = 20; // < 24.2
    EXPECT_EQ(Keys(Pitch), (std::vector<TKey>{{38, 2}}));
    EXPECT_EQ(Pitch.Messages->List[0]->TextId, 1753);
    TLumavetColumnEC3 Lower;
    Lower.Ep2 = 60; // plate 112 high: 112 - 107 = 5 < 13.2
    EXPECT_EQ(Keys(Lower), (std::vector<TKey>{{38, 3}}));
    EXPECT_EQ(Lower.Messages->List[0]->TextId, 1752);

    // The main member's messages come first: an IPE140 girder (e12 = 140 - 137 - 6.9).
    TLumavetColumnEC3 Girder;
    TProfile& G = *Girder.MainProfile;
    G.SetHeight(140);
    G.SetFlangeWidth(73);
    G.SetWebThickness(4.7);
    G.SetFlangeThickness(6.9);
    G.SetRootRadius(7);
    Girder.Plate->SetPlateLength(60);
    EXPECT_EQ(Keys(Girder), (std::vector<TKey>{{30, 2}, {38, 4}}));
    G.Family = sfChannel;
    Girder.ChannelPosition = 1;
    EXPECT_EQ(Keys(Girder), (std::vector<TKey>{{30, 4}, {38, 4}}));

    TLumavetColumnEC3 Flange;
    Flange.SupportPosition = ctColumnFlange;
    Flange.MainProfile->SetFlangeWidth(80); // (80 - 60)/2 = 10 < 13.2, and l_p > b_fc
    EXPECT_EQ(Keys(Flange), (std::vector<TKey>{{34, 1}, {36, 1}}));

    TLumavetColumnEC3 Web;
    Web.SupportPosition = ctColumnWeb;
    Web.MainProfile->SetHeight(100); // (100 - 20.4 - 60)/2 = 9.8 < 13.2, and l_p 100 > h_wc 79.6
    EXPECT_EQ(Keys(Web), (std::vector<TKey>{{31, 1}, {33, 1}}));
}

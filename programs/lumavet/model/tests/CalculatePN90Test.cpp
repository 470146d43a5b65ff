// The PN-90/B-03200 calculation of the beam-plate connection, against numbers computed by hand
// from the PN-90 bolt and weld formulas: S_Rv = 0.45 R_m A (one plane, nominal area),
// S_Rt = min(0.65 R_m A_s, 0.85 R_e A_s), the quadratic shear-tension rule, and the reduced
// weld stress sqrt(s_perp^2 + 3 (t_perp^2 + t_par^2)) times kappa over f_d.
#include <gtest/gtest.h>

#include <cmath>

#include "Catalogue.h"
#include "GlobalsFixture.h"
#include "LumavetColumn.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace
{

class LumavetPN90 : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        Units = std::make_unique<TUnit>();
    }
};

void ExpectRatios(const std::vector<double>& Actual, const std::vector<double>& Expected)
{
    ASSERT_EQ(Actual.size(), Expected.size());
    for (size_t I = 0; I < Expected.size(); ++I)
        EXPECT_NEAR(Actual[I], Expected[I], 1e-3 * Expected[I]) << "ratio " << I;
}

TSteelMaterialPN90& PN90(TSteelMaterial& M) { return dynamic_cast<TSteelMaterialPN90&>(M); }

} // namespace

// The default: IPE270 girder (t_w 6.6), IPEo200 beam, plate 100 x 142 x 15, 2 x 2 M10 4.6
// (w1 60, a1 35, a 72), St3SX (f_d 215); N_d 5 kN, V_d 50 kN, category A.
TEST_F(LumavetPN90, DefaultConnectionByHand)
{
    TLumavetColumnPN90 C;
    C.UpdateGeometry();
    C.Calculate();
    const auto& B = C.Results->BoltsResults();
    EXPECT_NEAR(B.S, 12500, 1e-6);           // 50 000 / 4
    EXPECT_NEAR(B.S_t, 1250, 1e-9);          // 5 000 / 4
    EXPECT_NEAR(B.S_Rv, 14137, 1.0);         // 0.45 * 400 * 78.54
    EXPECT_NEAR(B.S_Rt, 11832, 1e-6);        // min(0.65 * 400 * 58, 0.85 * 240 * 58)
    EXPECT_EQ(B.NameId1, 114);
    EXPECT_EQ(B.PictureId1, 1783);
    EXPECT_EQ(B.NameId2, 119);
    EXPECT_EQ(B.PictureId2, 1759);
    // Girder: r + e_p1 + a1 = 65 and 270 - (72 + 65) = 133; plate: 35, 142 - 107 = 35, (100 - 60) / 2.
    EXPECT_EQ(B.A1List1, (TDistanceList{{"a{1{1}}", 65}, {"a{1{2}}", 133}}));
    EXPECT_EQ(B.A1List2, (TDistanceList{{"a{1{1}}", 35}, {"a{1{2}}", 35}, {"a{2{1}}", 20}}));
    EXPECT_DOUBLE_EQ(B.Alpha_b1, 2.5);
    EXPECT_DOUBLE_EQ(B.Alpha_b2, 2.0);
    // max(1250/11832, (12500/14137)^2 + (1250/11832)^2), 12500/14137, welds.
    ExpectRatios(C.Results->Ratios, {0.7930, 0.8842, 0.1992});
    EXPECT_NEAR(C.Results->MaxRatio(), 0.8842, 1e-3 * 0.8842);

    // A_w = A_ww = 1420: sigma = 5000/1420, tau_par = 50000/1420, kappa 0.7 for R_e 235.
    const auto& W = C.Results->ShearWeldsResults();
    EXPECT_NEAR(W.Sigma, 3.521, 1e-3);
    EXPECT_NEAR(W.SigmaPerp, 2.490, 1e-3);
    EXPECT_NEAR(W.TauPerp, 2.490, 1e-3);
    EXPECT_NEAR(W.TauPar, 35.211, 1e-3);
    EXPECT_NEAR(W.Reduced, 61.191, 1e-3);
    EXPECT_DOUBLE_EQ(W.Kappa, 0.7);
    EXPECT_NEAR(W.Ratio, 0.1992, 1e-4);
    EXPECT_NEAR(W.SigmaPerpRatio, 0.0116, 1e-4);

    // Two runs on equal connections give equal records.
    TLumavetColumnPN90 Again;
    Again.UpdateGeometry();
    Again.Calculate();
    EXPECT_TRUE(*Again.Results == *C.Results);
}

// Which ratios the list holds, in order, by the axial forces and the category.
TEST_F(LumavetPN90, RatioListByCategoryAndTension)
{
    struct TCase
    {
        uint8_t Category;
        double Nd, Nk;
        size_t Count;
    };
    const TCase Cases[] = {
        {0, 0, 5000, 2},    // no tension: shear, welds
        {0, 5000, 5000, 3}, // tension/interaction, shear, welds
        {2, 5000, 5000, 3}, // category C: no characteristic ratio either
        {1, 5000, 5000, 5}, // B: design and characteristic interaction, shear, slip, welds
        {1, 5000, 0, 4},    // B without characteristic tension: no characteristic interaction
    };
    for (const TCase& K : Cases)
    {
        TLumavetColumnPN90 C;
        C.Category = K.Category;
        C.ShearLoads().Nd = K.Nd;
        C.ShearLoads().Nk = K.Nk;
        C.UpdateGeometry();
        C.Calculate();
        SCOPED_TRACE(testing::Message() << "category " << int(K.Category) << ", N_d " << K.Nd << ", N_k " << K.Nk);
        const auto& R = *C.Results;
        const auto& B = R.BoltsResults();
        ASSERT_EQ(R.Ratios.size(), K.Count);
        EXPECT_DOUBLE_EQ(R.Ratios.back(), std::max(R.ShearWeldsResults().SigmaPerpRatio, R.ShearWeldsResults().Ratio));
        if (K.Category == 1)
        {
            EXPECT_DOUBLE_EQ(R.Ratios[K.Count - 2], B.RatioSer);
            EXPECT_DOUBLE_EQ(R.Ratios[K.Count - 3], B.Ratio);
        }
        else
        {
            EXPECT_DOUBLE_EQ(R.Ratios[K.Count - 2], B.Ratio);
        }
        if (K.Nd == 0)
        {
            EXPECT_DOUBLE_EQ(B.RatioT, 0);
        }
    }
    // Without tension the weld check is the shear alone: 0.7 sqrt(3) 35.211 / 215.
    TLumavetColumnPN90 C;
    C.ShearLoads().Nd = 0;
    C.Calculate();
    EXPECT_NEAR(C.Results->Ratios.back(), 0.19857, 1e-4);
}

TEST_F(LumavetPN90, WeldCoefficientFollowsTheWeakerSteel)
{
    struct TCase
    {
        double PlateFd, BeamFd, Kappa;
    };
    // f_d 205 -> R_e 225 -> 0.7; f_d 305 -> R_e 355 -> 0.85; f_d 310 -> R_e 390 -> 1.0.
    const TCase Cases[] = {{215, 205, 0.7}, {305, 305, 0.85}, {310, 310, 1.0}};
    for (const TCase& K : Cases)
    {
        TLumavetColumnPN90 C;
        PN90(*C.Plate->Material).Fd = K.PlateFd;
        PN90(*C.BeamProfile->Material).Fd = K.BeamFd;
        C.Calculate();
        const auto& W = C.Results->ShearWeldsResults();
        EXPECT_DOUBLE_EQ(W.Kappa, K.Kappa) << K.PlateFd << "/" << K.BeamFd;
        EXPECT_NEAR(W.Ratio, K.Kappa * W.Reduced / std::min(K.PlateFd, K.BeamFd), 1e-12);
    }
}

// On a column flange the bolts bear on the flange thickness; its edge distance is (b_f - w1)/2.
TEST_F(LumavetPN90, ColumnFlangeElement)
{
    TLumavetColumnPN90 C;
    C.SupportPosition = ctColumnFlange;
    TProfile& H = *C.MainProfile; // HEB200
    H.SetSeries(8);
    H.SetHeight(200);
    H.SetFlangeWidth(200);
    H.SetWebThickness(9);
    H.SetFlangeThickness(15);
    H.SetRootRadius(18);
    C.Calculate();
    const auto& B = C.Results->BoltsResults();
    EXPECT_EQ(B.NameId1, 120);
    EXPECT_EQ(B.PictureId1, 1779);
    EXPECT_EQ(B.A1List1, (TDistanceList{{"a{2{1}}", 70}}));
    const auto& G = dynamic_cast<const TBoltsGroupPN90&>(*C.Bolts);
    EXPECT_DOUBLE_EQ(B.S_Rb1, G.BearingResistance(2.5, 215, 15));
    EXPECT_DOUBLE_EQ(B.S_Rb2, G.BearingResistance(2.0, 215, 15));

    // A type no frame offers: the common step and the welds only.
    TLumavetColumnPN90 Other;
    Other.SupportPosition = 15;
    Other.Calculate();
    EXPECT_EQ(Other.Results->Ratios.size(), 1u);
    EXPECT_EQ(Other.Results->BoltsResults().NameId1, 0);
}

TEST_F(LumavetPN90, RefusedInputNamesTheFieldAndCalculatesNothing)
{
    struct TCase
    {
        const char* Field;
        void (*Spoil)(TLumavetColumnPN90&);
    };
    const TCase Cases[] = {
        {"Plate.Height",
         [](TLumavetColumnPN90& C) {
             C.BeamProfile->SetHeight(60); // no deeper than e_p1 + e_p2
         }},
        {"ShearWelds.Aw", [](TLumavetColumnPN90& C) { C.ShearWelds->Aw = 0; }},
        {"ShearWelds.Length",
         [](TLumavetColumnPN90& C) {
             C.Ep1 = C.Ep2 = 0;
             C.BeamProfile->SetHeight(40); // 40 - 2 (9.5 + 12) < 0
         }},
        {"Plate.Thickness", [](TLumavetColumnPN90& C) { C.Plate->Thickness = 0; }},
    };
    for (const TCase& K : Cases)
    {
        TLumavetColumnPN90 C;
        C.Calculate();
        K.Spoil(C);
        C.UpdateGeometry();
        const auto Problems = C.CalculationInputProblems();
        ASSERT_FALSE(Problems.empty()) << K.Field;
        EXPECT_EQ(Problems.front().Field, K.Field);
        EXPECT_THROW(C.Calculate(), TCalculationInputError) << K.Field;
        EXPECT_TRUE(C.Results->Ratios.empty()) << K.Field;
    }
    EXPECT_TRUE(TLumavetColumnPN90().CalculationInputProblems().empty());
}

// A counted flange weld runs beside the web and both root radii: with the IPEo200 beam (b 102,
// t_w 6.2, r 12) and a_f 6, a plate 30 wide leaves 30 - 6.2 - 2*12 = -0.2 mm for the pair, an
// area of -1.2 mm2 that would have been taken from the web welds' 1505 mm2. It is refused,
// at zero room too (l_p 30.2); a flange weld not counted (the plate edge below the flange, or
// the flange welds off) leaves the narrow plate alone; 100 wide leaves 69.8 mm, 418.8 mm2.
TEST_F(LumavetPN90, AFlangeWeldWithoutRoomIsRefused)
{
    struct TCase
    {
        double Lp, Ep1, Ep2;
        bool FlangeWelds;
        bool Refused;
        double Clear; // the clear length refused
    };
    const TCase Cases[] = {
        {30, 5, 30, true, true, -0.2},   // the upper pair
        {30, 30, 5, true, true, -0.2},   // the lower pair
        {30.2, 5, 5, true, true, 0},     // no room at all
        {30, 30, 30, true, false, 0},    // both edges below the flanges: no flange weld counted
        {30, 5, 5, false, false, 0},     // flange welds off
        {100, 5, 30, true, false, 0},    // (100 - 6.2 - 24) 6 = 418.8 mm2
    };
    for (const TCase& K : Cases)
    {
        SCOPED_TRACE(testing::Message() << "l_p " << K.Lp << ", e_p1 " << K.Ep1 << ", e_p2 " << K.Ep2);
        TLumavetColumnPN90 C;
        C.Plate->Length = K.Lp;
        C.Ep1 = K.Ep1;
        C.Ep2 = K.Ep2;
        C.ShearWelds->FlangeWelds = K.FlangeWelds;
        C.UpdateGeometry();
        const auto Problems = C.CalculationInputProblems();
        if (!K.Refused)
        {
            EXPECT_TRUE(Problems.empty()) << ProblemsText(Problems);
            continue;
        }
        ASSERT_EQ(Problems.size(), 1u) << ProblemsText(Problems);
        EXPECT_EQ(Problems[0].Field, "ShearWelds.FlangeLength");
        EXPECT_EQ(Problems[0].Symbol, "l{wf}");
        EXPECT_NEAR(Problems[0].Value, K.Clear, 1e-9);
        EXPECT_EQ(Problems[0].ReasonId, 9734);
        EXPECT_THROW(C.Calculate(), TCalculationInputError);
        EXPECT_TRUE(C.Results->Ratios.empty());
    }
    // The EN 1993-1-8 class refuses it alike.
    TLumavetColumnEC3 En;
    En.Plate->Length = 30;
    En.Ep1 = 5;
    En.ShearWelds->FlangeWelds = true;
    En.UpdateGeometry();
    const auto EnProblems = En.CalculationInputProblems();
    ASSERT_EQ(EnProblems.size(), 1u) << ProblemsText(EnProblems);
    EXPECT_EQ(EnProblems[0].Field, "ShearWelds.FlangeLength");
    EXPECT_THROW(En.Calculate(), TCalculationInputError);
    // 418.8 mm2 counted beside the 1505 mm2 of the web welds (202 - 21.5 - 30 = 150.5 mm each).
    TLumavetColumnPN90 Wide;
    Wide.Ep1 = 5;
    Wide.ShearWelds->FlangeWelds = true;
    Wide.UpdateGeometry();
    Wide.Calculate();
    EXPECT_NEAR(Wide.Results->ShearWeldsResults().Awfu, 418.8, 1e-9);
    EXPECT_NEAR(Wide.Results->ShearWeldsResults().Aw, 1505 + 418.8, 1e-9);
}

// A plate narrower than the bolt columns (l_p 40 under w1 60 leaves the bolts 10 mm outside
// its edges) is a geometry only the bolt checks find: it is refused as bad input, worded by
// its reason, with the results cleared, by either code.
TEST_F(LumavetPN90, ABoltOutsideThePlateIsRefusedInWords)
{
    TLumavetColumnPN90 PN90;
    TLumavetColumnEC3 EC3;
    for (TLumavetColumn* C : {static_cast<TLumavetColumn*>(&PN90), static_cast<TLumavetColumn*>(&EC3)})
    {
        SCOPED_TRACE(C == &PN90 ? "PN-90" : "EN");
        C->UpdateGeometry();
        C->Calculate();
        ASSERT_FALSE(C->BaseResults().Ratios.empty());
        C->Plate->Length = 40;
        try
        {
            C->Calculate();
            ADD_FAILURE() << "calculated";
        }
        catch (const TCalculationInputError& Error)
        {
            ASSERT_EQ(Error.Problems.size(), 1u);
            EXPECT_EQ(Error.Problems[0].ReasonId, inputtext::ElementCheck);
        }
        EXPECT_TRUE(C->BaseResults().Ratios.empty());
    }
}

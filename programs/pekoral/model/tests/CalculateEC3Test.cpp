// The EN 1993-1-8 calculation of the truss-bar joint against hand-computed numbers (1e-3
// relative) and one published bearing value (0.1 %), and its detailing messages.
#include "PekoralFixture.h"

#include <cmath>
#include <limits>

namespace
{

void ExpectRel(double Actual, double Expected, double Tolerance, const char* What)
{
    EXPECT_NEAR(Actual, Expected, std::fabs(Expected) * Tolerance) << What;
}

TPekoralEC3& Calculated(TPekoralEC3& C)
{
    C.UpdateGeometry();
    C.Calculate();
    return C;
}

TSteelMaterialEC3& SteelOf(TProfile& P) { return dynamic_cast<TSteelMaterialEC3&>(*P.Material); }

} // namespace

using PekoralEC3Calculation = TPekoralFixture;

TEST_F(PekoralEC3Calculation, DefaultJointRecordsFourFiniteRatios)
{
    TPekoralEC3 C;
    Calculated(C);
    const TResultsPekoralEC3& R = *C.Results;
    // Bar bolts, block tearing, the angle's tension, the gusset bolts.
    ASSERT_EQ(R.Ratios.size(), 4u);
    EXPECT_EQ(R.Ratios[0], R.BoltsBar().GoverningRatio());
    EXPECT_EQ(R.Ratios[1], R.BlockTearing().Ratio);
    EXPECT_EQ(R.Ratios[2], R.NetTension().MaxRatio());
    EXPECT_EQ(R.Ratios[3], R.BoltsPlate().GoverningRatio());
    for (double Ratio : R.Ratios)
        EXPECT_TRUE(std::isfinite(Ratio) && Ratio > 0);
    EXPECT_EQ(R.BoltsBar().PictureId1, 286);
    EXPECT_EQ(R.BoltsPlate().PictureId1, 322);
    EXPECT_EQ(R.BoltsPlate().PictureId2, 746);
    // A section chord does not limit the gusset bolts across the force.
    EXPECT_TRUE(R.BoltsPlate().E2List2.empty());
}

TEST_F(PekoralEC3Calculation, ReductionFactorStaysInsideTable38)
{
    // p1/d0 = 2.0, 2.5, 3.75, 5.0, 6.0; the unbounded line gave 0.34/0.82 and 0.46/0.78 at the ends.
    const double Pitch[] = {2.0, 2.5, 3.75, 5.0, 6.0};
    const double Two[] = {0.4, 0.4, 0.55, 0.7, 0.7};
    const double Three[] = {0.5, 0.5, 0.6, 0.7, 0.7};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(OneLegReductionFactor(2, Pitch[i] * 22, 22), Two[i], 1e-12) << Pitch[i];
        EXPECT_NEAR(OneLegReductionFactor(3, Pitch[i] * 22, 22), Three[i], 1e-12) << Pitch[i];
        EXPECT_NEAR(OneLegReductionFactor(4, Pitch[i] * 22, 22), Three[i], 1e-12) << Pitch[i];
    }
}

TEST_F(PekoralEC3Calculation, AngleOnOneLeg)
{
    // One bolt: e2 35, d0 22, t 10, f_u 360, gamma_M2 1.25: 2*(35 - 11)*10*360/1.25 = 138.24 kN.
    {
        TPekoralEC3 C;
        SteelOf(*C.Diagonal->Profile).SetGrade(28);
        C.BarBolts->SetRows(1);
        C.BarBolts->Bolt->SetDiameter(20);
        ASSERT_EQ(C.BarBolts->Bolt->HoleDiameter(), 22);
        ASSERT_EQ(SteelOf(*C.Diagonal->Profile).Fu, 360);
        TResultsTensionProfileWithHolesEC3 R;
        CheckOneLegTension(*C.Diagonal, *C.BarBolts, R, 1.25, 1.0, 25000);
        ExpectRel(R.N_u_Rd, 138240, 1e-3, "N_u,Rd");
        EXPECT_EQ(R.A_net, 0);
        EXPECT_EQ(R.Beta, 0);
    }
    // L100x100x10 (A 1915.45), 3 x 1 M20, p1 60, grade 28 (f_y 235, f_u 360):
    // beta3 = 0.5 + 0.2*(60 - 55)/55 = 0.5182; A_net = 1915.45 - 10*22 = 1695.45 (a hole per
    // row gave 1255.45); N_u,Rd = 0.5182*1695.45*360/1.25 = 253.0 kN (187.4); N_pl,Rd = 450.1 kN.
    // A double angle loses the holes of both angles: 3830.9 - 2*220.
    for (uint8_t Series : {27, 30})
    {
        SCOPED_TRACE(int(Series));
        TPekoralEC3 C;
        TProfile& S = *C.Diagonal->Profile;
        SetSection(S, Series, 100, 100, 10, 10, 12, 6);
        SteelOf(S).SetGrade(28);
        C.BarBolts->Bolt->SetDiameter(20);
        C.BarBolts->RowSpacing = 60;
        TResultsTensionProfileWithHolesEC3 R;
        CheckOneLegTension(*C.Diagonal, *C.BarBolts, R, 1.25, 1.0, 100000);
        ExpectRel(R.Beta, 0.51818, 1e-3, "beta");
        if (Series == 27)
        {
            ExpectRel(R.A_net, 1695.45, 1e-3, "A_net");
            ExpectRel(R.N_u_Rd, 253.0e3, 1e-3, "N_u,Rd");
            ExpectRel(R.N_pl_Rd, 450.1e3, 1e-3, "N_pl,Rd");
            ExpectRel(R.RatioU, 100000 / R.N_u_Rd, 1e-12, "ratio");
        }
        else
            ExpectRel(R.A_net, 3390.9, 1e-3, "A_net");
    }
    // L100x50x8 (r 8, r1 4) on its 50 leg, 3 x 1 M12 (d0 14): the equal angle of the 50 leg,
    // 8*(100 - 8) + (1 - pi/4)*(64 - 32) = 742.87, less 8*14: 630.87 (the section's 1142.87
    // less three holes gave 806.87).
    {
        TPekoralEC3 C;
        SetSection(*C.Diagonal->Profile, 28, 100, 50, 8, 8, 8, 4);
        C.Diagonal->Position = 2;
        C.BarBolts->Bolt->SetDiameter(12);
        ASSERT_EQ(C.BarBolts->Bolt->HoleDiameter(), 14);
        TResultsTensionProfileWithHolesEC3 R;
        CheckOneLegTension(*C.Diagonal, *C.BarBolts, R, 1.25, 1.0, 1000);
        ExpectRel(R.A, 742.87, 1e-3, "A");
        ExpectRel(R.A_net, 630.87, 1e-3, "A_net");
    }
    // Holes that leave nothing: +infinity.
    {
        TPekoralEC3 C;
        C.BarBolts->SetRows(1);
        C.BarBolts->EdgeDistance = 5;
        C.BarBolts->Bolt->SetDiameter(20);
        TResultsTensionProfileWithHolesEC3 R;
        CheckOneLegTension(*C.Diagonal, *C.BarBolts, R, 1.25, 1.0, 1000);
        EXPECT_EQ(R.MaxRatio(), std::numeric_limits<double>::infinity());
    }
}

TEST_F(PekoralEC3Calculation, ChannelAndHollowBarsInTension)
{
    // A bolted UPE200 (t_w 6), 2 columns of M16 (d0 18), grade 30: 0.9*(A - 2*6*18)*510/1.25.
    {
        TPekoralEC3 C;
        TProfile& S = *C.Diagonal->Profile;
        SetSection(S, 36, 200, 80, 6, 11, 13);
        S.Name = "UPE200";
        SteelOf(S).SetThickness(11);
        SteelOf(S).SetGrade(30);
        C.BarBolts->SetCols(2);
        C.BarBolts->ColumnSpacing = 100;
        C.BarBolts->Bolt->SetDiameter(16);
        Calculated(C);
        const auto& R = C.Results->NetTension();
        ASSERT_GT(S.SectionArea(), 0);
        ExpectRel(R.N_u_Rd, 0.9 * (S.SectionArea() - 216) * 510 / 1.25, 1e-9, "N_u,Rd");
        ExpectRel(R.N_pl_Rd, S.SectionArea() * 355, 1e-9, "N_pl,Rd");
        EXPECT_EQ(C.Results->Ratios.at(2), R.MaxRatio());
    }
    // A welded RK100x100x5, grade 30: N_pl,Rd = A*355/1.0 after the weld check, no N_u,Rd.
    {
        TPekoralEC3 C;
        C.BarJointKind = jkWelds;
        TProfile& S = *C.Diagonal->Profile;
        SetSection(S, 47, 100, 100, 5, 5);
        SteelOf(S).SetThickness(5);
        SteelOf(S).SetGrade(30);
        Calculated(C);
        const auto& R = C.Results->NetTension();
        ExpectRel(R.N_pl_Rd, S.SectionArea() * 355, 1e-9, "N_pl,Rd");
        EXPECT_EQ(R.N_u_Rd, 0);
        ASSERT_EQ(C.Results->Ratios.size(), 3u); // weld, tension, gusset bolts
        EXPECT_EQ(C.Results->Ratios[1], R.MaxRatio());
    }
    // A welded angle gets the weld check alone (kept).
    {
        TPekoralEC3 C;
        C.BarJointKind = jkWelds;
        Calculated(C);
        EXPECT_EQ(C.Results->Ratios.size(), 2u);
    }
}

// "Steel Buildings in Europe, Single-Storey, Part 5", Appendix B, the bolted gusset node: M24
// 10.9 (d0 26), gamma_M2 1.25, t 15, f_u 510. The inner bolts of the angle bear in the
// direction of the force with k1 = 2.8*33/26 - 1.7 = 1.854 and alpha_b = 65/78 - 0.25 =
// 0.5833: F_b,Rd = 1.854*0.5833*510*24*15/1.25 = 158.84 kN.
TEST_F(PekoralEC3Calculation, PublishedBearingOfTheAngle)
{
    TPekoralEC3 C;
    TProfile& S = *C.Diagonal->Profile;
    SetRolledEqualAngle(S, "L150x150x15", 150, 15, 16, 8);
    SteelOf(S).SetThickness(15);
    SteelOf(S).SetGrade(30);
    ASSERT_EQ(SteelOf(S).Fu, 510);
    C.Alpha = 0;
    C.Dx = 0;
    C.Dz = 150;
    TBoltsGroup& G = *C.BarBolts;
    G.SetRows(3);
    G.SetCols(1);
    G.EdgeDistance = 33;
    G.RowSpacing = 65;
    G.EndDistance = 80;
    G.Bolt->SetDiameter(24);
    G.Bolt->SetBoltClass(16);
    ASSERT_EQ(G.Bolt->HoleDiameter(), 26);
    Calculated(C);
    // The force runs along the rows: the z direction of the check.
    ExpectRel(C.Results->BoltsBar().Fb_Rd1z, 158.84e3, 1e-3, "F_b,Rd");
}

TEST_F(PekoralEC3Calculation, BoltShearOnTheResultantGoverns)
{
    // The bar axis through the gusset bolts' centre P (150, 60) at 45 degrees: no moment, equal
    // components; thick parts and roomy distances so that the bolt shear governs both
    // directions.
    TPekoralEC3 C;
    C.Alpha = 45;
    C.Plate->SetPlateThickness(30);
    C.MainElement->Kind = 1;
    C.MainElement->Plate->SetPlateThickness(30);
    C.MainElement->Plate->SetPlateLength(400);
    C.PlateBolts->EndDistance = 60;
    C.PlateBolts->EdgeDistance = 60;
    C.Dx = 150;
    C.Dz = 60;
    Calculated(C);
    const auto& B = C.Results->BoltsPlate();
    EXPECT_NEAR(B.e_0, 0, 1e-9);
    EXPECT_EQ(B.Fx_Rd, B.Fv_Rd);
    EXPECT_EQ(B.Fz_Rd, B.Fv_Rd);
    ExpectRel(B.GoverningRatio(), std::sqrt(2.0) * std::max(B.RatioX, B.RatioZ), 1e-9, "governing");
    EXPECT_EQ(C.Results->Ratios.at(3), B.GoverningRatio());
}

TEST_F(PekoralEC3Calculation, KeptPoints)
{
    // Categories A and C take M_d for the characteristic check, B takes M_k.
    for (uint8_t Category : {0, 1, 2})
    {
        TPekoralEC3 C;
        C.Category = Category;
        Calculated(C);
        const auto& B = C.Results->BoltsPlate();
        // The gusset's corner bolt: the moment's share M*90/18000 with M = N*5.
        const double M = (Category == 1 ? C.Loads->Nk : C.Loads->Nd) * 5;
        ExpectRel(std::fabs(B.F_Mz_Ed_ser), M * 90 / 18000, 1e-3, "characteristic moment share");
    }
    // The butt-welded gusset records two equal ratios.
    TPekoralEC3 Butt;
    Butt.PlateJointKind = jkWelds;
    Butt.PlateWeld->SetWeldType(1);
    Calculated(Butt);
    ASSERT_EQ(Butt.Results->Ratios.size(), 5u);
    EXPECT_EQ(Butt.Results->Ratios[3], Butt.Results->Ratios[4]);
    EXPECT_TRUE(Butt.Results->WeldsPlate1() == Butt.Results->WeldsPlate2());
}

TEST_F(PekoralEC3Calculation, RefusedInputNamesTheField)
{
    TPekoralEC3 C;
    C.GammaM2 = 0;
    const auto Problems = C.CalculationInputProblems();
    ASSERT_EQ(Problems.size(), 1u);
    EXPECT_EQ(Problems[0].Field, "GammaM2");
    EXPECT_THROW(C.Calculate(), TCalculationInputError);
    EXPECT_TRUE(C.Results->Ratios.empty());

    TPekoralEC3 D;
    dynamic_cast<TBoltEC3&>(*D.BarBolts->Bolt).Fub = 0;
    ASSERT_FALSE(D.CalculationInputProblems().empty());
    EXPECT_EQ(D.CalculationInputProblems()[0].Field, "BarBolts.Bolt.Fub");
}

TEST_F(PekoralEC3Calculation, BoltOutsideTheGussetFails)
{
    TPekoralEC3 C;
    C.Dx = 240; // the bolt line beyond the right edge
    Calculated(C);
    EXPECT_EQ(C.Results->BoltsBar().MinE1Element2(), 0);
    EXPECT_EQ(C.Results->BoltsBar().MinE2Element2(), 0);
    EXPECT_GT(C.Results->Ratios.at(0), 1);
}

using PekoralEC3Messages = TPekoralUnitsFixture;

TEST_F(PekoralEC3Messages, PitchAcrossTheForceAgainst24D0)
{
    TPekoralEC3 C;
    C.BarBolts->Bolt->SetDiameter(20);
    C.BarBolts->SetCols(2);
    C.BarBolts->EdgeDistance = 30;
    C.BarBolts->ColumnSpacing = 50;
    C.CheckGeometry();
    const TError* Found = nullptr;
    for (const auto& E : C.Messages->List)
        if (E->Category == mgPekoralEC3 && E->PictureId == 224)
            Found = E.get();
    ASSERT_NE(Found, nullptr);
    EXPECT_EQ(Found->TextId, 459);
    EXPECT_NEAR(Found->Value2, 52.8, 1e-9);
    EXPECT_EQ(Found->Name1Html, "p{2}");
    EXPECT_EQ(Found->Name2, "2.4*22.00[mm]");
    C.BarBolts->ColumnSpacing = 53;
    C.CheckGeometry();
    for (const auto& E : C.Messages->List)
        EXPECT_NE(E->PictureId, 224);
    // One column has no pitch across the force to check.
    C.BarBolts->SetCols(1);
    C.BarBolts->ColumnSpacing = 10;
    C.CheckGeometry();
    for (const auto& E : C.Messages->List)
        EXPECT_NE(E->PictureId, 224);
    // Position 1 takes the second set; a welded bar none.
    C.Diagonal->Position = 1;
    C.BarBolts->EndDistance = 20;
    C.CheckGeometry();
    ASSERT_FALSE(C.Messages->List.empty());
    EXPECT_EQ(C.Messages->List.front()->PictureId, 225);
    C.BarJointKind = jkWelds;
    C.CheckGeometry();
    EXPECT_TRUE(C.Messages->List.empty());
}

// The EN 1993-1-8 calculation of the beam-to-girder/column connection: the worked example of
// web angles on a column flange, the ratio list of the skipped checks, the mended weld and
// tearing rules and the refusal of input that cannot be calculated.
#include "ModelFixture.h"

#include "RatioMarks.h"
#include "SteelMaterial.h"

#include <cmath>
#include <functional>
#include <limits>

namespace
{

class QuorlinCalculateEC3 : public TModelFixture
{
};

TBeamLoads& LoadsOf(TBeamToGirderColumn& C) { return static_cast<TBeamLoads&>(*C.Loads); }

void SetI(TProfile& P, double h, double b, double tw, double tf, double r)
{
    P.Height = h;
    P.FlangeWidth = P.FlangeWidth2 = b;
    P.WebThickness = tw;
    P.FlangeThickness = P.FlangeThickness2 = tf;
    P.RootRadius = r;
}

// S 235 (f_y 235, f_u 360) everywhere, M20 8.8 (f_ub 800, A_s 245, d0 22), beam IPE270 and
// column IPE360, no notch; loads in kN and kNm, the geometry derived.
std::unique_ptr<TBeamToGirderColumnEC3> Make(uint8_t Code, uint8_t Position, double VkN,
                                             const std::function<void(TBeamToGirderColumnEC3&)>& Edit = {})
{
    auto C = std::make_unique<TBeamToGirderColumnEC3>();
    C->ConnectionType = Code;
    C->SupportPosition = Position;
    C->Category = 0;
    C->Notch->TopDepth = C->Notch->BottomDepth = C->Notch->CutLength = 0;
    SetI(*C->Beam, 270, 135, 6.6, 10.2, 15);
    SetI(*C->Support, 360, 170, 8, 12.7, 18);
    for (TBoltsGroup* G : {C->AngleSupportBolts.get(), C->AngleBeamBolts.get(), C->PlateBolts.get(),
                           C->StiffenerBolts.get(), C->UpperCoverBolts.get(), C->LowerCoverBolts.get()})
    {
        G->Bolt->SetDiameter(20);
        G->Bolt->SetBoltClass(15);
    }
    auto& L = LoadsOf(*C);
    L.Nd = L.Nk = 0;
    L.Vd = L.Vk = VkN * 1e3;
    L.Md = L.Mk = 0;
    if (Edit)
        Edit(*C);
    for (TSteelMaterial* M : C->Materials())
        M->SetGrade(28);
    C->UpdateGeometry();
    return C;
}

// Kind 3, two L80x80x10, support bolts 2 x 1 at 60 with e1 = e2 = 35, V = 100 kN.
void WorkedExample(TBeamToGirderColumnEC3& X)
{
    X.SingleAngle = false;
    auto& G = *X.AngleSupportBolts;
    G.Rows = 2;
    G.Cols = 1;
    G.RowSpacing = 60;
    G.EndDistance = 35;
    G.EdgeDistance = 35;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

// The support-side bolts of the worked example, hand-worked by EN 1993-1-8:
// M_0 = 0.5*1e5*48.3 = 2.415 kNm; M_0t = 0.5*1e5*51.35 = 2.5675 kNm; e1b = 130 - (60 + 35)
// = 35, z_max = 130 - 35 = 95, SumZ2 = 35^2 + 95^2 = 10250, Ft = 2.5675e6*95/10250 = 23796.3 N;
// Ft,Rd = 0.9*800*245/1.25 = 141120, RatioT = 0.16862. Support-leg tearing (Table 3.10.2(3)):
// A_nt = 10*(45 - 11) = 340, A_nv = 10*(95 - 33) = 620, V_eff,2,Rd = 0.5*360*340/1.25 +
// 235/sqrt(3)*620 = 133079.9; 50000/133079.9 = 0.37571, one angle 0.75143.
TEST_F(QuorlinCalculateEC3, WorkedExampleOfAnglesOnAColumnFlange)
{
    auto C = Make(1, spColumnFlange, 100, WorkedExample);
    ASSERT_NEAR(C->SupportBoltsEccentricity, 48.3, 1e-9);
    ASSERT_NEAR(C->Eccentricity, 51.35, 1e-9);
    C->Calculate();
    const auto& SB = C->Results->SupportBoltsResults();
    EXPECT_NEAR(SB.e_0, 48.3, 1e-9);
    EXPECT_NEAR(SB.M_0, 2.415e6, 1e-3);
    EXPECT_NEAR(SB.M_0t, 2.5675e6, 1e-3);
    EXPECT_NEAR(SB.z_max, 95, 1e-9);
    EXPECT_NEAR(SB.SumZ2, 10250, 1e-9);
    EXPECT_NEAR(SB.Ft_Ed, 23796.3, 0.1);
    EXPECT_NEAR(SB.RatioT, 0.16862, 5e-6);
    EXPECT_NEAR(SB.F_Ed, 47382.1, 0.1);
    // Bearing on the column flange t1 = 12.7: Fx,Rd 64700.8.
    EXPECT_NEAR(SB.Fx_Rd, 64700.8, 0.1);
    EXPECT_NEAR(SB.RatioX, 0.62209, 5e-6);
    EXPECT_NEAR(SB.RatioZ, 0.32738, 5e-6);
    // Linear interaction with F_Ed and Ft_Ed in their places (swapped: 0.43708).
    EXPECT_NEAR(SB.RatioVT, 0.51321, 5e-6);

    const std::vector<double>& Ratios = C->Results->Ratios;
    EXPECT_NE(std::find_if(Ratios.begin(), Ratios.end(), [](double R) { return std::abs(R - 0.37571) < 5e-6; }),
              Ratios.end());

    auto One = Make(1, spColumnFlange, 100, [](TBeamToGirderColumnEC3& X) {
        WorkedExample(X);
        X.SingleAngle = true;
    });
    One->Calculate();
    const auto& R1 = One->Results->Ratios;
    EXPECT_NE(std::find_if(R1.begin(), R1.end(), [](double R) { return std::abs(R - 0.75143) < 5e-6; }), R1.end());
}

// Checks the options leave out count as +infinity, never as 0.
TEST_F(QuorlinCalculateEC3, SkippedChecksNeverPass)
{
    struct TCase
    {
        const char* Name;
        uint8_t Code;
        std::function<void(TBeamToGirderColumnEC3&)> Edit;
    };
    const TCase Cases[] = {
        {"plate support weld kind 2", 0, [](TBeamToGirderColumnEC3& X) { X.PlateSupportWeld->Kind = 2; }},
        {"nothing checked", 6, {}},
        {"category 3", 0, [](TBeamToGirderColumnEC3& X) { X.Category = 3; }},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto C = Make(Case.Code, spColumnFlange, 100, Case.Edit);
        C->Calculate();
        ASSERT_FALSE(C->Results->Ratios.empty());
        EXPECT_EQ(C->Results->Ratios.back(), kInf);
        EXPECT_EQ(C->Results->MaxRatio(), kInf);
    }
}

// Every Quorlin type bolted and welded, on a flange and a web, one or two elements: finite.
TEST_F(QuorlinCalculateEC3, EveryTypeGivesFiniteRatios)
{
    for (uint8_t Code : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11})
        for (bool Welded : {false, true})
            for (uint8_t Position : {spColumnFlange, spColumnWeb})
                for (bool Single : {false, true})
                {
                    SCOPED_TRACE(testing::Message() << int(Code) << " welded " << Welded << " position "
                                                    << int(Position) << " single " << Single);
                    auto C = Make(Code, Position, 100, [&](TBeamToGirderColumnEC3& X) {
                        X.PlateWelded = X.StiffenerWelded = X.AngleBeamWelded = X.AngleSupportWelded = Welded;
                        X.UpperCoverWelded = X.LowerCoverWelded = Welded;
                        X.SingleAngle = X.SinglePlate = Single;
                        LoadsOf(X).Md = LoadsOf(X).Mk = 10e6;
                        LoadsOf(X).Nd = LoadsOf(X).Nk = 20e3;
                    });
                    C->Calculate();
                    ASSERT_FALSE(C->Results->Ratios.empty());
                    for (double R : C->Results->Ratios)
                        EXPECT_TRUE(std::isfinite(R)) << R;
                }
}

// A 1 mm weld of the support legs fails: its ratios enter the list.
TEST_F(QuorlinCalculateEC3, WeakSupportAngleWeldFails)
{
    auto C = Make(1, spColumnFlange, 100, [](TBeamToGirderColumnEC3& X) {
        X.AngleSupportWelded = true;
        X.AngleSupportWeld->Throat = 1;
    });
    C->Calculate();
    EXPECT_GT(C->Results->MaxRatio(), 1.0);
}

// Input that cannot be calculated names its field and leaves the record clear.
TEST_F(QuorlinCalculateEC3, RefusesInputThatCannotBeCalculated)
{
    struct TCase
    {
        const char* Field;
        std::function<void(TBeamToGirderColumnEC3&)> Edit;
    };
    const TCase Cases[] = {
        {"AngleSupportBolts.Rows", [](TBeamToGirderColumnEC3& X) { X.AngleSupportBolts->Rows = 0; }},
        {"Beam.WebThickness", [](TBeamToGirderColumnEC3& X) { X.Beam->WebThickness = 0; }},
        {"GammaM2", [](TBeamToGirderColumnEC3& X) { X.GammaM2 = 0; }},
        {"Loads.Vd", [](TBeamToGirderColumnEC3& X) { LoadsOf(X).Vd = std::nan(""); }},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Field);
        auto C = Make(1, spColumnFlange, 100);
        C->Calculate();
        ASSERT_FALSE(C->Results->Ratios.empty());
        Case.Edit(*C);
        try
        {
            C->Calculate();
            ADD_FAILURE() << "no error";
        }
        catch (const TCalculationInputError& E)
        {
            ASSERT_FALSE(E.Problems.empty());
            EXPECT_EQ(E.Problems.front().Field, Case.Field);
        }
        EXPECT_TRUE(C->Results->Ratios.empty());
    }
}

// Block lengths: the beam web block runs from the top notch over the row span once
// (FirstRowLevel + 3*50 for four rows); with V = 0 the plate block is measured from the
// bottom, Height - e1; two plates take half of V each.
TEST_F(QuorlinCalculateEC3, BlockTearingLengths)
{
    auto Four = Make(1, spColumnFlange, 100, [](TBeamToGirderColumnEC3& X) {
        X.AngleLength = 220;
        auto& G = *X.AngleBeamBolts;
        G.Rows = 4;
        G.RowSpacing = 50;
        G.EndDistance = 35;
    });
    Four->Calculate();
    EXPECT_NEAR(Four->Results->WebBlockTearingResults().h_v, Four->FirstRowLevel + 150, 1e-9);

    for (double V : {0.0, 100.0})
    {
        SCOPED_TRACE(V);
        auto C = Make(0, spColumnFlange, V, [](TBeamToGirderColumnEC3& X) { X.SinglePlate = false; });
        C->Calculate();
        const auto& G = *C->PlateBolts;
        const double Expected =
            V > 0 ? (G.Rows - 1.0) * G.RowSpacing + G.EndDistance : C->Plate->Height - G.EndDistance;
        EXPECT_NEAR(C->Results->BeamBlockTearingResults().h_v, Expected, 1e-9);
        if (V > 0)
        {
            EXPECT_NEAR(C->Results->BeamBlockTearingResults().Ratio * C->Results->BeamBlockTearingResults().Veff_2_Rd,
                        0.5 * V * 1e3, 1e-6);
        }
    }
}

// An overstressed weld of a welded fin plate fails the connection.
TEST_F(QuorlinCalculateEC3, OverstressedBeamWeldFails)
{
    auto C = Make(0, spColumnFlange, 400, [](TBeamToGirderColumnEC3& X) {
        X.PlateWelded = true;
        X.PlateBeamWeld->Throat = 2;
    });
    C->Calculate();
    const auto& W = C->Results->BeamWeldResults();
    EXPECT_FALSE(C->Results->ConnectionValues.BoltedWeb);
    EXPECT_GT(GoverningOf({W.Ratio, W.RatioPerp, W.RatioEq}), 1.0);
    EXPECT_GT(C->Results->MaxRatio(), 1.0);
}

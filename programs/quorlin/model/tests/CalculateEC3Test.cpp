// The EN 1993-1-8 calculation of the beam-to-girder/column connection: the worked example of
// web angles on a column flange, the ratio list of the skipped checks, the mended weld and
// tearing rules and the refusal of input that cannot be calculated.
#include "Global.h"
#include "ModelFixture.h"
#include "ResourceLibrary.h"

#include "RatioMarks.h"
#include "SteelMaterial.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace
{

class QuorlinCalculateEC3 : public TModelFixture
{
};

// S 235 (f_y 235, f_u 360, beta_w 0.8) everywhere, M20 8.8 (f_ub 800, A_s 245, d0 22), beam
// IPE270 (A 4594.50, A_web 1840.50) and column IPE360, no notch; V in kN, the same design and
// characteristic loads; Edit runs last (after the grades), then the geometry is derived.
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
    for (TSteelMaterial* M : C->Materials())
        M->SetGrade(28);
    if (Edit)
        Edit(*C);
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
// Ft,Rd = 0.9*800*245/1.25 = 141120, RatioT = 0.16862. Support-leg tearing (3.10.2 (3)) toward
// the toe, L_t = e2 = 35 (toward the heel it was 80 - 35 = 45): A_nt = 10*(35 - 11) = 240,
// A_nv = 10*(95 - 33) = 620, V_eff,2,Rd = 0.5*360*240/1.25 + 235/sqrt(3)*620 = 118679.9;
// 50000/118679.9 = 0.42130, one angle 0.84260.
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

    // The support legs tear in a record of their own, next to the beam legs' one, and their
    // ratio follows the support bolts' ratios in the list.
    const auto& ST = C->Results->SupportBlockTearingResults();
    EXPECT_NEAR(ST.w_t, 35, 1e-9);
    EXPECT_NEAR(ST.h_v, 95, 1e-9);
    EXPECT_NEAR(ST.A_nt, 240, 1e-9);
    EXPECT_NEAR(ST.A_nv, 620, 1e-9);
    EXPECT_NEAR(ST.Veff_2_Rd, 118679.9, 0.1);
    EXPECT_NEAR(ST.Ratio, 0.42130, 5e-6);
    EXPECT_NE(&ST, &C->Results->BeamBlockTearingResults());
    const std::vector<double>& Ratios = C->Results->Ratios;
    ASSERT_GE(Ratios.size(), 5u);
    EXPECT_EQ(Ratios[4], ST.Ratio); // after RatioT and its service twin, the bolts and RatioVT
    C->Results->Clear();
    EXPECT_EQ(C->Results->SupportBlockTearingResults().Ratio, 0.0);
    EXPECT_EQ(C->Results->SupportBlockTearingResults().A_nt, 0.0);

    auto One = Make(1, spColumnFlange, 100, [](TBeamToGirderColumnEC3& X) {
        WorkedExample(X);
        X.SingleAngle = true;
    });
    One->Calculate();
    EXPECT_NEAR(One->Results->SupportBlockTearingResults().Ratio, 0.84260, 5e-6);
}

// Checks the options leave out count as +infinity, never as 0, and name themselves in
// Unchecked; a later run that checks everything clears the list.
TEST_F(QuorlinCalculateEC3, SkippedChecksNeverPass)
{
    struct TCase
    {
        const char* Name;
        uint8_t Code;
        std::function<void(TBeamToGirderColumnEC3&)> Edit;
        std::vector<uint16_t> Unchecked;
        size_t InfAt; // position of the +infinity in the ratio list
    };
    const TCase Cases[] = {
        // bolts, plate tearing, web tearing, the plate's gross and net shear, the web's net
        // shear, then the support weld's place
        {"plate support weld kind 2", 0, [](TBeamToGirderColumnEC3& X) { X.PlateSupportWeld->Kind = 2; }, {9182}, 6},
        // the fin plate's seven, then the upper cover's weld; its bolts follow
        {"upper cover support weld kind 2", 10, [](TBeamToGirderColumnEC3& X) { X.UpperCoverSupportWeld->Kind = 2; },
         {9183}, 7},
        {"type 6: nothing checked", 6, {}, {9185}, 0},
        {"type 12: nothing checked", 12, {}, {9185}, 0},
        {"category 3", 0, [](TBeamToGirderColumnEC3& X) { X.Category = 3; }, {9184}, 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto C = Make(Case.Code, spColumnFlange, 100, Case.Edit);
        C->Calculate();
        const auto& R = *C->Results;
        ASSERT_GT(R.Ratios.size(), Case.InfAt);
        EXPECT_EQ(R.Ratios[Case.InfAt], kInf);
        EXPECT_EQ(std::count(R.Ratios.begin(), R.Ratios.end(), kInf), 1);
        EXPECT_EQ(R.MaxRatio(), kInf);
        EXPECT_FALSE(IsPassedRatio(R.MaxRatio()));
        EXPECT_EQ(R.Unchecked, Case.Unchecked);
        // The report prints each left-out check by its id.
        for (const char* Library : {"VedoStrPL.dll", "VedoStrEN.dll"})
            for (uint16_t Id : R.Unchecked)
            {
                const auto Text = LoadResourceLibrary(Library, ProgramFolder())->String(Id);
                EXPECT_TRUE(Text && !Text->empty()) << Library << " " << Id;
            }
    }

    auto C = Make(6, spColumnFlange, 100);
    C->Calculate();
    C->ConnectionType = 0;
    C->UpdateGeometry();
    C->Calculate();
    EXPECT_TRUE(C->Results->Unchecked.empty());
    EXPECT_TRUE(std::isfinite(C->Results->MaxRatio()));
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
// (FirstRowLevel + 3*50 for four rows); four rows at 60 below the first row at 70 + 35 = 105
// give 105 + 180 = 285 mm on an IPE400 (the row span counted twice would make it 395); with V = 0 the
// plate block is measured from the bottom, Height - e1; two plates take half of V each.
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

    auto AtSixty = Make(1, spGirderWeb, 100, [](TBeamToGirderColumnEC3& X) {
        SetI(*X.Beam, 400, 180, 8.6, 13.5, 21);
        X.AngleLength = 250;
        X.AngleBeamBolts->Rows = 4;
    });
    ASSERT_EQ(AtSixty->FirstRowLevel, 105);
    AtSixty->Calculate();
    EXPECT_NEAR(AtSixty->Results->WebBlockTearingResults().h_v, 285, 1e-9);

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

// An overstressed weld of a welded fin plate fails the connection, as a group or as one line.
// The line: 130 x 2 (b 80 - 20 = 60, centroid 30, e = 30 + 20 = 50), two plates share V = 60 kN:
// M = 0.5*60e3*50 = 1.5e6, sigma = 1.5e6/(130^2*2/6) = 266.272, sigma_perp = tau_perp =
// 188.283, tau_par = 3e4/260 = 115.385, sigma_eq = 426.313 against 360: 1.18420 (sigma_perp
// against 259.2 only 0.72640).
TEST_F(QuorlinCalculateEC3, OverstressedBeamWeldFails)
{
    struct TCase
    {
        const char* Name;
        bool Single;
        double V;
        TWeldCheckMethod Method;
    };
    const TCase Cases[] = {{"weld group", false, 400, TWeldCheckMethod::Group},
                           {"one weld line", true, 60, TWeldCheckMethod::LineDirectional}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto C = Make(0, spColumnFlange, Case.V, [&](TBeamToGirderColumnEC3& X) {
            X.PlateWelded = true;
            X.PlateBeamWeld->Throat = 2;
            X.PlateBeamWeld->IsSingle = Case.Single;
        });
        C->Calculate();
        const auto& W = C->Results->BeamWeldResults();
        EXPECT_EQ(W.Method, Case.Method);
        EXPECT_FALSE(C->Results->ConnectionValues.BoltedWeb);
        const double Governing = GoverningOf({W.Ratio, W.RatioPerp, W.RatioEq});
        EXPECT_GT(Governing, 1.0);
        EXPECT_EQ(C->Results->Ratios.front(), Governing);
        EXPECT_FALSE(IsPassedRatio(C->Results->MaxRatio()));
        if (Case.Single)
        {
            EXPECT_NEAR(W.RatioEq, 1.18420, 5e-6);
            EXPECT_NEAR(W.RatioPerp, 0.72640, 5e-6);
        }
    }
}

// The column's own bearing across the rows, k1 = 1.4*60/22 - 1.7 = 2.11818 from the row pitch:
// on the flange e2 = (170 - 6.6)/2 - 80 + 35 = 36.7, alpha = 36.7/66 = 0.55606, t 12.7:
// 2.11818*0.55606*360*20*12.7/1.25 = 86161.2; on the web e2 = (360 - 6.6)/2 - 80 + 35 = 131.7,
// alpha = 1, t 8: 2.11818*360*20*8/1.25 = 97605.8. The angle leg (e2 35, alpha 0.53030, t 10:
// 64700.8) is the weaker on both supports, so RatioX = 40250/64700.8 = 0.62209 on each, with
// F_Mx = 2.415e6*30/(2*30^2) = 40250. A column bearing of 54274.7 (RatioX 0.74160) would take
// the flange's edge 36.7 with the web's 8 mm, a mix of the two supports.
TEST_F(QuorlinCalculateEC3, ColumnBearingOfTheWorkedExample)
{
    struct TCase
    {
        const char* Name;
        uint8_t Position;
        double Fb1x;
    };
    const TCase Cases[] = {{"column flange", spColumnFlange, 86161.2}, {"column web", spColumnWeb, 97605.8}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto C = Make(1, Case.Position, 100, WorkedExample);
        C->Calculate();
        const auto& SB = C->Results->SupportBoltsResults();
        EXPECT_NEAR(SB.Fb_Rd1x, Case.Fb1x, 0.1);
        EXPECT_NEAR(SB.Fb_Rd2x, 64700.8, 0.1);
        EXPECT_NEAR(SB.Fx_Ed, 40250, 1e-6);
        EXPECT_NEAR(SB.RatioX, 0.62209, 5e-6);
    }
}

// A single bolted fin plate on a column flange, its group pinned, V = 100 kN, slip factor 0.2;
// e = 80 - 35 + 12.7/2 = 51.35 from the flange's mid-plane:
// - bolts, per bolt Fz = 50000, no moment at the check (M_0 = 1e5*51.35 kept): beam web
//   k1 = 2.8*25/22 - 1.7 = 1.48182 (e2 = 80 - 20 - 35), alpha = 60/66 - 0.25 = 0.65909,
//   Fb = 1.48182*0.65909*360*20*6.6/1.25 = 37128.4 (the plate: 2.5*0.53030*57600 = 76363.6,
//   shear 0.6*800*245/1.25 = 94080); categories A and B 50000/37128.4 = 1.34668; category C
//   adds slip 0.2*0.7*800*245/1.25 = 21952, so 2.27770; category B's service ratio is
//   50000/(0.2*137200/1.1) = 2.00437;
// - plate tearing toward the free edge, w_t = e2 = 35 (toward the weld it was 80 - 35 = 45):
//   A_nt = 10*(35 - 11) = 240, A_nv = 10*(95 - 33) = 620, V_eff = 0.5*360*240/1.25 +
//   235/sqrt(3)*620 = 34560 + 84119.9 = 118679.9, 1e5/118679.9 = 0.84260;
// - beam web tearing: w_t 80 - 35 - 20 = 25, h_v = 105 + 60 = 165: A_nt = 6.6*14 = 92.4,
//   A_nv = 6.6*132 = 871.2, V_eff = 13305.6 + 118202.1 = 131507.7, 0.76041;
// - the plate 130 x 10 at its bolts: gross (130*10/1.27)*235/sqrt(3) = 138882.3, 0.72003; net
//   10*(130 - 2*22) = 860, 860*360/(sqrt(3)*1.25) = 142998.9, 0.69931; z = 80 - 35 = 45,
//   2.73*45 = 122.85 <= 130: no bending check;
// - beam web net shear over the block's h_v 165: 6.6*(165 - 44) = 798.6, 798.6*360/(sqrt(3)*
//   1.25) = 132788.6, 0.75308;
// - support fillet weld, one line 130 x 5 with half the forces: M = 0.5*1e5*51.35 = 2.5675e6,
//   sigma = 2.5675e6/14083.3 = 182.308, sigma_perp = tau_perp = 128.911, tau_par = 5e4/650 =
//   76.923, sigma_eq = 290.213 against 360/(0.8*1.25) = 360: 0.80615.
TEST_F(QuorlinCalculateEC3, FinPlateRatioListByCategory)
{
    struct TCase
    {
        uint8_t Category;
        std::vector<double> Ratios;
    };
    const TCase Cases[] = {
        {0, {1.34668, 0.84260, 0.76041, 0.72003, 0.69931, 0.75308, 0.80615}},
        {1, {1.34668, 2.00437, 0.84260, 0.76041, 0.72003, 0.69931, 0.75308, 0.80615}},
        {2, {2.27770, 0.84260, 0.76041, 0.72003, 0.69931, 0.75308, 0.80615}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Category));
        auto C = Make(0, spColumnFlange, 100, [&](TBeamToGirderColumnEC3& X) {
            X.SinglePlate = true;
            X.Category = Case.Category;
            X.PlateBolts->IsFullPinned = true;
            X.PlateBolts->Bolt->SlipCoeff->Value = 0.2;
            X.PlateBolts->Bolt->HoleCoeff->Value = 1.0;
        });
        C->Calculate();
        const auto& R = *C->Results;
        ASSERT_EQ(R.Ratios.size(), Case.Ratios.size());
        for (size_t i = 0; i < Case.Ratios.size(); ++i)
            EXPECT_NEAR(R.Ratios[i], Case.Ratios[i], 5e-6) << i;
        const auto& BB = R.BeamBoltsResults();
        EXPECT_EQ(BB.m, 1);
        EXPECT_NEAR(BB.M_0, 5.135e6, 1e-6);
        EXPECT_EQ(BB.F_Mx_Ed, 0.0);
        EXPECT_EQ(BB.F_Mz_Ed, 0.0);
        EXPECT_TRUE(R.ConnectionValues.BoltedWeb);
        EXPECT_TRUE(R.Unchecked.empty());
    }
}

// The fin plate's weld to the support takes the share f of V and of V*e + M: a single plate
// all of it on a butt weld and half on fillet welds, two plates half on butt welds, a quarter
// on four fillet lines and half on the two outer ones. Two plates give the bolts two shear
// planes and twice the plate to bear on (the plate's z bearing 76363.6 doubles).
TEST_F(QuorlinCalculateEC3, FinPlateSharesOfTwoPlates)
{
    struct TCase
    {
        const char* Name;
        bool Single;
        bool OnlyOuter;
        uint8_t Kind;
        double f;
    };
    const TCase Cases[] = {
        {"one plate, butt weld", true, false, 1, 1.0},   {"one plate, fillet welds", true, false, 0, 0.5},
        {"two plates, butt welds", false, false, 1, 0.5}, {"two plates, four fillet lines", false, false, 0, 0.25},
        {"two plates, outer lines only", false, true, 0, 0.5},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto C = Make(0, spColumnFlange, 100, [&](TBeamToGirderColumnEC3& X) {
            X.SinglePlate = Case.Single;
            X.OnlyExternalWelds = Case.OnlyOuter;
            X.PlateSupportWeld->Kind = Case.Kind;
            LoadsOf(X).Md = LoadsOf(X).Mk = 2e6;
        });
        C->Calculate();
        const auto& R = *C->Results;
        const auto& SW = R.SupportWeldResults();
        // e_0 = 51.35: V*e + M = 5.135e6 + 2e6; the weld line 130 x 5.
        EXPECT_NEAR(SW.M_0, Case.f * 7.135e6, 1e-6);
        EXPECT_NEAR(SW.tau_par * 650, Case.f * 1e5, 1e-6);
        const auto& BB = R.BeamBoltsResults();
        EXPECT_EQ(BB.m, Case.Single ? 1 : 2);
        EXPECT_NEAR(BB.Fb_Rd2z, Case.Single ? 76363.6 : 152727.3, 0.1);
        const auto& T = R.BeamBlockTearingResults();
        EXPECT_NEAR(T.Ratio * T.Veff_2_Rd, (Case.Single ? 1.0 : 0.5) * 1e5, 1e-6);
    }
}

// Type 10 bolts its plate for V*e alone (the cover plates carry M) and gives it the web's
// share of N; type 11 gives its angles the web share, type 1 the whole N. N = 100 kN: A_web =
// 249.6*6.6 + (4 - pi)*15^2 = 1840.5017, A = 2*135*10.2 + A_web = 4594.5017, the web share
// 1e5*1840.5017/4594.5017 = 40058.787, spread over the two beam-side bolts.
TEST_F(QuorlinCalculateEC3, WebConnectionOfCoverPlateTypes)
{
    struct TCase
    {
        const char* Name;
        uint8_t Code;
        double M0;  // of the beam-side bolts, V*e (+ M)
        double FN;  // axial force per beam-side bolt
    };
    // e: the plate 80 - 35, the angle's beam leg 80 - 35, each + 12.7/2 = 51.35.
    const TCase Cases[] = {
        {"fin plate, type 0", 0, 1e5 * 51.35 + 10e6, 1e5 / 2},
        {"fin plate, type 10", 10, 1e5 * 51.35, 40058.787 / 2},
        {"angles, type 1", 1, 1e5 * 51.35 + 10e6, 1e5 / 2},
        {"angles, type 11", 11, 1e5 * 51.35, 40058.787 / 2},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto C = Make(Case.Code, spColumnFlange, 100, [](TBeamToGirderColumnEC3& X) {
            LoadsOf(X).Nd = LoadsOf(X).Nk = 100e3;
            LoadsOf(X).Md = LoadsOf(X).Mk = 10e6;
        });
        C->Calculate();
        const auto& CV = C->Results->ConnectionValues;
        EXPECT_NEAR(CV.A_web, 1840.50, 5e-3);
        EXPECT_NEAR(CV.A_flange, 1377.00, 5e-3);
        const auto& BB = C->Results->BeamBoltsResults();
        EXPECT_NEAR(BB.M_0, Case.M0, 1e-3);
        EXPECT_NEAR(BB.F_N_Ed, Case.FN, 5e-3);
    }
}

// Cover plates under M = 50 kNm alone: F = 50e6/270 = 185185.2 N, tension above and
// compression below, passed with its sign. The support weld (one line 120 x 10, A 1200):
// - butt: the whole F, sigma_perp = 154.321, against 0.9*360/1.25 = 259.2: 0.59537;
// - fillet: F/2 per line, sigma = 77.160, sigma_perp = tau_perp = 54.561, sigma_eq = 109.121
//   against 360: 0.30312.
// The beam side: four bolts (2 x 2 x 1) take F/4 = 46296.3 each, side welds F over their area.
TEST_F(QuorlinCalculateEC3, CoverPlatesButtAndFilletWelds)
{
    struct TCase
    {
        const char* Name;
        uint8_t Kind;
        bool Welded;
        double WeldRatio;
        double WeldForce; // sigma * A of the support weld
    };
    const double F = 50e6 / 270;
    const TCase Cases[] = {
        {"butt welds, bolted to the flanges", 1, false, 0.59537, F},
        {"fillet welds, welded to the flanges", 0, true, 0.30312, F / 2},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto C = Make(10, spColumnFlange, 0, [&](TBeamToGirderColumnEC3& X) {
            LoadsOf(X).Md = LoadsOf(X).Mk = 50e6;
            X.UpperCoverWelded = X.LowerCoverWelded = Case.Welded;
            for (TFilletWeld* W : {X.UpperCoverSupportWeld.get(), X.LowerCoverSupportWeld.get()})
            {
                W->Kind = Case.Kind;
                W->Length = 120;
                W->Throat = 10;
            }
        });
        C->Calculate();
        const auto& R = *C->Results;
        for (bool Upper : {true, false})
        {
            SCOPED_TRACE(Upper ? "upper" : "lower");
            const double Signed = Upper ? F : -F;
            const auto& SW = Upper ? R.UpperCoverSupportWeldResults() : R.LowerCoverSupportWeldResults();
            EXPECT_EQ(SW.M_0, 0.0);
            EXPECT_NEAR(SW.sigma * 1200, Case.WeldForce, 1e-6);
            const double Governing = GoverningOf({SW.Ratio, SW.RatioPerp, SW.RatioEq});
            EXPECT_NEAR(Governing, Case.WeldRatio, 5e-6);
            if (Case.Welded)
            {
                const auto& BW = Upper ? R.UpperCoverBeamWeldResults() : R.LowerCoverBeamWeldResults();
                EXPECT_NEAR(BW.tau * BW.A_s, Signed, 1e-6);
            }
            else
            {
                const auto& CB = Upper ? R.UpperCoverBoltsResults() : R.LowerCoverBoltsResults();
                EXPECT_NEAR(CB.F_Ed, Signed / 4, 1e-6);
            }
        }
        // The fin plate's seven, then per cover plate its support weld and its beam joint.
        ASSERT_EQ(R.Ratios.size(), 11u);
        EXPECT_NEAR(R.Ratios[7], Case.WeldRatio, 5e-6);
        EXPECT_NEAR(R.Ratios[9], Case.WeldRatio, 5e-6);
    }
}

// The lower cover plate lies on the bottom flange: its distances and bearing take b2 and tf2.
// Bottom flange 150 x 14 (top 135 x 10.2), cover bolts 2 x 1 at 60 with e1 35 and e2 60:
// e2 of the flange = (150 - 60)/2 = 45 below, (135 - 60)/2 = 37.5 above. Bearing along the beam,
// e1 of the flange 150 - 20 - (60 + 35) = 35: k1 = 2.5 on both (2.8*37.5/22 - 1.7 = 3.07),
// alpha = 35/66 = 0.53030, so 2.5*0.53030*360*20*t/1.25: 77890.9 for t 10.2, 106909.1 for 14.
TEST_F(QuorlinCalculateEC3, LowerCoverPlateOnTheBottomFlange)
{
    auto C = Make(10, spColumnFlange, 100, [](TBeamToGirderColumnEC3& X) {
        X.Beam->FlangeWidth2 = 150;
        X.Beam->FlangeThickness2 = 14;
        LoadsOf(X).Md = LoadsOf(X).Mk = 50e6;
    });
    C->Calculate();
    const auto& U = C->Results->UpperCoverBoltsResults();
    const auto& L = C->Results->LowerCoverBoltsResults();
    EXPECT_NEAR(U.MinE2Element1(), 37.5, 1e-9);
    EXPECT_NEAR(L.MinE2Element1(), 45, 1e-9);
    EXPECT_NEAR(U.Fb_Rd1z, 77890.9, 0.1);
    EXPECT_NEAR(L.Fb_Rd1z, 106909.1, 0.1);
}

// Welded support legs with a beam of S 355: the weld takes f_u and beta_w of the angle and the
// column (S 235: 360 and 0.8), never the beam's. Limits: sigma_eq against 360/(0.8*1.25) = 360,
// sigma_perp against 0.9*360/1.25 = 259.2, sigma_z against 360/(sqrt(3)*0.8*1.25) = 207.846.
TEST_F(QuorlinCalculateEC3, SupportAngleWeldIgnoresTheBeamSteel)
{
    auto C = Make(1, spColumnFlange, 100, [](TBeamToGirderColumnEC3& X) {
        X.AngleSupportWelded = true;
        X.Beam->Material->SetGrade(30);
    });
    ASSERT_GT(dynamic_cast<const TSteelMaterialEC3&>(*C->Beam->Material).Fu, 400);
    C->Calculate();
    const auto& SW = C->Results->SupportWeldResults();
    ASSERT_GT(SW.RatioEq, 0);
    EXPECT_NEAR(SW.sigma_eq / SW.RatioEq, 360, 1e-9);
    EXPECT_NEAR(SW.sigma_perp / SW.RatioPerp, 259.2, 1e-9);
    EXPECT_NEAR(SW.sigma_z / SW.RatioSigmaZ, 207.8461, 1e-4);
    EXPECT_EQ(C->Results->Ratios.front(), GoverningOf({SW.Ratio, SW.RatioSigmaZ, SW.RatioPerp, SW.RatioEq}));
}

// Welded support leg of one L80 angle, l = 130, a = 4 (a group with its web weld), N = 20 kN,
// V = +-100 kN, S 235 (limits above). By hand: A_s = 2*80*4 + 130*4 = 1160; centroid
// c = (80^2*4 + 4*130*82)/1160 = 58.8276, e = 3.3 + 80 - c = 24.4724, M_0 = 2 447 241 N*mm;
// I_0 = 3 606 146.7 + 848 112.2 = 4 454 258.9 at x = c, z = 69: tau_V = 86.207, tau_Mx = 37.910,
// tau_Mz = 32.321, tau = sqrt(37.910^2 + 118.528^2) = 124.443 (ratio 0.59872);
// W_s = 4*130^2/6 = 11 266.7, sigma = 17.241 + 217.211 = 234.452; sigma_z = sqrt(tau^2 +
// sigma^2) = 265.431 (1.27706); sigma_perp = (234.452 + 37.910)/sqrt2 = 192.589 (0.74301),
// tau_par = 118.528, sigma_eq = sqrt(4*192.589^2 + 3*118.528^2) = 436.473 (1.21242). An uplift
// gives the same numbers: the corner where the terms add exists for either sign (taking signed
// tau_Mx would give sigma_eq 345.5 and pass a weld at 121 %).
TEST_F(QuorlinCalculateEC3, SupportAngleWeldStressesByHand)
{
    for (const double VkN : {100.0, -100.0})
    {
        SCOPED_TRACE(VkN);
        auto C = Make(1, spColumnFlange, VkN, [](TBeamToGirderColumnEC3& X) {
            X.SingleAngle = true;
            X.AngleLength = 130;
            X.AngleSupportWelded = true;
            X.AngleSupportWeld->Throat = 4;
            LoadsOf(X).Nd = LoadsOf(X).Nk = 20e3;
        });
        ASSERT_TRUE(C->AngleSupportWeld->IsGroup());
        C->Calculate();
        const auto& SW = C->Results->SupportWeldResults();
        EXPECT_EQ(SW.Method, TWeldCheckMethod::GroupWithNormal);
        EXPECT_NEAR(SW.W_s, 11266.667, 1e-3);
        EXPECT_NEAR(SW.sigma, 234.452, 1e-3);
        EXPECT_NEAR(SW.tau, 124.443, 1e-3);
        EXPECT_NEAR(SW.Ratio, 0.59872, 1e-5);
        EXPECT_NEAR(SW.sigma_z, 265.431, 1e-3);
        EXPECT_NEAR(SW.RatioSigmaZ, 1.27706, 1e-5);
        EXPECT_NEAR(SW.sigma_perp, 192.589, 1e-3);
        EXPECT_NEAR(SW.RatioPerp, 0.74301, 1e-5);
        EXPECT_NEAR(SW.tau_par, 118.528, 1e-3);
        EXPECT_NEAR(SW.RatioEq, 1.21242, 1e-5);
        EXPECT_NEAR(C->Results->Ratios.front(), 1.27706, 1e-5);
    }
}

// A 40 mm leg is one weld line (l = 130, a = 4), N = 20 kN, V = 100 kN: A_s = 520, e = 3.3 + 20
// = 23.3, M_0 = 2 330 000; tau = tau_V = 192.308 (0.92524), sigma = 38.462 + 2 330 000/11 266.7
// = 245.266; sigma_z = 311.669 (1.49952); sigma_perp = 173.429, tau_par = 192.308, sigma_eq =
// sqrt(4*173.429^2 + 3*192.308^2) = 480.893 (1.33581). Without the line's shear tau_par would be
// 0 and sigma_eq 346.9 (0.96350): a weld at 134 % passing.
TEST_F(QuorlinCalculateEC3, SupportAngleWeldLineKeepsItsShear)
{
    auto C = Make(1, spColumnFlange, 100, [](TBeamToGirderColumnEC3& X) {
        X.SingleAngle = true;
        X.Angle->Height = X.Angle->FlangeWidth = 40;
        X.AngleLength = 130;
        X.AngleSupportWelded = true;
        X.AngleBeamWelded = true;
        X.AngleSupportWeld->Throat = 4;
        LoadsOf(X).Nd = LoadsOf(X).Nk = 20e3;
    });
    ASSERT_FALSE(C->AngleSupportWeld->IsGroup());
    C->Calculate();
    const auto& SW = C->Results->SupportWeldResults();
    EXPECT_EQ(SW.Method, TWeldCheckMethod::GroupWithNormal);
    EXPECT_NEAR(SW.M_0, 2330000, 1e-6);
    EXPECT_NEAR(SW.tau, 192.308, 1e-3);
    EXPECT_NEAR(SW.Ratio, 0.92524, 1e-5);
    EXPECT_NEAR(SW.RatioSigmaZ, 1.49952, 1e-5);
    EXPECT_NEAR(SW.tau_par, 192.308, 1e-3);
    EXPECT_NEAR(SW.RatioEq, 1.33581, 1e-5);
    EXPECT_NEAR(C->Results->Ratios.front(), 1.49952, 1e-5);
}

// Which ratios each type puts into the list and in which order, read back from the records
// they come from (the values themselves are hand-worked in the tests above). A bolt group adds
// the larger of its directions (and of the resultant), category B its service pair too; a
// weld the largest of its ratios; the support legs of angles their tension, the check, the
// interaction, then their tearing.
TEST_F(QuorlinCalculateEC3, RatioListOrderByType)
{
    using TList = std::vector<double>;
    using TRes = TResultsBeamToGirderEC3;
    const auto W = [](const TResultsWeldsFillet& X) { return GoverningOf({X.Ratio, X.RatioPerp, X.RatioEq}); };
    const auto SupportWeld = [](const TRes& R) {
        const auto& X = R.SupportWeldResults();
        return GoverningOf({X.Ratio, X.RatioSigmaZ, X.RatioPerp, X.RatioEq});
    };
    struct TCase
    {
        const char* Name;
        uint8_t Code;
        uint8_t Position;
        std::function<void(TBeamToGirderColumnEC3&)> Edit;
        bool BoltedWeb;
        std::function<TList(const TRes&)> Expected;
    };
    const auto Cat1 = [](TBeamToGirderColumnEC3& X) { X.Category = 1; };
    const TCase Cases[] = {
        {"fin plate bolted", 0, spColumnFlange, {}, true,
         [&](const TRes& R) {
             // The plates at their bolts: gross and net shear (2.73*45 < 130: no bending), the web.
             return TList{R.BeamBoltsResults().GoverningRatio(), R.BeamBlockTearingResults().Ratio,
                          R.WebBlockTearingResults().Ratio,     R.BeamNetResults().RatioGross,
                          R.BeamNetResults().RatioNet,          R.WebNetResults().RatioNet,
                          W(R.SupportWeldResults())};
         }},
        {"fin plate welded", 0, spColumnFlange, [](auto& X) { X.PlateWelded = true; }, false,
         [&](const TRes& R) { return TList{W(R.BeamWeldResults()), W(R.SupportWeldResults())}; }},
        {"stiffener bolted", 2, spGirderWeb, {}, true,
         [&](const TRes& R) {
             return TList{R.BeamBoltsResults().GoverningRatio(), R.BeamBlockTearingResults().Ratio,
                          R.WebBlockTearingResults().Ratio, R.WebNetResults().RatioNet};
         }},
        {"stiffener welded", 2, spGirderWeb, [](auto& X) { X.StiffenerWelded = true; }, false,
         [&](const TRes& R) { return TList{W(R.BeamWeldResults())}; }},
        {"angles bolted, category B", 1, spColumnFlange, Cat1, true,
         [&](const TRes& R) {
             const auto& SB = R.SupportBoltsResults();
             const auto& BB = R.BeamBoltsResults();
             return TList{SB.RatioT,
                          SB.RatioTSer,
                          SB.GoverningRatio(),
                          SB.RatioVT,
                          SB.GoverningRatioSer(),
                          SB.RatioVTSer,
                          R.SupportBlockTearingResults().Ratio,
                          R.SupportNetResults().RatioGross,
                          R.SupportNetResults().RatioNet,
                          BB.GoverningRatio(),
                          BB.GoverningRatioSer(),
                          R.BeamBlockTearingResults().Ratio,
                          R.WebBlockTearingResults().Ratio,
                          R.BeamNetResults().RatioGross,
                          R.BeamNetResults().RatioNet,
                          R.WebNetResults().RatioNet};
         }},
        {"angles welded to the support", 1, spColumnWeb, [](auto& X) { X.AngleSupportWelded = true; }, true,
         [&](const TRes& R) {
             return TList{SupportWeld(R),
                          R.BeamBoltsResults().GoverningRatio(),
                          R.BeamBlockTearingResults().Ratio,
                          R.WebBlockTearingResults().Ratio,
                          R.BeamNetResults().RatioGross,
                          R.BeamNetResults().RatioNet,
                          R.WebNetResults().RatioNet};
         }},
        {"angles welded on both sides", 1, spColumnFlange,
         [](auto& X) { X.AngleSupportWelded = X.AngleBeamWelded = true; }, false,
         [&](const TRes& R) { return TList{SupportWeld(R), W(R.BeamWeldResults())}; }},
        {"fin plate with bolted cover plates, category B", 10, spColumnFlange, Cat1, true,
         [&](const TRes& R) {
             const auto& BB = R.BeamBoltsResults();
             return TList{BB.GoverningRatio(),
                          BB.GoverningRatioSer(),
                          R.BeamBlockTearingResults().Ratio,
                          R.WebBlockTearingResults().Ratio,
                          R.BeamNetResults().RatioGross,
                          R.BeamNetResults().RatioNet,
                          R.WebNetResults().RatioNet,
                          W(R.SupportWeldResults()),
                          W(R.UpperCoverSupportWeldResults()),
                          R.UpperCoverBoltsResults().Ratio,
                          R.UpperCoverBoltsResults().RatioSer,
                          W(R.LowerCoverSupportWeldResults()),
                          R.LowerCoverBoltsResults().Ratio,
                          R.LowerCoverBoltsResults().RatioSer};
         }},
        {"welded angles with welded cover plates", 11, spColumnFlange,
         [](auto& X) { X.AngleSupportWelded = X.AngleBeamWelded = X.UpperCoverWelded = X.LowerCoverWelded = true; },
         false,
         [&](const TRes& R) {
             return TList{SupportWeld(R),
                          W(R.BeamWeldResults()),
                          W(R.UpperCoverSupportWeldResults()),
                          R.UpperCoverBeamWeldResults().Ratio,
                          W(R.LowerCoverSupportWeldResults()),
                          R.LowerCoverBeamWeldResults().Ratio};
         }},
        {"type 7", 7, spColumnFlange, {}, true, [](const TRes&) { return TList{kInf}; }},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto C = Make(Case.Code, Case.Position, 100, [&](TBeamToGirderColumnEC3& X) {
            LoadsOf(X).Md = LoadsOf(X).Mk = 20e6;
            LoadsOf(X).Nd = LoadsOf(X).Nk = 30e3;
            if (Case.Edit)
                Case.Edit(X);
        });
        C->Calculate();
        const auto& R = *C->Results;
        const TList Expected = Case.Expected(R);
        EXPECT_EQ(R.Ratios, Expected);
        for (double Ratio : Expected)
            EXPECT_TRUE(!std::isfinite(Ratio) || Ratio > 0) << Ratio;
        EXPECT_EQ(R.ConnectionValues.BoltedWeb, Case.BoltedWeb);
        EXPECT_EQ(R.MaxRatio(), *std::max_element(Expected.begin(), Expected.end()));
    }
}

// The report names the joined elements by these ids: the beam's picture by support and section
// family (0 and 1 I sections, 3 the other kind drawn apart), the support bolts' member by
// support and by one or two angles.
TEST_F(QuorlinCalculateEC3, ElementIdsOfTheBoltRecords)
{
    struct TCase
    {
        uint8_t Position;
        uint8_t Family;
        bool Single;
        uint16_t BeamPicture;
        uint16_t SupportName;
        uint16_t SupportPicture;
    };
    const TCase Cases[] = {
        {spGirderWeb, 0, false, 350, 114, 338},   {spGirderWeb, 3, true, 1019, 114, 338},
        {spColumnFlange, 1, false, 348, 120, 340}, {spColumnFlange, 3, true, 1101, 120, 713},
        {spColumnWeb, 0, false, 348, 121, 342},    {spColumnWeb, 0, true, 348, 121, 721},
        {spColumnWeb, 2, false, 0, 121, 342},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << int(Case.Position) << " family " << int(Case.Family) << " single "
                                        << Case.Single);
        auto C = Make(1, Case.Position, 100, [&](TBeamToGirderColumnEC3& X) {
            X.Beam->Family = Case.Family;
            X.SingleAngle = Case.Single;
        });
        C->Calculate();
        const auto& BB = C->Results->BeamBoltsResults();
        const auto& SB = C->Results->SupportBoltsResults();
        EXPECT_EQ(BB.NameId1, 115);
        EXPECT_EQ(BB.PictureId1, Case.BeamPicture);
        EXPECT_EQ(BB.NameId2, 117);
        EXPECT_EQ(BB.PictureId2, 344);
        EXPECT_EQ(SB.NameId1, Case.SupportName);
        EXPECT_EQ(SB.PictureId1, Case.SupportPicture);
        EXPECT_EQ(SB.NameId2, 117);
        EXPECT_EQ(SB.PictureId2, 352);
    }
}

// The connecting element at its bolts in both codes: block tearing toward the free edge (the
// plate's far edge, the angle's toe, the stiffener's outer edge), the EN checks of the fin plate
// and the angle legs as members in shear and bending, the beam web's net shear, and the PN-90
// gross-section shear that joined its net-section check.
#include "ModelFixture.h"

#include "RatioMarks.h"
#include "SteelMaterial.h"

#include <cmath>
#include <functional>
#include <numeric>
#include <string>

namespace
{

class QuorlinPlateChecks : public TModelFixture
{
};

// Beam IPE270, column IPE360, no notch, M20 (d0 22 in both codes), V in kN; Edit runs before
// the geometry is derived.
void Prepare(TBeamToGirderColumn& C, uint8_t Code, uint8_t Position, double VkN)
{
    C.ConnectionType = Code;
    C.SupportPosition = Position;
    C.Category = 0;
    C.Notch->TopDepth = C.Notch->BottomDepth = C.Notch->CutLength = 0;
    SetI(*C.Beam, 270, 135, 6.6, 10.2, 15);
    SetI(*C.Support, 360, 170, 8, 12.7, 18);
    for (TBoltsGroup* G : {C.AngleSupportBolts.get(), C.AngleBeamBolts.get(), C.PlateBolts.get(),
                           C.StiffenerBolts.get()})
    {
        G->Bolt->SetDiameter(20);
        G->Bolt->SetBoltClass(15);
    }
    auto& L = LoadsOf(C);
    L.Nd = L.Nk = L.Md = L.Mk = 0;
    L.Vd = L.Vk = VkN * 1e3;
}

using TEdit = std::function<void(TBeamToGirderColumn&)>;

template <class TConn> std::unique_ptr<TConn> Make(uint8_t Code, uint8_t Position, double VkN, const TEdit& Edit)
{
    auto C = std::make_unique<TConn>();
    Prepare(*C, Code, Position, VkN);
    if constexpr (std::is_same_v<TConn, TBeamToGirderColumnEC3>)
        for (TSteelMaterial* M : C->Materials())
            M->SetGrade(28);
    if (Edit)
        Edit(*C);
    C->UpdateGeometry();
    return C;
}

// One bolt line 50 mm from the plate's free edge and 60 mm from the weld; two lines at 60
// with the same 50 to the free edge and 60 to the weld.
void OneLine(TBeamToGirderColumn& C)
{
    C.SinglePlate = true;
    C.Plate->Length = 110;
    C.Plate->Thickness = 10;
    C.PlateBolts->SetCols(1);
    C.PlateBolts->EdgeDistance = 50;
}
void TwoLines(TBeamToGirderColumn& C)
{
    OneLine(C);
    C.Plate->Length = 170;
    C.PlateBolts->SetCols(2);
    C.PlateBolts->ColumnSpacing = 60;
}
// L80x80x10 angles with e2 = 35 to the toe (45 to the heel), one bolt column each side.
void Angles(TBeamToGirderColumn& C)
{
    C.SingleAngle = true;
    for (TBoltsGroup* G : {C.AngleSupportBolts.get(), C.AngleBeamBolts.get()})
    {
        G->SetCols(1);
        G->EdgeDistance = 35;
    }
}
// A stiffener 100 long, 10 thick: its bolts at gap 20 + e2 35 = 55 from the girder web, so
// 100 - 55 = 45 from its free edge.
void Stiffener(TBeamToGirderColumn& C)
{
    C.Gap = 20;
    C.Stiffener->Length = 100;
    C.Stiffener->Thickness = 10;
    C.StiffenerBolts->SetCols(1);
    C.StiffenerBolts->EdgeDistance = 35;
}

} // namespace

// The tension face of each torn block, d0 22, t 10 (the beam web 6.6), V > 0 (EN 1993-1-8 3.10.2
// and Figure 3.8: A_nt = t*(e2 + (n2 - 1)*p2 - (n2 - 0.5)*d0), e2 toward the edge that can tear
// free). Toward the weld or the heel, as both codes had it, every value but the beam web's would
// be larger: 490, 870, 340, 340, 440.
TEST_F(QuorlinPlateChecks, BlockTearingTowardTheFreeEdgeInBothCodes)
{
    enum class TRecord { Element, Support, Web };
    struct TCase
    {
        const char* Name;
        uint8_t Code, Position;
        TEdit Edit;
        TRecord Record;
        double w_t, A_nt;
    };
    const TCase Cases[] = {
        // 10*(50 - 0.5*22) = 390
        {"plate, one line", 0, spColumnFlange, OneLine, TRecord::Element, 50, 390},
        // 10*(50 + 60 - 1.5*22) = 770
        {"plate, two lines", 0, spColumnFlange, TwoLines, TRecord::Element, 110, 770},
        // beam-side angle leg: 10*(35 - 11) = 240
        {"beam angle leg", 1, spColumnFlange, Angles, TRecord::Element, 35, 240},
        // support leg (the EN calculation only tears it): 10*(35 - 11) = 240
        {"support angle leg", 1, spColumnFlange, Angles, TRecord::Support, 35, 240},
        // stiffener: 10*(45 - 11) = 340
        {"stiffener", 2, spGirderWeb, Stiffener, TRecord::Element, 45, 340},
        // the beam web toward the beam end, unchanged: 110 - 50 - gap 20 = 40, 6.6*(40 - 11) = 191.4
        {"beam web at one plate line", 0, spColumnFlange,
         [](TBeamToGirderColumn& C) {
             OneLine(C);
             C.Gap = 20;
         },
         TRecord::Web, 40, 191.4},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto EN = Make<TBeamToGirderColumnEC3>(Case.Code, Case.Position, 100, Case.Edit);
        EN->Calculate();
        const auto& RE = *EN->Results;
        const TResultsProfileWithHoles& E = Case.Record == TRecord::Element   ? RE.BeamBlockTearingResults()
                                            : Case.Record == TRecord::Support ? RE.SupportBlockTearingResults()
                                                                              : RE.WebBlockTearingResults();
        EXPECT_NEAR(E.w_t, Case.w_t, 1e-9) << "EN";
        EXPECT_NEAR(E.A_nt, Case.A_nt, 1e-9) << "EN";
        if (Case.Record == TRecord::Support)
            continue;
        auto PN = Make<TBeamToGirderColumnPN90>(Case.Code, Case.Position, 100, Case.Edit);
        PN->Calculate();
        const auto& RP = *PN->Results;
        const TResultsProfileWithHoles& P =
            Case.Record == TRecord::Element ? RP.BeamBlockTearingResults() : RP.WebBlockTearingResults();
        EXPECT_NEAR(P.w_t, Case.w_t, 1e-9) << "PN-90";
        EXPECT_NEAR(P.A_nt, Case.A_nt, 1e-9) << "PN-90";
    }
}

// The fin plate of the SCI/CTICM worked example entered as a whole joint (h_p 360, t_p 10,
// S275 with f_u 430, 5 rows at 70 from e1 40 by 2 lines at 60 with e2 50 to the free edge and
// 50 to the weld, M20 8.8, d0 22, V_Ed 350 kN, gamma_M0 1.0, gamma_M2 1.25):
// - V_Rd,g = (360*10/1.27)*275/sqrt(3) = 450059 N, 350/450.06 = 0.77768;
// - V_Rd,n = 10*(360 - 5*22)*430/(sqrt(3)*1.25) = 496521 N, 0.70491;
// - block tearing w_t = 50 + 60 = 110 either way, h_v = 40 + 4*70 = 320: A_nt 770, A_nv 2210,
//   V_eff,2,Rd = 0.5*430*770/1.25 + 275/sqrt(3)*2210 = 483324 N;
// - z = 160 - (30 + 50) = 80, 2.73*80 = 218.4 <= 360: no bending check.
// The gross shear is the largest ratio of the joint; before, the joint showed a smaller one.
TEST_F(QuorlinPlateChecks, WorkedFinPlateAsAWholeJoint)
{
    auto C = Make<TBeamToGirderColumnEC3>(0, spColumnFlange, 350, [](TBeamToGirderColumn& X) {
        SetI(*X.Beam, 500, 200, 10.2, 16, 21);
        SetI(*X.Support, 260, 260, 10, 17.5, 24);
        for (TSteelMaterial* M : X.Materials())
            M->SetGrade(29); // S 275
        X.SinglePlate = true;
        X.Plate->Height = 360;
        X.Plate->Thickness = 10;
        X.Plate->Length = 160;
        X.PlateOffset = 50;
        auto& G = *X.PlateBolts;
        G.SetRows(5);
        G.SetCols(2);
        G.RowSpacing = 70;
        G.ColumnSpacing = 60;
        G.EndDistance = 40;
        G.EdgeDistance = 50;
        G.Bolt->ShearPart = 1;
        X.PlateSupportWeld->Kind = 0;
        X.PlateSupportWeld->Throat = 6;
    });
    C->Calculate();
    const auto& R = *C->Results;
    const auto& P = R.BeamNetResults();
    EXPECT_NEAR(P.V_Rd_g, 450.06e3, 450.06e3 * 1e-3);
    EXPECT_NEAR(P.V_Rd_n, 496.52e3, 0.1e3);
    EXPECT_NEAR(P.z, 80, 1e-9);
    EXPECT_FALSE(P.BendingChecked);
    EXPECT_NEAR(P.RatioGross, 0.7777, 1e-4);
    EXPECT_NEAR(P.RatioNet, 0.7049, 1e-4);
    const auto& T = R.BeamBlockTearingResults();
    EXPECT_NEAR(T.w_t, 110, 1e-9);
    EXPECT_NEAR(T.Veff_2_Rd, 483.3e3, 0.1e3);
    EXPECT_EQ(R.MaxRatio(), P.RatioGross);
    EXPECT_EQ(std::count(R.Ratios.begin(), R.Ratios.end(), P.RatioGross), 1);
}

// Two fin plates each take half of V_Ed, two angles each half on both sides: the default L80x80x10
// angles 130 long of S235, V = 100 kN; per angle (130*10/1.27)*235/sqrt(3) = 138882.3 N, the pair
// 2*130*10/1.27*235/sqrt(3) = 277764.6 N against the whole V: 0.36002 either way (one angle:
// 0.72003); net 10*(130 - 2*22) = 860 mm2, 142998.9 N per angle: 0.34965 (one: 0.69931).
TEST_F(QuorlinPlateChecks, SharesOfTwoPlatesAndTwoAngles)
{
    for (const bool One : {true, false})
    {
        SCOPED_TRACE(One ? "one" : "two");
        const double k = One ? 1.0 : 0.5;
        auto A = Make<TBeamToGirderColumnEC3>(1, spColumnFlange, 100, [&](TBeamToGirderColumn& X) {
            Angles(X);
            X.SingleAngle = One;
        });
        A->Calculate();
        const auto& R = *A->Results;
        for (const auto* Leg : {&R.SupportNetResults(), &R.BeamNetResults()})
        {
            EXPECT_NEAR(Leg->V_Ed, k * 1e5, 1e-6);
            EXPECT_NEAR(Leg->V_Rd_g, 138882.3, 0.1);
            EXPECT_NEAR(Leg->RatioGross, k * 0.72003, 5e-6);
            EXPECT_NEAR(Leg->RatioNet, k * 0.69931, 5e-6);
        }
        EXPECT_NEAR(2 * R.BeamNetResults().V_Rd_g, 277764.6, 0.1);
        // The largest ratio follows the share.
        const double Largest = *std::max_element(R.Ratios.begin(), R.Ratios.end());
        EXPECT_EQ(R.MaxRatio(), Largest);
        EXPECT_GE(Largest, R.BeamNetResults().MaxRatio());

        // Two plates (130 x 10, e2 35 of 80): the same numbers per plate.
        auto P = Make<TBeamToGirderColumnEC3>(0, spColumnFlange, 100,
                                              [&](TBeamToGirderColumn& X) { X.SinglePlate = One; });
        P->Calculate();
        const auto& Plate = P->Results->BeamNetResults();
        EXPECT_NEAR(Plate.V_Ed, k * 1e5, 1e-6);
        EXPECT_NEAR(Plate.RatioGross, k * 0.72003, 5e-6);
        EXPECT_NEAR(Plate.RatioNet, k * 0.69931, 5e-6);
        // The beam web carries the whole V whatever the plates: 6.6*(165 - 44) = 798.6 mm2,
        // 798.6*360/(sqrt(3)*1.25) = 132788.6 N, 0.75308.
        EXPECT_NEAR(P->Results->WebNetResults().RatioNet, 0.75308, 5e-6);
    }
}

// A short plate on a long lever gets the bending row and its ratio; the default deep one adds
// none. Plate 130 x 10, 120 long, e2 35: z = 85, 2.73*85 = 232.05 > 130; W_el = 10*130^2/6 =
// 28166.7 mm3, M_Rd = 28166.7*235 = 6.6192 kNm, M_Ed = 1e5*85 = 8.5 kNm: 1.28415, which fails
// the joint. The default plate (80 long, z = 45, 2.73*45 = 122.85 <= 130) has no bending ratio.
TEST_F(QuorlinPlateChecks, BendingOnlyWhereThePlateIsShort)
{
    auto Short = Make<TBeamToGirderColumnEC3>(0, spColumnFlange, 100, [](TBeamToGirderColumn& X) {
        X.SinglePlate = true;
        X.Plate->Length = 120;
    });
    Short->Calculate();
    const auto& S = Short->Results->BeamNetResults();
    EXPECT_TRUE(S.BendingChecked);
    EXPECT_NEAR(S.z, 85, 1e-9);
    EXPECT_NEAR(S.M_Ed, 8.5e6, 1e-3);
    EXPECT_NEAR(S.M_Rd, 6.61917e6, 10);
    EXPECT_NEAR(S.RatioM, 1.28415, 5e-6);
    const auto& List = Short->Results->Ratios;
    EXPECT_EQ(std::count(List.begin(), List.end(), S.RatioM), 1);
    EXPECT_FALSE(IsPassedRatio(Short->Results->MaxRatio()));

    auto Deep = Make<TBeamToGirderColumnEC3>(0, spColumnFlange, 100,
                                             [](TBeamToGirderColumn& X) { X.SinglePlate = true; });
    Deep->Calculate();
    const auto& D = Deep->Results->BeamNetResults();
    EXPECT_FALSE(D.BendingChecked);
    EXPECT_EQ(D.RatioM, 0.0);
    EXPECT_EQ(D.M_Rd, 0.0);
}

// PN-90 had the net section of the plate, the stiffener, both angle legs and the beam web
// (tension with bending, shear with psi_ov, the reduced stress); the gross section in shear now
// joins it: V_R = 0.58*A_v*f_d. Default fin plate 130 x 10 of St3S (f_d 215), V = 100 kN on one
// plate: 0.58*1300*215 = 162110 N, 1e5/162110 = 0.616865, in the list after the net section's.
TEST_F(QuorlinPlateChecks, GrossShearOfThePN90NetSection)
{
    auto C = Make<TBeamToGirderColumnPN90>(0, spColumnFlange, 100, [](TBeamToGirderColumn& X) {
        X.SinglePlate = true;
        X.Plate->Height = 130;
        X.Plate->Thickness = 10;
        dynamic_cast<TSteelMaterialPN90&>(*X.Plate->Material).Fd = 215;
    });
    C->Calculate();
    const auto& N = C->Results->BeamNetResults();
    EXPECT_NEAR(N.V_R, 162110, 1e-6);
    EXPECT_NEAR(N.RatioV, 0.616865, 5e-6);
    EXPECT_LE(N.RatioV, N.RatioTau); // psi_ov <= 1: the net shear is never the smaller
    EXPECT_EQ(N.MaxRatio(), GoverningOf({N.Ratio, N.RatioTau, N.RatioZe, N.RatioV}));
}

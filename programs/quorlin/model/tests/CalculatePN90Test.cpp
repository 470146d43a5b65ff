// The PN-90 calculation of the beam-to-girder/column connection: preparation, the web
// connection, cover plates, beam web, notched end and column web, the ratio list and the
// refusal of input that cannot be calculated.
#include "ModelFixture.h"

#include <cmath>
#include <functional>
#include <vector>

namespace
{

class QuorlinCalculatePN90 : public TModelFixture
{
};

double& FdOf(const std::unique_ptr<TSteelMaterial>& M) { return dynamic_cast<TSteelMaterialPN90&>(*M).Fd; }

// A Quorlin connection as the main window calculates it: the notch zeroed, the loads given
// (kN and kNm), the geometry derived.
std::unique_ptr<TBeamToGirderColumnPN90> Make(uint8_t Code, uint8_t Position, double NkN, double VkN, double MkNm,
                                              const std::function<void(TBeamToGirderColumnPN90&)>& Edit = {})
{
    auto C = std::make_unique<TBeamToGirderColumnPN90>();
    C->ConnectionType = Code;
    C->SupportPosition = Position;
    C->Notch->TopDepth = C->Notch->BottomDepth = C->Notch->CutLength = 0;
    auto& L = LoadsOf(*C);
    L.Nd = L.Nk = NkN * 1e3;
    L.Vd = L.Vk = VkN * 1e3;
    L.Md = L.Mk = MkNm * 1e6;
    if (Edit)
        Edit(*C);
    C->UpdateGeometry();
    return C;
}

} // namespace

// IPE270, N = 100 kN: A = 2*135*10.2 + 249.6*6.6 + (4 - pi)*15^2 = 4594.50; A_web = 249.6*6.6
// + 193.14 = 1840.50; A_flange = (4594.50 - 1840.50)/2 = 1377.00; N_web = 1e5*1840.5/4594.5.
TEST_F(QuorlinCalculatePN90, PreparationSharesOfTheAxialForce)
{
    auto C = Make(1, spColumnFlange, 100, 100, 0);
    C->Calculate();
    const auto& CV = C->Results->ConnectionValues;
    EXPECT_NEAR(C->Beam->SectionArea(), 4594.50, 0.01);
    EXPECT_NEAR(CV.A_web, 1840.50, 0.01);
    EXPECT_NEAR(CV.A_flange, 1377.00, 0.01);
    EXPECT_NEAR(CV.N_web, 40058.8, 0.1);
    EXPECT_NEAR(CV.N_flange, 29970.6, 0.1);
    EXPECT_NEAR(CV.N_web_ser, 40058.8, 0.1);
    EXPECT_DOUBLE_EQ(CV.V, 1e5);
}

// Pair of L80x80x10, position 3, V = 100 kN, M20 4.6 (Rm 400, Re 240, As 245).
TEST_F(QuorlinCalculatePN90, SupportLegTensionAndNetSectionMoments)
{
    struct TCase
    {
        bool Single;
        double BeamLegNetM, SupportLegNetM;
    };
    // Beam-leg M_0 = V*e_0 = 1e5*50.1; one leg takes f*M_0. Support-leg M_0 = f*V*48.3 is
    // already one leg's share and enters its net section whole.
    const TCase Cases[] = {{false, 2505000, 2415000}, {true, 5010000, 4830000}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Single ? "single" : "pair");
        auto C = Make(1, spColumnFlange, 0, 100, 0, [&](TBeamToGirderColumnPN90& X) {
            X.SingleAngle = Case.Single;
            for (TBoltsGroup* G : {X.AngleSupportBolts.get(), X.AngleBeamBolts.get()})
            {
                G->Bolt->SetDiameter(20);
                G->Bolt->StressArea();
            }
        });
        C->Calculate();
        const auto& R = *C->Results;
        ASSERT_NEAR(C->Eccentricity, 50.1, 1e-9);
        ASSERT_NEAR(C->SupportBoltsEccentricity, 48.3, 1e-9);
        const double f = Case.Single ? 1 : 0.5;
        EXPECT_NEAR(R.BeamBoltsResults().M_0, 5010000, 1e-6);
        EXPECT_NEAR(R.SupportBoltsResults().M_0, f * 100000 * 48.3, 1e-6);
        EXPECT_NEAR(R.BeamNetResults().W * R.BeamNetResults().sigma_M, Case.BeamLegNetM, 1e-3);
        EXPECT_NEAR(R.SupportNetResults().W * R.SupportNetResults().sigma_M, Case.SupportLegNetM, 1e-3);
        if (!Case.Single)
        {
            // M_0t = 0.5*1e5*50.1; S_t = 2505000*95/(35^2 + 95^2); S_Rt = min(0.65*400*245,
            // 0.85*240*245) = 49980.
            const auto& SB = R.SupportBoltsResults();
            EXPECT_NEAR(SB.M_0t, 2505000, 1e-6);
            EXPECT_NEAR(SB.z_max, 95, 1e-12);
            EXPECT_NEAR(SB.SumZ2, 35 * 35 + 95 * 95, 1e-9);
            EXPECT_NEAR(SB.S_t, 23217.1, 0.1);
            EXPECT_NEAR(SB.RatioT, 23217.1 / 49980, 1e-5);
        }
    }
}

// Pair of fin plates at position 3, V = 100 kN, M = 10 kNm, e_0 = Eccentricity.
TEST_F(QuorlinCalculatePN90, FinPlateMomentsByCode)
{
    for (uint8_t Code : {uint8_t(0), uint8_t(10)})
    {
        SCOPED_TRACE(int(Code));
        auto C = Make(Code, spColumnFlange, 20, 100, 10);
        C->Calculate();
        const auto& R = *C->Results;
        const double e0 = C->Eccentricity;
        const double M0 = 1e5 * e0 + (Code == 0 ? 1e7 : 0);
        EXPECT_NEAR(R.BeamBoltsResults().M_0, M0, 1e-6);
        EXPECT_NEAR(R.BeamNetResults().W * R.BeamNetResults().sigma_M, 0.5 * M0, 1e-3);
        // The support weld takes a quarter of M + V*e_0 for both codes (M kept for code 10).
        EXPECT_NEAR(R.SupportWeldResults().M_0, 0.25 * (1e7 + 1e5 * e0), 1e-6);
    }
}

// Code 10, position 3, HEB200 column (fd 215), cover t 10, throat 5, IPE270, M = 50 kNm:
// c = sqrt(2)*5 + 10 = 17.071; P_Rf = ((2*18 + 9)*c + 7*15^2)*215 = 503787.6;
// c_0 = 5*(15 + 18) + c = 182.071; P_Rw = c_0*9*1.0*215 = 352307.5; P = 5e7/270 = 185185.2.
TEST_F(QuorlinCalculatePN90, ColumnWebUnderCoverPlateForces)
{
    struct TCase
    {
        bool UpperStiffener, LowerStiffener;
    };
    for (const TCase& Case : {TCase{false, false}, TCase{true, false}, TCase{true, true}})
    {
        auto C = Make(10, spColumnFlange, 0, 0, 50, [&](TBeamToGirderColumnPN90& X) {
            SetI(*X.Support, 200, 200, 9, 15, 18);
            FdOf(X.Support->Material) = 215;
            X.UpperCoverPlate->Thickness = X.LowerCoverPlate->Thickness = 10;
            X.UpperCoverSupportWeld->Throat = X.LowerCoverSupportWeld->Throat = 5;
            X.UpperWebStiffener = Case.UpperStiffener;
            X.LowerWebStiffener = Case.LowerStiffener;
        });
        C->Calculate();
        const auto& U = C->Results->UpperColumnWebResults();
        const auto& L = C->Results->LowerColumnWebResults();
        for (const auto* W : {&U, &L})
        {
            const bool Checked = W == &U ? !Case.UpperStiffener : !Case.LowerStiffener;
            if (!Checked)
            {
                EXPECT_EQ(*W, TResultsProfileWebPN90{});
                continue;
            }
            EXPECT_NEAR(W->c, 17.0711, 1e-4);
            EXPECT_NEAR(W->P_Rf, 503787.6, 0.1);
            EXPECT_NEAR(W->P_Rw, 352307.5, 0.1);
            EXPECT_DOUBLE_EQ(W->Eta_c, 1.0);
            EXPECT_NEAR(W->RatioF, 0.36759, 1e-5);
            EXPECT_NEAR(W->RatioW, 0.52564, 1e-5);
        }
        if (!Case.UpperStiffener)
        {
            EXPECT_NEAR(U.P, 185185.185, 1e-3);
        }
        if (!Case.LowerStiffener)
        {
            EXPECT_NEAR(L.P, -185185.185, 1e-3);
        }
    }
}

// Code 10, N = 100 kN, M = 50 kNm: F_upper = 185185.2 + 29970.6, F_lower = 29970.6 - 185185.2.
TEST_F(QuorlinCalculatePN90, CoverPlateForcesAndLowerFlange)
{
    auto C = Make(10, spColumnFlange, 100, 50, 50);
    C->Calculate();
    const auto& R = *C->Results;
    EXPECT_NEAR(R.UpperCoverNetResults().sigma * R.UpperCoverNetResults().A_t, 215155.8, 0.1);
    EXPECT_GT(R.LowerCoverNetResults().MaxRatio(), 0);
    EXPECT_GT(R.LowerCoverBoltsResults().Ratio, 0);
    EXPECT_LT(R.LowerCoverBoltsResults().Ratio, R.UpperCoverBoltsResults().Ratio);

    // A welded I beam with a wider, thicker lower flange: the lower distance 3 and the bearing
    // thickness come from that flange.
    auto W = Make(10, spColumnFlange, 100, 50, 50, [](TBeamToGirderColumnPN90& X) {
        X.Beam->FlangeWidth2 = 200;
        X.Beam->FlangeThickness2 = 15;
    });
    W->Calculate();
    const auto& G = *W->LowerCoverBolts;
    EXPECT_NEAR(W->Results->LowerCoverBoltsResults().Distances[2],
                (200 - G.EdgeDistance) / 2 - (G.Cols - 1) * G.ColumnSpacing, 1e-9);
    EXPECT_NEAR(W->Results->UpperCoverBoltsResults().Distances[2],
                (135 - G.EdgeDistance) / 2 - (G.Cols - 1) * G.ColumnSpacing, 1e-9);
}

namespace
{
// Independent oracle: a section of rectangles (width, height, bottom level) about its centroid.
struct TRect
{
    double b, t, z;
};
void Oracle(const std::vector<TRect>& Rs, double& A, double& y, double& I, double& Top)
{
    A = 0;
    double S = 0;
    Top = 0;
    for (const auto& R : Rs)
    {
        A += R.b * R.t;
        S += R.b * R.t * (R.z + R.t / 2);
        Top = std::max(Top, R.z + R.t);
    }
    y = S / A;
    I = 0;
    for (const auto& R : Rs)
        I += R.b * R.t * R.t * R.t / 12 + R.b * R.t * std::pow(R.z + R.t / 2 - y, 2);
}
} // namespace

TEST_F(QuorlinCalculatePN90, NotchedSectionsAgreeWithTheOracle)
{
    TBeamToGirderColumnPN90 C;
    struct TCase
    {
        const char* Name;
        double h, b, tw, tf, r, c1, c2;
        uint8_t Family;
        std::vector<TRect> Rects; // the remaining section from its lowest fibre
    };
    const TCase Cases[] = {
        // IPE270, c1 30: web 229.8 on the 10.2 bottom flange.
        {"IPE270 c1 30", 270, 135, 6.6, 10.2, 15, 30, 0, 0, {{135, 10.2, 0}, {6.6, 229.8, 10.2}}},
        // HEB300, c1 220: web 61 on the 19 bottom flange; the centroid lies in the flange.
        {"HEB300 c1 220", 300, 300, 11, 19, 27, 220, 0, 0, {{300, 19, 0}, {11, 61, 19}}},
        // IPE270, c2 30: the top flange remains above a web of 229.8.
        {"IPE270 c2 30", 270, 135, 6.6, 10.2, 15, 0, 30, 0, {{6.6, 229.8, 0}, {135, 10.2, 229.8}}},
        // IPE270, c1 5 c2 4: both flanges thinned.
        {"IPE270 c1 5 c2 4", 270, 135, 6.6, 10.2, 15, 5, 4, 0, {{135, 6.2, 0}, {6.6, 249.6, 6.2}, {135, 5.2, 255.8}}},
        // Both flanges cut away: a web of 220.
        {"IPE270 c1 30 c2 20", 270, 135, 6.6, 10.2, 15, 30, 20, 0, {{6.6, 220, 0}}},
        // A T section (family 3) keeps the web down to its bottom: h - c1.
        {"T c1 30", 270, 135, 6.6, 10.2, 15, 30, 20, 3, {{6.6, 240, 0}}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TProfile& B = *C.Beam;
        SetI(B, Case.h, Case.b, Case.tw, Case.tf, Case.r);
        B.Family = Case.Family;
        double A0, y0, I0, Top0;
        Oracle(Case.Rects, A0, y0, I0, Top0);
        const double W0 = I0 / std::max(y0, Top0 - y0);
        double A = 0, W = 0;
        C.NotchedSectionProperties(B, A, Case.c1, Case.c2, W);
        EXPECT_NEAR(A, A0, 1e-9);
        EXPECT_NEAR(W, W0, 1e-6 * W0);
        EXPECT_GT(W, 0);
        TResultsProfileWithCutsPN90 R;
        R.ClearValues();
        C.CheckNotchedEnd(B, R, 0, 1000, 1e6, Case.c1, Case.c2);
        if (Case.Family != 3)
        {
            EXPECT_NEAR(R.A, A, 1e-9);
            EXPECT_NEAR(R.W_y, W, 1e-6 * W);
            EXPECT_NEAR(R.W_1, I0 / y0, 1e-6 * W);
            EXPECT_NEAR(R.W_2, I0 / (Top0 - y0), 1e-6 * W);
            EXPECT_GT(R.W_1, 0);
        }
    }
    // The figures of the text for IPE270 c1 30.
    SetI(*C.Beam, 270, 135, 6.6, 10.2, 15);
    C.Beam->Family = 0;
    TResultsProfileWithCutsPN90 R;
    R.ClearValues();
    C.CheckNotchedEnd(*C.Beam, R, 0, 1000, 1e6, 30, 0);
    EXPECT_NEAR(R.A, 2893.68, 0.01);
    EXPECT_NEAR(R.I_y, 1.707932e7, 50);
    EXPECT_NEAR(R.W_2, 99296, 1);
    EXPECT_NEAR(R.W_1, 251180, 1);
    // HEB300 c1 220: W_1 = I/13.713 > 0, W_y = I/(80 - 13.713).
    SetI(*C.Beam, 300, 300, 11, 19, 27);
    R.ClearValues();
    C.CheckNotchedEnd(*C.Beam, R, 0, 1000, 1e6, 220, 0);
    EXPECT_NEAR(R.W_1, 97724, 1);
    EXPECT_NEAR(R.W_y, 20216, 1);
}

// Case 1, IPE270 with c1 30 and c2 20: h_w 220, V_R = 0.9*0.58*215*1452 = 162958; h_w/tw = 33.3
// > 15: web class 4, Lambda = 33.33/70 = 0.476, phi_pv = 1.
TEST_F(QuorlinCalculatePN90, NotchedEndShearAndSigns)
{
    TBeamToGirderColumnPN90 C;
    SetI(*C.Beam, 270, 135, 6.6, 10.2, 15);
    FdOf(C.Beam->Material) = 215;
    TResultsProfileWithCutsPN90 R;
    R.ClearValues();
    C.CheckNotchedEnd(*C.Beam, R, 0, 50000, 0, 30, 20);
    EXPECT_NEAR(R.V_R, 162957.96, 1e-6);
    EXPECT_EQ(R.WebClass, 4);
    EXPECT_NEAR(R.Lambda_p, 220 / 6.6 / 70, 1e-9);
    EXPECT_DOUBLE_EQ(R.Phi_pv, 1);
    EXPECT_DOUBLE_EQ(R.Phi_p, 0);

    // The same end under M = 10 kNm is slender in bending as well (psi' = 0, kappa 2.2):
    // Lambda_p then keeps 33.33*2.2/56 = 1.30952, phi_p = 0.8*1.30952^-1.6 = 0.51965, while the
    // shear resistance stays on the shear slenderness 0.476 (phi_pv 1, not 1/1.30952 = 0.764).
    C.CheckNotchedEnd(*C.Beam, R, 0, 50000, 1e7, 30, 20);
    EXPECT_NEAR(R.Lambda_p, 220 / 6.6 * 2.2 / 56, 1e-9);
    EXPECT_NEAR(R.Phi_p, 0.51965, 1e-5);
    EXPECT_DOUBLE_EQ(R.Phi_pv, 1);
    EXPECT_NEAR(R.V_R, 162957.96, 1e-6);
    // Called again on the same record without the moment, no bending value is left behind.
    C.CheckNotchedEnd(*C.Beam, R, 0, 50000, 0, 30, 20);
    EXPECT_NEAR(R.Lambda_p, 220 / 6.6 / 70, 1e-9);
    EXPECT_DOUBLE_EQ(R.Phi_p, 0);

    // N = M = 0: both classes stay 1 and nothing is NaN.
    R.ClearValues();
    C.CheckNotchedEnd(*C.Beam, R, 0, 50000, 0, 30, 0);
    EXPECT_EQ(R.NotchClass, 1);
    for (double X : {R.A, R.W_1, R.W_2, R.W_y, R.W_pl, R.M_R, R.M_RV, R.V_R, R.RatioV, R.RatioM, R.RatioVM})
        EXPECT_TRUE(std::isfinite(X));

    // The sign of V does not change the ratios.
    TResultsProfileWithCutsPN90 Up, Down;
    Up.ClearValues();
    Down.ClearValues();
    C.CheckNotchedEnd(*C.Beam, Up, 20000, 0.7 * 0.58 * 215 * 229.8 * 6.6, 1e7, 30, 0);
    C.CheckNotchedEnd(*C.Beam, Down, 20000, -0.7 * 0.58 * 215 * 229.8 * 6.6, 1e7, 30, 0);
    EXPECT_DOUBLE_EQ(Up.MaxRatio(), Down.MaxRatio());
    EXPECT_DOUBLE_EQ(Up.M_RV, Down.M_RV);
    EXPECT_DOUBLE_EQ(Up.RatioVN, Down.RatioVN);
    EXPECT_LT(Up.M_RV, Up.M_R);

    // An axial force at the tension resistance leaves no shear resistance.
    R.ClearValues();
    EXPECT_TRUE(C.CheckNotchedEnd(*C.Beam, R, 1e7, 1000, 0, 30, 0));
    EXPECT_DOUBLE_EQ(R.RatioVN, 1.0000001);
    EXPECT_DOUBLE_EQ(R.V_RN, 0);
}

TEST_F(QuorlinCalculatePN90, PlasticModulusOfStackedRectangles)
{
    TBeamToGirderColumnPN90 C;
    // IPE270 without fillets: 2*(6.6*124.8^2/2 + 135*10.2*129.9).
    EXPECT_NEAR(C.PlasticModulus(135, 10.2, 135, 10.2, 249.6, 6.6), 460539.9, 0.1);
    // Bottom 300x20 outweighs web 10x100 + top 100x10: z = 8000/600 = 13.333;
    // 300*13.333^2/2 + 300*6.667^2/2 + 1000*(56.667) + 1000*(111.667) = 201666.7.
    EXPECT_NEAR(C.PlasticModulus(100, 10, 300, 20, 100, 10), 201666.7, 0.1);
    // The same turned upside down.
    EXPECT_NEAR(C.PlasticModulus(300, 20, 100, 10, 100, 10), 201666.7, 0.1);
}

// d_p 40: rows at 75 and 135 on IPE270. The torn block of the web runs to the top row's
// level from above (135) or from the top row to the bottom edge under uplift (270 - 75).
TEST_F(QuorlinCalculatePN90, BeamWebBlockTearingBothSigns)
{
    for (double V : {50.0, -50.0})
    {
        auto C = Make(0, spColumnFlange, 0, V, 0, [](TBeamToGirderColumnPN90& X) { X.PlateOffset = 40; });
        ASSERT_NEAR(C->FirstRowLevel, 75, 1e-9);
        C->Calculate();
        EXPECT_NEAR(C->Results->WebBlockTearingResults().h_v, V > 0 ? 135 : 195, 1e-9);
    }
}

// A single welded angle leg on the support with a 2 mm throat and V = 150 kN fails, and the
// list shows it.
TEST_F(QuorlinCalculatePN90, WeldedSupportLegsEnterTheList)
{
    auto C = Make(1, spColumnFlange, 0, 150, 0, [](TBeamToGirderColumnPN90& X) {
        X.SingleAngle = true;
        X.AngleSupportWelded = true;
        X.AngleSupportWeld->Throat = 2;
    });
    C->Calculate();
    const auto& SW = C->Results->SupportWeldResults();
    EXPECT_GT(C->Results->MaxRatio(), 1);
    EXPECT_DOUBLE_EQ(C->Results->Ratios.front(), std::max({SW.Ratio, SW.RatioEq, SW.RatioPerp}));
    EXPECT_NEAR(SW.M_0, 150000 * C->SupportWeldsEccentricity, 1e-6);

    // An S235 angle on a stronger column: the equivalent stress is measured against 215, with the
    // weld factor chi = 0.7 of that strength (f_d <= 255 MPa).
    auto D = Make(1, spColumnFlange, 0, 150, 0, [](TBeamToGirderColumnPN90& X) {
        X.AngleSupportWelded = true;
        FdOf(X.Angle->Material) = 215;
        FdOf(X.Support->Material) = 305;
        FdOf(X.Beam->Material) = 305;
    });
    D->Calculate();
    const auto& DW = D->Results->SupportWeldResults();
    EXPECT_DOUBLE_EQ(DW.Chi, 0.7);
    EXPECT_NEAR(DW.RatioEq, 0.7 * DW.sigma_eq / 215, 1e-12);
    // The report prints |sigma_perp| <= fd for this weld: its ratio is stored and counted.
    EXPECT_GT(DW.RatioPerp, 0);
    EXPECT_NEAR(DW.RatioPerp, std::abs(DW.sigma_perp) / 215, 1e-12);
    if (D->AngleSupportWeld->IsGroup()) {
        EXPECT_EQ(DW.Method, TWeldCheckMethod::GroupWithNormal);
    }
}

// One welded L80 leg (l = 130, a = 4) on IPE270, N = 20 kN, V = +-100 kN, fd 215. By hand:
// A_s = 1160, c = 58.8276, e = 24.4724, M_0 = 2 447 241; at the corner x = c, z = 69 with I_0 =
// 4 454 258.9: tau_N = 17.241 (the group takes f*N as well), tau_V = 86.207, tau_Mx = 37.910,
// tau_Mz = 32.321; W_s = 4*130^2/6 = 11 266.7, sigma = 17.241 + 217.211 = 234.452;
// sigma_perp = (234.452 + 17.241 + 37.910)/sqrt2 = 204.780, tau_par = 118.528, sigma_eq =
// sqrt(4*204.780^2 + 3*118.528^2) = 458.134, RatioEq = chi*458.134/215 = 0.7*2.13085 = 1.49160
// (chi = 0.7 for fd <= 255). The uplift gives the same: with a signed tau_Mx it would relieve
// sigma_perp and report 0.7*1.69977.
TEST_F(QuorlinCalculatePN90, WeldedSupportLegStressesOnMagnitudes)
{
    for (const double VkN : {100.0, -100.0})
    {
        SCOPED_TRACE(VkN);
        auto C = Make(1, spColumnFlange, 20, VkN, 0, [](TBeamToGirderColumnPN90& X) {
            SetI(*X.Beam, 270, 135, 6.6, 10.2, 15);
            X.SingleAngle = true;
            X.AngleLength = 130;
            X.AngleSupportWelded = true;
            X.AngleSupportWeld->Throat = 4;
            FdOf(X.Angle->Material) = 215;
            FdOf(X.Support->Material) = 215;
        });
        ASSERT_TRUE(C->AngleSupportWeld->IsGroup());
        C->Calculate();
        const auto& SW = C->Results->SupportWeldResults();
        EXPECT_NEAR(SW.W_s, 11266.667, 1e-3);
        EXPECT_NEAR(SW.sigma, 234.452, 1e-3);
        EXPECT_NEAR(SW.sigma_perp, 204.780, 1e-3);
        EXPECT_NEAR(SW.tau_par, 118.528, 1e-3);
        EXPECT_NEAR(SW.sigma_eq, 458.134, 1e-3);
        EXPECT_NEAR(SW.RatioEq, 1.49160, 1e-5);
    }
}

TEST_F(QuorlinCalculatePN90, BearingThicknessAndDistancesOfTheSupportLegs)
{
    // Position 3: the bolts pass through the column flange; position 4 through its web, and g
    // = (270 - 6.6)/2 - 80 + 35 = 86.7 measured over the whole depth.
    auto F = Make(1, spColumnFlange, 0, 100, 0);
    F->Calculate();
    auto W = Make(1, spColumnWeb, 0, 100, 0);
    W->Calculate();
    EXPECT_NEAR(W->Results->SupportBoltsResults().MinA1Element1(), 86.7, 1e-9);
    EXPECT_EQ(W->Results->SupportBoltsResults().NameId1, 121);
    EXPECT_EQ(F->Results->SupportBoltsResults().NameId1, 120);
    // Same support section (IPE270: tf 10.2, tw 6.6): the bearing resistance scales with t1.
    const auto& SF = F->Results->SupportBoltsResults();
    const auto& SWb = W->Results->SupportBoltsResults();
    EXPECT_NEAR(SF.S_Rb1 / SF.Alpha_b1, 10.2 / 6.6 * (SWb.S_Rb1 / SWb.Alpha_b1), 1e-6);
}

TEST_F(QuorlinCalculatePN90, WeldedStiffenerCode3TakesTheWebLever)
{
    auto Two = Make(2, spGirderWeb, 0, 100, 0, [](TBeamToGirderColumnPN90& X) { X.StiffenerWelded = true; });
    auto Three = Make(3, spGirderWeb, 0, 100, 0, [](TBeamToGirderColumnPN90& X) { X.StiffenerWelded = true; });
    Two->Calculate();
    Three->Calculate();
    // e = tw(support)/2 + s + b - c_w for both codes, not b(support)/2 + s + b - c_w.
    for (auto* C : {Two.get(), Three.get()})
    {
        const TFilletWeld& W = *C->StiffenerWeld;
        EXPECT_DOUBLE_EQ(C->Results->BeamWeldResults().e,
                         C->Support->WebThickness / 2 + C->Gap + W.FlangeWidth - W.WeldGroupCentroid(W.FlangeWidth));
    }
    EXPECT_FALSE(Three->Results->ConnectionValues.BoltedWeb);
}

TEST_F(QuorlinCalculatePN90, FullPinKeepsTheNetSectionMoment)
{
    auto C = Make(0, spColumnFlange, 0, 100, 0, [](TBeamToGirderColumnPN90& X) { X.PlateBolts->IsFullPinned = true; });
    C->Calculate();
    const auto& BB = C->Results->BeamBoltsResults();
    EXPECT_DOUBLE_EQ(BB.S_Mx, 0);
    EXPECT_DOUBLE_EQ(BB.S_Mz, 0);
    EXPECT_NEAR(C->Results->BeamNetResults().sigma_M * C->Results->BeamNetResults().W, 0.5 * BB.M_0, 1e-6);
    EXPECT_GT(BB.M_0, 0);
}

TEST_F(QuorlinCalculatePN90, NotchAtAGirderOnly)
{
    // A notch with depth and length at a girder adds the notched-end check and shortens e_top.
    auto G = Make(0, spGirderWeb, 0, 100, 0, [](TBeamToGirderColumnPN90& X) {
        X.Notch->TopDepth = 30;
        X.Notch->CutLength = 80;
    });
    G->Calculate();
    EXPECT_GT(G->Results->NotchedEndResults().RatioV, 0);
    EXPECT_NEAR(G->Results->BeamBoltsResults().Distances[0], G->PlateOffset + G->PlateBolts->EndDistance - 30, 1e-9);
    // The same notch without length checks nothing more.
    auto NoLength = Make(0, spGirderWeb, 0, 100, 0, [](TBeamToGirderColumnPN90& X) { X.Notch->TopDepth = 30; });
    NoLength->Calculate();
    EXPECT_EQ(NoLength->Results->Ratios.size() + 1, G->Results->Ratios.size());
    EXPECT_DOUBLE_EQ(NoLength->Results->NotchedEndResults().RatioV, 0);
}

// Every code at both column positions, the default connection, and two identical runs.
TEST_F(QuorlinCalculatePN90, EveryCodeGivesFiniteRatios)
{
    {
        TBeamToGirderColumnPN90 D;
        D.UpdateGeometry();
        D.Calculate();
        EXPECT_FALSE(D.Results->Ratios.empty());
        EXPECT_TRUE(std::isfinite(D.Results->MaxRatio()));
    }
    for (uint8_t Code : {0, 1, 10, 11})
        for (uint8_t Pos : {spColumnFlange, spColumnWeb})
        {
            SCOPED_TRACE(std::to_string(Code) + " at " + std::to_string(Pos));
            auto C = Make(Code, Pos, 20, 80, 5);
            C->Calculate();
            EXPECT_FALSE(C->Results->Ratios.empty());
            for (double Ratio : C->Results->Ratios)
                EXPECT_TRUE(std::isfinite(Ratio) && Ratio >= 0) << Ratio;
            TResultsBeamToGirderColumnPN90 First;
            First.Clear();
            const auto Ratios = C->Results->Ratios;
            C->Calculate();
            EXPECT_EQ(C->Results->Ratios, Ratios);
            // Zero loads give zero ratios.
            auto Z = Make(Code, Pos, 0, 0, 0);
            Z->Calculate();
            for (double Ratio : Z->Results->Ratios)
                EXPECT_DOUBLE_EQ(Ratio, 0);
        }
}

// The ratio list, entry by entry, from the record fields each step names.
TEST_F(QuorlinCalculatePN90, RatioListInTextOrder)
{
    using TR = TResultsBeamToGirderColumnPN90;
    struct TCase
    {
        const char* Name;
        uint8_t Code, Category;
        std::function<void(TBeamToGirderColumnPN90&)> Edit;
        std::function<std::vector<double>(const TR&)> Expected;
    };
    auto WebBolted = [](const TR& R) {
        return std::vector<double>{R.WebNetResults().MaxRatio(), R.WebBlockTearingResults().Ratio};
    };
    auto Cat = [](std::vector<double> A, const std::vector<double>& B) {
        A.insert(A.end(), B.begin(), B.end());
        return A;
    };
    auto PlateSupport = [](const TR& R) {
        const auto& W = R.SupportWeldResults();
        return std::max({W.Ratio, W.RatioPerp, W.RatioEq});
    };
    auto Covers = [](const TR& R) {
        std::vector<double> V;
        for (int S = 0; S < 2; ++S)
        {
            const auto& W = S == 0 ? R.UpperCoverSupportWeldResults() : R.LowerCoverSupportWeldResults();
            const auto& B = S == 0 ? R.UpperCoverBoltsResults() : R.LowerCoverBoltsResults();
            const auto& N = S == 0 ? R.UpperCoverNetResults() : R.LowerCoverNetResults();
            V.insert(V.end(), {std::max(W.RatioEq, W.RatioPerp), B.Ratio, N.MaxRatio()});
        }
        return V;
    };
    const std::vector<TCase> Cases = {
        {"plate bolted cat 0", 0, 0, {}, [&](const TR& R) {
             return Cat({R.BeamBoltsResults().Ratio, R.BeamNetResults().MaxRatio(), R.BeamBlockTearingResults().Ratio,
                         PlateSupport(R)}, WebBolted(R));
         }},
        {"plate bolted cat 1", 0, 1, {}, [&](const TR& R) {
             return Cat({R.BeamBoltsResults().Ratio, R.BeamBoltsResults().RatioSer, R.BeamNetResults().MaxRatio(),
                         R.BeamBlockTearingResults().Ratio, PlateSupport(R)}, WebBolted(R));
         }},
        {"plate welded", 0, 1, [](TBeamToGirderColumnPN90& X) { X.PlateWelded = true; }, [&](const TR& R) {
             const auto& W = R.BeamWeldResults();
             return std::vector<double>{std::max(W.Ratio, W.RatioEq), PlateSupport(R)};
         }},
        {"angles bolted cat 1", 1, 1, {}, [&](const TR& R) {
             const auto& S = R.SupportBoltsResults();
             return Cat({std::max(S.RatioVT, S.RatioT), std::max(S.RatioVTSer, S.RatioTSer), S.Ratio, S.RatioSer,
                         R.SupportNetResults().MaxRatio(), R.BeamBoltsResults().Ratio, R.BeamNetResults().MaxRatio(),
                         R.BeamBlockTearingResults().Ratio}, WebBolted(R));
         }},
        {"angles welded", 1, 0, [](TBeamToGirderColumnPN90& X) { X.AngleSupportWelded = X.AngleBeamWelded = true; },
         [&](const TR& R) {
             const auto& S = R.SupportWeldResults();
             return std::vector<double>{std::max({S.Ratio, S.RatioEq, S.RatioPerp}), R.BeamWeldResults().Ratio};
         }},
        {"plate with covers", 10, 0, {}, [&](const TR& R) {
             auto V = Cat({R.BeamBoltsResults().Ratio, R.BeamNetResults().MaxRatio(), R.BeamBlockTearingResults().Ratio,
                           PlateSupport(R)}, Covers(R));
             V = Cat(V, WebBolted(R));
             for (const auto* W : {&R.UpperColumnWebResults(), &R.LowerColumnWebResults()})
                 V.push_back(std::max(W->RatioF, W->RatioW));
             return V;
         }},
        {"stiffener bolted cat 1", 2, 1, [](TBeamToGirderColumnPN90& X) { X.SupportPosition = spGirderWeb; },
         [&](const TR& R) {
             return Cat({R.BeamBoltsResults().Ratio, R.BeamBoltsResults().RatioSer, R.BeamNetResults().MaxRatio(),
                         R.BeamBlockTearingResults().Ratio}, WebBolted(R));
         }},
        {"angles with welded covers", 11, 0,
         [](TBeamToGirderColumnPN90& X) { X.UpperCoverWelded = X.LowerCoverWelded = true; X.AngleBeamWelded = true; },
         [&](const TR& R) {
             const auto& S = R.SupportBoltsResults();
             std::vector<double> V{std::max(S.RatioVT, S.RatioT), S.Ratio, R.SupportNetResults().MaxRatio(),
                                   R.BeamWeldResults().Ratio};
             for (int Side = 0; Side < 2; ++Side)
             {
                 const auto& W = Side == 0 ? R.UpperCoverSupportWeldResults() : R.LowerCoverSupportWeldResults();
                 const auto& B = Side == 0 ? R.UpperCoverBeamWeldResults() : R.LowerCoverBeamWeldResults();
                 V.insert(V.end(), {std::max(W.RatioEq, W.RatioPerp), B.Ratio});
             }
             for (const auto* W : {&R.UpperColumnWebResults(), &R.LowerColumnWebResults()})
                 V.push_back(std::max(W->RatioF, W->RatioW));
             return V;
         }},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto C = Make(Case.Code, spColumnFlange, 20, 80, 5, [&](TBeamToGirderColumnPN90& X) {
            X.Category = Case.Category;
            if (Case.Edit)
                Case.Edit(X);
        });
        C->Calculate();
        EXPECT_EQ(C->Results->Ratios, Case.Expected(*C->Results));
    }
}

// Each problem is refused with its field named, no ratio and an unchanged model.
TEST_F(QuorlinCalculatePN90, RefusesInputThatCannotBeCalculated)
{
    struct TCase
    {
        const char* Field;
        uint8_t Code;
        std::function<void(TBeamToGirderColumnPN90&)> Break;
    };
    const TCase Cases[] = {
        {"Beam.WebThickness", 1, [](auto& X) { X.Beam->WebThickness = 0; }},
        {"Beam.Height", 1, [](auto& X) { X.Beam->Height = 20; }},
        {"Plate.Thickness", 0, [](auto& X) { X.Plate->SetPlateThickness(0); }},
        {"PlateBolts.Rows", 0, [](auto& X) { X.PlateBolts->Rows = 0; }},
        {"AngleLength", 1, [](auto& X) { X.AngleLength = 0; }},
        {"Angle.Fd", 1, [](auto& X) { FdOf(X.Angle->Material) = 0; }},
        {"Plate.Height", 0, [](auto& X) { X.Plate->Height = 20; }},
        {"Notch.TopDepth", 1, [](auto& X) { X.Notch->TopDepth = 200; X.Notch->BottomDepth = 80; X.Notch->CutLength = 50; }},
        {"PlateSupportWeld.Throat", 0, [](auto& X) { X.PlateSupportWeld->Throat = 0; }},
        {"Loads.Vd", 1, [](auto& X) { LoadsOf(X).Vd = std::nan(""); }},
        {"UpperCoverPlate.Height", 10, [](auto& X) { X.UpperCoverPlate->Height = 15; }},
        // A bolt row outside the plate (a12 = h_p 40 - (a1 35 + a 60) = -55 mm): refused with the
        // plate's field before the bolt check could refuse it as an internal distance.
        {"PlateBolts.BottomDistance", 0, [](auto& X) { X.Plate->Height = 40; }},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Field);
        auto C = Make(Case.Code, spColumnFlange, 20, 80, 5);
        C->Calculate();
        ASSERT_FALSE(C->Results->Ratios.empty());
        Case.Break(*C);
        const TBytes Before = Archived(*C);
        try
        {
            C->Calculate();
            ADD_FAILURE() << "not refused";
        }
        catch (const TCalculationInputError& E)
        {
            bool Named = false;
            for (const auto& P : E.Problems)
                Named = Named || P.Field == Case.Field;
            EXPECT_TRUE(Named) << E.what();
        }
        EXPECT_TRUE(C->Results->Ratios.empty());
        EXPECT_EQ(Archived(*C), Before);
    }
}

// A slender web in bending (case 4, top flange thinned by 1 mm, the top fibre compressed)
// takes M_R = fd*W_y*phi_p with phi_p from the bands and never above 1; no plastic factor.
TEST_F(QuorlinCalculatePN90, SlenderWebInBendingBands)
{
    struct TCase
    {
        double tw;
        double LambdaLow, LambdaHigh; // the band the case must fall into
    };
    // h_w = 1000 - 30 = 970; kappa about 0.4 under pure bending: Lambda_p = 970/tw*0.4/56,
    // 1.39 for tw 5 (band 0.8*L^-1.6) and 3.46 for tw 2 (capped at 0.8*3^-1.6 = 0.13794).
    for (const TCase& Case : {TCase{5, 1, 3}, TCase{2, 3, 5}})
    {
        SCOPED_TRACE(Case.tw);
        TBeamToGirderColumnPN90 C;
        SetI(*C.Beam, 1000, 200, Case.tw, 15, 10);
        FdOf(C.Beam->Material) = 215;
        TResultsProfileWithCutsPN90 R;
        R.ClearValues();
        C.CheckNotchedEnd(*C.Beam, R, 0, 1000, -1e8, 1, 0);
        ASSERT_GT(R.Lambda_p, Case.LambdaLow);
        ASSERT_LE(R.Lambda_p, Case.LambdaHigh);
        const double Expected = Case.LambdaHigh <= 3 ? 0.8 * std::pow(R.Lambda_p, -1.6) : 0.8 * std::pow(3.0, -1.6);
        EXPECT_NEAR(R.Phi_p, Expected, 1e-12);
        EXPECT_NEAR(R.M_R, 215 * R.W_y * R.Phi_p, 1e-6);
        EXPECT_EQ(R.NotchClass, 4);
    }
    EXPECT_NEAR(0.8 * std::pow(3.0, -1.6), 0.13794, 1e-5);
}

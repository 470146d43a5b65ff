#include "EC3Components.h"

#include "BoltRulesEC3.h"
#include "EndPlatePN90.h"
#include "Geometry.h"
#include "Section.h"
#include "Validation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace usterna::calc {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// The beam's own outline, centred on z = 0.
Polygon BeamOutline(const BeamInput& B)
{
    Polygon I;
    if (B.ProfileType == PROFILE_WELDED)
        I.WeldedI(B.hb, B.twb, B.bfb, B.tfb);
    else
        I.RolledI(B.hb, B.twb, B.bfb, B.tfb, B.rb);
    return I;
}

// ω of Table 6.3 for β = 1 (ω1), with the shear area of the column.
double ReductionOmega(double beff, double twc, double Avc)
{
    const double X = beff * twc / Avc;
    return 1 / std::sqrt(1 + 1.3 * X * X);
}

// The column and the beam at the compression and the tension flange.
struct ColumnSide
{
    double Ac = 0, Avc = 0, dc = 0;
    double s = 0; // the root of a rolled column; 0 for a welded one
};

ColumnSide ColumnAreas(const ColumnInput& C)
{
    ColumnSide S;
    const bool Rolled = C.ProfileType == PROFILE_ROLLED;
    const double r = Rolled ? C.rc : 0;
    S.s = r;
    S.Ac = 2 * C.bfc * C.tfc + (C.hc - 2 * C.tfc) * C.twc + (4 - std::numbers::pi) * r * r;
    const double hw = C.hc - 2 * C.tfc;
    // EN 1993-1-1 6.2.6(3): a rolled I its web with the fillets, not below h_w·t_w; a welded
    // one η·h_w·t_w with η = 1.
    S.Avc = Rolled ? std::max(S.Ac - 2 * C.bfc * C.tfc + (C.twc + 2 * r) * C.tfc, hw * C.twc) : hw * C.twc;
    S.dc = C.hc - 2 * (C.tfc + r);
    return S;
}

// The lever arm of a bolted joint: the mid-point of its two outermost rows in tension.
double BoltedLeverArm(const QuorlinJoint& In, double M0)
{
    const QuorlinInput& J = In.Joint;
    const double ep1 = In.Plate.ep1 + (J.ElementFlangeUpper == ELEMENT_STIFFENER ? In.StiffUp.hs : 0);
    const double ep2 = In.Plate.ep2 + (J.ElementFlangeLower == ELEMENT_STIFFENER ? In.StiffLow.hs : 0);
    ResultsBoltsPN90 Layout;
    std::vector<BoltRowPN90> Rows;
    RowLayout(M0, ep1, ep2,
              RowContext{In.Beam, In.Bolts, J.ElementFlangeUpper, J.ElementFlangeLower, In.BracketUp, In.BracketLow},
              Layout, Rows);
    if (Rows.empty() || !(Rows[0].z > 0))
        throw InputRefused("no bolt row lies on the tension side of the compression flange (lever arm z = " +
                           RefusalText(Rows.empty() ? 0 : Rows[0].z) + ")");
    return Rows.size() > 1 && Rows[1].z > 0 ? (Rows[0].z + Rows[1].z) / 2 : Rows[0].z;
}

void BoltsEC3(const QuorlinJoint& In, double V0, ComponentsResultsEC3& Out, std::vector<double>& Ratios)
{
    const BoltsInput& B = In.Bolts;
    const QuorlinInput& J = In.Joint;
    ResultsBoltsEC3& R = Out.Bolts;
    const double g2 = J.gammaM2;
    R.FtRd = ec3::TensionResistance(B.fub, B.AreaS, g2);
    const double A = B.ShearPart == PART_THREADED ? B.AreaS : std::numbers::pi * B.d * B.d / 4;
    R.FvRd = ec3::ShearResistance(ShearFactorAlphaVOfGrade(B.Grade, B.ShearPart), 1, B.fub, A, g2);

    // Bearing under the vertical shear: the rows are the lines of the force, the bolts of a
    // row lie across it.
    const bool RowOfFour = std::find(B.BoltsInRow.begin(), B.BoltsInRow.end(), 4) != B.BoltsInRow.end();
    const double p2 = RowOfFour ? std::min(B.w1, B.w2) : B.w1;
    const double p1 = B.Spacings.empty() ? 0 : *std::min_element(B.Spacings.begin(), B.Spacings.end());
    const int Across = RowOfFour ? 4 : 2;
    ResultsBoltsPN90 Edges;
    ColumnEdgeDistance(In.Plate.lp, B, In.Column, J.ColumnPosition, Edges);
    PlateEdgeDistances(In.Plate.hp, In.Plate.lp, B, Edges);

    // The column flange (or web) runs on past the bolts: no end distance, α_b from p1.
    const double tc = J.ColumnPosition == COLUMN_WEB ? In.Column.twc : In.Column.tfc;
    R.e21 = R.e22 = Edges.a21;
    R.k1Z1 = ec3::BearingK1(Edges.a21, p2, Across, B.d0);
    R.alphaZ1 = ec3::BearingAlphaB(Infinity, p1, B.Rows, B.d0, B.fub, In.Column.fuc);
    R.FbRdZ1 = ec3::BearingResistance(R.k1Z1, R.alphaZ1, In.Column.fuc, B.d, tc, g2);
    // The end plate: its end distances above and below, its edge distances at the sides.
    R.e11p = Edges.a11p;
    R.e12p = Edges.a12p;
    R.e21p = Edges.a21p;
    R.e22p = Edges.a22p;
    const double e1 = std::min(Edges.a11p, Edges.a12p), e2 = std::min(Edges.a21p, Edges.a22p);
    R.k1Z2 = ec3::BearingK1(e2, p2, Across, B.d0);
    R.alphaZ2 = ec3::BearingAlphaB(e1, p1, B.Rows, B.d0, B.fub, In.Plate.fup);
    R.FbRdZ2 = ec3::BearingResistance(R.k1Z2, R.alphaZ2, In.Plate.fup, B.d, In.Plate.tp, g2);

    const int nb = BoltCount(B);
    Out.Components.ratioBoltShear = std::abs(V0) / (nb * std::min({R.FvRd, R.FbRdZ1, R.FbRdZ2}));
    Ratios.push_back(Out.Components.ratioBoltShear);
}

} // namespace

ResultsFlangeBeamEC3 FlangeOnColumnFlangeEC3(const BeamInput& B, const ColumnInput& C)
{
    ResultsFlangeBeamEC3 Out;
    const double s = C.ProfileType == PROFILE_ROLLED ? C.rc : 0;
    Out.k = std::min(1.0, (C.tfc / B.tfb) * (C.fyc / B.fyb));
    Out.beff = std::min(B.bfb, C.twc + 2 * s + 7 * Out.k * C.tfc);
    return Out;
}

int SectionClassEC3(const BeamInput& B)
{
    const double Eps = std::sqrt(235 / B.fyb);
    const bool Rolled = B.ProfileType == PROFILE_ROLLED;
    const double r = Rolled ? B.rb : 0;
    const double Flange = (B.bfb - B.twb - 2 * r) / 2 / B.tfb;
    const double Web = (B.hb - 2 * B.tfb - 2 * r) / B.twb;
    auto Class = [&](double Slenderness, double L1, double L2, double L3) {
        return Slenderness <= L1 * Eps ? 1 : Slenderness <= L2 * Eps ? 2 : Slenderness <= L3 * Eps ? 3 : 4;
    };
    return std::max(Class(Flange, 9, 10, 14), Class(Web, 72, 83, 124));
}

double PlasticModulus(const BeamInput& Beam)
{
    const Polygon I = BeamOutline(Beam);
    const double z0 = I.CentroidZ();
    return 2 * I.ClippedAbove(z0).FirstMomentAbout(z0);
}

double ElasticModulus(const BeamInput& Beam) { return BeamOutline(Beam).Iy() / (Beam.hb / 2); }

double ShearFactorAlphaVOfGrade(SERI_BOLT_GRADE Grade, SERI_SHEAR_PART ShearPart)
{
    // The suite's property classes as the bolt objects number them; a user bolt may carry
    // 4.8 and so takes the thread's lower factor.
    uint8_t ClassIndex = 2;
    switch (Grade) {
    case GRADE_3_6: ClassIndex = 0; break;
    case GRADE_4_6: ClassIndex = 1; break;
    case GRADE_5_6: ClassIndex = 3; break;
    case GRADE_5_8: ClassIndex = 4; break;
    case GRADE_6_6: ClassIndex = 5; break;
    case GRADE_6_8: ClassIndex = 6; break;
    case GRADE_8_8: ClassIndex = 7; break;
    case GRADE_10_9: ClassIndex = 8; break;
    case GRADE_12_9: ClassIndex = 9; break;
    case GRADE_USER: ClassIndex = 2; break;
    }
    return ec3::ShearFactorAlphaV(ClassIndex, ShearPart == PART_THREADED ? 1 : 0);
}

std::vector<std::string> RefusedInputsComponentsEC3(const QuorlinJoint& In)
{
    Refusals R;
    const QuorlinInput& J = In.Joint;
    for (const auto& [Name, Value] : {std::pair<const char*, double>{"gammaM0", J.gammaM0}, {"gammaM1", J.gammaM1}})
        if (!(std::isfinite(Value) && Value > 0))
            R.Add(Name, Value, "must be above 0");
    R.Enum("ColumnPosition", J.ColumnPosition, {COLUMN_FLANGE, COLUMN_WEB});
    R.Enum("Column.ProfileType", In.Column.ProfileType, {PROFILE_ROLLED, PROFILE_WELDED});
    R.Finite({{"Ab", In.Beam.Ab}}, "Beam");
    R.Positive("Beam.fyb", In.Beam.fyb);
    R.Positive("Beam.Ab", In.Beam.Ab);
    const ColumnInput& C = In.Column;
    R.Positive("Column.fyc", C.fyc);
    ColumnRefusals(C, R);
    if (J.ColumnPosition == COLUMN_FLANGE && !(ColumnAreas(C).dc > 0))
        R.Add("Column.hc", C.hc, "must exceed 2·(tfc + rc): the web has no depth between the roots");
    if (J.TypeConnection == BOLTED_CONNECTION) {
        BoltLayoutRefusals(In.Bolts, R);
        BoltKindRefusals(In.Bolts, R);
        R.Positive("Bolts.fub", In.Bolts.fub);
        BoltedPlateRefusals(In.Plate, "Plate", R);
        R.Positive("Column.fuc", C.fuc);
    }
    return R.List;
}

void CalculateComponentsEC3(const QuorlinJoint& In, double N0, double V0, double M0, ComponentsResultsEC3& Out,
                            std::vector<double>& Ratios)
{
    const QuorlinInput& J = In.Joint;
    const BeamInput& Beam = In.Beam;
    const ColumnInput& Col = In.Column;
    ResultsComponentsEC3& K = Out.Components;
    const bool Welded = J.TypeConnection == WELDED_CONNECTION;
    const double g0 = J.gammaM0, g1 = J.gammaM1;
    const double c = CosAngle(Beam);
    const double hv = Beam.hb / c, tfv = Beam.tfb / c; // in the vertical cut
    const double af = In.Welds.Awf;

    // Which flange pushes: the lower one under M ≥ 0.
    const bool LowerCompressed = M0 >= 0;
    const SERI_FLANGE_BEAM_ELEMENT_TYPE AtCompression = LowerCompressed ? J.ElementFlangeLower : J.ElementFlangeUpper;
    if (!Welded)
        K.Missing |= MISSING_BOLTED_TENSION_ZONE;
    if (J.ColumnPosition != COLUMN_FLANGE)
        K.Missing |= MISSING_MINOR_AXIS;
    if (AtCompression == ELEMENT_STIFFENER || AtCompression == ELEMENT_BRACKET)
        K.Missing |= MISSING_HAUNCH;
    const bool Haunch = K.Missing & MISSING_HAUNCH;

    // The beam: class, modulus, the flange in compression, the plastic axial force.
    K.BeamClass = SectionClassEC3(Beam);
    if (K.BeamClass == 4) {
        K.Missing |= MISSING_CLASS_4;
    } else {
        K.Wb = K.BeamClass <= 2 ? PlasticModulus(Beam) : ElasticModulus(Beam);
        K.McRd = K.Wb * Beam.fyb / g0;
        if (!Haunch)
            K.FcfbRd = K.McRd / (hv - tfv);
    }
    K.NplRd = Beam.Ab * Beam.fyb / g0;
    if (std::abs(N0) > 0.05 * K.NplRd)
        K.Missing |= MISSING_AXIAL_FORCE;

    double Vwp = 0; // V_wp,Rd when computed
    if (J.ColumnPosition == COLUMN_FLANGE) {
        const ColumnSide S = ColumnAreas(Col);
        const double E = ElasticModulusEC3, twc = Col.twc, fyc = Col.fyc;
        ResultsShearPanelEC3& P = Out.ShearPanel;
        P.Avc = S.Avc;
        K.beta = 1;
        K.z = Welded ? hv - tfv : BoltedLeverArm(In, M0);
        K.VwpEd = std::abs(M0) / K.z;
        if (S.dc / twc > 69 * std::sqrt(235 / fyc)) {
            K.Missing |= MISSING_SLENDER_PANEL;
        } else {
            Vwp = P.VwpRd = 0.9 * fyc * S.Avc / (std::sqrt(3.0) * g0);
            P.ratioVwpRd = K.VwpEd / P.VwpRd;
            Ratios.push_back(P.ratioVwpRd);
        }

        // The web's effective width against a flange (6.10), at an end plate widened by the
        // dispersion through the plate below the flange (6.11).
        const double Welds = tfv + 2 * std::sqrt(2.0) * af + 5 * (Col.tfc + S.s);
        K.dwc = S.dc;
        K.kwc = 1;
        if (!Haunch) {
            double sp = 0;
            if (!Welded) {
                const double Projection = LowerCompressed ? In.Plate.ep2 : In.Plate.ep1;
                sp = In.Plate.tp + std::min(In.Plate.tp, std::max(Projection, 0.0));
            }
            K.beffcwc = Welds + sp;
            K.omega = ReductionOmega(K.beffcwc, twc, S.Avc);
            K.lambdap = 0.932 * std::sqrt(K.beffcwc * K.dwc * fyc / (E * twc * twc));
            K.rho = K.lambdap <= 0.72 ? 1 : (K.lambdap - 0.2) / (K.lambdap * K.lambdap);
            const double Base = K.omega * K.kwc * K.beffcwc * twc * fyc;
            K.FcwcRd = std::min(Base / g0, K.rho * Base / g1);
        }
        if (Welded) {
            K.beffctwc = Welds;
            K.omegat = ReductionOmega(K.beffctwc, twc, S.Avc);
            K.FtwcRd = K.omegat * K.beffctwc * twc * fyc / g0;
            const ResultsFlangeBeamEC3 Flange = FlangeOnColumnFlangeEC3(Beam, Col);
            K.kfc = Flange.k;
            K.beffbfc = Flange.beff;
            K.FfcRd = K.beffbfc * Beam.tfb * Beam.fyb / g0;
        }
    }

    if (!Welded)
        BoltsEC3(In, V0, Out, Ratios);

    K.Complete = Welded && K.Missing == 0;
    if (K.Complete) {
        K.MjRd = K.z * std::min({Vwp / K.beta, K.FcwcRd, K.FcfbRd, K.FtwcRd, K.FfcRd});
        K.ratioMjRd = std::abs(M0) / K.MjRd;
        Ratios.push_back(K.ratioMjRd);
        // Table 6.11: a zone whose column web is stiffened opposite the flange is rigid.
        const bool CompressionStiffened =
            LowerCompressed ? J.StiffColWebBeamFlangeLowExist : J.StiffColWebBeamFlangeUpExist;
        const bool TensionStiffened =
            LowerCompressed ? J.StiffColWebBeamFlangeUpExist : J.StiffColWebBeamFlangeLowExist;
        const double dc = K.dwc;
        K.k1 = 0.38 * Out.ShearPanel.Avc / (K.beta * K.z);
        K.k2 = CompressionStiffened ? Infinity : 0.7 * K.beffcwc * Col.twc / dc;
        K.k3 = TensionStiffened ? Infinity : 0.7 * K.beffctwc * Col.twc / dc;
        const double Flexibility = 1 / K.k1 + 1 / K.k2 + 1 / K.k3;
        K.SjIni = ElasticModulusEC3 * K.z * K.z / Flexibility;
        K.Sj = K.SjIni / 2;
    }
}

} // namespace usterna::calc

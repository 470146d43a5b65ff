#include "Quorlin.h"

#include "CapacitiesPN90.h"
#include "Geometry.h"
#include "Section.h"
#include "WeldGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace usterna::calc {

namespace {

std::string Text(double Value)
{
    char Buffer[32];
    std::snprintf(Buffer, sizeof Buffer, "%g", Value);
    return Buffer;
}

// Collects what is refused, each with the value it has and what it needs.
class Refusals
{
public:
    void Add(const std::string& Name, double Value, const char* Need)
    {
        List.push_back(Name + " = " + Text(Value) + " (" + Need + ")");
    }
    void Positive(const std::string& Name, double Value)
    {
        if (!(Value > 0))
            Add(Name, Value, "must be above 0");
    }
    void NotNegative(const std::string& Name, double Value)
    {
        if (!(Value >= 0))
            Add(Name, Value, "must not be negative");
    }
    template <class E>
    void Enum(const std::string& Name, E Value, std::initializer_list<E> Allowed)
    {
        if (std::find(Allowed.begin(), Allowed.end(), Value) == Allowed.end())
            Add(Name, static_cast<double>(Value), "not one of the allowed values");
    }
    void Finite(std::initializer_list<std::pair<const char*, double>> Values, const std::string& Owner)
    {
        for (const auto& [Name, Value] : Values)
            if (!std::isfinite(Value))
                Add(Owner + "." + Name, Value, "must be a finite number");
    }
    std::vector<std::string> List;
};

void FiniteInputs(const QuorlinJoint& In, Refusals& R)
{
    const BeamInput& B = In.Beam;
    R.Finite({{"hb", B.hb}, {"bfb", B.bfb}, {"twb", B.twb}, {"tfb", B.tfb}, {"rb", B.rb}, {"fdb", B.fdb},
              {"Reb", B.Reb}, {"Angle", B.Angle}},
             "Beam");
    const ColumnInput& C = In.Column;
    R.Finite({{"hc", C.hc}, {"bfc", C.bfc}, {"twc", C.twc}, {"tfc", C.tfc}, {"rc", C.rc}, {"fdc", C.fdc},
              {"Rec", C.Rec}},
             "Column");
    const PlateInput& P = In.Plate;
    R.Finite({{"hp", P.hp}, {"lp", P.lp}, {"tp", P.tp}, {"fdp", P.fdp}, {"Rep", P.Rep}, {"ep1", P.ep1}, {"ep2", P.ep2}},
             "Plate");
    const BoltsInput& Bo = In.Bolts;
    R.Finite({{"d", Bo.d}, {"d0", Bo.d0}, {"Reb", Bo.Reb}, {"Rmb", Bo.Rmb}, {"AreaS", Bo.AreaS}, {"a1", Bo.a1},
              {"w1", Bo.w1}, {"w2", Bo.w2}},
             "Bolts");
    for (size_t I = 0; I < Bo.Spacings.size(); ++I)
        if (!std::isfinite(Bo.Spacings[I]))
            R.Add("Bolts spacing " + std::to_string(I + 1), Bo.Spacings[I], "must be a finite number");
    const WeldsInput& W = In.Welds;
    R.Finite({{"Aww", W.Aww}, {"Awf", W.Awf}, {"awsu", W.awsu}, {"awsl", W.awsl}, {"awbfu", W.awbfu},
              {"awbwu", W.awbwu}, {"awbfl", W.awbfl}, {"awbwl", W.awbwl}},
             "Welds");
    const LoadsInput& L = In.Loads;
    R.Finite({{"Nd", L.Nd}, {"Vd", L.Vd}, {"Md", L.Md}, {"Nk", L.Nk}, {"Vk", L.Vk}, {"Mk", L.Mk}}, "Loads");
    for (const auto& [Name, S] : {std::pair<const char*, const StiffenerInput*>{"StiffUp", &In.StiffUp},
                                  {"StiffLow", &In.StiffLow}})
        R.Finite({{"hs", S->hs}, {"cs", S->cs}}, Name);
    for (const auto& [Name, K] : {std::pair<const char*, const BracketInput*>{"BracketUp", &In.BracketUp},
                                  {"BracketLow", &In.BracketLow}})
        R.Finite({{"lb", K->lb}, {"hb", K->hb}, {"twb", K->twb}, {"bfb", K->bfb}, {"tfb", K->tfb}, {"rb", K->rb},
                  {"cb", K->cb}, {"fdb", K->fdb}},
                 Name);
}

void BoltedInputs(const QuorlinJoint& In, Refusals& R)
{
    const BoltsInput& B = In.Bolts;
    if (B.Rows < 1)
        R.Add("Bolts.Rows", B.Rows, "at least 1 row");
    if (B.Rows >= 1 && B.BoltsInRow.size() != static_cast<size_t>(B.Rows))
        R.Add("Bolts.Rows", B.Rows, ("bolts are given for " + std::to_string(B.BoltsInRow.size()) + " rows").c_str());
    for (size_t I = 0; I < B.BoltsInRow.size(); ++I)
        if (B.BoltsInRow[I] != 2 && B.BoltsInRow[I] != 4)
            R.Add("Bolts in row " + std::to_string(I + 1), B.BoltsInRow[I], "2 or 4 bolts");
    if (B.Rows >= 1 && B.Spacings.size() != static_cast<size_t>(B.Rows - 1))
        R.Add("Bolts.Rows", B.Rows, (std::to_string(B.Spacings.size()) + " spacings are given for " + std::to_string(B.Rows - 1) +
                                     " gaps between the rows")
                                        .c_str());
    for (size_t I = 0; I < B.Spacings.size(); ++I)
        if (!(B.Spacings[I] > 0))
            R.Add("Bolts spacing " + std::to_string(I + 1), B.Spacings[I], "must be above 0");
    R.Positive("Bolts.d", B.d);
    R.Positive("Bolts.d0", B.d0);
    R.Positive("Bolts.AreaS", B.AreaS);
    R.Positive("Bolts.Rmb", B.Rmb);
    R.Positive("Bolts.Reb", B.Reb);
    R.Positive("Bolts.w1", B.w1);
    if (std::find(B.BoltsInRow.begin(), B.BoltsInRow.end(), 4) != B.BoltsInRow.end())
        R.Positive("Bolts.w2", B.w2);
    R.Positive("Plate.hp", In.Plate.hp);
    R.Positive("Plate.lp", In.Plate.lp);
    R.Positive("Plate.tp", In.Plate.tp);
    R.Positive("Plate.fdp", In.Plate.fdp);
    R.Positive("Column.fdc", In.Column.fdc);
    const double c = BoltToWebWeld(B, In.Beam, In.Welds);
    if (!(c > 0))
        R.Add("the distance of the bolts from the web weld (w1 - twb - d0)/2 - 1.41·Aww", c,
              "must be above 0: the bolts overlap the web weld");
    if (!In.Factors.CalcAutomatic) {
        const FactorsInput& F = In.Factors;
        for (const auto& [Name, Value] : {std::pair<const char*, double>{"omegat1M", F.omegat1M},
                                          {"omegat2M", F.omegat2M}, {"omegat3M", F.omegat3M},
                                          {"omegat4M", F.omegat4M}, {"omegar1M", F.omegar1M},
                                          {"omegar2M", F.omegar2M}, {"omegar3M", F.omegar3M},
                                          {"omegar4M", F.omegar4M}, {"omegatN_External", F.omegatN_External},
                                          {"omegatN_Internal", F.omegatN_Internal},
                                          {"omegatN_Central", F.omegatN_Central},
                                          {"omegarN_External", F.omegarN_External},
                                          {"omegarN_Internal", F.omegarN_Internal},
                                          {"omegarN_Central", F.omegarN_Central}})
            if (!std::isfinite(Value) || Value < 0)
                R.Add(std::string("Factors.") + Name, Value, "a finite number, not negative");
    }
}

void BracketInputs(const BracketInput& K, const std::string& Name, Refusals& R)
{
    R.Enum(Name + ".BracketType", K.BracketType, {BRACKET_CUT_PROFILE, BRACKET_WELD_PLATES});
    R.Enum(Name + ".ProfileType", K.ProfileType, {PROFILE_ROLLED, PROFILE_WELDED});
    R.Positive(Name + ".lb", K.lb);
    R.Positive(Name + ".hb", K.hb);
    R.Positive(Name + ".bfb", K.bfb);
    R.Positive(Name + ".twb", K.twb);
    R.Positive(Name + ".tfb", K.tfb);
    if (!(K.cb < K.hb))
        R.Add(Name + ".cb", K.cb, "must be below the bracket's height hb");
}

void StiffenerInputs(const StiffenerInput& S, const std::string& Name, Refusals& R)
{
    R.Positive(Name + ".hs", S.hs);
    if (!(S.cs < S.hs))
        R.Add(Name + ".cs", S.cs, "must be below the stiffener's height hs");
}

// The weld strength and yield point of the weaker welded part.
std::pair<double, double> WeldStrength(const QuorlinJoint& In)
{
    if (In.Joint.TypeConnection == BOLTED_CONNECTION)
        return In.Beam.fdb >= In.Plate.fdp ? std::pair{In.Plate.fdp, In.Plate.Rep} : std::pair{In.Beam.fdb, In.Beam.Reb};
    if (In.Joint.TypeConnection == WELDED_CONNECTION)
        return In.Beam.fdb >= In.Column.fdc ? std::pair{In.Column.fdc, In.Column.Rec}
                                            : std::pair{In.Beam.fdb, In.Beam.Reb};
    return {0, 0};
}

double Radians(double Degrees) { return Degrees * std::numbers::pi / 180; }

int BoltCount(const BoltsInput& Bolts)
{
    int Count = 0;
    for (int I = 0; I < Bolts.Rows && I < static_cast<int>(Bolts.BoltsInRow.size()); ++I)
        Count += Bolts.BoltsInRow[static_cast<size_t>(I)];
    return Count;
}

// What both codes read: the joint's element and type values, the beam's outline, the welds
// and the flange elements, and that every number is finite.
void SharedRefusals(const QuorlinJoint& In, Refusals& R)
{
    const QuorlinInput& J = In.Joint;
    R.Enum("TypeConnection", J.TypeConnection, {BOLTED_CONNECTION, WELDED_CONNECTION});
    R.Enum("ElementFlangeUpper", J.ElementFlangeUpper, {ELEMENT_NONE, ELEMENT_STIFFENER, ELEMENT_BRACKET});
    R.Enum("ElementFlangeLower", J.ElementFlangeLower, {ELEMENT_NONE, ELEMENT_STIFFENER, ELEMENT_BRACKET});
    R.Enum("Beam.ProfileType", In.Beam.ProfileType, {PROFILE_ROLLED, PROFILE_WELDED});
    FiniteInputs(In, R);

    const BeamInput& B = In.Beam;
    if (!(std::abs(B.Angle) < 90))
        R.Add("Beam.Angle", B.Angle, "must lie between -90 and 90 degrees");
    R.Positive("Beam.hb", B.hb);
    R.Positive("Beam.bfb", B.bfb);
    R.Positive("Beam.twb", B.twb);
    R.Positive("Beam.tfb", B.tfb);
    R.NotNegative("Beam.rb", B.rb);
    if (!(2 * (B.rb + B.tfb) < B.hb))
        R.Add("Beam.hb", B.hb, "must exceed 2·(rb + tfb): the web weld has no length");

    const WeldsInput& W = In.Welds;
    R.Positive("Welds.Awf", W.Awf);
    R.Positive("Welds.Aww", W.Aww);
    if (J.ElementFlangeUpper == ELEMENT_STIFFENER) {
        StiffenerInputs(In.StiffUp, "StiffUp", R);
        R.Positive("Welds.awsu", W.awsu);
    } else if (J.ElementFlangeUpper == ELEMENT_BRACKET) {
        BracketInputs(In.BracketUp, "BracketUp", R);
        R.Positive("Welds.awbfu", W.awbfu);
        R.Positive("Welds.awbwu", W.awbwu);
    }
    if (J.ElementFlangeLower == ELEMENT_STIFFENER) {
        StiffenerInputs(In.StiffLow, "StiffLow", R);
        R.Positive("Welds.awsl", W.awsl);
    } else if (J.ElementFlangeLower == ELEMENT_BRACKET) {
        BracketInputs(In.BracketLow, "BracketLow", R);
        R.Positive("Welds.awbfl", W.awbfl);
        R.Positive("Welds.awbwl", W.awbwl);
    }
}

std::string Joined(const std::vector<std::string>& List)
{
    std::string Text;
    for (const std::string& Item : List)
        Text += (Text.empty() ? "" : "; ") + Item;
    return Text;
}

} // namespace

std::vector<std::string> RefusedInputsPN90(const QuorlinJoint& In)
{
    Refusals R;
    const QuorlinInput& J = In.Joint;
    SharedRefusals(In, R);
    R.Enum("Category", J.Category, {D_CATEGORY, E_CATEGORY, F_CATEGORY});
    R.Enum("ColumnPosition", J.ColumnPosition, {COLUMN_FLANGE, COLUMN_WEB});
    R.Enum("Loads.LoadsType", In.Loads.LoadsType, {LOADS_STATIC, LOADS_DYNAMIC});
    R.Enum("Bolts.ShearPart", In.Bolts.ShearPart, {PART_THREADED, PART_UNTHREADED});
    R.Enum("Bolts.Grade", In.Bolts.Grade,
           {GRADE_3_6, GRADE_4_6, GRADE_5_6, GRADE_5_8, GRADE_6_6, GRADE_6_8, GRADE_8_8, GRADE_10_9, GRADE_12_9,
            GRADE_USER});
    R.Positive("Beam.fdb", In.Beam.fdb);
    R.Positive("Beam.Reb", In.Beam.Reb);
    const ColumnInput& C = In.Column;
    R.Positive("Column.hc", C.hc);
    R.Positive("Column.bfc", C.bfc);
    R.Positive("Column.twc", C.twc);
    R.Positive("Column.tfc", C.tfc);
    R.NotNegative("Column.rc", C.rc);
    if (J.TypeConnection == BOLTED_CONNECTION) {
        BoltedInputs(In, R);
        R.Positive("Plate.Rep", In.Plate.Rep);
    } else if (J.TypeConnection == WELDED_CONNECTION) {
        R.Positive("Column.fdc", C.fdc);
        R.Positive("Column.Rec", C.Rec);
    }
    if (J.ElementFlangeUpper == ELEMENT_BRACKET)
        R.Positive("BracketUp.fdb", In.BracketUp.fdb);
    if (J.ElementFlangeLower == ELEMENT_BRACKET)
        R.Positive("BracketLow.fdb", In.BracketLow.fdb);
    return R.List;
}

std::vector<std::string> RefusedInputsEC3(const QuorlinJoint& In)
{
    Refusals R;
    const QuorlinInput& J = In.Joint;
    SharedRefusals(In, R);
    R.Finite({{"fub", In.Beam.fub}, {"fyb", In.Beam.fyb}}, "Beam");
    R.Finite({{"fup", In.Plate.fup}}, "Plate");
    R.Finite({{"fuc", In.Column.fuc}, {"fyc", In.Column.fyc}}, "Column");
    R.Positive("Beam.fub", In.Beam.fub);
    if (J.TypeConnection == BOLTED_CONNECTION)
        R.Positive("Plate.fup", In.Plate.fup);
    if (J.TypeConnection == WELDED_CONNECTION) {
        R.Positive("Column.fuc", In.Column.fuc);
        // The width of an unstiffened flange on the column flange and its ductility.
        if (!J.StiffColWebBeamFlangeUpExist || !J.StiffColWebBeamFlangeLowExist) {
            R.Enum("Column.ProfileType", In.Column.ProfileType, {PROFILE_ROLLED, PROFILE_WELDED});
            R.Positive("Column.twc", In.Column.twc);
            R.Positive("Column.tfc", In.Column.tfc);
            R.NotNegative("Column.rc", In.Column.rc);
            R.Positive("Column.fyc", In.Column.fyc);
            R.Positive("Beam.fyb", In.Beam.fyb);
        }
    }
    if (!(std::isfinite(J.gammaM2) && J.gammaM2 > 0))
        R.Add("gammaM2", J.gammaM2, "must be above 0");
    if (!(std::isfinite(In.Welds.Betaw) && In.Welds.Betaw >= 0))
        R.Add("Welds.Betaw", In.Welds.Betaw, "0 or above: 0 takes it from the strength");
    return R.List;
}

void CalculateQuorlinPN90(QuorlinJoint& In, QuorlinResultsPN90& Out)
{
    if (const std::vector<std::string> Refused = RefusedInputsPN90(In); !Refused.empty())
        throw InputRefused(Joined(Refused));
    const QuorlinInput& J = In.Joint;
    const BeamInput& Beam = In.Beam;
    const LoadsInput& L = In.Loads;

    const double Alpha = Radians(Beam.Angle);
    const double s = std::sin(Alpha), c = std::cos(Alpha);
    const double N0 = c * L.Nd + s * L.Vd, V0 = c * L.Vd - s * L.Nd, M0 = L.Md;
    const double N0k = c * L.Nk + s * L.Vk, V0k = c * L.Vk - s * L.Nk, M0k = L.Mk;
    const bool CategoryE = J.Category == E_CATEGORY;
    const double Nc = CategoryE ? N0k : N0, Vc = CategoryE ? V0k : V0, Mc = CategoryE ? M0k : M0;
    const int nb = BoltCount(In.Bolts);
    auto AddRatio = [&](double Ratio) { Out.Ratios.push_back(Ratio); };

    if (J.TypeConnection == BOLTED_CONNECTION) {
        ResultsBoltsPN90& Bo = Out.Bolts;
        ColumnEdgeDistance(In.Plate.lp, In.Bolts, In.Column, J.ColumnPosition, Bo);
        PlateEdgeDistances(In.Plate.hp, In.Plate.lp, In.Bolts, Bo);
        const double tc = J.ColumnPosition == COLUMN_FLANGE ? In.Column.tfc : In.Column.twc;
        const double PlateEdge = std::min({Bo.a11p, Bo.a12p, Bo.a21p, Bo.a22p});
        BoltResistances(In.Column.fdc, In.Plate.fdp, tc, In.Plate.tp, Bo.a21, PlateEdge, L.LoadsType, In.Bolts, Bo);
        const double ep1 = In.Plate.ep1 + (J.ElementFlangeUpper == ELEMENT_STIFFENER ? In.StiffUp.hs : 0);
        const double ep2 = In.Plate.ep2 + (J.ElementFlangeLower == ELEMENT_STIFFENER ? In.StiffLow.hs : 0);
        RowLayout(M0, ep1, ep2,
                  RowContext{Beam, In.Bolts, J.ElementFlangeUpper, J.ElementFlangeLower, In.BracketUp, In.BracketLow},
                  Bo, Out.Rows);
        EndPlate(L.LoadsType, Bo, Out.Rows, Beam, In.Plate, In.Welds, In.Bolts, Out.Plate);
        auto TensionStiffened = [&](double M) {
            return (M >= 0 ? J.ElementFlangeUpper : J.ElementFlangeLower) == ELEMENT_STIFFENER;
        };
        DistributionFactors(TensionStiffened(M0), M0, Out.Plate.Beta, In.Bolts, In.Factors, Out.Rows);

        // An axial force the rows cannot carry has no capacity to compare with.
        auto RequireAxialSum = [&](double N, bool Rupture, const char* Which) {
            if (!(N > 0))
                return;
            double Sum = 0;
            for (const BoltRowPN90& Row : Out.Rows)
                Sum += Row.m * (Rupture ? Row.omegatN : Row.omegarN);
            if (!(Sum > 0))
                throw InputRefused(std::string("the distribution factors for the axial force (") + Which +
                                   ") sum to 0 while an axial force of " + Text(N) + " N pulls the joint");
        };
        if (J.Category != F_CATEGORY)
            RequireAxialSum(N0, true, "omegatN");
        if (J.Category != D_CATEGORY)
            RequireAxialSum(Nc, false, "omegarN");

        if (J.Category != F_CATEGORY) {
            RuptureMoment(M0, Out.Rows, Bo);
            if (N0 > 0) {
                RuptureAxial(N0, Out.Rows, Bo);
                AddRatio(Bo.ratNRjd);
            }
            RuptureBoltForces(N0, V0, M0, Out.Rows, nb, Bo);
            Bo.DesignShearRatio = std::abs(V0 / nb) / std::min({Bo.SRv, Bo.SRb1, Bo.SRb2});
            AddRatio(Bo.DesignShearRatio);
        }
        if (J.Category != D_CATEGORY) {
            const bool Stiffened = TensionStiffened(Mc);
            OpeningMoment(J.Category, Stiffened, Mc, Out.Rows, Beam, Bo);
            if (Nc > 0) {
                OpeningAxial(J.Category, Nc, Out.Rows, Bo);
                AddRatio(CategoryE ? Bo.ratNRjk : Bo.ratNRjd);
            }
            OpeningBoltForces(J.Category, Stiffened, Nc, Vc, Mc, Out.Rows, nb, Beam, Bo);
            if (CategoryE && N0k > 1e-13 && std::abs(M0k) > 1e-13) {
                Bo.ratNkMk = std::abs(M0k) / Bo.MRjk + N0k / Bo.NRjk;
                AddRatio(Bo.ratNkMk);
            }
        }
        AddRatio(Bo.ratMRjd);
        AddRatio(Bo.ratStd);
        AddRatio(Bo.ratSvd);
        AddRatio(Bo.ratStdSvd);
        if (N0 > 1e-13 && std::abs(M0) > 1e-13) {
            Bo.ratNdMd = std::abs(M0) / Bo.MRjd + N0 / Bo.NRjd;
            AddRatio(Bo.ratNdMd);
        }
        if (CategoryE) {
            AddRatio(Bo.ratMRjk);
            AddRatio(Bo.ratStk);
            AddRatio(Bo.ratSvk);
            AddRatio(Bo.ratStkSvk);
        }
    }

    const auto [fdw, Rew] = WeldStrength(In);

    // The section at the joint, z up from its lowest point.
    const bool BracketUp = J.ElementFlangeUpper == ELEMENT_BRACKET;
    const bool BracketLow = J.ElementFlangeLower == ELEMENT_BRACKET;
    const double Below = BracketLow ? In.BracketLow.hb : 0;
    CompositeSection Section;
    if (BracketLow) {
        if (In.BracketLow.BracketType == BRACKET_CUT_PROFILE)
            In.BracketLow.ProfileType = PROFILE_ROLLED;
        Polygon T;
        T.TFlangeBottom(In.BracketLow.hb - In.BracketLow.cb, In.BracketLow.twb, In.BracketLow.bfb, In.BracketLow.tfb);
        Section.Add(std::move(T));
    }
    {
        Polygon I;
        if (Beam.ProfileType == PROFILE_WELDED)
            I.WeldedI(Beam.hb / c, Beam.twb, Beam.bfb, Beam.tfb / c);
        else
            I.RolledI(Beam.hb / c, Beam.twb, Beam.bfb, Beam.tfb / c, Beam.rb);
        I.Translate(0, Beam.hb / (2 * c) + Below);
        Section.Add(std::move(I));
    }
    if (BracketUp) {
        if (In.BracketUp.BracketType == BRACKET_CUT_PROFILE)
            In.BracketUp.ProfileType = PROFILE_ROLLED;
        Polygon T;
        T.TFlangeTop(In.BracketUp.hb - In.BracketUp.cb, In.BracketUp.twb, In.BracketUp.bfb, In.BracketUp.tfb);
        T.Translate(0, Beam.hb / c + Below + In.BracketUp.cb);
        Section.Add(std::move(T));
    }
    Out.Section.A = Section.Area();
    Out.Section.z0 = Section.Z0();
    Out.Section.Iy = Section.Iy();

    const FlangeContext Flanges{Beam, In.Column, In.BracketUp, In.BracketLow, J.ElementFlangeLower};
    const bool AtWeb = J.ColumnPosition == COLUMN_WEB;
    FlangeWidth(FlangeKind::BeamUpper, AtWeb || J.StiffColWebBeamFlangeUpExist, N0, M0, Flanges, Out.Section,
                Out.FlangeUp);
    FlangeWidth(FlangeKind::BeamLower, AtWeb || J.StiffColWebBeamFlangeLowExist, N0, M0, Flanges, Out.Section,
                Out.FlangeLow);
    if (BracketUp)
        FlangeWidth(FlangeKind::BracketUpper, AtWeb || J.StiffColWebBracketUpExist, N0, M0, Flanges, Out.Section,
                    Out.WidthFlangeBracketUp);
    if (BracketLow)
        FlangeWidth(FlangeKind::BracketLower, AtWeb || J.StiffColWebBracketLowExist, N0, M0, Flanges, Out.Section,
                    Out.WidthFlangeBracketLow);

    WeldGroup(Out.FlangeUp.be, Out.FlangeLow.be, Out.WidthFlangeBracketUp.be, Out.WidthFlangeBracketLow.be, Rew,
              WeldGroupContext{J.ElementFlangeUpper, J.ElementFlangeLower, In.StiffUp, In.StiffLow, In.BracketUp,
                               In.BracketLow, Beam, In.Welds},
              Out.Welds, Out.Points);
    for (WeldPoint& Point : Out.Points) {
        WeldPointCheck(Point, N0, V0, M0, fdw, Out.Welds);
        AddRatio(Point.ratSigma_I_);
        AddRatio(Point.ratSqrtSigma);
    }

    if (J.ColumnPosition == COLUMN_FLANGE) {
        if (!J.StiffColWebBeamFlangeUpExist) {
            ColumnWeb(WebSide::Upper, N0, M0, In.Welds.Awf, In.Column, Beam, Out.WebFlangeUp);
            AddRatio(Out.WebFlangeUp.ratPRf);
            AddRatio(Out.WebFlangeUp.ratPRw);
        }
        if (!J.StiffColWebBeamFlangeLowExist) {
            ColumnWeb(WebSide::Lower, N0, M0, In.Welds.Awf, In.Column, Beam, Out.WebFlangeLow);
            AddRatio(Out.WebFlangeLow.ratPRf);
            AddRatio(Out.WebFlangeLow.ratPRw);
        }
    }
}

namespace {

// The width of a beam flange that carries its force into the column: the full flange where the
// column web is stiffened opposite it, and where the flange is welded to an end plate; on an
// unstiffened column flange the width that the column flange can take.
void FlangeWidthEC3(bool Stiffened, const QuorlinJoint& In, ResultsFlangeBeamEC3& Out)
{
    const BeamInput& B = In.Beam;
    if (Stiffened || In.Joint.TypeConnection != WELDED_CONNECTION) {
        Out.beff = B.bfb;
        return;
    }
    const ColumnInput& C = In.Column;
    // The column's own weld throat is not sent: a welded column counts no root.
    const double s = C.ProfileType == PROFILE_ROLLED ? C.rc : 0;
    Out.k = std::min(1.0, (C.tfc / B.tfb) * (C.fyc / B.fyb));
    Out.beff = std::min(B.bfb, C.twc + 2 * s + 7 * Out.k * C.tfc);
}

} // namespace

void CalculateQuorlinEC3(const QuorlinJoint& In, QuorlinResultsEC3& Out)
{
    if (const std::vector<std::string> Refused = RefusedInputsEC3(In); !Refused.empty())
        throw InputRefused(Joined(Refused));
    const QuorlinInput& J = In.Joint;
    const BeamInput& Beam = In.Beam;
    const double Alpha = Radians(Beam.Angle);
    const double s = std::sin(Alpha), c = std::cos(Alpha);
    const double N0 = c * In.Loads.Nd + s * In.Loads.Vd, V0 = c * In.Loads.Vd - s * In.Loads.Nd, M0 = In.Loads.Md;
    const double fu = std::min(Beam.fub, J.TypeConnection == WELDED_CONNECTION ? In.Column.fuc : In.Plate.fup);
    const double Betaw = In.Welds.Betaw > 0 ? In.Welds.Betaw : CorrelationFactorByStrength(fu);

    FlangeWidthEC3(J.StiffColWebBeamFlangeUpExist, In, Out.FlangeUp);
    FlangeWidthEC3(J.StiffColWebBeamFlangeLowExist, In, Out.FlangeLow);
    const double be_bu = J.ElementFlangeUpper == ELEMENT_BRACKET ? In.BracketUp.bfb : 0;
    const double be_bl = J.ElementFlangeLower == ELEMENT_BRACKET ? In.BracketLow.bfb : 0;
    WeldGroupEC3(Out.FlangeUp.beff, Out.FlangeLow.beff, be_bu, be_bl, Betaw,
                 WeldGroupContext{J.ElementFlangeUpper, J.ElementFlangeLower, In.StiffUp, In.StiffLow, In.BracketUp,
                                  In.BracketLow, Beam, In.Welds},
                 Out.Welds, Out.Points);
    for (WeldPoint& Point : Out.Points) {
        WeldPointCheckEC3(Point, N0, V0, M0, fu, J.gammaM2, Out.Welds);
        Out.Ratios.push_back(Point.ratSigma_I_);
        Out.Ratios.push_back(Point.ratSqrtSigma);
    }
    // A flange welded to an unstiffened column flange must yield before its welds tear:
    // (f_yb/f_ub)·b_fb ≤ b_eff, or the column web needs stiffeners.
    if (J.TypeConnection == WELDED_CONNECTION) {
        const double Ductile = Beam.fyb / Beam.fub * Beam.bfb;
        if (!J.StiffColWebBeamFlangeUpExist)
            Out.Ratios.push_back(Ductile / Out.FlangeUp.beff);
        if (!J.StiffColWebBeamFlangeLowExist)
            Out.Ratios.push_back(Ductile / Out.FlangeLow.beff);
    }
}

} // namespace usterna::calc

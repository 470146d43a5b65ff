#include "Validation.h"

#include "CapacitiesPN90.h"

#include <cmath>
#include <cstdio>

namespace usterna::calc {

std::string RefusalText(double Value)
{
    char Buffer[32];
    std::snprintf(Buffer, sizeof Buffer, "%g", Value);
    return Buffer;
}

void Refusals::Finite(std::initializer_list<std::pair<const char*, double>> Values, const std::string& Owner)
{
    for (const auto& [Name, Value] : Values)
        if (!std::isfinite(Value))
            Add(Owner + "." + Name, Value, "must be a finite number");
}

std::string Refusals::Joined(const std::string& Prefix) const
{
    std::string Text;
    for (const std::string& Item : List)
        Text += (Text.empty() ? "" : "; ") + Prefix + Item;
    return Text;
}

void ElementRefusals(const std::string& Name, SERI_FLANGE_BEAM_ELEMENT_TYPE Element, Refusals& R)
{
    R.Enum(Name, Element, {ELEMENT_NONE, ELEMENT_STIFFENER, ELEMENT_BRACKET});
}

void BeamRefusals(const BeamInput& B, const std::string& Name, Refusals& R)
{
    R.Enum(Name + ".ProfileType", B.ProfileType, {PROFILE_ROLLED, PROFILE_WELDED});
    R.Finite({{"hb", B.hb}, {"bfb", B.bfb}, {"twb", B.twb}, {"tfb", B.tfb}, {"rb", B.rb}, {"fdb", B.fdb},
              {"Reb", B.Reb}, {"Angle", B.Angle}},
             Name);
    if (!(std::abs(B.Angle) < 90))
        R.Add(Name + ".Angle", B.Angle, "must lie between -90 and 90 degrees");
    R.Positive(Name + ".hb", B.hb);
    R.Positive(Name + ".bfb", B.bfb);
    R.Positive(Name + ".twb", B.twb);
    R.Positive(Name + ".tfb", B.tfb);
    R.NotNegative(Name + ".rb", B.rb);
    if (!(2 * (B.rb + B.tfb) < B.hb))
        R.Add(Name + ".hb", B.hb, "must exceed 2·(rb + tfb): the web weld has no length");
}

void BeamRefusalsPN90(const BeamInput& B, const std::string& Name, Refusals& R)
{
    R.Positive(Name + ".fdb", B.fdb);
    R.Positive(Name + ".Reb", B.Reb);
}

void ColumnRefusals(const ColumnInput& C, Refusals& R)
{
    R.Positive("Column.hc", C.hc);
    R.Positive("Column.bfc", C.bfc);
    R.Positive("Column.twc", C.twc);
    R.Positive("Column.tfc", C.tfc);
    R.NotNegative("Column.rc", C.rc);
}

void WeldsRefusals(const WeldsInput& W, const std::string& Name, SERI_FLANGE_BEAM_ELEMENT_TYPE Upper,
                   SERI_FLANGE_BEAM_ELEMENT_TYPE Lower, Refusals& R)
{
    R.Finite({{"Aww", W.Aww}, {"Awf", W.Awf}, {"awsu", W.awsu}, {"awsl", W.awsl}, {"awbfu", W.awbfu},
              {"awbwu", W.awbwu}, {"awbfl", W.awbfl}, {"awbwl", W.awbwl}},
             Name);
    R.Positive(Name + ".Awf", W.Awf);
    R.Positive(Name + ".Aww", W.Aww);
    if (Upper == ELEMENT_STIFFENER) {
        R.Positive(Name + ".awsu", W.awsu);
    } else if (Upper == ELEMENT_BRACKET) {
        R.Positive(Name + ".awbfu", W.awbfu);
        R.Positive(Name + ".awbwu", W.awbwu);
    }
    if (Lower == ELEMENT_STIFFENER) {
        R.Positive(Name + ".awsl", W.awsl);
    } else if (Lower == ELEMENT_BRACKET) {
        R.Positive(Name + ".awbfl", W.awbfl);
        R.Positive(Name + ".awbwl", W.awbwl);
    }
}

void StiffenerRefusals(const StiffenerInput& S, const std::string& Name, bool Used, Refusals& R)
{
    R.Finite({{"hs", S.hs}, {"cs", S.cs}}, Name);
    if (!Used)
        return;
    R.Positive(Name + ".hs", S.hs);
    if (!(S.cs < S.hs))
        R.Add(Name + ".cs", S.cs, "must be below the stiffener's height hs");
}

void BracketRefusals(const BracketInput& K, const std::string& Name, bool Used, Refusals& R)
{
    R.Finite({{"lb", K.lb}, {"hb", K.hb}, {"twb", K.twb}, {"bfb", K.bfb}, {"tfb", K.tfb}, {"rb", K.rb}, {"cb", K.cb},
              {"fdb", K.fdb}},
             Name);
    if (!Used)
        return;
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

void LoadsRefusals(const LoadsInput& L, const std::string& Name, Refusals& R)
{
    R.Finite({{"Nd", L.Nd}, {"Vd", L.Vd}, {"Md", L.Md}, {"Nk", L.Nk}, {"Vk", L.Vk}, {"Mk", L.Mk}}, Name);
}

void LoadsRefusalsPN90(const LoadsInput& L, const std::string& Name, Refusals& R)
{
    LoadsRefusals(L, Name, R);
    R.Enum(Name + ".LoadsType", L.LoadsType, {LOADS_STATIC, LOADS_DYNAMIC});
}

void FactorsRefusals(const FactorsInput& F, const std::string& Name, Refusals& R)
{
    if (F.CalcAutomatic)
        return;
    for (const auto& [Member, Value] :
         {std::pair<const char*, double>{"omegat1M", F.omegat1M}, {"omegat2M", F.omegat2M}, {"omegat3M", F.omegat3M},
          {"omegat4M", F.omegat4M}, {"omegar1M", F.omegar1M}, {"omegar2M", F.omegar2M}, {"omegar3M", F.omegar3M},
          {"omegar4M", F.omegar4M}, {"omegatN_External", F.omegatN_External},
          {"omegatN_Internal", F.omegatN_Internal}, {"omegatN_Central", F.omegatN_Central},
          {"omegarN_External", F.omegarN_External}, {"omegarN_Internal", F.omegarN_Internal},
          {"omegarN_Central", F.omegarN_Central}})
        if (!std::isfinite(Value) || Value < 0)
            R.Add(Name + "." + Member, Value, "a finite number, not negative");
}

void PlateRefusals(const PlateInput& P, const std::string& Name, Refusals& R)
{
    R.Finite({{"hp", P.hp}, {"lp", P.lp}, {"tp", P.tp}, {"fdp", P.fdp}, {"Rep", P.Rep}, {"ep1", P.ep1}, {"ep2", P.ep2}},
             Name);
}

void BoltedPlateRefusals(const PlateInput& P, const std::string& Name, Refusals& R)
{
    R.Positive(Name + ".hp", P.hp);
    R.Positive(Name + ".lp", P.lp);
    R.Positive(Name + ".tp", P.tp);
}

void BoltsRefusals(const BoltsInput& B, Refusals& R)
{
    R.Finite({{"d", B.d}, {"d0", B.d0}, {"Reb", B.Reb}, {"Rmb", B.Rmb}, {"fub", B.fub}, {"AreaS", B.AreaS},
              {"a1", B.a1}, {"w1", B.w1}, {"w2", B.w2}},
             "Bolts");
    for (size_t I = 0; I < B.Spacings.size(); ++I)
        if (!std::isfinite(B.Spacings[I]))
            R.Add("Bolts spacing " + std::to_string(I + 1), B.Spacings[I], "must be a finite number");
}

void BoltKindRefusals(const BoltsInput& B, Refusals& R)
{
    R.Enum("Bolts.ShearPart", B.ShearPart, {PART_THREADED, PART_UNTHREADED});
    R.Enum("Bolts.Grade", B.Grade,
           {GRADE_3_6, GRADE_4_6, GRADE_5_6, GRADE_5_8, GRADE_6_6, GRADE_6_8, GRADE_8_8, GRADE_10_9, GRADE_12_9,
            GRADE_USER});
}

void BoltLayoutRefusals(const BoltsInput& B, Refusals& R)
{
    if (B.Rows < 1)
        R.Add("Bolts.Rows", B.Rows, "at least 1 row");
    if (B.Rows >= 1 && B.BoltsInRow.size() != static_cast<size_t>(B.Rows))
        R.Add("Bolts.Rows", B.Rows, "bolts are given for " + std::to_string(B.BoltsInRow.size()) + " rows");
    for (size_t I = 0; I < B.BoltsInRow.size(); ++I)
        if (B.BoltsInRow[I] != 2 && B.BoltsInRow[I] != 4)
            R.Add("Bolts in row " + std::to_string(I + 1), B.BoltsInRow[I], "2 or 4 bolts");
    if (B.Rows >= 1 && B.Spacings.size() != static_cast<size_t>(B.Rows - 1))
        R.Add("Bolts.Rows", B.Rows,
              std::to_string(B.Spacings.size()) + " spacings are given for " + std::to_string(B.Rows - 1) +
                  " gaps between the rows");
    for (size_t I = 0; I < B.Spacings.size(); ++I)
        if (!(B.Spacings[I] > 0))
            R.Add("Bolts spacing " + std::to_string(I + 1), B.Spacings[I], "must be above 0");
    R.Positive("Bolts.d", B.d);
    R.Positive("Bolts.d0", B.d0);
    R.Positive("Bolts.AreaS", B.AreaS);
    R.Positive("Bolts.w1", B.w1);
    if (std::find(B.BoltsInRow.begin(), B.BoltsInRow.end(), 4) != B.BoltsInRow.end())
        R.Positive("Bolts.w2", B.w2);
}

void BoltStrengthRefusalsPN90(const BoltsInput& B, Refusals& R)
{
    R.Positive("Bolts.Rmb", B.Rmb);
    R.Positive("Bolts.Reb", B.Reb);
}

void WebWeldClearanceRefusals(const BoltsInput& Bolts, const BeamInput& Beam, const WeldsInput& Welds, Refusals& R)
{
    const double c = BoltToWebWeld(Bolts, Beam, Welds);
    if (!(c > 0))
        R.Add("the distance of the bolts from the web weld (w1 - twb - d0)/2 - 1.41·Aww", c,
              "must be above 0: the bolts overlap the web weld");
}

} // namespace usterna::calc

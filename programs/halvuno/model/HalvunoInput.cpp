// What the rigid joint refuses to hand to its calculation server: the server's own contract
// checked on the model's values, so that a value outside a mapping, a row the server cannot
// place or a number it cannot divide by never reaches it. Each problem names the input as its
// frame labels it, in the work language.
#include "Halvuno.h"

#include <cmath>
#include <numbers>
#include <string>

#include "CheckInputParts.h"
#include "HalvunoInputText.h"
#include "Unit.h"

namespace {

// Report strings naming the parts.
constexpr uint16_t pBeam = 13, pColumn = 15, pPlate = 17, pStiffener = 18;

constexpr double Radian = std::numbers::pi / 180;

bool FourBoltRows(const THalvunoBolts& B)
{
    for (int32_t i = 0; i < B.BoltsInRow.Count(); ++i)
        if (B.BoltsInRow.GetItem(i) == 4)
            return true;
    return false;
}

// The end-plate height UpdatePlateHeight derives, without setting it.
double DerivedPlateHeight(const THalvuno& J)
{
    double H = J.Beam->Height / std::cos(J.Angle * Radian) + J.ep1 + J.ep2;
    if (J.ElementFlangeUpper == 1)
        H += J.StiffUp->Height;
    else if (J.ElementFlangeUpper == 2)
        H += J.BracketUp->Height;
    if (J.ElementFlangeLower == 1)
        H += J.StiffLow->Height;
    else if (J.ElementFlangeLower == 2)
        H += J.BracketLow->Height;
    return H;
}

void Choice(TInputProblems& P, std::string_view Field, unsigned Value, unsigned Last, uint16_t Reason)
{
    if (Value > Last)
        P.Add(Field, "", Value, Reason, qCount);
}

// Finite always (the server receives it whether or not it applies), above zero when Used.
void Sent(TInputProblems& P, std::string_view Field, const TSymbolText& Symbol, double Value, uint8_t Quantity,
          bool Used)
{
    if (Used)
        P.Positive(Field, Symbol, Value, Quantity);
    else
        P.Finite(Field, Symbol, Value, Quantity);
}

void Stiffener(TInputProblems& P, const TStiffFlangeBeam& S, std::string_view Field, const char* Suffix, bool Used)
{
    P.Part(pStiffener, Field);
    Sent(P, "Length", {"l{", Suffix, "}"}, S.Length, qLength, Used);
    Sent(P, "Height", {"h{", Suffix, "}"}, S.Height, qLength, Used);
    P.Finite("Thickness", {"t{", Suffix, "}"}, S.Thickness, qLength);
    P.Finite("c", {"c{", Suffix, "}"}, S.c, qLength);
    if (Used && std::isfinite(S.c) && std::isfinite(S.Height) && !(S.c < S.Height))
        P.Add("c", {"c{", Suffix, "}"}, S.c, inputtext::ChamferNotBelowHeight, qLength);
}

void Bracket(TInputProblems& P, const TBracket& B, std::string_view Field, const char* Suffix, bool Used)
{
    P.Part(0, Field);
    Sent(P, "Length", {"l{", Suffix, "}"}, B.Length, qLength, Used);
    Sent(P, "Height", {"h{", Suffix, "}"}, B.Height, qLength, Used);
    Sent(P, "Thickness", {"t{", Suffix, "}"}, B.Thickness, qLength, Used);
    Sent(P, "bf", {"b{f", Suffix, "}"}, B.bf, qLength, Used);
    Sent(P, "tf", {"t{f", Suffix, "}"}, B.tf, qLength, Used);
    P.Finite("c", {"c{", Suffix, "}"}, B.c, qLength);
    P.Finite("Section.RootRadius", "r", B.Section->RootRadius, qLength);
    if (!Used)
        return;
    if (std::isfinite(B.c) && std::isfinite(B.Height) && !(B.c < B.Height))
        P.Add("c", {"c{", Suffix, "}"}, B.c, inputtext::ChamferNotBelowHeight, qLength);
    Choice(P, "BracketType", B.BracketType, 1, halvunotext::BracketKind);
}

} // namespace

std::vector<TCalculationInputProblem> THalvuno::CalculationInputProblems() const
{
    TInputProblems P;
    const bool Bolted = TypeConnection == 0;
    P.Part(0, "");
    if (Category < 3 || Category > 5)
        P.Add("Category", "", Category, halvunotext::CategoryNotRigid, qCount);
    Choice(P, "TypeConnection", TypeConnection, 1, halvunotext::JointKind);
    Choice(P, "ColumnPosition", ColumnPosition, 1, halvunotext::ColumnPosition);
    Choice(P, "ElementFlangeUpper", ElementFlangeUpper, 2, halvunotext::UpperElement);
    Choice(P, "ElementFlangeLower", ElementFlangeLower, 2, halvunotext::LowerElement);
    Choice(P, "ElementColumnWeb", ElementColumnWeb, 2, halvunotext::ColumnWebElement);
    Choice(P, "Welds.WeldsType", Welds->WeldsType, 1, halvunotext::WeldsKind);
    Choice(P, "Bolts.Bolt.ShearPart", Bolts->Bolt->ShearPart, 1, halvunotext::ShearPlane);

    P.Part(pColumn, "Column");
    P.Section(*Column, false);

    P.Part(pBeam, "Beam");
    P.Section(*Beam, true);
    P.Positive("InertiaY", "I{y}", Beam->InertiaY(), qInertia);
    if (std::isfinite(Beam->Height) && std::isfinite(Beam->FlangeThickness) && std::isfinite(Beam->RootRadius) &&
        Beam->Height > 0 && !(2 * (Beam->FlangeThickness + Beam->RootRadius) < Beam->Height))
        P.Add("Height", "h", Beam->Height, halvunotext::WebWithoutHeight, qLength);
    if (!std::isfinite(Angle))
        P.Add("Angle", "@a", Angle, inputtext::NotFinite, qAngle);
    else if (!(std::abs(Angle) < 90))
        P.Add("Angle", "@a", Angle, inputtext::SlopeTooSteep, qAngle);

    P.Part(pPlate, "Plate");
    const double hp = DerivedPlateHeight(*this);
    Sent(P, "Length", "l{p}", Plate->Length, qLength, Bolted);
    Sent(P, "Thickness", "t{p}", Plate->Thickness, qLength, Bolted);
    Sent(P, "Height", "h{p}", hp, qLength, Bolted);
    P.Part(pPlate, "");
    P.Finite("ep1", "e{p1}", ep1, qLength);
    P.Finite("ep2", "e{p2}", ep2, qLength);

    Stiffener(P, *StiffUp, "StiffUp", "su", ElementFlangeUpper == 1);
    Stiffener(P, *StiffLow, "StiffLow", "sl", ElementFlangeLower == 1);
    Bracket(P, *BracketUp, "BracketUp", "bu", ElementFlangeUpper == 2);
    Bracket(P, *BracketLow, "BracketLow", "bl", ElementFlangeLower == 2);

    // The bolts: the layout of a bolted joint; every number is sent either way.
    const THalvunoBolts& B = *Bolts;
    const TBolt& Bolt = *B.Bolt;
    const bool En = dynamic_cast<const THalvunoEC3*>(this) != nullptr;
    const double d0 = Bolt.HoleDiameter();
    const double As = Bolt.ClassIndex == UserBoltClass ? Bolt.AreaS : StandardStressArea(Bolt.Diameter);
    const bool Four = FourBoltRows(B);
    P.Part(0, "Bolts");
    Sent(P, "A1", En ? "e{1}" : "a{1}", B.A1, qLength, Bolted);
    Sent(P, "W1", "w{1}", B.W1, qLength, Bolted);
    Sent(P, "W2", "w{2}", B.W2, qLength, Bolted && Four);
    Sent(P, "Bolt.Diameter", "d", Bolt.Diameter, qLength, Bolted);
    Sent(P, "Bolt.HoleDiameter", "d{0}", d0, qLength, Bolted);
    Sent(P, "Bolt.AreaS", "A{s}", As, qArea, Bolted);
    double Spacings = 0;
    for (int32_t i = 0; i < B.RowSpacings.Count(); ++i) {
        const double s = B.RowSpacings.GetItem(i);
        const std::string Index = std::to_string(i + 1);
        Sent(P, "RowSpacings[" + Index + "]", {En ? "p`{" : "a`{", Index, "}"}, s, qLength, Bolted);
        Spacings += s;
    }
    if (Bolted) {
        if (B.Rows < 1)
            P.AddLabelled("Rows", inputparts::lRows, B.Rows, halvunotext::NoBoltRow, qCount);
        else if (B.BoltsInRow.Count() != B.Rows || B.RowSpacings.Count() != B.Rows - 1)
            P.AddLabelled("Rows", inputparts::lRows, B.Rows, halvunotext::RowListsDisagree, qCount);
        for (int32_t i = 0; i < B.BoltsInRow.Count(); ++i)
            if (const int32_t n = B.BoltsInRow.GetItem(i); n != 2 && n != 4)
                P.Add("BoltsInRow[" + std::to_string(i + 1) + "]", "", n, halvunotext::BoltsInRow, qCount);
        if (std::isfinite(hp) && std::isfinite(B.A1) && std::isfinite(Spacings) && hp < B.A1 + Spacings) {
            P.Part(pPlate, "Plate");
            P.Add("Height", "h{p}", hp, halvunotext::PlateTooShort, qLength);
            P.Part(0, "Bolts");
        }
        // The end plate's lever arm c between the bolts and the web weld.
        const double Clearance = Beam->WebThickness + d0 + 2 * std::numbers::sqrt2 * Welds->aw;
        if (std::isfinite(B.W1) && std::isfinite(Clearance) && B.W1 > 0 && !(B.W1 > Clearance))
            P.Add("W1", "w{1}", B.W1, halvunotext::NoRoomForWebWeld, qLength);
    }

    // The welds present at this joint; every throat is sent.
    P.Part(0, "Welds");
    const TSemiRigidWelds& W = *Welds;
    P.Positive("aw", "a{w}", W.aw, qLength);
    P.Positive("af", "a{f}", W.af, qLength);
    Sent(P, "awsu", "a{su}", W.awsu, qLength, ElementFlangeUpper == 1);
    Sent(P, "awsl", "a{sl}", W.awsl, qLength, ElementFlangeLower == 1);
    Sent(P, "awbfu", "a{bfu}", W.awbfu, qLength, ElementFlangeUpper == 2);
    Sent(P, "awbwu", "a{bwu}", W.awbwu, qLength, ElementFlangeUpper == 2);
    Sent(P, "awbfl", "a{bfl}", W.awbfl, qLength, ElementFlangeLower == 2);
    Sent(P, "awbwl", "a{bwl}", W.awbwl, qLength, ElementFlangeLower == 2);

    P.Part(pColumn, "");
    P.Finite("ThickStiffColWebBeamFlangeUp", "t{sfu}", ThickStiffColWebBeamFlangeUp, qLength);
    P.Finite("ThickStiffColWebBeamFlangeLow", "t{sfl}", ThickStiffColWebBeamFlangeLow, qLength);
    P.Finite("ThickStiffColWebBracketUp", "t{sbu}", ThickStiffColWebBracketUp, qLength);
    P.Finite("ThickStiffColWebBracketLow", "t{sbl}", ThickStiffColWebBracketLow, qLength);

    P.Part(inputparts::pLoads, "Loads");
    const THalvunoLoads& L = HalvunoLoads();
    P.Finite("Nd", "N{d}", L.Nd, qForce);
    P.Finite("Vd", "V{d}", L.Vd, qForce);
    P.Finite("Md", "M{d}", L.Md, qMoment);
    P.Finite("Nk", "N{k}", L.Nk, qForce);
    P.Finite("Vk", "V{k}", L.Vk, qForce);
    P.Finite("Mk", "M{k}", L.Mk, qMoment);
    return std::move(P.List);
}

std::vector<TCalculationInputProblem> THalvunoPN90::CalculationInputProblems() const
{
    std::vector<TCalculationInputProblem> List = THalvuno::CalculationInputProblems();
    TInputProblems P;
    const bool Bolted = TypeConnection == 0;
    auto Steel = [&](uint16_t Part, std::string_view Field, const std::unique_ptr<TSteelMaterial>& M, bool Used) {
        auto& S = static_cast<TSteelMaterialPN90&>(*M);
        P.Part(Part, Field);
        Sent(P, "Fd", "f{d}", S.Fd, qStress, Used);
        Sent(P, "Re", "R{e}", S.GetRe(), qStress, Used);
        Sent(P, "Rm", "R{m}", S.Rm, qStress, Used);
    };
    Steel(pColumn, "Column.Material", Column->Material, true);
    Steel(pBeam, "Beam.Material", Beam->Material, true);
    Steel(pPlate, "Plate.Material", Plate->Material, Bolted);
    Steel(pStiffener, "StiffUp.Material", StiffUp->Material, ElementFlangeUpper == 1);
    Steel(pStiffener, "StiffLow.Material", StiffLow->Material, ElementFlangeLower == 1);
    P.Part(0, "BracketUp.Material");
    Sent(P, "Fd", "f{d}", static_cast<const TSteelMaterialPN90&>(*BracketUp->Material).Fd, qStress,
         ElementFlangeUpper == 2);
    P.Part(0, "BracketLow.Material");
    Sent(P, "Fd", "f{d}", static_cast<const TSteelMaterialPN90&>(*BracketLow->Material).Fd, qStress,
         ElementFlangeLower == 2);
    const auto& Bolt = static_cast<const TBoltPN90&>(*Bolts->Bolt);
    P.Part(0, "Bolts.Bolt");
    Sent(P, "Re", "R{e}", Bolt.Re, qStress, Bolted);
    Sent(P, "Rm", "R{m}", Bolt.Rm, qStress, Bolted);
    Choice(P, "LoadType", Bolt.LoadType, 1, halvunotext::LoadKind);
    P.Part(0, "Factors");
    const TCoeffsLoadPN90& F = *Factors;
    for (const auto& [Field, Symbol, Value] :
         {std::tuple{"omegat1M", "@w{t1}", F.omegat1M}, {"omegat2M", "@w{t2}", F.omegat2M},
          {"omegat3M", "@w{t3}", F.omegat3M}, {"omegat4M", "@w{t4}", F.omegat4M},
          {"omegar1M", "@w{r1}", F.omegar1M}, {"omegar2M", "@w{r2}", F.omegar2M},
          {"omegar3M", "@w{r3}", F.omegar3M}, {"omegar4M", "@w{r4}", F.omegar4M},
          {"omegatN_External", "@w{tN}", F.omegatN_External}, {"omegatN_Internal", "@w{tN}", F.omegatN_Internal},
          {"omegatN_Central", "@w{tN}", F.omegatN_Central}, {"omegarN_External", "@w{rN}", F.omegarN_External},
          {"omegarN_Internal", "@w{rN}", F.omegarN_Internal}, {"omegarN_Central", "@w{rN}", F.omegarN_Central}}) {
        if (!std::isfinite(Value))
            P.Add(Field, Symbol, Value, inputtext::NotFinite, qFactor);
        else if (!CalcAutomatic && Value < 0)
            P.Add(Field, Symbol, Value, inputtext::Negative, qFactor);
    }
    List.insert(List.end(), P.List.begin(), P.List.end());
    return List;
}

std::vector<TCalculationInputProblem> THalvunoEC3::CalculationInputProblems() const
{
    std::vector<TCalculationInputProblem> List = THalvuno::CalculationInputProblems();
    TInputProblems P;
    const bool Bolted = TypeConnection == 0;
    auto Steel = [&](uint16_t Part, std::string_view Field, const std::unique_ptr<TSteelMaterial>& M, bool Used) {
        const auto& S = static_cast<const TSteelMaterialEC3&>(*M);
        P.Part(Part, Field);
        Sent(P, "Fy", "f{y}", S.Fy, qStress, Used);
        Sent(P, "Fu", "f{u}", S.Fu, qStress, Used);
    };
    Steel(pColumn, "Column.Material", Column->Material, true);
    Steel(pBeam, "Beam.Material", Beam->Material, true);
    Steel(pPlate, "Plate.Material", Plate->Material, Bolted);
    Steel(pStiffener, "StiffUp.Material", StiffUp->Material, ElementFlangeUpper == 1);
    Steel(pStiffener, "StiffLow.Material", StiffLow->Material, ElementFlangeLower == 1);
    const auto& Bolt = static_cast<const TBoltEC3&>(*Bolts->Bolt);
    P.Part(0, "Bolts.Bolt");
    Sent(P, "Fyb", "f{yb}", Bolt.Fyb, qStress, Bolted);
    Sent(P, "Fub", "f{ub}", Bolt.Fub, qStress, Bolted);
    P.Part(inputparts::pFactors, "");
    P.Positive("gammaM0", "@g{M0}", gammaM0, qFactor);
    P.Positive("gammaM1", "@g{M1}", gammaM1, qFactor);
    P.Positive("gammaM2", "@g{M2}", gammaM2, qFactor);
    List.insert(List.end(), P.List.begin(), P.List.end());
    return List;
}

// The detailing rules of each code for the rigid joint: the bolt distances of the end plate
// and, under PN-90, the plate thickness and the fillet-weld throats. A broken rule is a
// message, never an error.
#include "Halvuno.h"

#include <cmath>
#include <numbers>
#include <string>

#include "GeometryMessages.h"
#include "Numbers.h"
#include "Unit.h"

namespace {

constexpr double Radian = std::numbers::pi / 180;
// The message tables of the bolt rules of each code.
constexpr uint8_t mgHalvunoBoltsPN90 = 19;
constexpr uint8_t mgHalvunoBoltsEC3 = 20;

std::string Plain(uint8_t Quantity, double Value) { return Units ? Units->FormatWithUnit(Quantity, Value) : ""; }
std::string Html(uint8_t Quantity, double Value) { return Units ? Units->FormatWithUnitHtml(Quantity, Value) : ""; }

bool FourBoltRows(const THalvunoBolts& B)
{
    for (int32_t i = 0; i < B.BoltsInRow.Count(); ++i)
        if (B.BoltsInRow.GetItem(i) == 4)
            return true;
    return false;
}

// A bolt distance below Factor times the bolt's size, named Name and Limit (whose "%s" is the size).
bool AddDistance(TGeometryMessages& Messages, uint8_t Table, uint16_t Id, const std::string& Name, double Value,
                 double Limit, std::string_view LimitText, double Size)
{
    return Messages.AddMessage({.MsgNo = Id,
                                .Relation = relLess,
                                .Value1 = Value,
                                .Value2 = Limit,
                                .Category = Table,
                                .Kind = 3,
                                .Quantity = qLength},
                               TMessageName(Name.c_str()), TMessageName(LimitText, {Size}));
}

// Where the rows lie against the beam: x of each row from the beam's lower outer face along
// the plate, the first H + ep1 - a1 below the plate's top, the others each a spacing lower.
template <class TZone> void ForEachRow(const THalvuno& J, double H, TZone&& Zone)
{
    const THalvunoBolts& B = *J.Bolts;
    double x = H + J.ep1 - B.A1;
    for (int32_t r = 0; r < B.Rows; ++r) {
        if (r > 0 && r - 1 < B.RowSpacings.Count())
            x -= B.RowSpacings.GetItem(r - 1);
        Zone(x);
    }
}

} // namespace

// ---- PN-90/B-03200 ---------------------------------------------------------------------------------

bool THalvunoPN90::CheckMinDistance(const char* Name, uint16_t Id, double Value)
{
    const double d = Bolts->Bolt->Diameter;
    return AddDistance(*Messages, mgHalvunoBoltsPN90, Id, Name, Value, 1.5 * d, "1.5*d = 1.5*%s", d);
}

void THalvunoPN90::CheckGeometry()
{
    const double Cos = std::cos(Angle * Radian);
    const double H = Beam->Height / Cos;
    const double T = Beam->FlangeThickness / Cos;
    THalvuno::CheckGeometry();
    const THalvunoBolts& B = *Bolts;
    const auto& Bolt = static_cast<const TBoltPN90&>(*B.Bolt);
    const double d = Bolt.Diameter;
    const double tp = Plate->Thickness;
    const bool Bolted = TypeConnection == 0;
    if (Bolted) {
        const double Rm = Bolt.Rm;
        const double tMin = d * std::cbrt(Rm / 1000);
        const char* Pattern = "t{min} = d * {^3}@Ö[R{m}/1000] = %s * {^3}@Ö[%s/1000]";
        Messages->AddMessage({.MsgNo = 4,
                              .Relation = relLess,
                              .Value1 = tp,
                              .Value2 = tMin,
                              .Category = mgHalvuno,
                              .Kind = 3,
                              .Quantity = qLength,
                              .Name1 = "t{p}",
                              .Name2 = Format(Pattern, Plain(qLength, d), Plain(qStress, Rm)),
                              .Name1Html = "t{p}",
                              .Name2Html = Format(Pattern, Html(qLength, d), Html(qStress, Rm))});
        const bool Four = FourBoltRows(B);
        CheckMinDistance("a{1}", 1, B.A1);
        double Spacings = 0;
        for (int32_t k = 0; k < B.RowSpacings.Count(); ++k)
            Spacings += B.RowSpacings.GetItem(k);
        CheckMinDistance("a{11}", 2, Plate->Height - B.A1 - Spacings);
        // Only the first spacing that is too small is reported.
        for (int32_t k = 0; k < B.RowSpacings.Count(); ++k)
            if (AddDistance(*Messages, mgHalvunoBoltsPN90, 3, "a`{i}", B.RowSpacings.GetItem(k), 2.5 * d,
                            "2.5*d = 2.5*%s", d))
                break;
        CheckMinDistance("a{2}", 4, (Plate->Length - B.W1) / 2 - (Four ? B.W2 : 0));
        AddDistance(*Messages, mgHalvunoBoltsPN90, 5, "w{1}", B.W1, 2.5 * d, "2.5*d = 2.5*%s", d);
        if (Four)
            AddDistance(*Messages, mgHalvunoBoltsPN90, 6, "w{2}", B.W2, 2.5 * d, "2.5*d = 2.5*%s", d);
        // Each zone against the flanges reports its first row that is too close; a row exactly
        // on a bound belongs to no zone.
        bool Done[4] = {false, false, false, false};
        ForEachRow(*this, H, [&](double x) {
            const TRowZone Z = EndPlateRowZonePN90(x, H, T);
            if (Z.Zone >= 0 && !Done[Z.Zone])
                Done[Z.Zone] = CheckMinDistance("a", static_cast<uint16_t>(7 + Z.Zone), Z.Distance);
        });
        CheckMinDistance("a", 11, (B.W1 - Beam->WebThickness) / 2);
        if (ElementFlangeUpper == 1)
            CheckMinDistance("a", 12, (B.W1 - StiffUp->Thickness) / 2);
        if (ElementFlangeLower == 1)
            CheckMinDistance("a", 13, (B.W1 - StiffLow->Thickness) / 2);
        CheckMinDistance("a{2}", 16, (Column->FlangeWidth - B.W1) / 2 - (Four ? B.W2 : 0));
        CheckMinDistance("a{2}", 17, (B.W1 - Column->WebThickness) / 2);
    }

    // The fillet throats against the welded part and the end plate (bolted) or the column
    // flange (welded); the messages of a welded joint follow those of a bolted one.
    const double TOther = Bolted ? tp : Column->FlangeThickness;
    const char* OtherName = Bolted ? "t{p}" : "t{fc}";
    const uint16_t Shift = Bolted ? 0 : 1;
    auto Throat = [&](uint16_t IdMin, uint16_t IdMax, double a, const char* Name, double t, const char* TName) {
        CheckWeldThroat({.MsgNoMin = static_cast<uint16_t>(IdMin + Shift),
                         .MsgNoMax = static_cast<uint16_t>(IdMax + Shift),
                         .Category = mgHalvuno,
                         .Throat = a,
                         .ThroatName = Name,
                         .TA = t,
                         .NameA = TName,
                         .TB = TOther,
                         .NameB = OtherName});
    };
    Throat(5, 7, Welds->aw, "a{w}", Beam->WebThickness, "t{wb}");
    Throat(9, 11, Welds->af, "a{f}", Beam->FlangeThickness, "t{fb}");
    if (ElementFlangeUpper == 1)
        Throat(13, 15, Welds->awsu, "a{su}", StiffUp->Thickness, "t{su}");
    if (ElementFlangeLower == 1)
        Throat(17, 19, Welds->awsl, "a{sl}", StiffLow->Thickness, "t{sl}");
}

// ---- EN 1993-1-8 ---------------------------------------------------------------------------------

bool THalvunoEC3::CheckMinDistance(const char* Name, uint16_t Id, double Value)
{
    const double d0 = Bolts->Bolt->HoleDiameter();
    return AddDistance(*Messages, mgHalvunoBoltsEC3, Id, Name, Value, 1.2 * d0, "1.2*d{0} = 1.2*%s", d0);
}

void THalvunoEC3::CheckGeometry()
{
    const double Cos = std::cos(Angle * Radian);
    const double H = Beam->Height / Cos;
    const double T = Beam->FlangeThickness / Cos;
    THalvuno::CheckGeometry();
    // EN 1993-1-8 leaves the plate thickness and the throats to the resistance checks.
    if (TypeConnection != 0)
        return;
    const THalvunoBolts& B = *Bolts;
    const double d0 = B.Bolt->HoleDiameter();
    const bool Four = FourBoltRows(B);
    CheckMinDistance("e{1}", 1, B.A1);
    double Spacings = 0;
    for (int32_t k = 0; k < B.RowSpacings.Count(); ++k)
        Spacings += B.RowSpacings.GetItem(k);
    CheckMinDistance("e{11}", 2, Plate->Height - B.A1 - Spacings);
    for (int32_t k = 0; k < B.RowSpacings.Count(); ++k)
        if (AddDistance(*Messages, mgHalvunoBoltsEC3, 3, "p{i}", B.RowSpacings.GetItem(k), 2.2 * d0,
                        "2.2*d{0} = 2.2*%s", d0))
            break;
    CheckMinDistance("e{2}", 4, (Plate->Length - B.W1) / 2 - (Four ? B.W2 : 0));
    // The spacing across the rows is p2 of EN 1993-1-8 Table 3.3, whose minimum is 2.4·d0.
    AddDistance(*Messages, mgHalvunoBoltsEC3, 5, "w{1}", B.W1, 2.4 * d0, "2.4*d{0} = 2.4*%s", d0);
    if (Four)
        AddDistance(*Messages, mgHalvunoBoltsEC3, 6, "w{2}", B.W2, 2.4 * d0, "2.4*d{0} = 2.4*%s", d0);
    // A row within the flange thickness of either outer face lies on the flange: not tested.
    bool Done[4] = {false, false, false, false};
    auto Once = [&](int Zone, double Value) {
        if (!Done[Zone])
            Done[Zone] = CheckMinDistance("e", static_cast<uint16_t>(7 + Zone), Value);
    };
    ForEachRow(*this, H, [&](double x) {
        if (x > H) {
            Once(0, x - H);
        } else if (T < x && x < H - T) {
            Once(1, H - T - x);
            Once(2, x - T);
        } else if (x < -T) {
            Once(3, std::abs(x) - T);
        }
    });
    CheckMinDistance("e", 11, (B.W1 - Beam->WebThickness) / 2);
    if (ElementFlangeUpper == 1)
        CheckMinDistance("e", 12, (B.W1 - StiffUp->Thickness) / 2);
    if (ElementFlangeLower == 1)
        CheckMinDistance("e", 13, (B.W1 - StiffLow->Thickness) / 2);
    CheckMinDistance("e{2}", 16, (Column->FlangeWidth - B.W1) / 2 - (Four ? B.W2 : 0));
    CheckMinDistance("e{2}", 17, (B.W1 - Column->WebThickness) / 2);
}

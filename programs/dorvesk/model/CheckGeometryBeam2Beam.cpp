// The detailing rules of the beam-to-beam joint. A broken rule is a message, never an error:
// the calculation goes on.
#include <cmath>
#include <string>

#include "Beam2Beam.h"
#include "Numbers.h"
#include "Unit.h"

namespace {

std::string Plain(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnit(Quantity, Value) : std::string();
}

std::string Html(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}

// A distance of the bolts of group 22 below Factor·d, with the limit text "Factor*d = Factor*d".
bool AddBoltDistance(TGeometryMessages& Messages, uint16_t Id, const char* Name, double Value, double Factor,
                     const char* FactorText, double d)
{
    const std::string Pattern = std::string(FactorText) + "*d = " + FactorText + "*%s";
    return Messages.AddMessage({.MsgNo = Id,
                                .Relation = relLess,
                                .Value1 = Value,
                                .Value2 = Factor * d,
                                .Category = mgBeamToBeamBolts,
                                .Kind = 1,
                                .Quantity = qLength,
                                .Name1 = Name,
                                .Name2 = Format(Pattern, Plain(qLength, d)),
                                .Name1Html = Name,
                                .Name2Html = Format(Pattern, Html(qLength, d))});
}

} // namespace

void TBeam2Beam::CheckGeometry()
{
    TConnection::CheckGeometry();
    if (JointKind != jkBolted)
        return;
    // The projection must leave room for the flange weld; only the left beam's weld is read.
    const double Limit = Welds[0]->af * std::sqrt(2.0);
    auto Projection = [&](uint16_t Id, double Value, const char* Name) {
        const char* Pattern = "a{f}*@Ö2 = %s*@Ö2";
        Messages->AddMessage({.MsgNo = Id,
                              .Relation = relLess,
                              .Value1 = Value,
                              .Value2 = Limit,
                              .Category = mgBeamToBeamPlate,
                              .Kind = 2,
                              .Quantity = qLength,
                              .Name1 = Name,
                              .Name2 = Format(Pattern, Plain(qLength, Welds[0]->af)),
                              .Name1Html = Name,
                              .Name2Html = Format(Pattern, Html(qLength, Welds[0]->af))});
    };
    if (UpperFlangeElements[0] == feNone)
        Projection(21, Ep1, "e{p1}");
    if (LowerFlangeElements[0] == feNone)
        Projection(22, Ep2, "e{p2}");
}

bool TBeam2BeamPN90::CheckEdgeDistance(const char* Name, uint16_t Id, double Value)
{
    return AddBoltDistance(*Messages, Id, Name, Value, 1.5, "1.5", Bolts->Bolt->Diameter);
}

void TBeam2BeamPN90::CheckGeometry()
{
    TBeam2Beam::CheckGeometry();
    if (JointKind == jkBolted)
        CheckBolts();
    CheckBeam(0);
    CheckBeam(1);
}

void TBeam2BeamPN90::CheckBolts()
{
    const THalvunoBolts& B = *Bolts;
    const double d = B.Bolt->Diameter;
    auto& Bolt = CodeClass<TBoltPN90>(Bolts->Bolt);
    const double Rm = Bolt.Rm;
    const double tMin = d * std::cbrt(Rm / 1000);
    const char* Pattern = "t{min} = d * {^3}@Ö[R{m}/1000] = %s * {^3}@Ö[%s/1000]";
    Messages->AddMessage({.MsgNo = 1,
                          .Relation = relLess,
                          .Value1 = EndPlate->Thickness,
                          .Value2 = tMin,
                          .Category = mgBeamToBeamBolts,
                          .Kind = 3,
                          .Quantity = qLength,
                          .Name1 = "t{p}",
                          .Name2 = Format(Pattern, Plain(qLength, d), Plain(qStress, Rm)),
                          .Name1Html = "t{p}",
                          .Name2Html = Format(Pattern, Html(qLength, d), Html(qStress, Rm))});

    bool FourBolts = false;
    for (int32_t r = 0; r < B.BoltsInRow.Count(); ++r)
        FourBolts = FourBolts || B.BoltsInRow.GetItem(r) == 4;

    CheckEdgeDistance("a{1}", 2, B.A1);
    double Spacings = 0;
    for (int32_t k = 0; k < B.RowSpacings.Count(); ++k)
        Spacings += B.RowSpacings.GetItem(k);
    CheckEdgeDistance("a{11}", 3, EndPlate->Height - B.A1 - Spacings);
    // Only the first spacing that is too small is reported.
    for (int32_t k = 0; k < B.RowSpacings.Count(); ++k)
        if (AddBoltDistance(*Messages, 4, "a`{i}", B.RowSpacings.GetItem(k), 2.5, "2.5", d))
            break;
    CheckEdgeDistance("a{2}", 5, (EndPlate->Length - B.W1) / 2 - (FourBolts ? B.W2 : 0));
    AddBoltDistance(*Messages, 6, "w{1}", B.W1, 2.5, "2.5", d);
    if (FourBolts)
        AddBoltDistance(*Messages, 7, "w{2}", B.W2, 2.5, "2.5", d);
}

void TBeam2BeamPN90::CheckBeam(int i)
{
    const uint16_t Side = static_cast<uint16_t>(i);
    const double H = PlateDepth(i);
    const double T = PlateFlange(i);
    if (JointKind == jkBolted) {
        const THalvunoBolts& B = *Bolts;
        // Each zone reports its first row that is too close and is not looked at again.
        bool Done[4] = {false, false, false, false};
        double y = H + BeamTop(i) - B.A1;
        const int32_t Rows = B.RowSpacings.Count() + 1;
        for (int32_t r = 0; r < Rows; ++r) {
            if (r > 0)
                y -= B.RowSpacings.GetItem(r - 1);
            const auto [Zone, Value] = EndPlateRowZonePN90(y, H, T);
            if (Zone < 0 || Done[Zone])
                continue;
            Done[Zone] = CheckEdgeDistance("a", static_cast<uint16_t>(8 + 2 * Zone + Side), Value);
        }
        CheckEdgeDistance("a", 16 + Side, (B.W1 - Beams[i]->WebThickness) / 2);
        if (UpperFlangeElements[i] == feStiffener)
            CheckEdgeDistance("a", 18 + Side, (B.W1 - UpperStiffeners[i]->Thickness) / 2);
        if (LowerFlangeElements[i] == feStiffener)
            CheckEdgeDistance("a", 20 + Side, (B.W1 - LowerStiffeners[i]->Thickness) / 2);
    }

    const TSemiRigidWelds& W = *Welds[i];
    const double tp = EndPlate->Thickness;
    auto Throat = [&](uint16_t MsgNoMin, uint16_t MsgNoMax, double a, const char* Name, double t, const char* TName) {
        CheckWeldThroat({.MsgNoMin = MsgNoMin,
                         .MsgNoMax = MsgNoMax,
                         .Category = mgBeamToBeamWelds,
                         .Throat = a,
                         .ThroatName = Name,
                         .TA = t,
                         .NameA = TName,
                         .TB = tp,
                         .NameB = "t{p}"});
    };
    Throat(3 + Side, 5 + Side, W.aw, "a{w}", Beams[i]->WebThickness, "t{wb}");
    Throat(7 + Side, 9 + Side, W.af, "a{f}", Beams[i]->FlangeThickness, "t{fb}");
    if (UpperFlangeElements[i] == feStiffener)
        Throat(11 + Side, 13 + Side, W.awsu, "a{su}", UpperStiffeners[i]->Thickness, "t{su}");
    if (LowerFlangeElements[i] == feStiffener)
        Throat(15 + Side, 17 + Side, W.awsl, "a{sl}", LowerStiffeners[i]->Thickness, "t{sl}");
}

#include "HalvunoGeometry.h"

#include <cmath>
#include <string>
#include <utility>

#include "Unit.h"

namespace {

void Problem(std::vector<TCalculationInputProblem>& List, std::string Field, double Value, uint16_t Reason,
             std::string Symbol, uint8_t Quantity = qLength)
{
    List.push_back({.Field = std::move(Field), .Value = Value, .ReasonId = Reason, .Symbol = std::move(Symbol), .Quantity = Quantity});
}

} // namespace

std::vector<TCalculationInputProblem> DrawnGeometryProblems(const THalvuno& J)
{
    std::vector<TCalculationInputProblem> List;
    if (!std::isfinite(J.Angle))
        Problem(List, "Angle", J.Angle, inputtext::NotFinite, "@a", qAngle);
    else if (std::fabs(J.Angle) >= 90)
        Problem(List, "Angle", J.Angle, inputtext::SlopeTooSteep, "@a", qAngle);
    const TProfile& B = *J.Beam;
    const std::pair<const char*, double> BeamSizes[] = {
        {"Beam.Height", B.Height}, {"Beam.FlangeWidth", B.FlangeWidth},
        {"Beam.WebThickness", B.WebThickness}, {"Beam.FlangeThickness", B.FlangeThickness}};
    const char* BeamSymbols[] = {"h", "b{f}", "t{w}", "t{f}"};
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(BeamSizes[i].second) || !(BeamSizes[i].second > 0))
            Problem(List, BeamSizes[i].first, BeamSizes[i].second, inputtext::NotPositive, BeamSymbols[i]);
    auto Element = [&](uint8_t Kind, const TPlate& Stiff, const TBracket& Bracket, const char* Stiffener,
                       const char* Haunch, const char* Suffix) {
        if (Kind != 1 && Kind != 2) return;
        const TPlate& P = Kind == 1 ? Stiff : static_cast<const TPlate&>(Bracket);
        const double c = Kind == 1 ? static_cast<const TStiffFlangeBeam&>(Stiff).c : Bracket.c;
        const std::string Name = Kind == 1 ? Stiffener : Haunch;
        // The symbols as the element's frame labels them: "l{bu}" of the upper bracket.
        const std::string Tag = std::string(Kind == 1 ? "s" : "b") + Suffix + "}";
        if (!std::isfinite(P.Length) || !(P.Length > 0))
            Problem(List, Name + ".Length", P.Length, inputtext::NotPositive, "l{" + Tag);
        if (!std::isfinite(P.Height) || !(P.Height > 0))
            Problem(List, Name + ".Height", P.Height, inputtext::NotPositive, "h{" + Tag);
        else if (!(c < P.Height))
            Problem(List, Name + ".c", c, inputtext::ChamferNotBelowHeight, "c{" + Tag);
    };
    Element(J.ElementFlangeUpper, *J.StiffUp, *J.BracketUp, "StiffUp", "BracketUp", "u");
    Element(J.ElementFlangeLower, *J.StiffLow, *J.BracketLow, "StiffLow", "BracketLow", "l");
    return List;
}


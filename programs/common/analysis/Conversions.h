// What the force import makes of the analysis model's values: whether a material is a steel
// of the design-code tables, whether two bar axes are parallel, the angle between them, and
// the program's section series and catalogue name of a model section.
#pragma once

#include <cstdint>
#include <string>

#include "Analysis.h"

namespace analysis {

// The series of a section the programs do not support.
constexpr uint8_t UnsupportedSeries = 255;

// True for the PN-90 steel names ("STAL", "STAL St3S", ...) whatever SecondText holds, and
// for the EN grades "S 185" to "S 460" when SecondText contains "fd" (the model's yield
// value is then a design strength). Exact and case-sensitive.
bool IsCodeSteel(const std::string& Name, const std::string& SecondText);

// True when every component of A x B is below 1e-4 in magnitude. Not normalised: meant for
// unit vectors; opposite vectors are parallel.
bool AreParallel(const Vector3& A, const Vector3& B);

// The angle between A and B in degrees, 0 to 180. A zero vector throws std::invalid_argument.
double AngleBetween(const Vector3& A, const Vector3& B);

// The program's series (TProfile's numbering) and catalogue name of the model section named
// AnalysisName ("HEB 300": the family, a blank, the size) of type AnalysisType. Series is
// UnsupportedSeries when the programs have no such section; Name is then "".
void MapAnalysisSection(const std::string& AnalysisName, int AnalysisType, uint8_t& Series, std::string& Name);

// The limit states a case of the model is calculated for: a simple case for both, a
// combination (either combination type) by its combination type, anything else for neither.
struct CaseLimitStates
{
    bool Uls = false;
    bool Sls = false;
};
CaseLimitStates LimitStatesOf(const CaseData& Case);

} // namespace analysis

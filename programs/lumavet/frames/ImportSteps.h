// The steps both builds of the beam-plate programs take when they turn two bars of the
// analysis model into a connection: the axes checked, the common node, the section mapped,
// the material and the section read into objects of their own. Each step either fills its
// scratch object or gives the refusal to show; nothing here touches a connection, so a
// reading that is refused half way leaves it as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Analysis.h"

class TProfile;
class TSteelMaterial;

namespace lumavet {

// The refusals of the reading, as the analysis-import texts give them.
extern const char* const WrongSelectionText; // "Niepoprawna selekcja"
extern const char* const NoCommonNodeText;   // "Pręty nie mają wspólnego węzła"
extern const char* const WrongLayoutText;    // "Niepoprawne ułożenie prętów"

// The dialog strings of the refusals the import adds.
constexpr uint16_t SectionNotInCatalogueText = 9560; // section, series
constexpr uint16_t MaterialValueText = 9561;         // bar, value name, value
constexpr uint16_t CaseForcesText = 9562;            // case, reason
constexpr uint16_t AxisNotUnitText = 9563;           // bar, axis name

// Whether two vectors are perpendicular: |A . B| < 1e-7 (meant for unit vectors).
bool ArePerpendicular(const analysis::Vector3& A, const analysis::Vector3& B);

// The refusal of a bar whose local axes are not all unit vectors (|length - 1| > 1e-6; a zero
// or non-finite vector included): the tests of the axes assume unit length.
std::optional<std::string> CheckUnitAxes(const analysis::BarData& Bar);

// The node the two bars share: the first bar's start node when the second starts or ends
// there, else its end node when the second does; nothing when they share none.
std::optional<int> CommonNode(const analysis::BarData& First, const analysis::BarData& Second);

// The first steps of both builds' readings: exactly two selected bars, each with unit local
// axes, and the node they share, into Bars and Node; else the refusal.
std::optional<std::string> ReadBarPair(analysis::IAnalysisProject& Project, analysis::BarData (&Bars)[2], int& Node);

// The program's series and catalogue name of a bar's section: the dimensioned type 94 gives
// series 26 under the label's name, any other the section mapping. Position (1 or 2, the
// bar's place in the selection) names an unsupported section in the refusal.
struct TMappedSection
{
    uint8_t Series = 0;
    std::string Name;
};
std::optional<std::string> MapBarSection(const analysis::BarData& Bar, int Position, TMappedSection& Mapped);

// The bar's material into Material (a fresh object of the connection's code class): the user
// grade 43 under the model's name, E in MPa, and the strengths of the code. A code steel's
// model value is a design strength: PN-90 takes it as f_d and derives R_e from it, EN 1993-1-8
// takes f_y = f_d * GammaK. Another steel's value is the yield point: PN-90 takes R_e and
// f_d = R_e / GammaK, EN f_y as it stands. E, the yield and the tensile value must be positive
// and finite, else the refusal names the bar.
std::optional<std::string> ReadBarMaterial(const analysis::BarData& Bar, TSteelMaterial& Material);

// The bar's section into Section (a fresh object of the connection's code class): series 26
// takes the model's dimensions in mm (both flanges alike, no radii; each must be positive and
// finite), any other series the catalogue row of the mapped name. A name the catalogue lacks,
// or a catalogue that cannot be read, is refused naming the section.
std::optional<std::string> ReadBarSection(const analysis::BarData& Bar, const TMappedSection& Mapped,
                                          TProfile& Section);

// Everything a profile and its material store, from From into To (objects of one class).
void CopyProfile(TProfile& From, TProfile& To);

} // namespace lumavet

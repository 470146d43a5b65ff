// The structural-analysis model as the force import sees it: the members the user selected,
// their nodes, axes, sections and materials, the load cases and combinations, and the forces
// at the bar ends. The import code is written against these two interfaces only; the model
// file reader below (ModelFile.h) is the implementation the programs ship, and the tests put
// fakes in its place.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace analysis {

// Every failed call into the model: a file that cannot be read or parsed, a bar, case or
// force record the model does not hold.
class AnalysisError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct Vector3
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    bool operator==(const Vector3&) const = default;
};

// A section type code of the model whose dimensions are given directly (no catalogue name).
constexpr int SectionByDimensions = 94;

// The model's section of a bar; lengths in m.
struct SectionData
{
    std::string Label; // the model's name: family, a blank, the size ("IPE 300")
    int Type = 0;      // the model's section type code
    double H = 0.0;    // height
    double B = 0.0;    // flange width
    double Tw = 0.0;   // web thickness
    double Tf = 0.0;   // flange thickness
    bool operator==(const SectionData&) const = default;
};

// The model's material of a bar; moduli and strengths in Pa.
struct MaterialData
{
    std::string Name;        // also the label the bars refer to
    std::string Description; // the second descriptive text ("fd" marks a design strength)
    double E = 0.0;
    double Fy = 0.0;
    double Fu = 0.0;
    bool operator==(const MaterialData&) const = default;
};

struct BarData
{
    int Number = 0;
    int StartNode = 0;
    int EndNode = 0;
    // The bar's local axes x, y, z in global components.
    Vector3 Axis[3];
    SectionData Section;
    MaterialData Material;
    bool operator==(const BarData&) const = default;
};

// Case types of the model.
constexpr int CaseSimple = 0;
constexpr int CaseCombination = 1;
constexpr int CaseCodeCombination = 2;
// Combination types of the two combination case types.
constexpr int CombinationUls = 0;
constexpr int CombinationSls = 1;

struct CaseData
{
    int Number = 0;
    int Type = CaseSimple;  // 0 simple, 1 and 2 combinations, others neither
    std::string Name;
    // Only for the two combination types: 0 ultimate, 1 serviceability, other neither.
    std::optional<int> CombinationType;
    bool operator==(const CaseData&) const = default;
};

// The internal forces of a bar at one end, in the bar's local axes; N and N·m.
struct BarForces
{
    double FX = 0.0; // axial force
    double FY = 0.0;
    double FZ = 0.0; // shear force
    double MX = 0.0;
    double MY = 0.0; // bending moment
    double MZ = 0.0;
    bool operator==(const BarForces&) const = default;
};

// Positions along a bar at which its forces are read.
constexpr double BarStart = 0.0;
constexpr double BarEnd = 1.0;

// The model currently open in the analysis program. Every failure raises AnalysisError.
class IAnalysisProject
{
public:
    virtual ~IAnalysisProject() = default;
    // Whether the model holds results that belong to its current state.
    virtual bool ResultsAvailable() = 0;
    // The numbers of the selected bars, in the order they were selected.
    virtual std::vector<int> SelectedBars() = 0;
    virtual BarData Bar(int Number) = 0;
    // Every load case and combination, in the model's order.
    virtual std::vector<CaseData> Cases() = 0;
    // The forces of Bar under Case at Position, BarStart or BarEnd.
    virtual BarForces Forces(int Bar, int Case, double Position) = 0;
    // The units of every value: "SI" (m, N, N·m, Pa) is the only one.
    virtual std::string Units() = 0;
};

// The analysis program. Project() connects on its first call and stays connected for the
// application's life; each call gives the project in its current state.
class IAnalysisApplication
{
public:
    virtual ~IAnalysisApplication() = default;
    virtual IAnalysisProject& Project() = 0;
};

// Makes the application over the model file File (tests pass fakes).
using AnalysisFactory = std::function<std::unique_ptr<IAnalysisApplication>(const std::filesystem::path& File)>;

} // namespace analysis

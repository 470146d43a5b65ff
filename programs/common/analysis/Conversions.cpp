#include "Conversions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace analysis {

namespace {

constexpr std::string_view PN90Steels[] = {"STAL",        "STAL StOS", "STAL St3S", "STAL St4", "STAL 18G2AV",
                                           "STAL 18G2",   "STAL R",    "STAL R35",  "STAL R45"};
constexpr std::string_view ENSteels[] = {"S 185", "S 235", "S 275", "S 275QS", "S 355", "S 355QS", "S 420", "S 460"};

// What a row of the section table does to family and size before the name is built.
enum class TChange {
    None,
    HL,      // the family becomes "HL"; the rest of it goes behind the size (HLA 920: HL920A)
    FourthO, // the fourth character of the family becomes 'o'
    FourthV, // ... 'v'
    FamilyI, // the family becomes "I"
    Dashed,  // family, '-', size with every 'x' made '-'
    IPBP,    // fourth character 'S', "p" behind the size, dashed
};

struct TSectionRow
{
    int Type;                // the model's section type
    std::string_view Family; // "" matches any family
    uint8_t Series;
    TChange Change;
};

// The first row whose type and family match decides; a type's rows for named families come
// before its row for any other family.
constexpr TSectionRow SectionRows[] = {
    {10, "HEA", 10, TChange::None},    {10, "HEB", 8, TChange::None},     {10, "BS", 19, TChange::None},
    {10, "HL", 20, TChange::None},     {10, "HLA", 20, TChange::HL},      {10, "HLAA", 20, TChange::HL},
    {10, "HLB", 20, TChange::HL},      {10, "HLM", 20, TChange::HL},      {10, "HLR", 20, TChange::HL},
    {10, "HE", 21, TChange::None},     {10, "HD", 22, TChange::None},     {10, "HP", 23, TChange::None},
    {10, "JIS", 25, TChange::None},    {11, "HLAA", 20, TChange::HL},     {11, "", 12, TChange::None},
    {12, "", 8, TChange::None},        {13, "", 24, TChange::None},       {14, "HL", 20, TChange::None},
    {14, "HLM", 20, TChange::HL},      {14, "", 13, TChange::None},       {20, "", 2, TChange::None},
    {21, "", 3, TChange::None},        {22, "", 5, TChange::FourthO},     {23, "IPEV", 6, TChange::FourthV},
    {23, "", 4, TChange::None},        {24, "", 6, TChange::FourthV},     {25, "", 0, TChange::FamilyI},
    {30, "HEAS", 11, TChange::None},   {30, "HEBS", 9, TChange::None},    {30, "HEMS", 14, TChange::None},
    {30, "IKS", 15, TChange::Dashed},  {30, "HKS", 17, TChange::Dashed},  {30, "IKSH", 16, TChange::Dashed},
    {30, "IPBS", 18, TChange::Dashed}, {30, "IPBP", 18, TChange::IPBP},
};

// A family shorter than four characters keeps its characters.
void SetFourth(std::string& Family, char Character)
{
    if (Family.size() >= 4)
        Family[3] = Character;
}

} // namespace

bool IsCodeSteel(const std::string& Name, const std::string& SecondText)
{
    if (std::find(std::begin(PN90Steels), std::end(PN90Steels), Name) != std::end(PN90Steels))
        return true;
    return SecondText.find("fd") != std::string::npos &&
           std::find(std::begin(ENSteels), std::end(ENSteels), Name) != std::end(ENSteels);
}

bool AreParallel(const Vector3& A, const Vector3& B)
{
    constexpr double Tolerance = 1e-4;
    return std::fabs(A.Y * B.Z - A.Z * B.Y) < Tolerance && std::fabs(A.Z * B.X - A.X * B.Z) < Tolerance &&
           std::fabs(A.X * B.Y - A.Y * B.X) < Tolerance;
}

double AngleBetween(const Vector3& A, const Vector3& B)
{
    const double AA = A.X * A.X + A.Y * A.Y + A.Z * A.Z;
    const double BB = B.X * B.X + B.Y * B.Y + B.Z * B.Z;
    if (!(AA > 0.0) || !(BB > 0.0))
        throw std::invalid_argument("the angle between two vectors needs two vectors that are not zero");
    const double Dot = A.X * B.X + A.Y * B.Y + A.Z * B.Z;
    // One root of the product: two parallel vectors give exactly 1 where it can. Rounding may
    // still carry the quotient past 1, where arccos has no value: clamp it.
    const double Cosine = std::clamp(Dot / std::sqrt(AA * BB), -1.0, 1.0);
    return std::acos(Cosine) * 180.0 / std::numbers::pi;
}

void MapAnalysisSection(const std::string& AnalysisName, int AnalysisType, uint8_t& Series, std::string& Name)
{
    const size_t Blank = AnalysisName.find(' ');
    std::string Family = Blank == std::string::npos ? std::string() : AnalysisName.substr(0, Blank);
    std::string Size = Blank == std::string::npos ? AnalysisName : AnalysisName.substr(Blank + 1);
    Series = UnsupportedSeries;
    Name.clear();
    const TSectionRow* Row = nullptr;
    for (const TSectionRow& Candidate : SectionRows)
        if (Candidate.Type == AnalysisType && (Candidate.Family.empty() || Candidate.Family == Family))
        {
            Row = &Candidate;
            break;
        }
    if (!Row)
        return;
    Series = Row->Series;
    bool Dashed = false;
    switch (Row->Change)
    {
    case TChange::None: break;
    case TChange::HL:
        Size += Family.substr(2);
        Family = "HL";
        break;
    case TChange::FourthO: SetFourth(Family, 'o'); break;
    case TChange::FourthV: SetFourth(Family, 'v'); break;
    case TChange::FamilyI: Family = "I"; break;
    case TChange::Dashed: Dashed = true; break;
    case TChange::IPBP:
        SetFourth(Family, 'S');
        Size += "p";
        Dashed = true;
        break;
    }
    if (Dashed)
    {
        std::replace(Size.begin(), Size.end(), 'x', '-');
        Name = Family + "-" + Size;
    }
    else
        Name = Family + Size;
}

CaseLimitStates LimitStatesOf(const CaseData& Case)
{
    CaseLimitStates States;
    if (Case.Type == CaseSimple) {
        States.Uls = States.Sls = true;
    } else if (Case.Type == CaseCombination || Case.Type == CaseCodeCombination) {
        States.Uls = Case.CombinationType == CombinationUls;
        States.Sls = Case.CombinationType == CombinationSls;
    }
    return States;
}

} // namespace analysis

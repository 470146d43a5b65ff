#include "ImportSteps.h"

#include <cmath>
#include <vector>

#include "Catalogue.h"
#include "Conversions.h"
#include "DialogStrings.h"
#include "Numbers.h"
#include "Profile.h"
#include "SteelMaterial.h"
#include "Stream.h"

namespace lumavet {

const char* const WrongSelectionText = "Niepoprawna selekcja";
const char* const NoCommonNodeText = "Pręty nie mają wspólnego węzła";
const char* const WrongLayoutText = "Niepoprawne ułożenie prętów";

namespace {

// The series of a welded I section given by its dimensions.
constexpr uint8_t DimensionedSeries = 26;
// The user grade an imported material takes.
constexpr uint8_t ImportedGrade = 43;

bool PositiveFinite(double Value) { return std::isfinite(Value) && Value > 0; }

std::string ValueRefusal(const analysis::BarData& Bar, const char* Name, double Value)
{
    return Format(ui::LoadDialogStringUtf8(MaterialValueText), int64_t(Bar.Number), std::string(Name),
                  FloatToStr(Value));
}

} // namespace

bool ArePerpendicular(const analysis::Vector3& A, const analysis::Vector3& B)
{
    return std::fabs(A.X * B.X + A.Y * B.Y + A.Z * B.Z) < 1e-7;
}

std::optional<std::string> CheckUnitAxes(const analysis::BarData& Bar)
{
    static const char* const Names[3] = {"x", "y", "z"};
    for (int I = 0; I < 3; ++I) {
        const analysis::Vector3& V = Bar.Axis[I];
        const double Length = std::sqrt(V.X * V.X + V.Y * V.Y + V.Z * V.Z);
        // NaN fails the comparison, so a non-finite axis is refused as well.
        if (!(std::fabs(Length - 1.0) <= 1e-6))
            return Format(ui::LoadDialogStringUtf8(AxisNotUnitText), int64_t(Bar.Number), std::string(Names[I]));
    }
    return std::nullopt;
}

std::optional<int> CommonNode(const analysis::BarData& First, const analysis::BarData& Second)
{
    for (const int Node : {First.StartNode, First.EndNode})
        if (Node == Second.StartNode || Node == Second.EndNode)
            return Node;
    return std::nullopt;
}

std::optional<std::string> ReadBarPair(analysis::IAnalysisProject& Project, analysis::BarData (&Bars)[2], int& Node)
{
    const std::vector<int> Selected = Project.SelectedBars();
    if (Selected.size() != 2)
        return WrongSelectionText;
    for (int I = 0; I < 2; ++I)
        Bars[I] = Project.Bar(Selected[I]);
    for (const analysis::BarData& Bar : Bars)
        if (auto Refusal = CheckUnitAxes(Bar))
            return Refusal;
    const std::optional<int> Common = CommonNode(Bars[0], Bars[1]);
    if (!Common)
        return NoCommonNodeText;
    Node = *Common;
    return std::nullopt;
}

std::optional<std::string> MapBarSection(const analysis::BarData& Bar, int Position, TMappedSection& Mapped)
{
    if (Bar.Section.Type == analysis::SectionByDimensions) {
        Mapped.Series = DimensionedSeries;
        Mapped.Name = Bar.Section.Label;
        return std::nullopt;
    }
    analysis::MapAnalysisSection(Bar.Section.Label, Bar.Section.Type, Mapped.Series, Mapped.Name);
    if (Mapped.Series == analysis::UnsupportedSeries)
        return "Nieobsługiwany profil " + std::to_string(Position);
    return std::nullopt;
}

std::optional<std::string> ReadBarMaterial(const analysis::BarData& Bar, TSteelMaterial& Material)
{
    const analysis::MaterialData& M = Bar.Material;
    if (!PositiveFinite(M.E))
        return ValueRefusal(Bar, "E", M.E);
    if (!PositiveFinite(M.Fy))
        return ValueRefusal(Bar, "f", M.Fy);
    if (!PositiveFinite(M.Fu))
        return ValueRefusal(Bar, "fu", M.Fu);
    const bool CodeSteel = analysis::IsCodeSteel(M.Name, M.Description);
    const double Strength = M.Fy * 1e-6;
    Material.SetGrade(ImportedGrade);
    Material.GradeName = M.Name;
    Material.E = M.E * 1e-6;
    if (auto* PN90 = dynamic_cast<TSteelMaterialPN90*>(&Material)) {
        if (CodeSteel) {
            PN90->Fd = Strength;
            PN90->SetReFromFd(Strength);
        } else {
            // The yield point of a steel the tables do not know; its design strength by the
            // material factor, as a grade given by its yield point gets it.
            PN90->Re = Strength;
            PN90->Fd = Strength / GammaK;
        }
        PN90->Rm = M.Fu * 1e-6;
    } else if (auto* EC3 = dynamic_cast<TSteelMaterialEC3*>(&Material)) {
        EC3->Fy = CodeSteel ? Strength * GammaK : Strength;
        EC3->Fu = M.Fu * 1e-6;
    }
    return std::nullopt;
}

std::optional<std::string> ReadBarSection(const analysis::BarData& Bar, const TMappedSection& Mapped,
                                          TProfile& Section)
{
    Section.SetSeries(Mapped.Series);
    if (Mapped.Series == DimensionedSeries) {
        const analysis::SectionData& S = Bar.Section;
        const std::pair<const char*, double> Dimensions[] = {{"h", S.H}, {"b", S.B}, {"tw", S.Tw}, {"tf", S.Tf}};
        for (const auto& [Name, Value] : Dimensions)
            if (!PositiveFinite(Value))
                return ValueRefusal(Bar, Name, Value);
        Section.Name = Mapped.Name;
        Section.SetHeight(S.H * 1000);
        Section.SetFlangeWidth(S.B * 1000);
        Section.SetFlangeThickness(S.Tf * 1000);
        Section.SetWebThickness(S.Tw * 1000);
        Section.SetRootRadius(0);
        Section.SetToeRadius(0);
        return std::nullopt;
    }
    try {
        if (!Section.SetByCatalogueName(Mapped.Name))
            return Format(ui::LoadDialogStringUtf8(SectionNotInCatalogueText), Mapped.Name, int64_t(Mapped.Series));
    } catch (const CatalogueError& Error) {
        return Format(ui::LoadDialogStringUtf8(SectionNotInCatalogueText), Mapped.Name, int64_t(Mapped.Series)) +
               "\n" + Error.what();
    }
    return std::nullopt;
}

void CopyProfile(TProfile& From, TProfile& To)
{
    TMemoryStream Stream;
    From.Archive(1, Stream);
    Stream.Seek(0);
    To.Archive(0, Stream);
}

} // namespace lumavet

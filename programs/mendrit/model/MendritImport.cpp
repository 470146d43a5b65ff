#include "MendritImport.h"

#include <cmath>
#include <utility>

#include "Bolt.h"
#include "BoltsGroup.h"
#include "Catalogue.h"
#include "CheckInput.h"
#include "Conversions.h"
#include "Loads.h"
#include "Mendrit.h"
#include "Plate.h"
#include "Profile.h"
#include "SteelMaterial.h"

namespace mendrit {

namespace {

// The series of a section given by its dimensions, which has no catalogue file.
constexpr uint8_t DimensionsSeries = 26;
// The user grade: the values set here stay.
constexpr uint8_t UserGrade = 43;

TSelectionImport Refuse(std::string Text)
{
    TSelectionImport Result;
    Result.Refused = true;
    Result.Refusal.Text = std::move(Text);
    return Result;
}

TSelectionImport Refuse(uint16_t StringId, std::vector<TFormatArg> Args)
{
    TSelectionImport Result;
    Result.Refused = true;
    Result.Refusal.StringId = StringId;
    Result.Refusal.Args = std::move(Args);
    return Result;
}

// The model's material into a fresh material of the code's class (moduli and strengths in Pa).
void TakeMaterial(TSteelMaterial& Material, const analysis::MaterialData& Data)
{
    Material.SetGrade(UserGrade);
    Material.GradeName = Data.Name;
    Material.E = Data.E * 1e-6;
    const bool CodeSteel = analysis::IsCodeSteel(Data.Name, Data.Description);
    const double Yield = Data.Fy * 1e-6;
    if (auto* PN90 = dynamic_cast<TSteelMaterialPN90*>(&Material)) {
        // A steel of the tables: the model's yield value is the design strength.
        if (CodeSteel) {
            PN90->Fd = Yield;
            PN90->SetReFromFd(Yield);
        } else {
            PN90->Re = Yield;
        }
        PN90->Rm = Data.Fu * 1e-6;
    } else if (auto* EC3 = dynamic_cast<TSteelMaterialEC3*>(&Material)) {
        EC3->Fy = CodeSteel ? Yield * GammaK : Yield;
        EC3->Fu = Data.Fu * 1e-6;
    }
}

const char* UnsupportedSection(int Member)
{
    return Member == 0 ? "Nieobsługiwany profil 1" : "Nieobsługiwany profil 2";
}

// Member forces of one bar from its force record at the common node.
TForces ForcesAt(analysis::IAnalysisProject& Project, int Bar, int Case, double Position)
{
    const analysis::BarForces F = Project.Forces(Bar, Case, Position);
    TForces Forces;
    Forces.N = -F.FX;
    Forces.V = std::fabs(Position - 1) < 1e-8 ? -F.FZ : F.FZ;
    Forces.M = -F.MY * 1000;
    return Forces;
}

std::vector<TCalculationInputProblem> InputProblems(const TMendrit& Splice)
{
    if (const auto* PN90 = dynamic_cast<const TMendritPN90*>(&Splice))
        return PN90->CalculationInputProblems();
    if (const auto* EC3 = dynamic_cast<const TMendritEC3*>(&Splice))
        return EC3->CalculationInputProblems();
    return {};
}

// Gives the splice the user's loads back, and their results, when the cases are done or one
// of them failed.
class TLoadsRestore
{
public:
    explicit TLoadsRestore(TMendrit& ASplice) : Splice(ASplice), Saved(ASplice.SpliceLoads()) {}
    ~TLoadsRestore()
    {
        Splice.SpliceLoads() = Saved;
        try {
            Splice.Calculate();
        } catch (...) {
            // The input check passed on these loads; a calculation that still breaks off
            // leaves no results of another case behind.
            Splice.BaseResults().Clear();
        }
    }
    TLoadsRestore(const TLoadsRestore&) = delete;
    TLoadsRestore& operator=(const TLoadsRestore&) = delete;

private:
    TMendrit& Splice;
    TMendritLoads Saved;
};

} // namespace

TSelectionImport ReadSpliceSelection(analysis::IAnalysisProject& Project, const TMendrit& Splice)
{
    const std::vector<int> Selected = Project.SelectedBars();
    if (Selected.size() != 2)
        return Refuse("Niepoprawna selekcja");
    const analysis::BarData Bars[2] = {Project.Bar(Selected[0]), Project.Bar(Selected[1])};
    const int s1 = Bars[0].StartNode, e1 = Bars[0].EndNode, s2 = Bars[1].StartNode, e2 = Bars[1].EndNode;
    int Node = 0;
    if (s1 == s2 || s1 == e2)
        Node = s1;
    else if (e1 == s2 || e1 == e2)
        Node = e1;
    else
        return Refuse("Pręty nie mają wspólnego węzła");
    for (int Axis = 0; Axis < 3; ++Axis)
        if (!analysis::AreParallel(Bars[0].Axis[Axis], Bars[1].Axis[Axis]))
            return Refuse("Niepoprawne ułożenie prętów");

    TSelectionImport Result;
    Result.Bars.LeftBar = Bars[0].Number;
    Result.Bars.RightBar = Bars[1].Number;
    Result.Bars.LeftPosition = s1 == Node ? analysis::BarStart : analysis::BarEnd;
    Result.Bars.RightPosition = s2 == Node ? analysis::BarStart : analysis::BarEnd;
    Result.Bars.Node = Node;

    // Series and name of both sections first: an unsupported one refuses before anything is built.
    uint8_t Series[2] = {0, 0};
    std::string Names[2];
    for (int Member = 0; Member < 2; ++Member) {
        const analysis::SectionData& Section = Bars[Member].Section;
        if (Section.Type == analysis::SectionByDimensions) {
            Series[Member] = DimensionsSeries;
            Names[Member] = Section.Label;
        } else {
            analysis::MapAnalysisSection(Section.Label, Section.Type, Series[Member], Names[Member]);
        }
        if (Series[Member] == analysis::UnsupportedSeries)
            return Refuse(UnsupportedSection(Member));
    }

    for (int Member = 0; Member < 2; ++Member) {
        const analysis::SectionData& Section = Bars[Member].Section;
        std::unique_ptr<TProfile> Fresh = Splice.Beams[size_t(Member)]->Create();
        if (!Fresh->Material)
            Fresh->Material = Splice.Beams[size_t(Member)]->Material->Create();
        TakeMaterial(*Fresh->Material, Bars[Member].Material);
        Fresh->SetSeries(Series[Member]);
        if (Series[Member] == DimensionsSeries) {
            Fresh->Name = Names[Member];
            Fresh->SetHeight(Section.H * 1000);
            Fresh->SetFlangeWidth(Section.B * 1000);
            Fresh->SetFlangeThickness(Section.Tf * 1000);
            Fresh->SetWebThickness(Section.Tw * 1000);
            Fresh->SetRootRadius(0);
            Fresh->SetToeRadius(0);
        } else {
            try {
                // A name without a row would leave the fresh section's dimensions in place.
                if (!Fresh->SetByCatalogueName(Names[Member]))
                    return Refuse(dsSectionNotFound, {Names[Member], Fresh->CatalogueFileName().string()});
            } catch (const CatalogueError& Error) {
                return Refuse(Error.what());
            }
        }
        Result.Sections[size_t(Member)] = std::move(Fresh);
    }
    return Result;
}

bool CommitSelection(TSelectionImport& Selection, TMendrit& Splice)
{
    for (size_t Member = 0; Member < 2; ++Member)
        std::swap(Splice.Beams[Member], Selection.Sections[Member]);
    return SetDefaultWebBolts(Splice);
}

bool SetDefaultWebBolts(TMendrit& Splice)
{
    const TProfile& Left = *Splice.Beams[0];
    const double x = Left.Height - Left.FlangeThickness - Left.FlangeThickness2 - 2 * Left.RootRadius;
    bool Fits = true;
    for (size_t Member = 0; Member < 2; ++Member) {
        TBoltsGroup& Group = *Splice.WebBolts[Member];
        const double d = Group.Bolt->Diameter;
        const double Rows = std::floor((x - 5 * d) / (3.25 * d)) + 1;
        // Too shallow a web takes one row, and the user is told.
        if (!(x >= 5 * d))
            Fits = false;
        Group.SetRows(uint16_t(Rows >= 1 ? Rows : 1));
        Group.RowSpacing = 3.25 * d;
        Group.ColumnSpacing = 3.25 * d;
        Group.EndDistance = 2.5 * d;
        Group.EdgeDistance = 2.5 * d;
    }
    const TBoltsGroup& Group = *Splice.WebBolts[0];
    const double Height = ((Group.Rows - 1) * 3.25 + 5) * Group.Bolt->Diameter;
    Splice.WebPlate->SetPlateHeight(Height);
    Splice.WebPlateOffset = (Left.Height - Height) * 0.5;
    Splice.WebPlateCentred = true;
    return Fits;
}

std::optional<std::string> ReadSpliceCaseForces(analysis::IAnalysisProject& Project, TMendrit& Splice,
                                                const TSpliceBars& Bars, TCaseLists& Fresh)
{
    if (const auto Problems = InputProblems(Splice); !Problems.empty())
        return ProblemsText(Problems);

    for (const analysis::CaseData& Case : Project.Cases()) {
        const auto [Uls, Sls] = analysis::LimitStatesOf(Case);
        if (!Uls && !Sls)
            continue;
        const TForces Left = ForcesAt(Project, Bars.LeftBar, Case.Number, Bars.LeftPosition);
        const TForces Right = ForcesAt(Project, Bars.RightBar, Case.Number, Bars.RightPosition);
        if (Uls) {
            auto Entry = std::make_unique<TMendritLoads>();
            Entry->NdCaseName = Case.Name;
            Entry->SetMemberDesign(0, Left.N, Left.V, Left.M);
            Entry->SetMemberDesign(1, Right.N, Right.V, Right.M);
            Entry->SetMemberCharacteristic(0, 0, 0, 0);
            Entry->SetMemberCharacteristic(1, 0, 0, 0);
            Fresh.UlsCases.AddCase(std::move(Entry));
        }
        if (Sls) {
            auto Entry = std::make_unique<TMendritLoads>();
            Entry->NkCaseName = Case.Name;
            Entry->SetMemberCharacteristic(0, Left.N, Left.V, Left.M);
            Entry->SetMemberCharacteristic(1, Right.N, Right.V, Right.M);
            Entry->SetMemberDesign(0, 0, 0, 0);
            Entry->SetMemberDesign(1, 0, 0, 0);
            Fresh.SlsCases.AddCase(std::move(Entry));
        }
    }

    // Each entry holds zeros in the other limit state's part and one case name: the splice
    // takes it whole.
    const TLoadsRestore Restore(Splice);
    for (auto [List, Ratios] : {std::pair{&Fresh.UlsCases, &Fresh.UlsRatios}, std::pair{&Fresh.SlsCases, &Fresh.SlsRatios}})
        for (int I = 0; I < List->CaseCount(); ++I) {
            Splice.SpliceLoads() = *List->GetMendritCase(I);
            Splice.Calculate();
            Ratios->AddItem(Splice.BaseResults().MaxRatio());
        }
    return std::nullopt;
}

} // namespace mendrit

#include "LumavetColumnImportFrame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "DialogStrings.h"
#include "Global.h"
#include "ImportSteps.h"
#include "Loads.h"
#include "LumavetColumn.h"
#include "LumavetColumnFrame.h"
#include "LumavetColumnNoteEC3.h"
#include "LumavetColumnNotePN90.h"
#include "NotePreferences.h"
#include "Numbers.h"
#include "Profile.h"

namespace lumavet {

namespace {

// What a calculation per case changes on the live connection: the loads and the results.
// Saved on entry and put back however the loop ends, so the user's loads stay until a case is
// chosen and the results shown are those of the user's last calculation.
class TLoadsAndResultsGuard
{
public:
    explicit TLoadsAndResultsGuard(TLumavetColumn& AColumn) : Column(AColumn), Loads(AColumn.ShearLoads())
    {
        if (auto* PN90 = dynamic_cast<TLumavetColumnPN90*>(&Column)) {
            SavedPN90 = std::move(PN90->Results);
            PN90->Results = std::make_unique<TResultsLumavetColumnPN90>();
        } else if (auto* EC3 = dynamic_cast<TLumavetColumnEC3*>(&Column)) {
            SavedEC3 = std::move(EC3->Results);
            EC3->Results = std::make_unique<TResultsLumavetColumnEC3>();
        }
    }
    ~TLoadsAndResultsGuard()
    {
        Column.ShearLoads() = Loads;
        if (auto* PN90 = dynamic_cast<TLumavetColumnPN90*>(&Column); PN90 && SavedPN90)
            PN90->Results = std::move(SavedPN90);
        else if (auto* EC3 = dynamic_cast<TLumavetColumnEC3*>(&Column); EC3 && SavedEC3)
            EC3->Results = std::move(SavedEC3);
    }
    TLoadsAndResultsGuard(const TLoadsAndResultsGuard&) = delete;
    TLoadsAndResultsGuard& operator=(const TLoadsAndResultsGuard&) = delete;

private:
    TLumavetColumn& Column;
    TShearLoads Loads;
    std::unique_ptr<TResultsLumavetColumnPN90> SavedPN90;
    std::unique_ptr<TResultsLumavetColumnEC3> SavedEC3;
};

// The beam's forces of one case at the common node: N = -FX, V = FZ, V turned at the end.
std::pair<double, double> BeamForces(analysis::IAnalysisProject& Project, int Bar, int Case, double Position)
{
    const double At = std::fabs(Position - 1.0) < 1e-8 ? analysis::BarEnd : analysis::BarStart;
    try {
        const analysis::BarForces F = Project.Forces(Bar, Case, At);
        return {-F.FX, At == analysis::BarEnd ? -F.FZ : F.FZ};
    } catch (const analysis::AnalysisError& Error) {
        throw analysis::AnalysisError(
            Format(ui::LoadDialogStringUtf8(CaseForcesText), int64_t(Case), std::string(Error.what())));
    }
}

std::unique_ptr<TConnectionNote> NewNote(TLumavetColumn& Column)
{
    const TNotePreferences* P = NotePreferences.get();
    const bool ShortData = P && P->DataType == 1;
    const bool ShortWarnings = P && P->WarningsType == 1;
    const bool ShortResults = P && P->ResultsType == 1;
    if (dynamic_cast<TLumavetColumnPN90*>(&Column))
        return std::make_unique<TLumavetColumnNotePN90>(Column, ShortData, ShortWarnings, ShortResults);
    return std::make_unique<TLumavetColumnNoteEC3>(Column, ShortData, ShortWarnings, ShortResults);
}

} // namespace

TLumavetColumnImportFrame::TLumavetColumnImportFrame(QWidget* Parent, TCaseLists& Lists,
                                                     std::filesystem::path SettingsFile,
                                                     analysis::AnalysisFactory Factory)
    : TImportFrame(Parent, Lists, std::move(SettingsFile), std::move(Factory)),
      SelectionReader(ReadGirderSelection), NewReport(NewNote)
{
    setObjectName("LumavetColumnImportFrame");
}

TLumavetColumn* TLumavetColumnImportFrame::Column() const { return dynamic_cast<TLumavetColumn*>(Connection()); }

ui::TSelectionRead TLumavetColumnImportFrame::ReadSelection(analysis::IAnalysisProject& Project)
{
    if (!Column())
        return ui::TSelectionRead::Accept({});
    return SelectionReader ? SelectionReader(*this, Project) : ReadGirderSelection(*this, Project);
}

ui::TSelectionRead TLumavetColumnImportFrame::ReadGirderSelection(TLumavetColumnImportFrame& Frame,
                                                                  analysis::IAnalysisProject& Project)
{
    analysis::BarData Bars[2];
    int Node = -1;
    if (const auto Refusal = ReadBarPair(Project, Bars, Node))
        return ui::TSelectionRead::Refuse(*Refusal);
    if (!ArePerpendicular(Bars[0].Axis[0], Bars[1].Axis[0]) || !AreParallel(Bars[0].Axis[2], Bars[1].Axis[2]))
        return ui::TSelectionRead::Refuse(WrongLayoutText);

    TImported Imported;
    Imported.ConnectionType = ctGirderWeb;
    Imported.CommonNode = Node;
    // The deeper bar is the girder; on equal heights the second one.
    Imported.MainBarIndex = Bars[0].Section.H > Bars[1].Section.H ? 0 : 1;
    Imported.BeamBarIndex = 1 - Imported.MainBarIndex;
    return Frame.ReadMembers(Bars, std::move(Imported));
}

ui::TSelectionRead TLumavetColumnImportFrame::ReadColumnSelection(TLumavetColumnImportFrame& Frame,
                                                                  analysis::IAnalysisProject& Project)
{
    analysis::BarData Bars[2];
    int Node = -1;
    if (const auto Refusal = ReadBarPair(Project, Bars, Node))
        return ui::TSelectionRead::Refuse(*Refusal);

    const analysis::Vector3(&A)[3] = Bars[0].Axis;
    const analysis::Vector3(&B)[3] = Bars[1].Axis;
    TImported Imported;
    if (AreParallel(A[0], B[2]) && AreParallel(A[1], B[1]) && AreParallel(A[2], B[0]))
        Imported.ConnectionType = ctColumnFlange;
    else if ((AreParallel(A[0], B[1]) && AreParallel(A[1], B[2]) && AreParallel(A[2], B[0])) ||
             (AreParallel(A[0], B[2]) && AreParallel(A[1], B[0]) && AreParallel(A[2], B[1])))
        Imported.ConnectionType = ctColumnWeb;
    else
        return ui::TSelectionRead::Refuse(WrongLayoutText);
    Imported.CommonNode = Node;

    // The angles of the bars' axes with the vertical (unit vectors, so never undefined).
    const analysis::Vector3 Up{0, 0, 1};
    const double A0 = AngleBetween(Bars[0].Axis[0], Up);
    const double A1 = AngleBetween(Bars[1].Axis[0], Up);
    const bool Nearer = std::min(A0, A1) < 180 - std::max(A0, A1);
    if (Nearer)
        Imported.MainBarIndex = A0 < A1 ? 0 : 1;
    else
        Imported.MainBarIndex = A0 > A1 ? 0 : 1;
    Imported.BeamBarIndex = 1 - Imported.MainBarIndex;
    return Frame.ReadMembers(Bars, std::move(Imported));
}

ui::TSelectionRead TLumavetColumnImportFrame::ReadMembers(const analysis::BarData (&Bars)[2], TImported&& Imported)
{
    TLumavetColumn* Target = Column();
    if (!Target)
        return ui::TSelectionRead::Accept({});
    TMappedSection Mapped[2];
    for (int I = 0; I < 2; ++I) {
        Imported.BarNumber[I] = Bars[I].Number;
        Imported.NodePosition[I] = Bars[I].StartNode == Imported.CommonNode ? 0.0 : 1.0;
        if (const auto Refusal = MapBarSection(Bars[I], I + 1, Mapped[I]))
            return ui::TSelectionRead::Refuse(*Refusal);
    }
    // Scratch members of the connection's code classes, the main member's first.
    const int Order[2] = {Imported.MainBarIndex, Imported.BeamBarIndex};
    std::unique_ptr<TProfile> Members[2] = {Target->MainProfile->Create(), Target->BeamProfile->Create()};
    for (int K = 0; K < 2; ++K)
        if (const auto Refusal = ReadBarMaterial(Bars[Order[K]], *Members[K]->Material))
            return ui::TSelectionRead::Refuse(*Refusal);
    for (int K = 0; K < 2; ++K)
        if (const auto Refusal = ReadBarSection(Bars[Order[K]], Mapped[Order[K]], *Members[K]))
            return ui::TSelectionRead::Refuse(*Refusal);
    Imported.Main = std::move(Members[0]);
    Imported.Beam = std::move(Members[1]);
    auto Shared = std::make_shared<TImported>(std::move(Imported));
    return ui::TSelectionRead::Accept([this, Shared] { Commit(*Shared); });
}

void TLumavetColumnImportFrame::Commit(TImported& Imported)
{
    TLumavetColumn* Target = Column();
    if (!Target)
        return;
    Target->SupportPosition = Imported.ConnectionType;
    CopyProfile(*Imported.Main, *Target->MainProfile);
    CopyProfile(*Imported.Beam, *Target->BeamProfile);
    for (int I = 0; I < 2; ++I) {
        BarNumber[I] = Imported.BarNumber[I];
        NodePosition[I] = Imported.NodePosition[I];
    }
    MainBarIndex = Imported.MainBarIndex;
    BeamBarIndex = Imported.BeamBarIndex;
    CommonNodeNumber = Imported.CommonNode;
    if (InputFrame) {
        InputFrame->RefreshAfterImport();
        InputFrame->ShowImportNumbers(CommonNodeNumber, BarNumber[MainBarIndex], BarNumber[BeamBarIndex]);
    } else {
        Target->UpdateGeometry();
    }
}

std::unique_ptr<TConnectionNote> TLumavetColumnImportFrame::ReadCaseForces(analysis::IAnalysisProject& Project,
                                                                         TCaseLists& Fresh)
{
    TLumavetColumn* Target = Column();
    if (!Target || BeamBarIndex < 0)
        throw std::logic_error("no bars were read: press \"Dane\" first");
    const int Bar = BarNumber[BeamBarIndex];
    const double Position = NodePosition[BeamBarIndex];

    const std::vector<analysis::CaseData> Cases = Project.Cases();
    for (const analysis::CaseData& Case : Cases) {
        const auto [Uls, Sls] = analysis::LimitStatesOf(Case);
        if (!Uls && !Sls)
            continue;
        const auto [N, V] = BeamForces(Project, Bar, Case.Number, Position);
        if (Uls) {
            auto Loads = std::make_unique<TShearLoads>();
            Loads->NdCaseName = Case.Name;
            Loads->Nd = N;
            Loads->Vd = V;
            Loads->Nk = Loads->Vk = 0;
            Fresh.UlsCases.AddCase(std::move(Loads));
        }
        if (Sls) {
            auto Loads = std::make_unique<TShearLoads>();
            Loads->NkCaseName = Case.Name;
            Loads->Nk = N;
            Loads->Vk = V;
            Loads->Nd = Loads->Vd = 0;
            Fresh.SlsCases.AddCase(std::move(Loads));
        }
    }

    {
        const TLoadsAndResultsGuard Guard(*Target);
        TShearLoads& Live = Target->ShearLoads();
        // A case's other part is zero: an ultimate case calculates without characteristic
        // forces, a serviceability case without design forces.
        const auto CalculateEach = [&](TCasesLoads& Cases, TVectorDouble& Ratios) {
            for (int I = 0; I < Cases.CaseCount(); ++I) {
                Live = *Cases.GetShearCase(I);
                Target->Calculate();
                Ratios.AddItem(Target->BaseResults().MaxRatio());
            }
        };
        CalculateEach(Fresh.UlsCases, Fresh.UlsRatios);
        CalculateEach(Fresh.SlsCases, Fresh.SlsRatios);
    }
    // Made over the connection with its own results back in place.
    return NewReport ? NewReport(*Target) : NewNote(*Target);
}

} // namespace lumavet

// Lumavet's "Oblicz" over 10 000 load cases of a generated analysis model: the beam's forces
// read, every case calculated on the connection, the report object made. The goal is half a
// second. A file of its own: the beam-plate and the beam-to-column classes share names of
// their message groups, so the two models are not compiled together.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "ConnectionNote.h"
#include "Global.h"
#include "LumavetColumn.h"
#include "LumavetColumnImportFrame.h"

namespace fs = std::filesystem;

namespace {

// Count load cases at the beam bar 2: simple cases, ultimate and serviceability combinations
// in turn, the forces changing from case to case.
class TGeneratedModel : public analysis::IAnalysisProject
{
public:
    explicit TGeneratedModel(int Count)
    {
        for (int I = 1; I <= Count; ++I) {
            analysis::CaseData Case;
            Case.Number = I;
            Case.Name = "C" + std::to_string(I);
            Case.Type = I % 3 == 0 ? analysis::CaseSimple : analysis::CaseCombination;
            if (Case.Type == analysis::CaseCombination)
                Case.CombinationType = I % 3 == 1 ? analysis::CombinationUls : analysis::CombinationSls;
            CaseList.push_back(Case);
        }
    }
    bool ResultsAvailable() override { return true; }
    std::vector<int> SelectedBars() override { return {1, 2}; }
    analysis::BarData Bar(int Number) override
    {
        analysis::BarData B;
        B.Number = Number;
        return B;
    }
    std::vector<analysis::CaseData> Cases() override { return CaseList; }
    analysis::BarForces Forces(int, int Case, double) override
    {
        return {-500.0 * (Case % 20), 0, 1000.0 * (1 + Case % 100), 0, 0, 0};
    }
    std::string Units() override { return "SI"; }

private:
    std::vector<analysis::CaseData> CaseList;
};

// The import frame's reading of the case forces, reached from outside.
class TBenchImportFrame : public lumavet::TLumavetColumnImportFrame
{
public:
    explicit TBenchImportFrame(TCaseLists& Lists)
        : TLumavetColumnImportFrame(nullptr, Lists, {}, [](const fs::path&) { return nullptr; })
    {
    }
    std::unique_ptr<TConnectionNote> Read(analysis::IAnalysisProject& Project, TCaseLists& Fresh)
    {
        return ReadCaseForces(Project, Fresh);
    }
};

template <class TColumn> void Import10000(benchmark::State& State)
{
    // The report object wants a report folder; it writes nothing here.
    std::error_code Error;
    const fs::path Folder = fs::temp_directory_path() / (".vedo-import-bench-" + std::to_string(::getpid()));
    fs::create_directories(Folder, Error);
    const fs::path OldNotes = NotesDir;
    NotesDir = Folder;
    TColumn Column;
    Column.UpdateGeometry();
    TGeneratedModel Model(10000);
    TCaseLists Window;
    TBenchImportFrame Frame(Window);
    Frame.SetConnection(Column);
    Frame.BarNumber[0] = 1;
    Frame.BarNumber[1] = 2;
    Frame.MainBarIndex = 0;
    Frame.BeamBarIndex = 1;
    for (auto _ : State) {
        TCaseLists Fresh;
        std::unique_ptr<TConnectionNote> Note = Frame.Read(Model, Fresh);
        benchmark::DoNotOptimize(Note.get());
        // 3333 simple cases in both lists, 3334 ultimate and 3333 serviceability combinations.
        if (Fresh.UlsRatios.Count() != 6667 || Fresh.SlsRatios.Count() != 6666) {
            State.SkipWithError("not every case was calculated");
            break;
        }
    }
    NotesDir = OldNotes;
    fs::remove_all(Folder, Error);
}

BENCHMARK(Import10000<TLumavetColumnEC3>)
    ->Name("BM_Import10000_Goal500ms/LumavetEN")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Import10000<TLumavetColumnPN90>)
    ->Name("BM_Import10000_Goal500ms/LumavetPN")
    ->Unit(benchmark::kMillisecond);

} // namespace

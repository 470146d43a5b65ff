// The force import's cost: a generated model of two bars and N load cases (10 % simple cases,
// 70 % ultimate and 20 % serviceability combinations; a simple case is calculated twice, so
// 10 000 cases are 11 000 calculations), parsed, then read and calculated whole by
// ReadSpliceCaseForces (forces, entries, calculations, ratios and the user's loads restored),
// under both codes, over an IPE section (its area by formula) and an I section (its area from
// the catalogue). Counters: microseconds per case, catalogue-file reads per case and status
// calls of catalogue files per case.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Catalogue.h"
#include "Global.h"
#include "Mendrit.h"
#include "MendritImport.h"
#include "ModelFile.h"
#include "SpliceFixtureR.h"

namespace fs = std::filesystem;

namespace {

// The model text; Section is the label of both bars' section, of the model type Type.
std::string GeneratedModel(int Cases, const std::string& Section, int Type)
{
    std::string Text = "[model]\nformat = 1\nunits = SI\nresults = 1\n[sections]\n\"" + Section + "\" " +
                       std::to_string(Type) + " 0.300 0.150 0.0071 0.0107\n[materials]\n"
                       "\"S 235\" \"steel fd\" 2.1e11 235e6 360e6\n[bars]\n"
                       "12 6 7 \"" + Section + "\" \"S 235\" 1 0 0 0 1 0 0 0 1\n"
                       "13 7 8 \"" + Section + "\" \"S 235\" 1 0 0 0 1 0 0 0 1\n"
                       "[selection]\nbars = 12 13\n[cases]\n";
    std::string Forces = "[forces]\n";
    for (int Case = 1; Case <= Cases; ++Case) {
        const int Kind = Case % 10; // 0 simple, 1-7 ultimate, 8-9 serviceability
        Text += std::to_string(Case) + (Kind == 0 ? " 0 \"C" : " 1 \"C") + std::to_string(Case) + "\"" +
                (Kind == 0 ? "" : Kind <= 7 ? " 0" : " 1") + "\n";
        const double Scale = 1 + (Case % 17) * 0.05;
        for (int Bar : {12, 13})
            for (int End : {0, 1})
                Forces += std::to_string(Bar) + " " + std::to_string(Case) + " " + std::to_string(End) + " " +
                          std::to_string(1000 * Scale) + " 0 " + std::to_string(-30000 * Scale) + " 0 " +
                          std::to_string(-15000 * Scale) + " 0\n";
    }
    return Text + Forces;
}

fs::path WriteModel(int Cases, const std::string& Section, int Type)
{
    const fs::path File = fs::temp_directory_path() / ("mendrit-bench-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(Cases) + "-" + std::to_string(Type) + ".vam");
    std::ofstream(File) << GeneratedModel(Cases, Section, Type);
    return File;
}

void BM_ParseModel(benchmark::State& State)
{
    const int Cases = int(State.range(0));
    const std::string Text = GeneratedModel(Cases, "IPE 300", 20);
    for (auto _ : State)
        benchmark::DoNotOptimize(analysis::ParseModel(Text, "generated.vam"));
    State.counters["us_per_case"] = benchmark::Counter(
        Cases * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class TCode> void BM_ReadCaseForces(benchmark::State& State, std::string Section, int Type)
{
    ExeDir = ProgramFolder();
    const int Cases = int(State.range(0));
    const fs::path File = WriteModel(Cases, Section, Type);
    analysis::TModelFileProject Project(File);
    Project.Refresh();
    auto Splice = SpliceFixtureR<TCode>(0, 40e3, 20e6);
    mendrit::TSelectionImport Read = mendrit::ReadSpliceSelection(Project, *Splice);
    if (Read.Refused) {
        State.SkipWithError(("the selection was refused: " + Read.Refusal.Text).c_str());
        return;
    }
    mendrit::CommitSelection(Read, *Splice);
    Splice->UpdateGeometry();
    const uint64_t ReadsBefore = CatalogueFileReads();
    const uint64_t ChecksBefore = CatalogueFileChecks();
    for (auto _ : State) {
        TCaseLists Fresh;
        if (const auto Refusal = mendrit::ReadSpliceCaseForces(Project, *Splice, Read.Bars, Fresh)) {
            State.SkipWithError(Refusal->c_str());
            break;
        }
        benchmark::DoNotOptimize(Fresh.UlsRatios.Count());
    }
    const double Reads = double(CatalogueFileReads() - ReadsBefore);
    const double Checks = double(CatalogueFileChecks() - ChecksBefore);
    State.counters["us_per_case"] = benchmark::Counter(
        Cases * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    State.counters["catalogue_reads_per_case"] =
        benchmark::Counter(Reads / (double(Cases) * double(State.iterations())));
    State.counters["catalogue_checks_per_case"] =
        benchmark::Counter(Checks / (double(Cases) * double(State.iterations())));
    fs::remove(File);
}

void BM_ReadCaseForcesPN90(benchmark::State& State, std::string Section, int Type)
{
    BM_ReadCaseForces<TMendritPN90>(State, std::move(Section), Type);
}

void BM_ReadCaseForcesEC3(benchmark::State& State, std::string Section, int Type)
{
    BM_ReadCaseForces<TMendritEC3>(State, std::move(Section), Type);
}

} // namespace

BENCHMARK(BM_ParseModel)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCaseForcesPN90, PN90_IPE, std::string("IPE 300"), 20)
    ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCaseForcesPN90, PN90_I, std::string("I 300"), 25)
    ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCaseForcesEC3, EC3_IPE, std::string("IPE 300"), 20)
    ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCaseForcesEC3, EC3_I, std::string("I 300"), 25)
    ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

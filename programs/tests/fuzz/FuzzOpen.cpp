// The coverage-guided fuzz target of the open path: every input is opened by each program's
// profile under both design codes, with the checks of TOpenHarness; a violation aborts, so
// libFuzzer keeps the input. Run from the bin folder with the samples as seed corpus:
//   ./fuzz_open -runs=100000 corpus/ samples/
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

#include "Global.h"
#include "OpenHarness.h"
#include "QuorlinProfile.h"
#include "StrevanProfile.h"

namespace fs = std::filesystem;

namespace {

// Never destroyed: the sessions hold the process-wide objects of core, whose own static
// destructors may already have run when libFuzzer exits.
auto* Harnesses = new std::vector<std::unique_ptr<TOpenHarness>>;
fs::path Work;

void RemoveWork()
{
    std::error_code Ignored;
    fs::remove_all(Work, Ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const fs::path Base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    Work = Base / ("vedo-fuzz-open-" + std::to_string(::getpid()));
    std::atexit(RemoveWork);
    std::ifstream In(ProgramFolder() / quorlin::SampleFileName, std::ios::binary);
    const std::vector<uint8_t> Seed(std::istreambuf_iterator<char>(In), {});
    int Index = 0;
    for (TProgramProfile (*Make)() : {&quorlin::QuorlinProfile, &strevan::StrevanProfile})
        for (uint8_t Code : {CodePN90, CodeEC3})
            Harnesses->push_back(
                std::make_unique<TOpenHarness>(Make(), ProgramFolder(), Work / std::to_string(Index++), Seed, Code));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    for (const std::unique_ptr<TOpenHarness>& Harness : *Harnesses) {
        const TOpenHarness::TOutcome Outcome = Harness->Open(Data, Size);
        if (!Outcome.Violation.empty()) {
            std::fprintf(stderr, "fuzz_open: %s\n", Outcome.Violation.c_str());
            std::abort();
        }
    }
    return 0;
}

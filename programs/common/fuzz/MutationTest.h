// The body of each program's mutation test of the open path (see OpenHarness.h).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <unistd.h>

#include "Global.h"
#include "OpenHarness.h"

// Runs every systematic mutation of Sample under both design codes of Profile: no crash, no
// refused file that changes the live project, no accepted file that cannot be saved again.
inline void ExpectEveryMutationOpensSafely(const TProgramProfile& Profile, const std::filesystem::path& Sample,
                                           size_t BitBytes = 512)
{
    namespace fs = std::filesystem;
    std::ifstream In(Sample, std::ios::binary);
    const std::vector<uint8_t> Seed(std::istreambuf_iterator<char>(In), {});
    ASSERT_GT(Seed.size(), 100u) << Sample;
    // In memory when the machine has it: the test writes one file per mutation.
    const fs::path Base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path Work = Base / ("vedo-mutations-" + Profile.Name + "-" + std::to_string(::getpid()) + "-" +
                                  std::to_string(std::random_device{}()));
    // The sample reads exactly under one code's class; its one-byte fields are the ones to vary.
    std::vector<size_t> Fields = OneByteFields(Seed, Profile.Codes[CodeEC3].NewConnection);
    if (Fields.empty())
        Fields = OneByteFields(Seed, Profile.Codes[CodePN90].NewConnection);
    EXPECT_GT(Fields.size(), 50u);
    for (uint8_t Code : {CodePN90, CodeEC3}) {
        SCOPED_TRACE(Code == CodePN90 ? "under PN-90" : "under EN 1993-1-8");
        TOpenHarness Harness(Profile, ProgramFolder(), Work / std::to_string(Code), Seed, Code);
        // Every field takes all its values once: half of them under each code, so that both
        // the exact read and the carry-over see damaged fields and the test stays quick.
        std::vector<size_t> Half;
        for (size_t I = Code; I < Fields.size(); I += 2)
            Half.push_back(Fields[I]);
        const TMutationCounts Counts = RunMutations(Harness, Seed, Half, BitBytes);
        std::cout << "[ mutations ] " << Profile.Name << (Code == CodePN90 ? " PN-90: " : " EN: ") << Counts.Opens
                  << " opens, " << Counts.Accepted << " accepted, " << Counts.Violations.size() << " violations"
                  << std::endl;
        EXPECT_EQ(Counts.Opens, Seed.size() + 8 * std::min(BitBytes, Seed.size()) + 255 * Half.size());
        EXPECT_GT(Counts.Accepted, 0u);
        EXPECT_TRUE(Counts.Violations.empty()) << ::testing::PrintToString(Counts.Violations);
    }
    std::error_code Ignored;
    fs::remove_all(Work, Ignored);
}

// The open path of a connection program, driven with arbitrary bytes: a started session of
// the program's profile (no window), a live project opened from a seed, and for every input
// the checks an open must pass whatever the file holds. Shared by the mutation tests of each
// program and by the coverage-guided fuzz target.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MainSession.h"

class TOpenHarness
{
public:
    // Starts a session of Profile with the modules and data of ProgramFolder, its settings and
    // report folder in Work (created), and opens Seed as the live project; throws when any of
    // that fails.
    TOpenHarness(TProgramProfile Profile, const std::filesystem::path& ProgramFolder,
                 const std::filesystem::path& Work, const std::vector<uint8_t>& Seed, uint8_t Code);
    ~TOpenHarness();

    struct TOutcome
    {
        bool Accepted = false;
        // Empty when the open behaved: a refused file left the live project byte for byte as
        // it was, an accepted one saved again without an error. Otherwise what went wrong.
        std::string Violation;
    };
    // Opens Bytes as the menu's Open does (the derived geometry included); an accepted file
    // is saved again and stays the live project.
    TOutcome Open(const uint8_t* Data, size_t Size);

    // The live project as its four objects' bytes, and the file it came from.
    std::vector<uint8_t> LiveState() const;

private:
    struct TMessages;
    std::unique_ptr<TMessages> Messages;
    std::unique_ptr<TMainSession> Session;
    std::filesystem::path InputFile;
};

// The systematic mutations of Seed: cut at every length, every bit of the first BitBytes
// bytes flipped, and every value of each one-byte field (Fields, see OneByteFields).
struct TMutationCounts
{
    size_t Opens = 0;
    size_t Accepted = 0;
    std::vector<std::string> Violations; // the first few, each with the mutation that made it
};
TMutationCounts RunMutations(TOpenHarness& Harness, const std::vector<uint8_t>& Seed,
                             const std::vector<size_t>& Fields, size_t BitBytes = 512);

// The offsets of the one-byte fields of a project file as the active code's class reads it
// (found by reading Bytes through a stream that records every read); empty when the file does
// not read to its end.
std::vector<size_t> OneByteFields(const std::vector<uint8_t>& Bytes, const TConnectionFactory& Factory);

#include "OpenHarness.h"

#include <fstream>
#include <stdexcept>

#include "Archive.h"
#include "Connection.h"
#include "DrawColors.h"
#include "Global.h"
#include "NotePreferences.h"
#include "Stream.h"
#include "Unit.h"

namespace fs = std::filesystem;

namespace {

void WriteBytes(const fs::path& File, const uint8_t* Data, size_t Size)
{
    std::ofstream Out(File, std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    if (!Out)
        throw std::runtime_error("cannot write " + File.string());
}

// Reads a memory stream and notes where each read of a single byte began.
class TRecordingStream : public TMemoryStream
{
public:
    using TMemoryStream::TMemoryStream;
    size_t Read(void* Buffer, size_t Count) override
    {
        if (Count == 1)
            Singles.push_back(static_cast<size_t>(Position()));
        return TMemoryStream::Read(Buffer, Count);
    }
    std::vector<size_t> Singles;
};

} // namespace

struct TOpenHarness::TMessages : TSessionMessages
{
    void Error(const std::string&) override {}
    void Notice(const std::string&) override {}
    void Warning(const std::string&) override {}
};

TOpenHarness::TOpenHarness(TProgramProfile Profile, const fs::path& ProgramFolder, const fs::path& Work,
                           const std::vector<uint8_t>& Seed, uint8_t Code)
    : Messages(std::make_unique<TMessages>())
{
    fs::create_directories(Work);
    const std::string Settings = "[Calculate]\nCode=" + std::to_string(Code) + "\n";
    WriteBytes(Work / "Vedo.ini", reinterpret_cast<const uint8_t*>(Settings.data()), Settings.size());
    const fs::path SeedFile = Work / ("seed." + Profile.Suffix);
    InputFile = Work / ("input." + Profile.Suffix);
    WriteBytes(SeedFile, Seed.data(), Seed.size());
    TSessionOptions Options;
    Options.ProgramFolder = ProgramFolder;
    Options.SettingsFile = Work / "Vedo.ini";
    Options.NotesFolder = Work / "notes";
    TSessionPorts Ports;
    Ports.Messages = Messages.get();
    Session = std::make_unique<TMainSession>(std::move(Profile), Ports, std::move(Options));
    if (Session->StartUp({}) != 0)
        throw std::runtime_error("the session did not start from " + ProgramFolder.string());
    if (!Session->OpenFile(SeedFile, true))
        throw std::runtime_error("the seed " + SeedFile.string() + " does not open");
}

TOpenHarness::~TOpenHarness() = default;

std::vector<uint8_t> TOpenHarness::LiveState() const
{
    TMemoryStream Stream;
    Units->Archive(1, Stream);
    NotePreferences->Archive(1, Stream);
    DrawColors->Archive(1, Stream);
    Session->Connection().Archive(1, Stream);
    return Stream.Bytes();
}

TOpenHarness::TOutcome TOpenHarness::Open(const uint8_t* Data, size_t Size)
{
    TOutcome Outcome;
    try {
        WriteBytes(InputFile, Data, Size);
        const std::vector<uint8_t> Before = LiveState();
        const fs::path FileBefore = Session->CurrentFile();
        const uint8_t CodeBefore = Session->Code();
        Outcome.Accepted = Session->OpenFile(InputFile, true);
        if (!Outcome.Accepted) {
            if (LiveState() != Before || Session->CurrentFile() != FileBefore || Session->Code() != CodeBefore)
                Outcome.Violation = "a refused file changed the live project";
            return Outcome;
        }
        // The accepted project stays live: a refused file must leave any project as it was.
        if (!Session->Save())
            Outcome.Violation = "an accepted file cannot be saved again";
    } catch (const std::exception& Error) {
        Outcome.Violation = std::string("an exception left the open: ") + Error.what();
    }
    return Outcome;
}

std::vector<size_t> OneByteFields(const std::vector<uint8_t>& Bytes, const TConnectionFactory& Factory)
{
    TRecordingStream Stream(Bytes, "fields");
    TFileVersionScope Scope;
    try {
        TUnit Unit;
        TNotePreferences Preferences{fs::path()};
        TDrawColors Colors;
        std::unique_ptr<TConnection> Connection = Factory();
        ArchiveVersion(0, Stream);
        Unit.Archive(0, Stream);
        Preferences.Archive(0, Stream);
        Colors.Archive(0, Stream);
        Connection->Archive(0, Stream);
    } catch (const std::exception&) {
        return {};
    }
    if (Stream.Remaining() != 0)
        return {};
    return Stream.Singles;
}

TMutationCounts RunMutations(TOpenHarness& Harness, const std::vector<uint8_t>& Seed, const std::vector<size_t>& Fields,
                             size_t BitBytes)
{
    TMutationCounts Counts;
    std::vector<uint8_t> Bytes = Seed;
    auto Try = [&](const uint8_t* Data, size_t Size, const std::string& What) {
        const TOpenHarness::TOutcome Outcome = Harness.Open(Data, Size);
        ++Counts.Opens;
        Counts.Accepted += Outcome.Accepted;
        if (!Outcome.Violation.empty() && Counts.Violations.size() < 10)
            Counts.Violations.push_back(What + ": " + Outcome.Violation);
    };
    for (size_t Length = 0; Length < Seed.size(); ++Length)
        Try(Seed.data(), Length, "cut at " + std::to_string(Length));
    for (size_t At = 0; At < std::min(BitBytes, Seed.size()); ++At)
        for (int Bit = 0; Bit < 8; ++Bit) {
            Bytes[At] = static_cast<uint8_t>(Seed[At] ^ (1u << Bit));
            Try(Bytes.data(), Bytes.size(), "bit " + std::to_string(Bit) + " of byte " + std::to_string(At));
            Bytes[At] = Seed[At];
        }
    for (size_t At : Fields)
        for (int Value = 0; Value < 256; ++Value) {
            if (Value == Seed[At])
                continue;
            Bytes[At] = static_cast<uint8_t>(Value);
            Try(Bytes.data(), Bytes.size(), "byte " + std::to_string(At) + " = " + std::to_string(Value));
            Bytes[At] = Seed[At];
        }
    return Counts;
}

#include "ProjectFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <unistd.h>
#include <system_error>
#include <vector>

#include "Archive.h"
#include "ExclusiveFile.h"

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int Error, const std::string& Otherwise)
{
    return Error != 0 ? std::string(std::strerror(Error)) : Otherwise;
}

// " (file version 23 is newer than 22)", or "" for a version this program knows.
std::string NewerNote(uint16_t Version)
{
    if (Version <= CurrentVersion)
        return {};
    return " (file version " + std::to_string(Version) + " is newer than " + std::to_string(CurrentVersion) +
           ")";
}

// A read error's text without the stream name in front and without the version note at the
// end, which the project error states once for both attempts.
std::string AttemptReason(const std::string& What, const std::string& StreamName, uint16_t Version)
{
    std::string Text = What;
    const std::string Prefix = StreamName + ": ";
    if (Text.rfind(Prefix, 0) == 0)
        Text.erase(0, Prefix.size());
    const std::string Note = NewerNote(Version);
    if (!Note.empty() && Text.size() >= Note.size() &&
        Text.compare(Text.size() - Note.size(), Note.size(), Note) == 0)
        Text.erase(Text.size() - Note.size());
    return Text;
}

std::string ProjectErrorText(const fs::path& Path, uint16_t Version, const ProjectFileError::TAttempt& Active,
                             const ProjectFileError::TAttempt& Other)
{
    return Path.string() + ": not a project file of this program, or a damaged one; read for the active design code: " +
           Active.Reason + "; read for the other design code: " + Other.Reason + NewerNote(Version);
}

// A temporary file beside Target, created exclusively so that no other file is ever reused.
struct TTemporaryFile
{
    fs::path Path;
    std::FILE* File = nullptr;

    ~TTemporaryFile() { Discard(); }

    void Discard()
    {
        if (File) {
            std::fclose(File);
            File = nullptr;
        }
        if (!Path.empty()) {
            std::error_code Ignored;
            fs::remove(Path, Ignored);
            Path.clear();
        }
    }
};

[[noreturn]] void ThrowSave(const fs::path& Target, const std::string& Reason)
{
    throw FileStreamError("cannot save " + Target.string() + ": " + Reason);
}

// The name CreateTemporary gives: "." + the project's name + "." + 16 hex digits + ".tmp".
bool IsTemporaryOf(const std::string& Name, const std::string& Project)
{
    const std::string Head = "." + Project + ".";
    const std::string Tail = ".tmp";
    if (Name.size() != Head.size() + 16 + Tail.size() || Name.compare(0, Head.size(), Head) != 0 ||
        Name.compare(Name.size() - Tail.size(), Tail.size(), Tail) != 0)
        return false;
    return std::all_of(Name.begin() + static_cast<long>(Head.size()), Name.end() - static_cast<long>(Tail.size()),
                       [](char C) { return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f'); });
}

// A save that was killed leaves its temporary behind. The next save of the same project
// removes such files once they are ten minutes old (a save in progress elsewhere is younger);
// anything else in the folder, and anything that is not a plain file, is left alone.
void RemoveStaleTemporaries(const fs::path& Target)
{
    const fs::path Folder = Target.parent_path().empty() ? fs::path(".") : Target.parent_path();
    const std::string Project = Target.filename().string();
    const auto Limit = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    std::error_code Code;
    fs::directory_iterator Entries(Folder, Code);
    if (Code)
        return;
    for (const fs::directory_entry& Entry : Entries) {
        std::error_code Ignored;
        if (!IsTemporaryOf(Entry.path().filename().string(), Project) || !Entry.is_regular_file(Ignored) ||
            Entry.is_symlink(Ignored))
            continue;
        const fs::file_time_type Written = Entry.last_write_time(Ignored);
        if (!Ignored && Written < Limit)
            fs::remove(Entry.path(), Ignored);
    }
}

void CreateTemporary(const fs::path& Target, TTemporaryFile& Temporary)
{
    TExclusiveTemporary Created;
    try {
        Created = CreateExclusiveTemporary(Target);
    } catch (const FileStreamError& Error) {
        ThrowSave(Target, Error.what());
    }
    Temporary.Path = Created.Path;
    Temporary.File = ::fdopen(Created.Descriptor, "wb");
    if (!Temporary.File) {
        const int Error = errno;
        ::close(Created.Descriptor);
        ThrowSave(Target, "cannot write " + Created.Path.string() + ": " + std::strerror(Error));
    }
}

void WriteAll(const fs::path& Target, TTemporaryFile& Temporary, const std::vector<uint8_t>& Bytes,
              const TChunkWriter& Writer)
{
    constexpr size_t ChunkSize = 64 * 1024;
    size_t Done = 0;
    while (Done < Bytes.size()) {
        const size_t Count = std::min(ChunkSize, Bytes.size() - Done);
        errno = 0;
        const size_t Put = Writer ? Writer(Bytes.data() + Done, Count, Temporary.File)
                                  : std::fwrite(Bytes.data() + Done, 1, Count, Temporary.File);
        if (Put != Count)
            ThrowSave(Target, "writing " + Temporary.Path.string() + " stopped after " +
                                  std::to_string(Done + std::min(Put, Count)) + " of " +
                                  std::to_string(Bytes.size()) + " bytes: " +
                                  ErrnoText(errno, "the file took no more bytes"));
        Done += Count;
    }
    errno = 0;
    if (std::fflush(Temporary.File) != 0)
        ThrowSave(Target, "cannot write " + Temporary.Path.string() + ": " + ErrnoText(errno, "flush failed"));
    errno = 0;
    const int Closed = std::fclose(Temporary.File);
    Temporary.File = nullptr;
    if (Closed != 0)
        ThrowSave(Target, "cannot close " + Temporary.Path.string() + ": " + ErrnoText(errno, "close failed"));
}

std::vector<uint8_t> ReadWholeFile(const fs::path& Path)
{
    TFileStream File(Path, TFileStream::TMode::Read);
    // Refused before a byte is read: a file of any size would otherwise be taken into memory.
    if (File.Size() > MaxProjectFileSize)
        throw FileStreamError("cannot read " + Path.string() + ": it has " + std::to_string(File.Size()) +
                              " bytes, more than a project file can have (" + std::to_string(MaxProjectFileSize) +
                              ")");
    std::vector<uint8_t> Bytes(static_cast<size_t>(File.Size()));
    size_t Done = 0;
    while (Done < Bytes.size()) {
        const size_t Got = File.Read(Bytes.data() + Done, Bytes.size() - Done);
        if (Got == 0)
            throw FileStreamError("cannot read " + Path.string() + ": the file ended after " + std::to_string(Done) +
                                  " of " + std::to_string(Bytes.size()) + " bytes");
        Done += Got;
    }
    return Bytes;
}

// A read-only stream over bytes it does not own, so that both parses of a file read the one
// buffer it was read into.
class TByteView : public TStream
{
public:
    TByteView(const std::vector<uint8_t>& Bytes, std::string Name) : Data(Bytes), StreamName(std::move(Name)) {}
    size_t Read(void* Buffer, size_t Count) override
    {
        const size_t Taken = static_cast<size_t>(std::min<uint64_t>(Count, Data.size() - Pos));
        if (Taken > 0)
            std::memcpy(Buffer, Data.data() + Pos, Taken);
        Pos += Taken;
        return Taken;
    }
    void Write(const void*, size_t) override { throw FileStreamError(StreamName + ": opened for reading only"); }
    uint64_t Position() const override { return Pos; }
    void Seek(uint64_t Offset) override
    {
        if (Offset > Data.size())
            throw std::out_of_range(StreamName + ": cannot seek to " + std::to_string(Offset) + " past the end");
        Pos = Offset;
    }
    uint64_t Size() const override { return Data.size(); }
    std::string Name() const override { return StreamName; }

private:
    const std::vector<uint8_t>& Data;
    std::string StreamName;
    uint64_t Pos = 0;
};

// One strict parse of the whole file with one design code's connection class. True when it
// ended exactly at the end of the file; otherwise Failure says where and why it stopped.
bool ParseProject(const std::vector<uint8_t>& Bytes, const std::string& Name, uint16_t Version,
                  const TConnectionFactory& Factory, TLoadedProject& Result, ProjectFileError::TAttempt& Failure)
{
    TByteView Stream(Bytes, Name);
    TFileVersionScope Scope;
    try {
        auto Unit = std::make_unique<TUnit>();
        auto Preferences = std::make_unique<TNotePreferences>(fs::path());
        auto Colors = std::make_unique<TDrawColors>();
        std::unique_ptr<TConnection> Connection = Factory ? Factory() : nullptr;
        if (!Connection)
            throw std::logic_error("no connection class for this design code");
        ArchiveVersion(0, Stream);
        Unit->Archive(0, Stream);
        Preferences->Archive(0, Stream);
        Colors->Archive(0, Stream);
        Connection->Archive(0, Stream);
        if (Stream.Remaining() != 0) {
            const uint64_t Left = Stream.Remaining();
            Failure = {std::to_string(Left) + (Left == 1 ? " byte" : " bytes") +
                           " left after the connection, which ends at offset " +
                           std::to_string(Stream.Position()),
                       Stream.Position(), "end of file"};
            return false;
        }
        Result.Unit = std::move(Unit);
        Result.NotePreferences = std::move(Preferences);
        Result.DrawColors = std::move(Colors);
        Result.Connection = std::move(Connection);
        return true;
    } catch (const StreamReadError& Error) {
        Failure = {AttemptReason(Error.what(), Name, Version), Error.Offset, Error.Field};
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& Error) {
        // A setter that refuses a value read from the file.
        Failure = {"at offset " + std::to_string(Stream.Position()) + ": " + Error.what(), Stream.Position(), ""};
    }
    return false;
}

} // namespace

ProjectFileError::ProjectFileError(fs::path APath, uint16_t AVersion, TAttempt AActive, TAttempt AOther)
    : std::runtime_error(ProjectErrorText(APath, AVersion, AActive, AOther)),
      Path(std::move(APath)),
      Version(AVersion),
      Active(std::move(AActive)),
      Other(std::move(AOther))
{
}

std::vector<uint8_t> ProjectBytes(TUnit& Unit, TNotePreferences& NotePreferences, TDrawColors& DrawColors,
                                  TConnection& Connection, size_t* Lossy)
{
    TMemoryStream Memory;
    ArchiveVersion(1, Memory);
    Unit.Archive(1, Memory);
    NotePreferences.Archive(1, Memory);
    DrawColors.Archive(1, Memory);
    Connection.Archive(1, Memory);
    if (Lossy)
        *Lossy = Memory.LossyCount;
    return Memory.Bytes();
}

size_t SaveProject(const fs::path& Path, TUnit& Unit, TNotePreferences& NotePreferences, TDrawColors& DrawColors,
                   TConnection& Connection, const TChunkWriter& Writer)
{
    // The whole project in memory first: whatever cannot be stored fails here, before a file
    // is created.
    size_t Lossy = 0;
    std::vector<uint8_t> Bytes;
    try {
        Bytes = ProjectBytes(Unit, NotePreferences, DrawColors, Connection, &Lossy);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& Error) {
        ThrowSave(Path, Error.what());
    }

    std::error_code Code;
    const fs::file_status Old = fs::status(Path, Code);
    const bool Replaces = !Code && fs::exists(Old);
    if (Replaces && fs::is_directory(Old))
        ThrowSave(Path, "it is a folder");

    RemoveStaleTemporaries(Path);
    TTemporaryFile Temporary;
    CreateTemporary(Path, Temporary);
    WriteAll(Path, Temporary, Bytes, Writer);
    if (Replaces) {
        fs::permissions(Temporary.Path, Old.permissions(), fs::perm_options::replace, Code);
        if (Code)
            ThrowSave(Path, "cannot give " + Temporary.Path.string() + " the permissions of the old file: " +
                                Code.message());
    }
    fs::rename(Temporary.Path, Path, Code);
    if (Code)
        ThrowSave(Path, "cannot rename " + Temporary.Path.string() + " over it: " + Code.message());
    Temporary.Path.clear(); // it is the project file now
    return Lossy;
}

TLoadedProject LoadProject(const fs::path& Path, const TConnectionFactory& ActiveFactory,
                           const TConnectionFactory& OtherFactory)
{
    const std::vector<uint8_t> Bytes = ReadWholeFile(Path);
    const std::string Name = Path.string();
    const uint16_t Version = Bytes.size() >= 2 ? static_cast<uint16_t>(Bytes[0] | Bytes[1] << 8) : 0;

    TLoadedProject Result;
    Result.Version = Version;
    ProjectFileError::TAttempt Active;
    if (ParseProject(Bytes, Name, Version, ActiveFactory, Result, Active))
        return Result;

    ProjectFileError::TAttempt Other;
    if (ParseProject(Bytes, Name, Version, OtherFactory, Result, Other)) {
        try {
            std::unique_ptr<TConnection> Carried = TransferConnection(*Result.Connection, ActiveFactory);
            Result.CarriedFrom = std::move(Result.Connection);
            Result.Connection = std::move(Carried);
            Result.CarriedOver = true;
            return Result;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& Error) {
            Other = {std::string("read, but cannot be carried over: ") + Error.what(), 0, "transfer"};
        }
    }
    throw ProjectFileError(Path, Version, std::move(Active), std::move(Other));
}

std::unique_ptr<TConnection> TransferConnection(TConnection& Old, const TConnectionFactory& NewFactory)
{
    TMemoryStream Out(std::vector<uint8_t>{}, "transfer");
    Old.WriteTo(Out);
    std::unique_ptr<TConnection> New = NewFactory ? NewFactory() : nullptr;
    if (!New)
        throw std::logic_error("no connection class for the new design code");
    TMemoryStream In(Out.Bytes(), "transfer");
    New->ReadFrom(In);
    if (In.Remaining() != 0)
        throw StreamReadError(In.Name(), In.Position(), "end of transfer",
                              std::to_string(In.Remaining()) + " bytes left over");
    return New;
}

#include "Catalogue.h"

#include <atomic>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>
#include <utility>

#include <fstream>
#include <iterator>
#include <system_error>

#include "Cp1250.h"
#include "Global.h"
#include "Numbers.h"

namespace
{
std::string ErrorText(const std::filesystem::path& File, size_t Line, int Column, const std::string& Reason)
{
    std::string Text = File.empty() ? std::string("catalogue") : File.string();
    if (Line > 0)
        Text += ", line " + std::to_string(Line);
    if (Column >= 0)
        Text += ", column " + std::to_string(Column);
    return Text + ": " + Reason;
}

bool IsBlank(char C) { return static_cast<unsigned char>(C) <= ' '; }
} // namespace

CatalogueError::CatalogueError(std::filesystem::path AFile, size_t ALine, int AColumn, const std::string& AReason)
    : std::runtime_error(ErrorText(AFile, ALine, AColumn, AReason)), File(std::move(AFile)), Line(ALine),
      Column(AColumn), Reason(AReason)
{
}

std::filesystem::path CatalogueFilePath(uint8_t Series)
{
    if (Series >= SeriesCount || SeriesTable[Series].File[0] == '\0')
        return {};
    return ExeDir / "Dane" / SeriesTable[Series].File;
}

bool CatalogueExists(uint8_t Series)
{
    const std::filesystem::path Path = CatalogueFilePath(Series);
    std::error_code Error;
    return !Path.empty() && std::filesystem::is_regular_file(Path, Error);
}

std::vector<std::string> SplitCommaText(std::string_view Line)
{
    std::vector<std::string> Fields;
    size_t P = 0;
    const size_t N = Line.size();
    auto SkipBlanks = [&] {
        while (P < N && IsBlank(Line[P]))
            ++P;
    };
    SkipBlanks();
    while (P < N)
    {
        std::string Field;
        if (Line[P] == '"')
        {
            // A quoted field ends at a quote that is not doubled; "" stands for one quote.
            ++P;
            bool Closed = false;
            while (P < N)
            {
                if (Line[P] == '"')
                {
                    if (P + 1 < N && Line[P + 1] == '"')
                    {
                        Field += '"';
                        P += 2;
                        continue;
                    }
                    ++P;
                    Closed = true;
                    break;
                }
                Field += Line[P++];
            }
            if (!Closed)
                throw CatalogueError({}, 0, static_cast<int>(Fields.size()), "unbalanced quotes");
        }
        else
        {
            const size_t Start = P;
            while (P < N && !IsBlank(Line[P]) && Line[P] != ',')
                ++P;
            Field.assign(Line.substr(Start, P - Start));
        }
        Fields.push_back(std::move(Field));
        SkipBlanks();
        if (P < N && Line[P] == ',')
        {
            // Only a comma that is the very last character adds an empty field; one followed by
            // blanks alone does not.
            if (P + 1 == N)
                Fields.emplace_back();
            ++P;
            SkipBlanks();
        }
    }
    return Fields;
}

namespace {

std::atomic<uint64_t> FileReads{0};
std::atomic<uint64_t> FileChecks{0};

// What one status call of the file gave: whether it is a regular file, its size and its
// modification time to the nanosecond.
struct TFileStamp
{
    bool Regular = false;
    bool Known = false; // the call succeeded
    uintmax_t Size = 0;
    int64_t Seconds = 0;
    int64_t Nanoseconds = 0;
    bool SameAs(const TFileStamp& Other) const
    {
        return Size == Other.Size && Seconds == Other.Seconds && Nanoseconds == Other.Nanoseconds;
    }
};

// One stat call gives type, size and time together; the std::filesystem queries would take
// one call each, and a calculation looks a catalogue up many times.
TFileStamp StampOf(const std::filesystem::path& File)
{
    FileChecks.fetch_add(1, std::memory_order_relaxed);
    TFileStamp Stamp;
    struct stat Status {};
    if (::stat(File.c_str(), &Status) != 0)
        return Stamp;
    Stamp.Known = true;
    Stamp.Regular = S_ISREG(Status.st_mode);
    Stamp.Size = uintmax_t(Status.st_size);
    Stamp.Seconds = int64_t(Status.st_mtim.tv_sec);
    Stamp.Nanoseconds = int64_t(Status.st_mtim.tv_nsec);
    return Stamp;
}

// The catalogues read so far, by path, with the size and time of the file when read.
struct TCachedCatalogue
{
    TFileStamp Stamp;
    TCatalogue Catalogue;
};
std::mutex CacheMutex;
std::unordered_map<std::string, TCachedCatalogue> Cache;

// The catalogues a snapshot of this thread has already checked on the disk.
struct TSnapshotState
{
    int Depth = 0;
    std::vector<std::pair<std::string, TCatalogue>> Taken;
    // The same by series and program folder, so a look-up builds no path.
    struct TSeriesTaken
    {
        uint8_t Series;
        std::string Folder;
        TCatalogue Catalogue;
    };
    std::vector<TSeriesTaken> BySeries;
};
thread_local TSnapshotState Snapshot;

} // namespace

uint64_t CatalogueFileReads()
{
    return FileReads.load(std::memory_order_relaxed);
}

uint64_t CatalogueFileChecks()
{
    return FileChecks.load(std::memory_order_relaxed);
}

TCatalogueSnapshot::TCatalogueSnapshot() { ++Snapshot.Depth; }

TCatalogueSnapshot::~TCatalogueSnapshot()
{
    if (--Snapshot.Depth == 0) {
        Snapshot.Taken.clear();
        Snapshot.BySeries.clear();
    }
}

TCatalogue TCatalogue::Load(const std::filesystem::path& File)
{
    if (Snapshot.Depth > 0)
        for (const auto& [Path, Catalogue] : Snapshot.Taken)
            if (Path == File.native())
                return Catalogue;
    TCatalogue Catalogue = LoadChecked(File);
    if (Snapshot.Depth > 0)
        Snapshot.Taken.emplace_back(File.native(), Catalogue);
    return Catalogue;
}

TCatalogue TCatalogue::LoadChecked(const std::filesystem::path& File)
{
    const TFileStamp Stamp = StampOf(File);
    if (!Stamp.Regular)
        throw CatalogueError(File, 0, -1, "the catalogue file does not exist");
    // A file read before is taken from memory while its size and modification time are those
    // of that read: a calculation asks for the same rows many times (once per load case).
    {
        const std::lock_guard<std::mutex> Lock(CacheMutex);
        const auto Found = Cache.find(File.native());
        if (Found != Cache.end() && Found->second.Stamp.SameAs(Stamp))
            return Found->second.Catalogue;
    }
    FileReads.fetch_add(1, std::memory_order_relaxed);
    std::ifstream In(File, std::ios::binary);
    if (!In)
        throw CatalogueError(File, 0, -1, "the catalogue file cannot be opened");
    const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    if (In.bad())
        throw CatalogueError(File, 0, -1, "the catalogue file cannot be read");
    TCatalogue Catalogue = Parse(Bytes, File);
    {
        const std::lock_guard<std::mutex> Lock(CacheMutex);
        Cache.insert_or_assign(File.native(), TCachedCatalogue{Stamp, Catalogue});
    }
    return Catalogue;
}

TCatalogue TCatalogue::LoadSeries(uint8_t Series)
{
    if (Snapshot.Depth > 0)
        for (const TSnapshotState::TSeriesTaken& Taken : Snapshot.BySeries)
            if (Taken.Series == Series && Taken.Folder == ExeDir.native())
                return Taken.Catalogue;
    const std::filesystem::path Path = CatalogueFilePath(Series);
    if (Path.empty())
        throw CatalogueError({}, 0, -1, "series " + std::to_string(Series) + " has no catalogue file");
    TCatalogue Catalogue = Load(Path);
    if (Snapshot.Depth > 0)
        Snapshot.BySeries.push_back({Series, ExeDir.native(), Catalogue});
    return Catalogue;
}

TCatalogue TCatalogue::Parse(std::string_view Bytes, const std::filesystem::path& File)
{
    TCatalogue Result;
    std::vector<TCatalogueRow> Rows;
    std::string Text;
    if (Bytes.substr(0, 3) == "\xEF\xBB\xBF")
        Text.assign(Bytes.substr(3));
    else
        Text = Cp1250ToUtf8(Bytes);

    size_t LineNo = 0;
    size_t P = 0;
    while (P < Text.size())
    {
        // CRLF, LF and CR each end a line.
        size_t End = P;
        while (End < Text.size() && Text[End] != '\r' && Text[End] != '\n')
            ++End;
        const std::string_view Line(Text.data() + P, End - P);
        ++LineNo;
        if (End < Text.size() && Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n')
            P = End + 2;
        else
            P = End + 1;

        bool Blank = true;
        for (char C : Line)
            Blank = Blank && IsBlank(C);
        if (Blank)
            continue;
        TCatalogueRow Row;
        Row.Line = LineNo;
        try
        {
            Row.Fields = SplitCommaText(Line);
        }
        catch (const CatalogueError& E)
        {
            throw CatalogueError(File, LineNo, E.Column, E.Reason);
        }
        Rows.push_back(std::move(Row));
    }
    if (Rows.empty())
        throw CatalogueError(File, 0, -1, "the catalogue file holds no section");
    Result.Data = std::make_shared<const TData>(TData{File, std::move(Rows)});
    return Result;
}

const TCatalogueRow* TCatalogue::Find(std::string_view Name) const
{
    for (const TCatalogueRow& Row : Data->Rows)
        if (!Row.Fields.empty() && Row.Fields[CatalogueColumn::Name] == Name)
            return &Row;
    return nullptr;
}

double TCatalogue::Number(const TCatalogueRow& Row, int Column) const
{
    if (Column < 0 || static_cast<size_t>(Column) >= Row.Fields.size())
        throw CatalogueError(Data->File, Row.Line, Column,
                             "the row has " + std::to_string(Row.Fields.size()) + " fields, too few for this value");
    const std::string& Field = Row.Fields[static_cast<size_t>(Column)];
    try
    {
        return ParseDouble(Field);
    }
    catch (const std::exception&)
    {
        throw CatalogueError(Data->File, Row.Line, Column, "\"" + Field + "\" is not a number");
    }
}

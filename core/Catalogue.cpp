#include "Catalogue.h"

#include <atomic>
#include <map>
#include <mutex>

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

// The catalogues read so far, by path, with the size and time of the file when read.
struct TCachedCatalogue
{
    uintmax_t Size = 0;
    std::filesystem::file_time_type Time;
    TCatalogue Catalogue;
};
std::mutex CacheMutex;
std::map<std::filesystem::path, TCachedCatalogue> Cache;

} // namespace

uint64_t CatalogueFileReads()
{
    return FileReads.load(std::memory_order_relaxed);
}

TCatalogue TCatalogue::Load(const std::filesystem::path& File)
{
    std::error_code Error;
    if (!std::filesystem::is_regular_file(File, Error))
        throw CatalogueError(File, 0, -1, "the catalogue file does not exist");
    // A file read before is taken from memory while its size and modification time are those
    // of that read: a calculation asks for the same rows many times (once per load case).
    const uintmax_t Size = std::filesystem::file_size(File, Error);
    const bool Known = !Error;
    const std::filesystem::file_time_type Time = std::filesystem::last_write_time(File, Error);
    const bool Stamped = Known && !Error;
    if (Stamped) {
        const std::lock_guard<std::mutex> Lock(CacheMutex);
        const auto Found = Cache.find(File);
        if (Found != Cache.end() && Found->second.Size == Size && Found->second.Time == Time)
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
    if (Stamped) {
        const std::lock_guard<std::mutex> Lock(CacheMutex);
        Cache.insert_or_assign(File, TCachedCatalogue{Size, Time, Catalogue});
    }
    return Catalogue;
}

TCatalogue TCatalogue::LoadSeries(uint8_t Series)
{
    const std::filesystem::path Path = CatalogueFilePath(Series);
    if (Path.empty())
        throw CatalogueError({}, 0, -1, "series " + std::to_string(Series) + " has no catalogue file");
    return Load(Path);
}

TCatalogue TCatalogue::Parse(std::string_view Bytes, const std::filesystem::path& File)
{
    TCatalogue Result;
    Result.FilePath = File;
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
    Result.RowList = std::make_shared<const std::vector<TCatalogueRow>>(std::move(Rows));
    return Result;
}

const TCatalogueRow* TCatalogue::Find(std::string_view Name) const
{
    for (const TCatalogueRow& Row : *RowList)
        if (!Row.Fields.empty() && Row.Fields[CatalogueColumn::Name] == Name)
            return &Row;
    return nullptr;
}

double TCatalogue::Number(const TCatalogueRow& Row, int Column) const
{
    if (Column < 0 || static_cast<size_t>(Column) >= Row.Fields.size())
        throw CatalogueError(FilePath, Row.Line, Column,
                             "the row has " + std::to_string(Row.Fields.size()) + " fields, too few for this value");
    const std::string& Field = Row.Fields[static_cast<size_t>(Column)];
    try
    {
        return ParseDouble(Field);
    }
    catch (const std::exception&)
    {
        throw CatalogueError(FilePath, Row.Line, Column, "\"" + Field + "\" is not a number");
    }
}

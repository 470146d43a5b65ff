// The section catalogue: the series of every section, the catalogue file of each series in
// "Dane/" of the program folder, and the one reader of those files.
//
// A catalogue file is text, one section per line. Its fields follow the comma-text rules of
// the Windows class library: characters up to ' ' and ',' separate fields, runs of blanks
// collapse, ",," gives an empty field, a ',' that ends the line adds an empty field, and a
// field in double quotes may hold blanks, commas and doubled quotes. Every file has the one
// column layout below; numbers are written with '.' and read by ParseDouble.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Columns of a catalogue row, the same in every file. Lengths in mm.
namespace CatalogueColumn
{
constexpr int Name = 0;
constexpr int Height = 1;          // h; the outer diameter of a round tube
constexpr int Width = 2;           // b; b = h for a round tube
constexpr int WebThickness = 3;    // tw; t for angles and tubes
constexpr int FlangeThickness = 4; // tf; t for angles and tubes
constexpr int RootRadius = 5;      // r; inner corner radius of hollow sections
constexpr int ToeRadius = 6;       // r1; outer corner radius of hollow sections
constexpr int Area = 7;            // A, cm2
constexpr int Mass = 8;            // kg/m
constexpr int InertiaY = 9;        // Iy, cm4
constexpr int InertiaZ = 10;       // Iz, cm4
constexpr int ModulusY = 11;       // Wel,y, cm3 (to the farthest fibre)
constexpr int ModulusZ = 12;       // Wel,z, cm3
constexpr int Count = 13;
} // namespace CatalogueColumn

// Shape families of the sections.
enum TSectionFamily : uint8_t
{
    sfIH = 0,            // I or H section
    sfChannel = 1,
    sfAngle = 2,
    sfT = 3,             // T sections and half I sections
    sfRectangularTube = 4,
    sfRoundTube = 5,
    sfDoubleAngle = 6,
    sfDoubleChannel = 7,
};

// The Family of a series that leaves the section's family as it was.
constexpr uint8_t FamilyUnchanged = 255;

struct TSeriesInfo
{
    const char* File;     // in "Dane/", exact case; "" when the series has no catalogue file
    uint8_t Family;       // TSectionFamily or FamilyUnchanged
    bool Welded;          // IsRolled is false
    bool ReadsRootRadius; // the catalogue's r is taken for the section
    bool ReadsToeRadius;  // the catalogue's r1 is taken for the section
};

constexpr size_t SeriesCount = 73;

// Indexed by series.
inline constexpr std::array<TSeriesInfo, SeriesCount> SeriesTable = {{
    {"I.txt", sfIH, false, true, true},              // 0
    {"Ip.txt", sfIH, false, true, true},             // 1
    {"IPE.txt", sfIH, false, true, false},           // 2
    {"IPEA.txt", sfIH, false, true, false},          // 3
    {"IPER.txt", sfIH, false, true, false},          // 4
    {"IPEo.txt", sfIH, false, true, false},          // 5
    {"IPEv.txt", sfIH, false, true, false},          // 6
    {"IPE750.txt", sfIH, false, true, false},       // 7
    {"HEB.txt", sfIH, false, true, false},           // 8
    {"HEBS.txt", sfIH, true, false, false},          // 9
    {"HEA.txt", sfIH, false, true, false},           // 10
    {"HEAS.txt", sfIH, true, false, false},          // 11
    {"HEAA.txt", sfIH, false, true, false},          // 12
    {"HEM.txt", sfIH, false, true, false},           // 13
    {"HEMS.txt", sfIH, true, false, false},          // 14
    {"IKS.txt", sfIH, true, false, false},           // 15
    {"IKSH.txt", sfIH, true, false, false},          // 16
    {"HKS.txt", sfIH, true, false, false},           // 17
    {"IPBS.txt", sfIH, true, false, false},          // 18
    {"BS.txt", sfIH, false, true, false},            // 19
    {"HL.txt", sfIH, false, true, false},            // 20
    {"HE.txt", sfIH, false, true, false},            // 21
    {"HD.txt", sfIH, false, true, false},            // 22
    {"HP.txt", sfIH, false, true, false},            // 23
    {"HEC.txt", sfIH, false, true, false},           // 24
    {"JIS.txt", sfIH, false, true, false},           // 25
    {"", sfIH, true, false, false},                  // 26 user I section
    {"LR.txt", sfAngle, false, true, true},          // 27
    {"LN.txt", sfAngle, false, true, true},          // 28
    {"", sfAngle, true, false, false},               // 29 user angle
    {"LR.txt", sfDoubleAngle, false, true, true},    // 30
    {"LN.txt", sfDoubleAngle, false, true, true},    // 31
    {"", sfDoubleAngle, true, false, false},         // 32 user double angle
    {"[.txt", sfChannel, false, true, true},         // 33
    {"[p.txt", sfChannel, false, true, true},        // 34
    {"[E.txt", sfChannel, false, true, true},        // 35
    {"[UPE.txt", sfChannel, false, true, true},      // 36
    {"[UAP.txt", sfChannel, false, true, true},      // 37
    {"", sfChannel, true, false, false},             // 38 user channel
    {"[.txt", sfDoubleChannel, false, true, true},   // 39
    {"[p.txt", sfDoubleChannel, false, true, true},  // 40
    {"[E.txt", sfDoubleChannel, false, true, true},  // 41
    {"[UPE.txt", sfDoubleChannel, false, true, true}, // 42
    {"[UAP.txt", sfDoubleChannel, false, true, true}, // 43
    {"", sfDoubleChannel, true, false, false},       // 44 user double channel
    {"RO.txt", sfRoundTube, false, false, false},    // 45
    {"", sfRoundTube, false, false, false},          // 46 user round tube
    {"RK.txt", sfRectangularTube, false, true, false}, // 47
    {"RP.txt", sfRectangularTube, false, true, false}, // 48
    {"", sfRectangularTube, true, false, false},     // 49 user rectangular tube
    {"", FamilyUnchanged, false, false, false},      // 50
    {"TN.txt", sfT, false, false, false},            // 51
    {"TW.txt", sfT, false, false, false},            // 52
    {"1-2I.txt", sfT, false, true, false},           // 53
    {"1-2Ip.txt", sfT, false, true, false},          // 54
    {"1-2IPE.txt", sfT, false, true, false},         // 55
    {"1-2IPEA.txt", sfT, false, true, false},        // 56
    {"1-2IPER.txt", sfT, false, true, false},        // 57
    {"1-2IPEo.txt", sfT, false, true, false},        // 58
    {"1-2IPEv.txt", sfT, false, true, false},        // 59
    {"1-2IPE750.txt", sfT, false, true, false},      // 60
    {"1-2HEB.txt", sfT, false, true, false},         // 61
    {"1-2HEA.txt", sfT, false, true, false},         // 62
    {"1-2HEAA.txt", sfT, false, true, false},        // 63
    {"1-2HEM.txt", sfT, false, true, false},         // 64
    {"1-2BS.txt", sfT, false, true, false},          // 65
    {"1-2HL.txt", sfT, false, true, false},          // 66
    {"1-2HE.txt", sfT, false, true, false},          // 67
    {"1-2HD.txt", sfT, false, true, false},          // 68
    {"1-2HP.txt", sfT, false, true, false},          // 69
    {"1-2HEC.txt", sfT, false, true, false},         // 70
    {"1-2JIS.txt", sfT, false, true, false},         // 71
    {"", sfT, true, false, false},                   // 72 user T section
}};

// A catalogue that cannot be read, or that lacks what was asked of it. Line counts the
// file's lines from 1 (0: the file as a whole); Column is the row's field from 0 (-1: none).
class CatalogueError : public std::runtime_error
{
public:
    CatalogueError(std::filesystem::path File, size_t Line, int Column, const std::string& Reason);
    std::filesystem::path File;
    size_t Line = 0;
    int Column = -1;
    std::string Reason;
};

// The catalogue file of a series in ExeDir / "Dane"; empty for a series without a file and
// for a series past the table.
std::filesystem::path CatalogueFilePath(uint8_t Series);

// The series has a catalogue file and that file exists.
bool CatalogueExists(uint8_t Series);

// How many times TCatalogue::Load has read a file from the disk since the program started (the
// benchmarks count the reads of a calculation with it).
uint64_t CatalogueFileReads();
// How many times a catalogue file's status has been asked of the disk (once per TCatalogue::Load
// outside a snapshot).
uint64_t CatalogueFileChecks();

// While one lives on a thread, each catalogue file is checked on the disk once: later loads of
// the same file on that thread take the rows of that check. One calculation opens one, so its
// many look-ups of a section cost one status call, and it sees one state of each file.
class TCatalogueSnapshot
{
public:
    TCatalogueSnapshot();
    ~TCatalogueSnapshot();
    TCatalogueSnapshot(const TCatalogueSnapshot&) = delete;
    TCatalogueSnapshot& operator=(const TCatalogueSnapshot&) = delete;
};

// Splits one line by the comma-text rules. Unbalanced quotes throw CatalogueError naming
// the field (no file, line 0).
std::vector<std::string> SplitCommaText(std::string_view Line);

struct TCatalogueRow
{
    size_t Line = 0; // line of the file, from 1
    std::vector<std::string> Fields;
};

// One catalogue file, read whole. Rows are the non-blank lines in file order.
class TCatalogue
{
public:
    // Reads the file. A missing or unreadable file, a file without any row and a line with
    // unbalanced quotes throw CatalogueError. A file read before whose size and modification
    // time are still those of that read is not read again: its rows come from memory.
    // Inside a TCatalogueSnapshot a file already loaded is not checked again.
    static TCatalogue Load(const std::filesystem::path& File);
    // The file of the series (CatalogueFilePath); a series without one throws CatalogueError.
    static TCatalogue LoadSeries(uint8_t Series);
    // The same rules on bytes already read; File only names them in errors. A UTF-8 byte
    // order mark is dropped and the text taken as UTF-8; otherwise it is Windows-1250.
    static TCatalogue Parse(std::string_view Bytes, const std::filesystem::path& File);

    const std::filesystem::path& File() const { return Data->File; }
    const std::vector<TCatalogueRow>& Rows() const { return Data->Rows; }

    // The first row whose field 0 is Name, exactly and case-sensitively; null when none is.
    const TCatalogueRow* Find(std::string_view Name) const;

    // Field Column of Row as a number. A row too short or a field that is not a number
    // ("12,5", "") throws CatalogueError naming file, line and column.
    double Number(const TCatalogueRow& Row, int Column) const;

private:
    static TCatalogue LoadChecked(const std::filesystem::path& File);

    struct TData
    {
        std::filesystem::path File;
        std::vector<TCatalogueRow> Rows;
    };
    // Shared by the copies of one read, which never change it: a copy costs no allocation.
    std::shared_ptr<const TData> Data = std::make_shared<const TData>();
};

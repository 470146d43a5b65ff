// The catalogue reader: the comma-text fields, lines, encodings and numbers of a catalogue
// file, the series table, and the profile's catalogue look-ups on fixture files in a
// temporary "Dane/".
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Catalogue.h"
#include "GlobalsFixture.h"
#include "Profile.h"

namespace
{
using Fields = std::vector<std::string>;

struct TSplitCase
{
    const char* Label;
    const char* Line;
    Fields Expected;
};

TEST(CatalogueSplit, CommaTextRules)
{
    const TSplitCase Cases[] = {
        {"plain", "IPE270,270,135,6.6", {"IPE270", "270", "135", "6.6"}},
        {"blank runs collapse", "IPE270   270 \t 135", {"IPE270", "270", "135"}},
        {"blanks around commas", "  a , b  ,c  ", {"a", "b", "c"}},
        {"double comma gives an empty field", "a,,b", {"a", "", "b"}},
        {"leading comma gives an empty field", ",a", {"", "a"}},
        {"trailing comma adds one", "a,b,", {"a", "b", ""}},
        {"comma then blanks adds none", "a,b,  ", {"a", "b"}},
        {"quotes hold blanks and commas", "\"L 80, x\",80", {"L 80, x", "80"}},
        {"doubled quote inside quotes", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"empty quoted field", "\"\",1", {"", "1"}},
        {"text right after a closing quote", "\"a,b\"c,d", {"a,b", "c", "d"}},
        {"control characters separate", "a\x01" "b", {"a", "b"}},
        {"only blanks", "   ", {}},
        {"empty", "", {}},
    };
    for (const TSplitCase& Case : Cases)
        EXPECT_EQ(SplitCommaText(Case.Line), Case.Expected) << Case.Label;
}

TEST(CatalogueSplit, UnbalancedQuotesNameTheField)
{
    try
    {
        SplitCommaText("IPE270,\"270,135");
        FAIL() << "no error";
    }
    catch (const CatalogueError& E)
    {
        EXPECT_EQ(E.Column, 1);
    }
}

TEST(CatalogueParse, LinesEncodingsAndBlankLines)
{
    struct TCase
    {
        const char* Label;
        std::string Bytes;
        std::vector<size_t> Lines; // line numbers of the rows
        std::string FirstName;
    };
    const TCase Cases[] = {
        {"CRLF", "A,1\r\nB,2\r\n", {1, 2}, "A"},
        {"LF", "A,1\nB,2", {1, 2}, "A"},
        {"CR", "A,1\rB,2\r", {1, 2}, "A"},
        {"mixed, an empty CRLF line counts once", "A\r\n\r\nB\nC\rD", {1, 3, 4, 5}, "A"},
        {"blank lines are skipped but counted", "\n  \t\nA,1\n\nB", {3, 5}, "A"},
        {"byte order mark dropped", "\xEF\xBB\xBFIPE270,1\r\n", {1}, "IPE270"},
        {"UTF-8 after a byte order mark", "\xEF\xBB\xBF\xC5\x82uk,1", {1}, "\xC5\x82uk"},
        {"Windows-1250 decoded", "\xB3uk,1\n\xA3" "a", {1, 2}, "\xC5\x82uk"}, // 0xB3 is 'ł'
    };
    for (const TCase& Case : Cases)
    {
        const TCatalogue Catalogue = TCatalogue::Parse(Case.Bytes, "fixture.txt");
        std::vector<size_t> Lines;
        for (const TCatalogueRow& Row : Catalogue.Rows())
            Lines.push_back(Row.Line);
        EXPECT_EQ(Lines, Case.Lines) << Case.Label;
        EXPECT_EQ(Catalogue.Rows().front().Fields.front(), Case.FirstName) << Case.Label;
    }
}

TEST(CatalogueParse, ErrorsNameFileLineAndColumn)
{
    struct TCase
    {
        const char* Label;
        std::string Bytes;
        int Column; // the numeric column read
        size_t ErrLine;
        int ErrColumn;
    };
    const TCase Cases[] = {
        {"decimal comma in quotes", "X,1,2\nIPE270,\"12,5\",3", 1, 2, 1},
        {"not a number", "IPE270,270,abc", 2, 1, 2},
        {"empty field", "IPE270,,135", 1, 1, 1},
        {"row too short", "IPE270,270", 7, 1, 7},
        {"infinity refused", "IPE270,inf", 1, 1, 1},
    };
    for (const TCase& Case : Cases)
    {
        const TCatalogue Catalogue = TCatalogue::Parse(Case.Bytes, "IPE.txt");
        const TCatalogueRow& Row = Catalogue.Rows().back();
        try
        {
            Catalogue.Number(Row, Case.Column);
            ADD_FAILURE() << Case.Label << ": no error";
        }
        catch (const CatalogueError& E)
        {
            EXPECT_EQ(E.File, "IPE.txt") << Case.Label;
            EXPECT_EQ(E.Line, Case.ErrLine) << Case.Label;
            EXPECT_EQ(E.Column, Case.ErrColumn) << Case.Label;
        }
    }
    // Quotes left open are found while the file is read, with their line.
    try
    {
        TCatalogue::Parse("A,1\nB,\"2\n", "IPE.txt");
        FAIL() << "no error";
    }
    catch (const CatalogueError& E)
    {
        EXPECT_EQ(E.Line, 2u);
        EXPECT_EQ(E.Column, 1);
    }
    EXPECT_THROW(TCatalogue::Parse("", "IPE.txt"), CatalogueError);
    EXPECT_THROW(TCatalogue::Parse("\r\n \n\t\r", "IPE.txt"), CatalogueError);
    EXPECT_THROW(TCatalogue::Parse("\xEF\xBB\xBF\r\n", "IPE.txt"), CatalogueError);
}

TEST(CatalogueParse, NumbersAndFind)
{
    const TCatalogue Catalogue =
        TCatalogue::Parse("IPE240,240,120\nIPE270,270,135,6.6,1e1\nIPE270,999\n\"1/2IPE270\",135", "x");
    const TCatalogueRow* Row = Catalogue.Find("IPE270");
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->Line, 2u); // the first of two rows with the name
    EXPECT_EQ(Catalogue.Number(*Row, 3), 6.6);
    EXPECT_EQ(Catalogue.Number(*Row, 4), 10.0);
    EXPECT_NE(Catalogue.Find("1/2IPE270"), nullptr);
    EXPECT_EQ(Catalogue.Find("ipe270"), nullptr);
    EXPECT_EQ(Catalogue.Find("IPE270 "), nullptr);
    EXPECT_EQ(Catalogue.Find(""), nullptr);
}

// The series table against the lists as the section classes document them.
TEST(CatalogueSeries, TableAgreesWithTheSeriesLists)
{
    auto InList = [](uint8_t S, std::initializer_list<std::pair<int, int>> Ranges) {
        for (auto [Low, High] : Ranges)
            if (S >= Low && S <= High)
                return true;
        return false;
    };
    for (uint8_t S = 0; S < SeriesCount; ++S)
    {
        const TSeriesInfo& Info = SeriesTable[S];
        EXPECT_EQ(Info.Welded, InList(S, {{9, 9}, {11, 11}, {14, 18}, {26, 26}, {29, 29}, {32, 32}, {38, 38},
                                          {44, 44}, {49, 49}, {72, 72}}))
            << int(S);
        EXPECT_EQ(Info.ReadsRootRadius, InList(S, {{0, 8}, {10, 10}, {12, 13}, {19, 25}, {27, 28}, {30, 31},
                                                   {33, 37}, {39, 43}, {47, 48}, {53, 71}}))
            << int(S);
        EXPECT_EQ(Info.ReadsToeRadius, InList(S, {{0, 1}, {27, 28}, {30, 31}, {33, 37}, {39, 43}})) << int(S);
        const bool NoFile = InList(S, {{26, 26}, {29, 29}, {32, 32}, {38, 38}, {44, 44}, {46, 46}, {49, 50}, {72, 72}});
        EXPECT_EQ(std::string(Info.File).empty(), NoFile) << int(S);
    }
    struct TCase
    {
        uint8_t Series;
        const char* File;
        uint8_t Family;
    };
    const TCase Cases[] = {
        {0, "I.txt", sfIH},          {7, "IPE750.txt", sfIH}, {9, "HEBS.txt", sfIH},
        {25, "JIS.txt", sfIH},       {27, "LR.txt", sfAngle},            {31, "LN.txt", sfDoubleAngle},
        {33, "[.txt", sfChannel},    {36, "[UPE.txt", sfChannel},        {42, "[UPE.txt", sfDoubleChannel},
        {43, "[UAP.txt", sfDoubleChannel}, {45, "RO.txt", sfRoundTube},  {48, "RP.txt", sfRectangularTube},
        {50, "", FamilyUnchanged},   {51, "TN.txt", sfT},                {53, "1-2I.txt", sfT},
        {60, "1-2IPE750.txt", sfT},  {71, "1-2JIS.txt", sfT},            {72, "", sfT},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_STREQ(SeriesTable[Case.Series].File, Case.File) << int(Case.Series);
        EXPECT_EQ(SeriesTable[Case.Series].Family, Case.Family) << int(Case.Series);
    }
}

// A temporary program folder with "Dane/" for the fixture files.
class CatalogueFiles : public TGlobalsFixture
{
protected:
    std::filesystem::path Root;

    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        static std::atomic<int> Counter{0};
        Root = std::filesystem::temp_directory_path() /
               ("vedo-catalogue-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root / "Dane");
        ExeDir = Root;
    }
    void TearDown() override
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Root, Ignored);
        TGlobalsFixture::TearDown();
    }
    void Write(const std::string& File, const std::string& Bytes)
    {
        std::ofstream(Root / "Dane" / File, std::ios::binary) << Bytes;
    }
};

TEST_F(CatalogueFiles, PathsAndExistence)
{
    Write("[UPE.txt", "UPE200,200,80,6,11,13,0,29,22.8,1910,187,191,34.4\n");
    EXPECT_EQ(CatalogueFilePath(36), Root / "Dane" / "[UPE.txt");
    EXPECT_EQ(CatalogueFilePath(42), Root / "Dane" / "[UPE.txt");
    EXPECT_TRUE(CatalogueFilePath(26).empty());
    EXPECT_TRUE(CatalogueFilePath(73).empty());
    EXPECT_TRUE(CatalogueExists(36));
    EXPECT_TRUE(CatalogueExists(42));
    EXPECT_FALSE(CatalogueExists(33)); // "[.txt" not written
    EXPECT_FALSE(CatalogueExists(26)); // no file name
    EXPECT_FALSE(CatalogueExists(200));
    Write("[e.txt", "x\n"); // names keep their case: this is not "[E.txt"
    EXPECT_FALSE(CatalogueExists(35));
    EXPECT_THROW(TCatalogue::LoadSeries(33), CatalogueError);
    EXPECT_THROW(TCatalogue::LoadSeries(26), CatalogueError);
    EXPECT_EQ(TCatalogue::LoadSeries(36).Rows().size(), 1u);
}

TEST_F(CatalogueFiles, FindCatalogueName)
{
    // Name set: no file is read (there is none).
    TProfilePN90 Named;
    EXPECT_EQ(Named.FindCatalogueName(), "IPE270");

    Write("IPE.txt", "IPE240,240,120,6.2,9.8,15,0,39.1,30.7,3892,284,324,47.3\n"
                     "IPE270,270\n" // too short to compare: no match
                     "IPE270,270,135,6.6,10.2,15,0,45.9,36.1,5790,420,429,62.2\n"
                     "IPE270B,270.00005,135,6.6,10.2,15,0,45.9,36.1,5790,420,429,62.2\n");
    TProfilePN90 Section;
    Section.Name = "";
    EXPECT_EQ(Section.FindCatalogueName(), "IPE270");
    EXPECT_EQ(Section.Name, "IPE270");

    // Within 1e-4 the first matching row wins; dimensions of no row leave Name "".
    TProfilePN90 Close;
    Close.Name = "";
    Close.SetHeight(270.00009);
    EXPECT_EQ(Close.FindCatalogueName(), "IPE270");
    TProfilePN90 None;
    None.Name = "";
    None.SetHeight(271);
    EXPECT_EQ(None.FindCatalogueName(), "");
    EXPECT_EQ(None.Name, "");

    // A non-number in a compared field raises, Name unchanged.
    Write("IPE.txt", "IPE240,2x40,120,6.2,9.8\n");
    TProfilePN90 Bad;
    Bad.Name = "";
    EXPECT_THROW(Bad.FindCatalogueName(), CatalogueError);
    EXPECT_EQ(Bad.Name, "");
}

TEST_F(CatalogueFiles, CatalogueAreaAndInertia)
{
    // EN 10365 values of IPN200 and UPN200 (A cm2 in column 7, Iy cm4 in column 9).
    Write("I.txt", "IPN180,180,82,6.9,10.4,6.9,4.1,27.9,21.9,1450,81.3,161,19.8\n"
                   "IPN200,200,90,7.5,11.3,7.5,4.5,33.4,26.2,2140,117,214,26\n");
    Write("[.txt", "UPN200,200,75,8.5,11.5,11.5,6,32.2,25.3,1910,148,191,27\n"
                   "UPN220,220,80,9\n");
    TProfilePN90 I;
    I.SetSeries(0);
    I.Name = "IPN200";
    EXPECT_DOUBLE_EQ(I.SectionArea(), 3340);
    EXPECT_DOUBLE_EQ(I.CatalogueInertiaY(), 2140e4);
    // An empty Name is resolved from the dimensions first.
    I.Name = "";
    I.SetHeight(180);
    I.SetFlangeWidth(82);
    I.SetWebThickness(6.9);
    I.SetFlangeThickness(10.4);
    EXPECT_DOUBLE_EQ(I.CatalogueArea(), 2790);
    I.SetHeight(181);
    EXPECT_THROW(I.CatalogueArea(), CatalogueError); // no row of these dimensions
    I.Name = "IPN220";
    EXPECT_THROW(I.CatalogueArea(), CatalogueError); // no row of this name

    TProfilePN90 C;
    C.SetSeries(33);
    C.Name = "UPN200";
    EXPECT_DOUBLE_EQ(C.SectionArea(), 3220);
    EXPECT_DOUBLE_EQ(C.InertiaY(), 1910e4);
    C.SetSeries(39); // the double channel reads the same file
    EXPECT_DOUBLE_EQ(C.SectionArea(), 6440);
    EXPECT_EQ(C.InertiaY(), 0);
    C.SetSeries(33);
    C.Name = "UPN220";
    try
    {
        C.CatalogueArea();
        FAIL() << "no error";
    }
    catch (const CatalogueError& E)
    {
        EXPECT_EQ(E.Line, 2u);
        EXPECT_EQ(E.Column, CatalogueColumn::Area);
    }
    // Series 34 has no file here: the area cannot be had.
    C.SetSeries(34);
    EXPECT_THROW(C.SectionArea(), CatalogueError);
}

// What a section holds, to see that a failed call changed nothing.
struct TSnapshot
{
    std::string Name;
    double H, Tw, B, Tf, B2, Tf2, R, R1;
    bool operator==(const TSnapshot&) const = default;
};

TSnapshot Snap(const TProfile& P)
{
    return {P.Name,          P.Height,          P.WebThickness, P.FlangeWidth, P.FlangeThickness,
            P.FlangeWidth2, P.FlangeThickness2, P.RootRadius,   P.ToeRadius};
}

TEST_F(CatalogueFiles, SetByCatalogueName)
{
    Write("IPE.txt", "\xEF\xBB\xBFIPE240,240,120,6.2,9.8,15,0,39.1,30.7,3892,284,324,47.3\r\n"
                     "\r\n"
                     "IPE270,270,135,6.6,10.2,15,7,45.9,36.1,5790,420,429,62.2\r\n"
                     "IPE300,300,150,7.1,10.7,15,0,53.8,42.2,8356,604,557,80.5\r\n"
                     "IPE300,1,1,1,1,1,1\r\n"
                     "IPE330,330,160,7.5,11.5\r\n"
                     "IPE360,360,170,8,12.7,18,0,72.7,57.1,16270,1043,904,123\r\n");
    Write("HEBS.txt", "HEB200S,200,200,9,15,18,5\n");
    Write("I.txt", "IPN200,200,90,7.5,11.3,7.5,4.5,33.4,26.2,2140,117,214,26\n");

    struct TCase
    {
        const char* Label;
        uint8_t Series;
        const char* Name;
        bool Found;
        double H, B, Tw, Tf, R, R1;
    };
    const TCase Cases[] = {
        {"a later row; r read, r1 not for series 2", 2, "IPE270", true, 270, 135, 6.6, 10.2, 15, 0},
        {"the first of two rows wins", 2, "IPE300", true, 300, 150, 7.1, 10.7, 15, 0},
        {"series 9 reads neither radius", 9, "HEB200S", true, 200, 200, 9, 15, 0, 0},
        {"series 0 reads both radii", 0, "IPN200", true, 200, 90, 7.5, 11.3, 7.5, 4.5},
        {"case matters", 2, "ipe270", false, 400, 180, 8.6, 13.5, 0, 0},
        {"a trailing blank misses", 2, "IPE270 ", false, 400, 180, 8.6, 13.5, 0, 0},
        {"no such row", 2, "IPE750", false, 400, 180, 8.6, 13.5, 0, 0},
    };
    for (const TCase& Case : Cases)
    {
        TProfilePN90 P;
        P.SetSeries(Case.Series);
        P.Name = "Before";
        P.Height = 400;
        P.FlangeWidth = 180;
        P.FlangeWidth2 = 99;
        P.WebThickness = 8.6;
        P.FlangeThickness = 13.5;
        P.FlangeThickness2 = 3;
        P.RootRadius = 21;
        P.ToeRadius = 2;
        EXPECT_EQ(P.SetByCatalogueName(Case.Name), Case.Found) << Case.Label;
        EXPECT_EQ(P.Name, Case.Found ? std::string(Case.Name) : std::string("Before")) << Case.Label;
        EXPECT_EQ(P.Height, Case.H) << Case.Label;
        EXPECT_EQ(P.FlangeWidth, Case.B) << Case.Label;
        EXPECT_EQ(P.WebThickness, Case.Tw) << Case.Label;
        EXPECT_EQ(P.FlangeThickness, Case.Tf) << Case.Label;
        EXPECT_EQ(P.FlangeWidth2, Case.Found ? Case.B : 99) << Case.Label;
        EXPECT_EQ(P.FlangeThickness2, Case.Found ? Case.Tf : 3) << Case.Label;
        EXPECT_EQ(P.RootRadius, Case.R) << Case.Label;
        EXPECT_EQ(P.ToeRadius, Case.R1) << Case.Label;
    }

    // The IPE270 so read has the area of the catalogue's 45.9 cm2.
    TProfilePN90 Read;
    Read.SetByCatalogueName("IPE270");
    EXPECT_NEAR(Read.SectionArea(), 4594.50, 0.005);
}

TEST_F(CatalogueFiles, SetByCatalogueNameFailsWhole)
{
    Write("IPE.txt", "IPE240,240,120,6.2,9.8,15,0\n"
                     "IPE270,270,135,6.6,1O.2,15,0\n" // a letter O in tf
                     "IPE330,330,160,7.5,11.5\n");    // r missing
    Write("LR.txt", "L80x80x10,80,80,10,10,10\n");   // r1 missing
    struct TCase
    {
        const char* Label;
        uint8_t Series;
        const char* Name;
    };
    const TCase Cases[] = {
        {"not a number", 2, "IPE270"},
        {"row too short for r", 2, "IPE330"},
        {"row too short for r1", 27, "L80x80x10"},
        {"missing file", 8, "HEB200"},
        {"series without a file", 26, "IPE270"},
    };
    for (const TCase& Case : Cases)
    {
        TProfilePN90 P;
        P.SetSeries(Case.Series);
        P.ToeRadius = 3;
        const TSnapshot Before = Snap(P);
        EXPECT_THROW(P.SetByCatalogueName(Case.Name), CatalogueError) << Case.Label;
        EXPECT_EQ(Snap(P), Before) << Case.Label;
    }
    // A bad row that is not the one asked for does not matter.
    TProfilePN90 P;
    EXPECT_TRUE(P.SetByCatalogueName("IPE240"));
    EXPECT_EQ(P.Height, 240);

    Write("IPE.txt", "");
    TProfilePN90 Empty;
    const TSnapshot Before = Snap(Empty);
    EXPECT_THROW(Empty.SetByCatalogueName("IPE270"), CatalogueError);
    EXPECT_EQ(Snap(Empty), Before);
}

TEST_F(CatalogueFiles, ARepeatedLoadComesFromMemoryUntilTheFileChanges)
{
    namespace fs = std::filesystem;
    const fs::path File = Root / "Dane" / "IPE.txt";
    Write("IPE.txt", "IPE240,240,120,6.2,9.8,15,0,39.1\n");
    const uint64_t Reads = CatalogueFileReads();
    EXPECT_EQ(TCatalogue::Load(File).Rows().size(), 1u);
    EXPECT_EQ(TCatalogue::Load(File).Rows().size(), 1u);
    EXPECT_EQ(CatalogueFileReads(), Reads + 1) << "the second load is taken from memory";

    // A longer file is read again.
    Write("IPE.txt", "IPE240,240,120,6.2,9.8,15,0,39.1\nIPE270,270,135,6.6,10.2,15,0,45.9\n");
    EXPECT_EQ(TCatalogue::Load(File).Rows().size(), 2u);
    // So is one of the same size whose time changed: a corrected digit.
    const fs::file_time_type Time = fs::last_write_time(File);
    Write("IPE.txt", "IPE240,240,120,6.2,9.8,15,0,39.2\nIPE270,270,135,6.6,10.2,15,0,45.9\n");
    fs::last_write_time(File, Time + std::chrono::seconds(2));
    const TCatalogue Edited = TCatalogue::Load(File);
    EXPECT_DOUBLE_EQ(Edited.Number(Edited.Rows()[0], CatalogueColumn::Area), 39.2);
    EXPECT_EQ(CatalogueFileReads(), Reads + 3);

    // A file removed is refused though its rows were in memory.
    fs::remove(File);
    EXPECT_THROW(TCatalogue::Load(File), CatalogueError);
}

TEST_F(CatalogueFiles, ASnapshotChecksEachFileOnceAndSeesOneStateOfIt)
{
    namespace fs = std::filesystem;
    Write("IPE.txt", "IPE240,240,120,6.2,9.8,15,0,39.1\n");
    TProfilePN90 Section;
    Section.SetSeries(0);
    Section.Name = "IPN200";
    Write("I.txt", "IPN200,200,90,7.5,11.3,7.5,4.5,33.4\n");
    {
        const TCatalogueSnapshot Snapshot;
        const uint64_t Checks = CatalogueFileChecks();
        for (int Call = 0; Call < 5; ++Call)
            EXPECT_DOUBLE_EQ(Section.SectionArea(), 3340);
        EXPECT_EQ(TCatalogue::LoadSeries(2).Rows().size(), 1u);
        EXPECT_EQ(TCatalogue::Load(Root / "Dane" / "IPE.txt").Rows().size(), 1u);
        EXPECT_EQ(CatalogueFileChecks(), Checks + 2) << "one status call for each of the two files";
        // Within the snapshot the file stays as it was first seen.
        const fs::file_time_type Time = fs::last_write_time(Root / "Dane" / "I.txt");
        Write("I.txt", "IPN200,200,90,7.5,11.3,7.5,4.5,33.5\n");
        fs::last_write_time(Root / "Dane" / "I.txt", Time + std::chrono::seconds(2));
        EXPECT_DOUBLE_EQ(Section.SectionArea(), 3340);
    }
    // After it, the edit counts.
    EXPECT_DOUBLE_EQ(Section.SectionArea(), 3350);
    // Another program folder is another file, snapshot or not.
    const TCatalogueSnapshot Snapshot;
    EXPECT_DOUBLE_EQ(Section.SectionArea(), 3350);
    const fs::path Other = Root / "other";
    fs::create_directories(Other / "Dane");
    std::ofstream(Other / "Dane" / "I.txt", std::ios::binary) << "IPN200,200,90,7.5,11.3,7.5,4.5,30\n";
    ExeDir = Other;
    EXPECT_DOUBLE_EQ(Section.SectionArea(), 3000);
    ExeDir = Root;
}
} // namespace

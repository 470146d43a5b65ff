// The "Dane/" files written by the build: readable by the one catalogue reader, equal to
// what the tables give, close to the published section values and equal to the section
// formulas where those hold exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "Catalogue.h"
#include "CatalogueRows.h"
#include "Global.h"
#include "Profile.h"
#include "SectionOutline.h"

namespace
{

std::filesystem::path CatalogueDir()
{
    const char* Dir = std::getenv("VEDO_CATALOGUE_DIR");
    return Dir ? std::filesystem::path(Dir) : std::filesystem::current_path() / "Dane";
}

std::string ReadBytes(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

// The profile reads its series' file from ExeDir / "Dane"; point it at the built files.
class ShippedCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SavedExeDir = ExeDir;
        ExeDir = CatalogueDir().parent_path();
    }
    void TearDown() override { ExeDir = SavedExeDir; }
    std::filesystem::path SavedExeDir;
};

const TShippedFile& FileOfSeries(const std::vector<TShippedFile>& Files, int Series)
{
    for (const TShippedFile& F : Files)
        if (F.Series == Series) return F;
    throw std::runtime_error("no shipped file for series " + std::to_string(Series));
}

} // namespace

TEST_F(ShippedCatalogue, EveryFileIsWrittenAndReadsBackWithUniqueNames)
{
    // The files the programs look for, with their series; the names are case-sensitive.
    const std::set<std::pair<int, std::string>> Expected = {
        {0, "I.txt"},       {2, "IPE.txt"},      {8, "HEB.txt"},      {9, "HEBS.txt"},
        {10, "HEA.txt"},    {11, "HEAS.txt"},    {13, "HEM.txt"},     {14, "HEMS.txt"},
        {27, "LR.txt"},     {28, "LN.txt"},      {33, "[.txt"},       {36, "[UPE.txt"},
        {45, "RO.txt"},     {47, "RK.txt"},      {48, "RP.txt"},      {51, "TN.txt"},
        {53, "1-2I.txt"},   {55, "1-2IPE.txt"},  {61, "1-2HEB.txt"},  {62, "1-2HEA.txt"},
        {64, "1-2HEM.txt"},
        {3, "IPEA.txt"},    {5, "IPEo.txt"},     {6, "IPEv.txt"},     {7, "IPE750.txt"},
        {12, "HEAA.txt"},   {20, "HL.txt"},      {22, "HD.txt"},      {23, "HP.txt"},
        {21, "HE.txt"},     {24, "HEC.txt"},
        {56, "1-2IPEA.txt"}, {58, "1-2IPEo.txt"}, {59, "1-2IPEv.txt"}, {60, "1-2IPE750.txt"},
        {63, "1-2HEAA.txt"}, {66, "1-2HL.txt"},   {67, "1-2HE.txt"},   {68, "1-2HD.txt"},
        {69, "1-2HP.txt"},   {70, "1-2HEC.txt"}};
    std::set<std::pair<int, std::string>> Shipped;
    for (const TShippedFile& File : ::ShippedCatalogue())
    {
        SCOPED_TRACE(File.FileName);
        Shipped.insert({File.Series, File.FileName});
        EXPECT_EQ(SeriesTable.at(File.Series).File, File.FileName);
        EXPECT_TRUE(CatalogueExists(static_cast<uint8_t>(File.Series)));

        const std::filesystem::path Path = CatalogueDir() / File.FileName;
        EXPECT_EQ(ReadBytes(Path), CatalogueText(File)) << "the build output is stale";

        const TCatalogue Catalogue = TCatalogue::Load(Path);
        ASSERT_EQ(Catalogue.Rows().size(), File.Rows.size());
        std::set<std::string> Names;
        for (const TCatalogueRow& Row : Catalogue.Rows())
        {
            ASSERT_EQ(Row.Fields.size(), static_cast<size_t>(CatalogueColumn::Count)) << "line " << Row.Line;
            EXPECT_TRUE(Names.insert(Row.Fields[CatalogueColumn::Name]).second) << Row.Fields[0];
            EXPECT_EQ(Row.Fields[0].find_first_of(" \t,\""), std::string::npos) << Row.Fields[0];
            for (int Column = 1; Column < CatalogueColumn::Count; ++Column)
                EXPECT_GE(Catalogue.Number(Row, Column), 0) << Row.Fields[0] << " column " << Column;
            // Every section has its dimensions and an area.
            for (int Column : {CatalogueColumn::Height, CatalogueColumn::Width, CatalogueColumn::WebThickness,
                               CatalogueColumn::FlangeThickness, CatalogueColumn::Area, CatalogueColumn::Mass})
                EXPECT_GT(Catalogue.Number(Row, Column), 0) << Row.Fields[0] << " column " << Column;
        }
    }
    EXPECT_EQ(Shipped, Expected);
}

TEST_F(ShippedCatalogue, RowsAgreeWithThePublishedTables)
{
    // A (cm2) and Iy (cm4) of EN 10365, EN 10056-1 and EN 10210-2; the integrated values
    // must lie within 0.5 % (the tables themselves round to three or four digits).
    struct TCase
    {
        uint8_t Series;
        const char* Name;
        double Area, InertiaY;
    };
    const TCase Cases[] = {
        {2, "IPE270", 45.9, 5790},        {10, "HEA200", 53.8, 3692},
        {8, "HEB300", 149.1, 25170},      {13, "HEM300", 303.1, 59200},
        {0, "I200", 33.4, 2140},          {33, "C200", 32.2, 1910},
        {36, "UPE200", 29.0, 1910},       {27, "L80x80x10", 15.1, 87.5},
        {48, "RP200x100x8", 44.8, 2234},  {45, "RO168.3x8", 40.3, 1297},
        {2, "IPE360", 72.7, 16270},       {8, "HEB200", 78.1, 5696},
        {10, "HEA300", 112.5, 18260},     {28, "L100x50x8", 11.4, 116},
        {0, "I400", 118, 29210},          {47, "RK100x100x5", 18.7, 279},
        // Above h = 300 the channels slope by 5 % with tf halfway along the flange.
        {33, "C320", 75.8, 10870},        {33, "C400", 91.5, 20350},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        const TCatalogue Catalogue = TCatalogue::LoadSeries(C.Series);
        const TCatalogueRow* Row = Catalogue.Find(C.Name);
        ASSERT_NE(Row, nullptr);
        EXPECT_NEAR(Catalogue.Number(*Row, CatalogueColumn::Area), C.Area, 0.005 * C.Area);
        EXPECT_NEAR(Catalogue.Number(*Row, CatalogueColumn::InertiaY), C.InertiaY, 0.005 * C.InertiaY);
        // Steel of 7850 kg/m3.
        EXPECT_NEAR(Catalogue.Number(*Row, CatalogueColumn::Mass),
                    Catalogue.Number(*Row, CatalogueColumn::Area) * 0.785, 0.0006 * C.Area);
    }
}

TEST_F(ShippedCatalogue, CatalogueAreaSeriesReadTheirAreaFromTheFiles)
{
    TProfileEC3 P;
    // IPE270 through the shipped file: the formula gives 4594.50 mm2, the file 45.95 cm2.
    ASSERT_TRUE(P.SetByCatalogueName("IPE270"));
    EXPECT_NEAR(P.SectionArea(), 4594.50, 0.005);
    EXPECT_NEAR(P.CatalogueArea(), 4595, 1e-9);

    // The tapered I takes its area from its row: 33.43 cm2 (the outline with 14 % flanges).
    P.SetSeries(0);
    ASSERT_TRUE(P.SetByCatalogueName("I200"));
    EXPECT_NEAR(P.SectionArea(), 3343, 1e-9);
    EXPECT_DOUBLE_EQ(P.RootRadius, 7.5);
    EXPECT_DOUBLE_EQ(P.ToeRadius, 4.5);
}

TEST_F(ShippedCatalogue, IntegratedRowsEqualTheSectionFormulas)
{
    // Where the section formulas are exact for the outline (parallel flanges, welded plates,
    // angles, halves of parallel-flange sections, round tubes), the integrated values agree
    // to 1e-6. Angles have no Iy formula (0) and are compared on area and centroids.
    const std::vector<TShippedFile> Files = ::ShippedCatalogue();
    const int Series[] = {2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 27, 28,
                          45, 55, 56, 58, 59, 60, 61, 62, 63, 64, 66, 67, 68, 69, 70};
    auto Near = [](double Actual, double Expected) { return std::abs(Actual - Expected) <= 1e-6 * std::abs(Expected); };
    for (int S : Series)
    {
        const TShippedFile& File = FileOfSeries(Files, S);
        const bool Angle = S == 27 || S == 28;
        for (const TShippedRow& Row : File.Rows)
        {
            SCOPED_TRACE(Row.Name);
            TProfileEC3 P;
            P.SetSeries(static_cast<uint8_t>(S));
            ASSERT_TRUE(P.SetByCatalogueName(Row.Name));
            EXPECT_PRED2(Near, P.SectionArea(), Row.Area * 1e2);
            if (!Angle)
            {
                EXPECT_PRED2(Near, P.InertiaY(), Row.InertiaY * 1e4);
                EXPECT_PRED2(Near, P.InertiaZ(), Row.InertiaZ * 1e4);
            }
        }
    }

    // Centroids, from the outline itself: the angle from its heel, the T from the outer
    // face of its flange.
    for (const char* Name : {"L80x80x10", "L100x50x8", "L200x100x15"})
    {
        SCOPED_TRACE(Name);
        TProfileEC3 P;
        P.SetSeries(std::string(Name) == "L80x80x10" ? 27 : 28);
        ASSERT_TRUE(P.SetByCatalogueName(Name));
        const TSectionProperties S =
            AngleOutline(P.Height, P.FlangeWidth, P.FlangeThickness, P.RootRadius, P.ToeRadius).Properties();
        EXPECT_PRED2(Near, P.CentroidAlongHeight(), S.CentroidZ);
        EXPECT_PRED2(Near, P.CentroidAlongWidth(), S.CentroidY);
    }
    {
        TProfileEC3 P;
        P.SetSeries(61);
        ASSERT_TRUE(P.SetByCatalogueName("1/2HEB300"));
        const TSectionProperties S = IOutline(300, 300, 11, 19, 27).KeepAbove(150).Properties();
        EXPECT_PRED2(Near, P.CentroidAlongHeight(), S.MaxZ - S.CentroidZ);
    }
}

TEST(CatalogueNumbers, FourSignificantDigits)
{
    struct TCase
    {
        double Value;
        const char* Text;
    };
    const TCase Cases[] = {
        {45.94502, "45.95"},    // IPE270, 4594.502 mm2
        {5789.78, "5790"},      {25165.7, "25170"},     {1234567, "1235000"},
        {0.87, "0.8700"},       {0.000123456, "0.0001235"},
        {9.99996, "10.00"},     // the rounding carries into a new digit
        {99995, "100000"},      {-12.3456, "-12.35"},   {0, "0"},
    };
    for (const TCase& C : Cases) EXPECT_EQ(SignificantDigits(C.Value), C.Text) << C.Value;
}

TEST(CatalogueNumbers, RowLayout)
{
    // IPE270: dimensions as tabled, then A, mass, Iy, Iz, Wel,y, Wel,z (hand-checked
    // against the outline: 4594.50 mm2, 57.898e6 and 4.1987e6 mm4, h/2 = 135, b/2 = 67.5).
    const std::vector<TShippedFile> Files = ::ShippedCatalogue();
    const TShippedFile& Ipe = FileOfSeries(Files, 2);
    const TShippedRow& Row = Ipe.Rows.at(9);
    EXPECT_EQ(CatalogueLine(Row), "IPE270,270,135,6.6,10.2,15,0,45.95,36.07,5790,419.9,428.9,62.20");
}

namespace
{

// A published row: A (cm2) and Iy (cm4); Iy 0 where no published value was found.
struct TPublished
{
    const char* Name;
    double Area, InertiaY;
};

struct TPublishedSeries
{
    uint8_t Series;
    std::vector<TPublished> Rows;
};

// Every row of the series added from EN 10365:2017 with its published values. A and Iy of
// the ArcelorMittal sales programme "Sections and merchant bars" where it lists the section
// (IPE A, IPE O, IPE 750, HE AA, the HE sizes designated by mass, HL); elsewhere A of
// EN 10365:2017 itself. The HD rows that
// equal HE sizes (HD 260 x 54.1 = HE 260 AA, x 68.2 = HE 260 A, x 93.0 = HE 260 B, x 172 =
// HE 260 M; HD 320 x 74.2 = HE 320 AA, x 97.6 = HE 320 A, x 127 = HE 320 B, x 245 = HE 320 M)
// take Iy of those HE sizes from the sales programme. No published Iy was found for IPE V,
// IPE 750 x 134, HE C, the other HD sizes, HP and the HL sizes the programme does not list.
const std::vector<TPublishedSeries>& PublishedRows()
{
    static const std::vector<TPublishedSeries> Rows = {
        {3,
         {{"IPEA80", 6.38, 64.4},      {"IPEA100", 8.78, 141.2},    {"IPEA120", 11.03, 257.4},
          {"IPEA140", 13.39, 434.9},   {"IPEA160", 16.18, 689.3},   {"IPEA180", 19.58, 1063},
          {"IPEA200", 23.47, 1591},    {"IPEA220", 28.26, 2317},    {"IPEA240", 33.31, 3290},
          {"IPEA270", 39.15, 4917},    {"IPEA300", 46.53, 7173},    {"IPEA330", 54.74, 10230},
          {"IPEA360", 63.96, 14520},   {"IPEA400", 73.10, 20290},   {"IPEA450", 85.55, 29760},
          {"IPEA500", 101.1, 42930},   {"IPEA550", 117.3, 59980},   {"IPEA600", 137.0, 82920}}},
        {5,
         {{"IPEo180", 27.10, 1505},    {"IPEo200", 31.96, 2211},    {"IPEo220", 37.39, 3134},
          {"IPEo240", 43.71, 4369},    {"IPEo270", 53.84, 6947},    {"IPEo300", 62.83, 9994},
          {"IPEo330", 72.62, 13910},   {"IPEo360", 84.13, 19050},   {"IPEo400", 96.39, 26750},
          {"IPEo450", 117.7, 40920},   {"IPEo500", 136.7, 57780},   {"IPEo550", 156.1, 79160},
          {"IPEo600", 196.8, 118300}}},
        {6,
         {{"IPEv400", 107.0, 0},       {"IPEv450", 132.0, 0},       {"IPEv500", 164.1, 0},
          {"IPEv550", 202.0, 0},       {"IPEv600", 233.8, 0}}},
        {7,
         {{"IPE750x134", 170.6, 0},    {"IPE750x147", 187.5, 166100}, {"IPE750x173", 221.3, 205800},
          {"IPE750x196", 250.8, 240300}}},
        {12,
         {{"HEAA100", 15.60, 236.5},   {"HEAA120", 18.60, 413.4},   {"HEAA140", 23.00, 719.5},
          {"HEAA160", 30.40, 1283},    {"HEAA180", 36.50, 1967},    {"HEAA200", 44.10, 2944},
          {"HEAA220", 51.50, 4170},    {"HEAA240", 60.40, 5835},    {"HEAA260", 69.00, 7981},
          {"HEAA280", 78.00, 10560},   {"HEAA300", 88.90, 13800},   {"HEAA320", 94.60, 16450},
          {"HEAA340", 100.5, 19550},   {"HEAA360", 106.6, 23040},   {"HEAA400", 117.7, 31250},
          {"HEAA450", 127.1, 41890},   {"HEAA500", 136.9, 54640},   {"HEAA550", 152.8, 72870},
          {"HEAA600", 164.1, 91900},   {"HEAA650", 175.8, 113900},  {"HEAA700", 190.9, 142700},
          {"HEAA800", 218.5, 208900},  {"HEAA900", 252.2, 301100},  {"HEAA1000", 282.2, 406500}}},
        {20,
         {{"HL920x344", 437.2, 645000},   {"HL920x368", 465.6, 692200},   {"HL920x390", 494.3, 741700},
          {"HL920x420", 534.1, 813300},   {"HL920x449", 571.4, 874700},   {"HL920x491", 623.3, 966300},
          {"HL920x537", 682.5, 1066000},  {"HL920x588", 748.1, 1184000},  {"HL920x656", 835.3, 1335000},
          {"HL920x725", 922.9, 1492000},  {"HL920x787", 1002, 1646000},   {"HL920x970", 1236.6, 2100000},
          {"HL920x1077", 1371.5, 0},      {"HL920x1194", 1521.5, 0},      {"HL920x1269", 1616.5, 0},
          {"HL920x1377", 1753.7, 0},      {"HL1000AA", 377.6, 618700},    {"HL1000A", 408.8, 696400},
          {"HL1000B", 472.8, 812100},     {"HL1000M", 525.1, 909800},     {"HL1000x443", 563.7, 966500},
          {"HL1000x483", 615.1, 1067000}, {"HL1000x539", 687.2, 1203000}, {"HL1000x554", 705.8, 1232000},
          {"HL1000x591", 752.7, 1331000}, {"HL1000x642", 817.6, 1451000}, {"HL1000x748", 953.4, 1732000},
          {"HL1000x883", 1125.3, 2096000}, {"HL1000x976", 1241.4, 0},     {"HL1100A", 436.5, 867400},
          {"HL1100B", 497.0, 1005000},    {"HL1100M", 551.2, 1126000},    {"HL1100R", 635.2, 1294000},
          {"HL1100x548", 698.3, 0},       {"HL1100x607", 773.1, 0}}},
        {21,
         {{"HE600x337", 429.2, 283200},   {"HE600x399", 508.5, 344600},   {"HE650x343", 437.5, 333700},
          {"HE650x407", 518.8, 405400},   {"HE700x352", 448.6, 389700},   {"HE700x418", 531.9, 472500},
          {"HE800x373", 474.6, 523900},   {"HE800x444", 566.0, 634500},   {"HE900x391", 497.7, 674300},
          {"HE900x466", 593.7, 814900},   {"HE1000x249", 316.8, 481100},  {"HE1000x393", 500.2, 807700},
          {"HE1000x415", 528.7, 853100},  {"HE1000x438", 557.2, 909800},  {"HE1000x494", 629.1, 1028000},
          {"HE1000x584", 743.7, 1246000}}},
        {24,
         {{"HEC100", 39.3, 0},  {"HEC120", 49.9, 0},  {"HEC140", 61.5, 0},  {"HEC160", 75.4, 0},
          {"HEC180", 89.0, 0},  {"HEC200", 104.4, 0}, {"HEC220", 119.9, 0}, {"HEC240", 152.2, 0},
          {"HEC260", 168.4, 0}, {"HEC280", 185.2, 0}, {"HEC300", 225.1, 0}, {"HEC320", 236.9, 0}}},
        {22,
         {{"HD260x54.1", 69.0, 7981},   {"HD260x68.2", 86.8, 10450},  {"HD260x93.0", 118.4, 14920},
          {"HD260x114", 145.7, 0},      {"HD260x142", 180.3, 0},      {"HD260x172", 219.6, 31310},
          {"HD260x225", 286.6, 0},      {"HD260x299", 380.5, 0},      {"HD320x74.2", 94.6, 16450},
          {"HD320x97.6", 124.4, 22930}, {"HD320x127", 161.3, 30820},  {"HD320x158", 201.2, 0},
          {"HD320x198", 252.3, 0},      {"HD320x245", 312.0, 68130},  {"HD320x300", 382.1, 0},
          {"HD360x134", 170.6, 0},      {"HD360x147", 187.9, 0},      {"HD360x162", 206.3, 0},
          {"HD360x179", 228.3, 0},      {"HD360x196", 250.3, 0},      {"HD400x187", 237.6, 0},
          {"HD400x216", 275.5, 0},      {"HD400x237", 300.9, 0},      {"HD400x262", 334.6, 0},
          {"HD400x287", 366.3, 0},      {"HD400x314", 399.2, 0},      {"HD400x347", 442.0, 0},
          {"HD400x382", 487.1, 0},      {"HD400x421", 537.1, 0},      {"HD400x463", 589.5, 0},
          {"HD400x509", 649.0, 0},      {"HD400x551", 701.4, 0},      {"HD400x592", 754.9, 0},
          {"HD400x634", 808.0, 0},      {"HD400x677", 863.4, 0},      {"HD400x744", 948.1, 0},
          {"HD400x818", 1043.3, 0},     {"HD400x900", 1149.2, 0},     {"HD400x990", 1262.4, 0},
          {"HD400x1086", 1385.8, 0},    {"HD400x1202", 1530.5, 0},    {"HD400x1299", 1654.7, 0}}},
        {23,
         {{"HP200x43", 54.1, 0},   {"HP200x53", 68.4, 0},   {"HP220x57", 72.9, 0},   {"HP260x75", 95.5, 0},
          {"HP260x87", 111.0, 0},  {"HP305x79", 100.5, 0},  {"HP305x88", 112.1, 0},  {"HP305x95", 121.0, 0},
          {"HP305x110", 140.1, 0}, {"HP305x126", 160.6, 0}, {"HP305x149", 189.9, 0}, {"HP305x180", 229.3, 0},
          {"HP305x186", 236.9, 0}, {"HP305x223", 284.0, 0}, {"HP320x88", 112.7, 0},  {"HP320x103", 131.0, 0},
          {"HP320x117", 149.5, 0}, {"HP320x147", 186.9, 0}, {"HP320x184", 234.5, 0}, {"HP360x109", 138.7, 0},
          {"HP360x133", 169.4, 0}, {"HP360x152", 193.7, 0}, {"HP360x174", 221.5, 0}, {"HP360x180", 229.5, 0},
          {"HP400x122", 155.9, 0}, {"HP400x140", 178.6, 0}, {"HP400x158", 201.4, 0}, {"HP400x176", 224.3, 0},
          {"HP400x194", 247.5, 0}, {"HP400x213", 270.7, 0}, {"HP400x231", 294.2, 0}}},
    };
    return Rows;
}

} // namespace

TEST_F(ShippedCatalogue, EveryRowOfTheAddedSeriesAgreesWithItsPublishedValues)
{
    // Every row of each file, none missing and none extra: a row outside 0.5 % is a typing
    // error in the dimension table.
    const std::vector<TShippedFile> Files = ::ShippedCatalogue();
    for (const TPublishedSeries& S : PublishedRows())
    {
        const TShippedFile& File = FileOfSeries(Files, S.Series);
        SCOPED_TRACE(File.FileName);
        std::set<std::string> Listed;
        for (const TPublished& P : S.Rows) Listed.insert(P.Name);
        std::set<std::string> Shipped;
        for (const TShippedRow& Row : File.Rows) Shipped.insert(Row.Name);
        EXPECT_EQ(Shipped, Listed);

        const TCatalogue Catalogue = TCatalogue::LoadSeries(S.Series);
        for (const TPublished& P : S.Rows)
        {
            SCOPED_TRACE(P.Name);
            const TCatalogueRow* Row = Catalogue.Find(P.Name);
            ASSERT_NE(Row, nullptr);
            EXPECT_NEAR(Catalogue.Number(*Row, CatalogueColumn::Area), P.Area, 0.005 * P.Area);
            if (P.InertiaY > 0)
            {
                EXPECT_NEAR(Catalogue.Number(*Row, CatalogueColumn::InertiaY), P.InertiaY, 0.005 * P.InertiaY);
            }
        }
    }
}

TEST_F(ShippedCatalogue, AddedSeriesAreFoundByTheirNames)
{
    // The names the programs build: "IPEo" and "IPEv" with the small letter, HL by its
    // designation ("HL1000M" for the analysis program's HLM 1000), HD and HP by depth and
    // mass, the halves with "1/2". Each row reads back the dimensions of its table.
    struct TCase
    {
        uint8_t Series;
        const char* Name;
        double H, B, Tw, Tf, R;
    };
    const TCase Cases[] = {
        {5, "IPEo300", 304, 152, 8.0, 12.7, 15},       {3, "IPEA300", 297, 150, 6.1, 9.2, 15},
        {6, "IPEv400", 408, 182, 10.6, 17.5, 21},      {7, "IPE750x147", 753, 265, 13.2, 17.0, 17},
        {12, "HEAA300", 283, 300, 7.5, 10.5, 27},      {20, "HL1000M", 1008, 402, 21.1, 40.0, 30},
        {20, "HL920x344", 927, 418, 19.3, 32.0, 19},   {22, "HD400x187", 368, 391, 15.0, 24.0, 15},
        {22, "HD260x54.1", 244, 260, 6.5, 9.5, 24},    {23, "HP305x110", 307.9, 310.7, 15.3, 15.4, 15},
        {21, "HE1000x584", 1056, 314, 36.0, 64.0, 30}, {24, "HEC300", 320, 305, 16.0, 29.0, 27},
        {58, "1/2IPEo300", 152, 152, 8.0, 12.7, 15},   {66, "1/2HL1100R", 559, 405, 26.0, 45.0, 20},
        {68, "1/2HD400x187", 184, 391, 15.0, 24.0, 15},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        TProfileEC3 P;
        P.SetSeries(C.Series);
        ASSERT_TRUE(P.SetByCatalogueName(C.Name));
        EXPECT_EQ(P.Name, C.Name);
        EXPECT_DOUBLE_EQ(P.Height, C.H);
        EXPECT_DOUBLE_EQ(P.FlangeWidth, C.B);
        EXPECT_DOUBLE_EQ(P.WebThickness, C.Tw);
        EXPECT_DOUBLE_EQ(P.FlangeThickness, C.Tf);
        EXPECT_DOUBLE_EQ(P.RootRadius, C.R);
    }
    // The analysis program's spelling is not the catalogue's: no "IPEO300" in series 5.
    TProfileEC3 P;
    P.SetSeries(5);
    EXPECT_FALSE(P.SetByCatalogueName("IPEO300"));
}

TEST(CatalogueRows, ImpossibleDimensionsNameFileRowAndColumn)
{
    struct TCase
    {
        double H, B, Tw, Tf, R;
        const char* Column;
    };
    const TCase Cases[] = {
        {0, 150, 7.1, 10.7, 15, "column 1"},     // h
        {300, 150, -7.1, 10.7, 15, "column 3"},  // tw
        {300, 150, 7.1, 150, 15, "column 4"},    // the flanges fill the height
        {300, 150, 7.1, 10.7, 75, "column 5"},   // the root radii are wider than the flange
        {300, 150, 7.1, 10.7, std::nan(""), "column 5"},
    };
    for (const TCase& C : Cases)
    {
        try
        {
            CheckIDimensions("IPE.txt", 11, "IPE300", C.H, C.B, C.Tw, C.Tf, C.R);
            ADD_FAILURE() << C.Column << " was accepted";
        }
        catch (const std::runtime_error& E)
        {
            const std::string Message = E.what();
            EXPECT_NE(Message.find("IPE.txt, row 11 (IPE300), " + std::string(C.Column)), std::string::npos)
                << Message;
        }
    }
    EXPECT_NO_THROW(CheckIDimensions("IPE.txt", 11, "IPE300", 300, 150, 7.1, 10.7, 15));
}

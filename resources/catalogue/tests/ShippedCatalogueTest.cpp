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
        {64, "1-2HEM.txt"}};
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
    const int Series[] = {2, 8, 9, 10, 11, 13, 14, 27, 28, 45, 55, 61, 62, 64};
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

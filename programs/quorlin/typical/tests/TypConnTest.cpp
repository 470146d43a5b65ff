// The typical web-angle catalogue: the bound query of the dialog, and the database the
// build computed with our PN-90 calculation.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GlobalsFixture.h"
#include "TypConnGen.h"
#include "TypConnQuery.h"

namespace fs = std::filesystem;
using namespace typconn;

namespace
{

std::vector<std::string> Texts(const TQuery& Q)
{
    std::vector<std::string> T;
    for (const auto& P : Q.Params)
        if (const auto* S = std::get_if<std::string>(&P))
            T.push_back(*S);
        else if (const auto* I = std::get_if<int64_t>(&P))
            T.push_back("#" + std::to_string(*I));
        else
            T.push_back("~" + std::to_string(std::get<double>(P)));
    return T;
}

struct TQueryCase
{
    const char* Name;
    TQueryFilters Filters;
    const char* Sql;
    std::vector<std::string> Params;
};

TQueryFilters With(void (*Edit)(TQueryFilters&))
{
    TQueryFilters F;
    Edit(F);
    return F;
}

} // namespace

TEST(TypConnQuery, ConditionsAreBoundInOrder)
{
    const TQueryCase Cases[] = {
        {"no filter", {}, "SELECT * FROM IW", {}},
        {"code and steel", With([](TQueryFilters& F) {
             F.Code = true;
             F.CodeText = "IW 16 12";
             F.Steel = true;
         }),
         "SELECT * FROM IW WHERE (Code = ? and Material = ?);", {"IW 16 12", "S235"}},
        {"10.9 with M20", With([](TQueryFilters& F) {
             F.BoltClass = F.Class10_9 = true;
             F.Diameter = true;
             F.DiameterMm = 20;
         }),
         "SELECT * FROM IW WHERE (Code LIKE ? and Code LIKE ?);", {"IWH %", "IWH 20 %"}},
        {"class off with M24", With([](TQueryFilters& F) {
             F.Diameter = true;
             F.DiameterMm = 24;
         }),
         "SELECT * FROM IW WHERE ((Code LIKE ? OR Code LIKE ?));", {"IW 24 %", "IWH 24 %"}},
        {"quotes, % and _ stay values", With([](TQueryFilters& F) {
             F.Type = true;
             F.Series = 10;
             F.Profile = true;
             F.ProfileText = "HE'A\"%_300";
         }),
         "SELECT * FROM IW WHERE (Series = ? and Beam = ?);", {"#10", "HE'A\"%_300"}},
        {"every filter", With([](TQueryFilters& F) {
             F.Code = F.Steel = F.BoltClass = F.Diameter = F.Type = F.Profile = true;
             F.ResistanceEC = F.ResistanceDIN = true;
             F.SteelGrade = "S355";
             F.CodeText = "IW 20 12";
             F.Series = 2;
             F.ProfileText = "IPE300";
             F.ResistanceECkN = 12.5;
             F.ResistanceDINkN = 3;
         }),
         "SELECT * FROM IW WHERE (Code = ? and Material = ? and Code LIKE ? and Code LIKE ? and Series = ? and "
         "Beam = ? and FARd_EC > ? and FARd_DIN > ?);",
         {"IW 20 12", "S355", "IW %", "IW 16 %", "#2", "IPE300", "~12.500000", "~3.000000"}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        const TQuery Q = BuildQuery(C.Filters);
        EXPECT_EQ(Q.Sql, C.Sql);
        EXPECT_EQ(Texts(Q), C.Params);
    }
    EXPECT_EQ(AnglesQuery("IW 16 12").Sql, "SELECT * FROM Angles WHERE (Code = ?);");
    TQueryFilters Bad;
    Bad.TableName = "IW; DROP TABLE IW";
    EXPECT_THROW(BuildQuery(Bad), std::invalid_argument);
}

// ---- The built database ---------------------------------------------------------------

class TypConnDatabase : public TGlobalsFixture
{
protected:
    sqlite3* Db = nullptr;
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        ExeDir = fs::path(TYPCONN_DB).parent_path();
        PrepareGlobals();
        ASSERT_EQ(sqlite3_open_v2(TYPCONN_DB, &Db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    }
    void TearDown() override
    {
        sqlite3_close(Db);
        TGlobalsFixture::TearDown();
    }
    // The codes matched by a bound query, in table order.
    std::vector<std::string> Codes(const TQuery& Q)
    {
        sqlite3_stmt* S = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(Db, ("SELECT DISTINCT Code FROM (" + Q.Sql.substr(0, Q.Sql.find(';')) +
                                          ") ORDER BY ID")
                                             .c_str(),
                                     -1, &S, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(Db);
        for (size_t i = 0; i < Q.Params.size(); ++i)
        {
            const auto& P = Q.Params[i];
            if (const auto* T = std::get_if<std::string>(&P))
                sqlite3_bind_text(S, int(i + 1), T->c_str(), -1, SQLITE_TRANSIENT);
            else if (const auto* I = std::get_if<int64_t>(&P))
                sqlite3_bind_int64(S, int(i + 1), *I);
            else
                sqlite3_bind_double(S, int(i + 1), std::get<double>(P));
        }
        std::vector<std::string> Out;
        while (sqlite3_step(S) == SQLITE_ROW)
            Out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(S, 0)));
        sqlite3_finalize(S);
        return Out;
    }
    double Scalar(const char* Sql)
    {
        sqlite3_stmt* S = nullptr;
        sqlite3_prepare_v2(Db, Sql, -1, &S, nullptr);
        double V = sqlite3_step(S) == SQLITE_ROW ? sqlite3_column_double(S, 0) : -1;
        sqlite3_finalize(S);
        return V;
    }
};

TEST_F(TypConnDatabase, EveryCodeHasGeometryAndPositiveResistances)
{
    const auto Angles = ReadAngles(Db);
    ASSERT_EQ(Angles.size(), kCodeCount);
    for (const auto& A : Angles)
    {
        SCOPED_TRACE(A.Code);
        EXPECT_DOUBLE_EQ(A.hwi, 2 * A.az0 + (A.Rows - 1) * A.az1);
        // Both grades: every code fits at least one beam.
        TQueryFilters F;
        F.Code = true;
        F.CodeText = A.Code;
        EXPECT_EQ(Codes(BuildQuery(F)).size(), 1u);
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IW WHERE NOT (FARd_PN90 > 0)"), 0);
    // No EN 1993 calculation of these codes yet, and no DIN calculation at all.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IW WHERE FARd_EC IS NOT NULL OR FARd_DIN IS NOT NULL"), 0);
    EXPECT_GT(Scalar("SELECT COUNT(*) FROM IW"), 0);
}

// The M20 codes of both classes, in table order: seven IW 20 and three IWH 20.
TEST_F(TypConnDatabase, DiameterWithoutClassListsBothClasses)
{
    TQueryFilters F;
    F.Diameter = true;
    F.DiameterMm = 20;
    const std::vector<std::string> All = Codes(BuildQuery(F));
    const std::vector<std::string> Expected = {"IW 20 12",  "IW 20 13",  "IW 20 14", "IW 20 21", "IW 20 22",
                                               "IW 20 23",  "IW 20 24",  "IWH 20 12", "IWH 20 13", "IWH 20 21"};
    EXPECT_EQ(All, Expected);
}

// Three rows recomputed: they pass at FARd_PN90 and fail 0.1 kN above.
TEST_F(TypConnDatabase, SampleRowsAreTheLargestPassingShear)
{
    const auto Angles = ReadAngles(Db);
    sqlite3_stmt* S = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(Db,
                                 "SELECT Code, Beam, Material, FARd_PN90, Series FROM IW WHERE ID IN "
                                 "(1, (SELECT MAX(ID) FROM IW), (SELECT MAX(ID) / 2 FROM IW))",
                                 -1, &S, nullptr),
              SQLITE_OK);
    int Rows = 0;
    while (sqlite3_step(S) == SQLITE_ROW)
    {
        ++Rows;
        const std::string Code = reinterpret_cast<const char*>(sqlite3_column_text(S, 0));
        const std::string Beam = reinterpret_cast<const char*>(sqlite3_column_text(S, 1));
        const std::string Grade = reinterpret_cast<const char*>(sqlite3_column_text(S, 2));
        const double F = sqlite3_column_double(S, 3);
        const auto Series = uint8_t(sqlite3_column_int(S, 4));
        SCOPED_TRACE(Code + " " + Beam + " " + Grade);
        const auto It = std::find_if(Angles.begin(), Angles.end(), [&](const auto& A) { return A.Code == Code; });
        ASSERT_NE(It, Angles.end());
        EXPECT_LE(RatioAt(*It, Series, Beam, Grade, F), 1.0);
        EXPECT_GT(RatioAt(*It, Series, Beam, Grade, F + 0.1), 1.0);
    }
    sqlite3_finalize(S);
    EXPECT_EQ(Rows, 3);
}

// An angle far longer than any beam is deep fits nowhere.
TEST_F(TypConnDatabase, GeometryThatFitsNoBeamGivesNoResistance)
{
    auto Long = ReadAngles(Db).front();
    Long.Rows = 20;
    Long.hwi = 2 * Long.az0 + 19 * Long.az1;
    EXPECT_FALSE(Resistance(Long, 2, "IPE300", "S235").has_value());
}

// The beam lists: a header in all but IPEo and IPEv, then "name,h,b,tw,tf".
TEST_F(TypConnDatabase, BeamListsHaveTheirHeaderRule)
{
    const fs::path IW = fs::path(TYPCONN_DB).parent_path() / "Dane" / "IW";
    for (const char* File : {"IPE.txt", "HEA.txt", "HEB.txt", "HEM.txt"})
    {
        SCOPED_TRACE(File);
        std::ifstream In(IW / File);
        std::string Header, First;
        ASSERT_TRUE(std::getline(In, Header));
        ASSERT_TRUE(std::getline(In, First));
        EXPECT_EQ(Header, "name,h,b,tw,tf");
        EXPECT_EQ(std::count(First.begin(), First.end(), ','), 4);
    }
    std::ifstream Hea(IW / "HEA.txt");
    const std::string Text((std::istreambuf_iterator<char>(Hea)), std::istreambuf_iterator<char>());
    EXPECT_NE(Text.find("\nHEA300,290,300,8.5,14\n"), std::string::npos);
}

// A code whose angle is longer than every beam is deep stops the generator: exit code 1, the
// database not written and no temporary file left.
TEST(TypConnGenerator, CodeThatFitsNoBeamFailsTheBuild)
{
    const fs::path Dir = fs::temp_directory_path() / "typconn_gen_test";
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    {
        std::ifstream In(fs::path(TYPCONN_SOURCE_DIR) / "angles.sql");
        std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        const std::string From = "(1, 'IW 16 12', 130, 2,";
        const auto At = Text.find(From);
        ASSERT_NE(At, std::string::npos);
        Text.replace(At, From.size(), "(1, 'IW 16 12', 5000, 2,");
        std::ofstream(Dir / "angles.sql") << Text;
    }
    const fs::path Out = Dir / "TypConnAngles.sqlite";
    const std::string Command = std::string("\"") + TYPCONN_GEN + "\" \"" + TYPCONN_SOURCE_DIR + "/schema.sql\" \"" +
                                (Dir / "angles.sql").string() + "\" \"" + Out.string() + "\" \"" +
                                (Dir / "IW").string() + "\" > /dev/null 2>&1";
    const int Status = std::system(Command.c_str());
    EXPECT_NE(Status, 0);
    EXPECT_FALSE(fs::exists(Out));
    EXPECT_FALSE(fs::exists(Out.string() + ".tmp"));
    fs::remove_all(Dir);
}

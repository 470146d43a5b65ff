// Build-time generator of the typical web-angle catalogue: runs the schema and the geometry
// of the codes, writes the beam lists of the dialog, and computes with our own PN-90
// calculation the largest shear every code carries on every beam of the lists.
//
//   typconn_gen <schema.sql> <angles.sql> <TypConnAngles.sqlite> <Dane/IW folder>
//
// The catalogue files are read from ExeDir/Dane (the generator lies beside the programs).
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TypConnGen.h"

namespace fs = std::filesystem;

namespace
{

std::string ReadText(const fs::path& File)
{
    std::ifstream In(File, std::ios::binary);
    if (!In)
        throw std::runtime_error("cannot read " + File.string());
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

void Exec(sqlite3* Db, const std::string& Sql, const std::string& What)
{
    char* Error = nullptr;
    if (sqlite3_exec(Db, Sql.c_str(), nullptr, nullptr, &Error) != SQLITE_OK)
    {
        const std::string Text = Error ? Error : "unknown error";
        sqlite3_free(Error);
        throw std::runtime_error(What + ": " + Text);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::cerr << "usage: typconn_gen <schema.sql> <angles.sql> <out.sqlite> <IW folder>\n";
        return 2;
    }
    const fs::path Out = argv[3];
    const fs::path Temp = Out.string() + ".tmp";
    sqlite3* Db = nullptr;
    try
    {
        ExeDir = fs::absolute(argv[0]).parent_path();
        typconn::PrepareGlobals();
        const auto Lists = typconn::WriteBeamLists(argv[4]);

        fs::remove(Temp);
        if (sqlite3_open(Temp.string().c_str(), &Db) != SQLITE_OK)
            throw std::runtime_error("cannot create " + Temp.string());
        Exec(Db, ReadText(argv[1]), argv[1]);
        Exec(Db, ReadText(argv[2]), argv[2]);
        const auto Codes = typconn::ReadAngles(Db);
        if (Codes.size() != typconn::kCodeCount)
            throw std::runtime_error("the Angles table holds " + std::to_string(Codes.size()) + " codes, not 29");

        Exec(Db, "BEGIN", "begin");
        sqlite3_stmt* Insert = nullptr;
        sqlite3_prepare_v2(Db,
                           "INSERT INTO IW (Code, Beam, Material, FARd_EC, FARd_DIN, FARd_PN90, Series) "
                           "VALUES (?, ?, ?, NULL, NULL, ?, ?)",
                           -1, &Insert, nullptr);
        for (const auto& Code : Codes)
        {
            int Fits = 0;
            for (const auto& List : Lists)
                for (const auto& Beam : List.Names)
                    for (const char* Grade : {"S235", "S355"})
                    {
                        const auto R = typconn::Resistance(Code, List.Series, Beam, Grade);
                        if (!R)
                            continue;
                        ++Fits;
                        sqlite3_reset(Insert);
                        sqlite3_bind_text(Insert, 1, Code.Code.c_str(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_text(Insert, 2, Beam.c_str(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_text(Insert, 3, Grade, -1, SQLITE_STATIC);
                        sqlite3_bind_double(Insert, 4, *R);
                        sqlite3_bind_int(Insert, 5, List.Series);
                        if (sqlite3_step(Insert) != SQLITE_DONE)
                            throw std::runtime_error(std::string("insert: ") + sqlite3_errmsg(Db));
                    }
            if (Fits == 0)
                throw std::runtime_error("the code " + Code.Code + " fits no beam of the lists");
            std::cout << Code.Code << ": " << Fits << " rows\n";
        }
        sqlite3_finalize(Insert);
        Exec(Db, "COMMIT", "commit");
        sqlite3_close(Db);
        Db = nullptr;
        fs::rename(Temp, Out);
        return 0;
    }
    catch (const std::exception& E)
    {
        if (Db)
            sqlite3_close(Db);
        std::error_code Ignored;
        fs::remove(Temp, Ignored);
        std::cerr << "typconn_gen: " << E.what() << "\n";
        return 1;
    }
}

// The query of the typical-connection dialog, built from its filters with every value bound:
// nothing the user typed or picked is pasted into the SQL text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace typconn
{

using TQueryParam = std::variant<std::string, int64_t, double>;

struct TQuery
{
    std::string Sql;
    std::vector<TQueryParam> Params;
};

struct TQueryFilters
{
    std::string TableName = "IW"; // one of TableNames
    bool Code = false;
    std::string CodeText;
    bool Steel = false;
    std::string SteelGrade = "S235";
    bool BoltClass = false;
    bool Class10_9 = false; // false: 4.6
    bool Diameter = false;
    int DiameterMm = 16; // 16, 20 or 24
    bool Type = false;
    int64_t Series = 0; // beam series of the type filter
    bool Profile = false;
    std::string ProfileText;
    bool ResistanceEC = false;
    double ResistanceECkN = 1;
    bool ResistanceDIN = false;
    double ResistanceDINkN = 1;
};

// The tables the dialog may read.
inline const std::vector<std::string>& TableNames()
{
    static const std::vector<std::string> Names = {"IW", "Angles"};
    return Names;
}

// The conditions in the order code, steel, class, diameter, type, section, EC, DIN; the first
// opens " WHERE (", each later one " and ", and ");" closes only when one was added. A table
// outside TableNames throws std::invalid_argument.
TQuery BuildQuery(const TQueryFilters& F);

// The geometry row of one code.
TQuery AnglesQuery(const std::string& Code);

} // namespace typconn

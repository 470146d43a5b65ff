#include "TypConnQuery.h"

#include <algorithm>
#include <stdexcept>

namespace typconn
{

namespace
{

const std::string& CheckedTable(const std::string& Name)
{
    const auto& Names = TableNames();
    if (std::find(Names.begin(), Names.end(), Name) == Names.end())
        throw std::invalid_argument("unknown table " + Name);
    return Name;
}

class TBuilder
{
public:
    explicit TBuilder(const std::string& Table) { Q.Sql = "SELECT * FROM " + CheckedTable(Table); }
    void Add(const std::string& Condition, std::vector<TQueryParam> Params)
    {
        Q.Sql += Added ? " and " : " WHERE (";
        Q.Sql += Condition;
        Added = true;
        for (auto& P : Params)
            Q.Params.push_back(std::move(P));
    }
    TQuery Finish()
    {
        if (Added)
            Q.Sql += ");";
        return std::move(Q);
    }

private:
    TQuery Q;
    bool Added = false;
};

} // namespace

TQuery BuildQuery(const TQueryFilters& F)
{
    TBuilder B(F.TableName);
    if (F.Code)
        B.Add("Code = ?", {F.CodeText});
    if (F.Steel)
        B.Add("Material = ?", {F.SteelGrade});
    if (F.BoltClass)
        B.Add("Code LIKE ?", {std::string(F.Class10_9 ? "IWH %" : "IW %")});
    if (F.Diameter)
    {
        const std::string D = std::to_string(F.DiameterMm);
        // Class 10.9 codes begin with "IWH": the diameter follows the class filter, and with
        // the class filter off both classes of the diameter match.
        if (!F.BoltClass)
            B.Add("(Code LIKE ? OR Code LIKE ?)", {"IW " + D + " %", "IWH " + D + " %"});
        else
            B.Add("Code LIKE ?", {(F.Class10_9 ? "IWH " : "IW ") + D + " %"});
    }
    // By series, not by a name prefix: "IPE%" would also match the IPEo and IPEv names.
    if (F.Type)
        B.Add("Series = ?", {F.Series});
    if (F.Profile)
        B.Add("Beam = ?", {F.ProfileText});
    if (F.ResistanceEC)
        B.Add("FARd_EC > ?", {F.ResistanceECkN});
    if (F.ResistanceDIN)
        B.Add("FARd_DIN > ?", {F.ResistanceDINkN});
    return B.Finish();
}

TQuery AnglesQuery(const std::string& Code)
{
    TBuilder B("Angles");
    B.Add("Code = ?", {Code});
    return B.Finish();
}

} // namespace typconn

// The EN 1993-1-8 detailing rules of the beam-to-girder/column connection: the minimum end and
// edge distances and spacings of the bolted joints of the chosen element, on a girder web
// (group 8), a column flange (group 11) and a column web (group 14). Every rule only adds a
// message ("value < limit"); none stops the others, and a negative distance is reported like
// any other short one.
#include "BeamToGirderColumn.h"

#include "Unit.h"

#include <string_view>

namespace {

constexpr uint8_t mgGirderEC3 = 8;
constexpr uint8_t mgColumnFlangeEC3 = 11;
constexpr uint8_t mgColumnWebEC3 = 14;
constexpr uint8_t kSpacing = 1;

using TName = TMessageName;

// The spans of a group; the counts are signed so that a single row spans nothing.
double RowsSpan(const TBoltsGroup& G) { return (static_cast<double>(G.Rows) - 1.0) * G.RowSpacing; }
double ColumnsSpan(const TBoltsGroup& G) { return (static_cast<double>(G.Cols) - 1.0) * G.ColumnSpacing; }

class TRules
{
public:
    explicit TRules(TBeamToGirderColumnEC3& AConnection) : C(AConnection) {}

    void Run()
    {
        switch (C.SupportPosition)
        {
        case spGirderWeb: Girder(); break;
        case spColumnFlange: ColumnFlange(); break;
        case spColumnWeb: ColumnWeb(); break;
        default: break;
        }
    }

private:
    TBeamToGirderColumnEC3& C;
    uint8_t Category = 0;

    void Add(uint16_t No, double Value, const TName& ValueName, double Limit, const TName& LimitName)
    {
        C.Messages->AddMessage({.MsgNo = No,
                                .Relation = relLess,
                                .Value1 = Value,
                                .Value2 = Limit,
                                .Category = Category,
                                .Kind = kSpacing,
                                .Quantity = qLength},
                               ValueName, LimitName);
    }

    static double D0(const TBoltsGroup& G) { return G.Bolt->HoleDiameter(); }
    // Distances against 1.2·d0, spacings along the force (the rows) against 2.2·d0 and across
    // it (the columns) against 2.4·d0, EN 1993-1-8 Table 3.3.
    void Edge(uint16_t No, const char* Name, double Value, const TBoltsGroup& G)
    {
        Add(No, Value, TName(Name), 1.2 * D0(G), TName("1.2*%s", {D0(G)}));
    }
    void Pitch(uint16_t No, const char* Name, double Value, const TBoltsGroup& G)
    {
        Add(No, Value, TName(Name), 2.2 * D0(G), TName("2.2*%s", {D0(G)}));
    }
    void PitchAcross(uint16_t No, const char* Name, double Value, const TBoltsGroup& G)
    {
        Add(No, Value, TName(Name), 2.4 * D0(G), TName("2.4*%s", {D0(G)}));
    }

    // e1, p, e12, e2, p2 of a group in an element of vertical extent H, numbered from First.
    void Family(uint16_t First, const char* PName, const TBoltsGroup& G, double H)
    {
        Edge(First, "e{1}", G.EndDistance, G);
        if (G.Rows > 1)
            Pitch(First + 1, PName, G.RowSpacing, G);
        Edge(First + 2, "e{12}", H - (RowsSpan(G) + G.EndDistance), G);
        Edge(First + 3, "e{2}", G.EdgeDistance, G);
        if (G.Cols > 1)
            PitchAcross(First + 4, "p{2}", G.ColumnSpacing, G);
    }

    // The bolts of an angle leg against the other leg: 1.2·d0 + t_a (girder) or t_a + 1.2·d0.
    void LegToLegGirder(uint16_t No, double Leg, const TBoltsGroup& G)
    {
        const double Ta = C.Angle->FlangeThickness;
        Add(No, Leg - (ColumnsSpan(G) + G.EdgeDistance), TName("e{22}"), 1.2 * D0(G) + Ta,
            TName("1.2*d{0}+t{fa}=1.2*%s+%s", {D0(G), Ta}));
    }
    void LegToLegColumn(uint16_t No, const TBoltsGroup& G, std::string_view ReportPattern)
    {
        const double Ta = C.Angle->FlangeThickness;
        Add(No, C.SupportLeg() - (ColumnsSpan(G) + G.EdgeDistance), TName("e{22}"), Ta + 1.2 * D0(G),
            TName("t{fa}+1.2*d{0}=%s+1.2*%s", ReportPattern, {Ta, D0(G)}));
    }

    void Girder();
    void ColumnFlange();
    void ColumnWeb();
};

void TRules::Girder()
{
    Category = mgGirderEC3;
    switch (C.ConnectionType)
    {
    case 1:
        if (!C.AngleSupportWelded)
        {
            const TBoltsGroup& G = *C.AngleSupportBolts;
            Family(1, "p", G, C.AngleLength);
            LegToLegGirder(6, C.SupportLeg(), G);
        }
        if (!C.AngleBeamWelded)
        {
            const TBoltsGroup& G = *C.AngleBeamBolts;
            Family(9, "p", G, C.AngleLength);
            LegToLegGirder(14, C.BeamLeg(), G);
            Edge(39, "e{2}", C.BeamLeg() - C.Gap - (ColumnsSpan(G) + G.EdgeDistance), G);
        }
        break;
    case 0:
        if (!C.PlateWelded)
        {
            const TBoltsGroup& G = *C.PlateBolts;
            const TPlate& P = *C.Plate;
            Family(17, "p{1}", G, P.Height);
            Edge(22, "e{22}", P.Length - (G.EdgeDistance + ColumnsSpan(G)), G);
            Edge(39, "e{2}", P.Length - C.Gap - (ColumnsSpan(G) + G.EdgeDistance), G);
        }
        break;
    case 2:
        if (!C.StiffenerWelded)
        {
            const TBoltsGroup& G = *C.StiffenerBolts;
            const TStiff& S = *C.Stiffener;
            // The first row measured from the stiffener top: notch, beam level and e1.
            const double Top = C.Notch->GetTopCut() + C.BeamLevel + G.EndDistance;
            Edge(29, "e{1}", Top, G);
            if (G.Rows > 1)
                Pitch(30, "p{1}", G.RowSpacing, G);
            Edge(31, "e{12}", S.Height - (Top + RowsSpan(G)), G);
            Edge(32, "e{2}", S.Length - (C.Gap + G.EdgeDistance + ColumnsSpan(G)), G);
            if (G.Cols > 1)
                PitchAcross(33, "p{2}", G.ColumnSpacing, G);
            Edge(34, "e{2}", C.Gap + G.EdgeDistance, G);
            Edge(39, "e{2}", G.EdgeDistance, G);
        }
        break;
    default: break;
    }
}

void TRules::ColumnFlange()
{
    Category = mgColumnFlangeEC3;
    if (C.ConnectionType == 0)
    {
        if (C.PlateWelded)
            return;
        const TBoltsGroup& G = *C.PlateBolts;
        const TPlate& P = *C.Plate;
        Family(18, "p{1}", G, P.Height);
        Edge(23, "e{22}", P.Length - (G.EdgeDistance + ColumnsSpan(G)), G);
        Edge(32, "e{22}", P.Length - C.Gap - (ColumnsSpan(G) + G.EdgeDistance), G);
    }
    else if (C.ConnectionType == 1 && !C.AngleSupportWelded)
    {
        const TBoltsGroup& G = *C.AngleSupportBolts;
        // The outer bolts against the column flange tip.
        Edge(1, "e{22}", (C.Support->FlangeWidth - C.Beam->WebThickness) * 0.5 - C.SupportLeg() + G.EdgeDistance, G);
        Family(2, "p", G, C.AngleLength);
        LegToLegColumn(7, G, "t{fa}+1.2*d{0}=%s+1.2*%s");
    }
}

void TRules::ColumnWeb()
{
    Category = mgColumnWebEC3;
    if (C.ConnectionType != 1 || C.AngleSupportWelded)
        return;
    const TBoltsGroup& G = *C.AngleSupportBolts;
    // The bolts against the column flanges, over half the clear width between them (the
    // flange width stands here, where the calculation takes the depth).
    Edge(1, "e{2}", (C.Support->FlangeWidth - C.Beam->WebThickness) * 0.5 - (ColumnsSpan(G) + G.EdgeDistance), G);
    Family(2, "p", G, C.AngleLength);
    LegToLegColumn(7, G, "t{fa}+1.2*d0=%s+1.2*%s");
}

} // namespace

void CheckGeometryEC3Rules(TBeamToGirderColumnEC3& Connection)
{
    TRules(Connection).Run();
    Connection.AddBlockingGeometryMessages(true);
}

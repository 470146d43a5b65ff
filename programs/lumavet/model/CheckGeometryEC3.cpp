// The EN 1993-1-8 detailing rules of the beam-plate connection: the end and edge distances and
// spacings of the bolts in the plate and in the main member, in multiples of the hole
// diameter. Every rule only adds a message ("value < limit"); this code has no grip rule.
#include "LumavetColumn.h"

#include "Catalogue.h"
#include "Unit.h"

namespace
{

constexpr uint8_t kBolts = 1;

// Value < Factor * d0; the limit's name is LimitPattern ("1.2*%s") filled with d0.
void Rule(TGeometryMessages& M, uint8_t Category, uint16_t No, double Value, const char* Name, double Factor,
          const char* LimitPattern, double D0)
{
    M.AddMessage({.MsgNo = No,
                  .Relation = relLess,
                  .Value1 = Value,
                  .Value2 = Factor * D0,
                  .Category = Category,
                  .Kind = kBolts,
                  .Quantity = qLength},
                 Name, TMessageName(LimitPattern, {D0}));
}

double RowsSpan(const TBoltsGroup& G) { return (static_cast<double>(G.Rows) - 1.0) * G.RowSpacing; }

} // namespace

void TLumavetColumnEC3::CheckGeometry()
{
    TLumavetColumn::CheckGeometry();
    TGeometryMessages& M = *Messages;
    const TBoltsGroup& G = *Bolts;
    const TProfile& B = *BeamProfile;
    const double D0 = G.Bolt->HoleDiameter();
    const double E1 = G.EndDistance;
    const double P2 = G.ColumnSpacing;
    const double LowerEnd = Plate->Height - (RowsSpan(G) + E1);

    Rule(M, mgPlateBoltsEC3, 1, E1, "e{1}", 1.2, "1.2*%s", D0);
    if (G.Rows > 1)
        Rule(M, mgPlateBoltsEC3, 2, G.RowSpacing, "p{1}", 2.2, "2.2*%s", D0);
    Rule(M, mgPlateBoltsEC3, 3, LowerEnd, "e{12}", 1.2, "1.2*%s", D0);
    Rule(M, mgPlateBoltsEC3, 4, (Plate->Length - (static_cast<double>(G.Cols) - 1.0) * P2) / 2, "e{2}", 1.2, "1.2*%s",
         D0);
    // Across the force the columns need 2.4 d0 (2.2 d0 is the spacing along it).
    if (G.Cols > 1)
        Rule(M, mgPlateBoltsEC3, 5, P2, "w{1}", 2.4, "2.4*%s", D0);
    Rule(M, mgPlateBoltsEC3, 6, (P2 - B.WebThickness) / 2, "e{2}", 1.2, "1.2*%s", D0);
    Rule(M, mgPlateBoltsEC3, 7, Ep1 + E1 - B.FlangeThickness, "e{1}", 1.2, "1.2*%s", D0);
    Rule(M, mgPlateBoltsEC3, 8, Ep2 + LowerEnd - B.FlangeThickness2, "e{1}", 1.2, "1.2*%s", D0);
}

void TLumavetColumnEC3::CheckGirderGeometry()
{
    TLumavetColumn::CheckGirderGeometry();
    const TProfile& Girder = *MainProfile;
    const TBoltsGroup& G = *Bolts;
    const double D0 = G.Bolt->HoleDiameter();
    const bool TurnedOut = Girder.Family == sfChannel && ChannelPosition == 1;
    const double FirstRow = Level + Ep1 + G.EndDistance;
    Rule(*Messages, mgGirderEC3, TurnedOut ? 3 : 1, FirstRow - Girder.FlangeThickness, "e{11}", 1.2, "1.2*%s", D0);
    Rule(*Messages, mgGirderEC3, TurnedOut ? 4 : 2,
         Girder.Height - (FirstRow + RowsSpan(G)) - Girder.FlangeThickness2, "e{12}", 1.2, "1.2*%s", D0);
}

void TLumavetColumnEC3::CheckColumnFlangeGeometry()
{
    TLumavetColumn::CheckColumnFlangeGeometry();
    const TProfile& C = *MainProfile;
    const double D0 = Bolts->Bolt->HoleDiameter();
    const double P2 = Bolts->ColumnSpacing;
    Rule(*Messages, mgColumnFlangeEC3, 1, (C.FlangeWidth - P2) / 2, "e{2}", 1.2, "1.2*%s", D0);
    Rule(*Messages, mgColumnFlangeEC3, 2, (P2 - C.WebThickness) / 2, "e{2}", 1.2, "1.2*%s", D0);
}

void TLumavetColumnEC3::CheckColumnWebGeometry()
{
    TLumavetColumn::CheckColumnWebGeometry();
    const TProfile& C = *MainProfile;
    const double D0 = Bolts->Bolt->HoleDiameter();
    Rule(*Messages, mgColumnWebEC3, 1, (C.Height - C.FlangeThickness - C.FlangeThickness2 - Bolts->ColumnSpacing) / 2,
         "e{2}", 1.2, "1.2*%s", D0);
}

// The PN-90/B-03200 detailing rules of the beam-plate connection: the bolts in the plate, the
// bolt rows against the girder flanges, the bolts on a column flange or web, and the grip
// length. Every rule only adds a message; none stops the others.
#include "LumavetColumn.h"

#include "Catalogue.h"
#include "Unit.h"

namespace
{

constexpr uint8_t kBolts = 1;
constexpr uint8_t kDimensions = 3;

void Add(TGeometryMessages& M, uint8_t Category, uint16_t No, uint8_t Kind, double Value, const TMessageName& Name,
         uint8_t Relation, double Limit, const TMessageName& LimitName)
{
    M.AddMessage({.MsgNo = No,
                  .Relation = Relation,
                  .Value1 = Value,
                  .Value2 = Limit,
                  .Category = Category,
                  .Kind = Kind,
                  .Quantity = qLength},
                 Name, LimitName);
}

// Value < 1.5 d.
void EdgeRule(TGeometryMessages& M, uint8_t Category, uint16_t No, double Value, const char* Name, double D)
{
    Add(M, Category, No, kBolts, Value, Name, relLess, 1.5 * D, TMessageName("1.5*%s", {D}));
}

// The grip length t1 + t2 > 5 d.
void GripRule(TGeometryMessages& M, uint8_t Category, uint16_t No, double Grip, double D)
{
    Add(M, Category, No, kDimensions, Grip, "@St", relGreater, 5 * D, TMessageName("5*d = 5*%s", {D}));
}

// The first bolt row to the last (mm).
double RowsSpan(const TBoltsGroup& G) { return (static_cast<double>(G.Rows) - 1.0) * G.RowSpacing; }

} // namespace

void TLumavetColumnPN90::CheckGeometry()
{
    TLumavetColumn::CheckGeometry();
    AddPlateBoltMessages();
}

void TLumavetColumnPN90::AddPlateBoltMessages()
{
    TGeometryMessages& M = *Messages;
    const TBoltsGroup& G = *Bolts;
    const TProfile& B = *BeamProfile;
    const double D = G.Bolt->Diameter;
    const double A1 = G.EndDistance;
    const double W1 = G.ColumnSpacing;
    const double Hp = Plate->Height;
    const double BelowLastRow = Hp - (RowsSpan(G) + A1);

    EdgeRule(M, mgPlateBoltsPN90, 1, A1, "a{1}", D);
    EdgeRule(M, mgPlateBoltsPN90, 2, BelowLastRow, "a{12}", D);
    if (G.Rows > 1)
        Add(M, mgPlateBoltsPN90, 3, kBolts, G.RowSpacing, "a", relLess, 2.5 * D, TMessageName("2.5*%s", {D}));
    EdgeRule(M, mgPlateBoltsPN90, 4, (Plate->Length - (static_cast<double>(G.Cols) - 1.0) * W1) / 2, "a{2}", D);
    if (G.Cols > 1)
        Add(M, mgPlateBoltsPN90, 5, kBolts, W1, "w{1}", relLess, 2.5 * D, TMessageName("2.5*%s", {D}));
    EdgeRule(M, mgPlateBoltsPN90, 6, (W1 - B.WebThickness) / 2, "a{2}", D);
    // The outer rows clear of the beam flanges.
    EdgeRule(M, mgPlateBoltsPN90, 7, Ep1 + A1 - B.FlangeThickness, "a{1}", D);
    EdgeRule(M, mgPlateBoltsPN90, 8, Ep2 + BelowLastRow - B.FlangeThickness2, "a{1}", D);
}

void TLumavetColumnPN90::CheckGirderGeometry()
{
    TLumavetColumn::CheckGirderGeometry();
    TGeometryMessages& M = *Messages;
    const TProfile& Girder = *MainProfile;
    const TBoltsGroup& G = *Bolts;
    const double D = G.Bolt->Diameter;
    const bool Channel = Girder.Family == sfChannel;
    const bool TurnedOut = Channel && ChannelPosition == 1;
    const double FirstRow = Level + Ep1 + G.EndDistance; // girder top to the first row
    EdgeRule(M, mgGirderPN90, TurnedOut ? 3 : 1, FirstRow - Girder.FlangeThickness, "a{11}", D);
    EdgeRule(M, mgGirderPN90, TurnedOut ? 4 : 2, Girder.Height - (FirstRow + RowsSpan(G)) - Girder.FlangeThickness2,
             "a{12}", D);
    GripRule(M, mgGirderPN90, !Channel ? 5 : TurnedOut ? 7 : 6, Girder.WebThickness + Plate->Thickness, D);
}

void TLumavetColumnPN90::CheckColumnFlangeGeometry()
{
    TLumavetColumn::CheckColumnFlangeGeometry();
    TGeometryMessages& M = *Messages;
    const TProfile& C = *MainProfile;
    const double D = Bolts->Bolt->Diameter;
    const double W1 = Bolts->ColumnSpacing;
    EdgeRule(M, mgColumnFlangePN90, 1, (C.FlangeWidth - W1) / 2, "a{2}", D);
    EdgeRule(M, mgColumnFlangePN90, 2, (W1 - C.WebThickness) / 2, "a{2}", D);
    GripRule(M, mgColumnFlangePN90, 3, C.FlangeThickness + Plate->Thickness, D);
}

void TLumavetColumnPN90::CheckColumnWebGeometry()
{
    TLumavetColumn::CheckColumnWebGeometry();
    TGeometryMessages& M = *Messages;
    const TProfile& C = *MainProfile;
    const double D = Bolts->Bolt->Diameter;
    EdgeRule(M, mgColumnWebPN90, 1, (C.Height - C.FlangeThickness - C.FlangeThickness2 - Bolts->ColumnSpacing) / 2,
             "a{2}", D);
    GripRule(M, mgColumnWebPN90, 2, C.WebThickness + Plate->Thickness, D);
}

// Geometry that no calculation can work with, whatever the code: a bolt hole that leaves its
// part or overlaps its neighbour, a fillet throat thicker than the thinner part it joins; and under
// EN 1993-1-8 the distances that would make the bearing factors k1 or alpha_b negative. The
// geometry check shows them as blocking messages and the calculation refuses them, naming each
// field as its frame labels it.
#include "BeamToGirderColumn.h"

#include "InputParts.h"
#include "Numbers.h"

#include <algorithm>
#include <string>

using namespace inputparts;

namespace
{

// k1 = 2.8*e2/d0 - 1.7 and 1.4*p2/d0 - 1.7 are positive above these multiples of d0.
constexpr double kEdgeK1 = 1.7 / 2.8;
constexpr double kPitchK1 = 1.7 / 1.4;

double RowsSpan(const TBoltsGroup& G) { return (double(G.Rows) - 1) * G.RowSpacing; }
double ColsSpan(const TBoltsGroup& G) { return (double(G.Cols) - 1) * G.ColumnSpacing; }

class TGeometry
{
public:
    TGeometry(const TBeamToGirderColumn& AC, bool AEN) : C(AC), EN(AEN), L(AEN ? EC3Labels : PN90Labels) {}

    TInputProblems P;
    // Beside each problem: the limit it broke and the limit's name in the message mark-up.
    struct TLimit
    {
        double Value;
        std::string Name;
    };
    std::vector<TLimit> Limits;

    void Run();

private:
    const TBeamToGirderColumn& C;
    const bool EN;
    const TBoltLabels& L;

    static double D0(const TBoltsGroup& G) { return G.Bolt ? G.Bolt->HoleDiameter() : 0; }

    void Add(const std::string& Field, const char* Symbol, double Value, uint16_t Reason, double Limit,
             const std::string& LimitName)
    {
        P.Add(Field, Symbol, Value, Reason);
        Limits.push_back({Limit, LimitName});
    }
    // A distance from a bolt centre to an edge of its part.
    void Distance(const std::string& Field, const char* Symbol, double Value, const TBoltsGroup& G)
    {
        if (Value < 0.5 * D0(G))
            Add(Field, Symbol, Value, inputtext::HoleLeaves, 0.5 * D0(G), "d{0}/2");
        else if (EN && Value < kEdgeK1 * D0(G))
            Add(Field, Symbol, Value, inputtext::BearingNegative, kEdgeK1 * D0(G), "1.7/2.8*d{0}");
    }
    // The spacings of the rows and columns.
    void Spacings(const TBoltsGroup& G)
    {
        auto Pitch = [&](const char* Field, const char* Symbol, double Value) {
            if (Value < D0(G))
                Add(Field, Symbol, Value, inputtext::HolesOverlap, D0(G), "d{0}");
            else if (EN && Value < kPitchK1 * D0(G))
                Add(Field, Symbol, Value, inputtext::BearingNegative, kPitchK1 * D0(G), "1.7/1.4*d{0}");
        };
        if (G.Rows > 1)
            Pitch("RowSpacing", L.Row, G.RowSpacing);
        if (G.Cols > 1)
            Pitch("ColumnSpacing", L.Column, G.ColumnSpacing);
    }
    // A group in a part of depth H and width W: the first row Top below its top edge, the first
    // column at EdgeDistance from one side edge; Clear is taken off the far side (the other leg
    // of an angle).
    void Group(uint16_t Part, const std::string& Name, const TBoltsGroup& G, double Top, double H, double W,
               double Clear = 0)
    {
        P.Part(Part, Name);
        Distance("EndDistance", L.End, Top, G);
        Distance("BottomDistance", L.Bottom, H - (Top + RowsSpan(G)), G);
        Distance("EdgeDistance", L.Edge, G.EdgeDistance, G);
        Distance("FarEdgeDistance", L.FarEdge, W - Clear - (G.EdgeDistance + ColsSpan(G)), G);
        Spacings(G);
    }
    // The last bolt column on the beam web against the beam end.
    void BeamEnd(const std::string& Name, const TBoltsGroup& G, double Value)
    {
        P.Part(pBeam, Name);
        Distance("BeamEndDistance", L.Edge, Value, G);
    }

    double SupportThickness() const
    {
        return C.SupportPosition == spColumnFlange ? C.Support->FlangeThickness : C.Support->WebThickness;
    }
    void Throat(uint16_t Part, const std::string& Name, const std::string& Symbol, const TFilletWeld& W, double TA,
                double TB)
    {
        if (W.Kind != 0)
            return;
        P.Part(Part, Name);
        // A throat thicker than the thinner part cannot be laid on it (its leg would be 1.4
        // times the part); the detailing limit below that is a warning of the code's rules.
        const double Limit = std::min(TA, TB);
        if (W.Throat > Limit)
            Add("Throat", Symbol.c_str(), W.Throat, inputtext::ThroatTooLarge, Limit, "t{min}");
    }
};

void TGeometry::Run()
{
    const double Tw = C.Beam->WebThickness;
    switch (C.Group())
    {
    case TConnectionGroup::Plate:
    {
        const TPlate& Pl = *C.Plate;
        if (C.PlateWelded)
            Throat(pPlateBeamWeld, "PlateBeamWeld", "a{pb}", *C.PlateBeamWeld, Tw, Pl.Thickness);
        else
        {
            const TBoltsGroup& G = *C.PlateBolts;
            Group(pPlateBolts, "PlateBolts", G, G.EndDistance, Pl.Height, Pl.Length);
            BeamEnd("PlateBolts", G, Pl.Length - C.Gap - (ColsSpan(G) + G.EdgeDistance));
        }
        Throat(PlateSupportWeldPart(C), "PlateSupportWeld", PlateSupportWeldSymbol(C), *C.PlateSupportWeld,
               SupportThickness(), Pl.Thickness);
        break;
    }
    case TConnectionGroup::Angle:
    {
        const double Ta = C.Angle->FlangeThickness;
        if (C.AngleSupportWelded)
            Throat(AngleSupportWeldPart(C), "AngleSupportWeld", AngleSupportWeldSymbol(C), *C.AngleSupportWeld,
                   SupportThickness(), Ta);
        else
        {
            const TBoltsGroup& G = *C.AngleSupportBolts;
            Group(AngleSupportBoltsPart(C), "AngleSupportBolts", G, G.EndDistance, C.AngleLength, C.SupportLeg(), Ta);
        }
        if (C.AngleBeamWelded)
            Throat(pAngleBeamWeld, "AngleBeamWeld", "a{ab}", *C.AngleBeamWeld, Tw, Ta);
        else
        {
            const TBoltsGroup& G = *C.AngleBeamBolts;
            Group(pAngleBeamBolts, "AngleBeamBolts", G, G.EndDistance, C.AngleLength, C.BeamLeg(), Ta);
            BeamEnd("AngleBeamBolts", G, C.BeamLeg() - C.Gap - (ColsSpan(G) + G.EdgeDistance));
        }
        break;
    }
    case TConnectionGroup::Stiffener:
    {
        const TStiff& St = *C.Stiffener;
        if (C.StiffenerWelded)
            Throat(pStiffenerWeld, "StiffenerWeld", "a{sb}", *C.StiffenerWeld, Tw, St.Thickness);
        else
        {
            const TBoltsGroup& G = *C.StiffenerBolts;
            // The stiffener starts under the girder's upper flange; the rows are set out from
            // the girder top, the columns from the beam end.
            const double Top = C.Notch->GetTopCut() + C.BeamLevel + G.EndDistance - C.Support->FlangeThickness;
            Group(pStiffenerBolts, "StiffenerBolts", G, Top, St.Height, St.Length - C.Gap);
            BeamEnd("StiffenerBolts", G, G.EdgeDistance);
        }
        break;
    }
    case TConnectionGroup::None:
        break;
    }
    if (C.ConnectionType == 10 || C.ConnectionType == 11)
    {
        for (const bool Upper : {true, false})
        {
            const std::string Name = Upper ? "UpperCover" : "LowerCover";
            const TPlate& Cover = Upper ? *C.UpperCoverPlate : *C.LowerCoverPlate;
            const double Tf = Upper ? C.Beam->FlangeThickness : C.Beam->FlangeThickness2;
            Throat(CoverSupportWeldPart(C, Upper), Name + "SupportWeld", Upper ? "a{cpu}" : "a{cpd}",
                   Upper ? *C.UpperCoverSupportWeld : *C.LowerCoverSupportWeld, SupportThickness(), Cover.Thickness);
            if (Upper ? C.UpperCoverWelded : C.LowerCoverWelded)
                Throat(Upper ? pUpperCoverBeamWeld : pLowerCoverBeamWeld, Name + "BeamWeld", Upper ? "a{pub}" : "a{pdb}",
                       Upper ? *C.UpperCoverBeamWeld : *C.LowerCoverBeamWeld, Tf, Cover.Thickness);
            else
            {
                // The layout across the cover is the calculation's; its two own distances here.
                const TBoltsGroup& G = Upper ? *C.UpperCoverBolts : *C.LowerCoverBolts;
                P.Part(Upper ? pUpperCoverBolts : pLowerCoverBolts, Name + "Bolts");
                Distance("EndDistance", L.End, G.EndDistance, G);
                Distance("EdgeDistance", L.Edge, G.EdgeDistance, G);
                Spacings(G);
            }
        }
    }
}

} // namespace

std::vector<TCalculationInputProblem> TBeamToGirderColumn::GeometryInputProblems(bool EN) const
{
    TGeometry Geometry(*this, EN);
    Geometry.Run();
    return Geometry.P.List;
}

void TBeamToGirderColumn::AddBlockingGeometryMessages(bool EN)
{
    // The pictures of the fin plate's end distance and of its weld to the column: a hole at an
    // edge and a weld that is too thick, in both codes.
    const uint16_t HolePicture = MessageIds(mgColumnFlangePN90, 18).PictureId;
    const uint16_t ThroatPicture = MessageIds(mgColumnFlangePN90, 27).PictureId;
    const uint8_t Category = SupportPosition == spGirderWeb ? mgGirderBase : mgColumnFlangeBase;
    TGeometry Geometry(*this, EN);
    Geometry.Run();
    for (size_t I = 0; I < Geometry.P.List.size(); ++I)
    {
        const TCalculationInputProblem& Problem = Geometry.P.List[I];
        const bool Weld = Problem.ReasonId == inputtext::ThroatTooLarge;
        const std::string& LimitName = Geometry.Limits[I].Name;
        Messages->AddMessage({.Relation = Weld ? relGreater : relLess,
                              .Value1 = Problem.Value,
                              .Value2 = Geometry.Limits[I].Value,
                              .Category = Category,
                              .Kind = uint8_t(Weld ? 2 : 1),
                              .Quantity = qLength,
                              .Name1 = Problem.Symbol,
                              .Name2 = LimitName,
                              .Name1Html = Problem.Symbol,
                              .Name2Html = LimitName,
                              .TextId = Weld ? inputtext::ThroatTooLargeMessage : inputtext::HoleLeavesMessage,
                              .PictureId = Weld ? ThroatPicture : HolePicture,
                              .Blocking = true});
    }
}

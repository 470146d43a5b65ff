// The PN-90/B-03200 detailing rules of the beam-to-girder/column connection: bolt spacings and
// edge distances, clamping lengths and weld throats of the fin plate, the web angles and the
// girder stiffener, on a girder web (group 7), a column flange (group 10) and a column web
// (group 13). Every rule only adds a message; none stops the others.
#include "BeamToGirderColumn.h"

#include "Unit.h"

#include <array>

namespace {

using TName = TMessageName;

// Message kinds.
constexpr uint8_t kSpacing = 1;
constexpr uint8_t kWeld = 2;
constexpr uint8_t kClamping = 3;

// The message numbers of the spacing family S1-S6 in one element of one group.
using TSpacingNumbers = std::array<uint16_t, 6>;

constexpr TSpacingNumbers PlateOnGirder{17, 18, 19, 20, 21, 22};
constexpr TSpacingNumbers PlateOnColumnFlange{18, 19, 20, 21, 22, 23};
constexpr TSpacingNumbers SupportLegsOnGirder{1, 2, 3, 4, 5, 6};
constexpr TSpacingNumbers BeamLegsOnGirder{9, 10, 11, 12, 13, 14};
constexpr TSpacingNumbers SupportLegsOnColumn{2, 3, 4, 5, 6, 7}; // flange (10) and web (13)
constexpr TSpacingNumbers BeamLegsOnColumn{10, 11, 12, 13, 14, 15};

class TRules
{
public:
    explicit TRules(TBeamToGirderColumnPN90& AConnection) : C(AConnection) {}

    void Run();

private:
    TBeamToGirderColumnPN90& C;

    void Add(uint8_t Group, uint8_t Kind, uint16_t No, uint8_t Relation, double V1, const TName& N1, double V2,
             const TName& N2)
    {
        C.Messages->AddMessage({.MsgNo = No,
                                .Relation = Relation,
                                .Value1 = V1,
                                .Value2 = V2,
                                .Category = Group,
                                .Kind = Kind,
                                .Quantity = qLength},
                               N1, N2);
    }

    void Throat(uint8_t Group, uint16_t MsgNoMin, uint16_t MsgNoMax, const TFilletWeld& Weld, const char* WeldName,
                double TA, const char* NameA, double TB, const char* NameB)
    {
        C.CheckWeldThroat({.MsgNoMin = MsgNoMin,
                           .MsgNoMax = MsgNoMax,
                           .Category = Group,
                           .Throat = Weld.Throat,
                           .ThroatName = WeldName,
                           .TA = TA,
                           .NameA = NameA,
                           .TB = TB,
                           .NameB = NameB});
    }

    // 1.5·d and 2.5·d of a group, with their names.
    static double D(const TBoltsGroup& G) { return G.Bolt->Diameter; }
    static TName OneAndHalfD(const TBoltsGroup& G) { return TName("1.5*%s", {D(G)}); }

    // The spacing family of a bolt group in an element of vertical extent H and horizontal
    // extent B; S6 is compared with Limit6.
    void Spacing(uint8_t Group, const TBoltsGroup& G, double H, double B, const TSpacingNumbers& No, double Limit6,
                 const TName& Limit6Name)
    {
        const double Dia = D(G);
        const int W = G.Rows, K = G.Cols;
        const double A = G.RowSpacing, A1 = G.EndDistance, A2 = G.EdgeDistance, A3 = G.ColumnSpacing;
        Add(Group, kSpacing, No[0], relLess, A1, TName("a{1}"), 1.5 * Dia, OneAndHalfD(G));
        if (W > 1)
            Add(Group, kSpacing, No[1], relLess, A, TName("a"), 2.5 * Dia, TName("2.5*%s", {Dia}));
        Add(Group, kSpacing, No[2], relLess, H - ((W - 1) * A + A1), TName("a{12}"), 1.5 * Dia, OneAndHalfD(G));
        Add(Group, kSpacing, No[3], relLess, A2, TName("a{2}"), 1.5 * Dia, OneAndHalfD(G));
        if (K > 1)
            Add(Group, kSpacing, No[4], relLess, A3, TName("a{3}"), 2.5 * Dia, TName("2.5*%s", {Dia}));
        Add(Group, kSpacing, No[5], relLess, B - ((K - 1) * A3 + A2), TName("a{22}"), Limit6, Limit6Name);
    }

    // The extent of the bolt columns across an element, from its far edge: (k − 1)·a3 + a2.
    static double ColumnsWidth(const TBoltsGroup& G) { return (G.Cols - 1) * G.ColumnSpacing + G.EdgeDistance; }
    // The extent of the bolt rows below the top of the element: a1 + (w − 1)·a.
    static double RowsDepth(const TBoltsGroup& G) { return G.EndDistance + (G.Rows - 1) * G.RowSpacing; }

    // The first and the last bolt row on the beam web against the beam flanges (column only).
    void RowsToBeamFlanges(const TBoltsGroup& G, double Offset, const char* OffsetName)
    {
        const TProfile& Beam = *C.Beam;
        const double Dia = D(G);
        TName OffsetSum("+a{1}=%s+%s", {Offset, G.EndDistance});
        OffsetSum.Prefix = OffsetName;
        Add(mgColumnFlangePN90, kSpacing, 30, relLess, Offset + G.EndDistance, OffsetSum,
            Beam.FlangeThickness + 1.5 * Dia,
            TName("t{fb}+1.5*d=%s+1.5*%s", {Beam.FlangeThickness, Dia}));
        Add(mgColumnFlangePN90, kSpacing, 31, relLess, Beam.Height - (Offset + RowsDepth(G)), TName("a{12}"),
            Beam.FlangeThickness2 + 1.5 * Dia, TName("t{fb}+1.5*d=%s+1.5*%s", {Beam.FlangeThickness2, Dia}));
    }

    void FinPlate();
    void WebAngles();
    void GirderStiffener();
};

void TRules::Run()
{
    // Only the fin plate, the web angles and the full-depth girder stiffener have PN-90 rules;
    // the cover-plate codes and the stiffener with its own end offsets have none.
    switch (C.ConnectionType)
    {
    case 0: FinPlate(); break;
    case 1: WebAngles(); break;
    case 2: GirderStiffener(); break;
    default: break;
    }
}

void TRules::FinPlate()
{
    const TPlate& P = *C.Plate;
    const TBoltsGroup& G = *C.PlateBolts;
    const double Tw = C.Beam->WebThickness;
    const double Dia = D(G);
    const double S = C.Gap;

    // Clamping length through the beam web and the plate(s), in every position.
    if (!C.PlateWelded)
    {
        if (C.SinglePlate)
            Add(mgGirderPN90, kClamping, 43, relGreater, Tw + P.Thickness,
                TName("@St=t{wb}+t{p}=%s+%s", {Tw, P.Thickness}), 5 * Dia, TName("5*%s", {Dia}));
        else
            Add(mgGirderPN90, kClamping, 42, relGreater, Tw + 2 * P.Thickness,
                TName("@St=t{wb}+2*t{p}=%s+2*%s", {Tw, P.Thickness}), 5 * Dia, TName("5*%s", {Dia}));
    }

    const TFilletWeld& SupportWeld = *C.PlateSupportWeld;
    const bool Butt = SupportWeld.Kind == 1;
    switch (C.SupportPosition)
    {
    case spGirderWeb:
        if (!C.PlateWelded)
        {
            Spacing(mgGirderPN90, G, P.Height, P.Length, PlateOnGirder, 1.5 * Dia, OneAndHalfD(G));
            Add(mgGirderPN90, kSpacing, 39, relLess, P.Length - S - ColumnsWidth(G), TName("a{2}"), 1.5 * Dia,
                OneAndHalfD(G));
        }
        else
            Throat(mgGirderPN90, 27, 28, *C.PlateBeamWeld, "a{pb}", Tw, "t{wb}", P.Thickness, "t{p}");
        if (!Butt)
            Throat(mgGirderPN90, 23, 24, SupportWeld, "a{gp}", C.Support->WebThickness, "t{wg}", P.Thickness, "t{p}");
        else
        {
            Add(mgGirderPN90, kWeld, 25, relLess, SupportWeld.Throat, TName("a{gp}"), P.Thickness, TName("t{p}"));
            Add(mgGirderPN90, kWeld, 26, relGreater, SupportWeld.Throat, TName("a{gp}"), P.Thickness, TName("t{p}"));
        }
        break;
    case spColumnFlange:
        if (!C.PlateWelded)
        {
            Spacing(mgColumnFlangePN90, G, P.Height, P.Length, PlateOnColumnFlange, 1.5 * Dia, OneAndHalfD(G));
            RowsToBeamFlanges(G, C.PlateOffset, "d{p}");
            Add(mgColumnFlangePN90, kSpacing, 32, relLess, P.Length - S - ColumnsWidth(G), TName("a{22}"), 1.5 * Dia,
                OneAndHalfD(G));
        }
        else
            Throat(mgColumnFlangePN90, 24, 25, *C.PlateBeamWeld, "a{pb}", Tw, "t{wb}", P.Thickness, "t{p}");
        if (!Butt)
            Throat(mgColumnFlangePN90, 26, 27, SupportWeld, "a{cp}", C.Support->FlangeThickness, "t{fc}", P.Thickness,
                   "t{p}");
        else
        {
            Add(mgColumnFlangePN90, kWeld, 28, relLess, SupportWeld.Throat, TName("a{cp}"), P.Thickness,
                TName("t{p}"));
            Add(mgColumnFlangePN90, kWeld, 29, relGreater, SupportWeld.Throat, TName("a{cp}"), P.Thickness,
                TName("t{p}"));
        }
        break;
    default:
        // A fin plate on a column web has no positional PN-90 rule (kept as designed).
        break;
    }
}

void TRules::WebAngles()
{
    const TBoltsGroup& SupportBolts = *C.AngleSupportBolts;
    const TBoltsGroup& BeamBolts = *C.AngleBeamBolts;
    const double Tw = C.Beam->WebThickness;
    const double Tfa = C.Angle->FlangeThickness;
    const double La = C.AngleLength;
    const double Ls = C.SupportLeg();
    const double Lb = C.BeamLeg();
    const double S = C.Gap;

    // Clamping length through the beam web and the angle(s): one angle counts once.
    if (!C.AngleBeamWelded)
    {
        const double Dia = D(BeamBolts);
        if (C.SingleAngle)
            Add(mgGirderPN90, kClamping, 41, relGreater, Tw + Tfa,
                TName("@St=t{wb}+t{fa}", "@St=t{wb}+t{fa}=%s+%s", {Tw, Tfa}), 5 * Dia, TName("5*%s", {Dia}));
        else
            Add(mgGirderPN90, kClamping, 41, relGreater, Tw + 2 * Tfa,
                TName("@St=t{wb}+2*t{fa}", "@St=t{wb}+2*t{fa}=%s+2*%s", {Tw, Tfa}), 5 * Dia, TName("5*%s", {Dia}));
    }

    // S6 on angle legs keeps the other leg's thickness clear as well.
    auto GirderLimit = [&](const TBoltsGroup& G) {
        return TName("1.5*d+tfa=1.5*%s+%s", "1.5*d+t{fa}=1.5*%s+%s", {D(G), Tfa});
    };
    auto ColumnLimit = [&](const TBoltsGroup& G) {
        return TName("tfa+1.5*d=%s+1.5*%s", "t{fa}+1.5*d=%s+1.5*%s", {Tfa, D(G)});
    };

    switch (C.SupportPosition)
    {
    case spGirderWeb:
        if (!C.AngleSupportWelded)
        {
            const double Dia = D(SupportBolts);
            Spacing(mgGirderPN90, SupportBolts, La, Ls, SupportLegsOnGirder, 1.5 * Dia + Tfa, GirderLimit(SupportBolts));
            // The grip of the support bolts: the girder web and one angle leg.
            const double Twg = C.Support->WebThickness;
            Add(mgGirderPN90, kClamping, 40, relGreater, Twg + Tfa,
                TName("@St=t{wg}+t{fa}", "@St=t{wg}+t{fa}=%s+%s", {Twg, Tfa}), 5 * Dia, TName("5*%s", {Dia}));
        }
        else
            Throat(mgGirderPN90, 7, 8, *C.AngleSupportWeld, "a{ga}", C.Support->WebThickness, "t{wg}", Tfa, "t{fa}");
        if (!C.AngleBeamWelded)
        {
            const double Dia = D(BeamBolts);
            Spacing(mgGirderPN90, BeamBolts, La, Lb, BeamLegsOnGirder, 1.5 * Dia + Tfa, GirderLimit(BeamBolts));
            Add(mgGirderPN90, kSpacing, 39, relLess, Lb - S - ColumnsWidth(BeamBolts), TName("a{2}"), 1.5 * Dia,
                OneAndHalfD(BeamBolts));
        }
        else
            Throat(mgGirderPN90, 15, 16, *C.AngleBeamWeld, "a{ab}", Tw, "t{wb}", Tfa, "t{fa}");
        return;
    case spColumnFlange:
    case spColumnWeb:
        break;
    default:
        return;
    }

    // The support legs on a column: flange (group 10) or web (group 13).
    const bool OnFlange = C.SupportPosition == spColumnFlange;
    const uint8_t SupportGroup = OnFlange ? mgColumnFlangePN90 : mgColumnWebPN90;
    const double Bc = C.Support->FlangeWidth;
    if (!C.AngleSupportWelded)
    {
        const double Dia = D(SupportBolts);
        if (OnFlange)
            // The outer bolt column against the edge of the column flange.
            Add(SupportGroup, kSpacing, 1, relLess, (Bc - Tw) / 2 - Ls + SupportBolts.EdgeDistance, TName("a{22}"),
                1.5 * Dia, OneAndHalfD(SupportBolts));
        else
            // Kept as designed although the free width on a column web is its clear depth,
            // not the flange width.
            Add(SupportGroup, kSpacing, 1, relLess, (Bc - Tw) / 2 - ColumnsWidth(SupportBolts), TName("a{2}"),
                1.5 * Dia, OneAndHalfD(SupportBolts));
        Spacing(SupportGroup, SupportBolts, La, Ls, SupportLegsOnColumn, Tfa + 1.5 * Dia, ColumnLimit(SupportBolts));
    }
    else if (OnFlange)
        Throat(SupportGroup, 8, 9, *C.AngleSupportWeld, "a{ca}", C.Support->FlangeThickness, "t{fc}", Tfa, "t{fa}");
    else
        Throat(SupportGroup, 8, 9, *C.AngleSupportWeld, "a{ca}", C.Support->WebThickness, "t{wc}", Tfa, "t{fa}");

    // The beam legs in both column positions (group 10).
    if (!C.AngleBeamWelded)
    {
        const double Dia = D(BeamBolts);
        Spacing(mgColumnFlangePN90, BeamBolts, La, Lb, BeamLegsOnColumn, Tfa + 1.5 * Dia,
                TName("t{fa}+1.5*d=%s+1.5*%s", {Tfa, Dia}));
        RowsToBeamFlanges(BeamBolts, C.AngleOffset, "d{a}");
        Add(mgColumnFlangePN90, kSpacing, 32, relLess, Lb - S - ColumnsWidth(BeamBolts), TName("a{22}"), 1.5 * Dia,
            OneAndHalfD(BeamBolts));
    }
    else
        Throat(mgColumnFlangePN90, 16, 17, *C.AngleBeamWeld, "a{ab}", Tw, "t{wb}", Tfa, "t{fa}");
}

void TRules::GirderStiffener()
{
    const TStiff& St = *C.Stiffener;
    const double Tw = C.Beam->WebThickness;
    if (C.StiffenerWelded)
    {
        Throat(mgGirderPN90, 35, 36, *C.StiffenerWeld, "a{sb}", Tw, "t{wb}", St.Thickness, "t{s}");
        return;
    }
    const TBoltsGroup& G = *C.StiffenerBolts;
    const double Dia = D(G);
    const double S = C.Gap;
    const int W = G.Rows, K = G.Cols;
    // The first row from the stiffener's own top edge: the stiffener starts under the girder's
    // upper flange, the rows are set out from the girder top.
    const double D11 = C.Notch->GetTopCut() + C.BeamLevel + G.EndDistance - C.Support->FlangeThickness;

    Add(mgGirderPN90, kSpacing, 29, relLess, D11, TName("a{1}"), 1.5 * Dia, OneAndHalfD(G));
    if (W > 1)
        Add(mgGirderPN90, kSpacing, 30, relLess, G.RowSpacing, TName("a"), 2.5 * Dia, TName("2.5*%s", {Dia}));
    Add(mgGirderPN90, kSpacing, 31, relLess, St.Height - (D11 + (W - 1) * G.RowSpacing), TName("a{12}"), 1.5 * Dia,
        OneAndHalfD(G));
    Add(mgGirderPN90, kSpacing, 32, relLess, St.Length - (S + ColumnsWidth(G)), TName("a{2}"), 1.5 * Dia,
        OneAndHalfD(G));
    if (K > 1)
        Add(mgGirderPN90, kSpacing, 33, relLess, G.ColumnSpacing, TName("a{3}"), 2.5 * Dia, TName("2.5*%s", {Dia}));
    Add(mgGirderPN90, kSpacing, 34, relLess, S + G.EdgeDistance, TName("a{2}"), 1.5 * Dia, OneAndHalfD(G));
    Add(mgGirderPN90, kSpacing, 39, relLess, G.EdgeDistance, TName("a{2}"), 1.5 * Dia, OneAndHalfD(G));
    Add(mgGirderPN90, kClamping, 44, relGreater, Tw + St.Thickness,
        TName("@St=t{wb}+t{s}", "@St=t{wb}+t{s}=%s+%s", {Tw, St.Thickness}), 5 * Dia, TName("5*%s", {Dia}));
}

} // namespace

void CheckGeometryPN90Rules(TBeamToGirderColumnPN90& Connection)
{
    TRules(Connection).Run();
    Connection.AddBlockingGeometryMessages(false);
}

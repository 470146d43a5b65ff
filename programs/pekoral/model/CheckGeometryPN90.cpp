// The PN-90/B-03200 detailing rules of the truss-bar joint (message group 1): the bar's bolt
// distances and spacings, the throat of a channel's welds, the gusset bolts' distances and
// spacings and the throat of the gusset weld. Every rule only adds a message.
#include "Pekoral.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Unit.h"

namespace
{

constexpr uint8_t kBolts = 1;
constexpr uint8_t kWelds = 2;

struct TRule
{
    uint16_t MsgNo;
    uint8_t Kind;
    double Value;
    const char* Name;
    const char* NameHtml;
    double Limit;
    const char* Text;
    const char* TextHtml; // nullptr: the plain pattern in both
    std::initializer_list<double> Values;
};

void Add(TGeometryMessages& M, const TRule& R)
{
    M.AddMessage({.MsgNo = R.MsgNo,
                  .Relation = relLess,
                  .Value1 = R.Value,
                  .Value2 = R.Limit,
                  .Category = mgPekoralPN90,
                  .Kind = R.Kind,
                  .Quantity = qLength,
                  .Name1 = R.Name,
                  .Name2 = LimitText(R.Text, R.Values, false),
                  .Name1Html = R.NameHtml,
                  .Name2Html = LimitText(R.TextHtml ? R.TextHtml : R.Text, R.Values, true)});
}

// max(2.5, min(10, 0.2*max(t1, t2))): the least throat of a fillet weld by PN-90.
double LeastThroat(double T1, double T2) { return std::max(2.5, std::min(10.0, 0.2 * std::max(T1, T2))); }

} // namespace

void TPekoralPN90::CheckGeometry()
{
    TPekoral::CheckGeometry();
    TGeometryMessages& M = *Messages;
    const TProfile& S = *Diagonal->Profile;
    const double tp = Plate->Thickness;

    if (BarJointKind == jkBolts)
    {
        const TBoltsGroup& G = *BarBolts;
        const bool Angle = S.Series == 27 || S.Series == 28;
        const bool Channel = S.Series >= 33 && S.Series <= 38;
        if (Angle || Channel)
        {
            const uint16_t First = Channel ? 11 : (Diagonal->Position == 0 || Diagonal->Position == 2 ? 1 : 6);
            const double d = G.Bolt->Diameter, r = S.RootRadius;
            // Room for the bolt beside the root of the other leg (or flange).
            const double Room = Diagonal->ConnectedLegWidth() - S.FlangeThickness -
                                ((G.Cols - 1) * G.ColumnSpacing + G.EdgeDistance);
            Add(M, {First, kBolts, G.EndDistance, "a1", "a{1}", 1.5 * d, "1.5*%s", nullptr, {d}});
            // A spacing is only checked where there are two rows (columns) to space.
            if (G.Rows > 1)
                Add(M, {uint16_t(First + 1), kBolts, G.RowSpacing, "a", "a", 2.5 * d, "2.5*%s", nullptr, {d}});
            Add(M, {uint16_t(First + 2), kBolts, G.EdgeDistance, "a2", "a{2}", 1.5 * d, "1.5*%s", nullptr, {d}});
            if (G.Cols > 1)
                Add(M, {uint16_t(First + 3), kBolts, G.ColumnSpacing, "a3", "a{3}", 2.5 * d, "2.5*%s", nullptr, {d}});
            Add(M, {uint16_t(First + 4), kBolts, Room, "ar", "a{r}", 1.5 * d + r, "1.5*%s + %s", nullptr, {d, r}});
        }
    }
    else if (BarJointKind == jkWelds && S.Family == sfChannel)
    {
        const double tw = S.WebThickness;
        Add(M, {10, kWelds, BarWelds->Throat, "abp", "a{bp}", LeastThroat(tw, tp),
                "max[2.5; min(10; 0.2*max(tw;tp))] = max[2.5; min(10; 0.2*max(%s;%s))]",
                "max[2.5; min(10; 0.2*max(t{w};t{p}))] = max[2.5; min(10; 0.2*max(%s;%s))]", {tw, tp}});
    }

    if (PlateJointKind == jkBolts)
    {
        const TBoltsGroup& G = *PlateBolts;
        const double d = G.Bolt->Diameter;
        const double Top = Plate->Height - ((G.Rows - 1) * G.RowSpacing + G.EndDistance);
        const double Far = Plate->Length - ((G.Cols - 1) * G.ColumnSpacing + G.EdgeDistance);
        Add(M, {11, kBolts, G.EndDistance, "a1", "a{1}", 1.5 * d, "1.5*%s", nullptr, {d}});
        if (G.Rows > 1)
            Add(M, {12, kBolts, G.RowSpacing, "a", "a", 2.5 * d, "2.5*%s", nullptr, {d}});
        Add(M, {15, kBolts, Top, "a12", "a{12}", 1.5 * d, "1.5*%s", nullptr, {d}});
        Add(M, {13, kBolts, G.EdgeDistance, "a2", "a{2}", 1.5 * d, "1.5*%s", nullptr, {d}});
        if (G.Cols > 1)
            Add(M, {14, kBolts, G.ColumnSpacing, "a3", "a{3}", 2.5 * d, "2.5*%s", nullptr, {d}});
        Add(M, {15, kBolts, Far, "a22", "a{22}", 1.5 * d, "1.5*%s", nullptr, {d}});
    }
    else if (PlateJointKind == jkWelds)
    {
        const TFilletWeld& W = *PlateWeld;
        const uint8_t F = S.Family;
        const bool BarWithRule = F == sfIH || F == sfChannel || F == sfAngle || F == sfRectangularTube ||
                                 F == sfRoundTube;
        if (W.Kind == 0 && BarWithRule)
        {
            const double tpm = MainElement->PlateThickness;
            Add(M, {52, kWelds, W.Throat, "amp", "a{mp}", LeastThroat(tpm, tp),
                    "max[2.5; min(10; 0.2*max(tpm;tp))] = max[2.5; min(10; 0.2*max(%s;%s))]",
                    "max[2.5; min(10; 0.2*max(t{pm};t{p}))] = max[2.5; min(10; 0.2*max(%s;%s))]", {tpm, tp}});
        }
        else if (W.Kind == 1)
            Add(M, {54, kWelds, W.Throat, "amp", "a{mp}", tp, "tp = %s", "t{p} = %s", {tp}});
    }
}

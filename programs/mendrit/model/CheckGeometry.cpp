// The detailing rules of the splice: the fit of the plates on the section (both codes, the
// left member only), then per member the web-plate bolt spacings of the design code and, by
// PN-90/B-03200, the throats of a welded web plate.
#include <array>
#include <string>

#include "Mendrit.h"
#include "Numbers.h"
#include "Unit.h"

namespace
{

// A length with its unit label, for the screen and for the report; empty without units.
std::string Screen(double Value) { return Units ? Units->FormatWithUnit(qLength, Value) : std::string(); }
std::string Report(double Value) { return Units ? Units->FormatWithUnitHtml(qLength, Value) : std::string(); }

// The two texts of a name or a limit.
struct TTexts
{
    std::string Screen;
    std::string Report;
};

TTexts Plain(const std::string& Text) { return {Text, Text}; }

// A pattern whose "%s" take lengths: with the screen labels, and with the report labels
// unless PlainReport asks for the screen ones there too.
template <typename... TValues> TTexts Lengths(const char* Pattern, bool PlainReport, TValues... Values)
{
    return {Format(Pattern, Screen(Values)...),
            PlainReport ? Format(Pattern, Screen(Values)...) : Format(Pattern, Report(Values)...)};
}

struct TRule
{
    uint8_t Category = 0;
    uint16_t MsgNo = 0;
    uint8_t Kind = 0;
    uint8_t Quantity = qLength;
};

void Add(TGeometryMessages& Messages, const TRule& R, double Value, const TTexts& Name, uint8_t Relation,
         double Limit, const TTexts& LimitText)
{
    Messages.AddMessage({.MsgNo = R.MsgNo,
                         .Relation = Relation,
                         .Value1 = Value,
                         .Value2 = Limit,
                         .Category = R.Category,
                         .Kind = R.Kind,
                         .Quantity = R.Quantity,
                         .Name1 = Name.Screen,
                         .Name2 = LimitText.Screen,
                         .Name1Html = Name.Report,
                         .Name2Html = LimitText.Report});
}

// The six distances of a bolted web plate, in the order of the rules k = 1 to 6.
struct TWebDistances
{
    double End, RowSpacing, Bottom, Edge, ColumnSpacing, BeamEnd;
};

TWebDistances WebDistances(const TMendrit& C, int Member)
{
    const TBoltsGroup& B = *C.WebBolts[TResultsMendrit::Slot(Member)];
    return {B.EndDistance,   B.RowSpacing,    C.WebBoltsBottomDistance(Member), B.EdgeDistance,
            B.ColumnSpacing, C.WebBoltsEndDistance(Member)};
}

// One code's six spacing rules of a member's bolted web plate: distance k + 1 against
// Factor*Size, where Size is d (PN-90) or d0 (EN), ids 9*i + k + 1, kind 1, relation "<".
struct TSpacingRule
{
    const char* Name;
    double Factor;
    const char* Pattern;
};

void AddSpacingRules(TGeometryMessages& M, uint8_t Category, const TMendrit& C, int Member, double Size,
                     const std::array<TSpacingRule, 6>& Rules)
{
    const TWebDistances W = WebDistances(C, Member);
    const std::array<double, 6> Values = {W.End, W.RowSpacing, W.Bottom, W.Edge, W.ColumnSpacing, W.BeamEnd};
    for (size_t k = 0; k < Rules.size(); ++k)
        // The first row's report text keeps the screen's unit label.
        Add(M, {Category, uint16_t(9 * Member + int(k) + 1), 1}, Values[k], Plain(Rules[k].Name), relLess,
            Rules[k].Factor * Size, Lengths(Rules[k].Pattern, k == 0, Size));
}

} // namespace

void TMendrit::CheckGeometry()
{
    TConnection::CheckGeometry();
    TGeometryMessages& M = *Messages;
    // The fit is checked on the left member only.
    const TProfile& B = *Beams[0];
    const bool Welded = WebJoint[0] == jtWelded;
    const double Aw = Welded ? WebWelds[0]->Throat : 0;
    const double Hpw = WebPlate->Height;
    const double Clear = B.Height - B.FlangeThickness - B.FlangeThickness2 - 2 * B.RootRadius;
    auto Rule = [](uint16_t No, uint8_t Kind = 3, uint8_t Quantity = qLength) {
        return TRule{mgSpliceBase, No, Kind, Quantity};
    };
    // The limit of rows 1 and 2: flange, root radius and, for a welded plate, the throat; the
    // bolted text keeps the throat's symbol.
    auto FlangeLimit = [&](double Tf) {
        return Welded ? Lengths("t{f}+R+a{w}=%s+%s+%s", false, Tf, B.RootRadius, Aw)
                      : Lengths("t{f}+R+a{w}=%s+%s", false, Tf, B.RootRadius);
    };

    Add(M, Rule(1), WebPlateOffset, Plain("d{pw}"), relLess, B.FlangeThickness + B.RootRadius + Aw,
        FlangeLimit(B.FlangeThickness));
    Add(M, Rule(2), B.Height - WebPlateOffset - Hpw,
        Lengths("h{b}-d{pw}-h{pw}=%s-%s-%s", false, B.Height, WebPlateOffset, Hpw), relLess,
        B.FlangeThickness2 + B.RootRadius + Aw, FlangeLimit(B.FlangeThickness2));
    if (Welded)
        Add(M, Rule(3), Hpw + 2 * Aw, Plain("h{pw}+2*a{w}"), relGreater, Clear,
            Lengths("h{b}-2*(t{fb}+R{b}+a{w})=%s-2*(%s+%s+%s)", false, B.Height, B.FlangeThickness, B.RootRadius,
                    Aw));
    else
        Add(M, Rule(3), Hpw, Plain("h{pw}"), relGreater, Clear,
            Lengths("h{b}-2*t{fb}-2*R{b}=%s-2*%s-2*%s", false, B.Height, B.FlangeThickness, B.RootRadius));
    Add(M, Rule(4), Hpw, Plain("h{pw}"), relGreater, Clear,
        Lengths("h{b}-2*(t{fb}+R{b})=%s-2*(%s+%s)", true, B.Height, B.FlangeThickness, B.RootRadius));
    if (!Welded)
    {
        const TBoltsGroup& G = *WebBolts[0];
        Add(M, Rule(5, 1, qCount), double(G.BoltCount()), Plain(Format("n{b}=w+k=%d+%d", G.Rows, G.Cols)), relLess,
            2, Plain("n{bmin}"));
    }
    if (FlangePlates && UpperJoint[0] == jtBolted)
        Add(M, Rule(6), UpperPlate->Height, Plain("h{pu}"), relGreater, B.FlangeWidth, Plain("b{fu}"));
    if (FlangePlates && LowerJoint[0] == jtBolted)
        Add(M, Rule(7), LowerPlate->Height, Plain("h{pd}"), relGreater, B.FlangeWidth2, Plain("b{fd}"));
}

void TMendritPN90::CheckGeometry()
{
    TMendrit::CheckGeometry();
    TGeometryMessages& M = *Messages;
    for (int i = 0; i < 2; ++i)
    {
        const uint16_t Base = uint16_t(9 * i);
        if (WebJoint[i] == jtWelded)
        {
            CheckWeldThroat({.MsgNoMin = uint16_t(Base + 7),
                             .MsgNoMax = uint16_t(Base + 8),
                             .Category = mgSplicePN90,
                             .Throat = WebWelds[i]->Throat,
                             .ThroatName = "a{w}",
                             .TA = WebPlate->Thickness,
                             .NameA = "t{pw}",
                             .TB = Beams[i]->WebThickness,
                             .NameB = "t{wb}"});
            continue;
        }
        AddSpacingRules(M, mgSplicePN90, *this, i, WebBolts[i]->Bolt->Diameter,
                        {{{"a{1}", 1.5, "1.5*d=1.5*%s"},
                          {"a", 2.5, "2.5*d=2.5*%s"},
                          {"a{12}", 1.5, "1.5*d=1.5*%s"},
                          {"a{2}", 1.5, "1.5*d=1.5*%s"},
                          {"a{3}", 2.5, "2.5*d=2.5*%s"},
                          {"a{22}", 1.5, "1.5*d=1.5*%s"}}});
    }
}

void TMendritEC3::CheckGeometry()
{
    TMendrit::CheckGeometry();
    TGeometryMessages& M = *Messages;
    for (int i = 0; i < 2; ++i)
    {
        if (WebJoint[i] != jtBolted)
            continue;
        // Across the force the spacing p2 must be at least 2.4*d0, along it p1 2.2*d0.
        AddSpacingRules(M, mgSpliceEC3, *this, i, WebBolts[i]->Bolt->HoleDiameter(),
                        {{{"e{1}", 1.2, "1.2*d{0}=1.2*%s"},
                          {"p", 2.2, "2.2*d{0}=2.2*%s"},
                          {"e{12}", 1.2, "1.2*d{0}=1.2*%s"},
                          {"e{2}", 1.2, "1.2*d{0}=1.2*%s"},
                          {"p{2}", 2.4, "2.4*d{0}=2.4*%s"},
                          {"e{22}", 1.2, "1.2*d{0}=1.2*%s"}}});
    }
}

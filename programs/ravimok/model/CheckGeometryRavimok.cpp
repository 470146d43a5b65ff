// The detailing rules of the plate joint by each design code.
#include "Ravimok.h"

#include <cstdint>
#include <string>

#include "Numbers.h"
#include "Unit.h"

namespace {

// A message name in both forms: Pattern with every "%s" filled by a length, through
// FormatWithUnit in the plain name and FormatWithUnitHtml in the report name (empty values
// without Units: the rule itself still runs).
struct TNames
{
    std::string Plain;
    std::string Html;
};

template <typename... TValues> TNames Lengths(const char* Pattern, TValues... Values)
{
    auto Plain = [](double V) { return Units ? Units->FormatWithUnit(qLength, V) : std::string(); };
    auto Html = [](double V) { return Units ? Units->FormatWithUnitHtml(qLength, V) : std::string(); };
    return {Format(Pattern, Plain(Values)...), Format(Pattern, Html(Values)...)};
}

// One rule "Value1 Relation Value2" of a length, with Name1 and Name2 (each a literal or a
// filled pattern).
struct TRule
{
    uint16_t MsgNo = 0;
    uint8_t Relation = relLess;
    double Value1 = 0;
    TNames Name1;
    double Value2 = 0;
    TNames Name2;
    uint8_t Kind = 1;
};

void Add(TGeometryMessages& Messages, uint8_t Category, const TRule& R)
{
    Messages.AddMessage({.MsgNo = R.MsgNo,
                         .Relation = R.Relation,
                         .Value1 = R.Value1,
                         .Value2 = R.Value2,
                         .Category = Category,
                         .Kind = R.Kind,
                         .Quantity = qLength,
                         .Name1 = R.Name1.Plain,
                         .Name2 = R.Name2.Plain,
                         .Name1Html = R.Name1.Html,
                         .Name2Html = R.Name2.Html});
}

TNames Literal(const char* Name)
{
    return {Name, Name};
}

// The spaces of a group: (n - 1) in signed arithmetic, so a count of 0 gives -1, never a wrap.
int64_t Spaces(uint16_t Count)
{
    return int64_t(Count) - 1;
}

} // namespace

void TRavimokPN90::CheckGeometry()
{
    TRavimok::CheckGeometry();
    const double tp = Plate->Thickness;
    const double t2 = ElementThickness;

    if (IsWeldedSplice())
        CheckWeldThroat({.MsgNoMin = 2, .MsgNoMax = 3, .Category = mgPlateJoint, .Throat = SpliceWelds->Throat,
                         .ThroatName = "a{w}", .TA = t2, .NameA = "t{2}", .TB = tp, .NameB = "t{p}"});
    if (IsFront())
    {
        const double aw = FrontWeld->Throat;
        if (FrontWeld->Kind == 0)
            CheckWeldThroat({.MsgNoMin = 4, .MsgNoMax = 5, .Category = mgPlateJoint, .Throat = aw,
                             .ThroatName = "a{w}", .TA = t2, .NameA = "t{2}", .TB = tp, .NameB = "t{p}"});
        else
        {
            // A butt weld through the plate: its thickness is the plate's.
            Add(*Messages, mgPlateJoint,
                {.MsgNo = 6, .Relation = relLess, .Value1 = aw, .Name1 = Literal("a{w}"), .Value2 = tp,
                 .Name2 = Literal("t{p}"), .Kind = 2});
            Add(*Messages, mgPlateJoint,
                {.MsgNo = 7, .Relation = relGreater, .Value1 = aw, .Name1 = Literal("a{w}"), .Value2 = tp,
                 .Name2 = Literal("t{p}"), .Kind = 2});
        }
    }
    if (!IsBoltedSplice())
        return;

    const TBoltsGroup& B = *Bolts;
    const double d = B.Bolt->Diameter;
    const double hp = Plate->Height;
    const int64_t RowSpaces = Spaces(B.Rows);
    const int64_t ColSpaces = Spaces(B.Cols);
    const double a12 = hp - (double(RowSpaces) * B.RowSpacing + B.EndDistance);
    const double Remaining = SpliceLength - (double(ColSpaces) * B.ColumnSpacing + B.EdgeDistance);
    auto& M = *Messages;
    Add(M, mgPlateBoltsPN90,
        {.MsgNo = 1, .Value1 = B.EndDistance, .Name1 = Literal("a{1}"), .Value2 = 1.5 * d,
         .Name2 = Lengths("1.5*d = 1.5*%s", d)});
    if (B.Rows > 1)
        Add(M, mgPlateBoltsPN90,
            {.MsgNo = 2, .Value1 = B.RowSpacing, .Name1 = Literal("a"), .Value2 = 2.5 * d,
             .Name2 = Lengths("2.5*%s", d)});
    Add(M, mgPlateBoltsPN90,
        {.MsgNo = 3, .Value1 = a12, .Name1 = Literal("a{12}"), .Value2 = 1.5 * d, .Name2 = Lengths("1.5*%s", d)});
    Add(M, mgPlateBoltsPN90,
        {.MsgNo = 4, .Value1 = B.EdgeDistance, .Name1 = Literal("a{2}"), .Value2 = 1.5 * d,
         .Name2 = Lengths("1.5*%s", d)});
    if (B.Cols > 1)
        Add(M, mgPlateBoltsPN90,
            {.MsgNo = 5, .Value1 = B.ColumnSpacing, .Name1 = Literal("a{3}"), .Value2 = 2.5 * d,
             .Name2 = Lengths("2.5*%s", d)});
    // The end distance left in the element beyond the last column; named "a{2}" like index 4.
    Add(M, mgPlateBoltsPN90,
        {.MsgNo = 6, .Value1 = Remaining, .Name1 = Literal("a{2}"), .Value2 = 1.5 * d, .Name2 = Lengths("1.5*%s", d)});
    // The grip: every ply the bolt clamps.
    if (OneSided)
        Add(M, mgPlateBoltsPN90,
            {.MsgNo = 7, .Relation = relGreater, .Value1 = tp + t2, .Name1 = Lengths("@St=t{p}+t{2}=%s+%s", tp, t2),
             .Value2 = 5 * d, .Name2 = Lengths("5*%s", d), .Kind = 3});
    else
        Add(M, mgPlateBoltsPN90,
            {.MsgNo = 8, .Relation = relGreater, .Value1 = t2 + 2 * tp,
             .Name1 = Lengths("@St=t{2}+2*t{p}=%s+2*%s", t2, tp), .Value2 = 5 * d, .Name2 = Lengths("5*%s", d),
             .Kind = 3});
}

void TRavimokEC3::CheckGeometry()
{
    TRavimok::CheckGeometry();
    if (!IsBoltedSplice())
        return;

    const TBoltsGroup& B = *Bolts;
    const double d0 = B.Bolt->HoleDiameter();
    const double hp = Plate->Height;
    const double e12 = hp - (double(Spaces(B.Rows)) * B.RowSpacing + B.EndDistance);
    const double Remaining = SpliceLength - (double(Spaces(B.Cols)) * B.ColumnSpacing + B.EdgeDistance);
    const TNames Edge = Lengths("1.2*d{0} = 1.2*%s", d0);
    auto& M = *Messages;
    Add(M, mgPlateBoltsEC3, {.MsgNo = 1, .Value1 = B.EndDistance, .Name1 = Literal("e{1}"), .Value2 = 1.2 * d0,
                             .Name2 = Edge});
    if (B.Rows > 1)
        Add(M, mgPlateBoltsEC3, {.MsgNo = 2, .Value1 = B.RowSpacing, .Name1 = Literal("p{1}"), .Value2 = 2.2 * d0,
                                 .Name2 = Lengths("2.2*d{0} = 2.2*%s", d0)});
    Add(M, mgPlateBoltsEC3, {.MsgNo = 3, .Value1 = e12, .Name1 = Literal("e{12}"), .Value2 = 1.2 * d0, .Name2 = Edge});
    Add(M, mgPlateBoltsEC3, {.MsgNo = 4, .Value1 = B.EdgeDistance, .Name1 = Literal("e{2}"), .Value2 = 1.2 * d0,
                             .Name2 = Edge});
    // Across the force the minimum spacing is 2.4*d0 (EN 1993-1-8 Table 3.3).
    if (B.Cols > 1)
        Add(M, mgPlateBoltsEC3, {.MsgNo = 5, .Value1 = B.ColumnSpacing, .Name1 = Literal("p{2}"), .Value2 = 2.4 * d0,
                                 .Name2 = Lengths("2.4*d{0} = 2.4*%s", d0)});
    // The edge distance left in the element beyond the last column; named "e{2}" like index 4.
    Add(M, mgPlateBoltsEC3, {.MsgNo = 6, .Value1 = Remaining, .Name1 = Literal("e{2}"), .Value2 = 1.2 * d0,
                             .Name2 = Edge});
}

#include "CheckInput.h"

#include "Global.h"
#include "Numbers.h"
#include "Profile.h"
#include "SymbolMarkup.h"
#include "Unit.h"

#include <string_view>

namespace
{

// The Unicode subscript of C, or 0 when it has none.
char32_t Subscript(char32_t C)
{
    if (C >= U'0' && C <= U'9')
        return U'\u2080' + (C - U'0');
    switch (C)
    {
    case U'a': return U'\u2090';
    case U'e': return U'\u2091';
    case U'o': return U'\u2092';
    case U'x': return U'\u2093';
    case U'h': return U'\u2095';
    case U'k': return U'\u2096';
    case U'l': return U'\u2097';
    case U'm': return U'\u2098';
    case U'n': return U'\u2099';
    case U'p': return U'\u209A';
    case U's': return U'\u209B';
    case U't': return U'\u209C';
    default: return 0;
    }
}

std::string Utf8(char32_t C)
{
    std::string Out;
    if (C < 0x80)
        Out += static_cast<char>(C);
    else if (C < 0x800)
    {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
    else
    {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
    return Out;
}

// A subscript as Unicode subscripts when every character has one ("e₁", "e₁₂"), else after an
// underscore ("t_f", "γ_M0"): the message box shows plain text.
std::string PlainSubscript(const std::string& Text)
{
    std::string Out;
    for (unsigned char C : Text)
    {
        const char32_t S = C < 0x80 ? Subscript(C) : 0;
        if (!S)
            return "_" + Text;
        Out += Utf8(S);
    }
    return Out;
}

std::string ValueText(const TCalculationInputProblem& P)
{
    if (std::isnan(P.Value))
        return "NaN";
    if (std::isinf(P.Value))
        return P.Value > 0 ? "+∞" : "−∞";
    if (Units && P.Quantity != qCount)
        return Units->FormatWithUnit(P.Quantity, P.Value);
    return FloatToStr(P.Value);
}

} // namespace

std::string PlainSymbol(const std::string& Markup)
{
    std::string Out;
    std::string Pending; // the open subscript
    bool InSubscript = false;
    for (const TMarkupToken& T : TokenizeMarkup(Markup))
    {
        switch (T.Kind)
        {
        case TMarkupTokenKind::SubscriptBegin: InSubscript = true; Pending.clear(); break;
        case TMarkupTokenKind::SubscriptEnd:
            Out += PlainSubscript(Pending);
            InSubscript = false;
            break;
        case TMarkupTokenKind::Text:
        case TMarkupTokenKind::Symbol:
            (InSubscript ? Pending : Out) += T.Text;
            break;
        default: break; // superscripts do not occur in field labels
        }
    }
    if (InSubscript)
        Out += PlainSubscript(Pending);
    return Out;
}

std::string ProblemText(const TCalculationInputProblem& P)
{
    std::string Text;
    if (P.PartId)
        Text = LoadWorkString(P.PartId);
    const std::string Symbol = P.Symbol.empty() && P.LabelId ? LoadWorkString(P.LabelId) : PlainSymbol(P.Symbol);
    if (!Symbol.empty())
        Text += (Text.empty() ? "" : ", ") + Symbol;
    const std::string Reason = LoadWorkString(P.ReasonId);
    // A refusal that no field of a form stands for is its reason alone.
    if (Text.empty())
        return Reason.empty() ? P.Field + " = " + ValueText(P) : Reason;
    Text += " = " + ValueText(P);
    // Without the string module the field of the model still says which value it is.
    return Text + ": " + (Reason.empty() ? P.Field : Reason);
}

std::string ProblemsText(const std::vector<TCalculationInputProblem>& Problems)
{
    std::string Text = LoadWorkString(inputtext::Heading);
    if (Text.empty())
        Text = "The connection cannot be calculated:";
    for (const TCalculationInputProblem& P : Problems)
        Text += "\n" + ProblemText(P);
    return Text;
}

TCalculationInputError::TCalculationInputError(std::vector<TCalculationInputProblem> AProblems)
    : std::runtime_error(ProblemsText(AProblems)), Problems(std::move(AProblems))
{
}

void TInputProblems::Add(std::string_view Field, const TSymbolText& Symbol, double Value, uint16_t ReasonId,
                         uint8_t Quantity)
{
    const std::string_view Part = Prefix();
    std::string Name = Part.empty() ? std::string(Field) : std::string(Part) + "." + std::string(Field);
    List.push_back({std::move(Name), Value, ReasonId, CurrentPart, Symbol.Text(), Quantity});
}

void TInputProblems::AddLabelled(std::string_view Field, uint16_t LabelId, double Value, uint16_t ReasonId,
                                 uint8_t Quantity)
{
    Add(Field, "", Value, ReasonId, Quantity);
    List.back().LabelId = LabelId;
}

void TInputProblems::Positive(std::string_view Field, const TSymbolText& Symbol, double Value, uint8_t Quantity,
                              double Floor)
{
    if (!std::isfinite(Value))
        Add(Field, Symbol, Value, inputtext::NotFinite, Quantity);
    else if (!(Value > Floor))
        Add(Field, Symbol, Value, inputtext::NotPositive, Quantity);
}

void TInputProblems::Finite(std::string_view Field, const TSymbolText& Symbol, double Value, uint8_t Quantity)
{
    if (!std::isfinite(Value))
        Add(Field, Symbol, Value, inputtext::NotFinite, Quantity);
}

void TInputProblems::Section(const TProfile& S, bool WithArea)
{
    Positive("Height", "h", S.Height);
    Positive("WebThickness", "t{w}", S.WebThickness);
    Positive("FlangeWidth", "b{f}", S.FlangeWidth);
    Positive("FlangeThickness", "t{f}", S.FlangeThickness);
    Positive("FlangeThickness2", "t{f2}", S.FlangeThickness2);
    if (!std::isfinite(S.RootRadius))
        Add("RootRadius", "R", S.RootRadius, inputtext::NotFinite);
    else if (S.RootRadius < 0)
        Add("RootRadius", "R", S.RootRadius, inputtext::Negative);
    if (std::isfinite(S.Height) && S.Height > 0 && !(S.Height > S.FlangeThickness + S.FlangeThickness2))
        Add("Height", "h", S.Height, inputtext::NotAboveFlanges);
    if (WithArea)
        Positive("SectionArea", "A", S.SectionArea(), qArea);
}

void RunRefusingBadInput(std::vector<TCalculationInputProblem> Problems, const std::function<void()>& Clear,
                         const std::function<void()>& Body)
{
    if (!Problems.empty())
    {
        Clear();
        throw TCalculationInputError(std::move(Problems));
    }
    try
    {
        Body();
    }
    catch (const InvalidCheckInput& E)
    {
        Clear();
        throw TCalculationInputError({{E.check + "." + E.argument, E.value, inputtext::ElementCheck, 0, "", 0}});
    }
}

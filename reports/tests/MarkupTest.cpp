#include <gtest/gtest.h>

#include "HTMLNote.h"
#include "SymbolMarkup.h"

// The mark-up as the saved page holds it: what MarkupToHtml writes, after the page encoding.
TEST(Markup, FormulaMarkupGivesThePageBytes)
{
    const struct
    {
        const char* Input;
        const char* FileBytes;
    } Cases[] = {
        {"A{s}", "A<sub>s</sub>"},
        {"W{^2}", "W<sup>2</sup>"},
        {"@t{N}", "&#964;<sub>N</sub>"},
        {"a @< b", "a &lt; b"},
        {"a @> b", "a &gt; b"},
        // Ł, ł and Ą sit at A3, B3 and A5 of Windows-1250: the typeface's <=, >= and infinity.
        {"@Ł", "&le;"},
        {"@ł", "&ge;"},
        {"@Ą", "&infin;"},
        {"@Ö", "&#8730;"}, // D6: the root sign
        {"@^", "&#8869;"}, // 5E: perpendicular
        {"@S", "&#931;"},  // capital sigma
        {"@j", "&#981;"},  // the phi symbol U+03D5, not the letter U+03C6 of "@f"
        {"@f", "&#966;"},
        {"@V", "&#962;"},  // final sigma at the position of V
        {"@ą", "&#8800;"}, // B9: not equal
        {"@±", "&#177;"},  // B1: plus-minus, which ISO-8859-2 lacks
        {"{^a{b}}", "<sup>a<sub>b</sup></sub>"},
        {"}", "</sub>"},
        {"x{^2}}", "x<sup>2</sup></sub>"},
        {"abc@", "abc@"},
        {"@", "@"},
        {"@1", "1"},         // no Symbol meaning: the character stands for itself
        {"@€", "&#8364;"},   // 80 in Windows-1250, no Symbol meaning
        {"@中", "&#20013;"}, // no Windows-1250 byte at all
        {"@\xFF"
         "b",
         "&#65533;b"}, // an invalid byte after "@" is kept, not swallowed
        {"<span>x</span>", "<span>x</span>"},
        {"a & b", "a & b"},
        {"Ś{x}ą", "\xA6<sub>x</sub>\xB1"},
        {"@s{max} = 2{^3}", "&#963;<sub>max</sub> = 2<sup>3</sup>"},
        {"", ""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(EncodeIso88592(MarkupToHtml(Case.Input)), Case.FileBytes) << Case.Input;
}

TEST(Markup, TextConversionLeavesTheTextAsItIs)
{
    for (const char* Text : {"śą", "Zażółć gęślą jaźń", "A{s} @t <b>x</b>", ""})
        EXPECT_EQ(ToIso88592(Text), Text);
}

TEST(Markup, PageEncodingWritesIso88592BytesAndEntities)
{
    const struct
    {
        const char* Input;
        const char* FileBytes;
    } Cases[] = {
        {"ś", "\xB6"},
        {"Ś", "\xA6"},
        {"ą", "\xB1"},
        {"ź", "\xBC"},
        {"Ź", "\xAC"},
        {"Ą", "\xA1"},
        {"ł", "\xB3"},
        {"Ł", "\xA3"},
        {"ę", "\xEA"},
        {"ó", "\xF3"},
        {"ż", "\xBF"},
        {"Ö", "\xD6"},
        {"ć", "\xE6"},
        {"ń", "\xF1"},
        {"Ż", "\xAF"},
        {"Ę", "\xCA"},
        {"Ć", "\xC6"},
        {"Ń", "\xD1"},
        {"Ó", "\xD3"},
        {"śą", "\xB6\xB1"},
        {"aś", "a\xB6"},
        {"τ", "&#964;"},
        {"√", "&#8730;"},
        {"„", "&#8222;"},
        {"€", "&#8364;"},
        {"·", "&#183;"}, // B7 of Windows-1250 is a caron in ISO-8859-2
        {"\xFF", "&#65533;"},
        {"a\xC5", "a&#65533;"}, // a sequence cut off at the end
        {"&le;", "&le;"},
        {"<td width=\"40%\">", "<td width=\"40%\">"},
        {"\xF0\x9F\x99\x82", "&#128578;"}, // a character beyond the basic plane
        // Plain runs between the characters that need decoding pass whole.
        {"\xC5x", "&#65533;x"},           // a sequence cut off by a plain character
        {"\xC2\x85", "&#133;"},           // a C1 control
        {"ab \xE2\x89\xA4 ść\tz", "ab &#8804; \xB6\xE6\tz"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(EncodeIso88592(Case.Input), Case.FileBytes) << Case.Input;
}

TEST(Markup, EscapeHtmlMakesUserTextInert)
{
    const struct
    {
        const char* Input;
        const char* Expected;
    } Cases[] = {
        {"<b>M&M", "&lt;b&gt;M&amp;M"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"50% A{s} @t", "50% A{s} @t"}, // mark-up and patterns are no HTML: unchanged
        {"Łódź", "Łódź"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(EscapeHtml(Case.Input), Case.Expected) << Case.Input;
}

// The whole Symbol table, written out once more by hand from the typeface's layout, so that a
// slip in one entry shows.
TEST(Markup, SymbolCharacterCoversTheTypefaceTable)
{
    const std::u32string Latin = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::u32string Greek = U"αβχδεφγηιϕκλμνοπθρστυϖωξψζΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    ASSERT_EQ(Latin.size(), Greek.size());
    for (size_t I = 0; I < Latin.size(); ++I)
        EXPECT_EQ(SymbolCharacter(Latin[I]), Greek[I]) << static_cast<char>(Latin[I]);

    // Other positions, given by the Windows-1250 character found there.
    const struct
    {
        char32_t Input;
        char32_t Expected;
    } Signs[] = {
        {U'^', U'⊥'}, {U'Ö', U'√'}, {U'´', U'×'}, {U'±', U'±'}, {U'ą', U'≠'}, {U'»', U'≈'}, {U'°', U'°'},
        {U'×', U'⋅'}, {U'"', U'∀'}, {U'$', U'∃'}, {U'-', U'−'}, {U'~', U'∼'}, {U'Ł', U'≤'}, {U'ł', U'≥'},
        {U'Ą', U'∞'}, {U'<', U'<'}, {U'>', U'>'}, {U'1', U'1'}, {U'%', U'%'}, {U'ś', U'ś'}, {U'中', U'中'},
    };
    for (const auto& Sign : Signs)
        EXPECT_EQ(SymbolCharacter(Sign.Input), Sign.Expected) << static_cast<uint32_t>(Sign.Input);
}

TEST(Markup, TokensFollowTheSingleSuperscriptFlag)
{
    using K = TMarkupTokenKind;
    const auto Tokens = TokenizeMarkup("x{^a{b}}}@t@");
    const std::vector<K> Kinds = {
        K::Text,           K::SuperscriptBegin, K::Text,         K::SubscriptBegin, K::Text,
        K::SuperscriptEnd, K::SubscriptEnd,     K::SubscriptEnd, K::Symbol,         K::Text};
    ASSERT_EQ(Tokens.size(), Kinds.size());
    for (size_t I = 0; I < Kinds.size(); ++I)
        EXPECT_EQ(Tokens[I].Kind, Kinds[I]) << I;
    EXPECT_EQ(Tokens[8].Original, U't');
    EXPECT_EQ(Tokens[8].Character, U'τ');
    EXPECT_EQ(Tokens[8].Text, "τ");
    EXPECT_EQ(Tokens[9].Text, "@");
}

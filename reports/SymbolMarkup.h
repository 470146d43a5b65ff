// The formula mark-up of the report texts, shared by the HTML report writer and the label
// control that shows the same texts on screen (standard C++ only):
//   "{x}"  subscript x,  "{^x}" superscript x,
//   "@c"   the character of the Symbol typeface at the Windows-1250 position of c
//          ("@t" is tau, "@Ł" the position A3 is less-or-equal, "@Ö" the position D6 the root).
// A closing brace ends a superscript when one is open, otherwise a subscript: one flag, not a
// stack, so "{^a{b}}" closes the superscript first. Every text is UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The Unicode character that the Symbol typeface shows at the position of After (a code point
// given after "@", taken at its Windows-1250 byte). A character with no Symbol meaning, or one
// that Windows-1250 lacks, stands for itself.
char32_t SymbolCharacter(char32_t After);

enum class TMarkupTokenKind
{
    Text,             // plain text, copied as it stands (it may carry HTML of its own)
    SubscriptBegin,   // "{"
    SuperscriptBegin, // "{^"
    SubscriptEnd,     // "}" with no superscript open
    SuperscriptEnd,   // "}" closing the open superscript
    Symbol,           // "@" and one code point
};

struct TMarkupToken
{
    TMarkupTokenKind Kind = TMarkupTokenKind::Text;
    // Text: the run of text. Symbol: the UTF-8 of Character.
    std::string Text;
    // Symbol only: the code point written after "@" and the character it stands for.
    char32_t Original = 0;
    char32_t Character = 0;
};

// The text split into tokens; adjacent plain characters form one Text token. An "@" at the
// very end stays a plain "@", and an "@" before a byte that is no UTF-8 keeps that byte as
// plain text, so no text is ever lost.
std::vector<TMarkupToken> TokenizeMarkup(std::string_view Text);

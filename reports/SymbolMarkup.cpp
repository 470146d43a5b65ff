#include "SymbolMarkup.h"

#include "Cp1250.h"

namespace {

// The Symbol typeface by its byte positions, only where it differs from the code page.
char32_t SymbolAt(int Byte)
{
    // Latin letters a-z and A-Z carry the Greek alphabet in the typeface's own order.
    static constexpr char32_t Lower[26] = {
        U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι', U'ϕ', U'κ', U'λ', U'μ',
        U'ν', U'ο', U'π', U'θ', U'ρ', U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ',
    };
    static constexpr char32_t Upper[26] = {
        U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι', U'ϑ', U'Κ', U'Λ', U'Μ',
        U'Ν', U'Ο', U'Π', U'Θ', U'Ρ', U'Σ', U'Τ', U'Υ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ',
    };
    if (Byte >= 'a' && Byte <= 'z') return Lower[Byte - 'a'];
    if (Byte >= 'A' && Byte <= 'Z') return Upper[Byte - 'A'];
    switch (Byte) {
    case 0x22:
        return U'∀';
    case 0x24:
        return U'∃';
    case 0x2D:
        return U'−';
    case 0x5E:
        return U'⊥';
    case 0x7E:
        return U'∼';
    case 0xA3:
        return U'≤';
    case 0xA5:
        return U'∞';
    case 0xB0:
        return U'°';
    case 0xB1:
        return U'±';
    case 0xB3:
        return U'≥';
    case 0xB4:
        return U'×';
    case 0xB9:
        return U'≠';
    case 0xBB:
        return U'≈';
    case 0xD6:
        return U'√';
    case 0xD7:
        return U'⋅';
    default:
        return 0;
    }
}

// The length of the UTF-8 sequence at the start of Text, or 0 when it is not valid UTF-8.
size_t SequenceLength(std::string_view Text)
{
    const auto Lead = static_cast<unsigned char>(Text[0]);
    size_t Length = 0;
    if (Lead < 0x80) return 1;
    if (Lead >= 0xC2 && Lead <= 0xDF)
        Length = 2;
    else if (Lead >= 0xE0 && Lead <= 0xEF)
        Length = 3;
    else if (Lead >= 0xF0 && Lead <= 0xF4)
        Length = 4;
    else
        return 0;
    if (Text.size() < Length) return 0;
    for (size_t I = 1; I < Length; ++I)
        if ((static_cast<unsigned char>(Text[I]) & 0xC0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF are no characters either.
    const std::u32string Decoded = Utf8ToCodePoints(Text.substr(0, Length));
    if (Decoded.size() != 1 || (Decoded[0] == U'\uFFFD' && Text.substr(0, Length) != "\xEF\xBF\xBD"))
        return 0;
    return Length;
}

void AppendText(std::vector<TMarkupToken>& Tokens, std::string_view Piece)
{
    if (Tokens.empty() || Tokens.back().Kind != TMarkupTokenKind::Text)
        Tokens.push_back(TMarkupToken{TMarkupTokenKind::Text, std::string(), 0, 0});
    Tokens.back().Text.append(Piece);
}

} // namespace

char32_t SymbolCharacter(char32_t After)
{
    const int Byte = Cp1250ByteOf(After);
    if (Byte < 0) return After;
    const char32_t Symbol = SymbolAt(Byte);
    return Symbol ? Symbol : After;
}

std::vector<TMarkupToken> TokenizeMarkup(std::string_view Text)
{
    std::vector<TMarkupToken> Tokens;
    bool Superscript = false;
    size_t I = 0;
    while (I < Text.size()) {
        const char C = Text[I];
        if (C == '{') {
            if (I + 1 < Text.size() && Text[I + 1] == '^') {
                Tokens.push_back(TMarkupToken{TMarkupTokenKind::SuperscriptBegin, "", 0, 0});
                Superscript = true;
                I += 2;
            } else {
                Tokens.push_back(TMarkupToken{TMarkupTokenKind::SubscriptBegin, "", 0, 0});
                ++I;
            }
        } else if (C == '}') {
            Tokens.push_back(TMarkupToken{
                Superscript ? TMarkupTokenKind::SuperscriptEnd : TMarkupTokenKind::SubscriptEnd, "", 0, 0});
            Superscript = false;
            ++I;
        } else if (C == '@') {
            if (I + 1 == Text.size()) {
                AppendText(Tokens, "@");
                ++I;
                continue;
            }
            const std::string_view Rest = Text.substr(I + 1);
            const size_t Length = SequenceLength(Rest);
            if (Length == 0) {
                AppendText(Tokens, Rest.substr(0, 1));
                I += 2;
                continue;
            }
            const char32_t Original = Utf8ToCodePoints(Rest.substr(0, Length))[0];
            TMarkupToken Token{TMarkupTokenKind::Symbol, "", Original, SymbolCharacter(Original)};
            AppendUtf8(Token.Text, Token.Character);
            Tokens.push_back(std::move(Token));
            I += 1 + Length;
        } else {
            const size_t Next = Text.find_first_of("{}@", I);
            const size_t End = Next == std::string_view::npos ? Text.size() : Next;
            AppendText(Tokens, Text.substr(I, End - I));
            I = End;
        }
    }
    return Tokens;
}

#include "Cp1250.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80-0xFF; the bytes below 0x80 are ASCII. The five bytes the
// code page leaves undefined map to the C1 control of the same number, so that any byte
// of an old file survives a read and a write unchanged.
constexpr std::array<char16_t, 128> HighHalf = {
    // 0x80
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    // 0x90
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    // 0xA0
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    // 0xB0
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    // 0xC0
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    // 0xD0
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    // 0xE0
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    // 0xF0
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr char32_t Replacement = 0xFFFD;

// Decodes one UTF-8 sequence at Text[Pos]. Returns the code point and sets Length to the
// bytes it took; an invalid sequence (stray continuation, truncation, overlong form,
// surrogate, beyond U+10FFFF) takes one byte and returns -1.
int32_t DecodeOne(std::string_view Text, size_t Pos, size_t& Length)
{
    const auto Lead = static_cast<unsigned char>(Text[Pos]);
    Length = 1;
    if (Lead < 0x80)
        return Lead;

    size_t Need;
    char32_t Value;
    char32_t Min;
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Need = 1;
        Value = Lead & 0x1F;
        Min = 0x80;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Need = 2;
        Value = Lead & 0x0F;
        Min = 0x800;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Need = 3;
        Value = Lead & 0x07;
        Min = 0x10000;
    } else {
        return -1;
    }
    if (Pos + Need >= Text.size())
        return -1;
    for (size_t i = 1; i <= Need; ++i) {
        const auto Next = static_cast<unsigned char>(Text[Pos + i]);
        if ((Next & 0xC0) != 0x80)
            return -1;
        Value = (Value << 6) | (Next & 0x3F);
    }
    if (Value < Min || Value > 0x10FFFF || (Value >= 0xD800 && Value <= 0xDFFF))
        return -1;
    Length = Need + 1;
    return static_cast<int32_t>(Value);
}

} // namespace

int32_t DecodeUtf8At(std::string_view Text, size_t Pos, size_t& Length)
{
    return DecodeOne(Text, Pos, Length);
}

char32_t Cp1250CodePoint(unsigned char Byte)
{
    return Byte < 0x80 ? char32_t(Byte) : char32_t(HighHalf[Byte - 0x80]);
}

int Cp1250ByteOf(char32_t CodePoint)
{
    if (CodePoint < 0x80)
        return static_cast<int>(CodePoint);
    for (size_t i = 0; i < HighHalf.size(); ++i)
        if (HighHalf[i] == CodePoint)
            return static_cast<int>(0x80 + i);
    return -1;
}

void AppendUtf8(std::string& Out, char32_t CodePoint)
{
    if (CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
        CodePoint = Replacement;
    if (CodePoint < 0x80) {
        Out += static_cast<char>(CodePoint);
    } else if (CodePoint < 0x800) {
        Out += static_cast<char>(0xC0 | (CodePoint >> 6));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    } else if (CodePoint < 0x10000) {
        Out += static_cast<char>(0xE0 | (CodePoint >> 12));
        Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (CodePoint >> 18));
        Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    }
}

std::string Cp1250ToUtf8(std::string_view Bytes)
{
    std::string Out;
    Out.reserve(Bytes.size());
    for (const char Byte : Bytes)
        AppendUtf8(Out, Cp1250CodePoint(static_cast<unsigned char>(Byte)));
    return Out;
}

std::string Utf8ToCp1250(std::string_view Text, size_t* Replaced)
{
    std::string Out;
    Out.reserve(Text.size());
    size_t Count = 0;
    for (size_t Pos = 0; Pos < Text.size();) {
        size_t Length;
        const int32_t CodePoint = DecodeOne(Text, Pos, Length);
        Pos += Length;
        const int Byte = CodePoint < 0 ? -1 : Cp1250ByteOf(static_cast<char32_t>(CodePoint));
        if (Byte < 0) {
            Out += '?';
            ++Count;
        } else {
            Out += static_cast<char>(Byte);
        }
    }
    if (Replaced)
        *Replaced = Count;
    return Out;
}

std::u32string Utf8ToCodePoints(std::string_view Text)
{
    std::u32string Out;
    Out.reserve(Text.size());
    for (size_t Pos = 0; Pos < Text.size();) {
        size_t Length;
        const int32_t CodePoint = DecodeOne(Text, Pos, Length);
        Pos += Length;
        Out += CodePoint < 0 ? Replacement : static_cast<char32_t>(CodePoint);
    }
    return Out;
}

std::string CodePointsToUtf8(std::u32string_view CodePoints)
{
    std::string Out;
    Out.reserve(CodePoints.size());
    for (const char32_t CodePoint : CodePoints)
        AppendUtf8(Out, CodePoint);
    return Out;
}

std::string Utf8Prefix(std::string_view Text, size_t MaxCodePoints)
{
    // An invalid byte counts as one code point, as Utf8ToCodePoints decodes it.
    size_t Pos = 0;
    for (size_t Taken = 0; Taken < MaxCodePoints && Pos < Text.size(); ++Taken) {
        size_t Length;
        DecodeOne(Text, Pos, Length);
        Pos += Length;
    }
    return std::string(Text.substr(0, Pos));
}

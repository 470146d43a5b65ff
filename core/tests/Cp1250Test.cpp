#include <gtest/gtest.h>

#include <string>

#include "Cp1250.h"

namespace {

TEST(Cp1250, EveryByteRoundTripsThroughUtf8)
{
    std::string All;
    for (int Byte = 0; Byte < 256; ++Byte) {
        SCOPED_TRACE(Byte);
        const std::string One(1, static_cast<char>(Byte));
        size_t Replaced = 99;
        EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(One), &Replaced), One);
        EXPECT_EQ(Replaced, 0u);
        EXPECT_EQ(Cp1250ByteOf(Cp1250CodePoint(static_cast<unsigned char>(Byte))), Byte);
        All += One;
    }
    // The whole code page at once, as a string field of an old file would hold it.
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(All)), All);
}

TEST(Cp1250, CodeChartSamples)
{
    const struct
    {
        unsigned char Byte;
        char32_t CodePoint;
    } Cases[] = {
        {0x41, U'A'},     {0x7F, 0x7F},     {0x80, U'€'},     {0x8A, U'Š'},     {0x8C, U'Ś'},
        {0x8F, U'Ź'},     {0x9C, U'ś'},     {0x9F, U'ź'},     {0xA0, 0x00A0},   {0xA3, U'Ł'},
        {0xA5, U'Ą'},     {0xAF, U'Ż'},     {0xB3, U'ł'},     {0xB9, U'ą'},     {0xBF, U'ż'},
        {0xC6, U'Ć'},     {0xCA, U'Ę'},     {0xD1, U'Ń'},     {0xD3, U'Ó'},     {0xD7, U'×'},
        {0xE6, U'ć'},     {0xEA, U'ę'},     {0xF1, U'ń'},     {0xF3, U'ó'},     {0xFF, U'˙'},
        // The bytes the code page leaves undefined keep their number as C1 controls.
        {0x81, 0x0081},   {0x83, 0x0083},   {0x88, 0x0088},   {0x90, 0x0090},   {0x98, 0x0098},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(static_cast<int>(Case.Byte));
        EXPECT_EQ(Cp1250CodePoint(Case.Byte), Case.CodePoint);
        EXPECT_EQ(Cp1250ByteOf(Case.CodePoint), Case.Byte);
    }
    // C1 controls other than those five, and what the page lacks, have no byte.
    for (const char32_t Lacking : {char32_t(0x80), char32_t(0x82), char32_t(0x9F), U'≥', U'α', U'😀', char32_t(0xFFFD)})
        EXPECT_EQ(Cp1250ByteOf(Lacking), -1) << static_cast<unsigned>(Lacking);
}

TEST(Cp1250, EncodingReplacesWhatItCannotWrite)
{
    const struct
    {
        const char* Name;
        std::string Utf8;
        std::string Bytes;
        size_t Replaced;
    } Cases[] = {
        {"Polish text", "Łódź", "\xA3\xF3\x64\x9F", 0},
        {"mark-up >=", "@ł", "\x40\xB3", 0},
        {"mark-up <=", "@Ł", "\x40\xA3", 0},
        {"not in the page", "≥α", "??", 2},
        {"beside plain text", "a=5 ≤ b", "a=5 ? b", 1},
        {"emoji", "x😀", "x?", 1},
        {"stray continuation byte", "a\x80z", "a?z", 1},
        {"lead byte at the end", "a\xC3", "a?", 1},
        {"three-byte sequence cut short", "a\xE2\x89z", "a??z", 2},
        {"overlong slash", "\xC0\xAF", "??", 2},
        {"surrogate", "\xED\xA0\x80", "???", 3},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????", 4},
        {"byte FF", "\xFF", "?", 1},
        {"empty", "", "", 0},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        size_t Replaced = 99;
        EXPECT_EQ(Utf8ToCp1250(Case.Utf8, &Replaced), Case.Bytes);
        EXPECT_EQ(Replaced, Case.Replaced);
    }
    EXPECT_EQ(Utf8ToCp1250("≥"), "?"); // the count is optional
}

TEST(Cp1250, CodePoints)
{
    EXPECT_EQ(Utf8ToCodePoints("ał€😀"), (std::u32string{U'a', U'ł', U'€', U'😀'}));
    EXPECT_EQ(CodePointsToUtf8(U"ał€😀"), "ał€😀");
    // Each bad byte of an invalid sequence gives one replacement character.
    EXPECT_EQ(Utf8ToCodePoints("a\xE2\x89z"), (std::u32string{U'a', 0xFFFD, 0xFFFD, U'z'}));

    std::string Out;
    AppendUtf8(Out, 0xD800); // a lone surrogate cannot be written
    AppendUtf8(Out, 0x110000);
    EXPECT_EQ(Out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Cp1250, Utf8PrefixNeverCutsASequence)
{
    const struct
    {
        std::string Text;
        size_t Max;
        std::string Prefix;
    } Cases[] = {
        {"Łódź", 2, "Łó"},     {"Łódź", 4, "Łódź"}, {"Łódź", 10, "Łódź"}, {"Łódź", 0, ""},
        {"😀x", 1, "😀"},      {"€€€", 2, "€€"},    {"a\xFF" "b", 2, "a\xFF"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text + " " + std::to_string(Case.Max));
        EXPECT_EQ(Utf8Prefix(Case.Text, Case.Max), Case.Prefix);
    }
}

} // namespace

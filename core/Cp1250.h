// Windows-1250, the code page of the project files, and UTF-8, the text of the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Every byte decodes: the five bytes that Windows-1250 leaves undefined (81, 83, 88, 90, 98)
// become the C1 controls U+0081... so that an old file reads back byte for byte.
std::string Cp1250ToUtf8(std::string_view Bytes);

// A character that Windows-1250 lacks, and every invalid UTF-8 sequence, becomes '?';
// Replaced (when given) receives how many.
std::string Utf8ToCp1250(std::string_view Text, size_t* Replaced = nullptr);

// The Windows-1250 byte of one code point, or -1 when the code page lacks it.
int Cp1250ByteOf(char32_t CodePoint);

// The code point of one Windows-1250 byte.
char32_t Cp1250CodePoint(unsigned char Byte);

// Decodes UTF-8 into code points; an invalid sequence gives U+FFFD for each bad byte.
std::u32string Utf8ToCodePoints(std::string_view Text);
// The code point of the UTF-8 sequence at Pos and in Length the bytes it takes; an invalid
// sequence takes one byte and gives -1. A byte below 0x80 is always one code point of its own.
int32_t DecodeUtf8At(std::string_view Text, size_t Pos, size_t& Length);
std::string CodePointsToUtf8(std::u32string_view CodePoints);
void AppendUtf8(std::string& Out, char32_t CodePoint);

// The first MaxCodePoints code points of Text, never cut inside a UTF-8 sequence.
std::string Utf8Prefix(std::string_view Text, size_t MaxCodePoints);

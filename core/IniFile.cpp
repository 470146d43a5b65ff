#include "IniFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Trim(const std::string& Text)
{
    const char* Blanks = " \t\r\n\f\v";
    const size_t First = Text.find_first_not_of(Blanks);
    if (First == std::string::npos)
        return {};
    const size_t Last = Text.find_last_not_of(Blanks);
    return Text.substr(First, Last - First + 1);
}

bool SameName(const std::string& A, const std::string& B)
{
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; };
               return Lower(X) == Lower(Y);
           });
}

int HexDigit(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

[[noreturn]] void ThrowWrite(const fs::path& File, const std::string& Reason)
{
    throw std::runtime_error("cannot write " + File.string() + ": " + Reason);
}

} // namespace

TIniFile::TIniFile(fs::path AFile) : File(std::move(AFile))
{
    std::error_code Code;
    const fs::file_status Status = fs::status(File, Code);
    if (Code || !fs::exists(Status))
        return; // a missing file reads as an empty one
    if (fs::is_directory(Status)) {
        Error = File.string() + " is a folder";
        return;
    }
    std::ifstream Stream(File, std::ios::binary);
    if (!Stream) {
        Error = "cannot open " + File.string() + ": " + std::strerror(errno);
        return;
    }
    std::ostringstream Content;
    Content << Stream.rdbuf();
    if (Stream.bad()) {
        Error = "cannot read " + File.string();
        return;
    }
    const std::string Text = Content.str();
    size_t Start = 0;
    while (Start < Text.size()) {
        size_t End = Text.find('\n', Start);
        if (End == std::string::npos)
            End = Text.size();
        std::string Raw = Text.substr(Start, End - Start);
        if (!Raw.empty() && Raw.back() == '\r')
            Raw.pop_back();
        Lines.push_back(ParseLine(std::move(Raw)));
        Start = End + 1;
    }
}

TIniFile::TLine TIniFile::ParseLine(std::string Raw)
{
    TLine Line;
    const std::string Trimmed = Trim(Raw);
    if (Trimmed.size() >= 2 && Trimmed.front() == '[' && Trimmed.back() == ']') {
        Line.IsSection = true;
        Line.Section = Trim(Trimmed.substr(1, Trimmed.size() - 2));
    } else if (!Trimmed.empty() && Trimmed.front() != ';' && Trimmed.front() != '#') {
        const size_t Equals = Trimmed.find('=');
        if (Equals != std::string::npos && Equals > 0) {
            Line.IsKey = true;
            Line.Key = Trim(Trimmed.substr(0, Equals));
        }
    }
    Line.Raw = std::move(Raw);
    return Line;
}

std::optional<size_t> TIniFile::FindSection(const std::string& Section) const
{
    for (size_t I = 0; I < Lines.size(); ++I)
        if (Lines[I].IsSection && SameName(Lines[I].Section, Section))
            return I;
    return std::nullopt;
}

std::optional<size_t> TIniFile::FindKey(const std::string& Section, const std::string& Key) const
{
    const std::optional<size_t> Header = FindSection(Section);
    if (!Header)
        return std::nullopt;
    for (size_t I = *Header + 1; I < Lines.size() && !Lines[I].IsSection; ++I)
        if (Lines[I].IsKey && SameName(Lines[I].Key, Key))
            return I;
    return std::nullopt;
}

std::optional<std::string> TIniFile::ReadString(const std::string& Section, const std::string& Key) const
{
    const std::optional<size_t> Index = FindKey(Section, Key);
    if (!Index)
        return std::nullopt;
    const std::string& Raw = Lines[*Index].Raw;
    return Trim(Raw.substr(Raw.find('=') + 1));
}

std::optional<int32_t> TIniFile::ParseInteger(const std::string& AText)
{
    const std::string Text = Trim(AText);
    if (Text.empty())
        return std::nullopt;
    size_t HexStart = 0;
    if (Text[0] == '$')
        HexStart = 1;
    else if (Text.size() > 1 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X'))
        HexStart = 2;
    if (HexStart > 0) {
        const size_t Digits = Text.size() - HexStart;
        if (Digits == 0 || Digits > 8)
            return std::nullopt;
        uint32_t Bits = 0;
        for (size_t I = HexStart; I < Text.size(); ++I) {
            const int Digit = HexDigit(Text[I]);
            if (Digit < 0)
                return std::nullopt;
            Bits = Bits << 4 | static_cast<uint32_t>(Digit);
        }
        return static_cast<int32_t>(Bits);
    }
    size_t I = 0;
    bool Negative = false;
    if (Text[0] == '+' || Text[0] == '-') {
        Negative = Text[0] == '-';
        I = 1;
    }
    if (I == Text.size())
        return std::nullopt;
    int64_t Value = 0;
    for (; I < Text.size(); ++I) {
        if (Text[I] < '0' || Text[I] > '9')
            return std::nullopt;
        Value = Value * 10 + (Text[I] - '0');
        if (Value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (Negative)
        Value = -Value;
    if (Value > std::numeric_limits<int32_t>::max() || Value < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int32_t>(Value);
}

int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Key, int32_t Default) const
{
    const std::optional<std::string> Text = ReadString(Section, Key);
    if (!Text)
        return Default;
    return ParseInteger(*Text).value_or(Default);
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Key, bool Default) const
{
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Key, const std::string& Value)
{
    const std::string Raw = Key + "=" + Value;
    if (const std::optional<size_t> Index = FindKey(Section, Key)) {
        // The key keeps the spelling the file gave it.
        const std::string& Old = Lines[*Index].Raw;
        Lines[*Index] = ParseLine(Old.substr(0, Old.find('=') + 1) + Value);
        return;
    }
    const std::optional<size_t> Header = FindSection(Section);
    if (!Header) {
        Lines.push_back(ParseLine("[" + Section + "]"));
        Lines.push_back(ParseLine(Raw));
        return;
    }
    // After the section's last key, so blank lines and comments before the next section stay
    // where they are.
    size_t Insert = *Header + 1;
    for (size_t I = *Header + 1; I < Lines.size() && !Lines[I].IsSection; ++I)
        if (Lines[I].IsKey)
            Insert = I + 1;
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(Insert), ParseLine(Raw));
}

std::vector<std::string> TIniFile::ReadSections() const
{
    std::vector<std::string> Names;
    for (const TLine& Line : Lines) {
        if (!Line.IsSection)
            continue;
        bool Known = false;
        for (const std::string& Name : Names)
            Known = Known || SameName(Name, Line.Section);
        if (!Known)
            Names.push_back(Line.Section);
    }
    return Names;
}

void TIniFile::EraseSection(const std::string& Section)
{
    std::vector<TLine> Kept;
    bool Inside = false;
    for (TLine& Line : Lines) {
        if (Line.IsSection)
            Inside = SameName(Line.Section, Section);
        if (!Inside)
            Kept.push_back(std::move(Line));
    }
    Lines = std::move(Kept);
}

void TIniFile::WriteSection(const std::string& Section)
{
    if (!FindSection(Section))
        Lines.push_back(ParseLine("[" + Section + "]"));
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Key, int32_t Value)
{
    WriteString(Section, Key, std::to_string(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Key, bool Value)
{
    WriteInteger(Section, Key, Value ? 1 : 0);
}

std::string TIniFile::Text() const
{
    std::string Result;
    for (const TLine& Line : Lines)
        Result += Line.Raw + "\n";
    return Result;
}

void TIniFile::UpdateFile() const
{
    const std::string Content = Text();
    const fs::path Folder = File.parent_path();
    std::random_device Seed;
    std::mt19937_64 Random(Seed());
    fs::path Temporary;
    std::FILE* Stream = nullptr;
    int LastError = 0;
    for (int Try = 0; Try < 100 && !Stream; ++Try) {
        char Suffix[24];
        std::snprintf(Suffix, sizeof Suffix, ".%016llx.tmp", static_cast<unsigned long long>(Random()));
        Temporary = Folder / ("." + File.filename().string() + Suffix);
        errno = 0;
        Stream = std::fopen(Temporary.c_str(), "wbx");
        LastError = errno;
        if (!Stream && LastError != EEXIST)
            break;
    }
    if (!Stream)
        ThrowWrite(File, "cannot create a temporary file: " + std::string(std::strerror(LastError)));
    const size_t Put = std::fwrite(Content.data(), 1, Content.size(), Stream);
    const bool Flushed = std::fflush(Stream) == 0;
    const int Error = errno;
    const bool Closed = std::fclose(Stream) == 0;
    std::error_code Ignored;
    if (Put != Content.size() || !Flushed || !Closed) {
        fs::remove(Temporary, Ignored);
        ThrowWrite(File, std::strerror(Error ? Error : EIO));
    }
    std::error_code Code;
    fs::rename(Temporary, File, Code);
    if (Code) {
        fs::remove(Temporary, Ignored);
        ThrowWrite(File, Code.message());
    }
}

// Build tool: turns one library's text table and picture files into the C++ tables of its
// resource module.
//
//   vedo_resgen --library NAME --output FILE.cpp [--strings TABLE.tsv] [--picture FILE]...
//
// The table holds lines "id<TAB>text" in UTF-8; '#' lines and blank lines are skipped; the text
// knows the escapes \n, \t and \\. A picture's id is its file's base name ("12.png"), and it is
// stored as the bytes of a BMP file. Any fault stops the build with a message naming the file
// and the line.
#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TFault : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Windows string and bitmap resources are numbered by a 16-bit id, and so are ours.
constexpr unsigned long MaxId = 65535;

bool ParseId(const std::string& Text, unsigned& Id)
{
    if (Text.empty() || Text.size() > 5)
        return false;
    unsigned long Value = 0;
    for (char C : Text)
    {
        if (C < '0' || C > '9')
            return false;
        Value = Value * 10 + static_cast<unsigned long>(C - '0');
    }
    if (Value > MaxId)
        return false;
    Id = static_cast<unsigned>(Value);
    return true;
}

bool IsValidUtf8(const std::string& Text)
{
    size_t I = 0;
    while (I < Text.size())
    {
        const auto B = static_cast<unsigned char>(Text[I]);
        size_t Extra = 0;
        char32_t Cp = 0;
        if (B < 0x80)
        {
            ++I;
            continue;
        }
        if (B >= 0xC2 && B <= 0xDF)
            Extra = 1, Cp = B & 0x1F;
        else if (B >= 0xE0 && B <= 0xEF)
            Extra = 2, Cp = B & 0x0F;
        else if (B >= 0xF0 && B <= 0xF4)
            Extra = 3, Cp = B & 0x07;
        else
            return false;
        if (I + Extra >= Text.size()) // the sequence runs past the end
            return false;
        for (size_t K = 1; K <= Extra; ++K)
        {
            const auto C = static_cast<unsigned char>(Text[I + K]);
            if ((C & 0xC0) != 0x80)
                return false;
            Cp = (Cp << 6) | (C & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF.
        if ((Extra == 2 && Cp < 0x800) || (Extra == 3 && (Cp < 0x10000 || Cp > 0x10FFFF)) ||
            (Cp >= 0xD800 && Cp <= 0xDFFF))
            return false;
        I += Extra + 1;
    }
    return true;
}

std::string Where(const std::string& File, int Line)
{
    return File + ":" + std::to_string(Line) + ": ";
}

std::string Unescape(const std::string& Text, const std::string& File, int Line)
{
    std::string Out;
    Out.reserve(Text.size());
    for (size_t I = 0; I < Text.size(); ++I)
    {
        if (Text[I] != '\\')
        {
            Out += Text[I];
            continue;
        }
        if (I + 1 == Text.size())
            throw TFault(Where(File, Line) + "a backslash ends the text (write \\\\ for a backslash)");
        const char Next = Text[++I];
        if (Next == 'n')
            Out += '\n';
        else if (Next == 't')
            Out += '\t';
        else if (Next == '\\')
            Out += '\\';
        else
            throw TFault(Where(File, Line) + "unknown escape \\" + std::string(1, Next) +
                         " (only \\n, \\t and \\\\ are known)");
    }
    return Out;
}

std::map<unsigned, std::string> ReadStrings(const std::string& File)
{
    std::ifstream In(File, std::ios::binary);
    if (!In)
        throw TFault(File + ": cannot open the string table");
    std::map<unsigned, std::string> Strings;
    std::map<unsigned, int> LineOf;
    std::string Raw;
    int Line = 0;
    while (std::getline(In, Raw))
    {
        ++Line;
        if (!Raw.empty() && Raw.back() == '\r')
            Raw.pop_back();
        if (Raw.empty() || Raw[0] == '#')
            continue;
        if (Raw.find_first_not_of(" \t") == std::string::npos)
            continue;
        const size_t Tab = Raw.find('\t');
        if (Tab == std::string::npos)
            throw TFault(Where(File, Line) + "no TAB between the id and the text");
        const std::string IdText = Raw.substr(0, Tab);
        unsigned Id = 0;
        if (!ParseId(IdText, Id))
            throw TFault(Where(File, Line) + "malformed id \"" + IdText + "\" (a number 0 to 65535)");
        if (auto Seen = LineOf.find(Id); Seen != LineOf.end())
            throw TFault(Where(File, Line) + "duplicate id " + std::to_string(Id) + " (first on line " +
                         std::to_string(Seen->second) + ")");
        const std::string Text = Raw.substr(Tab + 1);
        if (!IsValidUtf8(Text))
            throw TFault(Where(File, Line) + "the text is not valid UTF-8");
        Strings[Id] = Unescape(Text, File, Line);
        LineOf[Id] = Line;
    }
    return Strings;
}

std::map<unsigned, std::vector<unsigned char>> ReadPictures(const std::vector<std::string>& Files)
{
    std::map<unsigned, std::vector<unsigned char>> Pictures;
    std::map<unsigned, std::string> FileOf;
    for (const auto& File : Files)
    {
        const QFileInfo Info(QString::fromStdString(File));
        const std::string Base = Info.completeBaseName().toStdString();
        unsigned Id = 0;
        if (!ParseId(Base, Id))
            throw TFault(File + ": the file name is no picture id (a number 0 to 65535)");
        if (auto Seen = FileOf.find(Id); Seen != FileOf.end())
            throw TFault(File + ": duplicate picture id " + std::to_string(Id) + " (also " + Seen->second + ")");
        QImage Image;
        if (!Image.load(QString::fromStdString(File)))
            throw TFault(File + ": cannot read the picture");
        QByteArray Bytes;
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        if (!Image.save(&Buffer, "BMP"))
            throw TFault(File + ": cannot convert the picture to BMP");
        Pictures[Id].assign(Bytes.begin(), Bytes.end());
        FileOf[Id] = File;
    }
    return Pictures;
}

// A C++ string literal of any bytes; octal escapes keep it independent of the compiler's
// source character set.
std::string Literal(const std::string& Bytes)
{
    std::string Out = "\"";
    for (unsigned char C : Bytes)
    {
        if (C == '"' || C == '\\')
        {
            Out += '\\';
            Out += static_cast<char>(C);
        }
        else if (C >= 0x20 && C < 0x7F && C != '?')
            Out += static_cast<char>(C);
        else
        {
            char Esc[8];
            std::snprintf(Esc, sizeof Esc, "\\%03o", C);
            Out += Esc;
        }
    }
    return Out + "\"";
}

std::string Generate(const std::string& Library, const std::map<unsigned, std::string>& Strings,
                     const std::map<unsigned, std::vector<unsigned char>>& Pictures)
{
    std::ostringstream Out;
    Out << "// The tables of the resource module " << Library << ", written by vedo_resgen.\n"
        << "// Edit its text table and pictures in the source tree, not this file.\n"
        << "#include \"ResourceModuleData.h\"\n\n"
        << "namespace vedo_resource {\n\n";
    for (const auto& [Id, Bytes] : Pictures)
    {
        // A string literal rather than a list of numbers: the compiler takes a list of numbers
        // as one expression each, and the pictures of a module reach tens of megabytes.
        // The terminating zero of the literal is not part of the picture (its size is given).
        Out << "static const unsigned char Picture" << Id << "[] =";
        for (size_t I = 0; I < Bytes.size(); I += 64)
        {
            const size_t End = std::min(Bytes.size(), I + 64);
            Out << "\n    " << Literal(std::string(Bytes.begin() + I, Bytes.begin() + End));
        }
        if (Bytes.empty())
            Out << " \"\"";
        Out << ";\n\n";
    }
    Out << "extern const TStringEntry Strings[] = {\n";
    for (const auto& [Id, Text] : Strings)
        Out << "    {" << Id << ", " << Text.size() << ", " << Literal(Text) << "},\n";
    Out << "    {0, 0, nullptr},\n};\n"
        << "extern const int StringCount = " << Strings.size() << ";\n\n";
    Out << "extern const TPictureEntry Pictures[] = {\n";
    for (const auto& [Id, Bytes] : Pictures)
        Out << "    {" << Id << ", " << Bytes.size() << "ul, Picture" << Id << "},\n";
    Out << "    {0, 0, nullptr},\n};\n"
        << "extern const int PictureCount = " << Pictures.size() << ";\n\n"
        << "} // namespace vedo_resource\n";
    return Out.str();
}

} // namespace

int main(int Argc, char** Argv)
{
    std::string Library, Output, StringFile;
    std::vector<std::string> PictureFiles;
    try
    {
        for (int I = 1; I < Argc; ++I)
        {
            const std::string Arg = Argv[I];
            if (I + 1 >= Argc)
                throw TFault("vedo_resgen: " + Arg + " needs a value");
            const std::string Value = Argv[++I];
            if (Arg == "--library")
                Library = Value;
            else if (Arg == "--output")
                Output = Value;
            else if (Arg == "--strings")
                StringFile = Value;
            else if (Arg == "--picture")
                PictureFiles.push_back(Value);
            else
                throw TFault("vedo_resgen: unknown option " + Arg);
        }
        if (Library.empty() || Output.empty())
            throw TFault("usage: vedo_resgen --library NAME --output FILE.cpp [--strings TABLE.tsv] "
                         "[--picture FILE]...");

        const auto Strings = StringFile.empty() ? std::map<unsigned, std::string>{} : ReadStrings(StringFile);
        const auto Pictures = ReadPictures(PictureFiles);
        const std::string Source = Generate(Library, Strings, Pictures);

        // Written beside and renamed, so that a failed run never leaves half a source behind.
        const std::string Temporary = Output + ".tmp";
        {
            std::ofstream Out(Temporary, std::ios::binary | std::ios::trunc);
            Out << Source;
            Out.close();
            if (!Out)
                throw TFault(Temporary + ": cannot write the generated source");
        }
        if (std::rename(Temporary.c_str(), Output.c_str()) != 0)
            throw TFault(Output + ": cannot replace the generated source");
    }
    catch (const std::exception& Error)
    {
        std::fprintf(stderr, "%s\n", Error.what());
        return 1;
    }
    return 0;
}

#include "Global.h"

#include "Cp1250.h"
#include "NotePreferences.h"
#include "Stream.h"
#include "Unit.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

TProjectInfo ProjectInfo;
std::filesystem::path ExeDir;
std::filesystem::path NotesDir;
std::unique_ptr<TResourceLibrary> NoteStringsLib;
std::unique_ptr<TResourceLibrary> WorkStringsLib;
std::unique_ptr<TResourceLibrary> BitmapLib;
std::unique_ptr<TResourceLibrary> ErrorBitmapLib;
std::unique_ptr<TNotePreferences> NotePreferences;

namespace {

std::string LoadString(const std::unique_ptr<TResourceLibrary>& Library, uint16_t Id)
{
    if (!Library)
        return {};
    const auto Text = Library->String(Id);
    return Text ? Utf8Prefix(*Text, MaxResourceStringLength) : std::string();
}

} // namespace

std::filesystem::path HomeFolder()
{
    if (const char* Home = std::getenv("HOME"); Home && *Home)
        return Home;
    if (const passwd* Entry = getpwuid(getuid()); Entry && Entry->pw_dir)
        return Entry->pw_dir;
    return std::filesystem::current_path();
}

std::filesystem::path DataHome()
{
    if (const char* Data = std::getenv("XDG_DATA_HOME"); Data && *Data == '/')
        return Data;
    return HomeFolder() / ".local" / "share";
}

std::filesystem::path ConfigHome()
{
    if (const char* Config = std::getenv("XDG_CONFIG_HOME"); Config && *Config == '/')
        return Config;
    return HomeFolder() / ".config";
}

namespace {

std::string Lower(std::string Text)
{
    for (char& C : Text)
        if (C >= 'A' && C <= 'Z')
            C = static_cast<char>(C - 'A' + 'a');
    return Text;
}

std::string XmlEscape(const std::string& Text)
{
    std::string Out;
    for (char C : Text)
    {
        switch (C)
        {
        case '&': Out += "&amp;"; break;
        case '<': Out += "&lt;"; break;
        case '>': Out += "&gt;"; break;
        case '"': Out += "&quot;"; break;
        case '\'': Out += "&apos;"; break;
        default: Out += C;
        }
    }
    return Out;
}

// The escapes of a string value in a desktop entry (a key file): \\ \n \t \r, and \s for a
// leading blank, which the reader would otherwise drop.
std::string KeyFileEscape(const std::string& Text)
{
    std::string Out;
    for (size_t I = 0; I < Text.size(); ++I)
    {
        const char C = Text[I];
        if (C == '\\')
            Out += "\\\\";
        else if (C == '\n')
            Out += "\\n";
        else if (C == '\t')
            Out += "\\t";
        else if (C == '\r')
            Out += "\\r";
        else if (C == ' ' && I == 0)
            Out += "\\s";
        else
            Out += C;
    }
    return Out;
}

// "Program,0" -> "Program": the icon index of the Windows form has no meaning here.
std::string WithoutIconIndex(const std::string& IconSpec)
{
    const size_t Comma = IconSpec.rfind(',');
    if (Comma == std::string::npos || Comma + 1 == IconSpec.size())
        return IconSpec;
    for (size_t I = Comma + 1; I < IconSpec.size(); ++I)
        if (IconSpec[I] < '0' || IconSpec[I] > '9')
            return IconSpec;
    return IconSpec.substr(0, Comma);
}

void WriteWholeFile(const std::filesystem::path& Path, const std::string& Text)
{
    std::error_code Error;
    std::filesystem::create_directories(Path.parent_path(), Error);
    if (Error)
        throw FileStreamError("cannot create the folder " + Path.parent_path().string() + ": " + Error.message());
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    if (!Out)
        throw FileStreamError("cannot create " + Path.string() + ": " + std::strerror(errno));
    Out << Text;
    Out.close();
    if (!Out)
        throw FileStreamError("cannot write " + Path.string() + ": " + std::strerror(errno));
}

} // namespace

std::filesystem::path ProgramFolder()
{
    std::error_code Error;
    const auto Exe = std::filesystem::read_symlink("/proc/self/exe", Error);
    if (Error)
        throw std::runtime_error("cannot find the program's folder: " + Error.message());
    return Exe.parent_path();
}

std::filesystem::path DefaultNotesDir()
{
    return HomeFolder() / "VedoNotes";
}

std::string LogoFileName(const std::filesystem::path& Chosen)
{
    return "Logo" + Chosen.extension().string();
}

std::string LoadNoteString(uint16_t Id)
{
    return LoadString(NoteStringsLib, Id);
}

std::string LoadWorkString(uint16_t Id)
{
    return LoadString(WorkStringsLib, Id);
}

std::string FormatInUnits(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatValue(Quantity, Value) : std::string();
}

std::string IfThenStr(bool Flag, const std::string& TrueText, const std::string& FalseText)
{
    return Flag ? TrueText : FalseText;
}

std::string DesktopExecLine(const std::string& Program)
{
    // First the quoting of an argument: inside double quotes, " ` $ and \ take a backslash.
    std::string Quoted = "\"";
    for (char C : Program)
    {
        if (C == '"' || C == '`' || C == '$' || C == '\\')
            Quoted += '\\';
        Quoted += C;
    }
    Quoted += '"';
    // Then the escaping of the value as a string of the key file, which doubles each backslash;
    // a literal % would be read as a field code.
    std::string Line;
    for (char C : KeyFileEscape(Quoted))
    {
        if (C == '%')
            Line += "%%";
        else
            Line += C;
    }
    return Line + " %f";
}

void RegisterFileType(const std::string& Extension, const std::string& ProgId, const std::string& ExeName,
                      const std::string& IconSpec)
{
    // The type name becomes part of two file names and of the MIME type.
    if (ProgId.empty())
        throw std::invalid_argument("RegisterFileType: the type name is empty");
    for (char C : ProgId)
        if (!((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '-' ||
              C == '_' || C == '.'))
            throw std::invalid_argument("RegisterFileType: the type name \"" + ProgId +
                                        "\" may hold only letters, digits, '-', '_' and '.'");
    const std::string Dotted = (!Extension.empty() && Extension[0] == '.') ? Extension : "." + Extension;
    if (Dotted.size() < 2)
        throw std::invalid_argument("RegisterFileType: the extension is empty");

    const std::string Id = Lower(ProgId);
    const std::string MimeType = "application/x-vedo-" + Id;
    const std::filesystem::path Data = DataHome();

    std::string Package = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Package += "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    Package += "  <mime-type type=\"" + XmlEscape(MimeType) + "\">\n";
    Package += "    <comment>" + XmlEscape(ProgId) + "</comment>\n";
    Package += "    <glob pattern=\"" + XmlEscape("*" + Dotted) + "\"/>\n";
    Package += "  </mime-type>\n</mime-info>\n";
    WriteWholeFile(Data / "mime" / "packages" / ("vedo-" + Id + ".xml"), Package);

    std::string Entry = "[Desktop Entry]\nType=Application\n";
    Entry += "Name=" + KeyFileEscape(ProgId) + "\n";
    Entry += "Exec=" + DesktopExecLine(ExeName) + "\n";
    Entry += "MimeType=" + MimeType + ";\n";
    Entry += "Icon=" + KeyFileEscape(WithoutIconIndex(IconSpec)) + "\n";
    WriteWholeFile(Data / "applications" / ("vedo-" + Id + ".desktop"), Entry);
}

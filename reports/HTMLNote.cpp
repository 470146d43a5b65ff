#include "HTMLNote.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <system_error>
#include <utility>

#include "Cp1250.h"
#include "ExclusiveFile.h"
#include "Global.h"
#include "ResourceLibrary.h"
#include "SymbolMarkup.h"
#include "Unit.h"

namespace fs = std::filesystem;

namespace {

// The title table's verdict for a check that could not be computed.
constexpr uint16_t IncompletePicture = 9400;

// ISO-8859-2 from A0 to FF; below A0 the code points equal the bytes.
constexpr char32_t Iso88592High[96] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164,
    0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Every code point of the upper half lies below U+02E0: a table from there to the byte.
constexpr char32_t Iso88592Limit = 0x2E0;

int Iso88592ByteOf(char32_t CodePoint)
{
    // The C1 controls are no text: they go out as entities with everything else.
    if (CodePoint < 0x80) return static_cast<int>(CodePoint);
    static const std::array<int16_t, Iso88592Limit> Bytes = [] {
        std::array<int16_t, Iso88592Limit> Table;
        Table.fill(-1);
        for (size_t I = 0; I < std::size(Iso88592High); ++I)
            Table[Iso88592High[I]] = static_cast<int16_t>(0xA0 + I);
        return Table;
    }();
    return CodePoint < Iso88592Limit ? Bytes[CodePoint] : -1;
}

// Appends the page bytes of Text to Out (see EncodeIso88592). A byte below 0x80 is never part
// of a longer UTF-8 sequence, so every run of them is copied whole and only the characters
// between the runs are decoded.
void AppendIso88592(std::string& Out, std::string_view Text)
{
    size_t Pos = 0;
    while (Pos < Text.size()) {
        size_t Run = Pos;
        while (Run < Text.size() && static_cast<unsigned char>(Text[Run]) < 0x80)
            ++Run;
        Out.append(Text.data() + Pos, Run - Pos);
        Pos = Run;
        while (Pos < Text.size() && static_cast<unsigned char>(Text[Pos]) >= 0x80) {
            size_t Length;
            const int32_t Decoded = DecodeUtf8At(Text, Pos, Length);
            Pos += Length;
            const char32_t CodePoint = Decoded < 0 ? char32_t(0xFFFD) : static_cast<char32_t>(Decoded);
            const int Byte = Iso88592ByteOf(CodePoint);
            if (Byte >= 0) {
                Out += static_cast<char>(Byte);
            } else {
                Out += "&#";
                Out += std::to_string(static_cast<uint32_t>(CodePoint));
                Out += ';';
            }
        }
    }
}

std::string FormatValueOf(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatValue(Quantity, Value) : std::string();
}

std::string WithUnitHtml(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}

std::string UnitLabelHtmlOf(uint8_t Quantity)
{
    return Units ? Units->UnitLabelHtml(Quantity) : std::string();
}

// "<img src="./img…bmp"/>", or nothing for picture 0.
std::string ImageTag(const std::string& Library, uint16_t Id)
{
    const std::string Source = SaveResourceBitmap(Library, Id);
    return Source.empty() ? std::string() : "<img src=\"" + Source + "\"/>";
}

// The relation of Left to Right in the mark-up: "@>", "=" or "@<".
std::string Relation(double Left, double Right)
{
    if (Left > Right) return "@>";
    if (Left == Right) return "=";
    return "@<";
}

// A 24-bit 1x1 white bitmap: file header, info header and one padded row.
std::vector<uint8_t> WhitePixelBmp()
{
    return {
        'B',  'M',  58,   0, 0, 0, 0, 0, 0,    0,    54, 0, 0,    0,           // size 58, pixels at 54
        40,   0,    0,    0, 1, 0, 0, 0, 1,    0,    0,  0, 1,    0,    24, 0, // 1x1, one plane, 24 bit
        0,    0,    0,    0, 4, 0, 0, 0, 0x13, 0x0B, 0,  0, 0x13, 0x0B, 0,  0, // no compression, 72 dpi
        0,    0,    0,    0, 0, 0, 0, 0,                                       // no palette
        0xFF, 0xFF, 0xFF, 0,                                                   // white, padded to 4
    };
}

std::mutex WarningMutex;
TReportWarningHandler WarningHandler;
std::set<std::pair<std::string, uint16_t>> ReportedPictures;

void WarnMissingPicture(const std::string& Library, uint16_t Id)
{
    {
        std::lock_guard<std::mutex> Lock(WarningMutex);
        if (!ReportedPictures.insert({Library, Id}).second) return;
    }
    ReportWarning("The picture library " + Library + " has no picture " + std::to_string(Id) +
                  "; the report shows an empty picture.");
}

// The picture library called Library: the loaded global of that name, else its module
// beside the program, loaded once for the run. A module that cannot be loaded throws
// ResourceLibraryError.
const TResourceLibrary& PictureLibrary(const std::string& Library)
{
    const std::string FileName = ModuleFileName(Library);
    if (BitmapLib && (FileName == "VedoBmp.so" || BitmapLib->Name() == FileName)) return *BitmapLib;
    if (ErrorBitmapLib && (FileName == "ErrBmp.so" || ErrorBitmapLib->Name() == FileName))
        return *ErrorBitmapLib;
    static std::mutex CacheMutex;
    static std::map<fs::path, std::unique_ptr<TResourceLibrary>> Loaded;
    const fs::path Folder = ExeDir.empty() ? ProgramFolder() : ExeDir;
    std::lock_guard<std::mutex> Lock(CacheMutex);
    auto& Entry = Loaded[Folder / FileName];
    if (!Entry) Entry = LoadResourceLibrary(Library, Folder);
    return *Entry;
}

// The folder the report being written has already made sure of; a new report checks again.
std::mutex FolderMutex;
fs::path CheckedFolder;

fs::path ReportFolder()
{
    if (NotesDir.empty()) throw ReportWriteError("The report folder is not set");
    {
        std::lock_guard<std::mutex> Lock(FolderMutex);
        if (!CheckedFolder.empty() && CheckedFolder == NotesDir) return NotesDir;
    }
    std::error_code Error;
    fs::create_directories(NotesDir, Error);
    if (Error || !fs::is_directory(NotesDir))
        throw ReportWriteError("The report folder " + NotesDir.string() + " cannot be created: " +
                               (Error ? Error.message() : std::string("it is not a folder")));
    std::lock_guard<std::mutex> Lock(FolderMutex);
    CheckedFolder = NotesDir;
    return NotesDir;
}

// The module pictures already in a report folder: by file, the module object they came from
// and their size. A picture is written again when the module is another one, or when the
// file is gone or has another size (a user deleted or replaced it between two reports).
struct TWrittenPicture
{
    uint64_t Library = 0;
    uintmax_t Size = 0;
};
std::mutex PicturesMutex;
std::map<fs::path, TWrittenPicture> WrittenPictures;

bool IsWritten(const fs::path& Path, uint64_t Library, size_t Size)
{
    {
        std::lock_guard<std::mutex> Lock(PicturesMutex);
        const auto Found = WrittenPictures.find(Path);
        if (Found == WrittenPictures.end() || Found->second.Library != Library || Found->second.Size != Size)
            return false;
    }
    std::error_code Error;
    return fs::file_size(Path, Error) == Size && !Error;
}

void MarkWritten(const fs::path& Path, uint64_t Library, size_t Size)
{
    std::lock_guard<std::mutex> Lock(PicturesMutex);
    WrittenPictures[Path] = {Library, Size};
}

void ForgetWritten(const fs::path& Path)
{
    std::lock_guard<std::mutex> Lock(PicturesMutex);
    WrittenPictures.erase(Path);
}

// Through an exclusive temporary of this writer's own (see ExclusiveFile.h): a planted link is
// never followed, and a program writing the same folder at once loses no file of its own.
//
// The folder is checked once per report; when it has gone since (removed while the report was
// being written), it is made again and the file written once more.
void ReplaceInReportFolder(const fs::path& Path, const char* Data, size_t Size)
{
    try {
        ReplaceFileWith(Path, Data, Size);
    } catch (const FileStreamError&) {
        std::error_code Error;
        if (fs::is_directory(Path.parent_path(), Error)) throw;
        {
            std::lock_guard<std::mutex> Lock(FolderMutex);
            CheckedFolder.clear();
        }
        ReportFolder();
        ReplaceFileWith(Path, Data, Size);
    }
}

void WriteWholeFile(const fs::path& Path, const char* Data, size_t Size)
{
    try {
        ReplaceInReportFolder(Path, Data, Size);
    } catch (const FileStreamError& Error) {
        throw ReportWriteError("The file " + Path.string() + " cannot be written: " + Error.what());
    }
}

} // namespace

void TCheckObserver::OnCheck(const std::string&, uint8_t, double, double, double, bool, bool) {}

void TCheckObserver::OnLimitCheck(const std::string&, double, double, double) {}

void TCheckObserver::OnResultRow(const std::string&, uint8_t, double, uint16_t, const std::string&) {}

std::string ToIso88592(std::string_view Text)
{
    return std::string(Text);
}

std::string MarkupToHtml(std::string_view Text)
{
    std::string Html;
    Html.reserve(Text.size() + 16);
    for (const TMarkupToken& Token : TokenizeMarkup(Text)) {
        switch (Token.Kind) {
        case TMarkupTokenKind::Text:
            Html += Token.Text;
            break;
        case TMarkupTokenKind::SubscriptBegin:
            Html += "<sub>";
            break;
        case TMarkupTokenKind::SuperscriptBegin:
            Html += "<sup>";
            break;
        case TMarkupTokenKind::SubscriptEnd:
            Html += "</sub>";
            break;
        case TMarkupTokenKind::SuperscriptEnd:
            Html += "</sup>";
            break;
        case TMarkupTokenKind::Symbol:
            // The signs that HTML either reserves or names stay entities the page has always had.
            switch (Cp1250ByteOf(Token.Original)) {
            case '<':
                Html += "&lt;";
                break;
            case '>':
                Html += "&gt;";
                break;
            case 0xA3:
                Html += "&le;";
                break;
            case 0xB3:
                Html += "&ge;";
                break;
            case 0xA5:
                Html += "&infin;";
                break;
            default:
                Html += Token.Text;
                break;
            }
            break;
        }
    }
    return Html;
}

std::string EscapeHtml(std::string_view Text)
{
    std::string Escaped;
    Escaped.reserve(Text.size());
    for (const char C : Text) {
        switch (C) {
        case '&':
            Escaped += "&amp;";
            break;
        case '<':
            Escaped += "&lt;";
            break;
        case '>':
            Escaped += "&gt;";
            break;
        case '"':
            Escaped += "&quot;";
            break;
        default:
            Escaped += C;
            break;
        }
    }
    return Escaped;
}

std::string EncodeIso88592(std::string_view Text)
{
    std::string Bytes;
    Bytes.reserve(Text.size());
    AppendIso88592(Bytes, Text);
    return Bytes;
}

std::string RatioText(double Ratio)
{
    if (std::isnan(Ratio)) return LoadNoteString(9001);
    if (std::isinf(Ratio)) return Ratio > 0 ? "&infin;" : "-&infin;";
    return FormatInUnits(qRatio, Ratio);
}

std::string SaveResourceBitmap(const std::string& Library, uint16_t Id)
{
    if (Id == 0) return "";
    const std::string FileName = "img" + Library + "_" + std::to_string(Id) + ".bmp";
    const fs::path Path = ReportFolder() / FileName;
    const TResourceLibrary& Source = PictureLibrary(Library);
    // A module's picture is written once into each folder, straight from the module.
    if (const std::optional<std::span<const uint8_t>> View = Source.PictureView(Id)) {
        if (!IsWritten(Path, Source.Serial(), View->size())) {
            ForgetWritten(Path);
            WriteWholeFile(Path, reinterpret_cast<const char*>(View->data()), View->size());
            MarkWritten(Path, Source.Serial(), View->size());
        }
        return "./" + FileName;
    }
    ForgetWritten(Path);
    std::optional<std::vector<uint8_t>> Bytes = Source.Picture(Id);
    if (!Bytes) {
        WarnMissingPicture(Library, Id);
        Bytes = WhitePixelBmp();
    }
    WriteWholeFile(Path, reinterpret_cast<const char*>(Bytes->data()), Bytes->size());
    return "./" + FileName;
}

TReportWarningHandler SetReportWarningHandler(TReportWarningHandler Handler)
{
    std::lock_guard<std::mutex> Lock(WarningMutex);
    return std::exchange(WarningHandler, std::move(Handler));
}

void ReportWarning(const std::string& Text)
{
    TReportWarningHandler Handler;
    {
        std::lock_guard<std::mutex> Lock(WarningMutex);
        Handler = WarningHandler;
    }
    if (Handler)
        Handler(Text);
    else
        std::cerr << "Vedo: " << Text << '\n';
}

void ResetPictureWarnings()
{
    std::lock_guard<std::mutex> Lock(WarningMutex);
    ReportedPictures.clear();
}

// ---------------------------------------------------------------------------------------------

THTMLNote::THTMLNote(std::string LibraryName) : LibraryName(std::move(LibraryName))
{
    BeginDocument();
}

void THTMLNote::BeginDocument()
{
    {
        std::lock_guard<std::mutex> Lock(FolderMutex);
        CheckedFolder.clear();
    }
    ChapterCount = 0;
    SectionCount = 0;
    const std::string Background = SaveResourceBitmap(LibraryName, 1269);
    Add("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
        "\"http://www.w3.org/TR/html4/loose.dtd\">");
    Add("<html>");
    Add("<head>");
    Add("<meta http-equiv=\"Content-type\" content=\"text/html; charset=iso-8859-2\">");
    Add("<meta name=\"Author\" content=\"FERROLIN\">");
    Add("<meta name=\"Generator\" content=\"FERROLIN\">");
    Add("<title></title>");
    // The hatched page is for the screen: printed and exported pages stay white.
    Add("<style type=\"text/css\">@media screen{body{background-image:url(\"" + Background + "\");}}</style>");
    Add("</head>");
    Add("<body>");
    // The page number in the footer of every printed page (the office import reads the footer
    // from the top of the body); the field is empty on the screen.
    Add("<div title=\"footer\"><p align=\"center\"><sdfield type=PAGE subtype=RANDOM format=PAGE></sdfield></p></div>");
    Add("<style type=\"text/css\">");
    Add("body{margin:0px;padding:10px;font-family:Arial,Helvetica,Sans-Serif;font-size:10pt;}");
    Add("table{margin:0px;border-collapse:collapse; "
        "border-color:black;padding:2px;font-family:Arial,Helvetica,"
        "Sans-Serif;font-size:10pt;}");
    Add("h1{margin:10px 0;font-size:14pt;font-weight:bold;}");
    Add("h2{margin:10px 0;border-bottom:1px solid "
        "black;font-family:Arial,Helvetica,Sans-Serif;font-size:12pt;"
        "font-weight:bold;}");
    Add("h3{margin:10px 0;font-family:Arial,Helvetica,Sans-Serif;font-size:12pt;font-weight:bold;}");
    Add("h4{margin:10px 0;font-family:Arial,Helvetica,Sans-Serif;font-size:10pt;font-weight:bold;}");
    Add("h1,h2,h3,h4{page-break-after:avoid;}");
    Add("td.tittle{margin-bottom:0; padding:1px; font-size:10pt; font-weight:bold; background-color:#e0e0e0; "
        "line-height:1.5em;}");
    Add("</style>");
}

void THTMLNote::EndDocument()
{
    Add("</body>");
    Add("</html>");
    // The page is about as long as its text, with a little room for the entities.
    size_t Expected = 0;
    for (const std::string& Line : Lines)
        Expected += Line.size() + Line.size() / 8 + 2;
    std::string Bytes;
    Bytes.reserve(Expected);
    for (const std::string& Line : Lines) {
        AppendIso88592(Bytes, Line);
        Bytes += "\r\n";
    }
    const fs::path Folder = ReportFolder();
    const fs::path Target = Folder / "Note.html";
    try {
        ReplaceInReportFolder(Target, Bytes.data(), Bytes.size());
    } catch (const FileStreamError& Error) {
        throw ReportWriteError("The report " + Target.string() + " cannot be written into the folder " +
                               Folder.string() + ": " + Error.what());
    }
}

void THTMLNote::AddBreak()
{
    Add("<br>");
}

void THTMLNote::AddText(const std::string& Text)
{
    Add("<table width=\"100%\">");
    Add("<tr><td>");
    Add(ToIso88592(Text));
    Add("</td></tr>");
    Add("</table>");
}

void THTMLNote::AddTextRes(uint16_t Id)
{
    AddText(LoadNoteString(Id));
}

void THTMLNote::AddBoldText(const std::string& Text)
{
    Add("<table width=\"100%\">");
    Add("<tr><td>");
    Add("<b>" + ToIso88592(Text) + "</b>");
    Add("</td></tr>");
    Add("</table>");
}

void THTMLNote::AddBoldTextRes(uint16_t Id)
{
    AddBoldText(LoadNoteString(Id));
}

void THTMLNote::AddUnderlinedTextRes(uint16_t Id)
{
    Add("<table width=\"100%\">");
    Add("<tr><td>");
    Add("<u>" + ToIso88592(LoadNoteString(Id)) + "</u>");
    Add("</td></tr>");
    Add("</table>");
}

void THTMLNote::AddFormula(const std::string& Text)
{
    Add("<table width=\"100%\">");
    Add("<tr>");
    Add("<td>");
    Add(MarkupToHtml(Text));
    Add("</td>");
    Add("</tr>");
    Add("</table>");
}

void THTMLNote::AddFormulaRes(uint16_t Id)
{
    AddFormula(LoadNoteString(Id));
}

void THTMLNote::AddChapter(const std::string& Title)
{
    ++ChapterCount;
    SectionCount = 0;
    auto Anchor = std::make_unique<TAnchorNote>(Title);
    Anchor->Number = ChapterCount;
    const std::string Id = Anchor->AnchorId();
    Anchors.push_back(std::move(Anchor));
    // A chapter title never ends a page: it stays with the table that follows it.
    Add("<table width=\"100%\" border=\"1\" style=\"page-break-after:avoid\">");
    Add("<tr>");
    Add("<td class= \"tittle\" align = \"center\">");
    Add("<a id=\"" + EscapeHtml(Id) + "\"><i>" + ToIso88592(Title) + "</i></a>");
    Add("</td>");
    Add("</tr>");
    Add("</table>");
}

void THTMLNote::AddChapterRes(uint16_t Id)
{
    AddChapter(LoadNoteString(Id));
}

void THTMLNote::AddHeading(int Level, uint16_t TextId)
{
    if (Level < 1 || Level > 6)
        throw std::invalid_argument("THTMLNote::AddHeading: level " + std::to_string(Level) +
                                    " is not a heading level 1 to 6");
    AddNumberedHeading(Level, LoadNoteString(TextId));
}

void THTMLNote::AddNumberedHeading(int Level, const std::string& Text)
{
    if (Level < 1 || Level > 6)
        throw std::invalid_argument("THTMLNote::AddNumberedHeading: level " + std::to_string(Level) +
                                    " is not a heading level 1 to 6");
    const std::string Open = "<h" + std::to_string(Level) + ">";
    const std::string Close = "</h" + std::to_string(Level) + ">";
    if (ChapterCount == 0 || Anchors.empty()) {
        Add(Open + ToIso88592(Text) + Close);
        return;
    }
    ++SectionCount;
    TAnchorNote* Parent = Anchors.back().get();
    auto Child = TAnchorNote::CreateChild(Parent, Text);
    Child->Number = SectionCount;
    const std::string Id = Child->AnchorId();
    Parent->AddChild(std::move(Child));
    Add("<a id=\"" + EscapeHtml(Id) + "\">" + Open + ToIso88592(Text) + Close + "</a>");
}

void THTMLNote::AddHeadingText(int Level, const std::string& Text)
{
    if (Level < 1 || Level > 6)
        throw std::invalid_argument("THTMLNote::AddHeadingText: level " + std::to_string(Level) +
                                    " is not a heading level 1 to 6");
    const std::string Tag = std::to_string(Level);
    Add("<h" + Tag + ">" + ToIso88592(Text) + "</h" + Tag + ">");
}

std::string THTMLNote::SaveNoteBitmap(uint16_t Id) const { return SaveResourceBitmap(LibraryName, Id); }

namespace {

// Whether "Left relation Right" holds, and the sign that is true of the two values.
struct TRelationSign
{
    bool Holds = false;
    const char* Sign = "";
};

TRelationSign RelationSign(uint8_t Relation, double Left, double Right)
{
    switch (Relation) {
    case 1: return Left <= Right ? TRelationSign{true, "@Ł"} : TRelationSign{false, "@>"};
    case 2: return Left < Right ? TRelationSign{true, "@<"} : TRelationSign{false, "@>"};
    case 3: return Left >= Right ? TRelationSign{true, "@ł"} : TRelationSign{false, "@<"};
    case 4: return Left > Right ? TRelationSign{true, "@>"} : TRelationSign{false, "@<"};
    default: return {};
    }
}

} // namespace

void THTMLNote::AddRelationCheck(const std::string& Label, const std::string& LeftText, const std::string& RightText,
                                 double Left, double Right, uint8_t Relation)
{
    const TRelationSign R = RelationSign(Relation, Left, Right);
    AddCheckRow(Label, LeftText + " " + R.Sign + " " + RightText, "", R.Holds ? 3 : 4);
}

void THTMLNote::AddRangeCheck(const std::string& Label, const std::string& LowerText, const std::string& MiddleText,
                              const std::string& UpperText, double Lower, double Middle, double Upper,
                              uint8_t LowerRelation, uint8_t UpperRelation)
{
    TRelationSign Low = RelationSign(LowerRelation, Lower, Middle);
    TRelationSign High = RelationSign(UpperRelation, Middle, Upper);
    if (LowerRelation < 1 || LowerRelation > 4)
        High = {};
    const bool Holds = Low.Holds && High.Holds;
    const std::string Line =
        LowerText + " " + Low.Sign + " <b>" + MiddleText + "</b> " + High.Sign + " " + UpperText;
    Add(std::string("<table width=\"100%\" BGCOLOR=") + (Holds ? "#24b8ff" : "#ff9e3e") + ">");
    Add("<tr>");
    Add("<td width=\"30%\">" + MarkupToHtml(Label) + "</td>");
    Add("<td width=\"60%\" align=center>" + MarkupToHtml(Line) + "</td>");
    Add("<td width=\"10%\" align=center><img src=\"" + SaveResourceBitmap(LibraryName, Holds ? 1216 : 1217) +
        "\"/>" + "</td>");
    Add("</tr>");
    Add("</table>");
}

void THTMLNote::AddImage(const std::string& Source)
{
    Add("<table width=\"100%\">");
    Add("<tr align=center>");
    Add("<td>" + (Source.empty() ? std::string() : "<img src=\"" + Source + "\"/>") + "</td>");
    Add("</tr>");
    Add("</table>");
}

void THTMLNote::AddTitleTable(const std::string& ProgramName, uint16_t TitleId, uint16_t PictureId,
                              double MaxRatio, const std::string& CodeName, const std::optional<TVerdict>& Given)
{
    const std::string Picture = ImageTag("VedoBmp", PictureId);
    const uint16_t VerdictId = Given                ? Given->PictureId
                               : std::isnan(MaxRatio) ? IncompletePicture
                               : IsPassedRatio(MaxRatio) ? 643
                                                         : 644;
    const std::string Verdict = ImageTag(LibraryName, VerdictId);
    std::string Title = ToIso88592(LoadNoteString(TitleId));
    if (Given)
        Title += "<br>" + ToIso88592(Given->Line);
    Add("<table border=\"1\" width=\"100%\">");
    Add("<tr>");
    Add("<td width=\"15%\" align=center>" + Picture + "</td>");
    Add("<td class= \"tittle\" width=\"60%\" align=center>" + Title + "</td>");
    Add("<td  rowspan=\"2\">" + LoadNoteString(213) + ":  " + RatioText(MaxRatio) + "</td>");
    Add("<td  rowspan=\"2\" align=center>" + Verdict + "</td>");
    // The first row stays open: the page has always been written so, and browsers close it.
    Add("<tr>");
    Add("<td align=center>" + ProgramName + "</td>");
    Add("<td align=center>" + CodeName + "</td>");
    Add("</tr>");
    Add("</table>");
}

void THTMLNote::AddCheckRow(const std::string& Text, const std::string& Formula, const std::string& RatioText,
                            int Status)
{
    static constexpr struct
    {
        const char* Color;
        uint16_t Picture;
    } Styles[] = {
        {"#00ff40", 388}, {"#ff3e3e", 389}, {"#f2f80e", 794}, {"#24b8ff", 1216}, {"#ff9e3e", 1217},
    };
    if (Status < 0 || Status > 4)
        throw std::invalid_argument("THTMLNote::AddCheckRow: status " + std::to_string(Status) +
                                    " is not a check status 0 to 4");
    const auto& Style = Styles[Status];
    const std::string Picture = ImageTag(LibraryName, Style.Picture);
    // The colour is on the row as well: a viewer that collapses borders drops a table background.
    Add("<table width=\"100%\" BGCOLOR=" + std::string(Style.Color) + ">");
    Add("<tr bgcolor=" + std::string(Style.Color) + ">");
    Add("<td width=\"40%\">" + MarkupToHtml(Text) + "</td>");
    Add("<td width=\"40%\">" + MarkupToHtml(Formula) + "</td>");
    Add("<td width=\"10%\"><b>" + RatioText + "</b></td>");
    Add("<td>" + Picture + "</td>");
    Add("</tr>");
    Add("</table>");
}

void THTMLNote::AddCheck(const std::string& Text, uint8_t Quantity, double Left, double Right, double Ratio,
                         bool AbsLeft, bool AbsRight)
{
    if (CheckObserver) CheckObserver->OnCheck(Text, Quantity, Left, Right, Ratio, AbsLeft, AbsRight);
    const std::string Compared =
        Relation(AbsLeft ? std::fabs(Left) : Left, AbsRight ? std::fabs(Right) : Right);
    // The signed values are printed; the bars say that their magnitudes were compared.
    const std::string LeftText =
        AbsLeft ? "|" + WithUnitHtml(Quantity, Left) + "|" : WithUnitHtml(Quantity, Left);
    const std::string RightText =
        AbsRight ? "|" + WithUnitHtml(Quantity, Right) + "|" : WithUnitHtml(Quantity, Right);
    AddCheckRow(Text, LeftText + " " + Compared + " " + RightText, RatioText(Ratio),
                IsPassedRatio(Ratio) ? 0 : 1);
}

void THTMLNote::AddLimitCheck(const std::string& Text, double Value, double Limit, double Recommended)
{
    if (CheckObserver) CheckObserver->OnLimitCheck(Text, Value, Limit, Recommended);
    // A value that was never computed says so rather than printing "NaN".
    const std::string Formula = RatioText(Value) + " " + Relation(Value, Limit) + " " + RatioText(Limit);
    int Status = 0;
    if (!(Value > Limit))
        Status = 1;
    else if (Value - Recommended < 1e-9)
        Status = 2;
    AddCheckRow(Text, Formula, "", Status);
}

void THTMLNote::AddWarningRow(uint16_t PictureId, const std::string& Text, const std::string& Condition)
{
    const std::string Picture = ImageTag("ErrBmp", PictureId);
    Add("<table width=\"100%\">");
    Add("<tr>");
    Add("<td width=\"55%\" rowspan=\"2\">" + MarkupToHtml(Text) + "</td>");
    Add("<td  align=center>" + Picture + "</td>");
    Add("</tr>");
    Add("<tr>");
    Add("<td  align=center>" + MarkupToHtml(Condition) + "</td>");
    Add("</tr>");
    Add("</table>");
}

void THTMLNote::AddResultRow(const std::string& Symbol, uint8_t Quantity, double Value, uint16_t LabelId,
                             const std::string& Reference)
{
    if (CheckObserver) CheckObserver->OnResultRow(Symbol, Quantity, Value, LabelId, Reference);
    Add("<table width=\"100%\">");
    Add("<tr>");
    Add("<td width=\"55%\">" + ToIso88592(LoadNoteString(LabelId)) + "</td>");
    Add("<td width=\"30%\">" + MarkupToHtml(Symbol) + " = " + MarkupToHtml(WithUnitHtml(Quantity, Value)) +
        "</td>");
    Add("<td width=\"15%\">" + Reference + "</td>");
    Add("</tr>");
    Add("</table>");
}

void THTMLNote::AddTableRow(const std::string& Label, const std::string& Symbol, const std::string& Value,
                            const std::string& UnitText, const std::string& Comment)
{
    Add("<table width=\"100%\">");
    Add("<tr>");
    Add("<td width=\"57%\">" + Label + "</td>");
    Add("<td width=\"15%\">" + Symbol + "</td>");
    Add("<td width=\"8%\" align=\"center\">" + Value + "</td>");
    Add("<td width=\"8%\">" + UnitText + "</td>");
    Add("<td>" + Comment + "</td>");
    Add("</tr>");
    Add("</table>");
}

void THTMLNote::AddDataRow(const std::string& Symbol, uint8_t Quantity, double Value, uint16_t LabelId,
                           const std::string& Comment)
{
    AddTableRow(ToIso88592(LoadNoteString(LabelId)), MarkupToHtml(Symbol + " ="),
                FormatValueOf(Quantity, Value), MarkupToHtml(UnitLabelHtmlOf(Quantity)), Comment);
}

void THTMLNote::AddDataTextRow(const std::string& Symbol, const std::string& ValueText, uint8_t Quantity,
                               uint16_t LabelId, const std::string& Comment)
{
    AddTableRow(ToIso88592(LoadNoteString(LabelId)), MarkupToHtml(Symbol), ValueText,
                MarkupToHtml(UnitLabelHtmlOf(Quantity)), Comment);
}

// The picture spans the rows of every list; one row per distance, then per non-empty list its
// minimum line "<Head>a; b; c ] = <smallest>" across both columns. The lines are put together
// piece by piece: a name may hold '%' and is never a format pattern.
void THTMLNote::AddMinimumLists(uint16_t PictureId, const std::vector<TMinimumList>& Lists)
{
    size_t Rows = 0;
    for (const TMinimumList& List : Lists)
        Rows += List.Values.size();
    const std::string Picture = ImageTag("VedoBmp", PictureId);
    Add("<table width=\"100%\" border=\"1\">");
    Add("<tr align=center>");
    Add("<td width=\"30%\" rowspan=\"" + std::to_string(std::max<size_t>(Rows, 1)) + "\">" + Picture +
        "</td>");
    bool FirstRow = true;
    for (const TMinimumList& List : Lists) {
        for (size_t I = 0; I < List.Values.size(); ++I) {
            if (!FirstRow) Add("<tr align=center>");
            FirstRow = false;
            Add("<td>" + MarkupToHtml(List.Names[I]) + " = " + WithUnitHtml(qLength, List.Values[I]) +
                "</td>");
            Add("</tr>");
        }
    }
    // No distances: the picture's row is closed on its own and no minimum is printed.
    if (Rows == 0) Add("</tr>");
    for (const TMinimumList& List : Lists) {
        if (List.Values.empty()) continue;
        std::string Line = MarkupToHtml(List.Head);
        for (size_t I = 0; I < List.Values.size(); ++I) {
            if (I > 0) Line += "; ";
            Line += MarkupToHtml(List.Names[I]);
        }
        Line += " ] = " + WithUnitHtml(qLength, *std::min_element(List.Values.begin(), List.Values.end()));
        Add("<tr>");
        Add("<td colspan=\"2\">");
        Add(Line);
        Add("</td>");
        Add("</tr>");
    }
    Add("</table>");
}

void THTMLNote::AddMinimumTable(uint16_t PictureId, const std::string& Symbol,
                                const std::vector<std::string>& Names, const std::vector<double>& Values)
{
    if (Names.size() < Values.size())
        throw std::invalid_argument("THTMLNote::AddMinimumTable: " + std::to_string(Names.size()) +
                                    " names for " + std::to_string(Values.size()) + " values");
    AddMinimumLists(PictureId, {TMinimumList{Names, Values, Symbol + " = min[ "}});
}

void THTMLNote::AddEdgeMinimumTable(uint16_t PictureId, const std::vector<std::string>& Names1,
                                    const std::vector<double>& Values1,
                                    const std::vector<std::string>& Names2,
                                    const std::vector<double>& Values2)
{
    if (Names1.size() < Values1.size() || Names2.size() < Values2.size())
        throw std::invalid_argument("THTMLNote::AddEdgeMinimumTable: fewer names than values");
    AddMinimumLists(PictureId, {TMinimumList{Names1, Values1, "e{1min} = min[ "},
                                TMinimumList{Names2, Values2, "e{2min} = min[ "}});
}

// The calculation report: THTMLNote keeps the document in memory as HTML lines, one operation
// per layout element (paragraph, heading, formula line, coloured check row, data row, picture,
// title block, table of distances with their minimum), and saves it as "Note.html" in the
// report folder. Pictures are exported as BMP files beside it.
//
// Text model: every text in memory is UTF-8. Report strings and formula literals carry HTML on
// purpose and pass unchanged; user text goes through EscapeHtml first and never through the
// mark-up. Only EndDocument encodes, once, to the page's declared ISO-8859-2.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnchorNote.h"
#include "RatioMarks.h"

// The report folder or a file in it could not be created or written; the text names it.
class ReportWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Kept for its callers: text in memory is already what the page shows, so this is the identity.
std::string ToIso88592(std::string_view Text);

// The formula mark-up (SymbolMarkup.h) as HTML: "<sub>", "<sup>", and for "@c" the entities
// &lt; &gt; &le; &ge; &infin; or the Symbol character itself. Everything else, HTML included,
// passes unchanged.
std::string MarkupToHtml(std::string_view Text);

// User text made safe for the page: & < > and " as entities.
std::string EscapeHtml(std::string_view Text);

// The bytes of the saved page: every character of ISO-8859-2 as its byte, every other one as
// a decimal entity "&#N;", an invalid UTF-8 byte as "&#65533;".
std::string EncodeIso88592(std::string_view Text);

// IsPassedRatio, the one pass rule of the program and the report, lives in RatioMarks.h.

// The ratio as the report prints it: the value in the ratio's decimals; "&infin;" for an
// infinite ratio; report string 9001 ("not computed") for NaN.
std::string RatioText(double Ratio);

// Exports picture Id of the picture library Library ("VedoBmp", "ErrBmp") as
// NotesDir / "img<Library>_<Id>.bmp" and returns "./img<Library>_<Id>.bmp". A module's picture
// is written once per folder and run, straight from the module's memory, and again only when
// the module was loaded anew or the file is missing or of another size; a picture of any other
// library is written on every use.
// Id 0 means no picture: nothing is written and the result is "". A picture the library lacks
// is written as a 1x1 white bitmap with one warning per library and id. The library is the
// loaded BitmapLib or ErrorBitmapLib for their names, else the module of that name beside the
// program. A folder or file that cannot be written throws ReportWriteError.
std::string SaveResourceBitmap(const std::string& Library, uint16_t Id);

// Where the warnings of the report writer go (a missing picture); by default standard error.
// Returns the handler it replaces.
using TReportWarningHandler = std::function<void(const std::string&)>;
TReportWarningHandler SetReportWarningHandler(TReportWarningHandler Handler);
// Hands Text to that handler (standard error without one): what a section found wrong in what
// it was given and wrote around, so that the page still reads right.
void ReportWarning(const std::string& Text);
// Forgets which missing pictures were already reported (for tests).
void ResetPictureWarnings();

// A test hook: sees every check and result row with its raw arguments before it is written.
class TCheckObserver
{
public:
    virtual ~TCheckObserver() = default;
    virtual void OnCheck(const std::string& Text, uint8_t Quantity, double Left, double Right, double Ratio,
                         bool AbsLeft, bool AbsRight);
    virtual void OnLimitCheck(const std::string& Text, double Value, double Limit, double Recommended);
    virtual void OnResultRow(const std::string& Symbol, uint8_t Quantity, double Value, uint16_t LabelId,
                             const std::string& Reference);
};

class THTMLNote
{
public:
    // Stores the picture library's name (the report skeleton passes "VedoBmp") and begins
    // the document.
    explicit THTMLNote(std::string LibraryName);
    THTMLNote(const THTMLNote&) = delete;
    THTMLNote& operator=(const THTMLNote&) = delete;

    // Resets both counters and appends the document head; Lines and Anchors are kept.
    void BeginDocument();
    // Appends the end of the page and saves Lines as NotesDir / "Note.html": the folder is
    // created when missing, the page goes to a temporary file that then replaces the old one,
    // so a failed save (ReportWriteError) leaves the old report. Lines stay as they are.
    void EndDocument();

    void AddBreak();
    void AddText(const std::string& Text);
    void AddTextRes(uint16_t Id);
    void AddBoldText(const std::string& Text);
    void AddBoldTextRes(uint16_t Id);
    void AddUnderlinedTextRes(uint16_t Id);
    void AddFormula(const std::string& Text);
    void AddFormulaRes(uint16_t Id);

    void AddChapter(const std::string& Title);
    void AddChapterRes(uint16_t Id);
    // Level 1 to 6, else std::invalid_argument and nothing appended. Inside a chapter the
    // heading gets an anchor under the chapter's.
    void AddHeading(int Level, uint16_t TextId);
    // The same with a ready text (a report string already formatted); the text passes as it is.
    void AddNumberedHeading(int Level, const std::string& Text);

    // One heading line of Text itself (formula mark-up is not converted): no number and no
    // anchor, whatever chapter is open. Level 1 to 6, else std::invalid_argument.
    void AddHeadingText(int Level, const std::string& Text);

    // Source: a path as SaveResourceBitmap gives it, or any path relative to the report
    // folder; an empty Source leaves the cell without a picture.
    void AddImage(const std::string& Source);
    // A picture of the writer's own library saved into the report folder; its reference.
    std::string SaveNoteBitmap(uint16_t Id) const;

    // The title block with the verdict picture of the largest ratio: the tick (643) when it
    // passes, the cross (644) when it fails, and for "not computed" (NaN) the incomplete
    // picture (9400): a check that could not be computed is neither passed nor failed.
    // A Verdict, when given, takes the place of the ratio's picture and adds its line under
    // the title: a check that is not complete is neither passed nor failed, whatever its
    // largest computed ratio. Without one the table is the same byte for byte.
    struct TVerdict
    {
        uint16_t PictureId = 0;
        std::string Line; // a report text, as the title is written
    };
    void AddTitleTable(const std::string& ProgramName, uint16_t TitleId, uint16_t PictureId, double MaxRatio,
                       const std::string& CodeName, const std::optional<TVerdict>& Verdict = std::nullopt);

    // Status 0 passed (green), 1 failed (red), 2 warning (yellow), 3 blue, 4 orange; any other
    // status throws std::invalid_argument. RatioText is copied unchanged.
    void AddCheckRow(const std::string& Text, const std::string& Formula, const std::string& RatioText,
                     int Status);
    void AddCheck(const std::string& Text, uint8_t Quantity, double Left, double Right, double Ratio,
                  bool AbsLeft, bool AbsRight);
    // A lower-limit check: red unless Value > Limit, yellow when Value is not above
    // Recommended, green otherwise.
    void AddLimitCheck(const std::string& Text, double Value, double Limit, double Recommended);

    // "Left sign Right" in a blue row when the relation holds, an orange one when it does not.
    // Relation 1 asks Left <= Right, 2 Left < Right, 3 Left >= Right, 4 Left > Right; the sign
    // written is the one that is true of the two values ("@>" for equal values under 2). Any
    // other relation never holds and writes no sign. Plain comparisons, no tolerance.
    void AddRelationCheck(const std::string& Label, const std::string& LeftText, const std::string& RightText,
                          double Left, double Right, uint8_t Relation);
    // "Lower sign <b>Middle</b> sign Upper" in a table of its own, blue with picture 1216 when
    // both relations hold (Lower against Middle, Middle against Upper), else orange with 1217.
    // A lower relation outside 1 to 4 writes neither sign, an upper one no upper sign.
    void AddRangeCheck(const std::string& Label, const std::string& LowerText, const std::string& MiddleText,
                       const std::string& UpperText, double Lower, double Middle, double Upper,
                       uint8_t LowerRelation, uint8_t UpperRelation);

    void AddWarningRow(uint16_t PictureId, const std::string& Text, const std::string& Condition);
    void AddResultRow(const std::string& Symbol, uint8_t Quantity, double Value, uint16_t LabelId,
                      const std::string& Reference);

    void AddTableRow(const std::string& Label, const std::string& Symbol, const std::string& Value,
                     const std::string& UnitText, const std::string& Comment);
    void AddDataRow(const std::string& Symbol, uint8_t Quantity, double Value, uint16_t LabelId,
                    const std::string& Comment);
    void AddDataTextRow(const std::string& Symbol, const std::string& ValueText, uint8_t Quantity,
                        uint16_t LabelId, const std::string& Comment);

    // Names must hold at least as many entries as Values, else std::invalid_argument and
    // nothing appended. With no values only the picture cell is written.
    void AddMinimumTable(uint16_t PictureId, const std::string& Symbol, const std::vector<std::string>& Names,
                         const std::vector<double>& Values);
    void AddEdgeMinimumTable(uint16_t PictureId, const std::vector<std::string>& Names1,
                             const std::vector<double>& Values1, const std::vector<std::string>& Names2,
                             const std::vector<double>& Values2);

    int ChapterCount = 0;
    int SectionCount = 0;
    std::string LibraryName;
    std::vector<std::string> Lines;
    std::vector<std::unique_ptr<TAnchorNote>> Anchors;
    // Not owned; null when no test listens. It changes no byte of the report.
    TCheckObserver* CheckObserver = nullptr;

private:
    void Add(std::string Line) { Lines.push_back(std::move(Line)); }
    // One list of named distances and the head of its minimum line ("e{1min} = min[ ").
    struct TMinimumList
    {
        const std::vector<std::string>& Names;
        const std::vector<double>& Values;
        std::string Head;
    };
    void AddMinimumLists(uint16_t PictureId, const std::vector<TMinimumList>& Lists);
};

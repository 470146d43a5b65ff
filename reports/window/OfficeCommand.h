// The LibreOffice command lines of the report window. Every command is a program and a plain
// argument list: nothing is ever handed to a shell, so report folders with blanks, "#", "%"
// or Polish letters need no quoting.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace reportwindow {

enum class TOfficeKind
{
    Writer,   // the report in the word processor
    Calc,     // the report in the spreadsheet
    Suite,    // the report in the office suite's own choice, the web layout of Writer/Web
    PdfExport // the report converted to "Note.pdf" beside it, headless
};

struct TOfficeCommand
{
    QString Program;
    QStringList Arguments;
    bool operator==(const TOfficeCommand&) const = default;
};

// The filter that writes a web page as PDF.
inline constexpr const char* PdfExportFilter = "writer_web_pdf_Export";

// The command for Kind on NotesDir/"Note.html", run by Soffice. The export writes into NotesDir
// and runs with its own user profile Profile (a folder; a LibreOffice the user has open keeps
// its own profile and is never touched). Filter replaces the export filter (a test forces a
// failure with a name LibreOffice does not know).
TOfficeCommand OfficeCommand(TOfficeKind Kind, const QString& NotesDir, const QString& Soffice,
                             const QString& Profile = {}, const QString& Filter = PdfExportFilter);

// The settings file of the programs: "Vedo.ini" in the program folder when it is there, else
// in the user's configuration folder.
QString SettingsFilePath();

// The office program: the "Soffice" key of SettingsFile when it is set, else "soffice" or else
// "libreoffice" found on the search path, else "" (no LibreOffice here).
QString SofficeExecutable(const QString& SettingsFile);

// Why a finished export does not count; "" when it does: the process ended normally and Pdf
// exists, is not empty, was written at or after Started and loads with at least one page.
// LibreOffice's exit code proves nothing: it is 0 for a missing input or an unknown filter.
QString CheckExportedPdf(const QString& Pdf, const QDateTime& Started, bool NormalExit);

} // namespace reportwindow

// THtmlResultsForm: the report window. It shows "Note.html" of the report folder and offers
// on its toolbar the print preview, the report in the word processor, the spreadsheet or the
// office suite, and the export to "Note.pdf", which the PDF window then shows.
#pragma once

#include <QDialog>
#include <QString>

#include "OfficeCommand.h"

class QFrame;
class QPushButton;
class QStatusBar;
class QTextBrowser;
class QToolButton;

namespace ui {
class TASLink;
}

namespace reportwindow {

// The pictures of the VedoBmp module on the tool buttons.
enum : uint16_t
{
    PrintPreviewGlyph = 9100,
    WordGlyph = 9101,
    SheetGlyph = 9102,
    OfficeGlyph = 9103,
    PdfGlyph = 9104,
    HelpGlyph = 646,
};

class THtmlResultsForm : public QDialog
{
    Q_OBJECT
public:
    // Loads NotesDir/"Note.html". When it cannot be read, one message names it, the status bar
    // says so and the office and PDF buttons stay disabled; Exit and Help still work.
    explicit THtmlResultsForm(QWidget* Parent = nullptr);

    // Whether Note.html was read.
    bool NoteLoaded() const { return FNoteLoaded; }
    // The report folder and the files the window works on.
    QString NotesFolder() const { return FNotesFolder; }
    QString NotePath() const;
    QString PdfPath() const;

    // The office program (from the settings file or the search path; "" for none). Tests
    // point it elsewhere.
    QString Soffice;
    // The export filter and the export's time limit.
    QString ExportFilter = PdfExportFilter;
    int ExportTimeoutMs = 120000;

    QFrame* MainPanel = nullptr;
    ui::TASLink* LinkLabel = nullptr;
    QToolButton* PrintPrieviewSpeedButton = nullptr;
    QToolButton* ToWordSpeedButton = nullptr;
    QToolButton* ToExcelSpeedButton = nullptr;
    QToolButton* ToOpenOfficeSpeedButton = nullptr;
    QToolButton* ToPDFSpeedButton = nullptr;
    QPushButton* ExitBitBtn = nullptr;
    QPushButton* HelpBitBtn = nullptr;
    QTextBrowser* WebBrowser = nullptr;
    QStatusBar* MainStatusBar = nullptr;

public slots:
    void PrintPrieviewSpeedButtonClick();
    void ToWordSpeedButtonClick();
    void ToExcelSpeedButtonClick();
    void ToOpenOfficeSpeedButtonClick();
    void ToPDFSpeedButtonClick();
    void HelpBitBtnClick();

private:
    void LoadNote();
    // Starts the office program detached with the command of Kind; on failure message
    // MessageId and nothing else.
    void StartOffice(TOfficeKind Kind, uint16_t MessageId);
    void ExportPdf();
    void Fail(uint16_t MessageId, const QString& Detail, const QString& StatusText);

    QString FNotesFolder;
    bool FNoteLoaded = false;
};

} // namespace reportwindow

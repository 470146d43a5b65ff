// The report window on a report written by the report writer: letters, symbols, colours and
// pictures as the engineer sees them, the toolbar, the office commands and a missing report.
#include <QPrintPreviewDialog>
#include <QStandardPaths>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include "HtmlHelp.h"
#include "HtmlResultsForm.h"
#include "OfficeCommand.h"
#include "WindowFixture.h"

using namespace reportwindow;
using windowtest::TWindowFixture;

namespace {

class ReportWindow : public TWindowFixture
{
};

TEST_F(ReportWindow, ShowsPolishLettersSymbolsColouredRowsAndPictures)
{
    WriteNote();
    THtmlResultsForm Form;
    ASSERT_TRUE(Form.NoteLoaded());
    EXPECT_TRUE(Fake.Boxes.empty());

    // The page is ISO-8859-2 bytes; "ś" and "ą" are its bytes 0xB6 and 0xB1, tau an entity.
    const QString Text = Form.WebBrowser->toPlainText();
    EXPECT_TRUE(Text.contains(QStringLiteral("Siła ściągająca"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QChar(0x03C4))) << "tau";

    // The status picture of the red row is found beside the report.
    const QVariant Picture =
        Form.WebBrowser->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("./imgVedoBmp_389.bmp")));
    ASSERT_TRUE(Picture.isValid());
    // The browser hands back the file's bytes or the decoded picture; either is the 8x8 one
    // of the picture library.
    QImage Image = Picture.value<QImage>();
    if (Image.isNull())
        Image = Picture.value<QPixmap>().toImage();
    if (Image.isNull())
        Image = QImage::fromData(Picture.toByteArray());
    ASSERT_FALSE(Image.isNull());
    EXPECT_EQ(Image.size(), QSize(8, 8));
    EXPECT_EQ(Image.pixelColor(4, 4), QColor(0x20, 0x40, 0xC0));

    // The failed row's red (#ff3e3e, the report writer's colour for status 1) is on screen.
    Form.show();
    const QImage Shot = Form.WebBrowser->viewport()->grab().toImage();
    int Red = 0;
    for (int Y = 0; Y < Shot.height(); ++Y)
        for (int X = 0; X < Shot.width(); ++X)
            if (Shot.pixelColor(X, Y) == QColor(0xFF, 0x3E, 0x3E))
                ++Red;
    // A row of the full width and at least one text line high.
    EXPECT_GT(Red, Shot.width() / 2 * 10);
    EXPECT_EQ(Form.MainStatusBar->currentMessage(), QDir::toNativeSeparators(NoteHtml()));
}

TEST_F(ReportWindow, LayoutCaptionsAndHintsComeFromTheDialogStrings)
{
    WriteNote();
    THtmlResultsForm Form;
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("Calculation report"));
    EXPECT_EQ(Form.ExitBitBtn->text(), QStringLiteral("Close"));
    EXPECT_EQ(Form.size(), QSize(960, 645));
    EXPECT_EQ(Form.minimumWidth(), 680);
    EXPECT_EQ(Form.MainPanel->height(), 33);
    const struct
    {
        QAbstractButton* Button;
        const char* Hint;
    } Buttons[] = {
        {Form.PrintPrieviewSpeedButton, "Print preview"},
        {Form.ToWordSpeedButton, "Open the report in the word processor"},
        {Form.ToExcelSpeedButton, "Open the report in the spreadsheet"},
        {Form.ToOpenOfficeSpeedButton, "Open the report in the office suite"},
        {Form.ToPDFSpeedButton, "Save the report as PDF and show it"},
        {Form.HelpBitBtn, "Help"},
    };
    for (const auto& Case : Buttons)
    {
        EXPECT_EQ(Case.Button->toolTip(), QString::fromUtf8(Case.Hint));
        EXPECT_EQ(Case.Button->size(), QSize(29, 29)) << Case.Hint;
        // Every button has a drawn glyph from the picture module.
        EXPECT_FALSE(Case.Button->icon().isNull()) << Case.Hint;
        EXPECT_TRUE(Case.Button->isEnabled()) << Case.Hint;
    }
}

TEST_F(ReportWindow, MissingReportNamesTheFileAndDisablesTheCommands)
{
    // Both a missing Note.html and a report folder that does not exist.
    for (const bool FolderExists : {true, false})
    {
        if (!FolderExists)
            NotesDir = NotesDir / "gone";
        Fake.Boxes.clear();
        Fake.HelpCalls.clear();
        ui::HelpFile = QStringLiteral("/help/index.html");
        THtmlResultsForm Form;
        EXPECT_FALSE(Form.NoteLoaded());
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_EQ(Fake.Boxes[0].Text,
                  QStringLiteral("The report %1 cannot be read.").arg(QDir::toNativeSeparators(Form.NotePath())));
        EXPECT_TRUE(Form.MainStatusBar->currentMessage().contains(Form.NotePath()));
        for (QToolButton* Button :
             {Form.ToWordSpeedButton, Form.ToExcelSpeedButton, Form.ToOpenOfficeSpeedButton, Form.ToPDFSpeedButton})
            EXPECT_FALSE(Button->isEnabled()) << Button->objectName().toStdString();
        // Help and Exit still work.
        Form.HelpBitBtn->click();
        ASSERT_EQ(Fake.HelpCalls.size(), 1u);
        EXPECT_EQ(Fake.HelpCalls[0].Context, 151);
        EXPECT_EQ(Fake.HelpCalls[0].Command, ui::HH_HELP_CONTEXT);
        EXPECT_EQ(Fake.HelpCalls[0].File, QStringLiteral("/help/index.html"));
        Form.show();
        Form.ExitBitBtn->click();
        EXPECT_EQ(Form.result(), QDialog::Rejected);
        EXPECT_FALSE(Form.isVisible());
    }
}

// The three office buttons: the command started, and the message of each when there is no
// office program or it does not start.
TEST_F(ReportWindow, OfficeButtonsStartTheirCommandOrShowTheirMessage)
{
    WriteNote();
    const QString Note = QDir(Folder).filePath(QStringLiteral("Note.html"));
    const struct
    {
        QToolButton* THtmlResultsForm::*Button;
        QStringList Arguments;
        const char* Message;
    } Cases[] = {
        {&THtmlResultsForm::ToWordSpeedButton, {"--writer", Note}, "The report cannot be opened in the word processor."},
        {&THtmlResultsForm::ToExcelSpeedButton,
         {"--calc", "--infilter=HTML (StarCalc)", Note},
         "The report cannot be opened in the spreadsheet."},
        {&THtmlResultsForm::ToOpenOfficeSpeedButton, {Note}, "The office suite command cannot be carried out."},
    };
    for (const auto& Case : Cases)
    {
        THtmlResultsForm Form;
        QToolButton* Button = Form.*Case.Button;
        const QString Name = Button->objectName();

        Fake.Boxes.clear();
        Fake.Starts.clear();
        Fake.StartAnswer = true;
        Form.Soffice = QStringLiteral("/opt/office/soffice");
        Button->click();
        ASSERT_EQ(Fake.Starts.size(), 1u) << Name.toStdString();
        EXPECT_EQ(Fake.Starts[0].Program, QStringLiteral("/opt/office/soffice"));
        EXPECT_EQ(Fake.Starts[0].Arguments, Case.Arguments) << Name.toStdString();
        EXPECT_TRUE(Fake.Boxes.empty());

        // The start fails: the message, the application's name as caption, nothing else.
        Fake.StartAnswer = false;
        Button->click();
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_EQ(Fake.Boxes[0].Caption, QStringLiteral("Vedo"));
        EXPECT_TRUE(Fake.Boxes[0].Text.startsWith(QString::fromUtf8(Case.Message))) << Fake.Boxes[0].Text.toStdString();

        // No office program at all: the same message, and nothing started.
        Fake.Boxes.clear();
        Fake.Starts.clear();
        Form.Soffice.clear();
        Button->click();
        EXPECT_TRUE(Fake.Starts.empty());
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_EQ(Fake.Boxes[0].Text,
                  QString::fromUtf8(Case.Message) + QStringLiteral("\nLibreOffice (soffice) was not found."));
        EXPECT_TRUE(Form.isEnabled());
    }
}

TEST_F(ReportWindow, PrintPreviewPaintsTheReport)
{
    WriteNote();
    THtmlResultsForm Form;
    bool Previewed = false;
    Fake.ExecScript = [&](QDialog& Dialog) {
        Previewed = qobject_cast<QPrintPreviewDialog*>(&Dialog) != nullptr;
        return int(QDialog::Rejected);
    };
    Form.PrintPrieviewSpeedButton->click();
    EXPECT_EQ(Fake.ExecCount, 1);
    EXPECT_TRUE(Previewed);
    EXPECT_TRUE(Fake.Boxes.empty());
}

// The commands as exact argument lists, for a folder whose name needs quoting in a shell:
// nothing is quoted or URL-encoded but the profile, which LibreOffice takes as a URL.
TEST(OfficeCommandTable, PlainPathsAndTheExportsPrivateProfile)
{
    const QString Dir = QStringLiteral("/home/inż/Raport #1 50%");
    const QString Note = QStringLiteral("/home/inż/Raport #1 50%/Note.html");
    const QString Soffice = QStringLiteral("/usr/bin/soffice");
    const struct
    {
        TOfficeKind Kind;
        QString Filter;
        QStringList Arguments;
    } Cases[] = {
        {TOfficeKind::Writer, PdfExportFilter, {"--writer", Note}},
        {TOfficeKind::Calc, PdfExportFilter, {"--calc", "--infilter=HTML (StarCalc)", Note}},
        {TOfficeKind::Suite, PdfExportFilter, {Note}},
        // QUrl::fromLocalFile: "file://" and the path with its blank, "#", "%" and "ż" encoded.
        {TOfficeKind::PdfExport,
         PdfExportFilter,
         {"-env:UserInstallation=file:///tmp/vedo%20profile%20%C5%BC", "--headless", "--writer", "--convert-to",
          "pdf:writer_web_pdf_Export", Note, "--outdir", Dir}},
        {TOfficeKind::PdfExport,
         "no_such_filter",
         {"-env:UserInstallation=file:///tmp/vedo%20profile%20%C5%BC", "--headless", "--writer", "--convert-to",
          "pdf:no_such_filter", Note, "--outdir", Dir}},
    };
    for (const auto& Case : Cases)
    {
        // A trailing separator on the folder changes nothing.
        for (const QString& Folder : {Dir, Dir + QLatin1Char('/')})
        {
            const TOfficeCommand Command =
                OfficeCommand(Case.Kind, Folder, Soffice, QStringLiteral("/tmp/vedo profile ż"), Case.Filter);
            EXPECT_EQ(Command.Program, Soffice);
            EXPECT_EQ(Command.Arguments, Case.Arguments) << Command.Arguments.join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST(OfficeCommandTable, TheSettingNamesTheOfficeProgram)
{
    QTemporaryDir Dir;
    const QString Ini = QDir(Dir.path()).filePath(QStringLiteral("Vedo.ini"));
    windowtest::WriteBytes(Ini, "[General]\nSoffice=/opt/lo 7/program/soffice\n");
    EXPECT_EQ(SofficeExecutable(Ini), QStringLiteral("/opt/lo 7/program/soffice"));
    // Without the key (or the file) the search path decides.
    windowtest::WriteBytes(Ini, "[General]\nOther=1\n");
    QString Found = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (Found.isEmpty())
        Found = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    EXPECT_EQ(SofficeExecutable(Ini), Found);
    EXPECT_EQ(SofficeExecutable(QDir(Dir.path()).filePath(QStringLiteral("none.ini"))), Found);
}

} // namespace

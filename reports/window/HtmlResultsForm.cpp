#include "HtmlResultsForm.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "ASLink.h"
#include "BuildSettings.h"
#include "DialogStrings.h"
#include "Global.h"
#include "HtmlHelp.h"
#include "PDFForm.h"
#include "PdfExport.h"
#include "Services.h"
#include "WindowStrings.h"

namespace reportwindow {

namespace {

QToolButton* ToolButton(QWidget* Parent, const char* Name, uint16_t Glyph, uint16_t Hint, const char* Fallback)
{
    auto* Button = new QToolButton(Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setFixedSize(29, 29);
    Button->setAutoRaise(true);
    const QPixmap Picture = ui::LoadBitmap(BitmapLib.get(), Glyph);
    if (!Picture.isNull())
    {
        Button->setIcon(Picture);
        Button->setIconSize(Picture.size().boundedTo(QSize(23, 23)));
    }
    else
        Button->setText(QString::fromLatin1(Fallback));
    Button->setToolTip(ui::LoadDialogString(Hint));
    return Button;
}

} // namespace

THtmlResultsForm::THtmlResultsForm(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint)
{
    setWindowTitle(ui::LoadDialogString(138));
    Soffice = SofficeExecutable(SettingsFilePath());

    MainPanel = new QFrame(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    MainPanel->setFixedHeight(33);
    MainPanel->setFrameShape(QFrame::StyledPanel);

    LinkLabel = new ui::TASLink(MainPanel);
    LinkLabel->setObjectName(QStringLiteral("LinkLabel"));
    LinkLabel->SetURLType(ui::utHttp);
    LinkLabel->SetShadowSize(0);
    LinkLabel->SetFontColor(Qt::blue);
    QFont LinkFont = LinkLabel->font();
    LinkFont.setUnderline(true);
    LinkLabel->setFont(LinkFont);
    ui::ShowMakerLink(*LinkLabel, ui::MakerWebAddress());

    PrintPrieviewSpeedButton = ToolButton(MainPanel, "PrintPrieviewSpeedButton", PrintPreviewGlyph, 139, "P");
    ToWordSpeedButton = ToolButton(MainPanel, "ToWordSpeedButton", WordGlyph, 140, "W");
    ToExcelSpeedButton = ToolButton(MainPanel, "ToExcelSpeedButton", SheetGlyph, 141, "C");
    ToOpenOfficeSpeedButton = ToolButton(MainPanel, "ToOpenOfficeSpeedButton", OfficeGlyph, 142, "O");
    ToPDFSpeedButton = ToolButton(MainPanel, "ToPDFSpeedButton", PdfGlyph, 143, "PDF");

    ExitBitBtn = new QPushButton(ui::LoadDialogString(129), MainPanel);
    ExitBitBtn->setObjectName(QStringLiteral("ExitBitBtn"));
    ExitBitBtn->setFixedHeight(29);
    HelpBitBtn = new QPushButton(MainPanel);
    HelpBitBtn->setObjectName(QStringLiteral("HelpBitBtn"));
    ui::AddHelpKey(*this, *HelpBitBtn);
    HelpBitBtn->setFixedSize(29, 29);
    HelpBitBtn->setToolTip(ui::LoadDialogString(35));
    const QPixmap HelpPicture = ui::LoadBitmap(BitmapLib.get(), HelpGlyph);
    if (!HelpPicture.isNull())
    {
        HelpBitBtn->setIcon(HelpPicture);
        HelpBitBtn->setIconSize(HelpPicture.size().boundedTo(QSize(23, 23)));
    }
    else
        HelpBitBtn->setText(QStringLiteral("?"));

    auto* Top = new QHBoxLayout(MainPanel);
    Top->setContentsMargins(4, 2, 4, 2);
    Top->setSpacing(2);
    Top->addWidget(LinkLabel, 0, Qt::AlignVCenter);
    Top->addSpacing(8);
    for (QToolButton* Button :
         {PrintPrieviewSpeedButton, ToWordSpeedButton, ToExcelSpeedButton, ToOpenOfficeSpeedButton, ToPDFSpeedButton})
        Top->addWidget(Button);
    Top->addStretch(1);
    Top->addWidget(ExitBitBtn);
    Top->addWidget(HelpBitBtn);

    WebBrowser = new QTextBrowser(this);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setOpenLinks(false);
    MainStatusBar = new QStatusBar(this);
    MainStatusBar->setObjectName(QStringLiteral("MainStatusBar"));
    MainStatusBar->setSizeGripEnabled(false);

    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->setSpacing(0);
    Main->addWidget(MainPanel);
    Main->addWidget(WebBrowser, 1);
    Main->addWidget(MainStatusBar);

    setMinimumWidth(680);
    resize(960, 645);
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
    {
        QRect Frame(QPoint(0, 0), size());
        Frame.moveCenter(Screen->availableGeometry().center());
        move(Frame.topLeft());
    }

    const auto Guard = [this](void (THtmlResultsForm::*Handler)()) {
        return [this, Handler] { ui::Guarded(this, [this, Handler] { (this->*Handler)(); }); };
    };
    connect(PrintPrieviewSpeedButton, &QToolButton::clicked, this, Guard(&THtmlResultsForm::PrintPrieviewSpeedButtonClick));
    connect(ToWordSpeedButton, &QToolButton::clicked, this, Guard(&THtmlResultsForm::ToWordSpeedButtonClick));
    connect(ToExcelSpeedButton, &QToolButton::clicked, this, Guard(&THtmlResultsForm::ToExcelSpeedButtonClick));
    connect(ToOpenOfficeSpeedButton, &QToolButton::clicked, this, Guard(&THtmlResultsForm::ToOpenOfficeSpeedButtonClick));
    connect(ToPDFSpeedButton, &QToolButton::clicked, this, Guard(&THtmlResultsForm::ToPDFSpeedButtonClick));
    connect(HelpBitBtn, &QPushButton::clicked, this, Guard(&THtmlResultsForm::HelpBitBtnClick));
    connect(ExitBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    ui::Guarded(this, [this] { LoadNote(); });
}

QString THtmlResultsForm::NotePath() const
{
    return QDir(FNotesFolder).filePath(QStringLiteral("Note.html"));
}

QString THtmlResultsForm::PdfPath() const
{
    return QDir(FNotesFolder).filePath(QStringLiteral("Note.pdf"));
}

void THtmlResultsForm::LoadNote()
{
    FNotesFolder = QDir::cleanPath(QFile::decodeName(NotesDir.c_str()));
    FNoteLoaded = false;
    for (QToolButton* Button : {ToWordSpeedButton, ToExcelSpeedButton, ToOpenOfficeSpeedButton, ToPDFSpeedButton})
        Button->setEnabled(false);

    const QString Path = NotePath();
    QFile File(Path);
    if (NotesDir.empty() || !File.open(QIODevice::ReadOnly))
    {
        const QString Text = DialogText(sReportUnreadable, {QDir::toNativeSeparators(Path)});
        MainStatusBar->showMessage(Text);
        ui::CurrentServices().Information(this, ui::ApplicationCaption(), Text);
        return;
    }
    // The report is written in ISO-8859-2; the page's meta line alone is not enough for the
    // browser, so the bytes are decoded here.
    QStringDecoder Decoder("ISO-8859-2");
    const QString Html = Decoder(File.readAll());
    // The pictures of the report ("./imgVedoBmp_389.bmp", the drawing) lie beside it.
    WebBrowser->document()->setBaseUrl(QUrl::fromLocalFile(FNotesFolder + QLatin1Char('/')));
    WebBrowser->setSearchPaths({FNotesFolder});
    WebBrowser->setHtml(Html);
    FNoteLoaded = true;
    for (QToolButton* Button : {ToWordSpeedButton, ToExcelSpeedButton, ToOpenOfficeSpeedButton, ToPDFSpeedButton})
        Button->setEnabled(true);
    MainStatusBar->showMessage(QDir::toNativeSeparators(Path));
}

void THtmlResultsForm::Fail(uint16_t MessageId, const QString& Detail, const QString& StatusText)
{
    QString Text = ui::LoadDialogString(MessageId);
    if (!Detail.isEmpty())
        Text = Text.isEmpty() ? Detail : Text + QLatin1Char('\n') + Detail;
    MainStatusBar->showMessage(StatusText.isEmpty() ? Detail : StatusText);
    ui::CurrentServices().Information(this, ui::ApplicationCaption(), Text);
}

void THtmlResultsForm::PrintPrieviewSpeedButtonClick()
{
    // The preview's own Print button asks for the printer.
    QPrintPreviewDialog Preview(this);
    connect(&Preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* Printer) { WebBrowser->document()->print(Printer); });
    ui::CurrentServices().Exec(Preview);
}

void THtmlResultsForm::StartOffice(TOfficeKind Kind, uint16_t MessageId)
{
    if (Soffice.isEmpty())
    {
        Fail(MessageId, DialogText(sNoSoffice), {});
        return;
    }
    const TOfficeCommand Command = OfficeCommand(Kind, FNotesFolder, Soffice);
    if (!ui::CurrentServices().StartDetached(Command.Program, Command.Arguments))
        Fail(MessageId, QDir::toNativeSeparators(Command.Program), {});
}

void THtmlResultsForm::ToWordSpeedButtonClick()
{
    StartOffice(TOfficeKind::Writer, 166);
}

void THtmlResultsForm::ToExcelSpeedButtonClick()
{
    StartOffice(TOfficeKind::Calc, 167);
}

void THtmlResultsForm::ToOpenOfficeSpeedButtonClick()
{
    StartOffice(TOfficeKind::Suite, 168);
}

void THtmlResultsForm::ToPDFSpeedButtonClick()
{
    ExportPdf();
}

void THtmlResultsForm::ExportPdf()
{
    // An old Note.pdf must never pass for the new one.
    const QString Pdf = PdfPath();
    if (QFile::exists(Pdf) && !QFile::remove(Pdf))
    {
        Fail(168, DialogText(sStaleUndeletable, {QDir::toNativeSeparators(Pdf)}), {});
        return;
    }
    if (Soffice.isEmpty())
    {
        Fail(168, DialogText(sNoSoffice), {});
        return;
    }
    // A profile of its own for this call: a LibreOffice the user has open keeps running.
    QTemporaryDir Profile;
    if (!Profile.isValid())
    {
        Fail(168, Profile.errorString(), {});
        return;
    }
    const TOfficeCommand Command = OfficeCommand(TOfficeKind::PdfExport, FNotesFolder, Soffice, Profile.path(), ExportFilter);
    const TExportOutcome Outcome = RunPdfExport(this, Command, Pdf, ExportTimeoutMs);
    if (!Outcome.Ok)
    {
        // Whatever a failed run left is not a report.
        QFile::remove(Pdf);
        Fail(168, Outcome.Reason, Outcome.ErrorLine.isEmpty() ? Outcome.Reason : Outcome.ErrorLine);
        return;
    }
    MainStatusBar->showMessage(QDir::toNativeSeparators(Pdf));
    TPDFForm Form(this);
    Form.HelpContextId = 152;
    if (Form.LoadPdf(Pdf))
        ui::CurrentServices().Exec(Form);
}

void THtmlResultsForm::HelpBitBtnClick()
{
    ui::ShowHtmlHelp(this, ui::HelpFile, ui::HH_HELP_CONTEXT, 151);
}

} // namespace reportwindow

// The PDF window and the export's judgement, with a stand-in office program: a PDF is shown
// only when this run wrote a loadable one, a stale file never is, and Cancel or the time limit
// end the command's own process group and nothing else.
#include <QApplication>
#include <QElapsedTimer>
#include <QPdfDocument>
#include <QPdfView>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#include "HtmlResultsForm.h"
#include "PDFForm.h"
#include "WindowFixture.h"

using namespace reportwindow;
using windowtest::TWindowFixture;

namespace {

class PdfWindow : public TWindowFixture
{
};

TEST_F(PdfWindow, LoadsAPdfAndRejectsWhatIsNone)
{
    const QString Good = QDir(Folder).filePath(QStringLiteral("good.pdf"));
    windowtest::WritePdf(Good);
    const QString Random = QDir(Folder).filePath(QStringLiteral("random.pdf"));
    QByteArray Noise;
    for (int I = 0; I < 4096; ++I)
        Noise.append(char((I * 7919 + 13) % 251));
    windowtest::WriteBytes(Random, Noise);
    const QString Missing = QDir(Folder).filePath(QStringLiteral("missing.pdf"));

    const struct
    {
        QString Path;
        bool Loads;
        const char* Reason;
    } Cases[] = {
        {Good, true, ""},
        {Missing, false, "the file does not exist"},
        {Random, false, "it is not a valid PDF file"},
    };
    for (const auto& Case : Cases)
    {
        Fake.Boxes.clear();
        TPDFForm Form;
        EXPECT_EQ(Form.LoadPdf(Case.Path), Case.Loads);
        if (Case.Loads)
        {
            EXPECT_TRUE(Fake.Boxes.empty());
            EXPECT_EQ(Form.Document->pageCount(), 1);
            continue;
        }
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_EQ(Fake.Boxes[0].Text, QStringLiteral("The PDF file %1 cannot be opened: %2.")
                                          .arg(QDir::toNativeSeparators(Case.Path), QString::fromUtf8(Case.Reason)));
        EXPECT_EQ(Form.Document->pageCount(), 0);
    }
}

TEST_F(PdfWindow, IsASizeableViewerWithoutOk)
{
    TPDFForm Form;
    Form.HelpContextId = 185;
    ui::HelpFile = QStringLiteral("/help/index.html");
    Form.show();
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("PDF"));
    EXPECT_EQ(Form.size(), QSize(950, 790));
    EXPECT_FALSE(Form.OKBitBtn->isVisible());
    EXPECT_EQ(Form.CancelBitBtn->text(), QStringLiteral("Close")); // a viewer closes, it cancels nothing
    EXPECT_TRUE(Form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Form.windowFlags() & Qt::WindowMinimizeButtonHint);
    Form.resize(700, 500);
    EXPECT_EQ(Form.size(), QSize(700, 500));
    EXPECT_EQ(Form.AcroPDF->pageMode(), QPdfView::PageMode::MultiPage);
    EXPECT_EQ(Form.AcroPDF->zoomMode(), QPdfView::ZoomMode::FitToWidth);
    Form.HelpBitBtn->click();
    ASSERT_EQ(Fake.HelpCalls.size(), 1u);
    EXPECT_EQ(Fake.HelpCalls[0].Context, 185);
}

class PdfExport : public TWindowFixture
{
protected:
    // Clicks the PDF button; the PDF window, when one opens, reports its help context and pages.
    void Export(THtmlResultsForm& Form)
    {
        Fake.ExecScript = [this](QDialog& Dialog) {
            if (auto* Pdf = qobject_cast<TPDFForm*>(&Dialog))
            {
                ShownContext = Pdf->HelpContextId;
                ShownPages = Pdf->Document->pageCount();
                ShownOwner = Pdf->parentWidget();
            }
            return int(QDialog::Rejected);
        };
        Form.ToPDFSpeedButton->click();
    }
    int ShownContext = 0;
    int ShownPages = 0;
    QWidget* ShownOwner = nullptr;
};

TEST_F(PdfExport, AFreshLoadablePdfIsShownInThePdfWindow)
{
    WriteNote();
    const QString Valid = QDir(Root.path()).filePath(QStringLiteral("valid.pdf"));
    windowtest::WritePdf(Valid);
    windowtest::WriteBytes(NotePdf(), "stale");
    THtmlResultsForm Form;
    // The stand-in copies a real PDF into the folder given after --outdir (the last argument).
    Form.Soffice = FakeOffice(QStringLiteral("office"), "for a; do out=$a; done\ncp '" + Valid.toUtf8() + "' \"$out/Note.pdf\"\n");
    Export(Form);
    EXPECT_TRUE(Fake.Boxes.empty()) << (Fake.Boxes.empty() ? "" : Fake.Boxes[0].Text.toStdString());
    EXPECT_EQ(Fake.ExecCount, 1);
    EXPECT_EQ(ShownContext, 152);
    EXPECT_EQ(ShownPages, 1);
    EXPECT_EQ(ShownOwner, &Form);
}

// Every way the export can fail: message 168 naming the file, the stale PDF gone, no PDF
// window, and the office program's last error line in the status bar when it wrote one.
TEST_F(PdfExport, AFailedRunNeverShowsAStalePdf)
{
    const struct
    {
        const char* Name;
        QByteArray Script;
        QString Status;
    } Cases[] = {
        // Exit code 0 and no file, as LibreOffice does for a missing input or a bad filter.
        {"nothing written", "echo 'Error: source file could not be loaded' >&2\nexit 0\n",
         "Error: source file could not be loaded"},
        {"empty file", "for a; do out=$a; done\n: > \"$out/Note.pdf\"\n", ""},
        {"not a pdf", "for a; do out=$a; done\necho garbage > \"$out/Note.pdf\"\n", ""},
        {"killed", "kill -9 $$\n", ""},
    };
    WriteNote();
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Fake.Boxes.clear();
        Fake.ExecCount = 0;
        windowtest::WriteBytes(NotePdf(), "%PDF-1.4 stale");
        THtmlResultsForm Form;
        Form.Soffice = FakeOffice(QStringLiteral("office"), Case.Script);
        Export(Form);
        EXPECT_EQ(Fake.ExecCount, 0);
        EXPECT_FALSE(QFile::exists(NotePdf()));
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        const QString Reason =
            QStringLiteral("LibreOffice did not write a valid file %1.").arg(QDir::toNativeSeparators(NotePdf()));
        EXPECT_EQ(Fake.Boxes[0].Text, QStringLiteral("The office suite command cannot be carried out.\n") + Reason);
        EXPECT_EQ(Form.MainStatusBar->currentMessage(), Case.Status.isEmpty() ? Reason : Case.Status);
    }
}

TEST_F(PdfExport, WithoutAnOfficeProgramNothingRuns)
{
    WriteNote();
    windowtest::WriteBytes(NotePdf(), "stale");
    THtmlResultsForm Form;
    Form.Soffice.clear();
    Export(Form);
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Text,
              QStringLiteral("The office suite command cannot be carried out.\nLibreOffice (soffice) was not found."));
    EXPECT_FALSE(QFile::exists(NotePdf()));
    EXPECT_EQ(Fake.ExecCount, 0);
}

bool Alive(pid_t Pid)
{
    // A zombie waiting for a parent that does not reap is gone as well.
    QFile Stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!Stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray Line = Stat.readAll();
    const qsizetype Close = Line.lastIndexOf(')');
    return Close > 0 && Line.size() > Close + 2 && Line[Close + 2] != 'Z';
}

// Cancel and the time limit end the command with the helper it started, quickly, and leave
// any other process alone.
TEST_F(PdfExport, CancelAndTimeLimitEndOnlyTheCommandsGroup)
{
    WriteNote();
    for (const bool Cancel : {true, false})
    {
        SCOPED_TRACE(Cancel ? "cancel" : "time limit");
        Fake.Boxes.clear();
        const QString ChildFile = QDir(Root.path()).filePath(QStringLiteral("child.pid"));
        QFile::remove(ChildFile);
        QProcess Bystander;
        Bystander.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        ASSERT_TRUE(Bystander.waitForStarted());

        THtmlResultsForm Form;
        Form.Soffice = FakeOffice(QStringLiteral("slow"), "sleep 60 &\necho $! > '" + ChildFile.toUtf8() + "'\nwait\n");
        Form.ExportTimeoutMs = Cancel ? 60000 : 700;
        if (Cancel)
            QTimer::singleShot(700, [] {
                for (QWidget* Top : QApplication::topLevelWidgets())
                    if (auto* Progress = qobject_cast<QProgressDialog*>(Top); Progress && Progress->isVisible())
                        if (auto* Button = Progress->findChild<QPushButton*>())
                            Button->click();
            });
        QElapsedTimer Clock;
        Clock.start();
        Export(Form);
        EXPECT_LT(Clock.elapsed(), 8000);

        QFile Child(ChildFile);
        ASSERT_TRUE(Child.open(QIODevice::ReadOnly));
        const pid_t ChildPid = Child.readAll().trimmed().toInt();
        ASSERT_GT(ChildPid, 0);
        EXPECT_FALSE(Alive(ChildPid));
        EXPECT_EQ(Bystander.state(), QProcess::Running);
        EXPECT_TRUE(Alive(static_cast<pid_t>(Bystander.processId())));
        Bystander.kill();
        Bystander.waitForFinished();

        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_EQ(Fake.Boxes[0].Text, QStringLiteral("The office suite command cannot be carried out.\n") +
                                          (Cancel ? QStringLiteral("The PDF export was cancelled.")
                                                  : QStringLiteral("The PDF export was stopped after 0.7 s.")));
        EXPECT_EQ(Fake.ExecCount, 0);
        EXPECT_FALSE(QFile::exists(NotePdf()));
    }
}

} // namespace

// The licence the help menu opens is set at build time from the text in the source tree: it
// must load in the PDF window and carry that text, Polish letters included.
TEST_F(PdfWindow, TheShippedLicenceLoadsWithItsText)
{
    const QString Licence = QCoreApplication::applicationDirPath() + QStringLiteral("/License.pdf");
    TPDFForm Form;
    ASSERT_TRUE(Form.LoadPdf(Licence)) << Licence.toStdString();
    ASSERT_GE(Form.Document->pageCount(), 1);
    const QString Text = Form.Document->getAllText(0).text();
    EXPECT_TRUE(Text.contains(QStringLiteral("umowa licencyjna"))) << Text.left(200).toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("odpowiadają"))) << Text.left(400).toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("EN 1993-1-8")));
    EXPECT_TRUE(Fake.Boxes.empty());
}

// The PDF export through the real LibreOffice. It runs wherever soffice is installed and fails
// when the export does; only a machine without soffice skips it.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#include <QPdfDocument>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>

#include "HtmlResultsForm.h"
#include "PDFForm.h"
#include "WindowFixture.h"

using namespace reportwindow;
using windowtest::TWindowFixture;

namespace {

class OfficeExport : public TWindowFixture
{
protected:
    void SetUp() override
    {
        TWindowFixture::SetUp();
        Soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (Soffice.isEmpty())
            GTEST_SKIP() << "soffice is not installed: the LibreOffice export is not tested here";
        WriteNote();
    }

    void Export(THtmlResultsForm& Form)
    {
        Form.Soffice = Soffice;
        Fake.ExecScript = [this](QDialog& Dialog) {
            if (auto* Pdf = qobject_cast<TPDFForm*>(&Dialog))
            {
                ShownContext = Pdf->HelpContextId;
                ShownPages = Pdf->Document->pageCount();
            }
            return int(QDialog::Rejected);
        };
        Form.ToPDFSpeedButton->click();
    }

    QString Soffice;
    int ShownContext = 0;
    int ShownPages = 0;
};

TEST_F(OfficeExport, WritesAPdfThatThePdfWindowShows)
{
    windowtest::WriteBytes(NotePdf(), "stale");
    THtmlResultsForm Form;
    ASSERT_TRUE(Form.NoteLoaded());
    Export(Form);
    EXPECT_TRUE(Fake.Boxes.empty()) << (Fake.Boxes.empty() ? "" : Fake.Boxes[0].Text.toStdString()) << " / "
                                    << Form.MainStatusBar->currentMessage().toStdString();
    EXPECT_EQ(Fake.ExecCount, 1);
    EXPECT_EQ(ShownContext, 152);
    EXPECT_GE(ShownPages, 1);
    QPdfDocument Document;
    ASSERT_EQ(Document.load(NotePdf()), QPdfDocument::Error::None);
    // The report's text made it into the PDF, Polish letters included.
    EXPECT_TRUE(Document.getAllText(0).text().contains(QStringLiteral("ściągająca")))
        << Document.getAllText(0).text().toStdString();
}

// An office session the user has open, with its own profile, outlives the export.
TEST_F(OfficeExport, TheUsersOfficeSessionKeepsRunning)
{
    QTemporaryDir UserProfile;
    ASSERT_TRUE(UserProfile.isValid());
    QProcess User;
    User.setProgram(Soffice);
    User.setArguments({QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(UserProfile.path()).toString(),
                       QStringLiteral("--headless"), QStringLiteral("--norestore")});
    User.setChildProcessModifier([] { ::setpgid(0, 0); });
    User.start();
    ASSERT_TRUE(User.waitForStarted());
    const auto UserGroup = static_cast<pid_t>(User.processId());
    // Time to start up, so the export meets a running session.
    QThread::msleep(2000);
    ASSERT_EQ(::kill(-UserGroup, 0), 0);

    THtmlResultsForm Form;
    Export(Form);
    EXPECT_TRUE(Fake.Boxes.empty()) << (Fake.Boxes.empty() ? "" : Fake.Boxes[0].Text.toStdString());
    EXPECT_GE(ShownPages, 1);
    EXPECT_EQ(::kill(-UserGroup, 0), 0) << "the user's office session was ended";

    ::kill(-UserGroup, SIGTERM);
    if (!User.waitForFinished(10000))
        ::kill(-UserGroup, SIGKILL);
    User.waitForFinished(5000);
}

// LibreOffice exits 0 for both failures; the stale PDF must go and message 168 must come.
TEST_F(OfficeExport, AFailedExportShowsNoStalePdf)
{
    const struct
    {
        const char* Name;
        bool RemoveReport;
        QString Filter;
    } Cases[] = {
        {"bad filter", false, QStringLiteral("no_such_filter_vedo")},
        {"report gone", true, PdfExportFilter},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Fake.Boxes.clear();
        Fake.ExecCount = 0;
        ShownPages = 0;
        THtmlResultsForm Form;
        ASSERT_TRUE(Form.NoteLoaded());
        Form.ExportFilter = Case.Filter;
        if (Case.RemoveReport)
        {
            ASSERT_TRUE(QFile::remove(NoteHtml()));
        }
        windowtest::WritePdf(NotePdf());
        Export(Form);
        EXPECT_FALSE(QFile::exists(NotePdf()));
        EXPECT_EQ(Fake.ExecCount, 0);
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_TRUE(Fake.Boxes[0].Text.startsWith(QStringLiteral("The office suite command cannot be carried out.")));
        EXPECT_FALSE(Form.MainStatusBar->currentMessage().isEmpty());
    }
}

} // namespace

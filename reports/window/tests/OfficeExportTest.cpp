// The PDF export through the real LibreOffice. It runs wherever soffice is installed and fails
// when the export does; only a machine without soffice skips it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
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

// The stand-in for an office session the user has open: LibreOffice under a profile of its
// own, listening on a pipe named after this test run, so it waits for a client for as long as
// the test takes instead of depending on how long an idle office process stays. It runs in a
// process group of its own, which only the destructor ends.
class TUserSession
{
public:
    explicit TUserSession(const QString& Soffice)
        : Pipe(QStringLiteral("vedo_user_session_%1_%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(QRandomGenerator::global()->generate()))
    {
        Process.setProgram(Soffice);
        Process.setArguments({QStringLiteral("-env:UserInstallation=") +
                                  QUrl::fromLocalFile(Profile.path()).toString(QUrl::FullyEncoded),
                              QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
                              QStringLiteral("--nodefault"), QStringLiteral("--accept=pipe,name=") + Pipe +
                                                                 QStringLiteral(";urp;")});
        Process.setStandardInputFile(QProcess::nullDevice());
        Process.setChildProcessModifier([] { ::setpgid(0, 0); });
        Process.start();
    }

    ~TUserSession()
    {
        if (Group <= 0)
            return;
        ::kill(-Group, SIGTERM);
        const QDeadlineTimer Deadline(15000);
        while (GroupAlive() && !Deadline.hasExpired())
            Process.waitForFinished(100);
        if (GroupAlive())
            ::kill(-Group, SIGKILL);
        Process.waitForFinished(5000);
        // An office process ended by a signal leaves its pipe's socket file behind.
        if (!SocketPath.isEmpty() && QFileInfo(SocketPath).exists() && !QFileInfo(SocketPath).isFile())
            QFile::remove(SocketPath);
    }

    TUserSession(const TUserSession&) = delete;
    TUserSession& operator=(const TUserSession&) = delete;

    // "" once the session listens on its pipe, else why it does not within TimeoutMs.
    QString WaitUntilListening(int TimeoutMs)
    {
        if (!Process.waitForStarted(30000))
            return QStringLiteral("it did not start: ") + Process.errorString();
        Group = static_cast<pid_t>(Process.processId());
        const QDeadlineTimer Deadline(TimeoutMs);
        while (!Listening())
        {
            if (Process.waitForFinished(100))
                return QStringLiteral("it ended (exit code %1) before it listened on its pipe: %2")
                    .arg(Process.exitCode())
                    .arg(QString::fromLocal8Bit(Process.readAllStandardError()).trimmed());
            if (Deadline.hasExpired())
                return QStringLiteral("it did not listen on its pipe within %1 s").arg(TimeoutMs / 1000);
        }
        return {};
    }

    // A listening socket of that name is open: a process of the session holds it, and a process
    // that has ended holds none.
    bool Listening()
    {
        QFile Sockets(QStringLiteral("/proc/net/unix"));
        if (!Sockets.open(QIODevice::ReadOnly))
            return false;
        const QByteArray Suffix = '_' + Pipe.toUtf8();
        for (const QByteArray& Line : Sockets.readAll().split('\n'))
        {
            // Num RefCount Protocol Flags Type St Inode Path; flag 00010000 marks a listener.
            const QList<QByteArray> Fields = Line.simplified().split(' ');
            if (Fields.size() >= 8 && Fields[3] == "00010000" && Fields[7].endsWith(Suffix))
            {
                SocketPath = QString::fromLocal8Bit(Fields[7]);
                return true;
            }
        }
        return false;
    }

    bool GroupAlive() const { return Group > 0 && ::kill(-Group, 0) == 0; }
    QString ProfilePath() const { return Profile.path(); }

private:
    QTemporaryDir Profile;
    QString Pipe;
    QProcess Process;
    pid_t Group = 0;
    QString SocketPath;
};

// An office session the user has open, with its own profile, outlives the export: every export
// runs under a fresh profile of its own that is gone afterwards, and signals no process but the
// one it started.
TEST_F(OfficeExport, TheUsersOfficeSessionKeepsRunning)
{
    TUserSession User(Soffice);
    const QString NotUp = User.WaitUntilListening(120000);
    ASSERT_TRUE(NotUp.isEmpty()) << "the stand-in for the user's office session is not running, so no export was "
                                    "tried: "
                                 << NotUp.toStdString();

    windowtest::TExportRecorder Recorder;
    const QString Setting = QStringLiteral("-env:UserInstallation=");
    QStringList Profiles;
    for (int Call = 1; Call <= 2; ++Call)
    {
        SCOPED_TRACE(Call);
        Fake.Boxes.clear();
        ShownPages = 0;
        {
            THtmlResultsForm Form;
            ASSERT_TRUE(Form.NoteLoaded());
            Export(Form);
            EXPECT_TRUE(Fake.Boxes.empty()) << (Fake.Boxes.empty() ? "" : Fake.Boxes[0].Text.toStdString());
            EXPECT_GE(ShownPages, 1);
        }
        ASSERT_EQ(Recorder.Started.size(), static_cast<size_t>(Call));
        const TOfficeCommand& Command = Recorder.Started.back().first;
        EXPECT_EQ(Command.Program, Soffice);
        ASSERT_EQ(Command.Arguments.size(), 8);
        ASSERT_TRUE(Command.Arguments[0].startsWith(Setting)) << Command.Arguments[0].toStdString();
        const QString Profile = QUrl(Command.Arguments[0].mid(Setting.size())).toLocalFile();
        EXPECT_EQ(Command.Arguments.mid(1),
                  QStringList({QStringLiteral("--headless"), QStringLiteral("--writer"), QStringLiteral("--convert-to"),
                               QStringLiteral("pdf:writer_web_pdf_Export"), NoteHtml(), QStringLiteral("--outdir"),
                               Folder}));
        EXPECT_FALSE(Profile.isEmpty());
        EXPECT_FALSE(QDir::cleanPath(Profile).startsWith(QDir::cleanPath(User.ProfilePath())));
        EXPECT_FALSE(QFileInfo::exists(Profile)) << "the export's profile outlived the call";
        Profiles << Profile;
        EXPECT_TRUE(User.Listening()) << "the user's office session was ended";
    }
    EXPECT_NE(Profiles.value(0), Profiles.value(1));
    for (const auto& Sent : Recorder.Signals)
    {
        bool Own = false;
        for (const auto& Started : Recorder.Started)
            Own = Own || Sent.Target == -Started.second;
        EXPECT_TRUE(Own) << "the export sent signal " << Sent.Signal << " to " << Sent.Target;
    }
    EXPECT_TRUE(User.Listening()) << "the user's office session was ended";
    EXPECT_TRUE(User.GroupAlive()) << "the user's office session was ended";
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

#include "PdfExport.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#include "DialogStrings.h"
#include "WindowStrings.h"

namespace reportwindow {

namespace {

TExportWatch& Watch()
{
    static TExportWatch Current;
    return Current;
}

// Every signal of the export goes through here, so a watcher sees each one.
int SendSignal(pid_t Target, int Signal)
{
    if (Watch().Signalled)
        Watch().Signalled(Target, Signal);
    return ::kill(Target, Signal);
}

bool GroupExists(pid_t Group)
{
    return SendSignal(-Group, 0) == 0 || errno == EPERM;
}

// Ends the process group Group that the command runs in, and only that one.
void EndGroup(QProcess& Process, pid_t Group)
{
    SendSignal(-Group, SIGTERM);
    const QDeadlineTimer Deadline(5000);
    while (!Deadline.hasExpired())
    {
        // Reaps the leader once it is gone, so only the rest of the group is waited for.
        Process.waitForFinished(50);
        if (Process.state() == QProcess::NotRunning && !GroupExists(Group))
            return;
    }
    SendSignal(-Group, SIGKILL);
    Process.waitForFinished(2000);
}

QString LastLine(const QByteArray& Output)
{
    const QStringList Lines = QString::fromLocal8Bit(Output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto It = Lines.crbegin(); It != Lines.crend(); ++It)
        if (!It->trimmed().isEmpty())
            return It->trimmed();
    return {};
}

} // namespace

TExportOutcome RunPdfExport(QWidget* Parent, const TOfficeCommand& Command, const QString& Pdf, int TimeoutMs)
{
    TExportOutcome Outcome;
    QProcess Process;
    Process.setProgram(Command.Program);
    Process.setArguments(Command.Arguments);
    Process.setStandardInputFile(QProcess::nullDevice());
    // A group of its own: Cancel and the time limit end LibreOffice with its helpers, and
    // never anything else.
    Process.setChildProcessModifier([] { ::setpgid(0, 0); });

    const QDateTime Started = QDateTime::currentDateTime();
    Process.start();
    if (!Process.waitForStarted(10000))
    {
        Outcome.Reason = Process.errorString();
        return Outcome;
    }
    const auto Group = static_cast<pid_t>(Process.processId());
    Outcome.ProcessId = Process.processId();
    if (Watch().Started)
        Watch().Started(Command, Outcome.ProcessId);

    QString CancelText = ui::LoadDialogString(103);
    if (CancelText.isEmpty())
        CancelText = QStringLiteral("Cancel");
    QProgressDialog Progress(DialogText(sExportRunning), CancelText, 0, 0, Parent);
    Progress.setWindowModality(Qt::ApplicationModal);
    Progress.setMinimumDuration(0);
    Progress.setAutoClose(false);
    Progress.setAutoReset(false);

    enum { Running, Finished, Cancelled, TimedOut } End = Running;
    QEventLoop Loop;
    QTimer Limit;
    Limit.setSingleShot(true);
    QObject::connect(&Process, &QProcess::finished, &Loop, [&] { if (End == Running) End = Finished; Loop.quit(); });
    QObject::connect(&Process, &QProcess::errorOccurred, &Loop, [&](QProcess::ProcessError Error) {
        if (Error == QProcess::Crashed && End == Running)
        {
            End = Finished;
            Loop.quit();
        }
    });
    QObject::connect(&Progress, &QProgressDialog::canceled, &Loop, [&] { if (End == Running) End = Cancelled; Loop.quit(); });
    QObject::connect(&Limit, &QTimer::timeout, &Loop, [&] { if (End == Running) End = TimedOut; Loop.quit(); });
    Progress.show();
    Limit.start(TimeoutMs);
    if (Process.state() != QProcess::NotRunning)
        Loop.exec();
    else
        End = Finished;
    Limit.stop();

    if (End == Cancelled || End == TimedOut)
    {
        EndGroup(Process, Group);
        Progress.hide();
        Outcome.ErrorLine = LastLine(Process.readAllStandardError());
        Outcome.Reason = End == Cancelled ? DialogText(sExportCancelled)
                                          : DialogText(sExportTimedOut, {QString::number(TimeoutMs / 1000.0)});
        return Outcome;
    }
    Progress.hide();
    Outcome.ErrorLine = LastLine(Process.readAllStandardError());
    Outcome.Reason = CheckExportedPdf(Pdf, Started, Process.exitStatus() == QProcess::NormalExit);
    Outcome.Ok = Outcome.Reason.isEmpty();
    return Outcome;
}

void WatchPdfExports(TExportWatch Current)
{
    Watch() = std::move(Current);
}

} // namespace reportwindow

// The PDF export run: LibreOffice converts the report in a process group of its own, under a
// modal progress box with Cancel, while the event loop keeps the windows painted.
#pragma once

#include <QString>

#include <functional>

#include "OfficeCommand.h"

class QWidget;

namespace reportwindow {

struct TExportOutcome
{
    bool Ok = false;
    // Why it failed, naming the file when there is one; "" on success.
    QString Reason;
    // The last line LibreOffice wrote to its error output, if any.
    QString ErrorLine;
    // The process id while it ran (0 when it never started): tests check its group is gone.
    qint64 ProcessId = 0;
};

// Runs Command and judges Pdf (CheckExportedPdf). The progress box, a child of Parent, offers
// Cancel; Cancel or TimeoutMs end the process group the command runs in, and nothing else:
// SIGTERM first, SIGKILL when it still lives after 5 s.
TExportOutcome RunPdfExport(QWidget* Parent, const TOfficeCommand& Command, const QString& Pdf, int TimeoutMs);

// What the runs that follow show whoever watches them (a test): the command as it was started
// with its process id, and every signal a run sends, Target as kill(2) takes it (-group for a
// whole group, Signal 0 for a look whether it still lives). An empty watch ends watching.
struct TExportWatch
{
    std::function<void(const TOfficeCommand& Command, qint64 ProcessId)> Started;
    std::function<void(qint64 Target, int Signal)> Signalled;
};
void WatchPdfExports(TExportWatch Watch);

} // namespace reportwindow

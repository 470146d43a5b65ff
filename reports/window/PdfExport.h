// The PDF export run: LibreOffice converts the report in a process group of its own, under a
// modal progress box with Cancel, while the event loop keeps the windows painted.
#pragma once

#include <QString>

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

} // namespace reportwindow

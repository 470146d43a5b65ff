// The dialog strings of the report windows and their filling.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace reportwindow {

// Dialog string Id with each "%s" replaced by the next of Args, in order. Without the string
// (no library loaded) the arguments alone, joined by ": ", so a message still names its file.
QString DialogText(uint16_t Id, const QStringList& Args = {});

// The strings this port adds to the report windows.
enum : uint16_t
{
    sReportUnreadable = 60030,  // the report %s cannot be read
    sPdfUnreadable = 60031,     // the PDF %s cannot be opened: %s
    sPdfNotFound = 60032,
    sPdfInvalid = 60033,
    sPdfPassword = 60034,
    sPdfSecurity = 60035,
    sNoSoffice = 60036,
    sExportCancelled = 60037,
    sExportTimedOut = 60038,    // after %s s
    sExportNoPdf = 60039,       // no valid %s
    sExportRunning = 60040,
    sStaleUndeletable = 60041,  // %s cannot be deleted
};

} // namespace reportwindow

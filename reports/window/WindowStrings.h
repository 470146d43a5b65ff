// The dialog strings of the report windows and their filling.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace reportwindow {

// Dialog string Id with each "%s" replaced by the next of Args, in order. Without the string
// (no library loaded) the arguments alone, joined by ": ", so a message still names its file.
QString DialogText(uint16_t Id, const QStringList& Args = {});

// The suite's caption of a button that closes a window.
constexpr uint16_t dsClose = 129;

// The strings this port adds to the report windows.
enum : uint16_t
{
    sReportUnreadable = 60100,  // the report %s cannot be read
    sPdfUnreadable = 60101,     // the PDF %s cannot be opened: %s
    sPdfNotFound = 60102,
    sPdfInvalid = 60103,
    sPdfPassword = 60104,
    sPdfSecurity = 60105,
    sNoSoffice = 60106,
    sExportCancelled = 60107,
    sExportTimedOut = 60108,    // after %s s
    sExportNoPdf = 60109,       // no valid %s
    sExportRunning = 60110,
    sStaleUndeletable = 60111,  // %s cannot be deleted
};

} // namespace reportwindow

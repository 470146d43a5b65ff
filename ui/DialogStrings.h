// The dialog-string library of the work language and the pictures of the resource modules:
// every caption, label and list text of the user interface is a numbered dialog string.
#pragma once

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "ResourceLibrary.h"

namespace ui {

// The dialog strings of the work language ("VedoDlgPL" or "VedoDlgEN"); null while none is
// loaded. The main window loads it before any dialog opens and exchanges it when the work
// language changes.
extern std::unique_ptr<TResourceLibrary> DialogLibrary;

// The longest dialog string, in code points.
constexpr size_t MaxDialogStringLength = 100;

// String Id of the dialog library, cut to 100 code points (never inside a character); ""
// while no library is loaded or when it lacks the id.
QString LoadDialogString(uint16_t Id);
std::string LoadDialogStringUtf8(uint16_t Id);

// Picture Id of Library (BitmapLib.get(), say) as a pixmap. A missing library, id or an
// unreadable picture gives an empty pixmap and one warning naming the library and the id per
// run; nothing raises.
QPixmap LoadBitmap(const TResourceLibrary* Library, uint32_t Id);

} // namespace ui

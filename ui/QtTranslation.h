// Qt's own texts (file dialogs, the buttons of message boxes, context menus) in the work
// language: Qt's Polish catalogue "qtbase_pl.qm" from the system's translations folder while
// the work language is Polish, none for English. Installing or removing it retranslates Qt's
// open dialogs at once.
#pragma once

namespace ui {

// Language 0 installs the Polish catalogue (once), any other removes it. False when the
// catalogue is needed but cannot be loaded; Qt's texts then stay English.
bool InstallQtTranslation(int Language);

// Whether the Polish catalogue is installed now.
bool QtTranslationInstalled();

} // namespace ui

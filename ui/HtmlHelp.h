// Context help: HTML pages in the folder "help" beside the programs, one subfolder a language
// ("pl", "en"), each with a context index "contexts.tsv" (UTF-8 lines
// "context<TAB>page<TAB>title") and the start page "index.html". Pages show in one help window
// of our own.
#pragma once

#include <QString>

class QAbstractButton;
class QDialog;
class QWidget;

namespace ui {

// The path of the help index of the work language ("<program folder>/help/pl/index.html");
// set by the main window at start and at every language change, cleared at the end.
extern QString HelpFile;

// The command that opens a numeric context.
constexpr int HH_HELP_CONTEXT = 15;

// The help index beside the programs for Language (0 Polish, 1 English):
// ProgramFolder()/help/pl/index.html or .../help/en/index.html.
QString DefaultHelpFile(int Language = 0);

// Shows help context Data of the index FileName for Window through the services' help
// opener; 1 when shown, 0 otherwise.
int ShowHtmlHelp(QWidget* Window, const QString& FileName, int Command, int Data);

// The desktop's help opener. Only command 15 opens anything. Context 0 opens the start page
// (FileName itself), any other context the page that the index lists for it. The page shows
// in the one help window, parented to Window's top-level window so that it can be used while
// a modal dialog is open. A missing index, page or context: one information box naming the
// context, and false.
bool ShowHelpPage(QWidget* Window, const QString& FileName, int Command, int Context);

// F1 anywhere in Window presses its help button, which opens the window's help context.
void AddHelpKey(QWidget& Window, QAbstractButton& HelpButton);

// The help window while it exists (tests read its title and page), else null.
QDialog* HelpWindow();

} // namespace ui

// The body of every program's main(): the application, the arguments, the main window started,
// shown and shut down around the event loop.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace ui {

class TMainForm;

// Runs the program Name: the application (its name Name, numbers always written and read with
// a point), the arguments without Qt's own options and each made absolute, the window NewForm
// builds once the application exists, started up (a refused start-up ends the program with 1),
// skinned, centred on the screen and shown; after the event loop the window shuts down. The
// event loop's result.
int RunProgram(int Argc, char** Argv, const QString& Name, const std::function<std::unique_ptr<TMainForm>()>& NewForm);

} // namespace ui

// Dorvesk: the rigid beam-to-beam joint program. The shared window and its session do the
// work; this body only starts them and runs the event loop.
#include "DorveskProfile.h"
#include "MainForm.h"
#include "ProgramMain.h"

int main(int argc, char** argv)
{
    return ui::RunProgram(argc, argv, QStringLiteral("Dorvesk"), [] { return dorvesk::NewMainForm(); });
}

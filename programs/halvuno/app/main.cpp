// Halvuno: the rigid beam-to-column joint program. The shared window and its session do the
// work; this body only starts them and runs the event loop.
#include "HalvunoProfile.h"
#include "MainForm.h"
#include "ProgramMain.h"

int main(int argc, char** argv)
{
    return ui::RunProgram(argc, argv, QStringLiteral("Halvuno"), [] { return halvuno::NewMainForm(); });
}

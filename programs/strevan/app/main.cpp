// Strevan: the beam-to-girder connection program. The shared window and its session do the
// work; this body only starts them and runs the event loop.
#include "MainForm.h"
#include "ProgramMain.h"
#include "StrevanProfile.h"

int main(int argc, char** argv)
{
    return ui::RunProgram(argc, argv, QStringLiteral("Strevan"), [] { return strevan::NewMainForm(); });
}

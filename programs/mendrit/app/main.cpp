// Mendrit: the beam-splice program. The shared window and its session do the work; this body
// only starts them and runs the event loop.
#include "MainForm.h"
#include "MendritProfile.h"
#include "ProgramMain.h"

int main(int argc, char** argv)
{
    return ui::RunProgram(argc, argv, QStringLiteral("Mendrit"), [] { return mendrit::NewMainForm(); });
}

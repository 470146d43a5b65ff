// Vozu: the hollow-section truss joint program. The shared window and its session do the
// work; this body only starts them and runs the event loop.
#include "MainForm.h"
#include "ProgramMain.h"
#include "VozuProfile.h"

int main(int argc, char** argv)
{
    return ui::RunProgram(argc, argv, QStringLiteral("Vozu"), [] { return vozu::NewMainForm(); });
}

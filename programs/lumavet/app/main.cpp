// Lumavet: the beam-plate program of the girder build. The shared window and its session do
// the work; this body only starts them and runs the event loop.
#include "LumavetProfile.h"
#include "MainForm.h"
#include "ProgramMain.h"

int main(int argc, char** argv)
{
    return ui::RunProgram(argc, argv, QStringLiteral("Lumavet"), [] { return lumavet::NewMainForm(); });
}

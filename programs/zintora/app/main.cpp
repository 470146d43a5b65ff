// Zintora: the beam-plate program of the column build. The shared window and its session do
// the work; this body only starts them and runs the event loop.
#include "MainForm.h"
#include "ProgramMain.h"
#include "ZintoraProfile.h"

int main(int argc, char** argv)
{
    return ui::RunProgram(argc, argv, QStringLiteral("Zintora"), [] { return zintora::NewMainForm(); });
}

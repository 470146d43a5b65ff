// Quorlin: the beam-to-column connection program. The window and its session do the work;
// this body only starts them and runs the event loop.
#include <memory>

#include "MainForm.h"
#include "ProgramMain.h"
#include "QuorlinProfile.h"

int main(int argc, char** argv)
{
    return ui::RunProgram(argc, argv, QStringLiteral("Quorlin"), [] {
        return std::make_unique<ui::TMainForm>(quorlin::QuorlinProfile(), quorlin::QuorlinWindowParts());
    });
}

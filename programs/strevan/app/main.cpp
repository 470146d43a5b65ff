// Strevan: the beam-to-girder connection program. The shared window and its session do the
// work; this body only starts them and runs the event loop.
#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include "MainForm.h"
#include "Skins.h"
#include "StrevanProfile.h"

int main(int argc, char** argv)
{
    QApplication Application(argc, argv);
    // Qt has set the user's locale; numbers are always written and read with a point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Strevan");

    // Qt has taken its own options out of the arguments; a project is one path, made absolute.
    std::vector<std::string> Arguments;
    const QStringList Given = QApplication::arguments();
    for (qsizetype I = 1; I < Given.size(); ++I)
    {
        std::error_code Error;
        const std::filesystem::path Absolute = std::filesystem::absolute(Given[I].toStdString(), Error);
        Arguments.push_back(Error ? Given[I].toStdString() : Absolute.string());
    }

    const std::unique_ptr<ui::TMainForm> Form = strevan::NewMainForm();
    if (Form->StartUp(Arguments) != 0)
        return 1;
    ui::ApplySkin(Application, Form->Session().SkinStyle());
    // Centred on the screen at start.
    if (const QScreen* Screen = Form->screen())
        Form->move(Screen->availableGeometry().center() - Form->rect().center());
    Form->show();
    const int Result = QApplication::exec();
    Form->ShutDown();
    return Result;
}

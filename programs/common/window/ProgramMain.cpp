#include "ProgramMain.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include "MainForm.h"
#include "Skins.h"

namespace ui {

int RunProgram(int Argc, char** Argv, const QString& Name, const std::function<std::unique_ptr<TMainForm>()>& NewForm)
{
    QApplication Application(Argc, Argv);
    // Qt has set the user's locale; numbers are always written and read with a point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(Name);

    // Qt has taken its own options out of the arguments; a project is one path, made absolute.
    std::vector<std::string> Arguments;
    const QStringList Given = QApplication::arguments();
    for (qsizetype I = 1; I < Given.size(); ++I)
    {
        std::error_code Error;
        const std::filesystem::path Absolute = std::filesystem::absolute(Given[I].toStdString(), Error);
        Arguments.push_back(Error ? Given[I].toStdString() : Absolute.string());
    }

    const std::unique_ptr<TMainForm> Form = NewForm();
    if (Form->StartUp(Arguments) != 0)
        return 1;
    ApplySkin(Application, Form->Session().SkinStyle());
    // Centred on the screen at start.
    if (const QScreen* Screen = Form->screen())
        Form->move(Screen->availableGeometry().center() - Form->rect().center());
    Form->show();
    const int Result = QApplication::exec();
    Form->ShutDown();
    return Result;
}

} // namespace ui

// The services of the widget tests: every box, pick, modal run, help request and URL is
// recorded, and the answers come from the test. Nothing ever blocks.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

#include "Services.h"

namespace uitest {

struct TBox
{
    QWidget* Parent;
    QString Caption;
    QString Text;
};

struct TFileRequest
{
    QWidget* Parent;
    QString Caption;
    QString Filter;
    QString Initial;
};

struct THelpCall
{
    QWidget* Window;
    QString File;
    int Command;
    int Context;
};

class TRecordingServices : public ui::Services
{
public:
    void Information(QWidget* Parent, const QString& Caption, const QString& Text) override
    {
        Boxes.push_back({Parent, Caption, Text});
    }
    bool Question(QWidget* Parent, const QString& Caption, const QString& Text) override
    {
        Questions.push_back({Parent, Caption, Text});
        return Answer;
    }
    std::optional<QColor> PickColor(QWidget*, const QColor&) override { return PickedColor; }
    std::optional<QString> PickFolder(QWidget*, const QString&, const QString&) override { return PickedFolder; }
    std::optional<QString> PickOpenFile(QWidget* Parent, const QString& Caption, const QString& Filter,
                                        const QString& Initial) override
    {
        FileRequests.push_back({Parent, Caption, Filter, Initial});
        return PickedFile;
    }
    // Runs the script on the dialog (while it is shown) and gives its result; without a
    // script the dialog is rejected.
    int Exec(QDialog& Dialog) override
    {
        ++ExecCount;
        Dialog.show();
        const int Result = ExecScript ? ExecScript(Dialog) : QDialog::Rejected;
        Dialog.hide();
        return Result;
    }
    bool OpenHelp(QWidget* Window, const QString& File, int Command, int Context) override
    {
        HelpCalls.push_back({Window, File, Command, Context});
        return UseDesktopHelp ? ui::Services::OpenHelp(Window, File, Command, Context) : HelpAnswer;
    }
    bool OpenUrl(const QUrl& Url) override
    {
        Urls.push_back(Url);
        return true;
    }
    void Warning(const QString& Text) override { Warnings.push_back(Text); }

    std::vector<TBox> Boxes;
    std::vector<TBox> Questions;
    bool Answer = true;
    std::optional<QColor> PickedColor;
    std::optional<QString> PickedFolder;
    std::vector<TFileRequest> FileRequests;
    std::optional<QString> PickedFile;
    std::function<int(QDialog&)> ExecScript;
    int ExecCount = 0;
    std::vector<THelpCall> HelpCalls;
    bool HelpAnswer = true;
    bool UseDesktopHelp = false;
    std::vector<QUrl> Urls;
    QStringList Warnings;
};

} // namespace uitest

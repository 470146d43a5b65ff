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
    bool IsError; // shown with the error icon
};

// A save-changes question and its button texts.
struct TSaveQuestion
{
    QWidget* Parent;
    QString Caption;
    QString Text;
    QStringList Buttons; // Save, Discard, Cancel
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
        Boxes.push_back({Parent, Caption, Text, false});
    }
    void Error(QWidget* Parent, const QString& Caption, const QString& Text) override
    {
        Boxes.push_back({Parent, Caption, Text, true});
    }
    bool Question(QWidget* Parent, const QString& Caption, const QString& Text) override
    {
        Questions.push_back({Parent, Caption, Text, false});
        return Answer;
    }
    SaveChoice AskSaveChanges(QWidget* Parent, const QString& Caption, const QString& Text, const QString& SaveText,
                              const QString& DiscardText, const QString& CancelText) override
    {
        SaveQuestions.push_back({Parent, Caption, Text, {SaveText, DiscardText, CancelText}});
        return SaveAnswer;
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
    std::vector<TSaveQuestion> SaveQuestions;
    SaveChoice SaveAnswer = SaveChoice::Cancel;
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

// Everything a widget asks of the desktop goes through one replaceable services object:
// message boxes, pickers, modal runs of sub-dialogs, help, URLs and warnings. The widget
// tests install a recording fake, so no test ever blocks on a modal box.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QDialog;

namespace ui {

class Services
{
public:
    virtual ~Services() = default;
    // An information box: caption, text, an OK button and the information icon.
    virtual void Information(QWidget* Parent, const QString& Caption, const QString& Text);
    // A yes/no question with the exclamation icon; true for yes.
    virtual bool Question(QWidget* Parent, const QString& Caption, const QString& Text);
    // An error box: caption, text (its first line the sentence, the lines after it the
    // detail), an OK button and the error icon.
    virtual void Error(QWidget* Parent, const QString& Caption, const QString& Text);
    // The question before unsaved changes are lost: the three buttons in this order, Cancel
    // also for Escape and the window's close.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice AskSaveChanges(QWidget* Parent, const QString& Caption, const QString& Text,
                                      const QString& SaveText, const QString& DiscardText, const QString& CancelText);
    // Colour picker: the chosen colour, or nothing when cancelled.
    virtual std::optional<QColor> PickColor(QWidget* Parent, const QColor& Initial);
    // Folder picker: the chosen folder, or nothing when cancelled.
    virtual std::optional<QString> PickFolder(QWidget* Parent, const QString& Caption, const QString& Initial);
    // File picker for a file to read (Filter as Qt writes it, "Text (*.txt)"): the chosen
    // file, or nothing when cancelled.
    virtual std::optional<QString> PickOpenFile(QWidget* Parent, const QString& Caption, const QString& Filter,
                                                const QString& Initial);
    // Runs a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int Exec(QDialog& Dialog);
    // Shows help page Context of the help index File for Window; false when it cannot.
    virtual bool OpenHelp(QWidget* Window, const QString& File, int Command, int Context);
    // Hands an already checked URL to the desktop.
    virtual bool OpenUrl(const QUrl& Url);
    // Starts Program with Arguments as a detached process, never through a shell; false when
    // it cannot be started.
    virtual bool StartDetached(const QString& Program, const QStringList& Arguments);
    // One warning line for the developer's log (a missing picture, say).
    virtual void Warning(const QString& Text);
};

// The services in force: the desktop's unless a test installed others.
Services& CurrentServices();

// Installs Replacement for its lifetime and restores the previous services afterwards.
class ScopedServices
{
public:
    explicit ScopedServices(Services& Replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services* Previous;
};

// Runs Fn; a std::exception it throws is shown in one information box (caption: the
// application's name, text: the exception's message) and gives false. Qt lets no exception
// through its event loop, so every slot or event handler that can throw goes through here.
// With Post the box is shown from the event loop afterwards (QTimer::singleShot(0, ...)):
// a focus-out handler must not open a modal box itself.
bool Guarded(QWidget* Widget, const std::function<void()>& Fn, bool Post = false);

// The caption of the suite's own boxes: the application's name.
QString ApplicationCaption();

} // namespace ui

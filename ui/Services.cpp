#include "Services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtGlobal>

#include "HtmlHelp.h"

namespace ui {

void Services::Information(QWidget* Parent, const QString& Caption, const QString& Text)
{
    QMessageBox Box(QMessageBox::Information, Caption, Text, QMessageBox::Ok, Parent);
    Box.exec();
}

bool Services::Question(QWidget* Parent, const QString& Caption, const QString& Text)
{
    QMessageBox Box(QMessageBox::Warning, Caption, Text, QMessageBox::Yes | QMessageBox::No, Parent);
    return Box.exec() == QMessageBox::Yes;
}

void Services::Error(QWidget* Parent, const QString& Caption, const QString& Text)
{
    QMessageBox Box(QMessageBox::Critical, Caption, Text, QMessageBox::Ok, Parent);
    Box.exec();
}

Services::SaveChoice Services::AskSaveChanges(QWidget* Parent, const QString& Caption, const QString& Text,
                                              const QString& SaveText, const QString& DiscardText,
                                              const QString& CancelText)
{
    QMessageBox Box(QMessageBox::Warning, Caption, Text, QMessageBox::NoButton, Parent);
    QPushButton* Save = Box.addButton(SaveText, QMessageBox::AcceptRole);
    QPushButton* Discard = Box.addButton(DiscardText, QMessageBox::DestructiveRole);
    QPushButton* Cancel = Box.addButton(CancelText, QMessageBox::RejectRole);
    Box.setDefaultButton(Save);
    Box.setEscapeButton(Cancel);
    Box.exec();
    if (Box.clickedButton() == Save)
        return SaveChoice::Save;
    if (Box.clickedButton() == Discard)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

std::optional<QColor> Services::PickColor(QWidget* Parent, const QColor& Initial)
{
    const QColor Chosen = QColorDialog::getColor(Initial, Parent);
    if (!Chosen.isValid())
        return std::nullopt;
    return Chosen;
}

std::optional<QString> Services::PickFolder(QWidget* Parent, const QString& Caption, const QString& Initial)
{
    const QString Chosen = QFileDialog::getExistingDirectory(Parent, Caption, Initial);
    if (Chosen.isEmpty())
        return std::nullopt;
    return Chosen;
}

std::optional<QString> Services::PickOpenFile(QWidget* Parent, const QString& Caption, const QString& Filter,
                                              const QString& Initial)
{
    const QString Chosen = QFileDialog::getOpenFileName(Parent, Caption, Initial, Filter, nullptr,
                                                        QFileDialog::DontUseNativeDialog);
    if (Chosen.isEmpty())
        return std::nullopt;
    return Chosen;
}

int Services::Exec(QDialog& Dialog)
{
    return Dialog.exec();
}

bool Services::OpenHelp(QWidget* Window, const QString& File, int Command, int Context)
{
    return ShowHelpPage(Window, File, Command, Context);
}

bool Services::OpenUrl(const QUrl& Url)
{
    return QDesktopServices::openUrl(Url);
}

bool Services::StartDetached(const QString& Program, const QStringList& Arguments)
{
    return QProcess::startDetached(Program, Arguments);
}

void Services::Warning(const QString& Text)
{
    qWarning("%s", qUtf8Printable(Text));
}

namespace {

Services& DesktopServices()
{
    static Services Desktop;
    return Desktop;
}

Services* Installed = nullptr;

} // namespace

Services& CurrentServices()
{
    return Installed ? *Installed : DesktopServices();
}

ScopedServices::ScopedServices(Services& Replacement) : Previous(Installed)
{
    Installed = &Replacement;
}

ScopedServices::~ScopedServices()
{
    Installed = Previous;
}

QString ApplicationCaption()
{
    return QApplication::applicationName();
}

bool Guarded(QWidget* Widget, const std::function<void()>& Fn, bool Post)
{
    try
    {
        Fn();
        return true;
    }
    catch (const std::exception& Error)
    {
        const QString Text = QString::fromUtf8(Error.what());
        if (Post)
        {
            // The box must not open from inside a focus change: show it once the event
            // loop runs again, over the widget when it still exists.
            QPointer<QWidget> Guard(Widget);
            QTimer::singleShot(0, [Guard, Text] { CurrentServices().Information(Guard.data(), ApplicationCaption(), Text); });
        }
        else
            CurrentServices().Information(Widget, ApplicationCaption(), Text);
        return false;
    }
}

} // namespace ui

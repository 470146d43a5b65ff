#include "OfficeCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "Global.h"
#include "WindowStrings.h"

namespace reportwindow {

TOfficeCommand OfficeCommand(TOfficeKind Kind, const QString& NotesDir, const QString& Soffice,
                             const QString& Profile, const QString& Filter)
{
    // Plain local paths: QDir::filePath joins without doubling a trailing separator.
    const QDir Dir(NotesDir);
    const QString Note = QDir::cleanPath(Dir.filePath(QStringLiteral("Note.html")));
    switch (Kind)
    {
    case TOfficeKind::Writer:
        return {Soffice, {QStringLiteral("--writer"), Note}};
    case TOfficeKind::Calc:
        // Type detection gives an HTML file to Writer/Web even with --calc; the filter
        // makes Calc import it.
        return {Soffice, {QStringLiteral("--calc"), QStringLiteral("--infilter=HTML (StarCalc)"), Note}};
    case TOfficeKind::Suite:
        return {Soffice, {Note}};
    case TOfficeKind::PdfExport:
        // Without --writer the web export adds a blank first page and drops the first heading.
        return {Soffice,
                {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(Profile).toString(QUrl::FullyEncoded),
                 QStringLiteral("--headless"), QStringLiteral("--writer"), QStringLiteral("--convert-to"),
                 QStringLiteral("pdf:") + Filter, Note, QStringLiteral("--outdir"), QDir::cleanPath(NotesDir)}};
    }
    return {};
}

QString SettingsFilePath()
{
    const QString Beside = QDir(QString::fromStdString(ProgramFolder().string())).filePath(QStringLiteral("Vedo.ini"));
    if (QFileInfo::exists(Beside))
        return Beside;
    // Not QStandardPaths: without HOME it falls back to "/", a folder every account shares.
    return QDir(QString::fromStdString(ConfigHome().string())).filePath(QStringLiteral("Vedo.ini"));
}

QString SofficeExecutable(const QString& SettingsFile)
{
    if (!SettingsFile.isEmpty() && QFileInfo::exists(SettingsFile))
    {
        const QSettings Settings(SettingsFile, QSettings::IniFormat);
        const QString Configured = Settings.value(QStringLiteral("Soffice")).toString().trimmed();
        if (!Configured.isEmpty())
            return Configured;
    }
    const QString Soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (!Soffice.isEmpty())
        return Soffice;
    return QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
}

QString CheckExportedPdf(const QString& Pdf, const QDateTime& Started, bool NormalExit)
{
    const QString Invalid = DialogText(sExportNoPdf, {QDir::toNativeSeparators(Pdf)});
    if (!NormalExit)
        return Invalid;
    const QFileInfo Info(Pdf);
    if (!Info.isFile() || Info.size() == 0)
        return Invalid;
    // File times may be kept to the second only: compare against the start's whole second.
    const QDateTime StartSecond = QDateTime::fromSecsSinceEpoch(Started.toSecsSinceEpoch());
    if (Info.lastModified() < StartSecond)
        return Invalid;
    QPdfDocument Document;
    if (Document.load(Pdf) != QPdfDocument::Error::None || Document.pageCount() < 1)
        return Invalid;
    return {};
}

} // namespace reportwindow

#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "Services.h"

namespace ui {

namespace {

std::unique_ptr<QTranslator> Polish;
bool Installed = false;

} // namespace

bool InstallQtTranslation(int Language)
{
    if (Language != 0)
    {
        if (Installed)
            QCoreApplication::removeTranslator(Polish.get());
        Installed = false;
        return true;
    }
    if (Installed)
        return true;
    if (!Polish)
    {
        auto Catalogue = std::make_unique<QTranslator>();
        const QString Folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!Catalogue->load(QStringLiteral("qtbase_pl"), Folder))
        {
            CurrentServices().Warning(QStringLiteral("Qt's Polish texts (qtbase_pl.qm) are not in %1").arg(Folder));
            return false;
        }
        Polish = std::move(Catalogue);
    }
    Installed = QCoreApplication::installTranslator(Polish.get());
    return Installed;
}

bool QtTranslationInstalled()
{
    return Installed;
}

} // namespace ui

#include "DialogStrings.h"

#include <QByteArray>
#include <exception>
#include <set>
#include <utility>

#include "Cp1250.h"
#include "Services.h"

namespace ui {

std::unique_ptr<TResourceLibrary> DialogLibrary;

std::string LoadDialogStringUtf8(uint16_t Id)
{
    if (!DialogLibrary)
        return {};
    const auto Text = DialogLibrary->String(Id);
    if (!Text)
        return {};
    return Utf8Prefix(*Text, MaxDialogStringLength);
}

QString LoadDialogString(uint16_t Id)
{
    return QString::fromStdString(LoadDialogStringUtf8(Id));
}

namespace {

// Warn once per library and picture: a dialog that is opened again and again would
// otherwise fill the log with the same line.
void WarnMissingPicture(const QString& Library, uint32_t Id, const QString& Reason)
{
    static std::set<std::pair<QString, uint32_t>> Warned;
    if (!Warned.insert({Library, Id}).second)
        return;
    CurrentServices().Warning(QString("Picture %1 of the library %2: %3").arg(Id).arg(Library, Reason));
}

} // namespace

QPixmap LoadBitmap(const TResourceLibrary* Library, uint32_t Id)
{
    if (!Library)
    {
        WarnMissingPicture("(not loaded)", Id, "the library is not loaded");
        return {};
    }
    const QString Name = QString::fromStdString(Library->Name());
    try
    {
        const auto Bytes = Library->Picture(Id);
        if (!Bytes)
        {
            WarnMissingPicture(Name, Id, "no such picture");
            return {};
        }
        QPixmap Picture;
        const auto Data = QByteArray::fromRawData(reinterpret_cast<const char*>(Bytes->data()),
                                                  static_cast<qsizetype>(Bytes->size()));
        if (!Picture.loadFromData(Data, "BMP"))
        {
            WarnMissingPicture(Name, Id, "not a readable BMP picture");
            return {};
        }
        return Picture;
    }
    catch (const std::exception& Error)
    {
        WarnMissingPicture(Name, Id, QString::fromUtf8(Error.what()));
        return {};
    }
}

} // namespace ui

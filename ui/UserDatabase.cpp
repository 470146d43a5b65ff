#include "UserDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QItemSelectionModel>
#include <QSqlQuery>
#include <atomic>

#include "DialogStrings.h"
#include "Global.h"

namespace ui {

const std::vector<TUserTableSchema>& UserTableSchemas()
{
    static const std::vector<TUserTableSchema> Schemas = {
        {"UserBolts",
         "CREATE TABLE IF NOT EXISTS UserBolts (d REAL NOT NULL, AreaS REAL NOT NULL, Re REAL NOT NULL, "
         "Rm REAL NOT NULL, Name TEXT NOT NULL UNIQUE)"},
        {"UserProfiles",
         "CREATE TABLE IF NOT EXISTS UserProfiles (ID INTEGER PRIMARY KEY, H REAL, Tw REAL, B REAL, Tf REAL, "
         "Name TEXT NOT NULL, TypeSection INTEGER NOT NULL)"},
    };
    return Schemas;
}

QString UserDatabasePath()
{
    // Not QStandardPaths: without HOME it falls back to "/", a folder every account shares.
    return QDir(QString::fromStdString(DataHome().string())).filePath(QStringLiteral("Vedo/") + UserDatabaseFileName);
}

QString UserDatabaseErrorText(const QString& Table, const QString& Detail)
{
    QString Text = LoadDialogString(60022);
    if (Text.isEmpty())
        Text = "%s, %s: %s";
    // One argument after the other, so a '%s' inside the file name or the driver's text
    // stays as it is.
    QString Result;
    const QString Args[3] = {QString::fromUtf8(UserDatabaseFileName), Table, Detail};
    int Next = 0;
    for (qsizetype I = 0; I < Text.size(); ++I)
    {
        if (Next < 3 && Text[I] == '%' && I + 1 < Text.size() && Text[I + 1] == 's')
        {
            Result += Args[Next++];
            ++I;
        }
        else
            Result += Text[I];
    }
    return Result;
}

bool UserDatabase::DriverAvailable()
{
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"));
}

UserDatabase::UserDatabase(const QString& Path, const QStringList& Tables, bool ReadOnly) : FPath(Path)
{
    static std::atomic<int> Counter{0};
    FConnectionName = QStringLiteral("VedoUserDatabase%1").arg(++Counter);
    const QString TableNames = Tables.join(", ");
    if (!DriverAvailable())
    {
        Error = UserDatabaseErrorText(TableNames, QStringLiteral("the QSQLITE driver is not available"));
        return;
    }
    const QFileInfo File(Path);
    if (ReadOnly ? !File.exists() : !QDir().mkpath(File.absolutePath()))
    {
        Error = UserDatabaseErrorText(TableNames, ReadOnly ? QStringLiteral("the file does not exist: ") + Path
                                                           : QStringLiteral("cannot create the folder ") +
                                                                 File.absolutePath());
        return;
    }
    QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
    Db.setDatabaseName(Path);
    if (ReadOnly)
        Db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!Db.open())
    {
        Error = UserDatabaseErrorText(TableNames, Db.lastError().text());
        return;
    }
    for (const QString& Table : Tables)
    {
        const TUserTableSchema* Schema = nullptr;
        for (const TUserTableSchema& Each : UserTableSchemas())
            if (Table == QLatin1String(Each.Name))
                Schema = &Each;
        if (!Schema)
        {
            Error = UserDatabaseErrorText(Table, QStringLiteral("unknown table"));
            Db.close();
            return;
        }
        QSqlQuery Query(Db);
        if (!Query.exec(QString::fromUtf8(Schema->CreateSql)))
        {
            Error = UserDatabaseErrorText(Table, Query.lastError().text());
            Query.finish();
            Db.close();
            return;
        }
    }
    Open = true;
}

UserDatabase::~UserDatabase()
{
    if (!QSqlDatabase::contains(FConnectionName))
        return;
    {
        QSqlDatabase Db = QSqlDatabase::database(FConnectionName, false);
        Db.close();
    }
    QSqlDatabase::removeDatabase(FConnectionName);
}

QSqlDatabase UserDatabase::Database() const
{
    return QSqlDatabase::database(FConnectionName, false);
}

qint64 SelectedRowKey(const QTableView& Grid, const QSqlQueryModel& Model, const char* Column)
{
    const QItemSelectionModel* Selection = Grid.selectionModel();
    if (!Selection)
        return -1;
    const QModelIndexList Rows = Selection->selectedRows();
    if (Rows.isEmpty())
        return -1;
    return Model.record(Rows.first().row()).value(Column).toLongLong();
}

} // namespace ui

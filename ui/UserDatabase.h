// The user's own database "UserProfiles.sqlite" (user sections, user bolts) in the user's data
// folder ("Vedo" under the XDG data home), over Qt SQL with the QSQLITE driver. Every dialog
// opens it under a connection name of its own and removes that connection after its models
// are gone; the tables it needs are created when missing. Table names come from the fixed
// list below, and every value from the user is a bound parameter.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

class QTableView;
class QSqlQueryModel;

namespace ui {

// The file name of the user database.
inline constexpr const char* UserDatabaseFileName = "UserProfiles.sqlite";

// A table of the user database and the statement that creates it when missing.
struct TUserTableSchema
{
    const char* Name;
    const char* CreateSql;
};

// Every table the suite keeps in the user database.
const std::vector<TUserTableSchema>& UserTableSchemas();

// "<XDG data home>/Vedo/UserProfiles.sqlite".
QString UserDatabasePath();

// The text of database error 60022 (file, table, the driver's text).
QString UserDatabaseErrorText(const QString& Table, const QString& Detail);

class UserDatabase
{
public:
    // Opens Path (its folder is created when missing) and creates each of Tables (names of
    // UserTableSchemas) that is missing. ReadOnly opens an existing file without writing.
    // Failure leaves the object closed with ErrorText set; nothing throws.
    UserDatabase(const QString& Path, const QStringList& Tables, bool ReadOnly = false);
    // Removes the connection: every model and query over it must be gone by then.
    ~UserDatabase();
    UserDatabase(const UserDatabase&) = delete;
    UserDatabase& operator=(const UserDatabase&) = delete;

    bool IsOpen() const { return Open; }
    // The message of the last failure (string 60022), "" when none.
    QString ErrorText() const { return Error; }
    QString Path() const { return FPath; }
    QString ConnectionName() const { return FConnectionName; }
    // The connection (invalid when the open failed).
    QSqlDatabase Database() const;

    // Whether the QSQLITE driver is there.
    static bool DriverAvailable();

private:
    QString FPath;
    QString FConnectionName;
    QString Error;
    bool Open = false;
};

// The integer in Column of the row selected in Grid, a view over Model; -1 when no row is
// selected. The user tables' grids key their rows this way (never by a typed name).
qint64 SelectedRowKey(const QTableView& Grid, const QSqlQueryModel& Model, const char* Column);

} // namespace ui

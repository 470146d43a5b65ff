// The user-bolt dialog against a temporary "UserProfiles.sqlite": creation, listing, adding
// with bound values, deleting by the selected row, refusals and broken databases.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <unistd.h>

#include "Bolt.h"
#include "EditColor.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "Unit.h"
#include "UserBoltForm.h"
#include "UserDatabase.h"
#include "UiFixture.h"

namespace {

using namespace ui;

class UserBoltFormTest : public uitest::TUiFixture
{
public:
    void SetUp() override
    {
        TUiFixture::SetUp();
        ASSERT_TRUE(Home.isValid());
        OldHome = qgetenv("XDG_DATA_HOME");
        HadHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Home.path().toUtf8());
        DialogLibrary = Module("VedoDlgPL");
        OldUnits = std::move(Units);
        Units = std::make_unique<TUnit>();
    }
    void TearDown() override
    {
        Units = std::move(OldUnits);
        if (HadHome)
            qputenv("XDG_DATA_HOME", OldHome);
        else
            qunsetenv("XDG_DATA_HOME");
        TUiFixture::TearDown();
    }

    QString DbPath() const { return Home.path() + "/Vedo/UserProfiles.sqlite"; }

    // Runs Sql on the database file through a connection of the test's own.
    void Execute(const QStringList& Statements)
    {
        QDir().mkpath(Home.path() + "/Vedo");
        {
            QSqlDatabase Db = QSqlDatabase::addDatabase("QSQLITE", "UserBoltFormTestSetup");
            Db.setDatabaseName(DbPath());
            ASSERT_TRUE(Db.open());
            for (const QString& Sql : Statements)
            {
                QSqlQuery Query(Db);
                EXPECT_TRUE(Query.exec(Sql)) << Sql.toStdString();
            }
            Db.close();
        }
        QSqlDatabase::removeDatabase("UserBoltFormTestSetup");
    }

    // Types a bolt into the fields as the user would, leaving each field.
    static void Type(TUserBoltForm& Form, const QString& Name, const char* D, const char* As, const char* Re,
                     const char* Rm)
    {
        Form.NameEditColor->setText(Name);
        ASSERT_TRUE(Form.NameEditColor->Commit());
        const std::pair<TNumEdit*, const char*> Edits[4] = {
            {Form.dNumEdit, D}, {Form.AsNumEdit, As}, {Form.ReNumEdit, Re}, {Form.RmNumEdit, Rm}};
        for (const auto& [Edit, Text] : Edits)
        {
            Edit->setText(Text);
            ASSERT_TRUE(Edit->Commit());
        }
    }

    QStringList ListedNames(TUserBoltForm& Form)
    {
        QStringList Names;
        for (int Row = 0; Row < Form.RowCount(); ++Row)
            Names << Form.DBGrid->model()->index(Row, 5).data().toString();
        return Names;
    }

    QTemporaryDir Home;
    QByteArray OldHome;
    bool HadHome = false;
    std::unique_ptr<TUnit> OldUnits;
};

TEST_F(UserBoltFormTest, FirstOpenCreatesFileAndTable)
{
    EXPECT_FALSE(QFile::exists(DbPath()));
    {
        TUserBoltForm Form;
        EXPECT_TRUE(Form.GridAvailable());
        EXPECT_EQ(Form.RowCount(), 0);
        EXPECT_TRUE(Fake.Boxes.empty());
        // Only the name column shows, titled by string 111.
        EXPECT_TRUE(Form.DBGrid->isColumnHidden(0));
        EXPECT_TRUE(Form.DBGrid->isColumnHidden(4));
        EXPECT_FALSE(Form.DBGrid->isColumnHidden(5));
        EXPECT_EQ(Form.DBGrid->model()->headerData(5, Qt::Horizontal).toString(), "Nazwa");
    }
    EXPECT_TRUE(QFile::exists(DbPath()));
    // The connection is gone with the dialog.
    for (const QString& Name : QSqlDatabase::connectionNames())
        EXPECT_FALSE(Name.startsWith("VedoUserDatabase")) << Name.toStdString();
    // A second dialog finds the table there.
    TUserBoltForm Again;
    EXPECT_TRUE(Again.GridAvailable());
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(UserBoltFormTest, GrossAreaFollowsTheDiameterInTheAreaUnit)
{
    struct TCase
    {
        uint8_t AreaUnit;
        const char* Shown;
        const char* Label;
    };
    // pi * 16^2 / 4 = 201.0619 mm2 = 2.0106 cm2, two decimals.
    const TCase Cases[] = {{0, "201.06", "[mm2]"}, {1, "2.01", "[cm2]"}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Shown);
        Units->SetAreaUnit(Case.AreaUnit);
        TUserBoltForm Form;
        TBoltPN90 Bolt;
        Form.LoadBolt(Bolt);
        Form.dNumEdit->setText("16");
        EXPECT_DOUBLE_EQ(Form.D, 16);
        EXPECT_EQ(Form.ANumEdit->text(), Case.Shown);
        EXPECT_EQ(Form.IndexLabel2->text(), Case.Label);
        // Read-only rather than disabled, so the value stays legible.
        EXPECT_TRUE(Form.ANumEdit->isEnabled());
        EXPECT_TRUE(Form.ANumEdit->isReadOnly());
    }
}

TEST_F(UserBoltFormTest, LoadBoltTakesAllFiveValuesAndOkHandsThemBack)
{
    TBoltPN90 Bolt;
    Bolt.SetDiameter(20);
    Bolt.SetBoltClass(BoltClass88PN90);
    Bolt.AreaS = 245;
    const double Re = Bolt.Re, Rm = Bolt.Rm;
    ASSERT_DOUBLE_EQ(Re, 660);
    TUserBoltForm Form;
    Form.LoadBolt(Bolt);
    EXPECT_EQ(Form.windowTitle(), QString::fromUtf8("Śruby użytkownika"));
    EXPECT_EQ(Form.ReIndexLabel->Caption(), "R{e} =");
    EXPECT_EQ(Form.dNumEdit->text(), "20");
    EXPECT_EQ(Form.AsNumEdit->text(), "245");
    EXPECT_EQ(Form.NameEditColor->text(), "8.8");
    Fake.ExecScript = [](QDialog& Dialog) {
        static_cast<TUserBoltForm&>(Dialog).OKBitBtn->click();
        return Dialog.result();
    };
    ASSERT_EQ(CurrentServices().Exec(Form), QDialog::Accepted);
    Form.StoreInto(Bolt);
    EXPECT_DOUBLE_EQ(Bolt.Diameter, 20);
    EXPECT_DOUBLE_EQ(Bolt.AreaS, 245);
    EXPECT_DOUBLE_EQ(Bolt.Re, Re);
    EXPECT_DOUBLE_EQ(Bolt.Rm, Rm);
    EXPECT_EQ(Bolt.Name, "8.8");

    // An EN bolt labels its strengths fyb and fub and shows them.
    TBoltEC3 En;
    En.Fyb = 640;
    En.Fub = 800;
    TUserBoltForm EnForm;
    EnForm.LoadBolt(En);
    EXPECT_EQ(EnForm.ReIndexLabel->Caption(), "f{yb} =");
    EXPECT_EQ(EnForm.RmIndexLabel->Caption(), "f{ub} =");
    EXPECT_EQ(EnForm.ReNumEdit->text(), "640");
    EXPECT_EQ(EnForm.RmNumEdit->text(), "800");
}

TEST_F(UserBoltFormTest, NamesAreStoredLiterally)
{
    const QString Names[] = {
        QString::fromUtf8("M16 \"x\"; DROP TABLE UserBolts"),
        QString::fromUtf8("Śruba żółta ' -- ĄĘ"),
    };
    {
        TUserBoltForm Form;
        Type(Form, Names[0], "16", "157", "640", "800");
        Form.AddBitBtn->click();
        Type(Form, Names[1], "20.5", "250.25", "300", "500");
        Form.AddBitBtn->click();
        EXPECT_TRUE(Fake.Boxes.empty());
        EXPECT_EQ(Form.RowCount(), 2);
        // The new row is the selected one.
        EXPECT_EQ(Form.DBGrid->model()->index(Form.DBGrid->currentIndex().row(), 5).data().toString(), Names[1]);
    }
    TUserBoltForm Form;
    ASSERT_TRUE(Form.GridAvailable());
    ASSERT_EQ(Form.RowCount(), 2);
    // Ordered by name: "M..." before "Ś...".
    EXPECT_EQ(ListedNames(Form), QStringList({Names[0], Names[1]}));
    Form.SelectRow(1);
    EXPECT_EQ(Form.BoltName, Names[1]);
    EXPECT_DOUBLE_EQ(Form.D, 20.5);
    EXPECT_DOUBLE_EQ(Form.AreaS, 250.25);
    EXPECT_DOUBLE_EQ(Form.Re, 300);
    EXPECT_DOUBLE_EQ(Form.Rm, 500);
    EXPECT_EQ(Form.NameEditColor->text(), Names[1]);
    EXPECT_EQ(Form.dNumEdit->text(), "20.5");
    Form.SelectRow(0);
    EXPECT_EQ(Form.BoltName, Names[0]);
    EXPECT_DOUBLE_EQ(Form.Rm, 800);
}

TEST_F(UserBoltFormTest, AddRefusesBadBoltsAndWritesNothing)
{
    TUserBoltForm Form;
    Type(Form, "M16", "16", "157", "640", "800");
    Form.AddBitBtn->click();
    ASSERT_EQ(Form.RowCount(), 1);

    struct TCase
    {
        const char* Name;
        const char* Re;
        const char* Rm;
        uint16_t Message;
    };
    const TCase Cases[] = {
        {"M16", "640", "800", 60021},  // taken
        {"  ", "640", "800", 60021},   // empty
        {"M20", "900", "800", 60020},  // Re above Rm
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Fake.Boxes.clear();
        Type(Form, Case.Name, "16", "157", Case.Re, Case.Rm);
        Form.AddBitBtn->click();
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        const QString Expected = LoadDialogString(Case.Message).section("%s", 0, 0);
        EXPECT_TRUE(Fake.Boxes[0].Text.startsWith(Expected)) << Fake.Boxes[0].Text.toStdString();
        EXPECT_EQ(Form.RowCount(), 1);
    }
    // OK is refused as well while Re exceeds Rm.
    Fake.Boxes.clear();
    Form.OKBitBtn->click();
    EXPECT_EQ(Form.result(), QDialog::Rejected);
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Text, LoadDialogString(60020));

    // A value of zero is refused by its field, naming it, and the field keeps the value.
    Fake.Boxes.clear();
    Form.AsNumEdit->setText("0");
    EXPECT_FALSE(Form.AsNumEdit->Commit());
    EXPECT_DOUBLE_EQ(Form.AreaS, 157);
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.endsWith("As"));
}

TEST_F(UserBoltFormTest, DeleteRemovesOnlyTheSelectedRowAfterYes)
{
    // Two rows of the same name can only come from outside; the delete must still hit one.
    Execute({"CREATE TABLE UserBolts (d REAL NOT NULL, AreaS REAL NOT NULL, Re REAL NOT NULL, Rm REAL NOT NULL, "
             "Name TEXT NOT NULL)",
             "INSERT INTO UserBolts VALUES (16, 157, 640, 800, 'A')",
             "INSERT INTO UserBolts VALUES (20, 245, 640, 800, 'B')",
             "INSERT INTO UserBolts VALUES (24, 353, 640, 800, 'B')"});
    TUserBoltForm Form;
    ASSERT_EQ(Form.RowCount(), 3);

    // Nothing selected: no question, nothing deleted.
    Form.DeleteBitBtn->click();
    EXPECT_TRUE(Fake.Questions.empty());
    EXPECT_EQ(Form.RowCount(), 3);

    Form.SelectRow(2);
    ASSERT_DOUBLE_EQ(Form.D, 24);
    Fake.Answer = false;
    Form.DeleteBitBtn->click();
    ASSERT_EQ(Fake.Questions.size(), 1u);
    EXPECT_EQ(Fake.Questions[0].Text, LoadDialogString(157) + "\nB");
    EXPECT_EQ(Form.RowCount(), 3);

    Fake.Answer = true;
    Form.DeleteBitBtn->click();
    ASSERT_EQ(Form.RowCount(), 2);
    EXPECT_EQ(ListedNames(Form), QStringList({"A", "B"}));
    // The remaining "B" is the 20 mm bolt, now the current row.
    EXPECT_DOUBLE_EQ(Form.D, 20);
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(UserBoltFormTest, BrokenDatabasesGiveOneMessageAndTheDialogStaysUsable)
{
    struct TCase
    {
        const char* What;
        std::function<void(UserBoltFormTest&)> Prepare;
    };
    const TCase Cases[] = {
        {"corrupt file",
         [](UserBoltFormTest& T) {
             QDir().mkpath(T.Home.path() + "/Vedo");
             QFile File(T.DbPath());
             ASSERT_TRUE(File.open(QIODevice::WriteOnly));
             File.write(QByteArray(4096, 'x'));
         }},
        {"missing column",
         [](UserBoltFormTest& T) {
             QDir().mkpath(T.Home.path() + "/Vedo");
             T.Execute({"CREATE TABLE UserBolts (d REAL, Name TEXT)"});
         }},
        {"uncreatable folder",
         [](UserBoltFormTest& T) {
             // The data home is a file, so no folder can be made below it.
             QFile File(T.Home.path() + "/file");
             ASSERT_TRUE(File.open(QIODevice::WriteOnly));
             qputenv("XDG_DATA_HOME", (T.Home.path() + "/file").toUtf8());
         }},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        Case.Prepare(*this);
        Fake.Boxes.clear();
        {
            TUserBoltForm Form;
            ASSERT_EQ(Fake.Boxes.size(), 1u);
            EXPECT_TRUE(Fake.Boxes[0].Text.contains("UserProfiles.sqlite")) << Fake.Boxes[0].Text.toStdString();
            EXPECT_TRUE(Fake.Boxes[0].Text.contains("UserBolts"));
            EXPECT_FALSE(Form.GridAvailable());
            // The values can still be typed and taken.
            TBoltPN90 Bolt;
            Form.LoadBolt(Bolt);
            Type(Form, "M12", "12", "84.3", "240", "400");
            Form.OKBitBtn->click();
            EXPECT_EQ(Form.result(), QDialog::Accepted);
            EXPECT_EQ(Fake.Boxes.size(), 1u);
        }
        QFile::remove(DbPath());
        qputenv("XDG_DATA_HOME", Home.path().toUtf8());
    }
}

TEST_F(UserBoltFormTest, ReadOnlyDatabaseListsButRefusesToAdd)
{
    QDir().mkpath(Home.path() + "/Vedo");
    Execute({"CREATE TABLE UserBolts (d REAL NOT NULL, AreaS REAL NOT NULL, Re REAL NOT NULL, Rm REAL NOT NULL, "
             "Name TEXT NOT NULL UNIQUE)",
             "INSERT INTO UserBolts VALUES (16, 157, 640, 800, 'M16')"});
    // A file the process may not write (root writes it all the same, so there only the
    // read-only opening is tried, which has the same effect).
    std::vector<bool> ReadOnlyOpenings = {true};
    if (geteuid() != 0)
    {
        ASSERT_TRUE(QFile::setPermissions(DbPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        ReadOnlyOpenings.push_back(false);
    }
    for (const bool ReadOnly : ReadOnlyOpenings)
    {
        SCOPED_TRACE(ReadOnly);
        Fake.Boxes.clear();
        TUserBoltForm Form(nullptr, DbPath(), ReadOnly);
        EXPECT_TRUE(Fake.Boxes.empty());
        ASSERT_TRUE(Form.GridAvailable());
        EXPECT_EQ(Form.RowCount(), 1);
        Type(Form, "M20", "20", "245", "640", "800");
        Form.AddBitBtn->click();
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_TRUE(Fake.Boxes[0].Text.contains("UserProfiles.sqlite"));
        EXPECT_EQ(Form.RowCount(), 1);
        EXPECT_TRUE(Form.GridAvailable());
    }
}

TEST_F(UserBoltFormTest, UnfitRowIsReportedAndChangesNothing)
{
    QDir().mkpath(Home.path() + "/Vedo");
    Execute({"CREATE TABLE UserBolts (d REAL, AreaS REAL, Re REAL, Rm REAL, Name TEXT)",
             "INSERT INTO UserBolts VALUES ('abc', 157, 640, 800, 'Text')",
             "INSERT INTO UserBolts VALUES (16, NULL, 640, 800, 'Null')",
             "INSERT INTO UserBolts VALUES (16, 157, -1, 800, 'Negative')"});
    TUserBoltForm Form;
    ASSERT_EQ(Form.RowCount(), 3);
    TBoltPN90 Bolt;
    Form.LoadBolt(Bolt);
    for (int Row = 0; Row < 3; ++Row)
    {
        SCOPED_TRACE(Row);
        Fake.Boxes.clear();
        Form.SelectRow(Row);
        EXPECT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_DOUBLE_EQ(Form.D, 10);
        EXPECT_DOUBLE_EQ(Form.AreaS, 58);
        EXPECT_DOUBLE_EQ(Form.Re, 240);
        EXPECT_EQ(Form.BoltName, "4.6");
    }
}

TEST_F(UserBoltFormTest, HelpOpensItsOwnPage)
{
    TUserBoltForm Form;
    Form.HelpBitBtn->click();
    ASSERT_EQ(Fake.HelpCalls.size(), 1u);
    EXPECT_EQ(Fake.HelpCalls[0].Context, 155);
}

} // namespace

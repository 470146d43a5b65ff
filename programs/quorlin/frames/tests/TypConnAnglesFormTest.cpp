// The catalogue of typical web-angle connections: the code list of the bolt filters, the beam
// lists, and the dialog over the database the build wrote (read-only: its bytes never change,
// a missing path creates nothing). The query builder itself is tested beside it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "AboutForm.h"
#include "BeamToColumnFrame.h"
#include "BeamToGirderColumn.h"
#include "NumEdit.h"
#include "Profile.h"
#include "Stream.h"
#include "TypConnAnglesForm.h"
#include "UiFixture.h"

using namespace quorlin;

namespace {

QString BinFile(const QString& Name)
{
    return QDir(QString::fromStdString(ProgramFolder().string())).filePath(Name);
}

QByteArray FileBytes(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

QSet<QString> Distinct(const QStringList& Values)
{
    return QSet<QString>(Values.begin(), Values.end());
}

// The section names of a beam file: before the first comma, trimmed, CR gone, the header line
// skipped only where the file has one.
TEST(BeamListsTable, ReadingRule)
{
    QTemporaryDir Dir;
    struct TCase
    {
        const char* Bytes;
        bool Header;
        QStringList Names; // empty: refused
    };
    const TCase Cases[] = {
        {"name,h,b,tw,tf\r\nHEA100,96,100,5,8\r\n  HEA 120 ,114\r\n", true, {"HEA100", "HEA 120"}},
        {"IPE80o,80\nIPE100o\n\n", false, {"IPE80o", "IPE100o"}},
        {"name,h,b,tw,tf\n", true, {}},
        {"", false, {}},
    };
    int N = 0;
    for (const TCase& Case : Cases) {
        const QString Path = Dir.filePath(QStringLiteral("list%1.txt").arg(N++));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Case.Bytes);
        File.close();
        if (Case.Names.isEmpty()) {
            try {
                ReadBeamNames(Path, Case.Header);
                ADD_FAILURE() << Case.Bytes;
            } catch (const std::runtime_error& Error) {
                EXPECT_TRUE(QString::fromUtf8(Error.what()).contains(QDir::toNativeSeparators(Path))) << Error.what();
            }
        } else {
            EXPECT_EQ(ReadBeamNames(Path, Case.Header), Case.Names) << Case.Bytes;
        }
    }
    EXPECT_THROW(ReadBeamNames(Dir.filePath("absent.txt"), true), std::runtime_error);
}

class TypicalAngles : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        Before = FileBytes(DatabasePath);
        ASSERT_FALSE(Before.isEmpty()) << "the build writes " << DatabasePath.toStdString();
    }
    void TearDown() override
    {
        Form.reset();
        // Read-only: the shipped file is never written.
        EXPECT_EQ(FileBytes(DatabasePath), Before);
        TUiFixture::TearDown();
    }
    void OpenForm(const QString& BeamFolder = BinFile("Dane/IW"))
    {
        Form = TTypConnAnglesForm::Open(nullptr, DatabasePath, BeamFolder);
        ASSERT_TRUE(Form);
    }
    QStringList Column(const char* Name) const
    {
        QStringList Values;
        for (int Row = 0; Row < Form->RowCount(); ++Row)
            Values << Form->RowValue(Row, Name).toString();
        return Values;
    }
    QStringList CodeItems() const
    {
        QStringList Items;
        for (int I = 0; I < Form->CodeComboBox->count(); ++I)
            Items << Form->CodeComboBox->itemText(I);
        return Items;
    }
    // The count of IW rows matching Where, straight from the file.
    static int Count(const QString& Where)
    {
        int Result = -1;
        {
            QSqlDatabase Db = QSqlDatabase::addDatabase("QSQLITE", "TypicalAnglesCount");
            Db.setDatabaseName(DatabasePath);
            Db.setConnectOptions("QSQLITE_OPEN_READONLY");
            if (Db.open()) {
                QSqlQuery Q(Db);
                if (Q.exec("SELECT COUNT(*) FROM IW" + Where) && Q.next())
                    Result = Q.value(0).toInt();
            }
            Db.close();
        }
        QSqlDatabase::removeDatabase("TypicalAnglesCount");
        return Result;
    }

    inline static const QString DatabasePath = BinFile(TypConnDatabaseName);
    QByteArray Before;
    std::unique_ptr<TTypConnAnglesForm> Form;
};

TEST_F(TypicalAngles, OpensWithEveryRowTheGridColumnsAndTheFirstCode)
{
    OpenForm();
    EXPECT_EQ(Form->RowCount(), Count(""));
    EXPECT_GE(Form->width(), 680);
    EXPECT_GE(Form->height(), 468);
    EXPECT_FALSE(Form->OKBitBtn->isEnabled());
    EXPECT_EQ(Form->HelpContextId, 156);
    const QHeaderView* Header = Form->DASTDBGrid->horizontalHeader();
    QStringList Titles;
    std::vector<int> Widths;
    for (int Visual = 0; Visual < Header->count(); ++Visual) {
        const int Logical = Header->logicalIndex(Visual);
        if (Header->isSectionHidden(Logical))
            continue;
        Titles << Form->DASTDBGrid->model()->headerData(Logical, Qt::Horizontal).toString();
        Widths.push_back(Header->sectionSize(Logical));
    }
    // The resistances name their unit.
    EXPECT_EQ(Titles, (QStringList{"Kod", "Belka", "Materiał", "FA,Rd DIN [kN]", "FA,Rd EC [kN]", "FA,Rd PN-90 [kN]"}));
    EXPECT_EQ(Widths, (std::vector<int>{70, 60, 60, 100, 100, 110}));
    // The first row's code, its picture and its angle (angles.sql: IW 16 12 is 130 long,
    // a2 35, a3 0, a1 35, a 60, support leg 40, L80x80x8).
    ASSERT_EQ(Form->RowValue(0, "Code").toString(), "IW 16 12");
    EXPECT_EQ(Form->ShownPicture, 823);
    EXPECT_EQ(Form->AngleLabel->text(), "L80x80x8");
    QStringList Geometry;
    for (ui::TNumEdit* Edit : {Form->hwiNumEdit, Form->ax0NumEdit, Form->ax1NumEdit, Form->az0NumEdit,
                               Form->az1NumEdit, Form->euNumEdit})
        Geometry << Edit->text();
    EXPECT_EQ(Geometry, (QStringList{"130", "35", "0", "35", "60", "40"}));
    // The build leaves the EC and DIN columns empty: their filters cannot be switched on.
    for (QCheckBox* Box : {Form->FARdECCheckBox, Form->FARdDINCheckBox}) {
        EXPECT_FALSE(Box->isEnabled());
        EXPECT_FALSE(Box->toolTip().isEmpty());
    }
    EXPECT_TRUE(Fake.Boxes.empty());
}

// The code list follows both bolt filters; with the class filter off, M20 lists the seven
// 4.6 codes of that diameter and then the three 10.9 ones.
TEST_F(TypicalAngles, CodeListFollowsTheBoltFilters)
{
    OpenForm();
    const QStringList IW20 = {"IW 20 12", "IW 20 13", "IW 20 14", "IW 20 21", "IW 20 22", "IW 20 23", "IW 20 24"};
    const QStringList IWH20 = {"IWH 20 12", "IWH 20 13", "IWH 20 21"};
    const QStringList IWH = {"IWH 16 12", "IWH 16 21", "IWH 20 12", "IWH 20 13",
                             "IWH 20 21", "IWH 24 12", "IWH 24 13", "IWH 24 21"};
    struct TRow
    {
        bool Class, Class10_9, Diameter;
        int Mm;
        QStringList Codes;
        int Rows; // the grid's rows with the code filter off
    };
    const TRow Rows[] = {
        {false, false, true, 20, IW20 + IWH20, Count(" WHERE Code LIKE 'IW 20 %' OR Code LIKE 'IWH 20 %'")},
        {true, false, true, 20, IW20, Count(" WHERE Code LIKE 'IW 20 %'")},
        {true, true, true, 20, IWH20, Count(" WHERE Code LIKE 'IWH 20 %'")},
        {true, true, false, 16, IWH, Count(" WHERE Code LIKE 'IWH %'")},
        {false, false, false, 16, {}, Count("")},
    };
    for (const TRow& Row : Rows) {
        (Row.Class10_9 ? Form->Class10_9RadioButton : Form->Class4_6RadioButton)->setChecked(true);
        (Row.Mm == 20 ? Form->M20RadioButton : Form->M16RadioButton)->setChecked(true);
        Form->BoltClassCheckBox->setChecked(Row.Class);
        Form->BoltDiameterCheckBox->setChecked(Row.Diameter);
        EXPECT_EQ(Form->BoltClassGroup->isEnabled(), Row.Class);
        EXPECT_EQ(Form->BoltDiameterGroup->isEnabled(), Row.Diameter);
        if (!Row.Codes.isEmpty())
            EXPECT_EQ(CodeItems(), Row.Codes) << Row.Class << Row.Class10_9 << Row.Diameter;
        else
            EXPECT_EQ(CodeItems().size(), 29);
        EXPECT_EQ(Form->RowCount(), Row.Rows) << Row.Class << Row.Class10_9 << Row.Diameter;
    }
    // The code filter takes the list's first code; choosing another runs the query and shows
    // that code's angle.
    Form->BoltDiameterCheckBox->setChecked(true);
    Form->M24RadioButton->setChecked(true);
    Form->CodeCheckBox->setChecked(true);
    EXPECT_EQ(Form->CodeComboBox->currentText(), "IW 24 12");
    Form->CodeComboBox->setCurrentIndex(Form->CodeComboBox->findText("IW 24 21"));
    Form->CodeComboBoxChange();
    EXPECT_EQ(Distinct(Column("Code")), QSet<QString>{"IW 24 21"});
    EXPECT_EQ(Form->ShownPicture, 818);
    EXPECT_EQ(Form->AngleLabel->text(), "L200x100x10");
    EXPECT_EQ(Form->hwiNumEdit->text(), "100");
    Form->S355RadioButton->setChecked(true);
    Form->SteelClassCheckBox->setChecked(true);
    EXPECT_EQ(Distinct(Column("Material")), QSet<QString>{"S355"});
    EXPECT_EQ(Form->RowCount(), Count(" WHERE Code = 'IW 24 21' AND Material = 'S355'"));
}

// The caller's beam presets the beam filters: a known section shows only its rows, a series
// outside the lists leaves the filters off, a name the list lacks keeps the type filter alone.
TEST_F(TypicalAngles, BeamOfTheCaller)
{
    struct TCase
    {
        uint8_t Series;
        const char* Name;
        bool Type, Profile;
        int Rows;
    };
    const TCase Cases[] = {
        {10, "HEA300", true, true, Count(" WHERE Beam = 'HEA300'")},
        {2, "IPE270", true, true, Count(" WHERE Beam = 'IPE270'")},
        {8, "HEB 'x'%_", true, false, Count(" WHERE Series = 8")},
        {0, "I200", false, false, Count("")},
    };
    for (const TCase& Case : Cases) {
        OpenForm();
        Form->SelectBeamProfile(Case.Series, Case.Name);
        EXPECT_EQ(Form->TypeProfileCheckBox->isChecked(), Case.Type) << Case.Name;
        EXPECT_EQ(Form->ProfileCheckBox->isChecked(), Case.Profile) << Case.Name;
        EXPECT_EQ(Form->ProfileCheckBox->isEnabled(), Case.Type) << Case.Name;
        EXPECT_EQ(Form->RowCount(), Case.Rows) << Case.Name;
        EXPECT_GT(Case.Rows, 0) << Case.Name;
        if (Case.Profile) {
            EXPECT_EQ(Form->ProfileComboBox->currentText(), Case.Name);
            EXPECT_EQ(Distinct(Column("Beam")), QSet<QString>{Case.Name});
        }
        if (Case.Type)
            EXPECT_EQ(Distinct(Column("Series")), QSet<QString>{QString::number(Case.Series)}) << Case.Name;
        else
            EXPECT_EQ(Form->ShownPicture, 823);
        Form.reset();
    }
    EXPECT_TRUE(Fake.Boxes.empty());
}

// No row: the angle and its values go, the picture of the last code stays.
TEST_F(TypicalAngles, EmptyResultClearsTheAngle)
{
    OpenForm();
    Form->SelectBeamProfile(2, "IPE100");
    ASSERT_GT(Form->RowCount(), 0);
    const uint16_t Picture = Form->ShownPicture;
    ASSERT_FALSE(Form->AngleLabel->text().isEmpty());
    Form->CodeCheckBox->setChecked(true);
    Form->CodeComboBox->setCurrentIndex(Form->CodeComboBox->findText("IW 24 25")); // 420 long
    Form->CodeComboBoxChange();
    EXPECT_EQ(Form->RowCount(), 0);
    EXPECT_TRUE(Form->AngleLabel->text().isEmpty());
    EXPECT_TRUE(Form->hwiNumEdit->text().isEmpty());
    EXPECT_TRUE(Form->euNumEdit->text().isEmpty());
    EXPECT_EQ(Form->ShownPicture, Picture);
    // Switching the type filter off also switches off the section filter.
    Form->TypeProfileCheckBox->setChecked(false);
    EXPECT_FALSE(Form->ProfileCheckBox->isChecked());
    EXPECT_FALSE(Form->ProfileCheckBox->isEnabled());
    EXPECT_EQ(Form->RowCount(), Count(" WHERE Code = 'IW 24 25'"));
}

// A beam list that is missing gives one message naming it; the dialog stays usable.
TEST_F(TypicalAngles, MissingBeamListNamesTheFile)
{
    QTemporaryDir Empty;
    OpenForm(Empty.path());
    Form->SelectBeamProfile(10, "HEA300");
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("HEA.txt")) << Fake.Boxes[0].Text.toStdString();
    EXPECT_TRUE(Form->TypeProfileCheckBox->isChecked());
    EXPECT_FALSE(Form->ProfileCheckBox->isChecked());
    EXPECT_EQ(Form->RowCount(), Count(" WHERE Series = 10"));
}

// The dialog does not open on a database it cannot read; the message names the file or the
// table, and a missing path is not created.
TEST_F(TypicalAngles, UnreadableDatabaseDoesNotOpen)
{
    QTemporaryDir Dir;
    const QString Missing = Dir.filePath("TypConnAngles.sqlite");
    const QString Garbage = Dir.filePath("garbage.sqlite");
    const QString NoAngles = Dir.filePath("noangles.sqlite");
    {
        QFile File(Garbage);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(QByteArray(4096, 'x'));
    }
    {
        QSqlDatabase Db = QSqlDatabase::addDatabase("QSQLITE", "TypicalAnglesWrite");
        Db.setDatabaseName(NoAngles);
        ASSERT_TRUE(Db.open());
        QSqlQuery(Db).exec("CREATE TABLE IW (ID INTEGER, Code TEXT, Beam TEXT, Material TEXT, FARd_EC REAL, "
                           "FARd_DIN REAL, FARd_PN90 REAL, Series INTEGER)");
        Db.close();
    }
    QSqlDatabase::removeDatabase("TypicalAnglesWrite");
    struct TCase
    {
        QString Path;
        const char* Named;
    };
    const TCase Cases[] = {{Missing, "TypConnAngles.sqlite"}, {Garbage, "TypConnAngles.sqlite"}, {NoAngles, "Angles"}};
    for (const TCase& Case : Cases) {
        Fake.Boxes.clear();
        EXPECT_FALSE(TTypConnAnglesForm::Open(nullptr, Case.Path, BinFile("Dane/IW"))) << Case.Path.toStdString();
        ASSERT_EQ(Fake.Boxes.size(), 1u) << Case.Path.toStdString();
        EXPECT_TRUE(Fake.Boxes[0].Text.contains(Case.Named)) << Fake.Boxes[0].Text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Missing));
    EXPECT_EQ(QSqlDatabase::connectionNames().filter("VedoTypConnAngles").size(), 0);
}

// The language's captions, the grid titles among them.
TEST_F(TypicalAngles, ApplyLanguageRecaptions)
{
    ui::DialogLibrary = Module("VedoDlgEN");
    ASSERT_TRUE(ui::DialogLibrary);
    OpenForm();
    Form->ApplyLanguage(1);
    EXPECT_EQ(Form->CodeCheckBox->text(), "Name");
    EXPECT_EQ(Form->TypeProfileCheckBox->text(), "Type");
    EXPECT_EQ(Form->ProfileCheckBox->text(), "Section");
    EXPECT_EQ(Form->CancelBitBtn->text(), "Cancel");
    const QAbstractItemModel* Model = Form->DASTDBGrid->model();
    QStringList Titles;
    for (int Column = 0; Column < Model->columnCount(); ++Column)
        if (!Form->DASTDBGrid->isColumnHidden(Column))
            Titles << Model->headerData(Column, Qt::Horizontal).toString();
    EXPECT_EQ(Titles.mid(0, 3), (QStringList{"Name", "Beam", "Steel grade"}));
}

TEST_F(TypicalAngles, AboutBoxShowsTheCatalogue)
{
    OpenForm();
    QString Version;
    Fake.ExecScript = [&](QDialog& Dialog) {
        if (auto* About = qobject_cast<ui::TAboutForm*>(&Dialog))
            Version = About->VersionLabel->text();
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(Form->AboutBitBtn, Qt::LeftButton);
    EXPECT_EQ(Fake.ExecCount, 1);
    EXPECT_TRUE(Version.endsWith("v. 1.0.0.0")) << Version.toStdString();
}

// The "IW" button of the main frame shows the catalogue preset to the connection's beam and
// copies nothing back; without the database it shows one message and opens nothing.
TEST_F(TypicalAngles, MainFrameButtonOpensThePresetCatalogue)
{
    TBeamToGirderColumnPN90 C;
    C.SupportPosition = spColumnFlange;
    TBeamToColumnFrame Frame;
    Frame.TypicalDatabasePath = DatabasePath;
    Frame.TypicalBeamFolder = BinFile("Dane/IW");
    Frame.SetConnection(&C);
    Frame.ShowConnection();
    TMemoryStream Old;
    C.WriteTo(Old);
    const QString Beam = QString::fromStdString(C.Beam->FindCatalogueName());
    QString Shown;
    int Rows = -1;
    Fake.ExecScript = [&](QDialog& Dialog) {
        if (auto* Typical = qobject_cast<TTypConnAnglesForm*>(&Dialog)) {
            Shown = Typical->ProfileComboBox->currentText();
            Rows = Typical->RowCount();
        }
        return int(QDialog::Rejected);
    };
    QTest::mouseClick(Frame.VireBitBtn, Qt::LeftButton);
    EXPECT_EQ(Fake.ExecCount, 1);
    EXPECT_EQ(Shown, Beam);
    EXPECT_EQ(Rows, Count(" WHERE Beam = '" + Beam + "'"));
    TMemoryStream New;
    C.WriteTo(New);
    EXPECT_EQ(New.Bytes(), Old.Bytes());

    QTemporaryDir Dir;
    Frame.TypicalDatabasePath = Dir.filePath("TypConnAngles.sqlite");
    QTest::mouseClick(Frame.VireBitBtn, Qt::LeftButton);
    EXPECT_EQ(Fake.ExecCount, 1);
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(Frame.TypicalDatabasePath));
    EXPECT_FALSE(QFile::exists(Frame.TypicalDatabasePath));
}

} // namespace

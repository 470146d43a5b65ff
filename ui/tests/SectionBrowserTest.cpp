// The section editor over a fixture catalogue ("Dane/IPE.txt", "Dane/RO.txt" in a temporary
// program folder) and a temporary "UserProfiles.sqlite": opening on a series, catalogue rows,
// user-mode edits, the user formulas, adding and deleting user sections, refusals.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTest>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <set>

#include "EditColor.h"
#include "Global.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "SectionBrowserForm.h"
#include "SteelMaterial.h"
#include "Unit.h"
#include "UiFixture.h"

namespace {

using namespace ui;

// Columns: name, h, b, tw, tf, r, r1, A, mass, Iy, Iz, Wy, Wz. IPE270 as the shipped file has it;
// the others are made up for what they test.
constexpr const char* FixtureIPE = "IPE80,80,46,3.8,5.2,5,0,7.64,6.0,80.1,8.49,20.0,3.69\n"
                                   "IPE270,270,135,6.6,10.2,15,0,45.95,36.07,5790,419.9,428.9,62.20\n"
                                   "IPEFOUR,100,50,4\n"
                                   "IPEBAD,1x0,55,4.1,5.7,7\n"
                                   "\"IPE 300 X\",300,150,7.1,10.7,15\n";
constexpr const char* FixtureRO = "RO21.3x2.3,21.3,21.3,2.3,2.3,0,0,1.373,1.078,0.6286,0.6286,0.5902,0.5902\n";

class SectionBrowserTest : public uitest::TUiFixture
{
public:
    void SetUp() override
    {
        TUiFixture::SetUp();
        ASSERT_TRUE(Home.isValid());
        ASSERT_TRUE(Program.isValid());
        HadHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        OldHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Home.path().toUtf8());
        OldExeDir = ExeDir;
        ExeDir = std::filesystem::path(Program.path().toStdString());
        std::filesystem::create_directories(ExeDir / "Dane");
        WriteFile("IPE.txt", FixtureIPE);
        WriteFile("RO.txt", FixtureRO);
        DialogLibrary = Module("VedoDlgPL");
        OldUnits = std::move(Units);
        Units = std::make_unique<TUnit>();
    }
    void TearDown() override
    {
        Units = std::move(OldUnits);
        ExeDir = OldExeDir;
        if (HadHome)
            qputenv("XDG_DATA_HOME", OldHome);
        else
            qunsetenv("XDG_DATA_HOME");
        TUiFixture::TearDown();
    }

    static void WriteFile(const char* Name, const char* Text)
    {
        std::ofstream(ExeDir / "Dane" / Name, std::ios::binary) << Text;
    }

    static TProfilesExist All()
    {
        return {true, true, true, true, true, true, true, true};
    }

    std::unique_ptr<TJointEditProfileForm> Open(uint8_t Series, const QString& Name)
    {
        return TJointEditProfileForm::CreateForMember(nullptr, All(), Series, Name, Material, 9, 0);
    }

    // Types Text into Edit and leaves it; false when the exit was refused.
    static bool Type(TNumEdit* Edit, const char* Text)
    {
        Edit->setText(Text);
        return Edit->Commit();
    }

    // The user sections stored now, as (name, series).
    std::vector<std::pair<QString, int>> StoredRows()
    {
        std::vector<std::pair<QString, int>> Rows;
        {
            QSqlDatabase Db = QSqlDatabase::addDatabase("QSQLITE", "SectionBrowserTestCheck");
            Db.setDatabaseName(Home.path() + "/Vedo/UserProfiles.sqlite");
            EXPECT_TRUE(Db.open());
            QSqlQuery Query("SELECT Name, TypeSection FROM UserProfiles ORDER BY ID", Db);
            while (Query.next())
                Rows.emplace_back(Query.value(0).toString(), Query.value(1).toInt());
            Query.finish();
            Db.close();
        }
        QSqlDatabase::removeDatabase("SectionBrowserTestCheck");
        return Rows;
    }

    QTemporaryDir Home;
    QTemporaryDir Program;
    QByteArray OldHome;
    bool HadHome = false;
    std::filesystem::path OldExeDir;
    std::unique_ptr<TUnit> OldUnits;
    TSteelMaterialPN90 Material;
};

TEST_F(SectionBrowserTest, OpensOnACatalogueSectionAndReadsItsColumns)
{
    const auto Form = Open(2, "IPE270");
    EXPECT_EQ(Form->Family, sfIH);
    EXPECT_EQ(Form->Series, 2);
    EXPECT_TRUE(Form->IProfilesSpeedButton->isChecked());
    EXPECT_EQ(Form->TypeSectionComboBox->currentText(), "IPE");
    ASSERT_NE(Form->HeightListBox->currentItem(), nullptr);
    EXPECT_EQ(Form->HeightListBox->currentItem()->text(), "IPE270");
    EXPECT_EQ(Form->SectionName, "IPE270");
    // h, b, tw, tf, r of the row; IPE has no toe radius.
    EXPECT_DOUBLE_EQ(Form->H, 270);
    EXPECT_DOUBLE_EQ(Form->Bf, 135);
    EXPECT_DOUBLE_EQ(Form->Bf2, 135);
    EXPECT_DOUBLE_EQ(Form->Tw, 6.6);
    EXPECT_DOUBLE_EQ(Form->Tf, 10.2);
    EXPECT_DOUBLE_EQ(Form->Tf2, 10.2);
    EXPECT_DOUBLE_EQ(Form->R, 15);
    EXPECT_DOUBLE_EQ(Form->R1, 0);
    EXPECT_EQ(Form->ALabel->text(), "A = 45.95 [cm2]");
    // The strengths follow the thinner of web and flange.
    EXPECT_DOUBLE_EQ(Form->WorkMaterial->Thickness, 6.6);
    EXPECT_TRUE(Form->OKBitBtn->isEnabled());
    EXPECT_TRUE(Form->hNumEdit->isReadOnly());
    EXPECT_TRUE(Form->PropertiesGroupBox->isHidden());
    // The series without a shipped file are listed but cannot be chosen; nothing was read
    // from them, so no message.
    auto* Items = qobject_cast<QStandardItemModel*>(Form->TypeSectionComboBox->model());
    ASSERT_NE(Items, nullptr);
    EXPECT_FALSE(Items->item(0)->isEnabled()); // I.txt
    EXPECT_TRUE(Items->item(2)->isEnabled());  // IPE.txt
    EXPECT_TRUE(Items->item(26)->isEnabled()); // user
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(SectionBrowserTest, ACatalogueRowShowsItsDimensionsAndGradeLegiblyAndReadOnly)
{
    // The dimensions of the chosen row are read, and shown: enabled, read-only, the text in
    // another colour than the background behind it; the grade and its strengths likewise,
    // while the grade lists take no click.
    WriteFile("HEB.txt", "HEB200,200,200,9,15,18,0,78.08,61.3,5696,2003,569.6,200.3\n");
    const auto Form = Open(8, "HEB200");
    ASSERT_EQ(Form->SectionName, "HEB200");
    struct TShown
    {
        TNumEdit* Edit;
        const char* Text;
    };
    for (const TShown& Row : {TShown{Form->hNumEdit, "200"}, TShown{Form->bf1NumEdit, "200"},
                              TShown{Form->tf1NumEdit, "15"}, TShown{Form->twNumEdit, "9"},
                              TShown{Form->RNumEdit, "18"}})
    {
        SCOPED_TRACE(Row.Edit->objectName().toStdString());
        EXPECT_EQ(Row.Edit->text(), Row.Text);
        EXPECT_TRUE(Row.Edit->isEnabled());
        EXPECT_TRUE(Row.Edit->isReadOnly());
        const QPalette P = Row.Edit->palette();
        EXPECT_NE(P.color(QPalette::Active, QPalette::Text), P.color(QPalette::Active, QPalette::Base));
        // Entered, it stays as it is shown (no focus green) and typing changes nothing.
        QFocusEvent In(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(Row.Edit, &In);
        QTest::keyClicks(Row.Edit, "7");
        EXPECT_EQ(Row.Edit->text(), Row.Text);
        EXPECT_NE(Row.Edit->palette().color(QPalette::Active, QPalette::Base), QColor(0, 255, 0));
    }
    TMaterialUserFrame& Grade = *Form->MaterialUserFrame;
    EXPECT_TRUE(Grade.isEnabled());
    EXPECT_TRUE(Grade.MaterialComboBox->isEnabled());
    EXPECT_EQ(Grade.MaterialComboBox->currentText(), QString::fromStdString(Material.GradeName));
    EXPECT_TRUE(Grade.IsReadOnly());
    EXPECT_TRUE(Grade.MaterialComboBox->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(Grade.MaterialComboBox->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(SectionBrowserTest, CatalogueRowsShortBadAndQuoted)
{
    const auto Form = Open(2, "IPE270");
    auto Click = [&](int Row) {
        Form->HeightListBox->setCurrentRow(Row);
        Form->HeightListBoxClick();
    };
    // Four columns: tw read, tf and the radius as they were (radius reset: not read).
    Click(2);
    EXPECT_EQ(Form->SectionName, "IPEFOUR");
    EXPECT_DOUBLE_EQ(Form->H, 100);
    EXPECT_DOUBLE_EQ(Form->Tw, 4);
    EXPECT_DOUBLE_EQ(Form->Tf, 10.2);
    // A field that is not a number: one message naming file and line, every value kept.
    Click(3);
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("IPE.txt")) << Fake.Boxes[0].Text.toStdString();
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("4")) << Fake.Boxes[0].Text.toStdString();
    EXPECT_EQ(Form->SectionName, "IPEFOUR");
    EXPECT_DOUBLE_EQ(Form->H, 100);
    // A quoted name with blanks is one field.
    Click(4);
    EXPECT_EQ(Form->SectionName, "IPE 300 X");
    EXPECT_DOUBLE_EQ(Form->H, 300);
    EXPECT_DOUBLE_EQ(Form->Tf, 10.7);
}

TEST_F(SectionBrowserTest, MissingCatalogueFileKeepsTheSeriesShown)
{
    // HEA.txt is not in the fixture folder.
    const auto Form = Open(10, "HEA200");
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("HEA.txt")) << Fake.Boxes[0].Text.toStdString();
    EXPECT_EQ(Form->Series, 2);
    EXPECT_EQ(Form->TypeSectionComboBox->currentText(), "IPE");
}

TEST_F(SectionBrowserTest, OpensOnAUserSeries)
{
    const auto Form = Open(26, "Blachownica");
    EXPECT_EQ(Form->Family, sfIH);
    EXPECT_EQ(Form->Series, 26);
    EXPECT_TRUE(Form->UserMode());
    EXPECT_EQ(Form->TypeSectionComboBox->currentIndex(), 26);
    EXPECT_FALSE(Form->NameEditColor->isHidden());
    EXPECT_EQ(Form->NameEditColor->text(), "Blachownica");
    EXPECT_FALSE(Form->ProfilesDBGrid->isHidden());
    EXPECT_TRUE(Form->HeightListBox->isHidden());
    EXPECT_FALSE(Form->AddBitBtn->isHidden());
    EXPECT_TRUE(Form->hNumEdit->isEnabled());
    EXPECT_FALSE(Form->hNumEdit->isReadOnly());
    EXPECT_FALSE(Form->tf1NumEdit->isReadOnly());
    EXPECT_TRUE(Form->GridAvailable());
    EXPECT_EQ(Form->RowCount(), 0);
    // The dimensions held so far (the family's first catalogue row) stay, shown in the edits.
    EXPECT_DOUBLE_EQ(Form->H, 80);
    EXPECT_EQ(Form->hNumEdit->text(), "80");
    EXPECT_DOUBLE_EQ(Form->R, 0);
    EXPECT_TRUE(QFile::exists(Home.path() + "/Vedo/UserProfiles.sqlite"));
}

TEST_F(SectionBrowserTest, BothRoundTubeEntriesShowOneSeries)
{
    const auto Form = Open(46, "Rura");
    EXPECT_EQ(Form->Family, sfRoundTube);
    EXPECT_TRUE(Form->bf1NumEdit->isHidden());
    EXPECT_TRUE(Form->twNumEdit->isHidden());
    for (int Entry : {1, 0})
    {
        Form->TypeSectionComboBox->setCurrentIndex(Entry);
        Form->TypeSectionComboBoxChange();
        EXPECT_EQ(Form->Series, 45) << Entry;
        EXPECT_FALSE(Form->UserMode());
    }
    EXPECT_EQ(Form->SectionName, "RO21.3x2.3");
    EXPECT_DOUBLE_EQ(Form->H, 21.3);
}

TEST_F(SectionBrowserTest, WallThicknessExitsOfUserSections)
{
    struct TCase
    {
        uint8_t Series;
        double TwAfter; // Tw after typing tf 6 with tw 3 before
    };
    // A tube has one wall thickness; an I section's web stays.
    const TCase Cases[] = {{49, 6}, {46, 6}, {26, 3}};
    for (const TCase& Case : Cases)
    {
        const auto Form = Open(Case.Series, "S");
        Form->Tw = 3;
        ASSERT_TRUE(Type(Form->tf1NumEdit, "6"));
        EXPECT_DOUBLE_EQ(Form->Tf, 6) << int(Case.Series);
        EXPECT_DOUBLE_EQ(Form->Tf2, 6) << int(Case.Series);
        EXPECT_DOUBLE_EQ(Form->Tw, Case.TwAfter) << int(Case.Series);
    }
    // A dimension of 0 is refused and the stored one stays.
    const auto Form = Open(26, "S");
    ASSERT_TRUE(Type(Form->hNumEdit, "300"));
    EXPECT_FALSE(Type(Form->hNumEdit, "0"));
    EXPECT_DOUBLE_EQ(Form->H, 300);
}

TEST_F(SectionBrowserTest, UnknownSeriesOpenEmpty)
{
    struct TCase
    {
        bool Angles;
        uint8_t Series;
    };
    const TCase Cases[] = {{false, 50}, {false, 73}, {false, 200}, {false, 255}, {true, 2}, {true, 51}, {true, 255}};
    for (const TCase& Case : Cases)
    {
        const auto Form = Case.Angles ? TJointEditProfileForm::CreateForAngles(nullptr, All(), Case.Series, "X",
                                                                               Material, 9, 0, 0, 0)
                                      : Open(Case.Series, "X");
        EXPECT_EQ(Form->Family, NoFamily) << int(Case.Series);
        EXPECT_EQ(Form->Series, NoSeries) << int(Case.Series);
        EXPECT_FALSE(Form->OKBitBtn->isEnabled()) << int(Case.Series);
        EXPECT_EQ(Form->HeightListBox->count(), 0) << int(Case.Series);
    }
    EXPECT_TRUE(Fake.Boxes.empty());
    // No user series was shown, so the database was never opened.
    EXPECT_FALSE(QFile::exists(Home.path() + "/Vedo/UserProfiles.sqlite"));
}

TEST_F(SectionBrowserTest, AnglesOpenOnTheirFamily)
{
    const auto Form = TJointEditProfileForm::CreateForAngles(nullptr, All(), 32, "LL", Material, 9, 0, 0, 0);
    EXPECT_EQ(Form->Family, sfDoubleAngle);
    EXPECT_EQ(Form->Series, 32);
    EXPECT_TRUE(Form->LLProfilesSpeedButton->isChecked());
    EXPECT_TRUE(Form->UserMode());
}

TEST_F(SectionBrowserTest, UserSectionFormulas)
{
    struct TCase
    {
        uint8_t Series;
        double H, B, Tw, Tf;
        double A, Jy, Jz;
    };
    const TCase Cases[] = {
        // Welded I: A = 2*200*20 + 260*10; Jy = 2*(200*20^3/12 + 200*20*140^2) + 10*260^3/12;
        // Jz = 2*20*200^3/12 + 260*10^3/12.
        {26, 300, 200, 10, 20, 10600, 171713333.33, 26688333.33},
        // Round tube d 100, t 5: (100^2 - 90^2)*pi/4, (100^4 - 90^4)*pi/64.
        {46, 100, 0, 0, 5, 1492.2565, 1688114.9, 1688114.9},
        // Rectangular tube h 200, b 100, tf 10, tw 5: 200*100 - 180*90;
        // Jy = (100*200^3 - 90*180^3)/12, Jz = (200*100^3 - 180*90^3)/12.
        {49, 200, 100, 5, 10, 3800, 22926666.67, 5731666.67},
    };
    for (const TCase& Case : Cases)
    {
        const auto P = UserSectionProperties(Case.Series, Case.H, Case.B, Case.Tw, Case.Tf);
        ASSERT_TRUE(P) << int(Case.Series);
        EXPECT_NEAR(P->A, Case.A, 0.01) << int(Case.Series);
        EXPECT_NEAR(P->Jy, Case.Jy, 1) << int(Case.Series);
        EXPECT_NEAR(P->Jz, Case.Jz, 1) << int(Case.Series);
        EXPECT_NEAR(P->Wy, Case.Jy / (Case.H / 2), 1) << int(Case.Series);
    }
    // Round tube: its width is its diameter.
    EXPECT_NEAR(UserSectionProperties(46, 100, 0, 0, 5)->Wz, 1688114.9 / 50, 0.1);
    // A zero height or width gives no modulus instead of an infinite one.
    EXPECT_EQ(UserSectionProperties(26, 0, 0, 10, 20)->Wy, 0);
    EXPECT_EQ(UserSectionProperties(26, 0, 0, 10, 20)->Wz, 0);
    EXPECT_FALSE(UserSectionProperties(29, 100, 100, 10, 10));
}

TEST_F(SectionBrowserTest, InconsistentUserSections)
{
    struct TCase
    {
        uint8_t Series;
        double H, B, Tw, Tf;
        bool Sound;
    };
    const TCase Cases[] = {
        {26, 300, 200, 10, 20, true}, {26, 40, 200, 10, 20, false}, {26, 300, 10, 10, 20, false},
        {38, 200, 80, 8, 12, true},   {72, 100, 100, 10, 50, false}, {46, 100, 100, 50, 50, false},
        {46, 100, 100, 49, 49, true}, {49, 200, 100, 50, 10, false}, {49, 200, 100, 5, 100, false},
        {49, 200, 100, 5, 10, true},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(UserSectionInconsistency(Case.Series, Case.H, Case.B, Case.Tw, Case.Tf).isEmpty(), Case.Sound)
            << int(Case.Series) << " " << Case.H << " " << Case.Tf;

    // The dialog refuses OK and Add for them.
    const auto Form = Open(26, "Zla");
    for (auto [Edit, Text] : {std::pair{Form->hNumEdit, "30"}, {Form->bf1NumEdit, "200"}, {Form->tf1NumEdit, "20"},
                              {Form->twNumEdit, "10"}})
        ASSERT_TRUE(Type(Edit, Text));
    EXPECT_FALSE(Form->OKBitBtn->isEnabled());
    Form->AddBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.startsWith(QString::fromUtf8("Wymiary przekroju są niespójne")))
        << Fake.Boxes[0].Text.toStdString();
    EXPECT_EQ(Form->RowCount(), 0);
    ASSERT_TRUE(Type(Form->hNumEdit, "300"));
    EXPECT_TRUE(Form->OKBitBtn->isEnabled());
}

TEST_F(SectionBrowserTest, AddThenDeleteRoundTripsTheNameLiterally)
{
    const QString Name = "I \"x\"; --";
    {
        const auto Form = Open(26, "");
        Form->NameEditColor->setText(Name);
        ASSERT_TRUE(Form->NameEditColor->Commit());
        for (auto [Edit, Text] : {std::pair{Form->hNumEdit, "300"}, {Form->bf1NumEdit, "200"},
                                  {Form->tf1NumEdit, "20"}, {Form->twNumEdit, "10"}})
            ASSERT_TRUE(Type(Edit, Text));
        Form->AddBitBtn->click();
        EXPECT_TRUE(Fake.Boxes.empty());
        ASSERT_EQ(Form->RowCount(), 1);
        EXPECT_GE(Form->SelectedId(), 0);
    }
    ASSERT_EQ(StoredRows(), (std::vector<std::pair<QString, int>>{{Name, 26}}));
    {
        // Another series does not list it; its own does, and a click takes its values.
        const auto Tube = Open(49, "");
        EXPECT_EQ(Tube->RowCount(), 0);
        const auto Form = Open(26, "");
        ASSERT_EQ(Form->RowCount(), 1);
        Form->SelectRow(0);
        EXPECT_EQ(Form->SectionName, Name);
        EXPECT_DOUBLE_EQ(Form->H, 300);
        EXPECT_DOUBLE_EQ(Form->Tw, 10);
        EXPECT_DOUBLE_EQ(Form->Bf, 200);
        EXPECT_DOUBLE_EQ(Form->Tf2, 20);
        EXPECT_TRUE(Form->OKBitBtn->isEnabled());
        // A cancelled question deletes nothing; a confirmed one the selected row.
        Fake.Answer = false;
        Form->DeleteBitBtn->click();
        EXPECT_EQ(Form->RowCount(), 1);
        Fake.Answer = true;
        Form->DeleteBitBtn->click();
        ASSERT_EQ(Fake.Questions.size(), 2u);
        EXPECT_TRUE(Fake.Questions[1].Text.endsWith(Name));
        EXPECT_EQ(Form->RowCount(), 0);
        // Nothing selected: nothing asked.
        Form->DeleteBitBtn->click();
        EXPECT_EQ(Fake.Questions.size(), 2u);
    }
    EXPECT_TRUE(StoredRows().empty());
}

TEST_F(SectionBrowserTest, BrokenDatabaseStillBrowsesTheCatalogue)
{
    // A file where the folder of the database should be.
    QFile Blocker(Home.path() + "/Vedo");
    ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();
    const auto Form = Open(26, "X");
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("UserProfiles.sqlite"));
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("UserProfiles"));
    EXPECT_FALSE(Form->GridAvailable());
    Form->TypeSectionComboBox->setCurrentIndex(2);
    Form->TypeSectionComboBoxChange();
    EXPECT_EQ(Form->Series, 2);
    EXPECT_EQ(Form->HeightListBox->count(), 5);
    EXPECT_EQ(Fake.Boxes.size(), 1u);
}

TEST_F(SectionBrowserTest, PicturesOfTheSeriesAndFamilies)
{
    BitmapLib = Module("VedoBmp");
    ASSERT_TRUE(BitmapLib);
    const auto Form = Open(2, "IPE270");
    EXPECT_EQ(Form->ProfileImage->pixmap().size(), QSize(101, 101));
    EXPECT_FALSE(Form->TypeSectionComboBox->itemIcon(2).isNull());
    // The user entry is bold.
    EXPECT_TRUE(Form->TypeSectionComboBox->itemData(26, Qt::FontRole).value<QFont>().bold());
    for (QToolButton* Button : {Form->IProfilesSpeedButton, Form->LLProfilesSpeedButton})
        EXPECT_FALSE(Button->icon().isNull());
    EXPECT_TRUE(Fake.Warnings.isEmpty()) << Fake.Warnings.join("; ").toStdString();
}

TEST_F(SectionBrowserTest, EnglishCaptionsAndHelp)
{
    DialogLibrary = Module("VedoDlgEN");
    const auto Form = Open(26, "X");
    EXPECT_EQ(Form->windowTitle(), "Section editor");
    EXPECT_EQ(Form->TypeSectionComboBox->itemText(26), "User");
    EXPECT_EQ(Form->DimensionsGroupBox->title(), "Dimensions [mm]");
    EXPECT_EQ(Form->ProfilesDBGrid->model()->headerData(5, Qt::Horizontal).toString(), "Name");
    Form->HelpBitBtn->click();
    ASSERT_EQ(Fake.HelpCalls.size(), 1u);
    EXPECT_EQ(Fake.HelpCalls[0].Context, 153);
}

TEST_F(SectionBrowserTest, ShippedCatalogueFilesMatchTheSeries)
{
    // Against the catalogue built beside the tests: an entry can be chosen exactly when its
    // file is there, and every shipped file is the file of some entry, under its exact name.
    ExeDir = ProgramFolder();
    ASSERT_TRUE(std::filesystem::is_directory(ExeDir / "Dane"));
    std::set<std::string> Named;
    for (uint8_t Family = 0; Family < 8; ++Family)
    {
        const auto Form = Open(TypeEntries(Family).front().Series, "X");
        auto* Items = qobject_cast<QStandardItemModel*>(Form->TypeSectionComboBox->model());
        ASSERT_EQ(Form->Family, Family);
        const auto& Entries = TypeEntries(Family);
        for (size_t I = 0; I + 1 < Entries.size(); ++I)
        {
            const std::filesystem::path File = CatalogueFilePath(Entries[I].Series);
            EXPECT_EQ(Items->item(int(I))->isEnabled(), std::filesystem::exists(File)) << File;
            Named.insert(File.filename().string());
        }
    }
    // Every series file belongs to a series; folders below (the typical connections' beam
    // lists in "IW") are no series files.
    for (const auto& File : std::filesystem::directory_iterator(ExeDir / "Dane"))
        if (File.is_regular_file()) {
            EXPECT_TRUE(Named.count(File.path().filename().string())) << File.path();
        }
    EXPECT_TRUE(Named.count("[.txt"));
    EXPECT_TRUE(Named.count("1-2IPE.txt"));
}

} // namespace

// The preferences dialog driven offscreen: every page fills from the objects it is given,
// edits its working copy and is read back; bad factors and report folders are refused.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include "DrawColors.h"
#include "EditColor.h"
#include "NotePreferences.h"
#include "NumEdit.h"
#include "PrefColors.h"
#include "PrefPages.h"
#include "PreferencesForm.h"
#include "UiFixture.h"
#include "Unit.h"

using namespace ui;
using uitest::TUiFixture;

namespace {

using PreferencesForm = TUiFixture;

TEST_F(PreferencesForm, DecimalsSampleCountsUpTheDigits)
{
    EXPECT_EQ(DecimalsSample(0), "1,");
    EXPECT_EQ(DecimalsSample(2), "1,12");
    EXPECT_EQ(DecimalsSample(9), "1,123456789");
}

TEST_F(PreferencesForm, UnitsPageShowsAndReadsBackEveryRow)
{
    TUnit Units;
    Units.AreaDecimals = 2;
    Units.StressDecimals = 4;
    Units.SetForceUnit(3);
    Units.SetSectionUnit(1);   // cm: what second moments are printed in
    Units.SetInertiaUnit(2);   // m: not in projects, never shown
    Units.SectionDecimals = 5;
    Units.InertiaDecimals = 1;
    TUnitsFrame Frame;
    Frame.SetUnits(&Units);
    EXPECT_EQ(Frame.UpDowns[urArea]->value(), 2);
    EXPECT_EQ(Frame.StaticTexts[urArea]->text(), "1,12");
    EXPECT_EQ(Frame.StaticTexts[urStress]->text(), "1,1234");
    EXPECT_EQ(Frame.UnitIndex(urForce), 3);
    EXPECT_EQ(Frame.UnitIndex(urInteria), 1);
    EXPECT_EQ(Frame.Decimals(urInteria), 5);
    EXPECT_EQ(Frame.UnitIndex(urRatio), -1);

    Frame.UpDowns[urMoment]->setValue(0);
    EXPECT_EQ(Frame.StaticTexts[urMoment]->text(), "1,");
    EXPECT_EQ(Frame.Decimals(urMoment), 0);
    const uint8_t Stress = Units.StressUnit;
    Frame.ComboBoxes[urStress]->setCurrentIndex(1);
    EXPECT_EQ(Frame.UnitIndex(urStress), 1);
    EXPECT_EQ(Units.StressUnit, Stress); // nothing applied while open
    EXPECT_EQ(Units.MomentDecimals, 2);
}

class NotePage : public TUiFixture
{
protected:
    TUnit Units;
    TNotePreferences Preferences{"/tmp/reports"};
    TNoteFrame Frame;
};

TEST_F(NotePage, SwitchesAndVariantsFillTheWorkingCopy)
{
    Preferences.IsData = false;
    Preferences.WarningsType = 1;
    Preferences.Language = 1;
    Frame.SetPreferences(Preferences, &Units);
    EXPECT_FALSE(Frame.DataCheckBox->isChecked());
    EXPECT_TRUE(Frame.FullDataRadioButton->isHidden());
    EXPECT_TRUE(Frame.ShortWarningsRadioButton->isChecked());

    Frame.DataCheckBox->setChecked(true);
    EXPECT_FALSE(Frame.FullDataRadioButton->isHidden());
    EXPECT_FALSE(Frame.ShortDataRadioButton->isHidden());
    Frame.ResultsCheckBox->setChecked(false);
    EXPECT_TRUE(Frame.ShortResultsRadioButton->isHidden());
    Frame.ShortDataRadioButton->setChecked(true);
    Frame.DrawCheckBox->setChecked(false);

    TNotePreferences Read{""};
    Frame.ReadBack(Read);
    EXPECT_TRUE(Read.IsData);
    EXPECT_FALSE(Read.IsResults);
    EXPECT_FALSE(Read.IsDraw);
    EXPECT_EQ(Read.DataType, 1);
    EXPECT_EQ(Read.WarningsType, 1);
    EXPECT_EQ(Read.Language, 1);
    EXPECT_EQ(Read.NotesDir, std::filesystem::path("/tmp/reports"));
    EXPECT_TRUE(Preferences.IsResults); // the given object untouched
}

TEST_F(NotePage, ReportFolderMustBeAbsoluteAndIsStoredCleaned)
{
    Frame.SetPreferences(Preferences, &Units);
    struct TCase
    {
        const char* Typed;
        bool Accepted;
        const char* Stored;
    };
    const TCase Cases[] = {
        {"/home/a/../b/./notes/", true, "/home/b/notes/"},
        {"notes", false, "/home/b/notes/"},
        {"", false, "/home/b/notes/"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Typed);
        const size_t Boxes = Fake.Boxes.size();
        Frame.NoteFileEdit->setText(Case.Typed);
        EXPECT_EQ(Frame.NoteFileEdit->Commit(), Case.Accepted);
        EXPECT_EQ(Fake.Boxes.size(), Boxes + (Case.Accepted ? 0 : 1));
        EXPECT_EQ(Frame.NotesDir, std::filesystem::path(Case.Stored));
    }
}

TEST_F(NotePage, BrowseButtonFillsTheEdit)
{
    Frame.SetPreferences(Preferences, &Units);
    Fake.PickedFolder = "/srv/notes";
    Frame.NoteFileBitBtn->click();
    EXPECT_EQ(Frame.NoteFileEdit->text(), "/srv/notes");
    EXPECT_EQ(Frame.NotesDir, std::filesystem::path("/srv/notes"));
    Fake.PickedFolder.reset();
    Frame.NoteFileBitBtn->click();
    EXPECT_EQ(Frame.NotesDir, std::filesystem::path("/srv/notes"));
}

TEST_F(PreferencesForm, CodePageTogglesThePanelsAndRefusesZeroFactors)
{
    TCodeFrame Frame;
    EXPECT_EQ(Frame.Code, 3);
    EXPECT_EQ(Frame.GammaM2NumEdit->text(), "1.25");
    Frame.SetPartialFactors(1, 1.0, 1.0, 1.25, 1.25, 1.1, 1.0);
    EXPECT_FALSE(Frame.EC3Panel->isHidden());
    EXPECT_TRUE(Frame.PN90Panel->isHidden());

    Frame.CodeComboBox->setCurrentIndex(0);
    Frame.CodeComboBoxChange();
    EXPECT_TRUE(Frame.EC3Panel->isHidden());
    EXPECT_FALSE(Frame.PN90Panel->isHidden());
    Frame.PN90Panel->hide(); // the same code again leaves the panels alone
    Frame.CodeComboBoxChange();
    EXPECT_TRUE(Frame.PN90Panel->isHidden());

    const size_t Boxes = Fake.Boxes.size();
    Frame.GammaM0NumEdit->setText("0");
    EXPECT_FALSE(Frame.GammaM0NumEdit->Commit());
    EXPECT_EQ(Fake.Boxes.size(), Boxes + 1);
    EXPECT_EQ(Frame.GammaM0, 1.0);
    Frame.gammakNumEdit->setText("1.15");
    EXPECT_TRUE(Frame.gammakNumEdit->Commit());
    EXPECT_EQ(Frame.Gammak, 1.15);
    Frame.GammaM3serNumEdit->setText("1.2");
    EXPECT_TRUE(Frame.GammaM3serNumEdit->Commit());
    EXPECT_EQ(Frame.GammaM3ser, 1.2);
}

TEST_F(PreferencesForm, CodePageCaptionsFromTheDialogStrings)
{
    DialogLibrary = Module("VedoDlgEN");
    TCodeFrame Frame;
    Frame.SetPartialFactors(1, 1.0, 1.0, 1.25, 1.25, 1.1, 1.0);
    EXPECT_EQ(Frame.CodeLabel->text(), "Design code");
    EXPECT_EQ(Frame.TitleLabels[2]->text(), "Slip resistance");
    EXPECT_EQ(Frame.TitleLabels[5]->text(), "Hollow section lattice joints");
}

TEST_F(PreferencesForm, LanguagesPage)
{
    DialogLibrary = Module("VedoDlgEN");
    struct TCase
    {
        uint8_t Work, Report;
        int WorkShown;
        uint8_t ReportShown;
    };
    // A report language outside {0, 1} is not taken; a work language outside it becomes 0.
    const TCase Cases[] = {{1, 1, 1, 1}, {0, 1, 0, 1}, {7, 9, 0, 0}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Work));
        TLanguagesFrame Frame;
        Frame.SetLanguages(Case.Work, Case.Report);
        EXPECT_EQ(Frame.Language, Case.WorkShown);
        EXPECT_EQ(Frame.ReportLanguage, Case.ReportShown);
        EXPECT_EQ(Frame.WorkEnglishRadioButton->isChecked(), Case.WorkShown == 1);
        EXPECT_EQ(Frame.WorkGroupBox->title(), Case.WorkShown == 1 ? "Program language" : QString::fromUtf8("Język programu"));
    }
    TLanguagesFrame Frame;
    Frame.SetLanguages(0, 0);
    Frame.PrintEnglishRadioButton->setChecked(true);
    EXPECT_EQ(Frame.ReportLanguage, 1);
    Frame.WorkEnglishRadioButton->setChecked(true);
    EXPECT_EQ(Frame.Language, 1);
    EXPECT_EQ(Frame.PrintPolishRadioButton->text(), "Polish");
}

TEST_F(PreferencesForm, TwoDFillOffGreysOnlyTheElementSwatches)
{
    TDrawColors Colors;
    TColorsFrame Frame;
    Frame.ShowColors(Colors);
    Frame.IsSolidCheckBox->setChecked(false);
    for (TColorSwatch* S : {Frame.MainImage, Frame.ProfilesImage, Frame.PlatesImage, Frame.WeldsImage, Frame.BoltsImage})
        EXPECT_FALSE(S->isEnabled());
    for (TColorSwatch* S : {Frame.BackGroundImage, Frame.BorderImage, Frame.DimensionsImage, Frame.TextImage})
        EXPECT_TRUE(S->isEnabled());
    EXPECT_EQ(Frame.PlatesImage->PaintedColor(), Frame.PlatesImage->palette().color(QPalette::Button));
    TDrawColors Read;
    Frame.ReadBack(Read);
    EXPECT_FALSE(Read.IsSolid);
    EXPECT_TRUE(Colors.IsSolid);
}

TEST_F(PreferencesForm, EachSwatchPicksItsOwnColourAndCancelKeepsIt)
{
    TDrawColors Colors;
    TColorsFrame Frame;
    Frame.ShowColors(Colors);
    Fake.PickedColor = QColor(1, 2, 3);
    QTest::mouseClick(Frame.DimensionsImage, Qt::LeftButton);
    EXPECT_EQ(Frame.DimensionsColor, RGB(1, 2, 3));
    EXPECT_EQ(Frame.BoltsColor, Colors.BoltsColor); // the swatches of one old tag stay apart
    EXPECT_EQ(Frame.BorderColor, Colors.BorderColor);
    Fake.PickedColor = QColor(9, 8, 7);
    QTest::mouseClick(Frame.BoltsImage, Qt::LeftButton);
    EXPECT_EQ(Frame.BoltsColor, RGB(9, 8, 7));
    EXPECT_EQ(Frame.DimensionsColor, RGB(1, 2, 3));
    Fake.PickedColor.reset();
    QTest::mouseClick(Frame.BoltsImage, Qt::LeftButton);
    EXPECT_EQ(Frame.BoltsColor, RGB(9, 8, 7));
    EXPECT_EQ(Frame.BoltsImage->PaintedColor(), QColor(9, 8, 7));
}

TEST_F(PreferencesForm, ThreeDPageCopiesEdgesAndGreysTheFillSwatches)
{
    TDrawColors3D Colors;
    Colors.WeldsBorderColor = RGB(10, 20, 30);
    Colors.IsSolid = false;
    TColors3DFrame Frame;
    Frame.ShowColors3D(Colors);
    EXPECT_EQ(Frame.WeldsBorderColor, RGB(10, 20, 30));
    EXPECT_FALSE(Frame.PlatesImage->isEnabled());
    EXPECT_TRUE(Frame.WeldsBorderImage->isEnabled());
    EXPECT_TRUE(Frame.BackGroundImage->isEnabled());
    Fake.PickedColor = QColor(255, 0, 0);
    QTest::mouseClick(Frame.BoltsBorderImage, Qt::LeftButton);
    TDrawColors3D Read;
    Frame.ReadBack(Read);
    EXPECT_EQ(Read.BoltsBorderColor, RGB(255, 0, 0));
    EXPECT_EQ(Read.WeldsBorderColor, RGB(10, 20, 30));
    EXPECT_FALSE(Read.IsSolid);
}

TEST_F(PreferencesForm, FormBringsTheFilledPageToTheFront)
{
    DialogLibrary = Module("VedoDlgEN");
    TPreferencesForm Form;
    EXPECT_EQ(Form.CancelBitBtn->text(), "Cancel");
    TDrawColors Colors;
    TDrawColors3D Colors3D;
    Form.ShowDrawColors(Colors, Colors3D);
    EXPECT_EQ(Form.Pages->currentWidget(), Form.ColorsPageControl);
    EXPECT_EQ(Form.windowTitle(), "Drawing");
    EXPECT_EQ(Form.HelpContextId, 182);
    EXPECT_EQ(Form.ColorsPageControl->tabText(1), "3D view");
    EXPECT_EQ(Form.ColorsFrame->BoltsLabel->text(), "Bolts");

    TPreferencesForm Code;
    Code.ShowCodeFactorPN90(0, 1.15);
    EXPECT_EQ(Code.Pages->currentWidget(), Code.CodeFrame);
    EXPECT_EQ(Code.windowTitle(), "Design code");
    EXPECT_EQ(Code.CodeFrame->Gammak, 1.15);
    EXPECT_FALSE(Code.CodeFrame->PN90Panel->isHidden());
}

} // namespace

namespace {

TEST_F(PreferencesForm, CodeItemsCarryTheirBadges)
{
    BitmapLib = Module("VedoBmp");
    TCodeFrame Frame;
    for (int Item : {0, 1})
        EXPECT_FALSE(Frame.CodeComboBox->itemIcon(Item).isNull()) << Item;
}

TEST_F(PreferencesForm, OkCommitsTheFocusedFactorAndABadOneKeepsTheDialogOpen)
{
    TPreferencesForm Form;
    Form.ShowCodeFactors(1, 1.0, 1.0, 1.25, 1.25, 1.1, 1.0);
    Form.show();
    Form.activateWindow();
    Form.CodeFrame->GammaM2NumEdit->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != Form.CodeFrame->GammaM2NumEdit)
        GTEST_SKIP() << "the platform gives no focus";
    Form.CodeFrame->GammaM2NumEdit->setText("0");
    Form.accept();
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Form.CodeFrame->GammaM2, 1.25);
    Form.CodeFrame->GammaM2NumEdit->setText("1.3");
    Form.accept();
    EXPECT_EQ(Form.result(), QDialog::Accepted);
    EXPECT_EQ(Form.CodeFrame->GammaM2, 1.3);
}

} // namespace

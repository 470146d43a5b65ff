// The hole-type and slip-surface dialogs: the mapping of a coefficient onto the code's kinds,
// the buttons per surface, the cut at 1.0 and what the opener gets back.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStyleOptionViewItem>

#include "Bolt.h"
#include "HoleTypesForm.h"
#include "NumEdit.h"
#include "SurfacesForm.h"
#include "UiFixture.h"

namespace {

using namespace ui;

class HoleSlipFormsTest : public uitest::TUiFixture
{
};

TBoltCoeff HoleCoeff(double Value, uint8_t Method)
{
    TBoltCoeff Coeff;
    Coeff.Value = Value;
    Coeff.Method = Method;
    return Coeff;
}

TEST_F(HoleSlipFormsTest, CodeMethodPicksTheHoleKindOfTheCoefficient)
{
    struct TCase
    {
        double Value;
        int Item;
        double Coeff;
        const char* Shown;
    };
    // The band limits 0.775 and 0.925 belong to the lower kind; negative values fall to the
    // normal round hole like anything above 0.925.
    const TCase Cases[] = {
        {0.775, 0, 0.70, "0.7"}, {0.8, 1, 0.85, "0.85"}, {0.925, 1, 0.85, "0.85"},
        {0.93, 2, 1.00, "1"},    {1.0, 2, 1.00, "1"},    {0.0, 0, 0.70, "0.7"},
        {-0.1, 2, 1.00, "1"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Value);
        EXPECT_EQ(HoleItemForCoeff(Case.Value), Case.Item);
        THoleTypesForm Form;
        Form.SetHoleCoeff(HoleCoeff(Case.Value, 1));
        EXPECT_TRUE(Form.CodeRadioButton->isChecked());
        EXPECT_FALSE(Form.MainListBox->isHidden());
        EXPECT_EQ(Form.MainListBox->currentRow(), Case.Item);
        EXPECT_DOUBLE_EQ(Form.Coeff(), Case.Coeff);
        EXPECT_EQ(Form.CoeffNumEdit->text(), Case.Shown);
        EXPECT_FALSE(Form.CoeffNumEdit->isEnabled());
        EXPECT_EQ(Form.Method(), 1);
    }
}

TEST_F(HoleSlipFormsTest, HoleMethodsSwitchListAndEdit)
{
    THoleTypesForm Form;
    Form.SetHoleCoeff(HoleCoeff(0.8, 0));
    // The direct method shows the value as it is, with no list.
    EXPECT_DOUBLE_EQ(Form.Coeff(), 0.8);
    EXPECT_TRUE(Form.MainListBox->isHidden());
    EXPECT_TRUE(Form.CoeffNumEdit->isEnabled());
    EXPECT_EQ(Form.Method(), 0);

    Form.CodeRadioButton->setChecked(true);
    EXPECT_DOUBLE_EQ(Form.Coeff(), 0.85);
    Form.MainListBox->setCurrentRow(0);
    Form.MainListBoxClick();
    EXPECT_DOUBLE_EQ(Form.Coeff(), 0.70);
    EXPECT_EQ(Form.CoeffNumEdit->text(), "0.7");

    Form.BezposrednioRadioButton->setChecked(true);
    EXPECT_TRUE(Form.MainListBox->isHidden());
    EXPECT_TRUE(Form.CoeffNumEdit->isEnabled());
    EXPECT_EQ(Form.Method(), 0);
    EXPECT_DOUBLE_EQ(Form.Coeff(), 0.70);

    TBoltCoeff Stored = HoleCoeff(1, 1);
    Form.StoreInto(Stored);
    EXPECT_DOUBLE_EQ(Stored.Value, 0.70);
    EXPECT_EQ(Stored.Method, 0);
}

TEST_F(HoleSlipFormsTest, HoleListRowsAndPicturePlace)
{
    THoleTypesForm Form;
    ASSERT_EQ(Form.MainListBox->count(), 3);
    // The second kind keeps its 15 trailing blanks.
    EXPECT_TRUE(Form.MainListBox->item(1)->text().endsWith(QString(15, ' ') ));
    EXPECT_FALSE(Form.MainListBox->item(1)->text().endsWith(QString(16, ' ')));
    QStyleOptionViewItem Option;
    EXPECT_EQ(Form.MainListBox->itemDelegate()->sizeHint(Option, Form.MainListBox->model()->index(0, 0)).height(), 41);
    // Top + (41 - height) / 2 rounded half to even: 2.5 -> 2, 3.5 -> 4, 3 stays.
    EXPECT_EQ(THoleItemDelegate::PictureTop(82, 36), 84);
    EXPECT_EQ(THoleItemDelegate::PictureTop(82, 34), 86);
    EXPECT_EQ(THoleItemDelegate::PictureTop(0, 35), 3);
}

TEST_F(HoleSlipFormsTest, PicturesComeFromTheBitmapLibrary)
{
    BitmapLib = Module("VedoBmp");
    ASSERT_TRUE(BitmapLib);
    THoleTypesForm Form;
    Form.SetHoleCoeff(HoleCoeff(1, 0));
    EXPECT_FALSE(Form.CoeffImage->pixmap().isNull());
    // The list's pictures fit its rows and the room right of x = 350.
    for (uint32_t Id = 949; Id <= 951; ++Id)
    {
        const QPixmap Picture = LoadBitmap(BitmapLib.get(), Id);
        ASSERT_FALSE(Picture.isNull()) << Id;
        EXPECT_LE(Picture.height(), THoleTypesForm::RowHeight);
        EXPECT_LE(THoleItemDelegate::PictureLeft + Picture.width(), Form.MainListBox->width());
    }
    EXPECT_TRUE(Fake.Warnings.isEmpty()) << Fake.Warnings.join("; ").toStdString();
}

TEST_F(HoleSlipFormsTest, ValueAboveOneIsCutAndShownInBothDialogs)
{
    THoleTypesForm Hole;
    Hole.SetHoleCoeff(HoleCoeff(0.9, 0));
    Hole.CoeffNumEdit->setText("1.3");
    ASSERT_TRUE(Hole.CoeffNumEdit->Commit());
    EXPECT_DOUBLE_EQ(Hole.Coeff(), 1.0);
    EXPECT_EQ(Hole.CoeffNumEdit->text(), "1");

    TSurfacesForm Slip;
    TMikroCoeffPN90 Mikro;
    Mikro.Value = 0.3;
    Slip.SetSlipCoeff(Mikro);
    Slip.mikroNumEdit->setText("1.3");
    ASSERT_TRUE(Slip.mikroNumEdit->Commit());
    EXPECT_DOUBLE_EQ(Slip.Mikro(), 1.0);
    EXPECT_EQ(Slip.mikroNumEdit->text(), "1");

    // Zero is refused by the positive-only edit, naming the field; the value stays.
    Slip.mikroNumEdit->setText("0");
    EXPECT_FALSE(Slip.mikroNumEdit->Commit());
    EXPECT_DOUBLE_EQ(Slip.Mikro(), 1.0);
    EXPECT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes.back().Text.contains(QString::fromUtf8("\u03bc")));
}

TEST_F(HoleSlipFormsTest, PN90SurfacesShowTheirButtonsAndMu)
{
    DialogLibrary = Module("VedoDlgPL");
    struct TCase
    {
        int Surface;
        int Buttons;
        double Mu[4];
        uint16_t FirstCaption;
    };
    // The PN-90 table of slip coefficients by surface and treatment.
    const TCase Cases[] = {
        {0, 4, {0.20, 0.30, 0.40, 0.45}, 172},
        {1, 2, {0.20, 0.45, 0, 0}, 176},
        {2, 3, {0.10, 0.25, 0.50, 0}, 178},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Surface);
        TSurfacesForm Form;
        TMikroCoeffPN90 Mikro;
        Mikro.Value = 0.33;
        Mikro.Method = 1;
        Form.SetSlipCoeff(Mikro);
        EXPECT_FALSE(Form.SurfaceComboBox->isHidden());
        EXPECT_FALSE(Form.SurfaceGroupBox->isHidden());
        EXPECT_FALSE(Form.mikroNumEdit->isEnabled());
        ASSERT_EQ(Form.SurfaceComboBox->count(), 3);
        EXPECT_EQ(Form.SurfaceComboBox->itemText(1), LoadDialogString(170));
        Form.SurfaceComboBoxChange(Case.Surface);
        EXPECT_EQ(Form.Surface(), Case.Surface);
        for (int Button = 0; Button < 4; ++Button)
        {
            SCOPED_TRACE(Button);
            QRadioButton* Radio = Form.TypeRadioButtons[static_cast<size_t>(Button)];
            EXPECT_EQ(!Radio->isHidden(), Button < Case.Buttons);
            if (Button >= Case.Buttons)
                continue;
            EXPECT_EQ(Radio->text(), LoadDialogString(static_cast<uint16_t>(Case.FirstCaption + Button)));
            Radio->setChecked(true);
            EXPECT_DOUBLE_EQ(Form.Mikro(), Case.Mu[Button]);
        }
    }
}

TEST_F(HoleSlipFormsTest, SurfaceZeroIsCaptionedInTheWorkLanguageAtOnce)
{
    DialogLibrary = Module("VedoDlgEN");
    TSurfacesForm Form;
    TMikroCoeffPN90 Mikro;
    Form.SetSlipCoeff(Mikro);
    EXPECT_EQ(Form.TypeRadioButtons[0]->text(), "No special preparation, not oiled");
    EXPECT_EQ(Form.TypeRadioButtons[3]->text(), "Shot or sand blasted");
    EXPECT_EQ(Form.SurfaceComboBox->itemText(0), "Unpainted");
    // The direct method hides the code's controls and leaves mu as it came.
    EXPECT_TRUE(Form.SurfaceComboBox->isHidden());
    EXPECT_TRUE(Form.SurfaceGroupBox->isHidden());
    EXPECT_DOUBLE_EQ(Form.Mikro(), 1.0);
}

TEST_F(HoleSlipFormsTest, EC3ClassesStayAcrossMethodToggles)
{
    DialogLibrary = Module("VedoDlgPL");
    TSurfacesForm Form;
    TMikroCoeffEC3 Mikro;
    Mikro.Value = 0.45;
    Mikro.Method = 1;
    Form.SetSlipCoeff(Mikro);
    for (int Round = 0; Round < 2; ++Round)
    {
        SCOPED_TRACE(Round);
        EXPECT_TRUE(Form.SurfaceComboBox->isHidden());
        EXPECT_FALSE(Form.SurfaceGroupBox->isHidden());
        const double Mu[4] = {0.5, 0.4, 0.3, 0.2};
        const char* Classes[4] = {"A", "B", "C", "D"};
        for (size_t Button = 0; Button < 4; ++Button)
        {
            EXPECT_EQ(Form.TypeRadioButtons[Button]->text(), Classes[Button]);
            EXPECT_FALSE(Form.TypeRadioButtons[Button]->isHidden());
        }
        // Check them from the last, so each one changes state.
        for (int Button = 3; Button >= 0; --Button)
        {
            Form.TypeRadioButtons[static_cast<size_t>(Button)]->setChecked(true);
            EXPECT_DOUBLE_EQ(Form.Mikro(), Mu[Button]);
        }
        Form.BezposrednioRadioButton->setChecked(true);
        EXPECT_EQ(Form.Method(), 0);
        EXPECT_TRUE(Form.SurfaceGroupBox->isHidden());
        Form.CodeRadioButton->setChecked(true);
        EXPECT_EQ(Form.Method(), 1);
        Form.TypeRadioButtons[3]->setChecked(true);
    }
}

TEST_F(HoleSlipFormsTest, OpenerCopiesOnOkOnlyThroughExec)
{
    // What the coefficient buttons of the bolts frame do: run the dialog, copy on OK.
    auto Open = [this](TBoltCoeff& Coeff, bool Ok) {
        THoleTypesForm Form;
        Form.SetHoleCoeff(Coeff);
        Fake.ExecScript = [&Form, Ok](QDialog&) {
            Form.CodeRadioButton->setChecked(true);
            Form.MainListBox->setCurrentRow(1);
            Form.MainListBoxClick();
            return Ok ? QDialog::Accepted : QDialog::Rejected;
        };
        if (CurrentServices().Exec(Form) == QDialog::Accepted)
            Form.StoreInto(Coeff);
    };
    TBoltCoeff Coeff = HoleCoeff(0.6, 0);
    Open(Coeff, false);
    EXPECT_DOUBLE_EQ(Coeff.Value, 0.6);
    EXPECT_EQ(Coeff.Method, 0);
    Open(Coeff, true);
    EXPECT_DOUBLE_EQ(Coeff.Value, 0.85);
    EXPECT_EQ(Coeff.Method, 1);
    EXPECT_EQ(Fake.ExecCount, 2);
}

} // namespace

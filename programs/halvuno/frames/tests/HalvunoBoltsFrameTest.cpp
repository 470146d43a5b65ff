// The bolts page driven offscreen: what a new joint shows, rows added and removed, equal
// spacing, the columns combo, one row, the category and code captions, the refusals of bad
// rows, counts and spacings, and Enter in a grid.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "Bolt.h"
#include "DrawColors.h"
#include "DialogStrings.h"
#include "FramesFixture.h"
#include "HalvunoBoltsFrame.h"
#include "IndexLabel.h"
#include "Numbers.h"
#include "OpenGLControl.h"

using namespace halvuno;

namespace {

class BoltsFrame : public halvunotest::TFramesFixture
{
protected:
    void SetUp() override
    {
        TFramesFixture::SetUp();
        ui::DialogLibrary = Module("VedoDlgPL.dll");
        F = std::make_unique<THalvunoBoltsFrame>();
        Bind();
    }
    void TearDown() override
    {
        F.reset();
        TFramesFixture::TearDown();
    }
    void Bind()
    {
        F->SetBolts(J->Category, J->Bolts.get(), PreviewJointOf(*J));
        F->ShowBoltsGroups();
    }
    // Types Text into a cell as the grid's editor commits it.
    static void Type(QTableWidget* Grid, int Row, const QString& Text) { Grid->item(Row, 1)->setText(Text); }
    QStringList Spacings() const
    {
        QStringList L;
        for (int I = 0; I < J->Bolts->RowSpacings.Count(); ++I)
            L << QString::number(J->Bolts->RowSpacings.GetItem(I));
        return L;
    }
    std::unique_ptr<THalvunoBoltsFrame> F;
};

TEST_F(BoltsFrame, ANewJointShowsItsDefaults)
{
    EXPECT_EQ(F->RowsNumEdit->text(), "3");
    EXPECT_EQ(Column(*F->NumberStringGrid), (QStringList{"2", "2", "2"}));
    EXPECT_EQ(Column(*F->SpacingVStringGrid), (QStringList{"80", "180"}));
    EXPECT_EQ(F->a1NumEdit->text(), "40");
    EXPECT_EQ(F->w1NumEdit->text(), "70");
    EXPECT_EQ(F->w2NumEdit->text(), "30");
    EXPECT_TRUE(F->w2NumEdit->isHidden());
    EXPECT_TRUE(F->w2IndexLabel->isHidden());
    EXPECT_FALSE(F->IsEqualSpacingCheckBox->isChecked());
    EXPECT_EQ(F->ColsComboBox->currentText(), "2");
    EXPECT_EQ(F->NumberStringGrid->columnWidth(0), 33);
    // The preview holds the plate, the beam and six heads.
    EXPECT_EQ(F->OpenGLControl->Scene.Count(), 8u);
    EXPECT_EQ(F->OpenGLControl->size(), QSize(111, 337));
    // Offscreen the preview paints: the plates colour at the plate's centre (between the
    // bolt rows and off the beam web), the background outside the plate.
    ASSERT_EQ(F->OpenGLControl->GLWidget(), nullptr);
    const QImage Image = F->OpenGLControl->PaintedImage();
    const TRgb Plates = RgbOf(TDrawColors3D().PlatesColor);
    EXPECT_EQ(Image.pixelColor(30, 168), QColor(Plates.R, Plates.G, Plates.B));
    EXPECT_EQ(Image.pixelColor(2, 2), QColor(Qt::white));
}

TEST_F(BoltsFrame, RowsAreAddedAndRemovedAtTheEnd)
{
    ASSERT_TRUE(Leave(F->RowsNumEdit, "5"));
    EXPECT_EQ(J->Bolts->Rows, 5);
    EXPECT_EQ(Column(*F->NumberStringGrid), (QStringList{"2", "2", "2", "2", "2"}));
    EXPECT_EQ(Column(*F->SpacingVStringGrid), (QStringList{"80", "180", "60", "60"}));
    EXPECT_EQ(Spacings(), (QStringList{"80", "180", "60", "60"}));
    EXPECT_EQ(F->OpenGLControl->Scene.Count(), 12u);
    ASSERT_TRUE(Leave(F->RowsNumEdit, "3"));
    EXPECT_EQ(J->Bolts->Rows, 3);
    EXPECT_EQ(Column(*F->SpacingVStringGrid), (QStringList{"80", "180"}));
    EXPECT_EQ(J->Bolts->BoltsInRow.Count(), 3);
}

TEST_F(BoltsFrame, EqualSpacingSharesThePlateHeight)
{
    // (360 - 2·40) / 2 = 140.
    ASSERT_EQ(J->Plate->Height, 360);
    F->IsEqualSpacingCheckBox->click();
    EXPECT_TRUE(J->Bolts->EqualSpacing);
    EXPECT_EQ(Column(*F->SpacingVStringGrid), (QStringList{"140", "140"}));
    EXPECT_EQ(Spacings(), (QStringList{"140", "140"}));
    EXPECT_FALSE(F->SpacingVStringGrid->isEnabled());
    // a1 50: (360 - 100) / 2 = 130.
    ASSERT_TRUE(Leave(F->a1NumEdit, "50"));
    EXPECT_EQ(Spacings(), (QStringList{"130", "130"}));
    // Four rows: 260 / 3 in full precision.
    ASSERT_TRUE(Leave(F->RowsNumEdit, "4"));
    EXPECT_EQ(Column(*F->SpacingVStringGrid).front().toStdString(), FloatToStr(260.0 / 3));
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(BoltsFrame, ColumnsOfTwoTurnRowsOfFourIntoTwo)
{
    F->ColsComboBox->setCurrentIndex(1);
    F->ColsComboBoxChange();
    EXPECT_FALSE(F->w2NumEdit->isHidden());
    Type(F->NumberStringGrid, 1, "4");
    EXPECT_EQ(J->Bolts->BoltsInRow.GetItem(1), 4);
    EXPECT_EQ(F->OpenGLControl->Scene.Count(), 10u);
    F->ColsComboBox->setCurrentIndex(0);
    F->ColsComboBoxChange();
    EXPECT_EQ(J->Bolts->BoltsInRow.GetItem(1), 2);
    EXPECT_EQ(Column(*F->NumberStringGrid), (QStringList{"2", "2", "2"}));
    EXPECT_TRUE(F->w2NumEdit->isHidden());
    EXPECT_EQ(F->OpenGLControl->Scene.Count(), 8u);
}

TEST_F(BoltsFrame, OneRowHasNoSpacing)
{
    F->IsEqualSpacingCheckBox->click();
    ASSERT_TRUE(Leave(F->RowsNumEdit, "1"));
    EXPECT_EQ(J->Bolts->RowSpacings.Count(), 0);
    EXPECT_EQ(Column(*F->SpacingVStringGrid), (QStringList{""}));
    // The placeholder row reaches nothing.
    const auto Before = Snapshot(*J);
    Type(F->SpacingVStringGrid, 0, "75");
    EXPECT_EQ(Snapshot(*J), Before);
    EXPECT_EQ(Column(*F->SpacingVStringGrid), (QStringList{""}));
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(BoltsFrame, CategoryAndCodeCaptions)
{
    // Category D (3) of a new joint: no slip nor hole coefficient.
    EXPECT_TRUE(F->MikroBitBtn->isHidden());
    EXPECT_TRUE(F->CoeffLabel->isHidden());
    for (uint8_t Category : {4, 5}) {
        F->SetCategory(Category);
        EXPECT_FALSE(F->MikroBitBtn->isHidden());
        EXPECT_FALSE(F->FrictionCoeffLabel->isHidden());
        EXPECT_FALSE(F->CoeffsBitBtn->isHidden());
    }
    F->SetCategory(3);
    EXPECT_TRUE(F->CoeffsBitBtn->isHidden());

    EXPECT_EQ(F->RowSymbol(true), "a`");
    EXPECT_EQ(F->RowSymbol(false), "m`");
    F->SetCode(1);
    EXPECT_EQ(F->e1IndexLabel->Caption(), "e{1}");
    EXPECT_EQ(F->RowSymbol(true), "p`");
    F->SetCode(0);
    EXPECT_EQ(F->e1IndexLabel->Caption(), "a{1}");

    F->ApplyLanguage(0);
    EXPECT_EQ(F->RowsLabel->text(), ui::LoadDialogString(23));
    EXPECT_EQ(F->ColsLabel->text(), ui::LoadDialogString(24));
    EXPECT_EQ(F->SpacingHLabel->text(), ui::LoadDialogString(109));
}

TEST_F(BoltsFrame, BadRowsAreRefused)
{
    const auto Before = Snapshot(*J);
    for (const char* Text : {"0", "", "70000", "2.5", "x"}) {
        SCOPED_TRACE(Text);
        const size_t Boxes = Fake.Boxes.size();
        EXPECT_FALSE(Leave(F->RowsNumEdit, Text));
        QApplication::processEvents();
        ASSERT_EQ(Fake.Boxes.size(), Boxes + 1);
        EXPECT_EQ(Fake.Boxes.back().Text, ui::LoadDialogString(9870));
        EXPECT_EQ(F->RowsNumEdit->text(), "3");
        EXPECT_EQ(Snapshot(*J), Before);
    }
    // The largest count a file can store is taken.
    EXPECT_TRUE(Leave(F->RowsNumEdit, "65535"));
    EXPECT_EQ(J->Bolts->Rows, 65535);
}

TEST_F(BoltsFrame, BadCountsAndSpacingsAreRefused)
{
    const auto Before = Snapshot(*J);
    for (const char* Text : {"22", "3", "4"}) {
        SCOPED_TRACE(Text);
        Type(F->NumberStringGrid, 0, Text);
        QApplication::processEvents();
        ASSERT_FALSE(Fake.Boxes.empty());
        EXPECT_EQ(LastBox(), ui::LoadDialogString(9871));
        EXPECT_EQ(Column(*F->NumberStringGrid).front(), "2");
    }
    for (const char* Text : {"0", ".", "1,5", "-3", ""}) {
        SCOPED_TRACE(Text);
        const size_t Boxes = Fake.Boxes.size();
        Type(F->SpacingVStringGrid, 1, Text);
        QApplication::processEvents();
        ASSERT_EQ(Fake.Boxes.size(), Boxes + 1);
        EXPECT_EQ(LastBox(), ui::LoadDialogString(9872));
        EXPECT_EQ(Column(*F->SpacingVStringGrid).back(), "180");
    }
    EXPECT_EQ(Snapshot(*J), Before);
    // A good spacing is taken.
    Type(F->SpacingVStringGrid, 1, "172.5");
    EXPECT_EQ(J->Bolts->RowSpacings.GetItem(1), 172.5);

    // The key filters: digits and the point in the spacings; "2" (and "4" with four columns)
    // in the counts.
    EXPECT_TRUE(F->KeyPasses(true, '7'));
    EXPECT_TRUE(F->KeyPasses(true, '.'));
    EXPECT_FALSE(F->KeyPasses(true, ','));
    EXPECT_FALSE(F->KeyPasses(true, 'e'));
    EXPECT_TRUE(F->KeyPasses(false, '2'));
    EXPECT_FALSE(F->KeyPasses(false, '4'));
    F->ColsComboBox->setCurrentIndex(1);
    EXPECT_TRUE(F->KeyPasses(false, '4'));
}

TEST_F(BoltsFrame, EqualSpacingWithoutRoomIsRefused)
{
    F->IsEqualSpacingCheckBox->click();
    const auto Before = Snapshot(*J);
    // 360 - 2·200 < 0.
    EXPECT_FALSE(Leave(F->a1NumEdit, "200"));
    QApplication::processEvents();
    EXPECT_EQ(LastBox(), ui::LoadDialogString(9873));
    EXPECT_EQ(Snapshot(*J), Before);
    EXPECT_EQ(F->a1NumEdit->text(), "40");
    EXPECT_EQ(Column(*F->SpacingVStringGrid), (QStringList{"140", "140"}));

    // Turning equal spacing on over such an a1 is refused as well.
    F->IsEqualSpacingCheckBox->click();
    J->Bolts->A1 = 200;
    const auto Off = Snapshot(*J);
    F->IsEqualSpacingCheckBox->click();
    QApplication::processEvents();
    EXPECT_EQ(LastBox(), ui::LoadDialogString(9873));
    EXPECT_FALSE(F->IsEqualSpacingCheckBox->isChecked());
    EXPECT_EQ(Snapshot(*J), Off);
}

TEST_F(BoltsFrame, AProjectWithARowOfFourShowsFourColumns)
{
    J->Bolts->BoltsInRow.SetItem(2, 4);
    Bind();
    EXPECT_EQ(F->ColsComboBox->currentText(), "4");
    EXPECT_FALSE(F->w2NumEdit->isHidden());
    Type(F->NumberStringGrid, 0, "4");
    EXPECT_EQ(J->Bolts->BoltsInRow.GetItem(0), 4);
    EXPECT_TRUE(Fake.Boxes.empty());
    // And back to a joint without one.
    J = std::make_unique<THalvunoPN90>();
    Bind();
    EXPECT_EQ(F->ColsComboBox->currentText(), "2");
}

TEST_F(BoltsFrame, EnterInAGridMovesOnAndAsksForARedraw)
{
    int Redraws = 0;
    F->OnGridEnter = [&] { ++Redraws; };
    F->show();
    QTableWidget* Grid = F->SpacingVStringGrid;
    Grid->setCurrentCell(0, 1);
    Grid->editItem(Grid->item(0, 1));
    auto* Editor = Grid->findChild<QLineEdit*>();
    ASSERT_NE(Editor, nullptr);
    Editor->selectAll();
    QTest::keyClicks(Editor, "9a5");
    QTest::keyClick(Editor, Qt::Key_Return);
    EXPECT_EQ(Redraws, 1);
    EXPECT_EQ(Grid->currentRow(), 1);
    EXPECT_EQ(J->Bolts->RowSpacings.GetItem(0), 95);
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(BoltsFrame, TheCoefficientDialogsChangeOnlyTheValue)
{
    J->Category = 4;
    Bind();
    const uint8_t Method = J->Bolts->Bolt->SlipCoeff->Method;
    Fake.ExecScript = [](QDialog&) { return QDialog::Rejected; };
    F->MikroBitBtn->click();
    EXPECT_EQ(Fake.ExecCount, 1);
    EXPECT_EQ(J->Bolts->Bolt->SlipCoeff->Method, Method);
    Fake.ExecScript = [](QDialog&) { return QDialog::Accepted; };
    F->CoeffsBitBtn->click();
    EXPECT_EQ(Fake.ExecCount, 2);
    EXPECT_EQ(F->CoeffsBitBtn->text(), "1");
}

} // namespace

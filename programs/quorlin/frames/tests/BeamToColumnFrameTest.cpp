// Quorlin's main input frame over a connection of either code: the element list, the column
// side, the tabs of the cover-plate types, the web stiffeners and the gap.
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "AngleFrame.h"
#include "BeamToColumnFrame.h"
#include "BeamToGirderColumn.h"
#include "ColumnStiffenersFrame.h"
#include "CoverPlatesFrame.h"
#include "FinPlateFrame.h"
#include "NumEdit.h"
#include "Profile.h"
#include "UiFixture.h"

using namespace quorlin;

namespace {

class MainFrame : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        C = std::make_unique<TBeamToGirderColumnPN90>();
        C->SupportPosition = spColumnFlange;
        F = std::make_unique<TBeamToColumnFrame>();
    }
    void TearDown() override
    {
        F.reset();
        TUiFixture::TearDown();
    }
    std::vector<int> ListTypes() const
    {
        std::vector<int> Types;
        for (int I = 0; I < F->ToElementListBox->count(); ++I)
            Types.push_back(F->ToElementListBox->item(I)->data(Qt::UserRole).toInt());
        return Types;
    }
    // A click on list entry Row, as the user makes it.
    void ClickEntry(int Row)
    {
        QListWidget* List = F->ToElementListBox;
        const QRect Rect = List->visualItemRect(List->item(Row));
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, Rect.center());
    }
    std::unique_ptr<TBeamToGirderColumnPN90> C;
    std::unique_ptr<TBeamToColumnFrame> F;
};

// One builder serves both families: a channel or T beam drops the cover-plate entries, a
// hollow column the angles.
TEST(ElementEntriesTable, EntriesFollowBothFamilies)
{
    struct TCase
    {
        uint8_t Column, Beam;
        std::vector<int> Types;
    };
    const TCase Cases[] = {
        {0, 0, {0, 1, 10, 11}}, {0, 1, {0, 1}}, {0, 3, {0, 1}}, {4, 0, {0, 10}},
        {4, 1, {0}},            {5, 0, {0}},    {2, 0, {}},     {3, 0, {}},
    };
    for (const TCase& Case : Cases) {
        std::vector<int> Types;
        for (const TElementEntry& Entry : ElementEntries(Case.Column, Case.Beam))
            Types.push_back(Entry.Type);
        EXPECT_EQ(Types, Case.Types) << "column " << int(Case.Column) << " beam " << int(Case.Beam);
    }
}

TEST(ElementEntriesTable, PictureBaseBySideAndFamilies)
{
    struct TCase
    {
        uint8_t Side, Beam, Column;
        uint16_t Base;
    };
    const TCase Cases[] = {
        {0, 0, 0, 218},  {0, 1, 0, 218},  {0, 0, 4, 2001}, {0, 1, 5, 2001}, {0, 3, 0, 1054}, {0, 3, 4, 2004},
        {1, 0, 0, 228},  {1, 1, 4, 228},  {1, 3, 0, 1056}, {1, 3, 5, 1056}, {0, 2, 0, 0},    {0, 0, 2, 0},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(ElementPictureBase(Case.Side, Case.Beam, Case.Column), Case.Base)
            << int(Case.Side) << " " << int(Case.Beam) << " " << int(Case.Column);
}

TEST_F(MainFrame, RectangularHollowColumnOffersPlateAndPlateWithCovers)
{
    C->ConnectionType = 0;
    F->SetConnection(C.get());
    F->ShowConnection();
    F->SetColumnFamily(4);
    EXPECT_EQ(ListTypes(), (std::vector<int>{0, 10}));
    EXPECT_FALSE(F->VireBitBtn->isVisibleTo(F.get()));
    EXPECT_FALSE(F->ToWebRadioButton->isVisibleTo(F.get()));
    F->show();
    ClickEntry(1);
    EXPECT_EQ(C->ConnectionType, 10);
    EXPECT_EQ(F->MainTabControl->count(), 3);
}

TEST_F(MainFrame, WebSideSetsPositionPictureAndHidesStiffenerControls)
{
    C->ConnectionType = 10;
    F->SetConnection(C.get());
    F->ShowConnection();
    EXPECT_TRUE(F->ColumnWebComboBox->isVisibleTo(F.get()));
    F->ToWebRadioButton->setChecked(true);
    EXPECT_EQ(C->SupportPosition, 4);
    EXPECT_EQ(F->DimPictureId, 376);
    EXPECT_FALSE(F->ColumnWebComboBox->isVisibleTo(F.get()));
    EXPECT_FALSE(F->ColumnWebLabel->isVisibleTo(F.get()));
    EXPECT_EQ(ListTypes(), (std::vector<int>{0, 1, 10, 11}));
    F->ToFlangeRadioButton->setChecked(true);
    EXPECT_EQ(C->SupportPosition, 3);
    EXPECT_EQ(F->DimPictureId, 375);
}

TEST_F(MainFrame, StiffenerTabComesAndGoesWithTheWebCombo)
{
    C->ConnectionType = 10;
    F->SetConnection(C.get());
    F->ShowConnection();
    ASSERT_EQ(F->MainTabControl->count(), 3);

    F->ColumnWebComboBox->setCurrentIndex(1);
    F->ColumnWebComboBoxChange();
    EXPECT_EQ(F->MainTabControl->count(), 4);
    EXPECT_TRUE(C->UpperWebStiffener && C->LowerWebStiffener);
    EXPECT_EQ(C->WebReinforcement, 1);
    // h - tf - tf2 of the column.
    EXPECT_DOUBLE_EQ(C->UpperWebStiffenerPlate->Height,
                     C->Support->Height - C->Support->FlangeThickness - C->Support->FlangeThickness2);

    F->MainTabControl->setCurrentIndex(3);
    EXPECT_EQ(F->FrameStack->currentWidget(), F->ColumnWebStiffFrame);
    F->ColumnWebComboBox->setCurrentIndex(0);
    F->ColumnWebComboBoxChange();
    EXPECT_EQ(F->MainTabControl->count(), 3);
    EXPECT_EQ(F->MainTabControl->currentIndex(), 0);
    EXPECT_EQ(F->FrameStack->currentWidget(), F->ToPlateFrame);
    EXPECT_FALSE(C->UpperWebStiffener || C->LowerWebStiffener);
}

TEST_F(MainFrame, TabsAndFrameByType)
{
    struct TCase
    {
        uint8_t Type;
        uint8_t Position;
        bool Stiffeners;
        int Tabs;
        bool Angles;
    };
    const TCase Cases[] = {
        {0, 3, false, 0, false}, {1, 3, false, 0, true},  {10, 3, false, 3, false}, {11, 3, false, 3, true},
        {10, 3, true, 4, false}, {11, 3, true, 4, true},
        // On the web the stiffeners do not apply, whatever the flags say.
        {10, 4, true, 3, false}, {11, 4, true, 3, true},
    };
    for (const TCase& Case : Cases) {
        C->ConnectionType = Case.Type;
        C->SupportPosition = Case.Position;
        C->UpperWebStiffener = C->LowerWebStiffener = Case.Stiffeners;
        C->WebReinforcement = Case.Stiffeners ? 1 : 0;
        F->SetConnection(C.get());
        F->ShowConnection();
        EXPECT_EQ(F->MainTabControl->count(), Case.Tabs) << int(Case.Type) << " " << int(Case.Position);
        QWidget* Expected = Case.Angles ? static_cast<QWidget*>(F->ToAnglesFrame) : F->ToPlateFrame;
        EXPECT_EQ(F->FrameStack->currentWidget(), Expected) << int(Case.Type);
        EXPECT_EQ(C->ConnectionType, Case.Type);
    }
}

TEST_F(MainFrame, TypeElevenOnTheWebAfterOpen)
{
    C->ConnectionType = 11;
    C->SupportPosition = 4;
    F->SetConnection(C.get());
    F->ShowConnection();
    EXPECT_EQ(F->ToElementListBox->currentRow(), 3);
    EXPECT_TRUE(F->ToWebRadioButton->isChecked());
    EXPECT_EQ(F->MainTabControl->count(), 3);
    EXPECT_EQ(F->FrameStack->currentWidget(), F->ToAnglesFrame);
    EXPECT_EQ(C->SupportPosition, 4);
}

// The element frames live in a stacked page, not among the frame's direct children: a code or
// category change must still reach every one of them (and their bolt frames), else the EN
// fields and pictures of the bolts never show.
TEST_F(MainFrame, CodeAndCategoryReachEveryElementFrame)
{
    F->SetConnection(C.get());
    F->ShowConnection();
    F->SetCode(1);
    F->SetCategory(2);
    for (ui::TElementConnectionFrame* Frame :
         {static_cast<ui::TElementConnectionFrame*>(F->ToPlateFrame), static_cast<ui::TElementConnectionFrame*>(F->ToAnglesFrame),
          static_cast<ui::TElementConnectionFrame*>(F->BracketUpFrame),
          static_cast<ui::TElementConnectionFrame*>(F->BracketDownFrame)}) {
        SCOPED_TRACE(Frame->metaObject()->className());
        EXPECT_EQ(Frame->Code, 1);
        EXPECT_EQ(Frame->Category, 2);
    }
    EXPECT_EQ(C->Category, 2);
}

TEST_F(MainFrame, LetterDLeavesTheSelection)
{
    C->ConnectionType = 1;
    F->SetConnection(C.get());
    F->ShowConnection();
    F->show();
    ASSERT_EQ(F->ToElementListBox->currentRow(), 1);
    QTest::keyClick(F->ToElementListBox, Qt::Key_D);
    QTest::keyClick(F->ToElementListBox, Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(F->ToElementListBox->currentRow(), 1);
    EXPECT_EQ(C->ConnectionType, 1);
}

TEST_F(MainFrame, BeamFamilyRebuildsTheList)
{
    C->ConnectionType = 10;
    F->SetConnection(C.get());
    F->ShowConnection();
    F->SetBeamFamily(1);
    EXPECT_EQ(ListTypes(), (std::vector<int>{0, 1}));
    // The stored type is not offered: nothing is selected and the type stays.
    EXPECT_EQ(F->ToElementListBox->currentRow(), -1);
    EXPECT_EQ(C->ConnectionType, 10);
}

TEST_F(MainFrame, CaptionsComeFromTheModel)
{
    TBeamToGirderColumnEC3 Ec;
    Ec.Support->Name = "IPE360";
    F->SetConnection(&Ec);
    EXPECT_TRUE(F->ColumnSectionBitBtn->text().startsWith("IPE360 ")) << F->ColumnSectionBitBtn->text().toStdString();
    EXPECT_TRUE(F->BeamSectionBitBtn->text().startsWith(QString::fromStdString(Ec.Beam->Name) + " "));
}

TEST_F(MainFrame, GapRefusesZeroAndKeepsTheModel)
{
    F->SetConnection(C.get());
    F->ShowConnection();
    ASSERT_DOUBLE_EQ(C->Gap, 20);
    F->SpaceNumEdit->setText("15");
    EXPECT_DOUBLE_EQ(C->Gap, 15);
    F->SpaceNumEdit->setText("0");
    EXPECT_FALSE(F->SpaceNumEdit->Commit());
    QApplication::processEvents();
    EXPECT_EQ(Fake.Boxes.size(), 1u);
    // The field was never left with 15: the refusal shows the value it was given again, and
    // the model, which followed the typing, takes that value back.
    EXPECT_EQ(F->SpaceNumEdit->text(), "20");
    EXPECT_DOUBLE_EQ(C->Gap, 20);
}

TEST_F(MainFrame, OpenShowsTheStiffenersOfTheModel)
{
    C->ConnectionType = 10;
    C->WebReinforcement = 1;
    C->UpperWebStiffener = true;
    C->LowerWebStiffener = false;
    F->SetConnection(C.get());
    F->ShowConnection();
    EXPECT_EQ(F->ColumnWebComboBox->currentIndex(), 1);
    // Upper only is the stiffener frame's item 1.
    EXPECT_EQ(F->ColumnWebStiffFrame->TypeComboBox->currentIndex(), 1);
    EXPECT_EQ(F->MainTabControl->count(), 4);
}

TEST_F(MainFrame, SectionHintListsDimensionsAndStrengths)
{
    const QStringList Lines = ui::SectionHint(*C->Beam).split('\n');
    ASSERT_EQ(Lines.size(), 9);
    EXPECT_TRUE(Lines[0].endsWith(QString::fromStdString(C->Beam->Name)));
    EXPECT_TRUE(Lines[1].startsWith("h= "));
    EXPECT_TRUE(Lines[6].startsWith("fd= "));
    EXPECT_TRUE(Lines[8].startsWith("Rm= "));
}

// A column whose catalogue name cannot be looked up (a user series has no catalogue file): the
// caption, the hint and the section editor each show one message instead of throwing out of
// the frame, and the model keeps its section.
TEST_F(MainFrame, UnknownCatalogueNameShowsOneMessageEach)
{
    C->Support->Name.clear();
    C->Support->Series = 38;
    F->SetConnection(C.get());
    ASSERT_EQ(Fake.Boxes.size(), 1u); // the caption
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("38")) << Fake.Boxes[0].Text.toStdString();
    const QString Tip = F->ColumnSectionBitBtn->toolTip();
    QHelpEvent Event(QEvent::ToolTip, QPoint(2, 2), F->ColumnSectionBitBtn->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(F->ColumnSectionBitBtn, &Event);
    EXPECT_EQ(Fake.Boxes.size(), 2u);
    EXPECT_EQ(F->ColumnSectionBitBtn->toolTip(), Tip);
    F->ColumnSectionBitBtn->click();
    EXPECT_EQ(Fake.Boxes.size(), 3u);
    EXPECT_EQ(Fake.ExecCount, 0);
    EXPECT_EQ(C->Support->Series, 38);
    EXPECT_EQ(C->Support->Name, "");
}

// Every positive field of the frames refuses 0 when it is left, with one message of ours
// naming the field; the field shows the model's value again and the model keeps it.
TEST_F(MainFrame, PositiveFieldsRefuseZeroAndKeepTheModel)
{
    ui::DialogLibrary = Module("VedoDlgPL");
    ASSERT_TRUE(ui::DialogLibrary);
    C->ConnectionType = 10;
    F->SetConnection(C.get());
    F->ShowConnection();
    struct TCase
    {
        ui::TNumEdit* Edit;
        const char* Field;
        const double* Model;
    };
    const TCase Cases[] = {
        {F->SpaceNumEdit, "s", &C->Gap},
        {F->ToAnglesFrame->AngleLengthNumEdit, "l_a", &C->AngleLength},
        {F->ToPlateFrame->DistDPlateNumEdit, "d_p", &C->PlateOffset},
        {F->ToPlateFrame->WeldsColumnPlateNumEdit, "a", &C->PlateSupportWeld->Throat},
        {F->ColumnWebStiffFrame->tsuNumEdit, "t_su", &C->UpperWebStiffenerPlate->Thickness},
        {F->BracketUpFrame->acpNumEdit, "a", nullptr},
    };
    for (const TCase& Case : Cases) {
        const double Before = Case.Model ? *Case.Model : 0;
        const QString Shown = Case.Edit->text();
        Fake.Boxes.clear();
        Case.Edit->setText("0");
        EXPECT_FALSE(Case.Edit->Commit()) << Case.Field;
        QApplication::processEvents();
        ASSERT_EQ(Fake.Boxes.size(), 1u) << Case.Field;
        EXPECT_EQ(Fake.Boxes[0].Text, QString("Wpisz liczbę większą od zera. Pole: ") + Case.Field);
        EXPECT_EQ(Case.Edit->text(), Shown) << Case.Field;
        EXPECT_EQ(Case.Edit->selectedText(), Shown) << Case.Field;
        if (Case.Model) {
            EXPECT_DOUBLE_EQ(*Case.Model, Before) << Case.Field;
        }
    }
    EXPECT_DOUBLE_EQ(C->Gap, 20);
}

} // namespace

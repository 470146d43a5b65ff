// The main input frame of the rigid joint driven offscreen on a real joint: the tabs that
// follow the joint's choices, the design-code switch, the distribution-factor command, the
// beam's slope, a joint shown after another, the category, the section dialogs and the
// owner-drawn lists.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "Bolt.h"
#include "CoeffsForces.h"
#include "DialogStrings.h"
#include "ColumnFrames.h"
#include "FlangeElementFrames.h"
#include "FrameDrive.h"
#include "FramesFixture.h"
#include "HalvunoBoltsFrame.h"
#include "HalvunoFrame.h"
#include "HalvunoWeldsFrame.h"
#include "SectionBrowserForm.h"
#include "SteelMaterial.h"
#include "Unit.h"

using namespace halvuno;

namespace {

class MainFrame : public halvunotest::TFramesFixture
{
protected:
    void SetUp() override
    {
        TFramesFixture::SetUp();
        ui::DialogLibrary = Module("VedoDlgPL.dll");
        BitmapLib = Module("VedoBmp.dll");
        F = std::make_unique<THalvunoFrame>();
        F->ApplyLanguage(0);
        F->SetConnection(J.get());
        F->ShowConnection();
    }
    void TearDown() override
    {
        F.reset();
        TFramesFixture::TearDown();
    }
    // The user's choices, each through its control's own signal.
    void ChooseKind(int Row) { F->BeamToMainListBox->setCurrentRow(Row); }
    void ChoosePosition(int Position)
    {
        (Position == 1 ? F->ToWebColumnRadioButton : F->ToFlangeColumn)->click();
    }
    static void Activate(QComboBox* Combo, int Item)
    {
        Combo->setCurrentIndex(Item);
        emit Combo->activated(Item);
    }
    // The picture Delegate paints for row Row of Model.
    static uint16_t Painted(TPictureItemDelegate* Delegate, QAbstractItemModel* Model, int Row)
    {
        QImage Image(220, 40, QImage::Format_RGB32);
        QPainter Painter(&Image);
        QStyleOptionViewItem Option;
        Option.rect = QRect(0, 0, 220, 40);
        Delegate->paint(&Painter, Option, Model->index(Row, 0));
        return Delegate->LastPicture;
    }
    static QString S(uint16_t Id) { return ui::LoadDialogString(Id); }

    std::unique_ptr<THalvunoFrame> F;
};

// ---- the tabs follow the joint ------------------------------------------------------------

TEST_F(MainFrame, TabsFollowKindPositionAndElements)
{
    struct TCase
    {
        int Kind, Position, FlangeItem, WebItem;
        uint8_t Code;
        uint8_t Upper, Lower;
        QStringList Tabs;
        const char* Front; // object kind in front
    };
    const QString Bolts = S(104), Welds = S(105), Web = S(108);
    const TCase Cases[] = {
        {1, 1, 0, 1, 0, 0, 0, {Welds}, "welds"},
        {1, 0, 5, 1, 0, 2, 1, {BeamFlangesCaption(), Welds, Web}, "flanges"},
        {0, 0, 0, 1, 0, 0, 0, {FlangePlatesCaption(), Bolts, Welds, Web}, "plate"},
        {0, 0, 0, 0, 0, 0, 0, {FlangePlatesCaption(), Bolts, Welds}, "plate"},
        {0, 1, 0, 1, 0, 0, 0, {WebPlatesCaption(), Bolts, Welds}, "plate"},
        {0, 1, 7, 2, 1, 1, 2, {WebPlatesCaption(), BeamFlangesCaption(), Bolts, Welds}, "plate"},
        {0, 0, 8, 2, 1, 2, 2, {FlangePlatesCaption(), BeamFlangesCaption(), Bolts, Welds, Web}, "plate"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Tabs.join(" | ").toStdString());
        // Each row from a new joint in a new frame, so that no tab is remembered from the row
        // before; the joint kind last, as the front page of a welded joint depends on it.
        F.reset();
        J = std::make_unique<THalvunoPN90>();
        F = std::make_unique<THalvunoFrame>();
        F->ApplyLanguage(0);
        F->SetConnection(J.get());
        F->ShowConnection();
        F->SetCode(C.Code);
        Activate(F->ColumnWebComboBox, C.WebItem);
        ChoosePosition(C.Position);
        Activate(F->BracketUpComboBox, C.FlangeItem);
        ChooseKind(C.Kind);
        EXPECT_EQ(J->TypeConnection, C.Kind);
        EXPECT_EQ(J->ColumnPosition, C.Position);
        EXPECT_EQ(J->ElementFlangeUpper, C.Upper);
        EXPECT_EQ(J->ElementFlangeLower, C.Lower);
        EXPECT_EQ(J->ElementColumnWeb, C.WebItem);
        EXPECT_EQ(F->TabCaptions(), C.Tabs);
        const std::string Front = C.Front;
        QWidget* Expected = Front == "welds" ? static_cast<QWidget*>(F->HalvunoWeldsFrame)
                            : Front == "flanges" ? static_cast<QWidget*>(F->HalvunoBracketsFlangesBeamFrame)
                                                 : static_cast<QWidget*>(F->HalvunoPlateFrame);
        EXPECT_EQ(F->FrontPage(), Expected);
        EXPECT_EQ(F->MainTabControl->currentIndex(), 0);
        // The web reinforcement is offered at the column flange only.
        EXPECT_EQ(F->ColumnWebComboBox->isHidden(), C.Position == 1);
        EXPECT_EQ(F->Label3->isHidden(), C.Position == 1);
        EXPECT_EQ(F->LoadsGroupBox->isHidden(), !(C.Kind == 0 && C.Code == 0));
    }
    EXPECT_TRUE(Fake.Boxes.empty()) << LastBox().toStdString();
}

TEST_F(MainFrame, WeldingAJointWithTheBoltsTabSelectedShowsTheFirstTab)
{
    for (int FlangeItem : {1, 0}) {
        SCOPED_TRACE(FlangeItem);
        ChooseKind(0);
        Activate(F->BracketUpComboBox, FlangeItem);
        const int BoltsTab = int(F->TabCaptions().indexOf(S(104)));
        ASSERT_GE(BoltsTab, 0);
        F->MainTabControl->setCurrentIndex(BoltsTab);
        EXPECT_EQ(F->FrontPage(), F->HalvunoBoltsFrame);
        ChooseKind(1);
        EXPECT_EQ(F->MainTabControl->currentIndex(), 0);
        EXPECT_EQ(F->FrontPage(), FlangeItem ? static_cast<QWidget*>(F->HalvunoBracketsFlangesBeamFrame)
                                             : static_cast<QWidget*>(F->HalvunoWeldsFrame));
    }
    // A tab that stays is kept by its caption.
    ChooseKind(0);
    F->MainTabControl->setCurrentIndex(int(F->TabCaptions().indexOf(S(105))));
    Activate(F->BracketUpComboBox, 3);
    EXPECT_EQ(F->MainTabControl->tabText(F->MainTabControl->currentIndex()), S(105));
    EXPECT_EQ(F->FrontPage(), F->HalvunoWeldsFrame);
}

// ---- the design code ----------------------------------------------------------------------

TEST_F(MainFrame, CodeAddsAndRemovesTheWebPlatesAndHidesTheLoads)
{
    ASSERT_EQ(F->ColumnWebComboBox->count(), 2);
    EXPECT_FALSE(F->LoadsGroupBox->isHidden());
    F->SetCode(1);
    F->SetCode(1);
    ASSERT_EQ(F->ColumnWebComboBox->count(), 3);
    EXPECT_EQ(F->ColumnWebComboBox->itemText(2), "Blachy");
    EXPECT_EQ(Painted(F->WebDelegate, F->ColumnWebComboBox->model(), 2), PicWebPlates);
    ExpectPictureDrawn(PicWebPlates);
    // A bolted EN joint has no PN-90 loads to set.
    EXPECT_TRUE(F->LoadsGroupBox->isHidden());
    // The item is taken away, not hidden, and comes back.
    F->SetCode(0);
    EXPECT_EQ(F->ColumnWebComboBox->count(), 2);
    EXPECT_FALSE(F->LoadsGroupBox->isHidden());
    F->SetCode(1);
    EXPECT_EQ(F->ColumnWebComboBox->count(), 3);
    // ShowConnection keeps the same rule.
    F->ShowConnection();
    EXPECT_TRUE(F->LoadsGroupBox->isHidden());
    // English captions of the port item.
    ui::DialogLibrary = Module("VedoDlgEN.dll");
    F->ApplyLanguage(1);
    EXPECT_EQ(F->ColumnWebComboBox->itemText(2), "Plates");
    EXPECT_EQ(F->ToWebColumnRadioButton->text(), "Web");
}

// ---- distribution factors -----------------------------------------------------------------

TEST_F(MainFrame, FactorFlagsAreStrictAndOnlyStiffenersWidenTheProjections)
{
    THalvuno& Jt = *J;
    Jt.ep1 = 70;
    Jt.ElementFlangeUpper = 0;
    Jt.Bolts->A1 = 40;
    EXPECT_TRUE(FactorFlags(Jt).UpperRow);
    Jt.Bolts->A1 = 70; // 70 > 70 is false: strict
    EXPECT_FALSE(FactorFlags(Jt).UpperRow);
    Jt.ElementFlangeUpper = 2; // a bracket adds nothing
    EXPECT_FALSE(FactorFlags(Jt).UpperRow);
    Jt.ElementFlangeUpper = 1; // a stiffener adds its height
    Jt.StiffUp->Height = 1;
    EXPECT_TRUE(FactorFlags(Jt).UpperRow);

    // Lower row: e2 > hb + e1 - a1 - S, here hb = 300 (no slope), e1 = 70, a1 = 40.
    Jt.ElementFlangeUpper = 0;
    Jt.ElementFlangeLower = 0;
    Jt.Angle = 0;
    Jt.Beam->Height = 300;
    Jt.Bolts->A1 = 40;
    Jt.ep2 = 20;
    Jt.Bolts->SetRowCount(2);
    Jt.Bolts->RowSpacings.SetItem(0, 310); // 300 + 70 - 40 - 310 = 20: 20 > 20 is false
    EXPECT_FALSE(FactorFlags(Jt).LowerRow);
    Jt.Bolts->RowSpacings.SetItem(0, 311);
    EXPECT_TRUE(FactorFlags(Jt).LowerRow);
    Jt.ElementFlangeLower = 2; // a lower bracket adds nothing either
    Jt.Bolts->RowSpacings.SetItem(0, 310);
    EXPECT_FALSE(FactorFlags(Jt).LowerRow);
    // hb = h / cos α: at 60° the beam is 600 deep, 20 > 600 + 70 - 40 - 400 is false, while
    // at 0° 20 > 300 + 70 - 40 - 400 holds.
    Jt.ElementFlangeLower = 0;
    Jt.Bolts->RowSpacings.SetItem(0, 400);
    Jt.Angle = 60;
    EXPECT_FALSE(FactorFlags(Jt).LowerRow);
    Jt.Angle = 0;
    EXPECT_TRUE(FactorFlags(Jt).LowerRow);
}

TEST_F(MainFrame, FactorDialogCopiesOnOkOnly)
{
    F->CoeffsLoadCheckBox->click();
    EXPECT_FALSE(J->CalcAutomatic);
    ASSERT_TRUE(F->CoeffsLoadBitBtn->isEnabled());
    Fake.ExecScript = [](QDialog& Dialog) {
        auto& Form = dynamic_cast<TCoeffsForcesForm&>(Dialog);
        EXPECT_EQ(Form.RightCoeffsLoadFrame->isHidden(), true);
        Leave(Form.LeftCoeffsLoadFrame->wt1MNumEdit, "0.5");
        return int(QDialog::Rejected);
    };
    F->CoeffsLoadBitBtn->click();
    EXPECT_EQ(Fake.ExecCount, 1);
    EXPECT_EQ(J->Factors->omegat1M, 1);
    Fake.ExecScript = [](QDialog& Dialog) {
        auto& Form = dynamic_cast<TCoeffsForcesForm&>(Dialog);
        Leave(Form.LeftCoeffsLoadFrame->wt1MNumEdit, "0,8");
        return int(QDialog::Accepted);
    };
    F->CoeffsLoadBitBtn->click();
    EXPECT_EQ(J->Factors->omegat1M, 0.8);
    EXPECT_EQ(J->Factors->omegar1M, 1);
    F->CoeffsLoadCheckBox->click();
    EXPECT_TRUE(J->CalcAutomatic);
    EXPECT_FALSE(F->CoeffsLoadBitBtn->isEnabled());
}

// ---- the beam's slope -----------------------------------------------------------------------

TEST_F(MainFrame, SlopeIsShownAndReadInDegreesAndBoundedBelowARightAngle)
{
    // Units of the program's own, with radians for angles in the reports.
    Units = std::make_unique<TUnit>();
    Units->SetAngleUnit(1);
    J->Angle = 10;
    F->ShowConnection();
    EXPECT_EQ(F->AngleBeamNumEdit->text(), "10");
    ASSERT_TRUE(Leave(F->AngleBeamNumEdit, "12.5"));
    EXPECT_EQ(J->Angle, 12.5);
    // The plate follows the slope: h / cos α + ep1 + ep2.
    EXPECT_NEAR(J->Plate->Height, J->Beam->Height / std::cos(12.5 * std::numbers::pi / 180) + J->ep1 + J->ep2, 1e-9);
    ASSERT_TRUE(Leave(F->AngleBeamNumEdit, "-7,5"));
    EXPECT_EQ(J->Angle, -7.5);
    struct TBad
    {
        const char* Text;
        bool OwnMessage;
    };
    for (const TBad& Bad : {TBad{"90", true}, TBad{"-95", true}, TBad{"90.0", true}, TBad{"abc", false}}) {
        SCOPED_TRACE(Bad.Text);
        const auto Before = Snapshot(*J);
        const size_t Boxes = Fake.Boxes.size();
        EXPECT_FALSE(Leave(F->AngleBeamNumEdit, Bad.Text));
        EXPECT_EQ(Fake.Boxes.size(), Boxes + 1);
        if (Bad.OwnMessage) {
            EXPECT_EQ(LastBox(), S(MsgBeamSlope));
        }
        EXPECT_EQ(J->Angle, -7.5);
        EXPECT_EQ(Snapshot(*J), Before);
        EXPECT_EQ(F->AngleBeamNumEdit->text(), "-7.5");
    }
    ASSERT_TRUE(Leave(F->AngleBeamNumEdit, "0"));
    EXPECT_EQ(J->Angle, 0);
    Units.reset();
}

// ---- a joint shown after another ---------------------------------------------------------

TEST_F(MainFrame, ShowingAJointSetsEveryChoiceFromItAndWritesNothing)
{
    auto Other = std::make_unique<THalvunoPN90>();
    Other->ColumnPosition = 1;
    Other->TypeConnection = 0;
    Other->ElementColumnWeb = 2;
    Other->ElementFlangeUpper = 2;
    Other->ElementFlangeLower = 1;
    Other->Angle = 5;
    Other->CalcAutomatic = false;
    Other->Category = 5;
    dynamic_cast<TBoltPN90&>(*Other->Bolts->Bolt).LoadType = 1;
    const auto Before = Snapshot(*Other);
    F->SetConnection(Other.get());
    F->ShowConnection();
    EXPECT_EQ(Snapshot(*Other), Before);
    EXPECT_EQ(dynamic_cast<TBoltPN90&>(*Other->Bolts->Bolt).LoadType, 1);
    EXPECT_TRUE(F->ToWebColumnRadioButton->isChecked());
    EXPECT_TRUE(F->Label3->isHidden());
    EXPECT_EQ(F->AngleBeamImageId, 2097);
    EXPECT_EQ(F->ToFlangeImageId, 2126);
    EXPECT_EQ(F->ToWebImageId, 2127);
    EXPECT_TRUE(F->DynamicRadioButton->isChecked());
    EXPECT_FALSE(F->CoeffsLoadCheckBox->isChecked());
    EXPECT_TRUE(F->CoeffsLoadBitBtn->isEnabled());
    EXPECT_EQ(F->CategoryComboBox->currentText(), "F");
    EXPECT_EQ(F->BracketUpComboBox->currentIndex(), 5);
    EXPECT_EQ(F->ColumnWebComboBox->currentIndex(), -1); // PN-90 offers no plates item
    EXPECT_EQ(F->AngleBeamNumEdit->text(), "5");
    EXPECT_EQ(F->ColumnWebFrame->Pages->currentWidget(), F->ColumnWebFrame->PlateWebColumnFrame);
    EXPECT_FALSE(F->HalvunoBracketsFlangesBeamFrame->BracketUpGroupBox->isHidden());
    EXPECT_FALSE(F->HalvunoBracketsFlangesBeamFrame->BracketDownGroupBox->isHidden());
    EXPECT_EQ(F->TabCaptions(), (QStringList{WebPlatesCaption(), BeamFlangesCaption(), S(104), S(105)}));

    // Back to the first joint: every choice follows it again.
    F->SetConnection(J.get());
    F->ShowConnection();
    EXPECT_TRUE(F->ToFlangeColumn->isChecked());
    EXPECT_TRUE(F->StaticRadioButton->isChecked());
    EXPECT_EQ(F->AngleBeamImageId, 1122);
    EXPECT_TRUE(F->HalvunoBracketsFlangesBeamFrame->BracketUpGroupBox->isHidden());
    EXPECT_EQ(J->ColumnPosition, 0);
    // The dynamic radio writes the bolt's load type; it is not stored in the file.
    F->DynamicRadioButton->click();
    EXPECT_EQ(dynamic_cast<TBoltPN90&>(*J->Bolts->Bolt).LoadType, 1);
    F->SetConnection(nullptr);
}

TEST_F(MainFrame, CategoryIsShownAsItsLetterAndWrittenBackAsItIs)
{
    J->Category = 4;
    F->ShowConnection();
    EXPECT_EQ(F->CategoryComboBox->currentText(), "E");
    EXPECT_EQ(J->Category, 4);
    Activate(F->CategoryComboBox, 2);
    EXPECT_EQ(J->Category, 5);
    Activate(F->CategoryComboBox, 0);
    EXPECT_EQ(J->Category, 3);
}

// ---- sections -------------------------------------------------------------------------------

TEST_F(MainFrame, BeamSectionOffersTeesForAWeldedJointAndTheCaptionAndPlateFollow)
{
    bool TeesOffered = true;
    Fake.ExecScript = [&TeesOffered](QDialog& Dialog) {
        TeesOffered = dynamic_cast<ui::TJointEditProfileForm&>(Dialog).TProfilesSpeedButton->isEnabled();
        return int(QDialog::Rejected);
    };
    const auto Before = Snapshot(*J);
    F->BeamSectionBitBtn->click();
    EXPECT_FALSE(TeesOffered);
    EXPECT_EQ(Snapshot(*J), Before); // Cancel changes nothing
    ChooseKind(1);
    F->BeamSectionBitBtn->click();
    EXPECT_TRUE(TeesOffered);
    F->ColumnSectionBitBtn->click();
    EXPECT_FALSE(TeesOffered);
    ChooseKind(0);

    ui::TEditedSection Ipe;
    Ipe.Name = "IPE300";
    Ipe.Series = J->Beam->Series;
    Ipe.H = 300;
    Ipe.Tw = 7.1;
    Ipe.Bf = 150;
    Ipe.Tf = 10.7;
    Ipe.R = 15;
    Fake.ExecScript = uitest::AcceptSection(Ipe);
    J->Beam->Height = 200;
    F->BeamSectionBitBtn->click();
    EXPECT_EQ(J->Beam->Height, 300);
    EXPECT_EQ(J->Beam->FlangeThickness, 10.7);
    EXPECT_EQ(F->BeamSectionBitBtn->text(), ui::SectionCaption(F.get(), *J->Beam));
    EXPECT_TRUE(F->BeamSectionBitBtn->text().startsWith("IPE300"));
    EXPECT_NEAR(J->Plate->Height, 300 + J->ep1 + J->ep2, 1e-9);
    EXPECT_TRUE(F->BeamHint().contains("IPE300"));
}

// ---- owner drawing --------------------------------------------------------------------------

TEST_F(MainFrame, ListsDrawThePicturesOfTheJoint)
{
    ChoosePosition(1);
    EXPECT_EQ(Painted(F->KindDelegate, F->BeamToMainListBox->model(), 0), 2095);
    EXPECT_EQ(Painted(F->KindDelegate, F->BeamToMainListBox->model(), 1), 2096);
    ChooseKind(1);
    for (int Item = 0; Item < 9; ++Item)
        EXPECT_EQ(Painted(F->FlangeDelegate, F->BracketUpComboBox->model(), Item), 2108 + Item);
    ChoosePosition(0);
    EXPECT_EQ(Painted(F->KindDelegate, F->BeamToMainListBox->model(), 1), 673);
    EXPECT_EQ(Painted(F->FlangeDelegate, F->BracketUpComboBox->model(), 2), 1113);
    ChooseKind(0);
    EXPECT_EQ(Painted(F->FlangeDelegate, F->BracketUpComboBox->model(), 2), 1104);
    Activate(F->BracketUpComboBox, 8);
    EXPECT_EQ(Painted(F->WebDelegate, F->ColumnWebComboBox->model(), 0), 695);
    EXPECT_EQ(Painted(F->WebDelegate, F->ColumnWebComboBox->model(), 1), 687);
    // The closed boxes show the current row's picture, not its placeholder text.
    for (auto* Box : {F->BracketUpComboBox, F->ColumnWebComboBox})
        Box->grab();
    EXPECT_EQ(static_cast<TPictureComboBox*>(F->BracketUpComboBox)->ShownPicture, 1110);
    EXPECT_EQ(static_cast<TPictureComboBox*>(F->ColumnWebComboBox)->ShownPicture, 687);
    // The table of the web items by elements and kind.
    EXPECT_EQ(ColumnWebItemPicture(0, 1, 1, 0), 689);
    EXPECT_EQ(ColumnWebItemPicture(1, 0, 0, 0), 690);
    EXPECT_EQ(ColumnWebItemPicture(0, 1, 2, 0), 693);
    EXPECT_EQ(ColumnWebItemPicture(1, 2, 0, 1), 684);
    EXPECT_EQ(ColumnWebItemPicture(1, 2, 2, 0), 696);
    EXPECT_EQ(FlangeElementItemPicture(0, 1, 4), 2103);
}

// Every picture the lists and images may ask for is in the library and fits where it is drawn:
// a missing one leaves an empty row, a large one overlaps the next row or the caption.
TEST_F(MainFrame, EveryPictureTheFrameMayShowIsInTheLibraryAndFitsItsPlace)
{
    auto Fits = [](uint16_t Id, QSize Room) {
        const QPixmap Image = ui::LoadBitmap(BitmapLib.get(), Id);
        EXPECT_FALSE(Image.isNull()) << Id;
        EXPECT_LE(Image.width(), Room.width()) << Id;
        EXPECT_LE(Image.height(), Room.height()) << Id;
    };
    const int ComboWidth = F->BracketUpComboBox->width();
    for (uint8_t Kind : {0, 1})
        for (uint8_t Position : {0, 1}) {
            // The joint-kind rows: 33 high, the picture at (2, 2), the caption from x 33.
            Fits(JointKindItemPicture(Position, Kind), {31, 31});
            for (int Item = 0; Item < 9; ++Item)
                Fits(FlangeElementItemPicture(Kind, Position, Item), {ComboWidth - 4, 35});
            Fits(AngleBeamPicture(Kind, Position), F->AngleBeamImage->size());
            Fits(uint16_t((Kind == 0 ? 2126 : 2128) + Position), F->ToFlangeImage->size());
            for (uint8_t Upper : {0, 1, 2})
                for (uint8_t Lower : {0, 1, 2})
                    for (int Item = 0; Item < 3; ++Item)
                        Fits(ColumnWebItemPicture(Kind, Upper, Lower, Item), {ComboWidth - 4, 38});
        }
}

} // namespace

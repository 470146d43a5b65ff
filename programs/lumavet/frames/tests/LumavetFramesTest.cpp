// The beam-plate input frames driven offscreen over a bound connection: every field read back,
// the edits written into the model and refused where they make no connection, both layouts of
// the main frame, the pictures, the hints and the shear-loads dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "BoltsGroup.h"
#include "ColumnFrames.h"
#include "DiameterClassBoltFrame.h"
#include "FrameDrive.h"
#include "Global.h"
#include "HoleTypesForm.h"
#include "IndexLabel.h"
#include "Loads.h"
#include "LumavetColumn.h"
#include "LumavetColumnFrame.h"
#include "LumavetPages.h"
#include "MainFrameParts.h"
#include "NumEdit.h"
#include "SectionBrowserForm.h"
#include "ShearLoadsForm.h"
#include "SteelMaterial.h"
#include "Stream.h"
#include "SurfacesForm.h"
#include "UiFixture.h"
#include "Unit.h"

using namespace lumavet;

namespace {

// Catalogue rows (name, series, h, tw, b, tf, b2, tf2, r, r1).
const ui::TEditedSection HEB300{"HEB300", 8, 300, 11, 300, 19, 300, 19, 27, 0};
const ui::TEditedSection IPE240{"IPE240", 2, 240, 6.2, 120, 9.8, 120, 9.8, 15, 0};
const ui::TEditedSection UPE200{"UPE200", 36, 200, 6, 80, 11, 80, 11, 13, 0};
const ui::TEditedSection T120{"T120", 51, 120, 13, 120, 13, 120, 13, 10, 0};

class LumavetFrames : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        ui::DialogLibrary = Module("VedoDlgEN");
        BitmapLib = Module("VedoBmp");
        Units = std::make_unique<TUnit>();
        C = std::make_unique<TLumavetColumnPN90>();
        F = std::make_unique<TLumavetColumnFrame>();
    }
    void TearDown() override
    {
        F.reset();
        Units.reset();
        TUiFixture::TearDown();
    }
    void Show(TLumavetColumn& Column, uint8_t Layout = ctGirderWeb)
    {
        F->SetConnectionType(Layout);
        F->SetConnection(&Column);
        F->ShowConnection();
    }
    static std::vector<uint8_t> Snapshot(TLumavetColumn& Column)
    {
        TMemoryStream Bytes;
        Column.WriteTo(Bytes);
        return Bytes.Bytes();
    }
    void Choose(QPushButton* Button, const ui::TEditedSection& Section)
    {
        Fake.ExecScript = uitest::AcceptSection(Section);
        Button->click();
    }
    static bool Leave(ui::TNumEdit* Edit, const QString& Text) { return uitest::Leave(Edit, Text); }

    std::unique_ptr<TLumavetColumnPN90> C;
    std::unique_ptr<TLumavetColumnFrame> F;
};

// A connection with every field away from the defaults shows each of them; showing writes
// nothing.
TEST_F(LumavetFrames, EveryFieldShowsTheConnection)
{
    C->Ep1 = 25;
    C->Ep2 = 35;
    C->Level = 15;
    C->CutBeam->TopDepth = 22;
    C->CutBeam->BottomDepth = 12;
    C->CutBeam->CutLength = 80;
    C->Plate->SetPlateLength(110);
    C->Plate->SetPlateThickness(12);
    C->UpdateGeometry();
    C->Bolts->SetRows(3);
    C->Bolts->ColumnSpacing = 70;
    C->Bolts->EndDistance = 40;
    C->Bolts->RowSpacing = 55;
    C->Bolts->IsEqualSpacingV = false;
    C->Bolts->Bolt->SlipCoeff->Value = 0.45;
    C->Bolts->Bolt->HoleCoeff->Value = 0.85;
    C->ShearWelds->Aw = 4;
    C->ShearWelds->Af = 7;
    C->ShearWelds->FlangeWelds = true;
    const auto Before = Snapshot(*C);
    Show(*C);
    EXPECT_EQ(Snapshot(*C), Before);
    EXPECT_EQ(F->PlateFrame->epUpNumEdit->text(), "25");
    EXPECT_EQ(F->PlateFrame->epLowNumEdit->text(), "35");
    EXPECT_EQ(F->PlateFrame->LengthNumEdit->text(), "110");
    EXPECT_EQ(F->PlateFrame->ThickNumEdit->text(), "12");
    EXPECT_EQ(F->LevelNumEdit->text(), "15");
    EXPECT_EQ(F->HeightCutBeamUpNumEdit->text(), "22");
    EXPECT_EQ(F->HeightCutBeamDownNumEdit->text(), "12");
    EXPECT_EQ(F->LengthCutBeamNumEdit->text(), "80");
    EXPECT_EQ(F->MainProfBitBtn->text(), "IPE270 St3SX");
    EXPECT_EQ(F->BeamProfBitBtn->text(), "IPEo200 St3SX");
    TBoltsFrame& B = *F->BoltsFrame;
    EXPECT_EQ(B.wNumEdit->text(), "3");
    EXPECT_EQ(B.w1NumEdit->text(), "70");
    EXPECT_EQ(B.a1NumEdit->text(), "40");
    EXPECT_EQ(B.aNumEdit->text(), "55");
    EXPECT_FALSE(B.IsEqualSpacingCheckBox->isChecked());
    EXPECT_TRUE(B.aNumEdit->isEnabled());
    EXPECT_EQ(B.MikroBitBtn->text(), "0.45");
    EXPECT_EQ(B.CoeffsBitBtn->text(), "0.85");
    TWeldsFrame& W = *F->WeldsFrame;
    EXPECT_EQ(W.awNumEdit->text(), "4");
    EXPECT_EQ(W.afNumEdit->text(), "7");
    // The box set from the project runs its handler: the a_f field shows.
    EXPECT_TRUE(W.WeldsFlangeExistCheckBox->isChecked());
    EXPECT_TRUE(W.afNumEdit->isVisibleTo(&W));
    EXPECT_EQ(W.PictureId(), 1757);
    // The tabs bring their page forward.
    F->MainTabControl->setCurrentIndex(2);
    EXPECT_EQ(F->Pages->currentWidget(), F->WeldsFrame);
    F->MainTabControl->setCurrentIndex(1);
    EXPECT_EQ(F->Pages->currentWidget(), F->BoltsFrame);
}

// Every field writes into the connection when it is left; "12,5" reads as 12.5.
TEST_F(LumavetFrames, EditsWriteTheConnection)
{
    Show(*C);
    TBoltsFrame& B = *F->BoltsFrame;
    TWeldsFrame& W = *F->WeldsFrame;
    B.IsEqualSpacingCheckBox->setChecked(false);
    struct TCase
    {
        ui::TNumEdit* Edit;
        const char* Text;
        double* Field;
        double Expected;
    };
    const TCase Cases[] = {
        {F->LevelNumEdit, "-2,5", &C->Level, -2.5},
        {F->LengthCutBeamNumEdit, "90", &C->CutBeam->CutLength, 90},
        {F->HeightCutBeamUpNumEdit, "25", &C->CutBeam->TopDepth, 25},
        {F->HeightCutBeamDownNumEdit, "0", &C->CutBeam->BottomDepth, 0},
        {F->PlateFrame->LengthNumEdit, "12,5", &C->Plate->Length, 12.5},
        {F->PlateFrame->ThickNumEdit, "12", &C->Plate->Thickness, 12},
        {B.w1NumEdit, "65", &C->Bolts->ColumnSpacing, 65},
        {B.a1NumEdit, "30", &C->Bolts->EndDistance, 30},
        {B.aNumEdit, "50", &C->Bolts->RowSpacing, 50},
        {W.awNumEdit, "4", &C->ShearWelds->Aw, 4},
        {W.afNumEdit, "8", &C->ShearWelds->Af, 8},
    };
    for (const TCase& Case : Cases) {
        EXPECT_TRUE(Leave(Case.Edit, Case.Text)) << Case.Text;
        EXPECT_DOUBLE_EQ(*Case.Field, Case.Expected) << Case.Text;
    }
    EXPECT_TRUE(Leave(B.wNumEdit, "4"));
    EXPECT_EQ(C->Bolts->Rows, 4);
    W.WeldsFlangeExistCheckBox->setChecked(true);
    EXPECT_TRUE(C->ShearWelds->FlangeWelds);
    EXPECT_TRUE(W.afNumEdit->isVisibleTo(&W));
    EXPECT_TRUE(Fake.Boxes.empty());
}

// Refused at the field with one message, the connection unchanged: malformed text, values not
// above zero, a row count that is no whole number, no plate left on the 202 beam, a notch
// deeper than it. A decimal comma in a real field is a decimal point, so "1,5" is taken.
TEST_F(LumavetFrames, BadInputIsRefusedAndChangesNothing)
{
    Show(*C);
    TBoltsFrame& B = *F->BoltsFrame;
    TWeldsFrame& W = *F->WeldsFrame;
    C->CutBeam->TopDepth = 120;
    F->ShowConnection();
    const auto Before = Snapshot(*C);
    struct TCase
    {
        ui::TNumEdit* Edit;
        const char* Text;
    };
    const TCase Cases[] = {
        {B.wNumEdit, "0"},          {B.wNumEdit, "-1"},         {B.wNumEdit, "1,5"},
        {B.w1NumEdit, "0"},         {B.a1NumEdit, "-3"},        {B.a1NumEdit, "abc"},
        {B.aNumEdit, "inf"},        {W.awNumEdit, "0"},         {W.afNumEdit, "nan"},
        {W.awNumEdit, "0x10"},      {F->PlateFrame->LengthNumEdit, "0"},
        {F->PlateFrame->ThickNumEdit, "-2"},
        // 30 + 180 leaves no plate on the 202 beam.
        {F->PlateFrame->epLowNumEdit, "180"},
        // 120 at the top and 90 at the bottom cut through the 202 beam.
        {F->HeightCutBeamDownNumEdit, "90"},
        {F->HeightCutBeamUpNumEdit, "-1"},
        {F->LengthCutBeamNumEdit, "-5"},
        {F->LevelNumEdit, "x"},
        {F->LevelNumEdit, "1e3"},
    };
    for (const TCase& Case : Cases) {
        const size_t Boxes = Fake.Boxes.size();
        EXPECT_FALSE(Leave(Case.Edit, Case.Text)) << Case.Text;
        EXPECT_EQ(Fake.Boxes.size(), Boxes + 1) << Case.Text;
        EXPECT_EQ(Snapshot(*C), Before) << Case.Text;
    }
    EXPECT_TRUE(Fake.Boxes[12].Text.startsWith("No plate is left")) << Fake.Boxes[12].Text.toStdString();
    EXPECT_TRUE(Fake.Boxes[13].Text.startsWith("The notch is too deep")) << Fake.Boxes[13].Text.toStdString();
    EXPECT_TRUE(Leave(B.a1NumEdit, "1,5"));
    EXPECT_DOUBLE_EQ(C->Bolts->EndDistance, 1.5);
}

// Equal spacing: h_p 142, a1 35, three rows give a pitch of 36 with the pitch field disabled;
// turning it off enables the field and keeps 36. One row keeps its pitch, finite (the rows - 1
// of the spacing would be a division by zero).
TEST_F(LumavetFrames, EqualSpacingSpreadsTheRows)
{
    Show(*C);
    TBoltsFrame& B = *F->BoltsFrame;
    ASSERT_DOUBLE_EQ(C->Plate->Height, 142); // 202 - 30 - 30
    ASSERT_TRUE(B.IsEqualSpacingCheckBox->isChecked());
    EXPECT_TRUE(Leave(B.a1NumEdit, "35"));
    EXPECT_TRUE(Leave(B.wNumEdit, "3"));
    EXPECT_DOUBLE_EQ(C->Bolts->RowSpacing, 36); // (142 - 2 * 35) / 2
    EXPECT_EQ(B.aNumEdit->text(), "36");
    EXPECT_FALSE(B.aNumEdit->isEnabled());
    B.IsEqualSpacingCheckBox->setChecked(false);
    EXPECT_FALSE(C->Bolts->IsEqualSpacingV);
    EXPECT_TRUE(B.aNumEdit->isEnabled());
    EXPECT_DOUBLE_EQ(C->Bolts->RowSpacing, 36);

    B.IsEqualSpacingCheckBox->setChecked(true);
    EXPECT_TRUE(Leave(B.wNumEdit, "1"));
    EXPECT_EQ(C->Bolts->Rows, 1);
    EXPECT_TRUE(std::isfinite(C->Bolts->RowSpacing));
    EXPECT_DOUBLE_EQ(C->Bolts->RowSpacing, 36);
    EXPECT_DOUBLE_EQ(EqualPitch(142, 35, 1, 36), 36);
    EXPECT_DOUBLE_EQ(EqualPitch(142, 35, 0, 36), 36);
}

// A new plate distance runs the plate frame's change: the plate height follows the beam and
// the rows are spaced again.
TEST_F(LumavetFrames, PlateDistanceRefreshesHeightAndPitch)
{
    Show(*C);
    EXPECT_TRUE(Leave(F->PlateFrame->epUpNumEdit, "40"));
    EXPECT_DOUBLE_EQ(C->Ep1, 40);
    EXPECT_DOUBLE_EQ(C->Plate->Height, 132); // 202 - 40 - 30
    EXPECT_DOUBLE_EQ(C->Bolts->RowSpacing, 62); // (132 - 2 * 35) / 1
    EXPECT_TRUE(Leave(F->PlateFrame->epLowNumEdit, "20"));
    EXPECT_DOUBLE_EQ(C->Ep2, 20);
    EXPECT_DOUBLE_EQ(C->Plate->Height, 142);
}

// Categories A (and D) hide the slip and hole controls; B and C show them.
TEST_F(LumavetFrames, CategoryShowsSlipAndHoleControls)
{
    Show(*C);
    TBoltsFrame& B = *F->BoltsFrame;
    for (const auto& [Category, Shown] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, true},
                                          std::pair{3, false}}) {
        B.SetCategory(uint8_t(Category));
        for (QWidget* W : {static_cast<QWidget*>(B.MikroBitBtn), static_cast<QWidget*>(B.FrictionCoeffLabel),
                           static_cast<QWidget*>(B.CoeffsBitBtn), static_cast<QWidget*>(B.CoeffLabel)})
            EXPECT_EQ(W->isVisibleTo(&B), Shown) << Category;
    }
}

// The slip and hole dialogs: OK takes the chosen value into the bolt and the caption, cancel
// changes nothing.
TEST_F(LumavetFrames, SlipAndHoleDialogs)
{
    Show(*C);
    TBoltsFrame& B = *F->BoltsFrame;
    B.SetCategory(1);
    const auto Before = Snapshot(*C);
    Fake.ExecScript = [](QDialog&) { return int(QDialog::Rejected); };
    B.MikroBitBtn->click();
    B.CoeffsBitBtn->click();
    EXPECT_EQ(Snapshot(*C), Before);
    EXPECT_EQ(B.MikroBitBtn->text(), "1");
    Fake.ExecScript = [](QDialog& Dialog) {
        auto& Form = dynamic_cast<ui::TSurfacesForm&>(Dialog);
        Form.mikroNumEdit->setText("0.3");
        EXPECT_TRUE(Form.mikroNumEdit->Commit());
        return int(QDialog::Accepted);
    };
    B.MikroBitBtn->click();
    EXPECT_DOUBLE_EQ(C->Bolts->Bolt->SlipCoeff->Value, 0.3);
    EXPECT_EQ(B.MikroBitBtn->text(), "0.3");
    Fake.ExecScript = [](QDialog& Dialog) {
        auto& Form = dynamic_cast<ui::THoleTypesForm&>(Dialog);
        Form.CoeffNumEdit->setText("0.85");
        EXPECT_TRUE(Form.CoeffNumEdit->Commit());
        return int(QDialog::Accepted);
    };
    B.CoeffsBitBtn->click();
    EXPECT_DOUBLE_EQ(C->Bolts->Bolt->HoleCoeff->Value, 0.85);
    EXPECT_EQ(B.CoeffsBitBtn->text(), "0.85");
}

// The hints: the pitch and end distance by the code; the column distance on w1 (a3 > 2.5 d by
// PN-90, p2 > 2.4 d0 by EN 1993-1-8 Table 3.3), none on the rows field; the PN throat rule
// with min and max the right way round.
TEST_F(LumavetFrames, HintsStateTheCodeRules)
{
    Show(*C);
    TBoltsFrame& B = *F->BoltsFrame;
    // M10 (the default bolt): 2.5 * 10 = 25, 1.5 * 10 = 15.
    EXPECT_EQ(B.aHint(), "a > 2.5*d = 25.00[mm]");
    EXPECT_EQ(B.a1Hint(), "a1 > 1.5*d = 15.00[mm]");
    EXPECT_EQ(B.w1Hint(), "a3 > 2.5*d = 25.00[mm]");
    EXPECT_TRUE(B.wNumEdit->toolTip().isEmpty());
    // Beam web 6.2, plate 15: 0.2 * 15 = 3.00 below, min(0.7 * 6.2, 16) = 4.34 above.
    EXPECT_TRUE(F->WeldsFrame->awHint().endsWith("max(3[mm]; 3.00[mm]) ≤ a ≤ min(16[mm]; 4.34[mm])"))
        << F->WeldsFrame->awHint().toStdString();

    TLumavetColumnEC3 EC3;
    F->SetCode(1);
    Show(EC3);
    ASSERT_DOUBLE_EQ(EC3.Bolts->Bolt->HoleDiameter(), 11);
    // d0 = 11: 2.4 * 11 = 26.40, 2.2 * 11 = 24.20, 1.2 * 11 = 13.20.
    EXPECT_EQ(B.w1Hint(), "p2 > 2.4*d0 = 26.40[mm]");
    EXPECT_EQ(B.aHint(), "p1 > 2.2*d0 = 24.20[mm]");
    EXPECT_EQ(B.a1Hint(), "e1 > 1.2*d0 = 13.20[mm]");
    EXPECT_EQ(B.aIndexLabel->Caption(), "p{1} =");
    EXPECT_EQ(B.a1IndexLabel->Caption(), "e{1} =");
    EXPECT_EQ(B.PictureId(), 1752);
    EXPECT_FALSE(Leave(B.wNumEdit, "70000"));
    EXPECT_EQ(F->WeldsFrame->awHint(), "3[mm] < a");
}

// The section hints: six lines of the section, then three PN or two EN strength lines.
TEST_F(LumavetFrames, SectionHintsListDimensionsAndStrengths)
{
    Show(*C);
    const QStringList PN = F->MainHint().split('\n');
    ASSERT_EQ(PN.size(), 9) << F->MainHint().toStdString();
    EXPECT_EQ(PN[0], "Section IPE270");
    EXPECT_TRUE(PN[6].startsWith("fd= "));
    TLumavetColumnEC3 EC3;
    Show(EC3);
    const QStringList EN = F->BeamHint().split('\n');
    ASSERT_EQ(EN.size(), 8) << F->BeamHint().toStdString();
    EXPECT_TRUE(EN[6].startsWith("fu= "));
    EXPECT_TRUE(EN[7].startsWith("fy= "));
}

// A new section takes the band of its thicker part: a HEB300 of St3SX (t_f 19) has f_d 205,
// not the 215 of the default 7.1 mm (PN-90 table: 215 up to 16 mm, 205 above).
TEST_F(LumavetFrames, NewSectionTakesItsSteelBand)
{
    Show(*C);
    Choose(F->MainProfBitBtn, HEB300);
    EXPECT_DOUBLE_EQ(C->MainProfile->Height, 300);
    EXPECT_DOUBLE_EQ(C->MainProfile->Material->Thickness, 19);
    EXPECT_DOUBLE_EQ(dynamic_cast<TSteelMaterialPN90&>(*C->MainProfile->Material).Fd, 205);
    EXPECT_EQ(F->MainProfBitBtn->text(), "HEB300 St3SX");
    // Cancelling the browser changes nothing.
    const auto Before = Snapshot(*C);
    Fake.ExecScript = [](QDialog&) { return int(QDialog::Rejected); };
    F->MainProfBitBtn->click();
    F->BeamProfBitBtn->click();
    EXPECT_EQ(Snapshot(*C), Before);
}

// A new beam refreshes the plate height, the pitch and the pictures; a tee with flange welds
// shows weld picture 1758.
TEST_F(LumavetFrames, NewBeamRefreshesGeometryAndPictures)
{
    Show(*C);
    Choose(F->BeamProfBitBtn, IPE240);
    EXPECT_DOUBLE_EQ(C->Plate->Height, 180);
    EXPECT_DOUBLE_EQ(C->Bolts->RowSpacing, 110); // (180 - 70) / 1
    EXPECT_EQ(F->PlateFrame->PictureId, 1749);
    Choose(F->BeamProfBitBtn, T120);
    ASSERT_EQ(C->BeamProfile->Family, sfT);
    EXPECT_EQ(F->BoltsFrame->PictureId(), 1753);
    EXPECT_EQ(F->PlateFrame->PictureId, 1750);
    EXPECT_EQ(F->CutPictureId(), 378);
    F->WeldsFrame->WeldsFlangeExistCheckBox->setChecked(true);
    EXPECT_EQ(F->WeldsFrame->PictureId(), 1758);
}

// The browsers offer I (and channels in the girder build) for the main member, I and tee for
// the beam.
TEST_F(LumavetFrames, BrowsersOfferTheFamilies)
{
    for (uint8_t Layout : {ctGirderWeb, ctColumnFlange}) {
        auto Frame = std::make_unique<TLumavetColumnFrame>();
        Frame->SetConnectionType(Layout);
        Frame->SetConnection(C.get());
        Frame->ShowConnection();
        std::vector<bool> Offered;
        Fake.ExecScript = [&Offered](QDialog& Dialog) {
            auto& Form = dynamic_cast<ui::TJointEditProfileForm&>(Dialog);
            Offered = {Form.IProfilesSpeedButton->isEnabled(), Form.CProfilesSpeedButton->isEnabled(),
                       Form.TProfilesSpeedButton->isEnabled()};
            return int(QDialog::Rejected);
        };
        Frame->MainProfBitBtn->click();
        EXPECT_EQ(Offered, (std::vector<bool>{true, Layout == ctGirderWeb, false})) << int(Layout);
        Frame->BeamProfBitBtn->click();
        EXPECT_EQ(Offered, (std::vector<bool>{true, false, true})) << int(Layout);
    }
}

// The two layouts: the column build hides the beam group and shows the position group, the
// girder build the reverse. A type-18 project in the column layout checks "To the web", sets
// the type and the web icon; in the girder layout the type stays and no radio is touched.
TEST_F(LumavetFrames, LayoutsOfBothBuilds)
{
    std::vector<QString> Icons;
    F->SetApplicationIcon = [&Icons](const QString& Name) { Icons.push_back(Name); };
    C->SupportPosition = ctColumnWeb;
    Show(*C, ctColumnFlange);
    EXPECT_TRUE(F->ColumnPositionGroupBox->isVisibleTo(F.get()));
    EXPECT_FALSE(F->BeamGroupBox->isVisibleTo(F.get()));
    EXPECT_EQ(F->MainProfPanel->y(), F->ColumnPositionGroupBox->geometry().bottom() + 1 + 5);
    EXPECT_EQ(F->BeamProfBitBtn->y(), F->MainProfPanel->geometry().bottom() + 1 + 5);
    EXPECT_EQ(F->GirderLabel->text(), "Column");
    EXPECT_TRUE(F->ToWebRadioButton->isChecked());
    EXPECT_EQ(C->SupportPosition, ctColumnWeb);
    ASSERT_FALSE(Icons.empty());
    EXPECT_EQ(Icons.back(), "ZINTORA_WEB");
    F->ToFlangeRadioButton->click();
    EXPECT_EQ(C->SupportPosition, ctColumnFlange);
    EXPECT_EQ(Icons.back(), "ZINTORA_FLANGE");

    Icons.clear();
    auto Girder = std::make_unique<TLumavetColumnFrame>();
    Girder->SetApplicationIcon = [&Icons](const QString& Name) { Icons.push_back(Name); };
    Girder->SetConnectionType(ctGirderWeb);
    C->SupportPosition = ctColumnWeb;
    Girder->SetConnection(C.get());
    Girder->ShowConnection();
    EXPECT_EQ(C->SupportPosition, ctColumnWeb);
    EXPECT_TRUE(Girder->ToFlangeRadioButton->isChecked());
    EXPECT_TRUE(Icons.empty());
    EXPECT_FALSE(Girder->ColumnPositionGroupBox->isVisibleTo(Girder.get()));
    EXPECT_TRUE(Girder->BeamGroupBox->isVisibleTo(Girder.get()));
    EXPECT_EQ(Girder->GirderLabel->text(), "Girder");
}

// A channel girder shows the position group, an I hides it; the level pictures follow the
// girder's family, the channel's position and the beam's family.
TEST_F(LumavetFrames, ChannelGirderPositionAndLevelPictures)
{
    Show(*C);
    EXPECT_FALSE(F->CProfilePositionGroupBox->isVisibleTo(F.get()));
    EXPECT_EQ(F->LevelPictureId(), 1765);
    Choose(F->MainProfBitBtn, UPE200);
    ASSERT_EQ(C->MainProfile->Family, sfChannel);
    EXPECT_TRUE(F->CProfilePositionGroupBox->isVisibleTo(F.get()));
    EXPECT_EQ(F->LevelPictureId(), 1766);
    F->OutCRadioButton->click();
    EXPECT_EQ(C->ChannelPosition, 1);
    EXPECT_EQ(F->LevelPictureId(), 1767);
    F->InCRadioButton->click();
    EXPECT_EQ(C->ChannelPosition, 0);
    Choose(F->BeamProfBitBtn, T120);
    EXPECT_EQ(F->LevelPictureId(), 1769);
    Choose(F->MainProfBitBtn, HEB300);
    EXPECT_FALSE(F->CProfilePositionGroupBox->isVisibleTo(F.get()));
    EXPECT_EQ(F->LevelPictureId(), 1768);
    // A project read with the channel outward checks its radio.
    C->MainProfile->Family = sfChannel;
    C->ChannelPosition = 1;
    F->ShowConnection();
    EXPECT_TRUE(F->OutCRadioButton->isChecked());
}

// The captions of the language, and the pictures the frames use are drawn.
TEST_F(LumavetFrames, CaptionsAndPictures)
{
    Show(*C);
    F->ApplyLanguage(1);
    EXPECT_EQ(F->MainTabControl->tabText(0), "Plates");
    EXPECT_EQ(F->MainTabControl->tabText(1), "Bolts");
    EXPECT_EQ(F->MainTabControl->tabText(2), "Welds");
    EXPECT_EQ(F->CProfilePositionGroupBox->title(), "Section position");
    EXPECT_EQ(F->CutBeamEndGroupBox->title(), "Beam end notch");
    EXPECT_EQ(F->BeamLabel->text(), "Beam");
    EXPECT_EQ(F->BoltsFrame->RowsLabel->text(), "Number of rows");
    for (uint16_t Id : {377, 378, 946, 947, 963, 964, 1749, 1750, 1751, 1752, 1753, 1754, 1755, 1756, 1757, 1758,
                        1765, 1766, 1767, 1768, 1769, 1770, 1789, 1791})
        ExpectPictureDrawn(Id);
}

// The shear-loads dialog: V in kN, kept in N; 5 typed into V_d stores 5000 N whatever it held;
// the loads change only through StoreInto after OK.
TEST_F(LumavetFrames, ShearLoadsDialog)
{
    TShearLoads Loads;
    Loads.Vd = 12345;
    Loads.Vk = 30000;
    TShearLoadsForm Form;
    Form.SetLoads(Loads, 1, 0, 0, "Ed");
    EXPECT_EQ(Form.VzdIndexLabel->Caption(), "V{Ed} =");
    EXPECT_EQ(Form.VzkIndexLabel->Caption(), "V{k} =");
    EXPECT_EQ(Form.VzdNumEdit->text(), "12.345");
    EXPECT_EQ(Form.VzkNumEdit->text(), "30");
    EXPECT_TRUE(Leave(Form.VzdNumEdit, "5"));
    EXPECT_DOUBLE_EQ(Form.Vd, 5000);
    EXPECT_TRUE(Leave(Form.VzkNumEdit, "-2,5"));
    EXPECT_DOUBLE_EQ(Form.Vk, -2500);
    EXPECT_DOUBLE_EQ(Loads.Vd, 12345);
    Form.StoreInto(Loads);
    EXPECT_DOUBLE_EQ(Loads.Vd, 5000);
    EXPECT_DOUBLE_EQ(Loads.Vk, -2500);
    const double Held = Form.Vd;
    EXPECT_FALSE(Leave(Form.VzdNumEdit, "abc"));
    EXPECT_DOUBLE_EQ(Form.Vd, Held);
}

// The import's numbers show beside the sections and the node.
TEST_F(LumavetFrames, ImportNumbersShow)
{
    Show(*C);
    F->ShowImportNumbers(12, 3, 4);
    EXPECT_EQ(F->NodeNumberStaticText->text(), "12");
    EXPECT_EQ(F->NumberMainStaticText->text(), "3");
    EXPECT_EQ(F->NumberBeamStaticText->text(), "4");
    EXPECT_TRUE(F->NumberBeamStaticText->isVisibleTo(F.get()));
}

} // namespace

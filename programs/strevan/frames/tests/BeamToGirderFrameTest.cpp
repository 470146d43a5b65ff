// Strevan's main input frame over a beam-to-girder connection: the element list, the channel
// girder's position, the pictures of each girder and beam, the section buttons and their
// hints, the plain edits, and what a newly bound object shows.
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "AngleFrame.h"
#include "BeamToGirderFrame.h"
#include "BoltsWeldsFrame.h"
#include "FinPlateFrame.h"
#include "Plate.h"
#include "Profile.h"
#include "SectionBrowserForm.h"
#include "ProjectFile.h"
#include "SteelMaterial.h"
#include "StiffenerFrame.h"
#include "StrevanFrameFixture.h"
#include "TypConnAnglesForm.h"
#include "Unit.h"

using namespace strevan;

namespace {

constexpr uint8_t fmIH = 0;
constexpr uint8_t fmChannel = 1;
constexpr uint8_t fmT = 3;

// Catalogue rows (h, tw, bf, tf, bf2, tf2, r, r1) of the series 2 (IPE), 36 (UPE), 51 (TN).
const TEditedSection IPE300{"IPE300", 2, 300, 7.1, 150, 10.7, 150, 10.7, 15, 0};
const TEditedSection IPE400{"IPE400", 2, 400, 8.6, 180, 13.5, 180, 13.5, 21, 0};
const TEditedSection UPE200{"UPE200", 36, 200, 6, 80, 11, 80, 11, 13, 0};
const TEditedSection TN100{"TN100", 51, 100, 11, 100, 11, 100, 11, 11, 5.5};

class GirderFrame : public strevantest::TStrevanFixture
{
protected:
    void SetUp() override
    {
        TStrevanFixture::SetUp();
        F = std::make_unique<TBeamToGirderFrame>();
    }
    void TearDown() override
    {
        F.reset();
        Units.reset();
        TStrevanFixture::TearDown();
    }
    void Show(TBeamToGirderColumn& Connection)
    {
        F->SetConnection(&Connection);
        F->ShowConnection();
    }
    QWidget* Front() const { return F->FrameStack->currentWidget(); }
    std::unique_ptr<TBeamToGirderFrame> F;
};

// Each row sets its type and brings its frame forward; the type shown already applies nothing.
TEST_F(GirderFrame, RowChoosesTypeAndFrame)
{
    Show(*C);
    struct TCase
    {
        int Row;
        uint8_t Type;
        QWidget* Frame;
    };
    const TCase Cases[] = {{0, 0, F->ToPlateFrame}, {2, 2, F->ToStiffFrame}, {1, 1, F->ToAnglesFrame}};
    for (const TCase& Case : Cases) {
        F->ToElementListBox->setCurrentRow(Case.Row);
        EXPECT_EQ(C->ConnectionType, Case.Type);
        EXPECT_EQ(Front(), Case.Frame);
    }
    C->ConnectionType = 7; // behind the frame's back
    F->ToElementListBoxClick();
    EXPECT_EQ(C->ConnectionType, 7);
}

// With the web outside the stiffener cannot be chosen: a chosen stiffener turns to angles
// and its row goes; inside brings the row back, once.
TEST_F(GirderFrame, ChannelOutsideDropsStiffenerRow)
{
    C->Support->Family = fmChannel;
    Show(*C);
    EXPECT_TRUE(F->CProfilePositionGroupBox->isVisibleTo(F.get()));
    F->ToElementListBox->setCurrentRow(2);
    ASSERT_EQ(C->ConnectionType, 2);

    F->OutCRadioButton->setChecked(true);
    EXPECT_EQ(C->ChannelPosition, 1);
    EXPECT_EQ(C->ConnectionType, 1);
    EXPECT_EQ(Front(), F->ToAnglesFrame);
    EXPECT_EQ(F->ToElementListBox->count(), 2);
    EXPECT_EQ(F->ToElementListBox->currentRow(), 1);

    for (int Round = 0; Round < 2; ++Round) {
        F->InCRadioButton->setChecked(true);
        EXPECT_EQ(C->ChannelPosition, 0);
        EXPECT_EQ(F->ToElementListBox->count(), 3);
        F->OutCRadioButton->setChecked(true);
        EXPECT_EQ(F->ToElementListBox->count(), 2);
    }
    F->InCRadioButton->setChecked(true);
    EXPECT_EQ(F->ToElementListBox->count(), 3);
    EXPECT_EQ(C->ConnectionType, 1);
}

// The beam, notch, stiffener-joint and list pictures of every girder, position and beam.
TEST_F(GirderFrame, PicturesFollowGirderPositionAndBeam)
{
    struct TCase
    {
        uint8_t Girder, Position, Beam;
        uint16_t BeamImage, Notch;
        quorlin::TJointPictures Stiffener;
        uint16_t Icon;
    };
    const TCase Cases[] = {
        {fmIH, 0, fmIH, 374, 377, {245, 280, 364}, 211},
        {fmIH, 0, fmChannel, 374, 377, {245, 280, 364}, 211},
        {fmIH, 0, fmT, 980, 378, {245, 1018, 2139}, 972},
        {fmChannel, 0, fmIH, 970, 377, {1000, 1040, 2138}, 965},
        {fmChannel, 0, fmT, 982, 378, {992, 1039, 2140}, 975},
        {fmChannel, 1, fmIH, 971, 377, {1000, 1040, 2138}, 968},
        {fmChannel, 1, fmT, 981, 378, {992, 1039, 2140}, 978},
    };
    for (const TCase& Case : Cases) {
        TBeamToGirderColumnPN90 Joint;
        Joint.Support->Family = Case.Girder;
        Joint.Beam->Family = Case.Beam;
        Joint.ChannelPosition = Case.Position;
        Show(Joint);
        const auto& Bolts = *F->ToStiffFrame->BoltsWeldsFrame;
        const std::string Where = std::to_string(Case.Girder) + "/" + std::to_string(Case.Position) + "/" +
                                  std::to_string(Case.Beam);
        EXPECT_EQ(F->BeamImageId, Case.BeamImage) << Where;
        EXPECT_EQ(F->Image2Id, Case.Notch) << Where;
        EXPECT_EQ((quorlin::TJointPictures{Bolts.PicturePN90, Bolts.PictureEC3, Bolts.PictureWelds}),
                  Case.Stiffener)
            << Where;
        // Drawing the list loads base + row for every row.
        (void)F->ToElementListBox->grab();
        EXPECT_EQ(F->LastIconId, Case.Icon + F->ToElementListBox->count() - 1) << Where;
        EXPECT_EQ(F->ItemIconId(1), Case.Icon + 1) << Where;
    }
    // A girder of another family keeps the icon drawn last.
    TBeamToGirderColumnPN90 Tube;
    Tube.Support->Family = 4;
    Show(Tube);
    EXPECT_EQ(F->ItemIconId(0), 979);
}

// An IPE300 beam with both centring boxes on: d_p = (300 - 130) / 2 = 85 and
// d_a = (300 - 130) / 2 = 85; the stiffener span 300 - 20 = 280 under the 20/0/70 notch.
TEST_F(GirderFrame, BeamSectionRecentresAndRespans)
{
    Show(*C);
    ASSERT_TRUE(F->ToPlateFrame->CentralCheckBox->isChecked());
    F->ApplyBeamSection(IPE300);
    EXPECT_EQ(C->Beam->Name, "IPE300");
    EXPECT_DOUBLE_EQ(C->Beam->Height, 300);
    EXPECT_DOUBLE_EQ(C->PlateOffset, 85);
    EXPECT_EQ(F->ToPlateFrame->DistDPlateNumEdit->text(), "85");
    EXPECT_DOUBLE_EQ(C->AngleOffset, 85);
    EXPECT_DOUBLE_EQ(F->ToStiffFrame->SpanLength, 280);
    EXPECT_EQ(F->BeamRightBitBtn->text(), "IPE300  St3SX");

    // A T beam changes the pictures; with the box off the offset stays.
    F->ToPlateFrame->CentralCheckBox->setChecked(false);
    C->PlateOffset = 40;
    F->ApplyBeamSection(TN100);
    EXPECT_EQ(F->BeamShape, fmT);
    EXPECT_EQ(F->BeamImageId, 980);
    EXPECT_DOUBLE_EQ(C->PlateOffset, 40);
}

// A girder section sets both flanges, its grade's band by min(tw, tf), the stiffener height
// h - tf - tf2 and the channel box; a section that is not finite changes nothing.
TEST_F(GirderFrame, GirderSectionSetsStiffenerAndBox)
{
    Show(*C);
    F->ApplyGirderSection(IPE400);
    EXPECT_DOUBLE_EQ(C->Stiffener->Height, 373); // 400 - 13.5 - 13.5
    EXPECT_DOUBLE_EQ(C->Support->Material->Thickness, 8.6);
    EXPECT_EQ(F->GirderBitBtn->text(), "IPE400  St3SX");
    EXPECT_FALSE(F->CProfilePositionGroupBox->isVisibleTo(F.get()));

    F->ApplyGirderSection(UPE200);
    EXPECT_EQ(F->GirderShape, fmChannel);
    EXPECT_TRUE(F->CProfilePositionGroupBox->isVisibleTo(F.get()));
    EXPECT_DOUBLE_EQ(C->Stiffener->Height, 178); // 200 - 11 - 11
    EXPECT_DOUBLE_EQ(C->Support->Material->Thickness, 6);

    const auto Before = Snapshot(*C);
    TEditedSection Bad = IPE400;
    Bad.Tf2 = std::nan("");
    EXPECT_THROW(F->ApplyGirderSection(Bad), std::invalid_argument);
    EXPECT_EQ(Snapshot(*C), Before);
}

// Each section button opens the editor once; a closed editor changes nothing, an accepted one
// applies what it holds.
TEST_F(GirderFrame, SectionButtonsApplyTheAcceptedEditor)
{
    Show(*C);
    struct TCase
    {
        QPushButton* Button;
        const TEditedSection* Result;
        const TProfile* Section;
    };
    const TCase Cases[] = {{F->GirderBitBtn, &UPE200, C->Support.get()}, {F->BeamRightBitBtn, &IPE300, C->Beam.get()}};
    for (const TCase& Case : Cases) {
        const auto Before = Snapshot(*C);
        const int Runs = Fake.ExecCount;
        Fake.ExecScript = nullptr; // rejected
        Case.Button->click();
        EXPECT_EQ(Fake.ExecCount, Runs + 1);
        EXPECT_EQ(Snapshot(*C), Before);

        Fake.ExecScript = [&](QDialog& Dialog) {
            auto& Form = dynamic_cast<ui::TJointEditProfileForm&>(Dialog);
            Form.SectionName = Case.Result->Name;
            Form.Series = Case.Result->Series;
            Form.H = Case.Result->H;
            Form.Tw = Case.Result->Tw;
            Form.Bf = Form.Bf2 = Case.Result->Bf;
            Form.Tf = Form.Tf2 = Case.Result->Tf;
            Form.R = Case.Result->R;
            Form.R1 = Case.Result->R1;
            return int(QDialog::Accepted);
        };
        Case.Button->click();
        EXPECT_EQ(Case.Section->Name, Case.Result->Name.toStdString());
        EXPECT_DOUBLE_EQ(Case.Section->Height, Case.Result->H);
    }
    EXPECT_EQ(F->GirderShape, fmChannel);
    EXPECT_DOUBLE_EQ(C->PlateOffset, 85); // (300 - 130) / 2
    EXPECT_TRUE(Fake.Boxes.empty());
}

// The hint: string 42 and the name, the dimensions in the chosen units, the grade and the
// strengths of its code: the PN-90 beam IPE270 (270, 135, 10.2, 6.6) of St3SX up to 16 mm:
// fd 215, Re 215 + 20, Rm 375; the EN girder IPE360 (360, 170, 12.7, 8) of the EN class's
// default grade: fu 375, fy 235.
TEST_F(GirderFrame, SectionHintsNameStrengthsOfTheCode)
{
    ui::DialogLibrary = std::make_unique<strevantest::THashLibrary>();
    Units = std::make_unique<TUnit>();
    Show(*C);
    EXPECT_EQ(F->BeamHint().toStdString(), "#42 IPE270\nh= 270.00[mm]\nbf= 135.00[mm]\ntf= 10.20[mm]\n"
                                           "tw= 6.60[mm]\nStal St3SX\nfd= 215.00[MPa]\nRe= 235.00[MPa]\n"
                                           "Rm= 375.00[MPa]");
    TBeamToGirderColumnEC3 EC3;
    Show(EC3);
    EXPECT_EQ(F->GirderHint().toStdString(), "#42 IPE360\nh= 360.00[mm]\nbf= 170.00[mm]\ntf= 12.70[mm]\n"
                                             "tw= 8.00[mm]\nStal St3SX\nfu= 375.00[MPa]\nfy= 235.00[MPa]");
    // The tooltip event builds it.
    QHelpEvent Event(QEvent::ToolTip, QPoint(2, 2), F->GirderBitBtn->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(F->GirderBitBtn, &Event);
    EXPECT_EQ(F->GirderBitBtn->toolTip(), F->GirderHint());
}

// A section whose catalogue name cannot be looked up (a user series has no catalogue file):
// the hint, the caption and the editor each show one message, and nothing changes.
TEST_F(GirderFrame, UnknownCatalogueNameShowsOneMessageEach)
{
    C->Beam->Name.clear();
    C->Beam->Series = 38;
    Show(*C);
    ASSERT_EQ(Fake.Boxes.size(), 1u); // the caption
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("38")) << Fake.Boxes[0].Text.toStdString();
    const auto Before = Snapshot(*C);
    const QString Tip = F->BeamRightBitBtn->toolTip();
    QHelpEvent Event(QEvent::ToolTip, QPoint(2, 2), F->BeamRightBitBtn->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(F->BeamRightBitBtn, &Event);
    EXPECT_EQ(Fake.Boxes.size(), 2u);
    EXPECT_EQ(F->BeamRightBitBtn->toolTip(), Tip);
    F->BeamRightBitBtn->click();
    EXPECT_EQ(Fake.Boxes.size(), 3u);
    EXPECT_EQ(Fake.ExecCount, 0);
    EXPECT_EQ(Snapshot(*C), Before);
}

// The plain edits write on every change whose text converts; the others leave the model.
TEST_F(GirderFrame, PlainEditsWriteWhatConverts)
{
    Show(*C);
    struct TCase
    {
        ui::TNumEdit* Edit;
        const char* Text;
        const double* Field;
        double Expected;
    };
    const TCase Cases[] = {
        {F->LevelNumEdit, "-15", &C->BeamLevel, -15},
        {F->LevelNumEdit, "-", &C->BeamLevel, -15},
        {F->SpaceNumEdit, "12.5", &C->Gap, 12.5},
        {F->SpaceNumEdit, "", &C->Gap, 12.5},
        {F->SpaceNumEdit, "0", &C->Gap, 12.5}, // a gap must be above 0
        {F->HeightCutBeamDownNumEdit, "15", &C->Notch->BottomDepth, 15},
        {F->HeightCutBeamDownNumEdit, "-", &C->Notch->BottomDepth, 15},
        {F->HeightCutBeamDownNumEdit, "", &C->Notch->BottomDepth, 0}, // the edit shows an empty text as 0
    };
    for (const TCase& Case : Cases) {
        Case.Edit->setText(Case.Text);
        EXPECT_DOUBLE_EQ(*Case.Field, Case.Expected) << Case.Text;
    }
    EXPECT_TRUE(Fake.Boxes.empty());
}

// Typing d in the list moves no row (every row begins with "Do"); the key goes on to the
// window.
TEST_F(GirderFrame, LetterDLeavesTheRow)
{
    Show(*C);
    struct TWatch : QObject
    {
        int Keys = 0;
        bool eventFilter(QObject*, QEvent* Event) override
        {
            Keys += Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_D;
            return false;
        }
    } Watch;
    F->installEventFilter(&Watch);
    ASSERT_EQ(F->ToElementListBox->currentRow(), 1);
    QTest::keyClick(F->ToElementListBox, Qt::Key_D);
    QTest::keyClick(F->ToElementListBox, Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(F->ToElementListBox->currentRow(), 1);
    EXPECT_EQ(C->ConnectionType, 1);
    EXPECT_EQ(Watch.Keys, 2);
}

TEST_F(GirderFrame, ApplyLanguageCaptionsFromTheStrings)
{
    ui::DialogLibrary = std::make_unique<strevantest::THashLibrary>();
    Show(*C);
    F->ApplyLanguage(1);
    EXPECT_EQ(Rows(*F->ToElementListBox), (QStringList{"#58", "#59", "#60"}));
    EXPECT_EQ(F->ConnectingElementLabel->text(), "#98");
    EXPECT_EQ(F->GirderLabel->text(), "#44");
    EXPECT_EQ(F->CutBeamEndGroupBox->title(), "#65");
    EXPECT_EQ(F->BeamGroupBox->title(), "#45");
    EXPECT_EQ(F->CProfilePositionGroupBox->title(), "#38");
    EXPECT_EQ(F->ToStiffFrame->StiffenerGroupBox->title(), "#66 [mm]");
}

// The catalogue of typical angles opens preset to the beam and copies nothing back; without
// its database it shows one message and opens nothing.
TEST_F(GirderFrame, TypicalAnglesWriteNothing)
{
    Show(*C);
    const auto Before = Snapshot(*C);
    QString Shown;
    Fake.ExecScript = [&](QDialog& Dialog) {
        if (auto* Typical = qobject_cast<quorlin::TTypConnAnglesForm*>(&Dialog))
            Shown = Typical->ProfileComboBox->currentText();
        return int(QDialog::Accepted);
    };
    F->VireBitBtn->click();
    EXPECT_EQ(Fake.ExecCount, 1);
    EXPECT_EQ(Shown, "IPE270");
    EXPECT_EQ(Snapshot(*C), Before);

    QTemporaryDir Dir;
    F->TypicalDatabasePath = Dir.filePath("none.sqlite");
    F->VireBitBtn->click();
    EXPECT_EQ(Fake.ExecCount, 1);
    EXPECT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Snapshot(*C), Before);
}

// ---- a newly bound object ------------------------------------------------------------------

// A channel girder with a T beam read after a run with other sections shows its own
// pictures, the position box, "inside" (the file does not keep the position) and three rows.
TEST_F(GirderFrame, OpenedFileShowsItsOwnShapes)
{
    struct TRun
    {
        const char* What;
        TEditedSection Girder;
        uint8_t Position;
    };
    const TRun Runs[] = {{"I girder", IPE400, 0}, {"channel outside", UPE200, 1}};
    for (const TRun& Run : Runs) {
        F = std::make_unique<TBeamToGirderFrame>();
        TBeamToGirderColumnPN90 Before;
        Show(Before);
        F->ApplyGirderSection(Run.Girder);
        (Run.Position == 1 ? F->OutCRadioButton : F->InCRadioButton)->setChecked(true);

        TBeamToGirderColumnPN90 Opened;
        Opened.Support->Family = fmChannel;
        Opened.Beam->Family = fmT;
        Opened.ConnectionType = 2;
        const auto Bytes = Snapshot(Opened);
        Show(Opened);
        EXPECT_EQ(F->BeamImageId, 982) << Run.What;
        EXPECT_TRUE(F->CProfilePositionGroupBox->isVisibleTo(F.get())) << Run.What;
        EXPECT_TRUE(F->InCRadioButton->isChecked()) << Run.What;
        EXPECT_EQ(F->ToElementListBox->count(), 3) << Run.What;
        EXPECT_EQ(F->ToElementListBox->currentRow(), 2) << Run.What;
        EXPECT_EQ(Front(), F->ToStiffFrame) << Run.What;
        EXPECT_EQ(Snapshot(Opened), Bytes) << Run.What;
    }
}

// A type without a row shows the empty page, selects nothing and writes nothing.
TEST_F(GirderFrame, TypeWithoutRowSelectsNothing)
{
    Show(*C);
    TBeamToGirderColumnPN90 Opened;
    Opened.ConnectionType = 10;
    const auto Bytes = Snapshot(Opened);
    Show(Opened);
    EXPECT_EQ(F->ToElementListBox->currentRow(), -1);
    EXPECT_TRUE(F->ToElementListBox->selectedItems().isEmpty());
    EXPECT_EQ(Front(), F->EmptyPage);
    EXPECT_EQ(Snapshot(Opened), Bytes);
}

// A code change makes a new object: the position stays outside and every joint is bound to
// the new object.
TEST_F(GirderFrame, CodeChangeKeepsChannelOutside)
{
    F->ApplyLanguage(1);
    Show(*C);
    F->ApplyGirderSection(UPE200);
    F->OutCRadioButton->setChecked(true);
    ASSERT_EQ(C->ChannelPosition, 1);

    std::unique_ptr<TConnection> Moved =
        TransferConnection(*C, [] { return std::make_unique<TBeamToGirderColumnEC3>(); });
    auto& EC3 = dynamic_cast<TBeamToGirderColumnEC3&>(*Moved);
    EXPECT_EQ(EC3.ChannelPosition, 1);
    F->SetConnection(&EC3);
    F->SetCode(1);
    F->ShowConnection();
    EXPECT_TRUE(F->OutCRadioButton->isChecked());
    EXPECT_EQ(F->ToElementListBox->count(), 2);
    EXPECT_EQ(F->BeamImageId, 971);
    EXPECT_EQ(F->ToStiffFrame->BoltsWeldsFrame->Group, EC3.StiffenerBolts.get());
    EXPECT_EQ(F->ToPlateFrame->BoltsWeldsFrame->Group, EC3.PlateBolts.get());
    EXPECT_EQ(F->ToAnglesFrame->MainAngleBoltsWeldsFrame->ThickA, &EC3.Support->WebThickness);
    EXPECT_EQ(F->ToAnglesFrame->AngleBeamBoltsWeldsFrame->Group, EC3.AngleBeamBolts.get());
    EXPECT_EQ(F->ToStiffFrame->BoltsWeldsFrame->Code, 1);
}

} // namespace

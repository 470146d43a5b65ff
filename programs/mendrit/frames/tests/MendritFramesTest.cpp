// Mendrit's splice frames driven offscreen over a bound splice: every field read back, the
// pages following the flange-plate switch, the centring, the sections of both members, the
// bindings of the bolts frames, the refusals of the edits and the language.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QTabBar>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "Global.h"
#include "IndexLabel.h"
#include "MainFrameParts.h"
#include "Mendrit.h"
#include "MendritFrame.h"
#include "MendritPlateFrame.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "SectionBrowserForm.h"
#include "Stream.h"
#include "FrameDrive.h"
#include "UiFixture.h"
#include "Unit.h"

using namespace mendrit;

namespace {

// Catalogue rows (name, series, h, tw, b, tf, b2, tf2, r, r1).
const ui::TEditedSection UPE200{"UPE200", 36, 200, 6, 80, 11, 80, 11, 13, 0};
const ui::TEditedSection IPE300{"IPE300", 2, 300, 7.1, 150, 10.7, 150, 10.7, 15, 0};

class MendritFrames : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TUiFixture::SetUp();
        S = std::make_unique<TMendritPN90>();
        F = std::make_unique<TMendritFrame>();
    }
    void TearDown() override
    {
        F.reset();
        Units.reset();
        TUiFixture::TearDown();
    }
    void Show(TMendrit& Splice)
    {
        F->SetSplice(&Splice);
        F->ShowConnection();
    }
    static bool Leave(ui::TNumEdit* Edit, const QString& Text) { return uitest::Leave(Edit, Text); }
    static std::vector<uint8_t> Snapshot(TMendrit& Splice)
    {
        TMemoryStream Bytes;
        Splice.WriteTo(Bytes);
        return Bytes.Bytes();
    }
    void Choose(int Member, const ui::TEditedSection& Section)
    {
        Fake.ExecScript = uitest::AcceptSection(Section);
        (Member == 0 ? F->BeamLeftBitBtn : F->BeamRightBitBtn)->click();
    }
    QStringList Tabs() const
    {
        QStringList Texts;
        for (int I = 0; I < F->MainTabControl->count(); ++I)
            Texts << F->MainTabControl->tabText(I);
        return Texts;
    }

    std::unique_ptr<TMendritPN90> S;
    std::unique_ptr<TMendritFrame> F;
};

// A splice read from its bytes with its fields away from the defaults shows each of them, and
// showing writes nothing.
TEST_F(MendritFrames, EveryFieldShowsTheSplice)
{
    S->Gap = 12;
    S->Level = 5;
    S->OneSidedWebPlate = true;
    S->WebPlateCentred = true;
    S->WebPlateOffset = 33; // as the file holds it: shown, not computed again
    S->UpperPlateOffset = 4;
    S->WebPlate->SetPlateHeight(150);
    S->UpperPlate->SetPlateLength(300);
    S->LowerPlate->SetPlateThickness(12);
    S->WebBolts[1]->SetCols(3);
    S->UpperBolts[0]->RowSpacing = 55;
    S->LowerJoint[1] = jtWelded;
    S->LowerWelds[1]->Throat = 6;
    S->Category = 2;
    TMemoryStream Bytes;
    S->WriteTo(Bytes);
    TMendritPN90 Read;
    Bytes.Seek(0);
    Read.ReadFrom(Bytes);
    const auto Before = Snapshot(Read);
    Show(Read);
    EXPECT_EQ(Snapshot(Read), Before);
    TMendritPlateFrame& Web = *F->WebPlateFrame;
    TMendritPlateFrame& Upper = *F->FlangeUpPlateFrame;
    TMendritPlateFrame& Lower = *F->FlangeDownPlateFrame;
    struct TCase
    {
        ui::TNumEdit* Edit;
        const char* Text;
    };
    const TCase Cases[] = {
        {F->SpaceNumEdit, "12"},
        {F->LevelNumEdit, "5"},
        {Web.DistdNumEdit, "33"},
        {Web.PlateFrame->HeightNumEdit, "150"},
        {Upper.DistdNumEdit, "4"},
        {Upper.PlateFrame->LengthNumEdit, "300"},
        {Lower.PlateFrame->ThickNumEdit, "12"},
        {Web.RightBoltsWeldsFrame->ColsNumEdit, "3"},
        {Upper.LeftBoltsWeldsFrame->aNumEdit, "55"},
        {Upper.LeftBoltsWeldsFrame->a2NumEdit, "70"},
        {Lower.RightBoltsWeldsFrame->aWeldsNumEdit, "6"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(Case.Edit->text().toStdString(), Case.Text) << Case.Edit->objectName().toStdString();
    EXPECT_TRUE(Web.PlateOneSidedCheckBox->isChecked());
    EXPECT_TRUE(Web.PlateOneSidedCheckBox->isVisibleTo(&Web));
    EXPECT_FALSE(Upper.PlateOneSidedCheckBox->isVisibleTo(&Upper));
    EXPECT_TRUE(Web.CentralCheckBox->isChecked());
    EXPECT_FALSE(Web.DistdNumEdit->isEnabled());
    EXPECT_TRUE(Upper.DistdNumEdit->isEnabled());
    EXPECT_TRUE(Lower.RightBoltsWeldsFrame->WeldedRadioButton->isChecked());
    EXPECT_EQ(F->CategoryComboBox->currentIndex(), 2);
    EXPECT_EQ(F->BeamLeftBitBtn->text(), "IPE270 St3SX");
    EXPECT_TRUE(F->PlatesFlangesCheckBox->isChecked());
    EXPECT_EQ(F->MainTabControl->count(), 3);
    // The level is carried, not offered; an I section on the left hides the flange offsets.
    EXPECT_FALSE(F->LevelNumEdit->isVisibleTo(F.get()));
    EXPECT_FALSE(Upper.DistdNumEdit->isVisibleTo(&Upper));
    EXPECT_TRUE(Web.DistdNumEdit->isVisibleTo(&Web));
    // The page settings: the web frames' weld label and centring, the flange frames' own.
    EXPECT_EQ(Web.LeftBoltsWeldsFrame->aIndexLabel->Caption(), "a{w} =");
    EXPECT_EQ(Upper.LeftBoltsWeldsFrame->aIndexLabel->Caption(), "a{fpu} =");
    EXPECT_EQ(Lower.RightBoltsWeldsFrame->aIndexLabel->Caption(), "a{fpd} =");
    EXPECT_EQ(Web.dpwIndexLabel->Caption(), "d{pw} =");
    EXPECT_EQ(Upper.dpwIndexLabel->Caption(), "d{pu} =");
    EXPECT_FALSE(Upper.LeftBoltsWeldsFrame->IsFullPinnedCheckBox->isVisibleTo(Upper.LeftBoltsWeldsFrame));
    EXPECT_FALSE(Upper.LeftBoltsWeldsFrame->IsEqualSpacingVCheckBox->isVisibleTo(Upper.LeftBoltsWeldsFrame));
    EXPECT_TRUE(Upper.LeftBoltsWeldsFrame->aNumEdit->isEnabled());
    EXPECT_TRUE(Web.LeftBoltsWeldsFrame->a3NumEdit->isVisibleTo(Web.LeftBoltsWeldsFrame));
    EXPECT_TRUE(Web.LeftBoltsWeldsFrame->IsEqualSpacingVCheckBox->isChecked());
}

// Clearing "Nakładki" leaves the web page in front and FlangePlates false; setting it again
// brings three pages. A project without flange plates opened while the box is clear comes
// back with three pages at the first click.
TEST_F(MendritFrames, PagesFollowTheFlangePlates)
{
    Show(*S);
    F->MainTabControl->setCurrentIndex(2);
    EXPECT_EQ(F->HelpContext(), 803);
    F->PlatesFlangesCheckBox->setChecked(false);
    EXPECT_FALSE(S->FlangePlates);
    EXPECT_EQ(F->MainTabControl->count(), 1);
    EXPECT_EQ(F->MainTabControl->currentIndex(), 0);
    EXPECT_TRUE(F->WebPlateFrame->isVisibleTo(F.get()));
    EXPECT_FALSE(F->FlangeDownPlateFrame->isVisibleTo(F.get()));
    EXPECT_EQ(F->HelpContext(), 801);
    F->PlatesFlangesCheckBox->setChecked(true);
    EXPECT_TRUE(S->FlangePlates);
    EXPECT_EQ(F->MainTabControl->count(), 3);

    F->PlatesFlangesCheckBox->setChecked(false);
    TMendritPN90 Without;
    Without.FlangePlates = false;
    Show(Without);
    EXPECT_EQ(F->MainTabControl->count(), 1);
    F->PlatesFlangesCheckBox->click();
    EXPECT_TRUE(Without.FlangePlates);
    EXPECT_EQ(F->MainTabControl->count(), 3);
    std::vector<int> Contexts;
    QObject::connect(F.get(), &TMendritFrame::HelpContextChanged, [&](int Context) { Contexts.push_back(Context); });
    F->MainTabControl->setCurrentIndex(1);
    EXPECT_EQ(Contexts, std::vector<int>{802});
    EXPECT_TRUE(F->FlangeUpPlateFrame->isVisibleTo(F.get()));
    EXPECT_FALSE(F->WebPlateFrame->isVisibleTo(F.get()));
}

// Centred on the web page: plate 130 on h 270 gives (270 - 130)/2 = 70, height 150 gives 60
// at once. A centred upper plate 150 wide on a 135 flange gets -7.5, stored as computed.
TEST_F(MendritFrames, CentringFollowsThePlate)
{
    Show(*S);
    TMendritPlateFrame& Web = *F->WebPlateFrame;
    ASSERT_DOUBLE_EQ(S->Beams[0]->Height, 270);
    Web.CentralCheckBox->setChecked(false);
    Web.CentralCheckBox->setChecked(true);
    EXPECT_TRUE(S->WebPlateCentred);
    EXPECT_DOUBLE_EQ(S->WebPlateOffset, 70);
    EXPECT_EQ(Web.DistdNumEdit->text(), "70");
    EXPECT_FALSE(Web.DistdNumEdit->isEnabled());
    EXPECT_TRUE(Leave(Web.PlateFrame->HeightNumEdit, "150"));
    EXPECT_DOUBLE_EQ(S->WebPlateOffset, 60);
    EXPECT_EQ(Web.DistdNumEdit->text(), "60");
    // The web rows are spread over the new height: (150 - 2*a1)/(rows - 1).
    const TBoltsGroup& Bolts = *S->WebBolts[0];
    EXPECT_DOUBLE_EQ(Bolts.RowSpacing, 150 - 2 * Bolts.EndDistance);
    Web.CentralCheckBox->setChecked(false);
    EXPECT_FALSE(S->WebPlateCentred);
    EXPECT_TRUE(Web.DistdNumEdit->isEnabled());
    EXPECT_TRUE(Leave(Web.DistdNumEdit, "40"));
    EXPECT_DOUBLE_EQ(S->WebPlateOffset, 40);

    TMendritPlateFrame& Upper = *F->FlangeUpPlateFrame;
    const double RowSpacing = S->UpperBolts[0]->RowSpacing;
    EXPECT_TRUE(Leave(Upper.PlateFrame->HeightNumEdit, "150"));
    Upper.CentralCheckBox->setChecked(false);
    Upper.CentralCheckBox->setChecked(true);
    EXPECT_DOUBLE_EQ(S->UpperPlateOffset, -7.5);
    // The flange pages take no part in the equal spacing.
    EXPECT_DOUBLE_EQ(S->UpperBolts[0]->RowSpacing, RowSpacing);
}

// A channel on the left shows the offset controls of both flange pages and gives their left
// frames the pictures 1255, 1256, 1253; an I section hides them and gives 258, 259, 369. The
// right member turns the right frames' pictures; member 0 centres the centred plates again.
TEST_F(MendritFrames, SectionsOfTheMembers)
{
    S->WebPlateCentred = true;
    Show(*S);
    const auto Before = Snapshot(*S);
    Fake.ExecScript = nullptr; // cancelled
    F->BeamLeftBitBtn->click();
    EXPECT_EQ(Snapshot(*S), Before);
    bool OnlyIAndChannels = false;
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto& Form = dynamic_cast<ui::TJointEditProfileForm&>(Dialog);
        OnlyIAndChannels = Form.IProfilesSpeedButton->isEnabled() && Form.CProfilesSpeedButton->isEnabled() &&
                           !Form.LProfilesSpeedButton->isEnabled() && !Form.TProfilesSpeedButton->isEnabled();
        return int(QDialog::Rejected);
    };
    F->BeamLeftBitBtn->click();
    EXPECT_TRUE(OnlyIAndChannels);

    Choose(0, UPE200);
    EXPECT_EQ(F->BeamLeftBitBtn->text(), "UPE200 St3SX");
    EXPECT_DOUBLE_EQ(S->WebPlateOffset, (200 - 130) / 2.0);
    for (TMendritPlateFrame* Page : {F->FlangeUpPlateFrame, F->FlangeDownPlateFrame})
    {
        EXPECT_TRUE(Page->DistdNumEdit->isVisibleTo(Page));
        EXPECT_TRUE(Page->CentralCheckBox->isVisibleTo(Page));
        EXPECT_EQ(Page->LeftBoltsWeldsFrame->PicturePN90, 1255);
        EXPECT_EQ(Page->LeftBoltsWeldsFrame->PictureWelds, 1253);
        EXPECT_EQ(Page->RightBoltsWeldsFrame->PicturePN90, 272);
        Page->LeftBoltsWeldsFrame->SetCode(1);
        EXPECT_EQ(Page->LeftBoltsWeldsFrame->PictureEC3, 1256);
        Page->LeftBoltsWeldsFrame->SetCode(0);
    }
    Choose(1, UPE200);
    EXPECT_EQ(F->FlangeUpPlateFrame->RightBoltsWeldsFrame->PicturePN90, 1265);
    EXPECT_EQ(F->FlangeDownPlateFrame->RightBoltsWeldsFrame->PictureWelds, 1254);
    Choose(0, IPE300);
    EXPECT_FALSE(F->FlangeUpPlateFrame->DistdNumEdit->isVisibleTo(F->FlangeUpPlateFrame));
    EXPECT_EQ(F->FlangeUpPlateFrame->LeftBoltsWeldsFrame->PicturePN90, 258);
    EXPECT_EQ(F->FlangeUpPlateFrame->LeftBoltsWeldsFrame->PictureWelds, 369);
    EXPECT_DOUBLE_EQ(S->WebPlateOffset, (300 - 130) / 2.0);
    EXPECT_EQ(F->WebPlateFrame->DistdNumEdit->text(), "85");
    EXPECT_DOUBLE_EQ(S->Beams[0]->FlangeThickness2, 10.7);
}

// A member whose catalogue cannot be read behind the browser: one message naming it, no
// browser, nothing changed.
TEST_F(MendritFrames, FailingCatalogueShowsOneMessage)
{
    S->Beams[1]->Name.clear();
    S->Beams[1]->Series = 38;
    Show(*S);
    const auto Before = Snapshot(*S);
    const size_t Boxes = Fake.Boxes.size();
    F->BeamRightBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), Boxes + 1);
    EXPECT_TRUE(Fake.Boxes.back().Text.contains("38")) << Fake.Boxes.back().Text.toStdString();
    EXPECT_EQ(Fake.ExecCount, 0);
    EXPECT_EQ(Snapshot(*S), Before);
}

// Each page's left and right bolts frames edit the groups of members 0 and 1 of that plate,
// with the plate's thickness and the member's web or flange thickness as the joined ones.
TEST_F(MendritFrames, BoltsFramesBindTheirMembers)
{
    Show(*S);
    struct TCase
    {
        TMendritPlateFrame* Page;
        std::array<TBoltsGroup*, 2> Bolts;
        std::array<uint8_t*, 2> Joint;
        TPlate* Plate;
        std::array<double*, 2> Thick;
    };
    const TCase Cases[] = {
        {F->WebPlateFrame, {S->WebBolts[0].get(), S->WebBolts[1].get()}, {&S->WebJoint[0], &S->WebJoint[1]},
         S->WebPlate.get(), {&S->Beams[0]->WebThickness, &S->Beams[1]->WebThickness}},
        {F->FlangeUpPlateFrame, {S->UpperBolts[0].get(), S->UpperBolts[1].get()},
         {&S->UpperJoint[0], &S->UpperJoint[1]}, S->UpperPlate.get(),
         {&S->Beams[0]->FlangeThickness, &S->Beams[1]->FlangeThickness}},
        {F->FlangeDownPlateFrame, {S->LowerBolts[0].get(), S->LowerBolts[1].get()},
         {&S->LowerJoint[0], &S->LowerJoint[1]}, S->LowerPlate.get(),
         {&S->Beams[0]->FlangeThickness2, &S->Beams[1]->FlangeThickness2}},
    };
    for (const TCase& Case : Cases)
        for (int Member = 0; Member < 2; ++Member)
        {
            ui::TBoltsWeldsFrame& Frame =
                Member == 0 ? *Case.Page->LeftBoltsWeldsFrame : *Case.Page->RightBoltsWeldsFrame;
            EXPECT_EQ(Frame.Group, Case.Bolts[Member]);
            EXPECT_EQ(Frame.JointKind, Case.Joint[Member]);
            EXPECT_EQ(Frame.ThickB, &Case.Plate->Thickness);
            EXPECT_EQ(Frame.ThickA, Case.Thick[Member]);
            EXPECT_EQ(Frame.SpanLength, &Case.Plate->Height);
            EXPECT_TRUE(Leave(Frame.RowsNumEdit, "3"));
            EXPECT_EQ(Case.Bolts[Member]->Rows, 3);
            Frame.WeldedRadioButton->setChecked(true);
            EXPECT_EQ(*Case.Joint[Member], jtWelded);
        }
    // The right web frame reads member 1's web: 0.7 * min(10, 9) = 6.30 as its upper throat.
    Units = std::make_unique<TUnit>();
    S->Beams[1]->WebThickness = 9;
    EXPECT_TRUE(F->WebPlateFrame->RightBoltsWeldsFrame->aWeldsHint().endsWith("6.30[mm]"))
        << F->WebPlateFrame->RightBoltsWeldsFrame->aWeldsHint().toStdString();
    EXPECT_TRUE(F->WebPlateFrame->LeftBoltsWeldsFrame->aWeldsHint().endsWith("4.62[mm]"));
    // The side tabs bring their frame forward.
    TMendritPlateFrame& Web = *F->WebPlateFrame;
    Web.SidesTabControl->setCurrentIndex(1);
    EXPECT_TRUE(Web.RightBoltsWeldsFrame->isVisibleTo(&Web));
    EXPECT_FALSE(Web.LeftBoltsWeldsFrame->isVisibleTo(&Web));
}

// Fault: the gap and the offsets refuse 0 and less with the message naming the field and the
// program's caption; an empty text gets the message of a text that is no number. One message
// each, the splice unchanged.
TEST_F(MendritFrames, PositiveEditsRefuseZeroAndLess)
{
    ui::DialogLibrary = Module("VedoDlgEN");
    ASSERT_TRUE(ui::DialogLibrary);
    Show(*S);
    struct TCase
    {
        ui::TNumEdit* Edit;
        const char* Text;
        const char* Message;
    };
    const TCase Cases[] = {
        {F->SpaceNumEdit, "0", "The value must be greater than zero: s"},
        {F->SpaceNumEdit, "-5", "The value must be greater than zero: s"},
        // An emptied field reads 0, as every numeric field does.
        {F->SpaceNumEdit, "", "The value must be greater than zero: s"},
        {F->SpaceNumEdit, "abc", "The text entered is not a number"},
        {F->SpaceNumEdit, "inf", "The text entered is not a number"},
        {F->WebPlateFrame->DistdNumEdit, "0", "The value must be greater than zero: dpw"},
        {F->FlangeUpPlateFrame->DistdNumEdit, "-1", "The value must be greater than zero: dpu"},
        {F->WebPlateFrame->PlateFrame->HeightNumEdit, "0", "The value must be greater than zero: h"},
        {F->LevelNumEdit, "1e3", "The text entered is not a number"},
    };
    F->WebPlateFrame->CentralCheckBox->setChecked(false);
    F->FlangeUpPlateFrame->DistdNumEdit->setEnabled(true);
    const auto Before = Snapshot(*S);
    for (const TCase& Case : Cases)
    {
        const size_t Boxes = Fake.Boxes.size();
        EXPECT_FALSE(Leave(Case.Edit, Case.Text)) << Case.Text;
        ASSERT_EQ(Fake.Boxes.size(), Boxes + 1) << Case.Text;
        EXPECT_TRUE(Fake.Boxes.back().Text.startsWith(Case.Message)) << Case.Text << ": " << Fake.Boxes.back().Text.toStdString();
        if (Case.Edit != F->WebPlateFrame->PlateFrame->HeightNumEdit)
        {
            EXPECT_EQ(Fake.Boxes.back().Caption, "Mendrit");
        }
        EXPECT_EQ(Snapshot(*S), Before) << Case.Text;
    }
    EXPECT_DOUBLE_EQ(S->Gap, 10);
    EXPECT_TRUE(Leave(F->SpaceNumEdit, "12,5"));
    EXPECT_DOUBLE_EQ(S->Gap, 12.5);
    EXPECT_TRUE(Leave(F->LevelNumEdit, "-3"));
    EXPECT_DOUBLE_EQ(S->Level, -3);
}

// The member hints list the dimensions with their units and the strengths of the code.
TEST_F(MendritFrames, HintsOfTheMembers)
{
    ui::DialogLibrary = Module("VedoDlgEN");
    Units = std::make_unique<TUnit>();
    Show(*S);
    const QString Hint = F->BeamHint(0);
    EXPECT_TRUE(Hint.startsWith("Section IPE270\nh= 270.00[mm]\nbf= 135.00[mm]\ntf= 10.20[mm]\ntw= 6.60[mm]"))
        << Hint.toStdString();
    EXPECT_TRUE(Hint.contains("\nfd= 215.00[MPa]\nRe= 235.00[MPa]\nRm= 375.00[MPa]")) << Hint.toStdString();
    TMendritEC3 EC3;
    Show(EC3);
    EXPECT_TRUE(F->BeamHint(1).contains("\nfu= ")) << F->BeamHint(1).toStdString();
    EXPECT_TRUE(F->BeamHint(1).contains("\nfy= "));
}

// A language switch captions once; the same language again does nothing.
TEST_F(MendritFrames, LanguageCaptionsOnlyWhenItChanges)
{
    Show(*S);
    ui::DialogLibrary = Module("VedoDlgEN");
    F->ApplyLanguage(1);
    EXPECT_EQ(Tabs(), (QStringList{"Web cover plate", "Upper cover plate", "Lower cover plate"}));
    EXPECT_EQ(F->BeamLeftLabel->text(), "Left beam");
    EXPECT_EQ(F->SpaceLabel->text(), "Gap s = ");
    EXPECT_EQ(F->WebPlateFrame->SidesTabControl->tabText(1), "Right beam");
    EXPECT_EQ(F->PlatesFlangesCheckBox->text(), "Flange cover plates");
    EXPECT_EQ(F->WebPlateFrame->PlateParametersGroupBox->title(), "Cover plate parameters [mm]");
    EXPECT_EQ(F->WebPlateFrame->PlateOneSidedCheckBox->text(), "One-sided");
    EXPECT_EQ(F->WebPlateFrame->CentralCheckBox->text(), "Centre");
    ui::DialogLibrary = Module("VedoDlgPL");
    F->ApplyLanguage(1);
    EXPECT_EQ(F->BeamLeftLabel->text(), "Left beam");
    EXPECT_EQ(F->WebPlateFrame->SidesTabControl->tabText(1), "Right beam");
    F->ApplyLanguage(0);
    EXPECT_EQ(F->BeamLeftLabel->text(), "Belka lewa");
    EXPECT_EQ(Tabs(), (QStringList{QString::fromUtf8("Przykładka środnika"), QString::fromUtf8("Nakładka górna"),
                                   QString::fromUtf8("Nakładka dolna")}));
    EXPECT_EQ(F->WebPlateFrame->SidesTabControl->tabText(0), "Belka lewa");
    EXPECT_EQ(F->FlangeUpPlateFrame->PlateParametersGroupBox->title(), QString::fromUtf8("Parametry przykładki [mm]"));
    EXPECT_EQ(F->WebPlateFrame->CentralCheckBox->text(), "Wycentruj");
}

// Every picture the frames ask for is in the bitmap module.
TEST_F(MendritFrames, EveryPictureIsInTheModule)
{
    const auto Bitmaps = Module("VedoBmp");
    ASSERT_TRUE(Bitmaps);
    for (uint32_t Id : {252, 253, 254, 255, 258, 259, 272, 273, 365, 366, 367, 369, 370, 401, 706, 708, 710, 1253,
                        1254, 1255, 1256, 1265, 1266, 1267, 1268})
        EXPECT_TRUE(Bitmaps->Picture(Id)) << Id;
    EXPECT_EQ(SidePictures(TCoverPlate::Web, 1, sfChannel), (TSidePictures{254, 255, 367}));
    EXPECT_EQ(SidePictures(TCoverPlate::Lower, 1, sfIH), (TSidePictures{272, 273, 370}));
    EXPECT_EQ(SidePictures(TCoverPlate::Upper, 0, sfChannel), (TSidePictures{1255, 1256, 1253}));
}

} // namespace

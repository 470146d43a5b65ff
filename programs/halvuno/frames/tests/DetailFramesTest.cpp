// The detail pages driven offscreen: the welds with their picture, the end plate and the
// column web with its painted stiffeners, the flange stiffener and haunch bracket frames, the
// distribution factors, and the resources every page uses.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "CoeffsForces.h"
#include "ColumnFrames.h"
#include "DialogStrings.h"
#include "FlangeElementFrames.h"
#include "FramesFixture.h"
#include "HalvunoPictures.h"
#include "HalvunoWeldsFrame.h"
#include "IndexLabel.h"
#include "MainFrameParts.h"
#include "MaterialUserFrame.h"
#include "SectionBrowserForm.h"
#include "Services.h"

using namespace halvuno;

namespace {

class DetailFrames : public halvunotest::TFramesFixture
{
protected:
    void SetUp() override
    {
        TFramesFixture::SetUp();
        ui::DialogLibrary = Module("VedoDlgPL.dll");
        BitmapLib = Module("VedoBmp.dll");
    }
    static bool Shown(const QWidget* W) { return !W->isHidden(); }
};

// ---- welds -----------------------------------------------------------------------------------

TEST_F(DetailFrames, WeldsRowsAndPictureFollowTheJoint)
{
    THalvunoWeldsFrame F;
    F.SetConnection(J.get());
    F.ShowBoltsGroups();
    EXPECT_EQ(F.PictureId(), 1143);
    EXPECT_EQ(F.afNumEdit->text(), "7");
    EXPECT_EQ(F.awNumEdit->text(), "5");
    EXPECT_TRUE(Shown(F.BeamLabel) && Shown(F.afNumEdit) && Shown(F.awNumEdit));
    for (QWidget* W : {static_cast<QWidget*>(F.asuNumEdit), static_cast<QWidget*>(F.aslNumEdit),
                       static_cast<QWidget*>(F.afuNumEdit), static_cast<QWidget*>(F.awlNumEdit),
                       static_cast<QWidget*>(F.StiffUpperLabel), static_cast<QWidget*>(F.BracketLowerLabel)})
        EXPECT_FALSE(Shown(W));
    EXPECT_FALSE(Shown(F.KindGroupBox));

    // Bolted to welded without elements: 1143 becomes 1152, the values stay.
    J->TypeConnection = 1;
    F.UpdateWeldsPicture();
    EXPECT_EQ(F.PictureId(), 1152);
    EXPECT_EQ(F.afNumEdit->text(), "7");

    // Upper bracket and lower stiffener on a welded joint with fillet welds.
    J->ElementFlangeUpper = 2;
    J->ElementFlangeLower = 1;
    F.UpdateWeldsPicture();
    F.UpdateWeldsVisibility();
    EXPECT_EQ(F.PictureId(), 1157);
    EXPECT_TRUE(Shown(F.aslNumEdit) && Shown(F.StiffLowerLabel) && Shown(F.aslIndexLabel));
    EXPECT_TRUE(Shown(F.afuNumEdit) && Shown(F.awuNumEdit) && Shown(F.BracketUpperLabel));
    EXPECT_FALSE(Shown(F.asuNumEdit));
    EXPECT_FALSE(Shown(F.aflNumEdit));
    // Butt welds, and a kind the table does not know leaves the picture.
    F.ButtRadioButton->click();
    EXPECT_EQ(J->Welds->WeldsType, 1);
    EXPECT_EQ(F.PictureId(), 1175);
    J->TypeConnection = 7;
    F.UpdateWeldsPicture();
    EXPECT_EQ(F.PictureId(), 1175);

    // Each exit stores its own throat.
    const std::pair<ui::TNumEdit*, double*> Exits[] = {
        {F.afNumEdit, &J->Welds->af},     {F.awNumEdit, &J->Welds->aw},     {F.asuNumEdit, &J->Welds->awsu},
        {F.aslNumEdit, &J->Welds->awsl},  {F.afuNumEdit, &J->Welds->awbfu}, {F.awuNumEdit, &J->Welds->awbwu},
        {F.aflNumEdit, &J->Welds->awbfl}, {F.awlNumEdit, &J->Welds->awbwl}};
    double Value = 3;
    for (const auto& [Edit, Field] : Exits) {
        Value += 0.5;
        ASSERT_TRUE(Leave(Edit, QString::number(Value)));
        EXPECT_EQ(*Field, Value);
    }
    // Zero and text are refused with the field's message; the throat stays.
    EXPECT_FALSE(Leave(F.awuNumEdit, "0"));
    EXPECT_FALSE(Leave(F.awuNumEdit, "abc"));
    EXPECT_EQ(J->Welds->awbwu, 6);
}

TEST_F(DetailFrames, WeldsCaptionsFollowTheLanguage)
{
    THalvunoWeldsFrame F;
    F.SetConnection(J.get());
    ui::DialogLibrary = Module("VedoDlgEN.dll");
    F.ApplyLanguage(1);
    EXPECT_EQ(F.WeldsGroupBox->title(), ui::LoadDialogString(105));
    EXPECT_EQ(F.FilletRadioButton->text(), ui::LoadDialogString(56));
    EXPECT_EQ(F.ButtRadioButton->text(), ui::LoadDialogString(57));
    EXPECT_EQ(F.BeamLabel->text(), "Beam");
    EXPECT_EQ(F.StiffUpperLabel->text(), "Upper stiffener");
    EXPECT_EQ(F.StiffLowerLabel->text(), "Lower stiffener");
    // The form kept these in Polish; the page speaks the work language throughout.
    EXPECT_EQ(F.BracketUpperLabel->text(), "Upper bracket");
    EXPECT_EQ(F.BracketLowerLabel->text(), "Lower bracket");
    EXPECT_EQ(F.KindGroupBox->title(), "Kind");
}

// ---- column side -----------------------------------------------------------------------------

TEST_F(DetailFrames, EndPlatePageAndItsPicture)
{
    THalvunoPlateFrame F;
    int Changes = 0;
    F.OnEdgeDistanceChange = [&] { ++Changes; };
    F.SetEndPlate(1685, J->Plate.get(), &J->ep1, &J->ep2);
    F.ShowPlate();
    EXPECT_EQ(F.LengthNumEdit->text(), "135");
    EXPECT_EQ(F.ThickNumEdit->text(), "20");
    EXPECT_EQ(F.epUpNumEdit->text(), "70");
    EXPECT_EQ(F.epLowNumEdit->text(), "20");
    EXPECT_TRUE(F.HeightNumEdit->isHidden());
    EXPECT_EQ(F.lpIndexLabel->Caption(), "l{p} =");
    F.SetPlatePicture(1, 2);
    EXPECT_EQ(F.PictureId, 1692);
    F.SetPlatePicture(2, 0);
    EXPECT_EQ(F.PictureId, 1689);
    ASSERT_TRUE(Leave(F.epUpNumEdit, "80"));
    EXPECT_EQ(J->ep1, 80);
    ASSERT_TRUE(Leave(F.epLowNumEdit, "25"));
    EXPECT_EQ(J->ep2, 25);
    EXPECT_EQ(Changes, 2);
    EXPECT_FALSE(Leave(F.epLowNumEdit, "-1"));
    EXPECT_EQ(J->ep2, 25);
    ASSERT_TRUE(Leave(F.LengthNumEdit, "150"));
    EXPECT_EQ(J->Plate->Length, 150);
}

TEST_F(DetailFrames, ColumnWebStiffenersArePaintedOnACopy)
{
    TColumnWebFrame F;
    F.SetConnection(J.get());
    F.ShowBoltsGroups();
    TStiffenersFrame& S = *F.StiffenersFrame;
    EXPECT_EQ(S.PictureId(), 2130);
    const QColor Green(0, 255, 0);
    // Both beam-flange bars green, the bracket places not.
    for (QPoint P : {QPoint(59, 47), QPoint(84, 52), QPoint(59, 77), QPoint(84, 82), QPoint(70, 50)})
        EXPECT_EQ(S.ShownImage().pixelColor(P), Green) << P.x() << "," << P.y();
    EXPECT_NE(S.ShownImage().pixelColor(70, 27), Green);
    EXPECT_NE(S.ShownImage().pixelColor(70, 60), Green);
    // The library's picture is not drawn on.
    EXPECT_NE(ui::LoadBitmap(BitmapLib.get(), 2130).toImage().pixelColor(70, 50), Green);
    EXPECT_EQ(S.BeamFlangeUpCheckBox->palette().color(QPalette::Window), QColor(255, 255, 153));

    // Clearing the upper beam-flange stiffener hides its row and bar.
    S.BeamFlangeUpCheckBox->click();
    EXPECT_FALSE(J->StiffColWebBeamFlangeUpExist);
    EXPECT_TRUE(S.tsfuNumEdit->isHidden());
    EXPECT_TRUE(S.tsfuTittleIndexLabel->isHidden());
    EXPECT_NE(S.ShownImage().pixelColor(70, 50), Green);
    EXPECT_EQ(S.ShownImage().pixelColor(70, 80), Green);

    // 12 mm opposite the upper flange shows, and leaving the edit keeps it.
    J->StiffColWebBeamFlangeUpExist = true;
    J->ThickStiffColWebBeamFlangeUp = 12;
    F.ShowBoltsGroups();
    EXPECT_EQ(S.tsfuNumEdit->text(), "12");
    ASSERT_TRUE(S.tsfuNumEdit->Commit());
    EXPECT_EQ(J->ThickStiffColWebBeamFlangeUp, 12);
    ASSERT_TRUE(Leave(S.tsblNumEdit, "14"));
    EXPECT_EQ(J->ThickStiffColWebBracketLow, 14);

    // The plates to the front; a second call does nothing.
    F.SetElementKind(2);
    EXPECT_EQ(F.Pages->currentWidget(), F.PlateWebColumnFrame);
    F.Pages->setCurrentWidget(F.StiffenersFrame);
    F.SetElementKind(2);
    EXPECT_EQ(F.Pages->currentWidget(), F.StiffenersFrame);
    F.SetElementKind(1);
    EXPECT_EQ(F.Pages->currentWidget(), F.StiffenersFrame);

    // The web plate page.
    THalvunoPlateWebFrame& W = *F.PlateWebColumnFrame;
    EXPECT_EQ(W.PlateFrame->PictureId, 699);
    EXPECT_EQ(W.PlateFrame->tpIndexLabel->Caption(), "t{pw} =");
    W.OneSidedCheckBox->click();
    EXPECT_TRUE(J->PlateWebOneSided);
}

TEST_F(DetailFrames, AnOpenedJointShowsItsColumnWeb)
{
    // The page first shows a new joint, then one with web plates and an upper bracket whose
    // column-web stiffener is present.
    TColumnWebFrame F;
    F.SetConnection(J.get());
    F.ShowBoltsGroups();
    auto Other = std::make_unique<THalvunoPN90>();
    Other->ElementColumnWeb = 2;
    Other->ElementFlangeUpper = 2;
    Other->StiffColWebBracketUpExist = true;
    F.SetConnection(Other.get());
    F.ShowBoltsGroups();
    EXPECT_EQ(F.Pages->currentWidget(), F.PlateWebColumnFrame);
    EXPECT_FALSE(F.StiffenersFrame->BracketUpCheckBox->isHidden());
    EXPECT_TRUE(F.StiffenersFrame->BracketUpCheckBox->isChecked());
    EXPECT_FALSE(F.StiffenersFrame->tsbuNumEdit->isHidden());
    EXPECT_TRUE(F.StiffenersFrame->BracketLowCheckBox->isHidden());
    EXPECT_EQ(F.StiffenersFrame->PictureId(), 2131);
    EXPECT_EQ(F.StiffenersFrame->ShownImage().pixelColor(70, 27), QColor(0, 255, 0));
    F.SetConnection(J.get());
}

// ---- beam-flange elements ----------------------------------------------------------------------

TEST_F(DetailFrames, FlangeElementFramesFollowTheChosenKinds)
{
    THalvunoBracketsFlangesBeamFrame F;
    F.SetConnection(J.get());
    F.ShowBoltsGroups();
    // Upper stiffener, lower bracket.
    F.SetUpperElement(1);
    F.SetLowerElement(2);
    EXPECT_FALSE(F.StiffenerUpFrame->isHidden());
    EXPECT_TRUE(F.BracketUpFrame->isHidden());
    EXPECT_FALSE(F.BracketLowFrame->isHidden());
    EXPECT_TRUE(F.StiffenerLowFrame->isHidden());
    // The same kind again changes nothing.
    F.StiffenerUpFrame->hide();
    F.SetUpperElement(1);
    EXPECT_TRUE(F.StiffenerUpFrame->isHidden());
    F.SetUpperElement(0);
    EXPECT_TRUE(F.BracketUpGroupBox->isHidden());
    // The group captions follow the work language.
    ui::DialogLibrary = Module("VedoDlgEN.dll");
    F.ApplyLanguage(1);
    EXPECT_EQ(F.BracketUpGroupBox->title(), "Upper stiffener [mm]");
    EXPECT_EQ(F.BracketDownGroupBox->title(), "Lower stiffener [mm]");

    EXPECT_EQ(F.BracketLowFrame->LengthNumEdit->text(), "250");
    EXPECT_EQ(F.BracketLowFrame->HeightNumEdit->text(), "150");
    EXPECT_EQ(F.BracketLowFrame->CutNumEdit->text(), "20");
    EXPECT_EQ(F.StiffenerUpFrame->LengthNumEdit->text(), "100");
    EXPECT_EQ(F.StiffenerUpFrame->HeightNumEdit->text(), "60");
    EXPECT_EQ(F.StiffenerUpFrame->CutNumEdit->text(), "20");
    EXPECT_EQ(F.StiffenerUpFrame->cIndexLabel->Caption(), "c{su} =");
    EXPECT_EQ(F.StiffenerLowFrame->PictureId, 1682);
    EXPECT_EQ(F.BracketUpFrame->bfIndexLabel->Caption(), "b{fbu} =");
    EXPECT_EQ(F.BracketUpFrame->tpIndexLabel->Caption(), "t{wbu} =");
    EXPECT_EQ(F.BracketLowFrame->cIndexLabel->Caption(), "c{bl} =");
    EXPECT_EQ(F.BracketUpFrame->TypeComboBox->itemText(0), QString::fromUtf8("Cięty profil"));
    EXPECT_EQ(F.BracketUpFrame->ProfileBitBtn->text(), "IPE270 St3SX");

    // Welded plates: t, bf, tf enabled, the steel frame shown, the section button hidden and
    // its label kept; back to the cut section reverses it.
    TBracketFrame& B = *F.BracketLowFrame;
    B.TypeComboBox->setCurrentIndex(1);
    B.TypeComboBoxChange();
    EXPECT_EQ(J->BracketLow->BracketType, 1);
    EXPECT_TRUE(B.ThickNumEdit->isEnabled() && B.bfNumEdit->isEnabled() && B.tfNumEdit->isEnabled());
    EXPECT_FALSE(B.MaterialUserFrame->isHidden());
    EXPECT_TRUE(B.ProfileBitBtn->isHidden());
    EXPECT_FALSE(B.ProfileLabel->isHidden());
    ASSERT_TRUE(Leave(B.bfNumEdit, "140"));
    EXPECT_EQ(J->BracketLow->bf, 140);
    B.TypeComboBox->setCurrentIndex(0);
    B.TypeComboBoxChange();
    EXPECT_FALSE(B.ThickNumEdit->isEnabled() || B.bfNumEdit->isEnabled() || B.tfNumEdit->isEnabled());
    EXPECT_TRUE(B.MaterialUserFrame->isHidden());
    EXPECT_FALSE(B.ProfileBitBtn->isHidden());

    // Choosing IPE 270 (bf 135, tf 10.2, tw 6.6) for the cut bracket; Cancel first.
    const auto Before = Snapshot(*J);
    Fake.ExecScript = nullptr;
    B.ProfileBitBtn->click();
    EXPECT_EQ(Snapshot(*J), Before);
    Fake.ExecScript = [](QDialog& Dialog) {
        auto& Form = dynamic_cast<ui::TJointEditProfileForm&>(Dialog);
        Form.SectionName = "IPE270";
        Form.Series = 2;
        Form.H = 270;
        Form.Tw = 6.6;
        Form.Bf = Form.Bf2 = 135;
        Form.Tf = Form.Tf2 = 10.2;
        Form.R = 15;
        return int(QDialog::Accepted);
    };
    J->BracketLow->SetBf(100);
    J->BracketLow->SetTf(8);
    B.ProfileBitBtn->click();
    EXPECT_EQ(J->BracketLow->bf, 135);
    EXPECT_EQ(J->BracketLow->tf, 10.2);
    EXPECT_EQ(J->BracketLow->Thickness, 6.6);
    EXPECT_EQ(B.tfNumEdit->text(), "10.2");
    EXPECT_EQ(B.ThickNumEdit->text(), "6.6");
    EXPECT_EQ(B.ProfileBitBtn->text(), "IPE270 St3SX");
}

TEST_F(DetailFrames, ABracketShownAfterAnotherShowsItself)
{
    TBracketFrame B;
    B.SetBracket(953, J->BracketLow.get(), nullptr, "bl");
    B.ShowPlate();
    EXPECT_TRUE(B.MaterialUserFrame->isHidden());
    auto Other = std::make_unique<THalvunoPN90>();
    Other->BracketLow->SetBracketType(1);
    B.SetBracket(953, Other->BracketLow.get(), nullptr, "bl");
    B.ShowPlate();
    EXPECT_FALSE(B.MaterialUserFrame->isHidden());
    EXPECT_TRUE(B.ProfileBitBtn->isHidden());
    EXPECT_EQ(B.TypeComboBox->currentIndex(), 1);
    // A cut bracket of another section shows that section on its button.
    auto Third = std::make_unique<THalvunoPN90>();
    Third->BracketLow->Section->Name = "IPE300";
    Third->BracketLow->Section->Material->SetGrade(12);
    B.SetBracket(953, Third->BracketLow.get(), nullptr, "bl");
    B.ShowPlate();
    EXPECT_FALSE(B.ProfileBitBtn->isHidden());
    EXPECT_TRUE(B.MaterialUserFrame->isHidden());
    EXPECT_EQ(B.ProfileBitBtn->text(), B.ProfileCaption());
    EXPECT_TRUE(B.ProfileBitBtn->text().startsWith("IPE300 "));
    B.SetBracket(953, J->BracketLow.get(), nullptr, "bl");
}

TEST_F(DetailFrames, AChamferMustStayBelowTheHeight)
{
    TStiffenerFrame S;
    S.SetStiffener(1681, J->StiffUp.get(), "su");
    S.ShowStiffener();
    EXPECT_FALSE(Leave(S.CutNumEdit, "60"));
    QApplication::processEvents();
    EXPECT_EQ(LastBox(), ui::LoadDialogString(9880));
    EXPECT_EQ(J->StiffUp->c, 20);
    EXPECT_EQ(S.CutNumEdit->text(), "20");
    EXPECT_FALSE(Leave(S.HeightNumEdit, "20"));
    EXPECT_EQ(J->StiffUp->Height, 60);
    ASSERT_TRUE(Leave(S.CutNumEdit, "25"));
    EXPECT_EQ(J->StiffUp->c, 25);

    TBracketFrame B;
    B.SetBracket(952, J->BracketUp.get(), nullptr, "bu");
    B.ShowPlate();
    EXPECT_FALSE(Leave(B.CutNumEdit, "150"));
    EXPECT_EQ(J->BracketUp->c, 20);
    EXPECT_FALSE(Leave(B.HeightNumEdit, "15"));
    EXPECT_EQ(J->BracketUp->Height, 150);
    EXPECT_EQ(LastBox(), ui::LoadDialogString(9880));
}

// ---- distribution factors ----------------------------------------------------------------------

TEST_F(DetailFrames, FactorPanelsPicturesAndTheWorkingCopy)
{
    TCoeffsForcesForm Form;
    EXPECT_EQ(Form.windowTitle(), QString::fromUtf8("Współczynniki rozdziału"));
    TCoeffsLoadPN90& Factors = *J->Factors;
    Form.SetFactors(3, true, false, Factors, false, false, nullptr);
    TCoeffsLoadFrame& L = *Form.LeftCoeffsLoadFrame;
    EXPECT_EQ(L.PictureIds(), (std::array<uint16_t, 4>{1632, 1636, 1644, 1640}));
    // D: only the two rupture panels.
    EXPECT_FALSE(L.BoltRuptureBendingPanel->isHidden());
    EXPECT_FALSE(L.BoltRuptureTensionPanel->isHidden());
    EXPECT_TRUE(L.BurstContactBendingPanel->isHidden());
    EXPECT_TRUE(L.BurstContactTensionPanel->isHidden());
    EXPECT_TRUE(Form.MainTabControl->isHidden());
    EXPECT_TRUE(Form.RightCoeffsLoadFrame->isHidden());
    L.ShowFactors(false, false, Factors, 5);
    EXPECT_TRUE(L.BoltRuptureBendingPanel->isHidden());
    EXPECT_FALSE(L.BurstContactTensionPanel->isHidden());
    L.ShowFactors(true, true, Factors, 4);
    EXPECT_FALSE(L.BoltRuptureBendingPanel->isHidden());
    EXPECT_FALSE(L.BurstContactBendingPanel->isHidden());
    EXPECT_EQ(L.PictureIds(), (std::array<uint16_t, 4>{1631, 1635, 1643, 1639}));
    EXPECT_EQ(FactorPictures(false, true), (std::array<uint16_t, 4>{1633, 1637, 1645, 1641}));
    EXPECT_EQ(FactorPictures(false, false), (std::array<uint16_t, 4>{1634, 1638, 1646, 1642}));

    // Edits reach only the working copy; Cancel leaves the joint's factors.
    ASSERT_TRUE(Leave(L.wt2MNumEdit, "0.7"));
    ASSERT_TRUE(Leave(L.wrN_CentralNumEdit, "0.9"));
    EXPECT_EQ(L.Factors.omegat2M, 0.7);
    EXPECT_EQ(L.Factors.omegarN_Central, 0.9);
    EXPECT_EQ(Factors.omegat2M, 1);
    EXPECT_FALSE(Leave(L.wt3MNumEdit, "0"));
    EXPECT_EQ(L.Factors.omegat3M, 1);
    ASSERT_TRUE(Leave(L.wt3MNumEdit, "1"));

    // 0.8 typed and OK pressed without leaving the edit: OK commits it first.
    Fake.ExecScript = [&](QDialog& Dialog) {
        QApplication::setActiveWindow(&Dialog);
        L.wr1MNumEdit->setFocus();
        L.wr1MNumEdit->selectAll();
        QTest::keyClicks(L.wr1MNumEdit, "0.8");
        QTest::keyClick(L.wr1MNumEdit, Qt::Key_Return);
        return Dialog.result();
    };
    ASSERT_EQ(ui::CurrentServices().Exec(Form), QDialog::Accepted);
    Factors = L.Factors;
    EXPECT_EQ(J->Factors->omegar1M, 0.8);

    // Two sides: the tabs and the right frame.
    TCoeffsForcesForm Two;
    TCoeffsLoadPN90 Right;
    Two.SetFactors(4, true, true, Factors, false, true, &Right);
    EXPECT_FALSE(Two.MainTabControl->isHidden());
    Two.MainTabControl->setCurrentIndex(1);
    EXPECT_EQ(Two.Sides->currentWidget(), Two.RightCoeffsLoadFrame);
    EXPECT_EQ(Two.RightCoeffsLoadFrame->PictureIds()[0], 1633);
    // The frame's captions are fixed Polish.
    Two.ApplyLanguage(1);
    EXPECT_EQ(Two.LeftCoeffsLoadFrame->RowsTittleStaticText->text(),
              QString::fromUtf8("(z) - zewnętrzny  (w) - wewnętrzny  (s) - środkowy"));
}

// ---- resources ---------------------------------------------------------------------------------

TEST_F(DetailFrames, EveryStringAndPictureOfThePagesExists)
{
    const auto Pl = Module("VedoDlgPL.dll");
    const auto En = Module("VedoDlgEN.dll");
    ASSERT_TRUE(Pl && En);
    for (uint16_t Id : {23, 24, 45, 56, 57, 105, 109, 232, 233, 9870, 9871, 9872, 9873, 9880}) {
        EXPECT_FALSE(Pl->String(Id).value_or("").empty()) << "PL " << Id;
        EXPECT_FALSE(En->String(Id).value_or("").empty()) << "EN " << Id;
    }
    std::set<uint16_t> Ids = {398, 947, 948, StiffenerUpPicture, StiffenerLowPicture, BracketUpPicture,
                              BracketLowPicture, PlateWebPicture};
    for (uint8_t Kind : {0, 1})
        for (uint8_t Type : {0, 1})
            for (uint8_t U : {0, 1, 2})
                for (uint8_t L : {0, 1, 2}) {
                    Ids.insert(*WeldsPicture(Kind, Type, U, L));
                    Ids.insert(*EndPlatePicture(U, L));
                    Ids.insert(ColumnWebPicture(Kind, U, L));
                }
    for (bool U : {false, true})
        for (bool L : {false, true})
            for (uint16_t Id : FactorPictures(U, L))
                Ids.insert(Id);
    EXPECT_EQ(Ids.size(), 8u + 36 + 9 + 8 + 16);
    for (uint16_t Id : Ids)
        ExpectPictureDrawn(Id);
    EXPECT_TRUE(Fake.Warnings.isEmpty()) << Fake.Warnings.join('\n').toStdString();
    // The column-web picture is the size its stiffener bars are placed in.
    EXPECT_EQ(ui::LoadBitmap(BitmapLib.get(), 2130).size(), QSize(150, 130));
}

} // namespace

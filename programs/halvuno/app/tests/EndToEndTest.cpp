// Halvuno end to end: the shared main window with Halvuno's profile, frame, drawing sheet and
// scenes over the calculation server the build registered, under the offscreen platform with a
// temporary home, settings file and report folder. Every modal dialog runs through the
// recording services, whose script plays the user.
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ColumnFrames.h"
#include "DialogStrings.h"
#include "FlangeElementFrames.h"
#include "FormReadBack.h"
#include "Halvuno.h"
#include "HalvunoBoltsFrame.h"
#include "HalvunoFrame.h"
#include "HalvunoHandJoint.h"
#include "HalvunoProfile.h"
#include "HalvunoWeldsFrame.h"
#include "HtmlResultsForm.h"
#include "IndexLabel.h"
#include "LoadsForm.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "PreferencesForm.h"
#include "RigidPartsReadBack.h"
#include "StatusForm.h"
#include "TempRegistry.h"
#include "Unit.h"
#include "ViewForm.h"

namespace fs = std::filesystem;

using namespace halvuno;

namespace {

using TPictures = std::pair<uint16_t, uint16_t>;

class THalvunoEndToEnd : public uitest::TProgramWindowFixture
{
protected:
    TProgramProfile Profile() const override { return halvuno::HalvunoProfile(); }
    ui::TWindowParts Parts() const override { return halvuno::HalvunoWindowParts(); }
    void Arrange(ui::TMainForm& Window) const override { halvuno::ArrangeMainForm(Window); }

    void SetUp() override
    {
        TProgramWindowFixture::SetUp();
        // An EN start is a switched, unsaved project: opening another discards it.
        Fake.SaveAnswer = decltype(Fake.SaveAnswer)::Discard;
    }

    using TProgramWindowFixture::Start;
    // Halvuno starts in PN-90 whatever the settings say: an EN joint is switched to.
    void Start(uint8_t Code, const std::vector<std::string>& Arguments = {})
    {
        Start(Arguments, "[Calculate]\nCode=0\n");
        if (Code == CodeEC3)
        {
            ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
        }
    }

    // The user at every modal dialog.
    int Play(QDialog& Dialog) override
    {
        QApplication::setActiveWindow(&Dialog);
        if (auto* Loads = qobject_cast<ui::TLoadsForm*>(&Dialog))
        {
            LoadsSeen.push_back({Loads->DesignPictureShown, Loads->CharacteristicPictureShown,
                                 Loads->NdIndexLabel->Caption(), Loads->NkNumEdit->isVisibleTo(&Dialog)});
            if (CancelLoads)
                return int(QDialog::Rejected);
            return uitest::ConfirmLoads(*Loads, "");
        }
        if (auto* Status = qobject_cast<ui::TStatusForm*>(&Dialog))
        {
            ++StatusShown;
            StatusTexts.clear();
            for (QLabel* Label : Status->findChildren<QLabel*>())
                StatusTexts += Label->text() + "\n";
            return int(QDialog::Rejected);
        }
        if (const std::optional<int> Result = PlayReportOrFile(Dialog))
            return *Result;
        return int(QDialog::Rejected);
    }

    THalvuno& Joint() { return dynamic_cast<THalvuno&>(Form->Session().Connection()); }
    THalvunoFrame& Frame() { return dynamic_cast<THalvunoFrame&>(*Form->Frame()); }

    struct TLoadsSeen
    {
        uint16_t Design, Characteristic;
        QString Index;
        bool Characteristics;
    };
    std::vector<TLoadsSeen> LoadsSeen;
    bool CancelLoads = false;
    int StatusShown = 0;
    QString StatusTexts;
};

const std::string EnCaption = "  EN 1993-1-8:2006";
const std::string PnCaption = "  PN-90/B-03200";

// The hand-worked joint of the calculation server's tests: an IPE 300 on the flange of an
// HEB 300, plate 135 x 20 with projections 70 and 20, three rows of two M20 8.8 at a1 40,
// spacings 80 and 180, w1 70; af 7, aw 5; category D, static, automatic factors.
void MakeHandJoint(THalvuno& J)
{
    ASSERT_TRUE(J.Beam->SetByCatalogueName("IPE300"));
    J.Column->SetSeries(8); // HEB
    ASSERT_TRUE(J.Column->SetByCatalogueName("HEB300"));
    J.Plate->SetPlateLength(135);
    J.Plate->SetPlateThickness(20);
    J.ep1 = 70;
    J.ep2 = 20;
    J.Category = 3;
    MakeHandBoltRows(*J.Bolts, dynamic_cast<THalvunoPN90*>(&J) ? 7 : 15);
    J.Welds->af = 7;
    J.Welds->aw = 5;
    J.UpdatePlateHeight();
}

void SetLoads(THalvuno& J, double Md, double Vd)
{
    THalvunoLoads& L = J.HalvunoLoads();
    L.Md = Md;
    L.Vd = Vd;
    L.Nd = 0;
    L.Nk = L.Vk = L.Mk = 0;
}

// Every edit and list of the frame's pages with the model value it shows.
formtest::TReadBack HalvunoTable(THalvunoFrame& F, const THalvuno& J)
{
    formtest::TReadBack T;
    T.ComboIndex(F.CategoryComboBox, "category", J.Category - 3);
    T.ComboIndex(F.ColumnWebComboBox, "column-web element", J.ElementColumnWeb);
    T.Edit(F.AngleBeamNumEdit, "alpha", J.Angle);
    T.ComboIndex(F.BracketUpComboBox, "flange elements", FlangeElementItem(J.ElementFlangeUpper, J.ElementFlangeLower));

    THalvunoPlateFrame& P = *F.HalvunoPlateFrame;
    T.Plate(P, "end plate", *J.Plate);
    T.Edit(P.epUpNumEdit, "ep1", J.ep1);
    T.Edit(P.epLowNumEdit, "ep2", J.ep2);

    THalvunoBracketsFlangesBeamFrame& E = *F.HalvunoBracketsFlangesBeamFrame;
    rigidtest::Stiffener(T, *E.StiffenerUpFrame, "upper stiffener", *J.StiffUp);
    rigidtest::Stiffener(T, *E.StiffenerLowFrame, "lower stiffener", *J.StiffLow);
    rigidtest::Bracket(T, *E.BracketUpFrame, "upper bracket", *J.BracketUp);
    rigidtest::Bracket(T, *E.BracketLowFrame, "lower bracket", *J.BracketLow);

    rigidtest::BoltRows(T, *F.HalvunoBoltsFrame, *J.Bolts);

    THalvunoWeldsFrame& W = *F.HalvunoWeldsFrame;
    const TSemiRigidWelds& Welds = *J.Welds;
    T.Edit(W.afNumEdit, "af", Welds.af);
    T.Edit(W.awNumEdit, "aw", Welds.aw);
    T.Edit(W.asuNumEdit, "asu", Welds.awsu);
    T.Edit(W.aslNumEdit, "asl", Welds.awsl);
    T.Edit(W.afuNumEdit, "afu", Welds.awbfu);
    T.Edit(W.awuNumEdit, "awu", Welds.awbwu);
    T.Edit(W.aflNumEdit, "afl", Welds.awbfl);
    T.Edit(W.awlNumEdit, "awl", Welds.awbwl);

    TColumnWebFrame& C = *F.ColumnWebFrame;
    T.Plate(*C.PlateWebColumnFrame->PlateFrame, "web plate", *J.PlateWeb);
    TStiffenersFrame& S = *C.StiffenersFrame;
    T.Edit(S.tsbuNumEdit, "tsbu", J.ThickStiffColWebBracketUp);
    T.Edit(S.tsfuNumEdit, "tsfu", J.ThickStiffColWebBeamFlangeUp);
    T.Edit(S.tsflNumEdit, "tsfl", J.ThickStiffColWebBeamFlangeLow);
    T.Edit(S.tsblNumEdit, "tsbl", J.ThickStiffColWebBracketLow);
    T.Material(*S.MaterialUserFrame, "column-web stiffeners", *J.StiffMaterial);
    return T;
}

} // namespace

TEST_F(THalvunoEndToEnd, StartsInPN90WhateverTheSettingsAndWritesTheCodeInUse)
{
    Start({}, "[Calculate]\nCode=1\n");
    EXPECT_NE(dynamic_cast<THalvunoPN90*>(&Joint()), nullptr);
    EXPECT_EQ(Joint().SupportPosition, spRigidBeamToColumn);
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(4) + PnCaption);
    EXPECT_EQ(Form->Session().SaveFilter(), ui::LoadDialogStringUtf8(144) + " Halvuno (*.hlv)");
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    Stop();
    EXPECT_NE(Ini().find("Code=0"), std::string::npos) << Ini();

    Start({}, "[Calculate]\nCode=0\n");
    ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
    EXPECT_EQ(Title().rfind(ui::LoadDialogStringUtf8(4) + EnCaption, 0), 0u) << Title();
    Stop();
    EXPECT_NE(Ini().find("Code=1"), std::string::npos) << Ini();
}

TEST_F(THalvunoEndToEnd, WithoutTheServerTheWindowOpensSaysWhyAndDisablesTheJoint)
{
    vcom::test::TempRegistry Empty;
    Start({}, "[Calculate]\nCode=0\n");
    EXPECT_FALSE(Form->Session().HasConnection());
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    const std::string Text = Fake.Boxes[0].Text.toStdString();
    EXPECT_EQ(Text, Format(ui::LoadDialogStringUtf8(halvuno::dsServerNotRegistered), HalvunoServerProgId,
                           Empty.File.string()));
    for (QPushButton* Button : {Form->CalculateBitBtn, Form->GeometryBitBtn, Form->DrawBitBtn, Form->OpenGLBitBtn})
        EXPECT_FALSE(Button->isEnabled());
    for (QAction* Item : {Form->OpenItem, Form->SaveItem, Form->SaveAsItem, Form->CodeItem})
        EXPECT_FALSE(Item->isEnabled());
    EXPECT_TRUE(Form->LanguagesItem->isEnabled());
    EXPECT_TRUE(Form->NoConnectionLabel->isVisible());
    EXPECT_EQ(Form->NoConnectionLabel->text(), ui::LoadDialogString(halvuno::dsNoJointStatus));
    Stop();
    EXPECT_TRUE(fs::exists(Root / "Vedo.ini"));
}

TEST_F(THalvunoEndToEnd, LoadsPicturesFollowKindPositionAndCodeAndCancelChangesNothing)
{
    struct TCase
    {
        uint8_t Code, Kind, Position;
        TPictures Pictures; // design, characteristic
        const char* Index;
    };
    const TCase Cases[] = {
        {CodePN90, 0, 0, {1127, 1129}, "d"}, {CodePN90, 0, 1, {2118, 2120}, "d"},
        {CodePN90, 1, 0, {1131, 1133}, "d"}, {CodePN90, 1, 1, {2122, 2124}, "d"},
        {CodeEC3, 0, 1, {1135, 1137}, "Ed"}, {CodeEC3, 1, 0, {1139, 1141}, "Ed"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Code) * 100 + Case.Kind * 10 + Case.Position);
        Start(Case.Code);
        Joint().TypeConnection = Case.Kind;
        Joint().ColumnPosition = Case.Position;
        Joint().Category = 4; // E: the characteristic forces too
        Form->Frame()->ShowConnection();
        TMemoryStream Before;
        Joint().WriteTo(Before);
        CancelLoads = true;
        LoadsSeen.clear();
        Form->CalculateBitBtn->click();
        ASSERT_EQ(LoadsSeen.size(), 1u) << BoxTexts();
        EXPECT_EQ(TPictures(LoadsSeen[0].Design, LoadsSeen[0].Characteristic), Case.Pictures);
        ExpectPictureDrawn(Case.Pictures.first);
        ExpectPictureDrawn(Case.Pictures.second);
        EXPECT_TRUE(LoadsSeen[0].Index.contains(Case.Index)) << LoadsSeen[0].Index.toStdString();
        EXPECT_TRUE(LoadsSeen[0].Characteristics);
        TMemoryStream After;
        Joint().WriteTo(After);
        EXPECT_EQ(After.Bytes(), Before.Bytes());
        EXPECT_FALSE(fs::exists(Root / "notes" / "Note.html"));
        Stop();
    }
}

TEST_F(THalvunoEndToEnd, TheHandWorkedJointWritesItsReportAndAnOverloadOpensTheStatus)
{
    Start(CodePN90);
    MakeHandJoint(Joint());
    SetLoads(Joint(), 100e6, 100e3);
    Form->Frame()->ShowConnection();
    Form->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(StatusShown, 0);
    ASSERT_EQ(ReportShown, 1);
    // The server's hand-worked joint: the governing ratio 0.81 in the title table.
    const QString Page = Note();
    const int Title = Page.indexOf("0.81");
    const int Drawing = Page.indexOf("<img src=\"./HalvunoDraw.bmp\"");
    EXPECT_GT(Title, 0);
    EXPECT_GT(Drawing, Title);
    // Then the data, the warnings, the loads and the results headings, the bolts' chapter last.
    int At = Drawing;
    for (uint16_t Id : {25, 26, 27, 28, 311})
    {
        const int Next = Page.indexOf(QString::fromStdString(LoadNoteString(Id)), At);
        EXPECT_GT(Next, At) << "note string " << Id;
        At = std::max(At, Next);
    }
    EXPECT_EQ(QImage(QString::fromStdString((Root / "notes" / "HalvunoDraw.bmp").string()), "BMP").size(),
              QSize(670, 400));

    SetLoads(Joint(), 150e6, 100e3);
    Form->CalculateBitBtn->click();
    EXPECT_EQ(StatusShown, 1) << BoxTexts();
    EXPECT_EQ(ReportShown, 1);
}

TEST_F(THalvunoEndToEnd, AnIncompleteENCheckOpensTheStatusWithWhatWasNotComputed)
{
    Start(CodeEC3);
    MakeHandJoint(Joint());
    SetLoads(Joint(), 100e6, 100e3);
    Form->Frame()->ShowConnection();
    Form->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    auto& EC3 = dynamic_cast<THalvunoEC3&>(Joint());
    ASSERT_FALSE(EC3.IsComplete()); // a bolted joint's tension zone is not computed
    EXPECT_EQ(StatusShown, 1);
    EXPECT_TRUE(StatusTexts.contains(QString::fromStdString(LoadNoteString(9821)))) << StatusTexts.toStdString();
    EXPECT_EQ(ReportShown, 0);
}

TEST_F(THalvunoEndToEnd, ARefusedJointIsListedAndNeverReachesTheServer)
{
    Start(CodePN90);
    Joint().Bolts->RowSpacings.SetItem(0, 0);
    const double Before = Joint().Results->MaxRatio();
    Form->CalculateBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_EQ(ReportShown, 0);
    EXPECT_EQ(StatusShown, 0);
    EXPECT_FALSE(fs::exists(Root / "notes" / "Note.html"));
    EXPECT_EQ(Joint().Results->MaxRatio(), Before);
}

TEST_F(THalvunoEndToEnd, CodeSwitchKeepsTheJointResetsTheFactorsAndShowsTheStoredGammas)
{
    Start(CodePN90);
    MakeHandJoint(Joint());
    Joint().Angle = 5;
    Joint().ElementFlangeUpper = 2;
    Joint().ColumnPosition = 1;
    auto& PN90 = dynamic_cast<THalvunoPN90&>(Joint());
    PN90.CalcAutomatic = false;
    PN90.Factors->omegat1M = 0.7;
    Form->Frame()->ShowConnection();
    TMemoryStream First;
    Joint().WriteTo(First);
    const std::vector<uint8_t> Layout = First.Bytes();

    ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
    auto* EC3 = dynamic_cast<THalvunoEC3*>(&Joint());
    ASSERT_NE(EC3, nullptr);
    EXPECT_EQ(Form->Frame()->Connection, EC3);
    // The code dialog gets the factors the joint stores, gamma_M3 and gamma_M3,ser too.
    const TPartialFactors Shown = Form->Session().CurrentFactors();
    EXPECT_EQ(Shown.GammaM3, 1.25);
    EXPECT_EQ(Shown.GammaM3ser, 1.1);
    TPartialFactors Confirmed = Shown;
    Confirmed.GammaM0 = 1.05;
    Confirmed.GammaM2 = 1.3;
    ASSERT_TRUE(Form->Session().ApplyCodeDialog(CodeEC3, Confirmed)) << BoxTexts();
    EXPECT_EQ(EC3->gammaM0, 1.05);
    EXPECT_EQ(EC3->gammaM2, 1.3);

    ASSERT_TRUE(Form->Session().SwitchCode(CodePN90)) << BoxTexts();
    auto* Back = dynamic_cast<THalvunoPN90*>(&Joint());
    ASSERT_NE(Back, nullptr);
    TMemoryStream Again;
    Back->WriteTo(Again);
    EXPECT_EQ(Again.Bytes(), Layout);
    EXPECT_TRUE(Back->CalcAutomatic);
    EXPECT_EQ(Back->Factors->omegat1M, 1);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    for (const auto& Entry : fs::recursive_directory_iterator(Root))
        EXPECT_NE(Entry.path().filename(), "Norma.nor");

    // The server gone before a switch: the old joint, its code and binding stay, one message.
    THalvuno* Before = &Joint();
    {
        vcom::test::TempRegistry Empty;
        EXPECT_FALSE(Form->Session().SwitchCode(CodeEC3));
    }
    EXPECT_EQ(&Joint(), Before);
    EXPECT_EQ(Form->Session().Code(), CodePN90);
    EXPECT_EQ(Form->Frame()->Connection, Before);
    EXPECT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
}

TEST_F(THalvunoEndToEnd, ProjectFilesRoundTripOpenOtherCategoriesAndCarryOver)
{
    Start(CodeEC3);
    MakeHandJoint(Joint());
    Joint().Category = 4;
    Form->Frame()->ShowConnection();
    const fs::path Project = SaveAs("joint.hlv");
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts();
    EXPECT_TRUE(Filters.back().contains("*.hlv")) << Filters.back().toStdString();
    EXPECT_EQ(fs::path(ProposedNames.back().toStdString()).filename().string(),
              "HEB300+IPE300_" + ui::LoadDialogStringUtf8(145) + ".hlv");
    const std::string Bytes = formtest::FileBytes(Project);
    NextFile = Project;
    Form->OpenItem->trigger();
    EXPECT_EQ(Joint().Category, 4);
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Project), Bytes), "same");
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    Joint().ColumnPosition = 1;
    EXPECT_EQ(Form->Session().DefaultFileName(), "HEB300+IPE300_" + ui::LoadDialogStringUtf8(146));
    Stop();

    // The EN file opened under PN-90: carried over, with the one notice and the PN-90 caption.
    Start(CodePN90);
    NextFile = Project;
    Form->OpenItem->trigger();
    EXPECT_NE(dynamic_cast<THalvunoPN90*>(&Joint()), nullptr);
    EXPECT_EQ(Joint().Category, 4);
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_FALSE(Fake.Boxes[0].IsError);
    EXPECT_NE(Title().find("\"joint.hlv\""), std::string::npos) << Title();
    EXPECT_NE(Title().find(PnCaption), std::string::npos) << Title();
    Fake.Boxes.clear();

    // Cut at half its length: one message, nothing changes.
    const fs::path Cut = Root / "cut.hlv";
    std::ofstream(Cut, std::ios::binary) << Bytes.substr(0, Bytes.size() / 2);
    TConnection* Before = &Form->Session().Connection();
    NextFile = Cut;
    Form->OpenItem->trigger();
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(Cut.string()))) << BoxTexts();
    EXPECT_EQ(&Form->Session().Connection(), Before);
}

// The opened project shows in every field, under each code, and leaving every field writes
// nothing: the saved bytes stay.
TEST_F(THalvunoEndToEnd, TheFrameShowsTheOpenedProjectAndTabbingWritesNothing)
{
    formtest::TSavedProjects Projects;
    int Salt = 0;
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        Start(Code);
        for (uint8_t Kind : {0, 1})
        {
            THalvuno& J = Joint();
            const double S = ++Salt;
            J.Category = uint8_t(3 + Salt % 3);
            J.TypeConnection = Kind;
            J.ColumnPosition = uint8_t(Salt % 2);
            J.ElementFlangeUpper = uint8_t(Salt % 3);
            J.ElementFlangeLower = uint8_t((Salt + 1) % 3);
            J.ElementColumnWeb = uint8_t(Code == CodeEC3 ? Salt % 3 : Salt % 2);
            J.Angle = 2.5 * S;
            J.ep1 = 60 + S;
            J.ep2 = 15 + S;
            J.Plate->SetPlateLength(130 + S);
            J.Plate->SetPlateThickness(18 + S);
            J.StiffUp->SetPlateLength(90 + S);
            J.StiffUp->c = 12 + S;
            J.BracketLow->bf = 120 + S;
            J.BracketLow->tf = 8 + S;
            J.Bolts->SetRowCount(uint16_t(3 + Salt % 2));
            J.Bolts->A1 = 38 + S;
            J.Bolts->W1 = 72 + S;
            J.Bolts->W2 = 45 + S;
            J.Bolts->BoltsInRow.SetItem(0, Salt % 2 ? 4 : 2);
            J.Welds->af = 6.5;
            J.Welds->awbfu = 4 + S;
            J.ThickStiffColWebBeamFlangeUp = 11 + S;
            J.PlateWeb->SetPlateThickness(9 + S);
            J.UpdatePlateHeight();
            Form->Frame()->ShowConnection();
            const fs::path File = SaveAs("joint" + std::to_string(Salt) + ".hlv");
            ASSERT_TRUE(fs::exists(File)) << BoxTexts();
            Projects.push_back({Code, File});
        }
        Stop();
    }
    DriveSavedProjectsByCode(
        Projects, NextFile, [this](uint8_t Code) { Start(Code); }, [this]() -> QWidget& { return Frame(); },
        [this] { return HalvunoTable(Frame(), Joint()); },
        [this] { rigidtest::CheckBoltGrids(*Frame().HalvunoBoltsFrame, *Joint().Bolts); });
}

TEST_F(THalvunoEndToEnd, TheSampleOpensFromTheCommandLineAndResavesByteForByte)
{
    const fs::path Sample = fs::path(ProgramFolder()) / halvuno::SampleFileName;
    ASSERT_TRUE(fs::exists(Sample)) << Sample;
    const fs::path Copy = Root / "sample.hlv";
    fs::copy_file(Sample, Copy);
    Start(CodePN90, {Copy.string()});
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(4) + "  \"sample.hlv\"" + PnCaption);
    EXPECT_EQ(Joint().Beam->Name, "IPE300");
    HalvunoTable(Frame(), Joint()).Check(Frame(), "the sample");
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Copy), formtest::FileBytes(Sample)), "same");

    // A calculation changes nothing of the project: the sample carries the stress area of its
    // M20 bolts (245 mm2), which the bolt page and the calculation take.
    Form->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(ReportShown, 1);
    EXPECT_EQ(Joint().Bolts->Bolt->AreaS, 245);
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(4) + "  \"sample.hlv\"" + PnCaption);
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Copy), formtest::FileBytes(Sample)), "same");
}

TEST_F(THalvunoEndToEnd, TheBoltGridAsksForARedrawThatOpensNoDrawingWindow)
{
    Start(CodePN90);
    ASSERT_EQ(Form->DrawForm, nullptr);
    Frame().HalvunoBoltsFrame->OnGridEnter();
    EXPECT_EQ(Form->DrawForm, nullptr);
    Form->DrawBitBtn->click();
    ASSERT_NE(Form->DrawForm, nullptr);
    Form->DrawForm->hide();
    Frame().HalvunoBoltsFrame->OnGridEnter();
    EXPECT_FALSE(Form->DrawForm->isVisible());
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

TEST_F(THalvunoEndToEnd, LowerCaseDCopiesTheDrawingWithoutTheWindow)
{
    Start(CodePN90);
    QApplication::setActiveWindow(Form.get());
    Form->CalculateBitBtn->setFocus();
    QApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), 'd');
    ASSERT_TRUE(fs::exists(Root / "notes" / "HalvunoDraw.bmp")) << BoxTexts();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(670, 400));
    EXPECT_EQ(Form->DrawForm, nullptr);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

TEST_F(THalvunoEndToEnd, HelpTheReportFolderAndTheCloseQuestion)
{
    Start(CodePN90);
    Fake.HelpCalls.clear();
    Form->HelpBitBtn->click();
    Form->SpistresciItem->trigger();
    ASSERT_EQ(Fake.HelpCalls.size(), 2u);
    EXPECT_EQ(Fake.HelpCalls[0].Context, halvuno::ButtonHelpContext);
    EXPECT_EQ(Fake.HelpCalls[1].Context, halvuno::ContentsHelpContext);
    for (const char* Language : {"pl", "en"})
        for (const char* Page : {"100.html", "9902.html"})
            EXPECT_TRUE(fs::exists(fs::path(ProgramFolder()) / "help" / Language / Page)) << Language << Page;

    Fake.Answer = false;
    Form->close();
    ASSERT_EQ(Fake.Questions.size(), 1u);
    EXPECT_EQ(Fake.Questions[0].Caption, "Halvuno");
    EXPECT_EQ(Fake.Questions[0].Text, ui::LoadDialogString(148));
}

// In English every text of every page is English, for each kind of joint, column position,
// flange element and code.
TEST_F(THalvunoEndToEnd, EveryTextOfTheFrameFollowsTheWorkLanguage)
{
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        Start({}, "[Calculate]\nCode=0\n[Lang]\nWork=1\n");
        if (Code == CodeEC3)
        {
            ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
        }
        for (uint8_t Kind : {0, 1})
            for (uint8_t Position : {0, 1})
            {
                SCOPED_TRACE(int(Code) * 100 + Kind * 10 + Position);
                Joint().TypeConnection = Kind;
                Joint().ColumnPosition = Position;
                Joint().ElementFlangeUpper = 2;
                Joint().ElementFlangeLower = 1;
                Joint().ElementColumnWeb = 1;
                Frame().ShowConnection();
                // Each page in front in turn.
                for (int Tab = 0; Tab < Frame().MainTabControl->count(); ++Tab)
                {
                    Frame().MainTabControl->setCurrentIndex(Tab);
                    const std::vector<std::string> Polish = formtest::PolishTexts(Frame());
                    EXPECT_TRUE(Polish.empty()) << "tab " << Tab << ": " << ::testing::PrintToString(Polish);
                }
            }
        Stop();
    }
}

// Writes the shipped sample through the program's own Save as: the hand-worked joint. Delete
// the old sample first (the save dialog would ask before replacing it), then run by hand
//   halvuno_app_tests --gtest_also_run_disabled_tests --gtest_filter=*WriteSample*
TEST_F(THalvunoEndToEnd, DISABLED_WriteSample)
{
    Start(CodePN90);
    MakeHandJoint(Joint());
    SetLoads(Joint(), 100e6, 100e3);
    Form->Frame()->ShowConnection();
    NextFile = fs::path(HALVUNO_SAMPLES_DIR) / fs::path(halvuno::SampleFileName).filename();
    const fs::path Sample = NextFile;
    Form->SaveAsItem->trigger();
    EXPECT_TRUE(fs::exists(Sample));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

// Dorvesk end to end: the shared main window with Dorvesk's profile, frame, drawing sheet and
// scene under the offscreen platform with a temporary home, settings file and report folder.
// A recording fake stands in for the calculation server's client (the profile's calculator
// factory); the start without a server runs the real factory over an empty registry. Every
// modal dialog runs through the recording services, whose script plays the user.
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Beam2Beam.h"
#include "Beam2BeamFrame.h"
#include "BeamBeamClient.h"
#include "DialogStrings.h"
#include "DorveskProfile.h"
#include "FormReadBack.h"
#include "HalvunoBoltsFrame.h"
#include "HtmlResultsForm.h"
#include "LoadsForm.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "StatusForm.h"
#include "TempRegistry.h"
#include "ViewForm.h"

namespace fs = std::filesystem;

using namespace dorvesk;

namespace {

using TPictures = std::pair<uint16_t, uint16_t>;

// What the fake calculator was asked, and what it answers.
struct TServerScript
{
    std::vector<std::string> Calls;
    double Ratio = 0.5;
    std::string FailAt; // the step that throws, as the client does for a server error
    bool RefuseNew = false;
};

class TFakeCalculator : public TBeam2BeamCalculator
{
public:
    explicit TFakeCalculator(std::shared_ptr<TServerScript> AScript) : Script(std::move(AScript)) {}
    void UpdateGeometry(TBeam2Beam& Joint) override { Step("UpdateGeometry", Joint); }
    void SendLoads(TBeam2Beam& Joint) override { Step("SendLoads", Joint); }
    void Calculate(TBeam2Beam& Joint) override
    {
        Step(dynamic_cast<TBeam2BeamPN90*>(&Joint) ? "CalculatePN90" : "CalculateEC3", Joint);
        Joint.Results->AddRatio(Script->Ratio);
        if (!dynamic_cast<TBeam2BeamPN90*>(&Joint) && Joint.JointKind != jkWelded)
            Joint.Results->SetMissingComponents(UncheckedBoltedComponentsEC3());
    }

private:
    void Step(const std::string& Name, TBeam2Beam& Joint)
    {
        (void)Joint;
        Script->Calls.push_back(Name);
        if (Script->FailAt == Name)
            throw std::runtime_error(Name + " failed in the server");
    }
    std::shared_ptr<TServerScript> Script;
};

// The report of either code as the window's calculation road sees it: the sections it is asked
// for, nothing written (the reports have their own tests).
class TStubNote : public TConnectionNote
{
public:
    explicit TStubNote(const TReportVariants& V) : TConnectionNote(V.ShortData, V.ShortWarnings, V.ShortResults) {}
    void WriteHeader() override {}
    void WriteDrawing() override {}
};

TReportFactory StubReports()
{
    return [](TConnection&, const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        return std::make_unique<TStubNote>(V);
    };
}

class TDorveskEndToEnd : public uitest::TProgramWindowFixture
{
protected:
    TProgramProfile Profile() const override
    {
        auto Shared = Script;
        TProgramProfile Own = DorveskProfile([Shared]() -> std::unique_ptr<TBeam2BeamCalculator> {
            if (Shared->RefuseNew)
                throw std::runtime_error("the server refused a new joint");
            return std::make_unique<TFakeCalculator>(Shared);
        });
        // The reports read the server's result objects, which the fake has not.
        for (TCodeClasses& Classes : Own.Codes)
            Classes.NewReport = StubReports();
        return Own;
    }
    ui::TWindowParts Parts() const override { return DorveskWindowParts(); }
    void Arrange(ui::TMainForm& Window) const override { ArrangeMainForm(Window); }

    void SetUp() override
    {
        TProgramWindowFixture::SetUp();
        Fake.SaveAnswer = decltype(Fake.SaveAnswer)::Discard;
    }

    using TProgramWindowFixture::Start;
    void Start(uint8_t Code, const std::vector<std::string>& Arguments = {})
    {
        Start(Arguments, "[Calculate]\nCode=0\n");
        if (Code == CodeEC3)
        {
            ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
        }
    }

    int Play(QDialog& Dialog) override
    {
        QApplication::setActiveWindow(&Dialog);
        if (auto* Loads = qobject_cast<ui::TLoadsForm*>(&Dialog))
        {
            LoadsSeen.push_back({Loads->DesignPictureShown, Loads->CharacteristicPictureShown,
                                 Loads->NdIndexLabel->Caption(), bool(qobject_cast<ui::TMendritLoadsForm*>(Loads))});
            if (CancelLoads)
                return int(QDialog::Rejected);
            return uitest::ConfirmLoads(*Loads, "");
        }
        if (qobject_cast<ui::TStatusForm*>(&Dialog))
        {
            ++StatusShown;
            return int(QDialog::Rejected);
        }
        if (auto* Results = qobject_cast<reportwindow::THtmlResultsForm*>(&Dialog))
        {
            ReportShown += Results->NoteLoaded() ? 1 : 0;
            return int(QDialog::Accepted);
        }
        if (auto* Files = qobject_cast<QFileDialog*>(&Dialog))
        {
            ProposedNames << Files->selectedFiles().value(0);
            Filters << Files->nameFilters().join(";");
            return uitest::ChooseFile(*Files, NextFile);
        }
        return int(QDialog::Rejected);
    }

    TBeam2Beam& Joint() { return dynamic_cast<TBeam2Beam&>(Form->Session().Connection()); }
    TBeam2BeamFrame& Frame() { return dynamic_cast<TBeam2BeamFrame&>(*Form->Frame()); }
    std::string Title() const { return Form->windowTitle().toStdString(); }
    fs::path SaveAs(const std::string& Name)
    {
        NextFile = Root / Name;
        Form->SaveAsItem->trigger();
        return Root / Name;
    }
    std::string Ini() const { return formtest::FileBytes(Root / "Vedo.ini"); }

    struct TLoadsSeen
    {
        uint16_t Design, Characteristic;
        QString Index;
        bool TwoMembers;
    };
    std::shared_ptr<TServerScript> Script = std::make_shared<TServerScript>();
    std::vector<TLoadsSeen> LoadsSeen;
    bool CancelLoads = false;
    int StatusShown = 0;
    int ReportShown = 0;
    QStringList ProposedNames, Filters;
    fs::path NextFile;
};

const std::string PnCaption = "  PN-90/B-03200";
const std::string EnCaption = "  EN 1993-1-8:2006";

} // namespace

TEST_F(TDorveskEndToEnd, StartsInPN90WhateverTheSettingsWithItsCaptionAndFilter)
{
    Start({}, "[Calculate]\nCode=1\n[Other]\nKey=kept\n");
    EXPECT_NE(dynamic_cast<TBeam2BeamPN90*>(&Joint()), nullptr);
    EXPECT_EQ(Joint().SupportPosition, spBeamToBeam);
    EXPECT_EQ(Title(), "Połączenie belka belka" + PnCaption);
    EXPECT_EQ(Form->Session().SaveFilter(), ui::LoadDialogStringUtf8(144) + " Dorvesk (*.dvk)");
    EXPECT_NE(Form->findChild<TBeam2BeamFrame*>("Beam2BeamFrame"), nullptr);
    EXPECT_EQ(Form->VersionStaticText->text(), " v. 0.9.9.2");
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    Stop();
    EXPECT_NE(Ini().find("Key=kept"), std::string::npos) << Ini();
}

TEST_F(TDorveskEndToEnd, WithoutTheServerOneMessageNamesItAndTheJointCommandsAreOff)
{
    vcom::test::TempRegistry Empty;
    Start({}, "[Calculate]\nCode=0\n", DorveskProfile());
    EXPECT_FALSE(Form->Session().HasConnection());
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    const QString Text = Fake.Boxes[0].Text;
    EXPECT_TRUE(Text.contains(BeamBeamServerProgId)) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QString::fromStdString(Empty.File.string()))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(ui::LoadDialogString(dsServerNotAvailable))) << Text.toStdString();
    for (QPushButton* Button : {Form->CalculateBitBtn, Form->GeometryBitBtn, Form->DrawBitBtn, Form->OpenGLBitBtn})
        EXPECT_FALSE(Button->isEnabled());
    for (QAction* Item : {Form->OpenItem, Form->SaveItem, Form->SaveAsItem, Form->CodeItem})
        EXPECT_FALSE(Item->isEnabled());
    for (QAction* Item : {Form->LanguagesItem, Form->AboutItem, Form->ExitItem, Form->LicenseItem})
        EXPECT_TRUE(Item->isEnabled());
    EXPECT_TRUE(Form->NoConnectionLabel->isVisible());
    Stop();
    EXPECT_TRUE(fs::exists(Root / "Vedo.ini"));
}

TEST_F(TDorveskEndToEnd, LoadsDialogTakesBothBeamsPicturesByKindAndCodeAndCancelCallsNothing)
{
    struct TCase
    {
        uint8_t Code, Kind;
        TPictures Pictures;
        const char* Index;
    };
    const TCase Cases[] = {
        {CodePN90, jkBolted, {1549, 1550}, "d"}, {CodePN90, jkWelded, {1557, 1558}, "d"},
        {CodeEC3, jkBolted, {1553, 1554}, "Ed"}, {CodeEC3, jkWelded, {1561, 1562}, "Ed"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Code) * 10 + Case.Kind);
        Start(Case.Code);
        Joint().JointKind = Case.Kind;
        Joint().Category = 4;
        Form->Frame()->ShowConnection();
        TMemoryStream Before;
        Joint().WriteTo(Before);
        Script->Calls.clear();
        CancelLoads = true;
        LoadsSeen.clear();
        Form->CalculateBitBtn->click();
        ASSERT_EQ(LoadsSeen.size(), 1u) << BoxTexts();
        EXPECT_TRUE(LoadsSeen[0].TwoMembers);
        EXPECT_EQ(TPictures(LoadsSeen[0].Design, LoadsSeen[0].Characteristic), Case.Pictures);
        EXPECT_TRUE(LoadsSeen[0].Index.contains(Case.Index)) << LoadsSeen[0].Index.toStdString();
        EXPECT_TRUE(Script->Calls.empty());
        TMemoryStream After;
        Joint().WriteTo(After);
        EXPECT_EQ(After.Bytes(), Before.Bytes());
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        Stop();
    }
}

TEST_F(TDorveskEndToEnd, CalculationSendsTheLoadsAfterTheCheckAndAnOverOrNoRatioOpensTheStatus)
{
    Start(CodePN90);
    for (double Ratio : {1.0001, std::numeric_limits<double>::quiet_NaN()})
    {
        SCOPED_TRACE(Ratio);
        Script->Calls.clear();
        Script->Ratio = Ratio;
        StatusShown = 0;
        Form->CalculateBitBtn->click();
        const std::vector<std::string> Expected = {"UpdateGeometry", "SendLoads", "CalculatePN90"};
        EXPECT_EQ(Script->Calls, Expected);
        EXPECT_EQ(StatusShown, 1) << BoxTexts();
        EXPECT_EQ(ReportShown, 0);
    }
    // Exactly 1.0 passes: the drawing is saved and the report shown.
    Script->Ratio = 1.0;
    StatusShown = 0;
    Form->CalculateBitBtn->click();
    EXPECT_EQ(StatusShown, 0);
    EXPECT_EQ(ReportShown, 1);
    EXPECT_TRUE(fs::exists(Root / "notes" / "DorveskDraw.bmp"));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

TEST_F(TDorveskEndToEnd, AnENBoltedJointHasNoVerdictAndAServerFailureShowsOneMessage)
{
    Start(CodeEC3);
    Script->Ratio = 0.5;
    Form->CalculateBitBtn->click();
    EXPECT_EQ(StatusShown, 1) << BoxTexts();
    EXPECT_FALSE(Joint().Results->IsComplete());

    Stop();
    Start(CodePN90);
    StatusShown = 0;
    Script->FailAt = "CalculatePN90";
    Form->CalculateBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("CalculatePN90")) << BoxTexts();
    EXPECT_EQ(StatusShown, 0);
    EXPECT_EQ(ReportShown, 0);
}

TEST_F(TDorveskEndToEnd, OpenKeepsTheStoredPlateHeightAndCategoryAndNamesTheFileAndCode)
{
    Start(CodeEC3);
    Joint().Category = 4;
    Joint().EndPlate->SetPlateHeight(400);
    const fs::path Project = SaveAs("joint.dvk");
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts();
    EXPECT_TRUE(Filters.back().contains("*.dvk")) << Filters.back().toStdString();
    EXPECT_EQ(fs::path(ProposedNames.back().toStdString()).filename().string(),
              Form->Session().DefaultFileName() + ".dvk");
    EXPECT_NE(Title().find("\"joint.dvk\"" + EnCaption), std::string::npos) << Title();
    const std::string Bytes = formtest::FileBytes(Project);
    Stop();

    Start(CodeEC3);
    NextFile = Project;
    Form->OpenItem->trigger();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Joint().Category, 4);
    EXPECT_EQ(Joint().EndPlate->Height, 400);
    EXPECT_NE(Title().find("\"joint.dvk\"" + EnCaption), std::string::npos) << Title();
    // Save with the remembered file: no dialog, the same bytes.
    const int Dialogs = ProposedNames.size();
    Form->SaveItem->trigger();
    EXPECT_EQ(ProposedNames.size(), Dialogs);
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Project), Bytes), "same");
    // The geometry command derives the plate from the left beam.
    Form->GeometryBitBtn->click();
    EXPECT_NE(Joint().EndPlate->Height, 400);

    // Cut at half its length: one message naming the file, nothing changes.
    const fs::path Cut = Root / "cut.dvk";
    std::ofstream(Cut, std::ios::binary) << Bytes.substr(0, Bytes.size() / 2);
    TConnection* Before = &Form->Session().Connection();
    const std::string Caption = Title();
    Fake.Boxes.clear();
    NextFile = Cut;
    Form->OpenItem->trigger();
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(Cut.string()))) << BoxTexts();
    EXPECT_EQ(&Form->Session().Connection(), Before);
    EXPECT_EQ(Title(), Caption);
}

TEST_F(TDorveskEndToEnd, SwitchToENGivesTheCodeFactorsAndAFailingServerKeepsTheOldJoint)
{
    Start(CodePN90);
    Joint().EndPlate->SetPlateThickness(22);
    ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
    auto* EC3 = dynamic_cast<TBeam2BeamEC3*>(&Joint());
    ASSERT_NE(EC3, nullptr);
    EXPECT_EQ(EC3->EndPlate->Thickness, 22);
    const TPartialFactors F = Form->Session().CurrentFactors();
    EXPECT_EQ(std::vector<double>({F.GammaM0, F.GammaM1, F.GammaM2, F.GammaM3, F.GammaM3ser}),
              std::vector<double>({1.0, 1.0, 1.25, 1.25, 1.1}));
    EXPECT_NE(Title().find(EnCaption), std::string::npos) << Title();

    TConnection* Before = &Joint();
    const std::string Caption = Title();
    Script->RefuseNew = true;
    EXPECT_FALSE(Form->Session().SwitchCode(CodePN90));
    EXPECT_EQ(&Joint(), Before);
    EXPECT_EQ(Form->Session().Code(), CodeEC3);
    EXPECT_EQ(Title(), Caption);
    EXPECT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
}

TEST_F(TDorveskEndToEnd, LowerCaseDCopiesTheDrawingAndTheBoltGridRedrawsOnlyAnExistingWindow)
{
    Start(CodePN90);
    QApplication::setActiveWindow(Form.get());
    Form->CalculateBitBtn->setFocus();
    QApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), 'd');
    ASSERT_TRUE(fs::exists(Root / "notes" / "DorveskDraw.bmp")) << BoxTexts();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(670, 400));
    EXPECT_EQ(Form->DrawForm, nullptr);

    Frame().HalvunoBoltsFrame->OnGridEnter();
    EXPECT_EQ(Form->DrawForm, nullptr);
    Form->DrawBitBtn->click();
    ASSERT_NE(Form->DrawForm, nullptr);
    Form->DrawForm->hide();
    Frame().HalvunoBoltsFrame->OnGridEnter();
    EXPECT_FALSE(Form->DrawForm->isVisible());
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

TEST_F(TDorveskEndToEnd, HelpOpensTheStartPageAndCloseAsks)
{
    Start(CodePN90);
    Fake.HelpCalls.clear();
    Form->HelpBitBtn->click();
    Form->SpistresciItem->trigger();
    ASSERT_EQ(Fake.HelpCalls.size(), 2u);
    EXPECT_EQ(Fake.HelpCalls[0].Context, HelpStartContext);
    EXPECT_EQ(Fake.HelpCalls[1].Context, HelpStartContext);

    Fake.Answer = false;
    Form->ExitItem->trigger();
    ASSERT_EQ(Fake.Questions.size(), 1u);
    EXPECT_EQ(Fake.Questions[0].Caption, "Dorvesk");
    EXPECT_EQ(Fake.Questions[0].Text, ui::LoadDialogString(148));
}

TEST_F(TDorveskEndToEnd, EveryTextOfTheFrameFollowsTheWorkLanguage)
{
    Start({}, "[Calculate]\nCode=0\n[Lang]\nWork=1\n");
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(dsCaption) + PnCaption);
    for (int Tab = 0; Tab < Frame().MainTabControl->count(); ++Tab)
    {
        Frame().MainTabControl->setCurrentIndex(Tab);
        const std::vector<std::string> Polish = formtest::PolishTexts(Frame());
        EXPECT_TRUE(Polish.empty()) << "tab " << Tab << ": " << ::testing::PrintToString(Polish);
    }
}

// The real calculation server the build registered: the default joint by PN-90/B-03200 and a
// welded one by EN 1993-1-8 calculate and write their reports; the drawing window opens.
TEST_F(TDorveskEndToEnd, TheRealServerCalculatesAndReportsByBothCodes)
{
    Start({}, "[Calculate]\nCode=0\n", DorveskProfile());
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    Form->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(StatusShown + ReportShown, 1);
    if (ReportShown == 1)
    {
        EXPECT_TRUE(Note().contains("PN-90/B-03200"));
        EXPECT_TRUE(Note().contains("./DorveskDraw.bmp"));
    }

    ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
    Joint().JointKind = jkWelded;
    Form->Frame()->ShowConnection();
    ReportShown = StatusShown = 0;
    Form->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(StatusShown + ReportShown, 1);
    if (ReportShown == 1)
    {
        EXPECT_TRUE(Note().contains("EN 1993-1-8:2006"));
    }

    Form->DrawBitBtn->click();
    ASSERT_NE(Form->DrawForm, nullptr);
    EXPECT_TRUE(Form->DrawForm->isVisible());
}

// Dorvesk end to end: the shared main window with Dorvesk's profile, frame, drawing sheet and
// scene under the offscreen platform with a temporary home, settings file and report folder.
// A recording fake stands in for the calculation server's client (the profile's calculator
// factory); the start without a server runs the real factory over an empty registry. Every
// modal dialog runs through the recording services, whose script plays the user.
#include <QAction>
#include <QGroupBox>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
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
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>
#include <string>
#include <vector>

#include "AboutForm.h"
#include "Beam2Beam.h"
#include "Beam2BeamFrame.h"
#include "BeamBeamClient.h"
#include "DialogStrings.h"
#include "DorveskBracketsFrame.h"
#include "DorveskProfile.h"
#include "DorveskWeldsFrame.h"
#include "FormReadBack.h"
#include "FlangeElementFrames.h"
#include "ColumnFrames.h"
#include "HalvunoBoltsFrame.h"
#include "HalvunoFrame.h"
#include "HalvunoHandJoint.h"
#include "HtmlResultsForm.h"
#include "LoadsForm.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "OpenGLControl.h"
#include "PrefColors.h"
#include "PreferencesForm.h"
#include "Numbers.h"
#include "EditColor.h"
#include "ProjectInfoForm.h"
#include "Global.h"
#include "RigidPartsReadBack.h"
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
        if (qobject_cast<ui::TAboutForm*>(&Dialog))
        {
            ++AboutShown;
            return int(QDialog::Accepted);
        }
        if (const std::optional<int> Result = PlayReportOrFile(Dialog))
            return *Result;
        return int(QDialog::Rejected);
    }

    TBeam2Beam& Joint() { return dynamic_cast<TBeam2Beam&>(Form->Session().Connection()); }
    TBeam2BeamFrame& Frame() { return dynamic_cast<TBeam2BeamFrame&>(*Form->Frame()); }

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
    int AboutShown = 0;
};

// Every edit and list of the frame's pages with the model value it shows.
formtest::TReadBack DorveskTable(TBeam2BeamFrame& F, const TBeam2Beam& J)
{
    formtest::TReadBack T;
    T.ComboIndex(F.CategoryComboBox, "category", J.Category - FirstBeamToBeamCategory);
    for (int Side = 0; Side < 2; ++Side)
    {
        const std::string N = Side == 0 ? "left" : "right";
        T.Edit(F.Beams[Side].AngleEdit, N + " alpha", J.Angles[Side]);
        T.ComboIndex(F.Beams[Side].Combo, N + " flange elements",
                     halvuno::FlangeElementItem(J.UpperFlangeElements[Side], J.LowerFlangeElements[Side]));
    }

    halvuno::THalvunoPlateFrame& P = *F.HalvunoPlateFrame;
    T.Plate(P, "end plate", *J.EndPlate);
    T.Edit(P.epUpNumEdit, "ep1", J.Ep1);
    T.Edit(P.epLowNumEdit, "ep2", J.Ep2);

    TBracketsFrame& E = *F.BracketsFrame;
    rigidtest::Stiffener(T, *E.StiffLeftUpFrame, "left upper stiffener", *J.UpperStiffeners[0]);
    rigidtest::Stiffener(T, *E.StiffRightUpFrame, "right upper stiffener", *J.UpperStiffeners[1]);
    rigidtest::Stiffener(T, *E.StiffLeftLowFrame, "left lower stiffener", *J.LowerStiffeners[0]);
    rigidtest::Stiffener(T, *E.StiffRightLowFrame, "right lower stiffener", *J.LowerStiffeners[1]);
    rigidtest::Bracket(T, *E.BracketLeftUpFrame, "left upper bracket", *J.UpperBrackets[0]);
    rigidtest::Bracket(T, *E.BracketRightUpFrame, "right upper bracket", *J.UpperBrackets[1]);
    rigidtest::Bracket(T, *E.BracketLeftLowFrame, "left lower bracket", *J.LowerBrackets[0]);
    rigidtest::Bracket(T, *E.BracketRightLowFrame, "right lower bracket", *J.LowerBrackets[1]);

    rigidtest::BoltRows(T, *F.HalvunoBoltsFrame, *J.Bolts);

    static const char* const Throats[] = {"af", "aw", "asu", "asl", "afu", "awu", "afl", "awl"};
    for (int Side = 0; Side < 2; ++Side)
    {
        const TSemiRigidWelds& W = *J.Welds[Side];
        const double Values[] = {W.af, W.aw, W.awsu, W.awsl, W.awbfu, W.awbwu, W.awbfl, W.awbwl};
        for (int I = 0; I < TDorveskWeldsFrame::Throats; ++I)
            T.Edit(F.DorveskWeldsFrame->Sides[Side].Edits[I], std::string(Side == 0 ? "left " : "right ") + Throats[I],
                   Values[I]);
    }
    return T;
}

// The choices beside the table: the joint kind, the symmetry, the weld kinds, the equal
// spacing and the automatic distribution factors, the bolt grids and the beams' sections.
void CheckChoices(TBeam2BeamFrame& F, const TBeam2Beam& J)
{
    EXPECT_EQ(F.MainListBox->currentRow(), J.JointKind);
    EXPECT_EQ(F.IsSymetricCheckBox->isChecked(), J.Symmetric);
    for (int Side = 0; Side < 2; ++Side)
    {
        EXPECT_EQ(F.DorveskWeldsFrame->Sides[Side].Butt->isChecked(), J.Welds[Side]->WeldsType == 1) << Side;
        EXPECT_TRUE(F.Beams[Side].Button->text().contains(QString::fromStdString(J.Beams[Side]->Name)))
            << F.Beams[Side].Button->text().toStdString();
    }
    EXPECT_EQ(F.HalvunoBoltsFrame->IsEqualSpacingCheckBox->isChecked(), J.Bolts->EqualSpacing);
    if (const auto* PN90 = dynamic_cast<const TBeam2BeamPN90*>(&J))
    {
        EXPECT_EQ(F.CoeffsLoadCheckBox->isChecked(), PN90->AutoDistributionFactors);
    }
    rigidtest::CheckBoltGrids(*F.HalvunoBoltsFrame, *J.Bolts);
}

// A joint of its own for each salt: every part of both sides away from the defaults. A
// symmetric one takes its right side from the left as the joint copies it.
void MakeSaltedJoint(TBeam2Beam& J, int Salt, uint8_t Kind, bool Symmetric)
{
    const double S = Salt;
    J.SetSymmetric(false);
    J.JointKind = Kind;
    J.Category = uint8_t(FirstBeamToBeamCategory + Salt % 3);
    for (int Side = 0; Side < 2; ++Side)
    {
        const double D = S + 0.5 * Side;
        J.SetAngle(Side, Side == 0 ? 2.5 * S : -1.5 * S);
        J.UpperFlangeElements[Side] = uint8_t((Salt + Side) % 3);
        J.LowerFlangeElements[Side] = uint8_t((Salt + Side + 1) % 3);
        J.UpperStiffeners[Side]->SetPlateLength(90 + D);
        J.UpperStiffeners[Side]->SetPlateThickness(10 + D);
        J.UpperStiffeners[Side]->c = 12 + D;
        J.LowerStiffeners[Side]->SetPlateLength(95 + D);
        J.LowerStiffeners[Side]->c = 14 + D;
        J.UpperBrackets[Side]->bf = 120 + D;
        J.UpperBrackets[Side]->tf = 8 + D;
        J.LowerBrackets[Side]->SetPlateLength(200 + D);
        J.LowerBrackets[Side]->c = 22 + D;
        TSemiRigidWelds& W = *J.Welds[Side];
        W.WeldsType = uint8_t((Salt + Side) % 2);
        W.af = 6.5 + D;
        W.aw = 4 + D;
        W.awsu = 3 + D;
        W.awbwl = 5.5 + D;
    }
    J.Ep1 = 60 + S;
    J.Ep2 = 15 + S;
    J.EndPlate->SetPlateLength(180 + S);
    J.EndPlate->SetPlateThickness(18 + S);
    J.Bolts->SetRowCount(uint16_t(3 + Salt % 2));
    J.Bolts->A1 = 38 + S;
    J.Bolts->W1 = 72 + S;
    J.Bolts->W2 = 45 + S;
    J.Bolts->BoltsInRow.SetItem(0, Salt % 2 ? 4 : 2);
    J.Bolts->RowSpacings.SetItem(0, 85 + S);
    if (auto* PN90 = dynamic_cast<TBeam2BeamPN90*>(&J))
        PN90->AutoDistributionFactors = Salt % 2 == 0;
    J.SetSymmetric(Symmetric);
    J.UpdatePlateHeight();
}

// The shipped sample: the calculation server's hand-worked symmetric joint. Two IPE 300 on a
// bolted end plate 135 x 20 with projections 70 and 20, three rows of two M20 8.8 at a1 40,
// spacings 80 and 180, w1 70; af 7; category D; 100 kNm and 100 kN on each beam. The web
// welds are 4 mm, not the server's 5, which the detailing rules refuse for a 7.1 mm web
// (a_w <= 0.7 t_w = 4.97).
void MakeSampleJoint(TBeam2Beam& J)
{
    J.JointKind = jkBolted;
    J.SetSymmetric(true);
    ASSERT_TRUE(J.Beams[0]->SetByCatalogueName("IPE300"));
    CopyBeam2BeamSection(*J.Beams[0], *J.Beams[1]);
    J.Category = FirstBeamToBeamCategory;
    J.EndPlate->SetPlateLength(135);
    J.EndPlate->SetPlateThickness(20);
    J.Ep1 = 70;
    J.Ep2 = 20;
    MakeHandBoltRows(*J.Bolts, 7); // 8.8 of PN-90
    for (auto& W : J.Welds)
    {
        W->af = 7;
        W->aw = 4;
    }
    TMendritLoads& L = J.JointLoads();
    L.Nd = L.NdL = 0;
    L.Vd = L.VdL = 100e3; // 100 kN
    L.Md = L.MdL = 100e6; // 100 kNm
    L.Nk = L.NkL = 0;
    L.Vk = L.VkL = 0;
    L.Mk = L.MkL = 0;
    J.UpdatePlateHeight();
}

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

// The design code is never written back: another program's Calculate section stays byte for
// byte, also after a switch to EN 1993-1-8, and a file without one gets none.
TEST_F(TDorveskEndToEnd, TheSettingsAtExitKeepTheCalculateSectionAsItWas)
{
    const std::string Theirs = "[Calculate]\nCode=1\nMode = 2\n";
    for (const std::string& Settings : {Theirs, std::string("[Lang]\nWork=0\n")})
    {
        SCOPED_TRACE(Settings);
        Start({}, Settings);
        ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
        Stop();
        if (Settings == Theirs)
        {
            EXPECT_EQ(Ini().rfind(Theirs, 0), 0u) << Ini();
        }
        else
        {
            EXPECT_EQ(Ini().find("Calculate"), std::string::npos) << Ini();
            EXPECT_EQ(Ini().find("Code"), std::string::npos) << Ini();
        }
        EXPECT_NE(Ini().find("[Skins]"), std::string::npos) << Ini();
    }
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
    EXPECT_FALSE(Form->Frame() && Form->Frame()->isVisible());
    // About, the language and the closing question still work.
    Form->AboutItem->trigger();
    EXPECT_EQ(AboutShown, 1);
    ASSERT_TRUE(Form->Session().SetLanguage(1));
    EXPECT_EQ(Form->NoConnectionLabel->text(), ui::LoadDialogString(dsNoJointStatus));
    Fake.Answer = false;
    Form->ExitItem->trigger();
    EXPECT_EQ(Fake.Questions.size(), 1u);
    EXPECT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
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

// A code whose report cannot be made: one message in the work language, no report window.
TEST_F(TDorveskEndToEnd, AMissingReportIsSaidInTheWorkLanguage)
{
    for (uint8_t Language : {0, 1})
    {
        SCOPED_TRACE(int(Language));
        TProgramProfile Own = Profile();
        Own.Codes[CodePN90].NewReport = [](TConnection&, const TReportVariants&) { return nullptr; };
        Start({}, "[Lang]\nWork=" + std::to_string(Language) + "\n", std::move(Own));
        Form->CalculateBitBtn->click();
        ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
        EXPECT_EQ(Fake.Boxes[0].Text.toStdString(),
                  Format(ui::LoadDialogStringUtf8(10358), std::string("PN-90/B-03200")));
        EXPECT_EQ(ReportShown + StatusShown, 0);
        Stop();
        Fake.Boxes.clear();
    }
}

// A report that fails part way (its results cannot be read from the server, say): one message,
// no report window, and no half-written report left in the folder.
TEST_F(TDorveskEndToEnd, AReportThatFailsShowsOneMessageAndLeavesNoReport)
{
    class TFailingNote : public TStubNote
    {
    public:
        using TStubNote::TStubNote;
        void WriteHeader() override { throw std::runtime_error("the results of the server cannot be read"); }
    };
    TProgramProfile Own = Profile();
    Own.Codes[CodePN90].NewReport = [](TConnection&, const TReportVariants& V) -> std::unique_ptr<TConnectionNote> {
        return std::make_unique<TFailingNote>(V);
    };
    Start({}, "[Calculate]\nCode=0\n", std::move(Own));
    Form->CalculateBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("cannot be read")) << BoxTexts();
    EXPECT_EQ(ReportShown + StatusShown, 0);
    EXPECT_FALSE(fs::exists(Root / "notes" / "Note.html"));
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

// A project that cannot be opened, whatever is wrong with it: one message naming the file,
// and the joint, the frame's binding, the caption and the current file stay as they were.
TEST_F(TDorveskEndToEnd, ABadProjectIsRefusedWithOneMessageAndChangesNothing)
{
    Start(CodePN90);
    const fs::path Good = SaveAs("good.dvk");
    const std::string Bytes = formtest::FileBytes(Good);
    ASSERT_GT(Bytes.size(), 100u) << BoxTexts();
    // Another program's joint kind, and an angle no beam can have, both saved as they stand.
    Joint().SupportPosition = 5;
    const fs::path Other = SaveAs("other.dvk");
    Joint().SupportPosition = spBeamToBeam;
    Joint().Angles[0] = 95;
    const fs::path Steep = SaveAs("steep.dvk");
    Joint().Angles[0] = 0;
    // A file of a newer version, one cut short and one that is no project at all.
    std::string NewerBytes = Bytes;
    NewerBytes[0] = char(NewerBytes[0] + 1);
    const fs::path Newer = Root / "newer.dvk";
    std::ofstream(Newer, std::ios::binary) << NewerBytes;
    const fs::path Cut = Root / "cut.dvk";
    std::ofstream(Cut, std::ios::binary) << Bytes.substr(0, 40);
    const fs::path Text = Root / "text.dvk";
    std::ofstream(Text, std::ios::binary) << "[Calculate]\nCode=1\n";
    NextFile = Good;
    Form->OpenItem->trigger();
    ASSERT_EQ(Form->Session().CurrentFile(), Good) << BoxTexts();
    Fake.Boxes.clear();

    TMemoryStream Before;
    Joint().WriteTo(Before);
    TConnection* Same = &Form->Session().Connection();
    const std::string Caption = Title();
    // A missing file is refused by the open dialog itself: the session's open is given it.
    for (const fs::path& File : {Root / "missing.dvk", Other, Steep, Newer, Cut, Text})
    {
        SCOPED_TRACE(File.filename().string());
        Fake.Boxes.clear();
        NextFile = File;
        if (fs::exists(File))
            Form->OpenItem->trigger();
        else
            EXPECT_FALSE(Form->Session().OpenFile(File, false));
        ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
        EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(File.string()))) << BoxTexts();
        EXPECT_EQ(&Form->Session().Connection(), Same);
        EXPECT_EQ(Form->Frame()->Connection, Same);
        EXPECT_EQ(Title(), Caption);
        EXPECT_EQ(Form->Session().CurrentFile(), Good);
        TMemoryStream After;
        Joint().WriteTo(After);
        EXPECT_EQ(After.Bytes(), Before.Bytes());
    }
}

// Save with a remembered file writes it without a dialog; a writer that gives out half way (a
// full disk) keeps the old bytes, says so once and keeps the file remembered.
TEST_F(TDorveskEndToEnd, AFailedSaveKeepsTheOldFile)
{
    Start(CodePN90);
    const fs::path File = SaveAs("kept.dvk");
    const std::string Old = formtest::FileBytes(File);
    ASSERT_FALSE(Old.empty()) << BoxTexts();
    Stop();

    Options.ProjectWriter = [](const uint8_t* Data, size_t Count, std::FILE* Stream) {
        return std::fwrite(Data, 1, Count / 2, Stream);
    };
    Start(CodePN90, {File.string()});
    Joint().Ep1 += 5;
    Form->Frame()->ShowConnection();
    const auto Entries = [this] {
        std::set<std::string> Names;
        for (const auto& Entry : fs::directory_iterator(Root))
            Names.insert(Entry.path().filename().string());
        return Names;
    };
    const std::set<std::string> Before = Entries();
    const int Dialogs = ProposedNames.size();
    Form->SaveItem->trigger();
    EXPECT_EQ(ProposedNames.size(), Dialogs);
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(File.string()))) << BoxTexts();
    EXPECT_EQ(formtest::FileBytes(File), Old);
    EXPECT_EQ(Form->Session().CurrentFile(), File);
    EXPECT_EQ(Entries(), Before);
}

TEST_F(TDorveskEndToEnd, SwitchToENGivesTheCodeFactorsAndAFailingServerKeepsTheOldJoint)
{
    Start(CodePN90);
    MakeSaltedJoint(Joint(), 5, jkBolted, false);
    auto& PN90 = dynamic_cast<TBeam2BeamPN90&>(Joint());
    PN90.AutoDistributionFactors = false;
    PN90.DistributionFactors[0]->omegat1M = 0.7;
    PN90.DistributionFactors[1]->omegarN_Central = 0.6;
    TMemoryStream Common;
    Joint().WriteTo(Common);
    ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
    auto* EC3 = dynamic_cast<TBeam2BeamEC3*>(&Joint());
    ASSERT_NE(EC3, nullptr);
    EXPECT_EQ(Form->Frame()->Connection, EC3);
    // Every common field travels: the transfer of the new joint is the old one's.
    TMemoryStream Moved;
    Joint().WriteTo(Moved);
    EXPECT_EQ(Moved.Bytes(), Common.Bytes());
    const TPartialFactors F = Form->Session().CurrentFactors();
    EXPECT_EQ(std::vector<double>({F.GammaM0, F.GammaM1, F.GammaM2, F.GammaM3, F.GammaM3ser}),
              std::vector<double>({1.0, 1.0, 1.25, 1.25, 1.1}));
    EXPECT_NE(Title().find(EnCaption), std::string::npos) << Title();
    // The page's own factors go into the joint.
    TPartialFactors Custom = F;
    Custom.GammaM0 = 1.05;
    Custom.GammaM2 = 1.3;
    Custom.GammaM3ser = 1.15;
    ASSERT_TRUE(Form->Session().ApplyCodeDialog(CodeEC3, Custom)) << BoxTexts();
    EXPECT_EQ(std::vector<double>({EC3->GammaM0, EC3->GammaM1, EC3->GammaM2, EC3->GammaM3, EC3->GammaM3ser}),
              std::vector<double>({1.05, 1.0, 1.3, 1.25, 1.15}));
    // Back in PN-90/B-03200 the distribution factors are the new joint's own.
    ASSERT_TRUE(Form->Session().SwitchCode(CodePN90)) << BoxTexts();
    auto& Back = dynamic_cast<TBeam2BeamPN90&>(Joint());
    EXPECT_TRUE(Back.AutoDistributionFactors);
    EXPECT_EQ(Back.DistributionFactors[0]->omegat1M, 1);
    EXPECT_EQ(Back.DistributionFactors[1]->omegarN_Central, 1);
    EXPECT_EQ(Back.EndPlate->Thickness, 23);
    ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
    Fake.Boxes.clear();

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
    // A hidden window is drawn again, and stays hidden.
    Form->DrawForm->hide();
    Form->DrawForm->ClearElements();
    ASSERT_TRUE(Form->DrawForm->Drawing().Elements().empty());
    Frame().HalvunoBoltsFrame->OnGridEnter();
    EXPECT_FALSE(Form->DrawForm->Drawing().Elements().empty());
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

    // The start page of either language has the program's section, and its page is there.
    for (const char* Language : {"pl", "en"})
    {
        const fs::path Help = fs::path(ProgramFolder()) / "help" / Language;
        EXPECT_NE(formtest::FileBytes(Help / "index.html").find("<h2>Dorvesk</h2>"), std::string::npos) << Language;
        EXPECT_NE(formtest::FileBytes(Help / "index.html").find("href=\"10357.html\""), std::string::npos) << Language;
        EXPECT_TRUE(fs::exists(Help / "10357.html")) << Language;
    }

    // Exit and the close button ask; No keeps the window, in front.
    Fake.Answer = false;
    Form->ExitItem->trigger();
    Form->CancelBitBtn->click();
    ASSERT_EQ(Fake.Questions.size(), 2u);
    for (const auto& Question : Fake.Questions)
    {
        EXPECT_EQ(Question.Caption, "Dorvesk");
        EXPECT_EQ(Question.Text, ui::LoadDialogString(148));
    }
    EXPECT_EQ(Form->CancelBitBtn->objectName(), "CloseBitBtn");
    EXPECT_FALSE(Form->Quitting());
    EXPECT_TRUE(Form->isVisible());
    Fake.Answer = true;
    Form->ExitItem->trigger();
    EXPECT_TRUE(Form->Quitting());
}

// The project information takes a logo: "logo.png" lands in the report folder as "Logo.png",
// never under its own name (which could replace the report or its drawing).
TEST_F(TDorveskEndToEnd, ProjectInformationCopiesTheLogoAsLogo)
{
    Start(CodePN90);
    const fs::path Picked = Root / "logo.png";
    QImage Red(8, 8, QImage::Format_RGB32);
    Red.fill(Qt::red);
    ASSERT_TRUE(Red.save(QString::fromStdString(Picked.string()), "PNG"));
    Fake.PickedFile = QString::fromStdString(Picked.string());
    QString Caption;
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* Info = qobject_cast<ui::TProjectInfoForm*>(&Dialog);
        if (!Info)
            return Play(Dialog);
        Caption = Info->windowTitle();
        Info->LogoExistCheckBox->setChecked(true);
        QTest::mouseDClick(Info->LogoImage, Qt::LeftButton);
        Info->OfficeEditColor->setText("Biuro");
        Info->OKBitBtn->click();
        return Info->result();
    };
    Form->ProjectInfoName->trigger();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Caption, ui::LoadDialogString(159));
    EXPECT_TRUE(fs::exists(Root / "notes" / "Logo.png"));
    EXPECT_FALSE(fs::exists(Root / "notes" / "logo.png"));
    EXPECT_EQ(formtest::FileBytes(Root / "notes" / "Logo.png"), formtest::FileBytes(Picked));
    EXPECT_EQ(ProjectInfo.Logo, "Logo.png");
}

// The bolt-layout preview is painted again after a colour change, in the new colours: the
// plate's fill turns to the red chosen in the dialog (the default is green).
TEST_F(TDorveskEndToEnd, AColourChangeRepaintsTheBoltPreview)
{
    Start(CodePN90);
    halvuno::TPreviewScene& Preview = Frame().HalvunoBoltsFrame->OpenGLControl->Scene;
    ASSERT_GT(Preview.Count(), 0u);
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* Prefs = qobject_cast<ui::TPreferencesForm*>(&Dialog);
        if (!Prefs)
            return Play(Dialog);
        Preview.ClearEntities();
        Prefs->Colors3DFrame->PlatesColor = 0x0000FF; // red, as the colour word stores it
        return int(QDialog::Accepted);
    };
    Form->DrawColorsItem->trigger();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    ASSERT_GT(Preview.Count(), 0u);
    const halvuno::TRgb Fill = Preview.EntityAt(0)->FillColor;
    EXPECT_EQ(std::tuple(int(Fill.R), int(Fill.G), int(Fill.B)), std::tuple(255, 0, 0));
}

// A language change recaptions the menu from the dialog strings, the project information by
// its string too, but the licence item keeps its designed caption.
TEST_F(TDorveskEndToEnd, ALanguageChangeKeepsTheLicenceCaption)
{
    Start(CodePN90);
    EXPECT_EQ(Form->LicenseItem->text(), "Licencja");
    for (uint8_t Language : {1, 0})
    {
        SCOPED_TRACE(int(Language));
        ASSERT_TRUE(Form->Session().SetLanguage(Language));
        EXPECT_EQ(Form->LicenseItem->text(), "Licencja");
        EXPECT_EQ(Form->ProjectInfoName->text(), ui::LoadDialogString(159));
        EXPECT_EQ(Form->AboutItem->text(), ui::LoadDialogString(36));
        EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(dsCaption) + PnCaption);
    }
}

TEST_F(TDorveskEndToEnd, EveryTextOfTheFrameFollowsTheWorkLanguage)
{
    Start({}, "[Calculate]\nCode=0\n[Lang]\nWork=1\n");
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(dsCaption) + PnCaption);
    // Every page of either kind, symmetric or not, with flange elements, so that their tab shows.
    for (uint8_t Kind : {jkBolted, jkWelded})
        for (bool Symmetric : {true, false})
        {
            SCOPED_TRACE(int(Kind) * 10 + int(Symmetric));
            MakeSaltedJoint(Joint(), 1, Kind, Symmetric);
            Form->Frame()->ShowConnection();
            ASSERT_TRUE(Frame().TabCaptions().contains(FlangeElementsCaption()));
            for (int Tab = 0; Tab < Frame().MainTabControl->count(); ++Tab)
            {
                Frame().MainTabControl->setCurrentIndex(Tab);
                const std::vector<std::string> Polish = formtest::PolishTexts(Frame());
                EXPECT_TRUE(Polish.empty()) << "tab " << Tab << ": " << ::testing::PrintToString(Polish);
            }
        }
    // The texts with no letter only Polish has, one by one.
    EXPECT_EQ(Frame().MainListBox->item(0)->text(), "Bolted");
    EXPECT_EQ(Frame().MainListBox->item(1)->text(), "Welded");
    EXPECT_EQ(Frame().Beams[0].ElementLabel->text(), ui::LoadDialogString(240));
    EXPECT_EQ(FlangeElementsCaption(), "Beam flange reinforcements");
    EXPECT_EQ(Frame().DorveskWeldsFrame->ParametersGroupBox->title(), "Parameters [mm]");
}

// Projects of both codes, bolted and welded, symmetric or not, of every category: each opened
// shows in every field, and leaving every field writes nothing, so the saved bytes stay.
TEST_F(TDorveskEndToEnd, TheFrameShowsTheOpenedProjectAndTabbingWritesNothing)
{
    formtest::TSavedProjects Projects;
    int Salt = 0;
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        Start(Code);
        for (uint8_t Kind : {jkBolted, jkWelded})
            for (bool Symmetric : {true, false})
            {
                MakeSaltedJoint(Joint(), ++Salt, Kind, Symmetric);
                Form->Frame()->ShowConnection();
                const fs::path File = SaveAs("joint" + std::to_string(Salt) + ".dvk");
                ASSERT_TRUE(fs::exists(File)) << BoxTexts();
                Projects.push_back({Code, File});
            }
        Stop();
    }
    DriveSavedProjectsByCode(
        Projects, NextFile, [this](uint8_t Code) { Start(Code); }, [this]() -> QWidget& { return Frame(); },
        [this] { return DorveskTable(Frame(), Joint()); }, [this] { CheckChoices(Frame(), Joint()); });
}

// The sample beside the program opens from the command line as saved, shows in every field,
// resaves byte for byte and passes its check in the real server: the report, no status dialog.
TEST_F(TDorveskEndToEnd, TheSampleOpensPassesByTheServerAndResavesByteForByte)
{
    const fs::path Sample = fs::path(ProgramFolder()) / SampleFileName;
    ASSERT_TRUE(fs::exists(Sample)) << Sample;
    const fs::path Copy = Root / "sample.dvk";
    fs::copy_file(Sample, Copy);
    Start({Copy.string()}, "[Calculate]\nCode=0\n", DorveskProfile());
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(dsCaption) + "  \"sample.dvk\"" + PnCaption);
    DorveskTable(Frame(), Joint()).Check(Frame(), "the sample");
    CheckChoices(Frame(), Joint());
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Copy), formtest::FileBytes(Sample)), "same");

    Form->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(StatusShown, 0);
    EXPECT_EQ(ReportShown, 1);
    // By hand, the flange welds of either beam govern. The weld group of an IPE 300 (flanges
    // 150 and 2 x (150 - 7.1 - 30) at a_f 7, webs 2 x (300 - 2 (15 + 10.7)) = 2 x 248.6 at
    // a_w 4) is symmetric, I_w = 8888.73e4 mm4; at z = 150 + 3.5 the stress is
    // 100e6 * 153.5 / 8888.73e4 = 172.69 MPa, sigma_perp = 172.69 / sqrt 2 = 122.11 MPa, and
    // kappa * 2 * sigma_perp / fd = 0.7 * 2 * 122.11 / 205 = 0.8339 (with a_w 5 the server's
    // own hand-worked 0.8106).
    EXPECT_NEAR(Joint().Results->MaxRatio(), 0.8339, 1e-4);
    // No detailing rule is broken, and the calculation changed nothing of the project.
    EXPECT_TRUE(Joint().Messages->List.empty());
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(dsCaption) + "  \"sample.dvk\"" + PnCaption);
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Copy), formtest::FileBytes(Sample)), "same");
}

// Writes the shipped sample through the program's own Save as. Delete the old sample first
// (the save dialog would ask before replacing it), then run by hand
//   dorvesk_app_tests --gtest_also_run_disabled_tests --gtest_filter=*WriteSample*
TEST_F(TDorveskEndToEnd, DISABLED_WriteSample)
{
    Start({}, "[Calculate]\nCode=0\n", DorveskProfile());
    MakeSampleJoint(Joint());
    Form->Frame()->ShowConnection();
    NextFile = fs::path(DORVESK_SAMPLES_DIR) / fs::path(SampleFileName).filename();
    const fs::path Sample = NextFile;
    Form->SaveAsItem->trigger();
    EXPECT_TRUE(fs::exists(Sample));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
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

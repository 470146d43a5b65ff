// Ravimok end to end: the shared main window with Ravimok's profile, frame, drawing sheet and
// scene, under the offscreen platform with a temporary home, settings file and report folder.
// Every modal dialog runs through the recording services, whose script plays the user.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLayout>
#include <QToolButton>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BoltsGroup.h"
#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "FormReadBack.h"
#include "HtmlResultsForm.h"
#include <QGroupBox>
#include <QLabel>
#include "IndexLabel.h"
#include "LoadsForm.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "PrefPages.h"
#include "PreferencesForm.h"
#include "Ravimok.h"
#include "RavimokFrame.h"
#include "RavimokProfile.h"
#include "SteelMaterial.h"
#include "StatusForm.h"

namespace fs = std::filesystem;

namespace {

using TPictures = std::pair<uint16_t, uint16_t>;

// An EN 1993-1-8 joint whose transfer read always fails: the code switch must keep the old one.
class TFailingEC3 : public TRavimokEC3
{
public:
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TFailingEC3>(); }
    void ReadFrom(TStream&) override { throw StreamReadError("memory", 0, "TRavimok.JointType", "injected"); }
};

class TRavimokEndToEnd : public uitest::TProgramWindowFixture
{
protected:
    TProgramProfile Profile() const override { return ravimok::RavimokProfile(); }
    ui::TWindowParts Parts() const override { return ravimok::RavimokWindowParts(); }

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
            return uitest::ConfirmLoads(*Loads, NdTyped);
        }
        if (qobject_cast<ui::TStatusForm*>(&Dialog))
        {
            ++StatusShown;
            return int(QDialog::Rejected);
        }
        if (const std::optional<int> Result = PlayReportOrFile(Dialog))
            return *Result;
        return int(QDialog::Rejected);
    }

    TRavimok& Joint() { return dynamic_cast<TRavimok&>(Form->Session().Connection()); }
    ravimok::TRavimokFrame& Frame() { return dynamic_cast<ravimok::TRavimokFrame&>(*Form->Frame()); }
    // The report with its date and time taken out.
    std::string NoteWithoutDate() const
    {
        QString Page = Note();
        Page.replace(QRegularExpression("\\d{4}-\\d{2}-\\d{2}|\\d{1,2}[.:]\\d{2}([.:]\\d{2})?|\\d{2}\\.\\d{2}\\.\\d{4}"),
                     "#");
        return Page.toStdString();
    }

    struct TLoadsSeen
    {
        uint16_t Design, Characteristic;
        QString Index;
        bool Characteristics;
    };
    std::vector<TLoadsSeen> LoadsSeen;
    std::string NdTyped;
    bool CancelLoads = false;
    int StatusShown = 0;
};

const std::string EnCaption = "  EN 1993-1-8:2006";
const std::string PnCaption = "  PN-90/B-03200";

// Every edit and list of the frame with the model value it shows.
formtest::TReadBack RavimokTable(ravimok::TRavimokFrame& F, const TRavimok& J)
{
    formtest::TReadBack T;
    T.ComboIndex(F.CategoryComboBox, "category", J.Category);
    T.Plate(*F.PlateFrame, "plate", *J.Plate);
    T.Edit(F.lsNumEdit, "l_s", J.SpliceLength);
    T.Edit(F.t2NumEdit, "t_2", J.ElementThickness);
    T.Material(*F.ElementMaterialUserFrame, "element steel", *J.ElementMaterial);
    T.Bolts(*F.BoltsWeldsFrame, "bolts", *J.Bolts, *J.SpliceWelds);
    T.Edit(F.awNumEdit, "front weld a_w", J.FrontWeld->Throat);
    return T;
}

} // namespace

TEST_F(TRavimokEndToEnd, StartUpNamesTheProgramAndProposesNoFileName)
{
    Start(CodeEC3);
    auto* EC3 = dynamic_cast<TRavimokEC3*>(&Joint());
    ASSERT_NE(EC3, nullptr);
    EXPECT_EQ(Joint().SupportPosition, spPlateJoint);
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(8) + EnCaption);
    EXPECT_EQ(Form->Session().SaveFilter(), ui::LoadDialogStringUtf8(144) + " Ravimok (*.rvm)");
    EXPECT_EQ(Form->Session().DefaultFileName(), "");
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    Stop();
    Start(CodePN90);
    EXPECT_NE(dynamic_cast<TRavimokPN90*>(&Joint()), nullptr);
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(8) + PnCaption);
}

TEST_F(TRavimokEndToEnd, LoadsDialogPicturesFollowCodeAndJointTypeAndCancelChangesNothing)
{
    struct TCase
    {
        uint8_t Code;
        uint8_t Type;
        TPictures Pictures; // design, characteristic
        const char* Index;
    };
    const TCase Cases[] = {
        {CodePN90, jtSplice, {1238, 1237}, "d"},
        {CodePN90, jtFront, {1241, 1242}, "d"},
        {CodeEC3, jtSplice, {1246, 1245}, "Ed"},
        {CodeEC3, jtFront, {1249, 1250}, "Ed"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Code) * 10 + Case.Type);
        Start(Case.Code);
        Joint().JointType = Case.Type;
        Joint().Category = 1; // B: the characteristic forces too
        Form->Frame()->ShowConnection();
        Joint().BeamLoads().Nd = 12345;
        TMemoryStream Before;
        Joint().WriteTo(Before);
        CancelLoads = true;
        LoadsSeen.clear();
        Form->CalculateBitBtn->click();
        ASSERT_EQ(LoadsSeen.size(), 1u) << BoxTexts();
        EXPECT_EQ(TPictures(LoadsSeen[0].Design, LoadsSeen[0].Characteristic), Case.Pictures);
        EXPECT_TRUE(LoadsSeen[0].Index.contains(Case.Index)) << LoadsSeen[0].Index.toStdString();
        EXPECT_TRUE(LoadsSeen[0].Characteristics);
        TMemoryStream After;
        Joint().WriteTo(After);
        EXPECT_EQ(After.Bytes(), Before.Bytes());
        EXPECT_FALSE(fs::exists(Root / "notes" / "Note.html"));
        Stop();
    }
    // Category A asks for the design forces only.
    Start(CodePN90);
    Joint().Category = 0;
    Form->Frame()->ShowConnection();
    LoadsSeen.clear();
    CancelLoads = true;
    Form->CalculateBitBtn->click();
    ASSERT_EQ(LoadsSeen.size(), 1u);
    EXPECT_FALSE(LoadsSeen[0].Characteristics);
}

TEST_F(TRavimokEndToEnd, CodeSwitchCarriesTheJointAndAFailedOneKeepsIt)
{
    Start(CodePN90);
    TRavimok& J = Joint();
    J.Plate->SetPlateLength(321);
    J.Plate->SetPlateHeight(175);
    J.Bolts->SetRows(4);
    J.SpliceWelds->Throat = 6;
    J.FrontWeld->Throat = 7;
    J.FrontWeld->Kind = 1;
    J.SpliceLength = 88;
    J.ElementThickness = 12;
    J.JointType = jtFront;
    J.OneSided = false;
    Form->Frame()->ShowConnection();
    const TPartialFactors Confirmed{1.3, 1.05, 1.1, 1.3, 1.35, 1.15, 1.0};
    ASSERT_TRUE(Form->Session().ApplyCodeDialog(CodeEC3, Confirmed)) << BoxTexts();
    {
        auto* K = dynamic_cast<TRavimokEC3*>(&Joint());
        ASSERT_NE(K, nullptr);
        EXPECT_EQ(K->Plate->Length, 321.0);
        EXPECT_EQ(K->Plate->Height, 175.0);
        EXPECT_EQ(K->Bolts->Rows, 4);
        EXPECT_EQ(K->SpliceWelds->Throat, 6.0);
        EXPECT_EQ(K->FrontWeld->Throat, 7.0);
        EXPECT_EQ(K->FrontWeld->Kind, 1);
        EXPECT_EQ(K->SpliceLength, 88.0);
        EXPECT_EQ(K->ElementThickness, 12.0);
        EXPECT_EQ(K->JointType, jtFront);
        EXPECT_FALSE(K->OneSided);
        EXPECT_EQ(std::vector<double>({K->GammaM0, K->GammaM1, K->GammaM2, K->GammaM3, K->GammaM3ser}),
                  std::vector<double>({1.05, 1.1, 1.3, 1.35, 1.15}));
        EXPECT_EQ(Form->Frame()->Connection, K);
        EXPECT_EQ(Title().rfind(ui::LoadDialogStringUtf8(8) + EnCaption, 0), 0u) << Title();
    }
    // Back to PN-90: the confirmed factor is the global one.
    TPartialFactors Back = Confirmed;
    Back.GammaK = 1.15;
    ASSERT_TRUE(Form->Session().ApplyCodeDialog(CodePN90, Back)) << BoxTexts();
    EXPECT_NE(dynamic_cast<TRavimokPN90*>(&Joint()), nullptr);
    EXPECT_EQ(GammaK, 1.15);
    EXPECT_EQ(Joint().ElementThickness, 12.0);
    GammaK = 1.25;
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    Stop();

    // A transfer that fails: the old joint, its code and the caption stay, with one message.
    TProgramProfile Failing = ravimok::RavimokProfile();
    Failing.Codes[CodeEC3].NewConnection = [] { return std::make_unique<TFailingEC3>(); };
    Start({}, "[Calculate]\nCode=0\n", Failing);
    TConnection* Before = &Form->Session().Connection();
    const std::string Caption = Title();
    EXPECT_FALSE(Form->Session().SwitchCode(CodeEC3));
    EXPECT_EQ(&Form->Session().Connection(), Before);
    EXPECT_EQ(Form->Session().Code(), CodePN90);
    EXPECT_EQ(Title(), Caption);
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("injected")) << BoxTexts();
}

TEST_F(TRavimokEndToEnd, ProjectFilesRoundTripCarryOverAndRefuseDamage)
{
    Start(CodeEC3);
    Joint().SpliceLength = 97;
    Joint().UpdateGeometry();
    Form->Frame()->ShowConnection();
    const fs::path Project = SaveAs("joint.rvm");
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts();
    const std::string Bytes = formtest::FileBytes(Project);
    NextFile = Project;
    Form->OpenItem->trigger();
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Project), Bytes), "same");
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();

    // Cut at half its length: one message naming file, offset and field; nothing changes.
    const fs::path Cut = Root / "cut.rvm";
    std::ofstream(Cut, std::ios::binary) << Bytes.substr(0, Bytes.size() / 2);
    TConnection* Before = &Form->Session().Connection();
    const std::string Caption = Title();
    NextFile = Cut;
    Form->OpenItem->trigger();
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    const std::string Text = Fake.Boxes[0].Text.toStdString();
    EXPECT_NE(Text.find(Cut.string()), std::string::npos) << Text;
    EXPECT_NE(Text.find("Pozycja w pliku"), std::string::npos) << Text;
    EXPECT_EQ(&Form->Session().Connection(), Before);
    EXPECT_EQ(Joint().SpliceLength, 97.0);
    EXPECT_EQ(Title(), Caption);
    Fake.Boxes.clear();
    Stop();

    // The EN file opened under PN-90: carried over, with the one notice and the PN-90 caption.
    Start(CodePN90);
    NextFile = Project;
    Form->OpenItem->trigger();
    EXPECT_NE(dynamic_cast<TRavimokPN90*>(&Joint()), nullptr);
    EXPECT_EQ(Joint().SpliceLength, 97.0);
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_FALSE(Fake.Boxes[0].IsError);
    EXPECT_NE(Title().find(PnCaption), std::string::npos) << Title();
}

// The command-line open leaves the derived geometry as the file holds it; the menu open
// derives it (the front weld runs along the plate height).
TEST_F(TRavimokEndToEnd, OnlyTheMenuOpenDerivesTheGeometry)
{
    Start(CodePN90);
    Joint().FrontWeld->Length = 999;
    const fs::path Project = SaveAs("front.rvm");
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts();
    Stop();
    Start(CodePN90, {Project.string()});
    EXPECT_EQ(Joint().FrontWeld->Length, 999.0);
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(8) + "  \"front.rvm\"" + PnCaption);
    NextFile = Project;
    Form->OpenItem->trigger();
    EXPECT_EQ(Joint().FrontWeld->Length, Joint().Plate->Height);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

// The opened project shows in every field, under each code, and leaving every field writes
// nothing: the saved bytes stay.
TEST_F(TRavimokEndToEnd, TheFrameShowsTheOpenedProjectAndTabbingWritesNothing)
{
    formtest::TSavedProjects Projects;
    int Salt = 0;
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        Start(Code);
        for (uint8_t Type : {jtSplice, jtFront})
        {
            TRavimok& J = Joint();
            const double S = ++Salt;
            J.Category = uint8_t(Salt % 3);
            J.JointType = Type;
            J.Fastening = uint8_t(Salt % 2);
            J.OneSided = Salt % 2 == 0;
            J.Plate->SetPlateLength(263 + S);
            J.Plate->SetPlateHeight(141 + S);
            J.Plate->SetPlateThickness(11 + S);
            J.Bolts->SetRows(uint16_t(2 + Salt % 3));
            J.Bolts->RowSpacing = 41.5 + S;
            J.Bolts->EndDistance = 31.5 + S;
            J.Bolts->EdgeDistance = 37 + S;
            J.SpliceWelds->Throat = 4.5;
            J.FrontWeld->Throat = 5.5 + S;
            J.SpliceLength = 83 + S;
            J.ElementThickness = 9 + S;
            for (TSteelMaterial* Material : J.Materials())
                if (auto* PN90 = dynamic_cast<TSteelMaterialPN90*>(Material))
                    PN90->GetRe();
            J.UpdateGeometry();
            const fs::path File = SaveAs("plate" + std::to_string(Salt) + ".rvm");
            ASSERT_TRUE(fs::exists(File)) << BoxTexts();
            Projects.push_back({Code, File});
        }
        Stop();
    }
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        SCOPED_TRACE(Code == CodePN90 ? "PN-90" : "EN 1993-1-8");
        Start(Code);
        ravimok::TRavimokFrame& F = Frame();
        RavimokTable(F, Joint()).Check(F, "the new project");
        formtest::TProjectDrive Drive;
        Drive.Open = [&](const fs::path& File) {
            NextFile = File;
            Form->OpenItem->trigger();
            return Form->Session().CurrentFile();
        };
        Drive.Messages = [&] { return BoxTexts(); };
        Drive.Save = [&] { Form->SaveItem->trigger(); };
        Drive.Table = [&] { return RavimokTable(F, Joint()); };
        formtest::DriveSavedProjects(F, Projects, Code, Drive);
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        Stop();
    }
}

TEST_F(TRavimokEndToEnd, TheSampleOpensCalculatesAndResavesByteForByte)
{
    const fs::path Sample = fs::path(ProgramFolder()) / ravimok::SampleFileName;
    ASSERT_TRUE(fs::exists(Sample)) << Sample;
    const fs::path Copy = Root / "sample.rvm";
    fs::copy_file(Sample, Copy);
    Start(CodePN90, {Copy.string()});
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_TRUE(Joint().IsBoltedSplice());
    EXPECT_TRUE(Joint().OneSided);
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Copy), formtest::FileBytes(Sample)), "same");

    // A pure tension splice: the shear at the default 10 kN bends the two-by-two group.
    Joint().BeamLoads().Vd = 0;
    NdTyped = "10";
    Form->CalculateBitBtn->click();
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(StatusShown, 0);
    EXPECT_EQ(ReportShown, 1);
    const QString Page = Note();
    EXPECT_GT(Page.indexOf("<img src=\"./RavimokDraw.bmp\""), 0);
    EXPECT_EQ(QImage(QString::fromStdString((Root / "notes" / "RavimokDraw.bmp").string()), "BMP").size(),
              QSize(670, 400));
}

TEST_F(TRavimokEndToEnd, AThinThroatOpensTheStatusDialogAndAZeroThicknessIsOneMessage)
{
    Start(CodePN90);
    Joint().Fastening = fsWelded;
    Joint().SpliceWelds->Throat = 2;
    Form->Frame()->ShowConnection();
    NdTyped = "300";
    Form->CalculateBitBtn->click();
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(StatusShown, 1);
    EXPECT_EQ(ReportShown, 0);
    Stop();

    // A file holding t2 = 0 (the frame refuses it): one message naming t2, no report.
    Start(CodePN90);
    Joint().ElementThickness = 0;
    NdTyped = "100";
    Form->CalculateBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromUtf8("t₂ = 0"))) << BoxTexts();
    EXPECT_EQ(ReportShown, 0);
    EXPECT_FALSE(fs::exists(Root / "notes" / "Note.html"));
}

TEST_F(TRavimokEndToEnd, LowerCaseDCopiesTheDrawingWithoutTheWindow)
{
    Start(CodePN90);
    QApplication::setActiveWindow(Form.get());
    Form->CalculateBitBtn->setFocus();
    QApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    ASSERT_EQ(Form->DrawForm, nullptr);
    QTest::keyClick(QApplication::focusWidget(), 'd');
    const fs::path Picture = Root / "notes" / "RavimokDraw.bmp";
    ASSERT_TRUE(fs::exists(Picture)) << BoxTexts();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(670, 400));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

TEST_F(TRavimokEndToEnd, TheCloseRequestAsksUnderTheProgramsName)
{
    Start(CodeEC3);
    Fake.Answer = false;
    Form->close();
    ASSERT_EQ(Fake.Questions.size(), 1u);
    EXPECT_EQ(Fake.Questions[0].Caption, "Ravimok");
    EXPECT_EQ(Fake.Questions[0].Text, ui::LoadDialogString(148));
    Fake.Answer = true;
    Form->close();
    EXPECT_TRUE(Form->Quitting());
}

// Start with the sample, calculate in PN-90, switch to EN, calculate, save as, reopen and
// calculate again: the two EN reports are the same once the date is taken out.
TEST_F(TRavimokEndToEnd, ReportSurvivesCodeSwitchSaveAndReopen)
{
    const fs::path Copy = Root / "sample.rvm";
    fs::copy_file(fs::path(ProgramFolder()) / ravimok::SampleFileName, Copy);
    Start(CodePN90, {Copy.string()});
    Joint().BeamLoads().Vd = 0;
    NdTyped = "10";
    Form->CalculateBitBtn->click();
    ASSERT_EQ(ReportShown, 1) << BoxTexts();
    ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
    Form->CalculateBitBtn->click();
    ASSERT_EQ(ReportShown, 2) << BoxTexts();
    const std::string First = NoteWithoutDate();
    const fs::path Saved = SaveAs("en.rvm");
    ASSERT_TRUE(fs::exists(Saved)) << BoxTexts();
    NextFile = Saved;
    Form->OpenItem->trigger();
    Form->CalculateBitBtn->click();
    ASSERT_EQ(ReportShown, 3) << BoxTexts();
    EXPECT_EQ(NoteWithoutDate(), First);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

// Writes the shipped sample through the program's own Save as. Delete the old sample first
// (the save dialog would ask before replacing it), then run by hand
//   ravimok_app_tests --gtest_also_run_disabled_tests --gtest_filter=*WriteSample*
TEST_F(TRavimokEndToEnd, DISABLED_WriteSample)
{
    Start(CodePN90);
    TRavimok& J = Joint();
    J.JointType = jtSplice;
    J.Fastening = fsBolted;
    J.OneSided = true;
    J.Bolts->SetRows(2);
    J.Bolts->SetCols(2);
    J.Bolts->ColumnSpacing = 60;
    J.Bolts->EdgeDistance = 35;
    J.SpliceLength = 135; // the last column 40 from the element's end
    J.UpdateGeometry();
    Form->Frame()->ShowConnection();
    NextFile = fs::path(RAVIMOK_SAMPLES_DIR) / fs::path(ravimok::SampleFileName).filename();
    const fs::path Sample = NextFile;
    Form->SaveAsItem->trigger();
    EXPECT_TRUE(fs::exists(Sample));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

TEST_F(TRavimokEndToEnd, HelpOpensTheRavimokPageAndTheSharedPagesExist)
{
    Start(CodePN90);
    std::vector<int> Opened;
    Fake.HelpCalls.clear();
    Form->HelpBitBtn->click();
    ASSERT_EQ(Fake.HelpCalls.size(), 1u);
    Opened.push_back(Fake.HelpCalls[0].Context);
    Fake.HelpCalls.clear();
    Form->SpistresciItem->trigger();
    ASSERT_EQ(Fake.HelpCalls.size(), 1u);
    Opened.push_back(Fake.HelpCalls[0].Context);
    EXPECT_EQ(Opened, std::vector<int>({9711, 9711}));

    // The program's page and the shared colours and languages pages, in both languages.
    for (const char* Language : {"en", "pl"})
    {
        const fs::path Folder = fs::path(ProgramFolder()) / "help" / Language;
        const std::string Index = formtest::FileBytes(Folder / "contexts.tsv");
        for (const int Context : {9711, 182, 183})
        {
            SCOPED_TRACE(std::string(Language) + " " + std::to_string(Context));
            const std::string Page = std::to_string(Context) + ".html";
            EXPECT_NE(Index.find("\n" + std::to_string(Context) + "\t" + Page + "\t"), std::string::npos);
            EXPECT_TRUE(fs::exists(Folder / Page));
        }
    }
}

// The texts of the frame and the window are the program's own in both languages.
TEST_F(TRavimokEndToEnd, TheCaptionAboutAndFrameTextsAreRavimoks)
{
    Start(CodePN90);
    EXPECT_EQ(Title(), "Połączenie blacha-blacha" + PnCaption);
    EXPECT_EQ(Frame().TypeConnectionGroupBox->title().toStdString(), "Typ połączenia");
    EXPECT_EQ(Frame().ThickLabel->text().toStdString(), "Grubość");
    Stop();
    Start({}, "[Calculate]\nCode=1\n[Lang]\nWork=1\n");
    EXPECT_EQ(Title(), "Plate-to-plate connection" + EnCaption);
    EXPECT_EQ(Frame().SpliceLabel->text().toStdString(), "Lap length");
    EXPECT_EQ(Frame().ElementGroupBox->title().toStdString(), "Element");
    // Every text the frame shows for either joint type, the front joint's weld panel included,
    // is English: none keeps a letter only Polish has, nor the Polish name of the fillet weld.
    for (const uint8_t Type : {jtSplice, jtFront})
    {
        SCOPED_TRACE(int(Type));
        Joint().JointType = Type;
        Frame().ShowConnection();
        const std::vector<std::string> Polish = formtest::PolishTexts(Frame());
        EXPECT_TRUE(Polish.empty()) << ::testing::PrintToString(Polish);
        QStringList Shown;
        for (QAbstractButton* B : Frame().findChildren<QAbstractButton*>())
            if (B->isVisibleTo(&Frame()))
                Shown << B->text();
        for (QLabel* L : Frame().findChildren<QLabel*>())
            if (L->isVisibleTo(&Frame()))
                Shown << L->text();
        for (QGroupBox* G : Frame().findChildren<QGroupBox*>())
            if (G->isVisibleTo(&Frame()))
                Shown << G->title();
        EXPECT_FALSE(Shown.contains("Pachwinowa"));
    }
    EXPECT_EQ(Frame().GroupBox3->title().toStdString(), "Weld type");
    EXPECT_EQ(Frame().FilletRadioButton->text().toStdString(), "Fillet");
    EXPECT_EQ(Frame().ButtRadioButton->text().toStdString(), "Butt");
    EXPECT_EQ(Frame().OnlyExternalWeldsCheckBox->text().toStdString(), "Outer welds only");
}

// The code page through the preferences dialog: a factor of 0, a negative one or letters is
// refused at the edit with one message and the page keeps the factor it had; Cancel then
// leaves the code and every factor as they were, whatever the page held.
TEST_F(TRavimokEndToEnd, TheCodePageRefusesBadFactorsAndCancelChangesNothing)
{
    Start(CodeEC3);
    TConnection* Before = &Joint();
    const std::vector<double> Factors{1.0, 1.0, 1.25, 1.25, 1.1};
    auto FactorsOf = [](TConnection& C) {
        auto& K = dynamic_cast<TRavimokEC3&>(C);
        return std::vector<double>{K.GammaM0, K.GammaM1, K.GammaM2, K.GammaM3, K.GammaM3ser};
    };
    ASSERT_EQ(FactorsOf(Joint()), Factors);
    auto Type = [](ui::TNumEdit* Edit, const char* Text) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, QString::fromUtf8(Text));
        return Edit->Commit();
    };
    int Pages = 0;
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* Preferences = qobject_cast<ui::TPreferencesForm*>(&Dialog);
        if (!Preferences)
            return Play(Dialog);
        ++Pages;
        ui::TCodeFrame& Page = *Preferences->CodeFrame;
        EXPECT_EQ(Page.GammaM2, 1.25);
        EXPECT_EQ(Page.GammaM5NumEdit->text(), "1");
        for (const char* Bad : {"0", "-1.3", "abc"})
        {
            SCOPED_TRACE(Bad);
            const size_t Shown = Fake.Boxes.size();
            EXPECT_FALSE(Type(Page.GammaM2NumEdit, Bad));
            EXPECT_EQ(Fake.Boxes.size(), Shown + 1);
            EXPECT_EQ(Page.GammaM2, 1.25);
            EXPECT_EQ(Page.GammaM2NumEdit->text(), "1.25");
        }
        // A decimal comma reads as the point: taken by the page, not yet by the joint.
        EXPECT_TRUE(Type(Page.GammaM0NumEdit, "1,1"));
        EXPECT_EQ(Page.GammaM0, 1.1);
        // And the other code chosen on the page.
        Page.CodeComboBox->setCurrentIndex(0);
        Page.CodeComboBoxChange();
        return int(QDialog::Rejected);
    };
    Form->CodeItem->trigger();
    ASSERT_EQ(Pages, 1);
    EXPECT_EQ(Fake.Boxes.size(), 3u) << BoxTexts();
    EXPECT_EQ(Form->Session().Code(), CodeEC3);
    EXPECT_EQ(&Joint(), Before);
    EXPECT_EQ(FactorsOf(Joint()), Factors);
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(8) + EnCaption);
    Fake.Boxes.clear();
    Stop();

    // PN-90: gamma k refused at 0, Cancel keeps the global factor.
    Start(CodePN90);
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* Preferences = qobject_cast<ui::TPreferencesForm*>(&Dialog);
        if (!Preferences)
            return Play(Dialog);
        ui::TCodeFrame& Page = *Preferences->CodeFrame;
        EXPECT_EQ(Page.Gammak, 1.25);
        EXPECT_FALSE(Type(Page.gammakNumEdit, "0"));
        EXPECT_EQ(Page.Gammak, 1.25);
        EXPECT_TRUE(Type(Page.gammakNumEdit, "1.4"));
        return int(QDialog::Rejected);
    };
    Form->CodeItem->trigger();
    EXPECT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_EQ(GammaK, 1.25);
    EXPECT_EQ(Form->Session().Code(), CodePN90);
}

// In the window, with the pictures of the bitmap library: every field of the frame that shows
// for either joint type has at least its own height and lies inside the frame, none squashed
// by the pictures beside it.
TEST_F(TRavimokEndToEnd, EveryFieldOfTheFrameHasRoomInTheWindow)
{
    Start(CodePN90);
    ravimok::TRavimokFrame& F = Frame();
    EXPECT_FALSE(F.SpliceSpeedButton->icon().isNull());
    EXPECT_FALSE(F.FrontSpeedButton->icon().isNull());
    for (const uint8_t Type : {jtSplice, jtFront})
    {
        SCOPED_TRACE(int(Type));
        Joint().JointType = Type;
        F.ShowConnection();
        F.layout()->activate();
        QApplication::processEvents();
        int Fields = 0;
        for (QWidget* W : F.findChildren<QWidget*>())
        {
            if (!qobject_cast<ui::TNumEdit*>(W) && !qobject_cast<QComboBox*>(W))
                continue;
            if (!W->isVisibleTo(&F))
                continue;
            ++Fields;
            const QRect R(W->mapTo(&F, QPoint(0, 0)), W->size());
            const std::string What = std::string(W->metaObject()->className()) + " at " +
                                     std::to_string(R.x()) + ", " + std::to_string(R.y());
            EXPECT_GE(W->height(), W->minimumSizeHint().height()) << What;
            EXPECT_TRUE(F.rect().contains(R)) << What;
        }
        EXPECT_GE(Fields, Type == jtSplice ? 12 : 8);
    }
}

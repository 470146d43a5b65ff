// Vozu end to end: the shared main window with Vozu's profile, frames, drawing sheet and scene,
// under the offscreen platform with a temporary home, settings file and report folder. Every
// modal dialog runs through the recording services, whose script plays the user.
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BarsFrame.h"
#include "ChordFrame.h"
#include "DialogStrings.h"
#include "FormReadBack.h"
#include "FrameDrive.h"
#include "Global.h"
#include "HtmlResultsForm.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "PrefPages.h"
#include "PreferencesForm.h"
#include "StatusForm.h"
#include "Stream.h"
#include "Tube.h"
#include "TubeFixture.h"
#include "TubeFrame.h"
#include "TubeFrameParts.h"
#include "TubeLoadsForm.h"
#include "VerifGeometryForm.h"
#include "VozuProfile.h"

namespace fs = std::filesystem;

namespace {

const std::string EnCaption = "  EN 1993-1-8:2006";

class TVozuEndToEnd : public uitest::THomeWindowFixture
{
protected:
    void SetUp() override
    {
        THomeWindowFixture::SetUp();
        Fake.ExecScript = [this](QDialog& Dialog) { return Play(Dialog); };
    }

    void Start(const std::vector<std::string>& Arguments = {}, const std::string& Settings = "")
    {
        std::ofstream(Root / "Vedo.ini") << Settings;
        Form = vozu::NewMainForm(Options);
        ASSERT_EQ(Form->StartUp(Arguments), 0) << BoxTexts();
        Form->show();
    }
    void Stop()
    {
        Form->ShutDown();
        Form.reset();
    }

    // The user at every modal dialog.
    int Play(QDialog& Dialog)
    {
        QApplication::setActiveWindow(&Dialog);
        if (auto* Loads = qobject_cast<ui::TTubeLoadsForm*>(&Dialog)) {
            ++LoadsShown;
            if (CancelLoads) {
                uitest::TypeOver(Loads->N3NumEdit, "-999");
                return int(QDialog::Rejected);
            }
            if (!N3Typed.empty())
                uitest::TypeOver(Loads->N3NumEdit, N3Typed.c_str());
            QTest::keyClick(Loads->NdNumEdit, Qt::Key_Return);
            return Loads->result();
        }
        if (auto* Status = qobject_cast<ui::TStatusForm*>(&Dialog)) {
            ++StatusShown;
            if (NoteFromStatus)
                Status->NoteBitBtn->click();
            return int(QDialog::Rejected);
        }
        if (auto* Results = qobject_cast<reportwindow::THtmlResultsForm*>(&Dialog)) {
            ReportShown += Results->NoteLoaded() ? 1 : 0;
            return int(QDialog::Accepted);
        }
        if (auto* Geometry = qobject_cast<ui::TVerifGeometryForm*>(&Dialog)) {
            GeometryRows = Geometry->ErrorsListBox->model()->rowCount();
            GeometryText.clear();
            for (int Row = 0; Row < GeometryRows; ++Row)
                GeometryText += Geometry->ErrorsListBox->model()->index(Row, 0).data().toString() + "\n";
            return int(QDialog::Accepted);
        }
        if (auto* Preferences = qobject_cast<ui::TPreferencesForm*>(&Dialog)) {
            ui::TCodeFrame& Code = *Preferences->CodeFrame;
            CodeChoice = Code.CodeComboBox->isEnabled();
            if (GammaM5Typed.empty())
                return int(QDialog::Rejected);
            GammaM5Accepted = uitest::Leave(Code.GammaM5NumEdit, QString::fromStdString(GammaM5Typed));
            return int(GammaM5Accepted ? QDialog::Accepted : QDialog::Rejected);
        }
        if (auto* Files = qobject_cast<QFileDialog*>(&Dialog)) {
            ProposedNames << Files->selectedFiles().value(0);
            return uitest::ChooseFile(*Files, NextFile);
        }
        return int(QDialog::Rejected);
    }

    TTubeEC3& Joint() { return dynamic_cast<TTubeEC3&>(Form->Session().Connection()); }
    vozu::TTubeFrame& Frame() { return dynamic_cast<vozu::TTubeFrame&>(*Form->Frame()); }
    std::string Title() const { return Form->windowTitle().toStdString(); }
    fs::path SaveAs(const std::string& Name)
    {
        NextFile = Root / Name;
        Form->SaveAsItem->trigger();
        return Root / Name;
    }
    void Open(const fs::path& File)
    {
        NextFile = File;
        Form->OpenItem->trigger();
    }
    static std::vector<uint8_t> Snapshot(TTube& J)
    {
        TMemoryStream S;
        J.Archive(1, S);
        J.Loads->Archive(1, S);
        return S.Bytes();
    }
    fs::path SampleCopy()
    {
        const fs::path Copy = Root / "sample.tub";
        fs::copy_file(fs::path(ProgramFolder()) / vozu::SampleFileName, Copy);
        return Copy;
    }
    // The report with its date and time taken out.
    std::string NoteWithoutDate() const
    {
        QString Page = Note();
        Page.replace(QRegularExpression("\\d{4}-\\d{2}-\\d{2}|\\d{1,2}[.:]\\d{2}([.:]\\d{2})?|\\d{2}\\.\\d{2}\\.\\d{4}"),
                     "#");
        return Page.toStdString();
    }

    int LoadsShown = 0;
    bool CancelLoads = false;
    std::string N3Typed;
    int StatusShown = 0;
    bool NoteFromStatus = false;
    int ReportShown = 0;
    int GeometryRows = -1;
    QString GeometryText;
    bool CodeChoice = true;
    std::string GammaM5Typed;
    bool GammaM5Accepted = false;
    QStringList ProposedNames;
    fs::path NextFile;
};

// Every edit and list of the three frames with the model value it shows.
formtest::TReadBack TubeTable(vozu::TTubeFrame& F, const TTube& J)
{
    vozu::TChordFrame& C = *F.ChordFrame;
    vozu::TBarsFrame& B = *F.BarsFrame;
    formtest::TReadBack T;
    T.NotBound(F.CategoryComboBox);
    T.ComboIndex(F.TypeComboBox, "type", J.JointType);
    T.Edit(F.e0NumEdit, "e0", J.Eccentricity);
    T.ComboIndex(C.PosChordComboBox, "chord position", J.ChordPosition);
    T.ComboIndex(C.PosColumnComboBox, "post position", J.PostPosition);
    T.Plate(*C.HorizontalBracketFrame, "ph", *J.HorizontalPlate);
    T.Plate(*C.VerticalBracketFrame, "pv", *J.VerticalPlate);
    T.Edit(C.tsNumEdit[0], "ts1", J.StiffenerThickness[1]);
    T.Edit(C.tsNumEdit[1], "ts2", J.StiffenerThickness[0]);
    T.Edit(C.tsNumEdit[2], "ts3", J.StiffenerThickness[2]);
    T.Edit(C.awNumEdit, "aw", J.StiffenerWeld);
    T.ComboIndex(B.PosDiagLeftUpperComboBox, "brace 1 position", J.Brace1Position);
    T.ComboIndex(B.PosDiagRightUpperComboBox, "brace 2 position", J.Brace2Position);
    T.Edit(B.Q1NumEdit, "theta1", J.Angles[1]);
    T.Edit(B.Q2NumEdit, "theta2", J.Angles[0]);
    T.Edit(B.gNumEdit, "g", J.Gap);
    T.Edit(B.g1NumEdit, "g1", J.Gap1);
    T.Edit(B.g2NumEdit, "g2", J.Gap2);
    T.Plate(*B.VerticalCrossPlateFrame, "p", *J.CrossPlate);
    return T;
}

// Joint B with its forces as the loads dialog would confirm them.
void MakeJointB(TTube& J)
{
    JointB(J);
    J.UpdateGeometry();
}

} // namespace

TEST_F(TVozuEndToEnd, StartsInENWhateverTheSettingsSayAndLeavesTheirCode)
{
    const std::string Settings = "[Calculate]\nCode=0\n";
    Start({}, Settings);
    EXPECT_NE(dynamic_cast<TTubeEC3*>(&Joint()), nullptr);
    EXPECT_EQ(Form->Session().Code(), CodeEC3);
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(9) + EnCaption);
    EXPECT_EQ(Form->Session().SaveFilter(), ui::LoadDialogStringUtf8(144) + " Vozu (*.tub)");
    // The default K joint with e0 leading.
    EXPECT_EQ(Joint().JointType, jtK);
    EXPECT_NEAR(Frame().BarsFrame->gNumEdit->GetValue(), 22.7208, 5e-5);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    // The code page edits the factors but offers no other code.
    Form->CodeItem->trigger();
    EXPECT_FALSE(CodeChoice);
    Stop();
    const std::string After = formtest::FileBytes(Root / "Vedo.ini");
    const size_t At = After.find("[Calculate]");
    ASSERT_NE(At, std::string::npos) << After;
    const size_t End = After.find("\n[", At + 1);
    EXPECT_EQ(After.substr(At, End == std::string::npos ? std::string::npos : End - At), "[Calculate]\nCode=0")
        << After;
}

TEST_F(TVozuEndToEnd, DefaultFileNamesByJointType)
{
    Start();
    const std::string P = ui::LoadDialogStringUtf8(123);
    Joint().JointType = jtT;
    EXPECT_EQ(Form->Session().DefaultFileName(), P + "T_R150x100x4__R90x50x5");
    Joint().JointType = jtK;
    Joint().Braces[1]->Name = "R60x40x3";
    EXPECT_EQ(Form->Session().DefaultFileName(), P + "K_R150x100x4__R90x50x5__R60x40x3");
    Joint().JointType = jtN;
    Joint().Braces[2]->Name = "R70x70x4";
    EXPECT_EQ(Form->Session().DefaultFileName(), P + "N_R150x100x4__R90x50x5__R70x70x4");
    Joint().JointType = jtY;
    EXPECT_EQ(Form->Session().DefaultFileName(), P + "Y_R150x100x4__R90x50x5");
    // A '/' in a section name does not make a folder.
    Joint().JointType = jtT;
    Joint().Chord->Name = "RO 168.3/8";
    EXPECT_EQ(Form->Session().DefaultFileName(), P + "T_RO 168.3-8__R70x70x4");
    Joint().JointType = jtKWithPost;
    EXPECT_EQ(Form->Session().DefaultFileName(), "");
}

TEST_F(TVozuEndToEnd, OpensTakeTheReportLanguageAndDeriveTheGeometry)
{
    Start();
    // An English report, gaps that disagree with e0 leading.
    Form->Session().Preferences().Language = 1;
    Joint().Gap = 99;
    Joint().Gap1 = Joint().Gap2 = 49.5;
    const fs::path Stale = SaveAs("stale.tub");
    ASSERT_TRUE(fs::exists(Stale)) << BoxTexts();
    Stop();
    for (const bool CommandLine : {false, true}) {
        SCOPED_TRACE(CommandLine ? "command line" : "menu");
        Start(CommandLine ? std::vector<std::string>{Stale.string()} : std::vector<std::string>{},
              "[Lang]\nWork=0\nNote=0\n");
        if (!CommandLine)
            Open(Stale);
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        EXPECT_EQ(Form->Session().CurrentFile(), Stale);
        ASSERT_TRUE(NoteStringsLib);
        EXPECT_NE(NoteStringsLib->Name().find("VedoStrEN"), std::string::npos) << NoteStringsLib->Name();
        EXPECT_EQ(ui::LoadDialogStringUtf8(208), "Pas"); // the interface stays Polish
        EXPECT_NEAR(Joint().Gap, 22.7208, 5e-5);
        EXPECT_NEAR(Frame().BarsFrame->gNumEdit->GetValue(), 22.7208, 5e-5);
        EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(9) + "  \"stale.tub\"" + EnCaption);
        Stop();
    }
}

TEST_F(TVozuEndToEnd, ANodeTheAnglesCannotFix)
{
    Start();
    Joint().Angles = {90, 90, 90};
    Joint().LeadParameter = lpGap;
    Joint().Eccentricity = 7;
    const fs::path File = SaveAs("square.tub");
    ASSERT_TRUE(fs::exists(File)) << BoxTexts();
    Stop();

    // The menu open refuses it with one message naming the file and why.
    Start();
    TConnection* Before = &Form->Session().Connection();
    const std::string Caption = Title();
    Open(File);
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(File.string()))) << BoxTexts();
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(ui::LoadDialogString(msgNodeUndetermined))) << BoxTexts();
    EXPECT_EQ(&Form->Session().Connection(), Before);
    EXPECT_EQ(Title(), Caption);
    Stop();
    Fake.Boxes.clear();

    // The command line opens it with one message and the stored values.
    Start({File.string()});
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_EQ(Fake.Boxes[0].Text, ui::LoadDialogString(msgNodeUndetermined));
    EXPECT_EQ(Form->Session().CurrentFile(), File);
    EXPECT_DOUBLE_EQ(Joint().Eccentricity, 7);
    EXPECT_EQ(Frame().e0NumEdit->text(), "7");
}

TEST_F(TVozuEndToEnd, PartialFactorGammaM5)
{
    Start();
    MakeJointB(Joint());
    Frame().ShowConnection();
    GammaM5Typed = "1.1";
    Form->CodeItem->trigger();
    ASSERT_TRUE(GammaM5Accepted) << BoxTexts();
    EXPECT_DOUBLE_EQ(Joint().GammaM5, 1.1);
    Form->CalculateBitBtn->click();
    ASSERT_EQ(ReportShown, 1) << BoxTexts();
    // 517.39 kN / 1.1 on the chord face.
    EXPECT_NEAR(Joint().Results->ChordFaceN[2].Value, 470.35e3, 10);
    // Zero is refused at the edit: nothing reaches the joint.
    GammaM5Typed = "0";
    Form->CodeItem->trigger();
    EXPECT_FALSE(GammaM5Accepted);
    EXPECT_DOUBLE_EQ(Joint().GammaM5, 1.1);
    EXPECT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
}

TEST_F(TVozuEndToEnd, CalculateCancelReportStatusAndRefusals)
{
    Start();
    {
        SCOPED_TRACE("cancel");
        const auto Before = Snapshot(Joint());
        CancelLoads = true;
        Form->CalculateBitBtn->click();
        EXPECT_EQ(LoadsShown, 1);
        EXPECT_EQ(Snapshot(Joint()), Before);
        CancelLoads = false;
    }
    {
        SCOPED_TRACE("the default joint lies outside the scope");
        Form->CalculateBitBtn->click();
        ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
        EXPECT_TRUE(Fake.Boxes[0].Text.contains("37.5")) << BoxTexts();
        EXPECT_FALSE(fs::exists(Root / "notes" / "Note.html"));
        EXPECT_EQ(StatusShown, 0);
        Form->GeometryBitBtn->click();
        EXPECT_GE(GeometryRows, 1) << BoxTexts();
        EXPECT_TRUE(GeometryText.contains(QString::fromUtf8("poza zakresem"))) << GeometryText.toStdString();
        Fake.Boxes.clear();
    }
    {
        SCOPED_TRACE("joint B: the report with its drawing");
        MakeJointB(Joint());
        Frame().ShowConnection();
        Form->CalculateBitBtn->click();
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        ASSERT_EQ(ReportShown, 1);
        const fs::path Drawing = Root / "notes" / "TubeDraw.bmp";
        ASSERT_TRUE(fs::exists(Drawing));
        EXPECT_GT(Note().indexOf("<img src=\"./TubeDraw.bmp\""), 0);
        EXPECT_EQ(QImage(QString::fromStdString(Drawing.string()), "BMP").size(), QSize(670, 400));
        Form->GeometryBitBtn->click();
        // No message: the dialog's own single "OK" row.
        EXPECT_EQ(GeometryText, "OK\n") << GeometryText.toStdString() << BoxTexts();
    }
    {
        SCOPED_TRACE("N3 -600 kN: the status dialog, whose Note button writes the report");
        fs::remove(Root / "notes" / "Note.html");
        N3Typed = "-600";
        NoteFromStatus = true;
        Form->CalculateBitBtn->click();
        EXPECT_EQ(StatusShown, 1) << BoxTexts();
        EXPECT_DOUBLE_EQ(Joint().TubeLoads().N3, -600e3);
        EXPECT_NEAR(Joint().Results->MaxRatio(), 1.16, 0.005);
        EXPECT_TRUE(fs::exists(Root / "notes" / "Note.html"));
        N3Typed.clear();
    }
    {
        SCOPED_TRACE("a channel chord: no check applies, one message");
        Fake.Boxes.clear();
        fs::remove(Root / "notes" / "Note.html");
        StatusShown = 0;
        NoteFromStatus = false;
        N3Typed = "-400";
        TProfile& Chord = *Joint().Chord;
        Chord.SetSeries(33); // a rolled channel
        ASSERT_EQ(Chord.Family, sfChannel);
        Chord.Name = "C200";
        Form->CalculateBitBtn->click();
        ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
        EXPECT_EQ(StatusShown, 0);
        EXPECT_FALSE(fs::exists(Root / "notes" / "Note.html"));
        N3Typed.clear();
        MakeJointB(Joint());
    }
    {
        SCOPED_TRACE("type 5: one message naming the type");
        Fake.Boxes.clear();
        Joint().JointType = jtKWithPost;
        Form->CalculateBitBtn->click();
        ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
        EXPECT_TRUE(Fake.Boxes[0].Text.contains("5")) << BoxTexts();
        EXPECT_EQ(StatusShown, 0);
    }
}

TEST_F(TVozuEndToEnd, WithoutTheDrawingSectionNoSheetIsWrittenButDStillCopiesIt)
{
    Start();
    MakeJointB(Joint());
    Frame().ShowConnection();
    Form->Session().Preferences().IsDraw = false;
    Form->CalculateBitBtn->click();
    ASSERT_EQ(ReportShown, 1) << BoxTexts();
    EXPECT_FALSE(fs::exists(Root / "notes" / "TubeDraw.bmp"));
    QApplication::setActiveWindow(Form.get());
    Form->CalculateBitBtn->setFocus();
    QApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    QWidget* Focused = QApplication::focusWidget();
    QTest::keyClick(Focused ? Focused : Form->CalculateBitBtn, 'd');
    EXPECT_TRUE(fs::exists(Root / "notes" / "TubeDraw.bmp")) << BoxTexts();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(670, 400));
}

TEST_F(TVozuEndToEnd, DamagedFilesAndAReadOnlyFolder)
{
    Start();
    const fs::path Project = SaveAs("joint.tub");
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts();
    const std::string Bytes = formtest::FileBytes(Project);
    Open(Project);
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Project), Bytes), "same");
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();

    const fs::path Cut = Root / "cut.tub";
    std::ofstream(Cut, std::ios::binary) << Bytes.substr(0, Bytes.size() / 2);
    TConnection* Before = &Form->Session().Connection();
    const std::string Caption = Title();
    Open(Cut);
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    const std::string Text = Fake.Boxes[0].Text.toStdString();
    EXPECT_NE(Text.find(Cut.string()), std::string::npos) << Text;
    EXPECT_NE(Text.find("Pozycja w pliku"), std::string::npos) << Text;
    EXPECT_EQ(&Form->Session().Connection(), Before);
    EXPECT_EQ(Title(), Caption);
    Fake.Boxes.clear();

    // A save into a folder that cannot be written: one message, the old file intact. The
    // super-user writes anywhere, so there the folder cannot be made read-only.
    if (::geteuid() == 0)
        return;
    const fs::path Locked = Root / "locked";
    fs::create_directories(Locked);
    const fs::path Old = Locked / "old.tub";
    fs::copy_file(Project, Old);
    fs::permissions(Locked, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    Open(Old);
    Joint().Eccentricity = 3;
    Form->SaveItem->trigger();
    fs::permissions(Locked, fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_EQ(formtest::FileBytes(Old), Bytes);
}

TEST_F(TVozuEndToEnd, HelpByTheFramesTabAndTheContentsPage)
{
    Start();
    Form->HelpBitBtn->click();
    Frame().MainTabControl->setCurrentIndex(1);
    Form->HelpBitBtn->click();
    Form->SpistresciItem->trigger();
    std::vector<int> Opened;
    for (const auto& Call : Fake.HelpCalls)
        Opened.push_back(Call.Context);
    EXPECT_EQ(Opened, std::vector<int>({871, 872, 9661}));
    for (const char* Language : {"en", "pl"}) {
        const fs::path Folder = fs::path(ProgramFolder()) / "help" / Language;
        const std::string Index = formtest::FileBytes(Folder / "contexts.tsv");
        for (const int Context : {871, 872, 9661}) {
            SCOPED_TRACE(std::string(Language) + " " + std::to_string(Context));
            const std::string Page = std::to_string(Context) + ".html";
            EXPECT_NE(Index.find("\n" + std::to_string(Context) + "\t" + Page + "\t"), std::string::npos);
            EXPECT_TRUE(fs::exists(Folder / Page));
        }
    }
}

// The opened projects show in every field, and leaving every field writes nothing: the saved
// bytes stay.
TEST_F(TVozuEndToEnd, TheFramesShowTheOpenedProjectAndTabbingWritesNothing)
{
    formtest::TSavedProjects Projects;
    Start();
    int Salt = 0;
    for (uint8_t Type : {jtK, jtN, jtX, jtT}) {
        TTubeEC3& J = Joint();
        const double S = ++Salt;
        J.JointType = Type;
        J.Angles = {40 + S, 50 + S, 90};
        J.Eccentricity = S;
        J.StiffenerThickness = {8 + S, 9 + S, 10 + S};
        J.StiffenerWeld = 3 + S;
        J.HorizontalReinforcement = Salt % 2 == 1;
        J.HorizontalPlate->SetPlateThickness(11 + S);
        J.CrossPlate->SetPlateLength(80 + S);
        J.Brace1Position = uint8_t(Salt % 2);
        J.UpdateGeometry();
        const fs::path File = SaveAs("tube" + std::to_string(Salt) + ".tub");
        ASSERT_TRUE(fs::exists(File)) << BoxTexts();
        Projects.push_back({CodeEC3, File});
    }
    vozu::TTubeFrame& F = Frame();
    formtest::TProjectDrive Drive;
    Drive.Open = [&](const fs::path& File) {
        Open(File);
        return Form->Session().CurrentFile();
    };
    Drive.Messages = [&] { return BoxTexts(); };
    Drive.Save = [&] { Form->SaveItem->trigger(); };
    Drive.Table = [&] { return TubeTable(F, Joint()); };
    formtest::DriveSavedProjects(F, Projects, CodeEC3, Drive);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

TEST_F(TVozuEndToEnd, TheSampleIsJointBAndResavesByteForByte)
{
    const fs::path Sample = fs::path(ProgramFolder()) / vozu::SampleFileName;
    ASSERT_TRUE(fs::exists(Sample)) << Sample;
    const fs::path Copy = SampleCopy();
    Start({Copy.string()});
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Joint().JointType, jtT);
    EXPECT_DOUBLE_EQ(Joint().Chord->Height, 200);
    EXPECT_DOUBLE_EQ(Joint().Braces[2]->FlangeWidth, 140);
    EXPECT_EQ(Joint().Chord->Material->GradeName, "S 355");
    EXPECT_EQ(Frame().ChordFrame->ChordSectionBitBtn->text(), "R200x150x8 S 355");
    TubeTable(Frame(), Joint()).Check(Frame(), "the sample");
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Copy), formtest::FileBytes(Sample)), "same");
}

// Start with the sample, calculate, save as, reopen and calculate again: the two reports are
// the same once the date is taken out.
TEST_F(TVozuEndToEnd, ReportSurvivesSaveAndReopen)
{
    Start({SampleCopy().string()});
    Form->CalculateBitBtn->click();
    ASSERT_EQ(ReportShown, 1) << BoxTexts();
    const std::string First = NoteWithoutDate();
    const fs::path Saved = SaveAs("again.tub");
    ASSERT_TRUE(fs::exists(Saved)) << BoxTexts();
    Open(Saved);
    Form->CalculateBitBtn->click();
    ASSERT_EQ(ReportShown, 2) << BoxTexts();
    EXPECT_EQ(NoteWithoutDate(), First);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

TEST_F(TVozuEndToEnd, TheCloseRequestAsksUnderTheProgramsName)
{
    Start();
    Fake.Answer = false;
    Form->close();
    ASSERT_EQ(Fake.Questions.size(), 1u);
    EXPECT_EQ(Fake.Questions[0].Caption, "Vozu");
    Fake.Answer = true;
    Form->close();
    EXPECT_TRUE(Form->Quitting());
}

// Writes the shipped sample through the program's own Save as. Delete the old sample first,
// then run by hand
//   vozu_app_tests --gtest_also_run_disabled_tests --gtest_filter=*WriteSample*
TEST_F(TVozuEndToEnd, DISABLED_WriteSample)
{
    Start();
    TTubeEC3& J = Joint();
    MakeJointB(J);
    J.Chord->Name = "R200x150x8";
    for (auto& Brace : J.Braces)
        Brace->Name = "R140x140x6";
    // The EN grade S 355 (f_y 355 up to 40 mm), not the class's default name.
    for (TProfile* P : {J.Chord.get(), J.Braces[0].get(), J.Braces[1].get(), J.Braces[2].get()})
        for (uint8_t Grade = FirstEnGrade; Grade < GradeCount; ++Grade) {
            P->Material->SetGrade(Grade);
            if (P->Material->GradeName == "S 355")
                break;
        }
    ASSERT_EQ(J.Chord->Material->GradeName, "S 355");
    J.UpdateGeometry();
    Frame().ShowConnection();
    NextFile = fs::path(VOZU_SAMPLES_DIR) / fs::path(vozu::SampleFileName).filename();
    const fs::path Sample = NextFile;
    Form->SaveAsItem->trigger();
    EXPECT_TRUE(fs::exists(Sample));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

// Strevan end to end: the shared main window with Strevan's record, frame, drawing and scene,
// under the offscreen platform with a temporary home, settings file and report folder. Every
// modal dialog runs through the recording services, whose script plays the user.
#include <QAction>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AboutForm.h"
#include "BeamToGirderFrame.h"
#include "QuorlinReadBack.h"
#include "StiffenerFrame.h"
#include "BeamToGirderColumn.h"
#include "BeamToGirderFrame.h"
#include "ConnectionFrame.h"
#include "DialogStrings.h"
#include "DrawColors.h"
#include "Global.h"
#include "GlobalsFixture.h"
#include "GirderScene.h"
#include "HtmlResultsForm.h"
#include "LoadsForm.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "NumEdit.h"
#include "OpenGLForm.h"
#include "PreferencesForm.h"
#include "QuorlinProfile.h"
#include "StatusForm.h"
#include "StrevanProfile.h"
#include "UiFixture.h"

namespace fs = std::filesystem;
using ui::LoadDialogStringUtf8;
using uitest::TUiFixture;

namespace {

QImage PictureImage(uint16_t Id)
{
    return ui::LoadBitmap(BitmapLib.get(), Id).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage LabelImage(const QLabel* Label)
{
    return Label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

class TStrevanEndToEnd : public uitest::THomeWindowFixture
{
protected:
    void SetUp() override
    {
        THomeWindowFixture::SetUp();
        Fake.ExecScript = [this](QDialog& Dialog) { return Play(Dialog); };
    }

    void Start(const std::vector<std::string>& Arguments, uint8_t Code)
    {
        std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=" << int(Code) << "\n";
        Form = strevan::NewMainForm(Options);
        ASSERT_EQ(Form->StartUp(Arguments), 0);
        Form->show();
    }
    void Restart(const std::vector<std::string>& Arguments, uint8_t Code)
    {
        Form->ShutDown();
        Form.reset();
        Start(Arguments, Code);
    }

    // The user at every modal dialog.
    int Play(QDialog& Dialog)
    {
        QApplication::setActiveWindow(&Dialog);
        if (auto* Loads = qobject_cast<ui::TBeamLoadsForm*>(&Dialog))
        {
            LoadsPictures = {LabelImage(Loads->Image2), LabelImage(Loads->LoadsImage)};
            return uitest::TypeLoads(*Loads, "1", "5");
        }
        if (qobject_cast<ui::TPreferencesForm*>(&Dialog))
        {
            DialogCaptions << Dialog.windowTitle();
            return int(QDialog::Rejected);
        }
        if (auto* About = qobject_cast<ui::TAboutForm*>(&Dialog))
        {
            AboutShown = {About->TittleLabel->text(), LabelImage(About->AboutImage)};
            return int(QDialog::Accepted);
        }
        if (auto* Status = qobject_cast<ui::TStatusForm*>(&Dialog))
        {
            Status->NoteBitBtn->click(); // the report is written from here as well
            return int(QDialog::Rejected);
        }
        if (auto* Results = qobject_cast<reportwindow::THtmlResultsForm*>(&Dialog))
        {
            ReportShown += Results->NoteLoaded() ? 1 : 0;
            return int(QDialog::Accepted);
        }
        if (auto* Files = qobject_cast<QFileDialog*>(&Dialog))
        {
            FileDialogs << Files->objectName();
            return uitest::ChooseFile(*Files, NextFile);
        }
        return int(QDialog::Rejected);
    }

    TBeamToGirderColumn& Joint() { return dynamic_cast<TBeamToGirderColumn&>(Form->Session().Connection()); }
    std::string Title() const { return Form->windowTitle().toStdString(); }
    // Calculates with 1 kN and 5 kN; the report shows, from the status dialog when a check fails.
    void CalculateAndReport()
    {
        const int Before = ReportShown;
        Form->CalculateBitBtn->click();
        ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        ASSERT_EQ(ReportShown, Before + 1);
    }

    std::pair<QImage, QImage> LoadsPictures; // design, characteristic
    std::pair<QString, QImage> AboutShown; // title, picture
    int ReportShown = 0;
    QStringList FileDialogs;
    QStringList DialogCaptions; // of the settings dialogs
    fs::path NextFile;
};

} // namespace

TEST_F(TStrevanEndToEnd, WindowCalculatesReportsAndSavesSrnByteForByte)
{
    Start({}, CodePN90);
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Title(), LoadDialogStringUtf8(3) + "  PN-90/B-03200");
    // The constructor's start state stays: the girder web and the notch 20/0/70.
    EXPECT_EQ(Joint().SupportPosition, spGirderWeb);
    EXPECT_EQ(Joint().Notch->TopDepth, 20.0);
    EXPECT_EQ(Joint().Notch->BottomDepth, 0.0);
    EXPECT_EQ(Joint().Notch->CutLength, 70.0);

    // Strevan's sizes: the client, the frame on top and the buttons under it, inside the client.
    EXPECT_EQ(Form->Client->size(), QSize(925, 576));
    ASSERT_NE(Form->Frame(), nullptr);
    EXPECT_EQ(Form->Frame()->objectName(), "BeamToGirderFrame");
    EXPECT_EQ(Form->Frame()->geometry(), QRect(0, 0, 920, 527));
    EXPECT_EQ(Form->findChild<QPushButton*>("VerifGeometryBitBtn"), Form->GeometryBitBtn);
    for (QPushButton* Button : {Form->CalculateBitBtn, Form->CancelBitBtn, Form->HelpBitBtn})
    {
        EXPECT_GE(Button->y(), 527) << Button->objectName().toStdString();
        EXPECT_LE(Button->geometry().right(), 924) << Button->objectName().toStdString();
        EXPECT_LE(Button->geometry().bottom(), 575) << Button->objectName().toStdString();
    }

    // Calculate: the girder's loads pictures of PN-90, the report with Strevan's title table
    // and its own drawing.
    CalculateAndReport();
    ASSERT_FALSE(PictureImage(571).isNull());
    EXPECT_EQ(LoadsPictures.first, PictureImage(571));
    EXPECT_EQ(LoadsPictures.second, PictureImage(572));
    const QString Page = Note();
    const qsizetype Program = Page.indexOf("<td align=center>Strevan v. 0.9.9.28</td>");
    EXPECT_GT(Program, 0);
    EXPECT_GT(Page.indexOf(QString::fromStdString(LoadNoteString(1))), 0); // the title of kind 1
    EXPECT_GT(Page.indexOf("<img src=\"./StrevanDraw.bmp\"", Program), Program);
    const QImage Drawing(QString::fromStdString((Root / "notes" / "StrevanDraw.bmp").string()), "BMP");
    EXPECT_EQ(Drawing.size(), QSize(670, 400));

    // Save (the dialog proposes the joint's name), Open, Save again to the same bytes.
    EXPECT_TRUE(Form->Session().DefaultFileName().ends_with("_" + LoadDialogStringUtf8(59)));
    const fs::path Project = Root / "joint.srn";
    NextFile = Project;
    Form->SaveItem->trigger();
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts();
    const std::string First = formtest::FileBytes(Project);
    EXPECT_EQ(Title(), LoadDialogStringUtf8(3) + "  \"joint.srn\"  PN-90/B-03200"); // the code stays named
    NextFile = Project;
    Form->OpenItem->trigger();
    Form->SaveItem->trigger(); // to the current file, without a dialog
    EXPECT_EQ(FileDialogs, QStringList({"SaveDialog", "OpenDialog"}));
    EXPECT_EQ(formtest::FileBytes(Project), First);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();

    // About: Strevan's title and picture.
    Form->AboutItem->trigger();
    EXPECT_EQ(AboutShown.first, ui::LoadDialogString(194));
    ASSERT_FALSE(PictureImage(435).isNull());
    EXPECT_EQ(AboutShown.second, PictureImage(435));

    // The report and languages dialogs are captioned by their menu items.
    Form->NoteItem->trigger();
    Form->LanguagesItem->trigger();
    EXPECT_EQ(DialogCaptions, QStringList({ui::LoadDialogString(34), ui::LoadDialogString(120)}));

    // English: the geometry button and the whole menu follow the strings.
    EXPECT_EQ(Form->LicenseItem->text(), "Licencja");
    ASSERT_TRUE(Form->Session().SetLanguage(1));
    EXPECT_EQ(Form->GeometryBitBtn->text(), ui::LoadDialogString(19));
    EXPECT_EQ(Form->AboutItem->text(), ui::LoadDialogString(36));
    EXPECT_EQ(Form->LicenseItem->text(), "Licence");
    EXPECT_EQ(Title(), LoadDialogStringUtf8(3) + "  \"joint.srn\"  PN-90/B-03200"); // English string 3

    Fake.Answer = true;
    EXPECT_TRUE(Form->AskToQuit());
    ASSERT_EQ(Fake.Questions.size(), 1u);
    EXPECT_EQ(Fake.Questions[0].Caption, "Strevan");
}

TEST_F(TStrevanEndToEnd, CommandLineProjectUnderEC3AndTheElementTable)
{
    // A girder-stiffener joint saved under EN 1993-1-8, then given on the command line.
    Start({}, CodeEC3);
    Joint().ConnectionType = 2;
    Form->Frame()->ShowConnection();
    const fs::path Project = Root / "x.srn";
    NextFile = Project;
    Form->SaveAsItem->trigger();
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts();
    Restart({Project.string()}, CodeEC3);
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Joint().ConnectionType, 2);
    EXPECT_EQ(Title(), LoadDialogStringUtf8(3) + "  \"x.srn\"  EN 1993-1-8:2006");

    // The element chooses the help page and ends the default file name; a Quorlin element has
    // neither here (the contents page, no element text).
    struct TCase
    {
        uint8_t Type;
        int Context;
        int ElementString; // 0: none
    };
    const TCase Cases[] = {{0, 602, 58}, {1, 601, 59}, {2, 603, 60}, {10, 600, 0}, {11, 600, 0}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Type));
        Joint().ConnectionType = Case.Type;
        Fake.HelpCalls.clear();
        Form->HelpBitBtn->click();
        ASSERT_EQ(Fake.HelpCalls.size(), 1u);
        EXPECT_EQ(Fake.HelpCalls[0].Context, Case.Context);
        const std::string Name = Form->Session().DefaultFileName();
        EXPECT_TRUE(Name.ends_with("_" + (Case.ElementString ? LoadDialogStringUtf8(Case.ElementString) : ""))) << Name;
    }
    Fake.HelpCalls.clear();
    Form->SpistresciItem->trigger();
    ASSERT_EQ(Fake.HelpCalls.size(), 1u);
    EXPECT_EQ(Fake.HelpCalls[0].Context, 600); // the contents
    // The EN loads pictures.
    Joint().ConnectionType = 0;
    CalculateAndReport();
    EXPECT_EQ(LoadsPictures.first, PictureImage(573));
    EXPECT_EQ(LoadsPictures.second, PictureImage(574));
}

TEST_F(TStrevanEndToEnd, QuorlinProjectReportsWithStrevansDrawingAndGetsTheGirderScene)
{
    // Quorlin's sample: an EN 1993-1-8 fin plate on a column flange (kind 3).
    const fs::path Sample = fs::path(ProgramFolder()) / quorlin::SampleFileName;
    ASSERT_TRUE(fs::exists(Sample)) << Sample;
    const fs::path Copy = Root / "column.qrn";
    fs::copy_file(Sample, Copy);
    Start({Copy.string()}, CodeEC3);
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    ASSERT_EQ(Joint().SupportPosition, spColumnFlange);

    CalculateAndReport();
    const QString Page = Note();
    EXPECT_GT(Page.indexOf("<img src=\"./StrevanDraw.bmp\""), 0);
    EXPECT_LT(Page.indexOf("QuorlinDraw.bmp"), 0);
    EXPECT_TRUE(fs::exists(Root / "notes" / "StrevanDraw.bmp"));

    // The 3D view takes the girder scene whatever the kind: the same elements as the scene
    // builder gives this joint.
    const ui::TWindowParts Parts = strevan::StrevanWindowParts();
    ASSERT_TRUE(Parts.BuildModel);
    ui::glview::TOpenGLForm Built, Direct;
    Built.SetColors(Form->Session().Colors3D());
    Direct.SetColors(Form->Session().Colors3D());
    Parts.BuildModel(Built, Joint());
    strevan::BuildGirderModel(Direct, Joint());
    EXPECT_GT(Built.ElementCount(), 0u);
    EXPECT_EQ(Built.ElementCount(), Direct.ElementCount());
}

namespace {

// Every edit and list of Strevan's main frame with the model value it shows.
formtest::TReadBack StrevanTable(strevan::TBeamToGirderFrame& F, const TBeamToGirderColumn& C)
{
    formtest::TReadBack Table;
    Table.ComboIndex(F.CategoryComboBox, "category", C.Category % 3);
    Table.Edit(F.LevelNumEdit, "r", C.BeamLevel);
    Table.Edit(F.SpaceNumEdit, "s", C.Gap);
    Table.Edit(F.LengthCutBeamNumEdit, "notch.l", C.Notch->GetCutLength());
    Table.Edit(F.HeightCutBeamUpNumEdit, "notch.c1", C.Notch->GetTopCut());
    Table.Edit(F.HeightCutBeamDownNumEdit, "notch.c2", C.Notch->GetBottomCut());
    strevan::TToStiffFrame& S = *F.ToStiffFrame;
    Table.Edit(S.StiffLengthNumEdit, "stiffener.l_s", C.Stiffener->Length);
    Table.Edit(S.StiffThickNumEdit, "stiffener.t_s", C.Stiffener->Thickness);
    Table.Edit(S.h1NumEdit, "stiffener.h1", C.Stiffener->Snip1);
    Table.Edit(S.h2NumEdit, "stiffener.h2", C.Stiffener->Snip2);
    Table.Edit(S.dNumEdit, "stiffener.d", C.Stiffener->Snip3);
    Table.Edit(S.CutEdgeNumEdit, "stiffener.c_s", C.Stiffener->Snip4);
    Table.Material(*S.MaterialUserFrame, "stiffener", *C.Stiffener->Material);
    Table.Bolts(*S.BoltsWeldsFrame, "stiffener bolts", *C.StiffenerBolts, *C.StiffenerWeld);
    formtest::FinPlate(Table, *F.ToPlateFrame, C);
    formtest::Angles(Table, *F.ToAnglesFrame, C);
    return Table;
}

} // namespace

// Strevan shows the opened project in every field of every page as well -- a saved project of
// each connecting element under each code -- and leaving every field writes nothing.
TEST_F(TStrevanEndToEnd, EveryPageShowsTheOpenedProjectAndTabbingWritesNothing)
{
    std::vector<std::pair<uint8_t, fs::path>> Projects;
    int Salt = 0;
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        Start({}, Code);
        for (uint8_t Type : {0, 1, 2})
        {
            TBeamToGirderColumn& C = Joint();
            const double S = ++Salt;
            C.ConnectionType = Type;
            C.Category = uint8_t(Salt % 3);
            C.BeamLevel = -12.5 - S; // the beam may lie above the girder top
            C.Gap = 14.5 + S;
            C.Notch->TopDepth = 27 + S;
            C.Notch->BottomDepth = 16 + S;
            C.Notch->CutLength = 88 + S;
            C.Stiffener->Length = 93 + S;
            C.Stiffener->Thickness = 11 + S;
            C.Stiffener->SetSnip1(7 + S);
            C.Stiffener->SetSnip2(6 + S);
            C.Stiffener->SetSnip3(5.5 + S);
            C.Stiffener->SetSnip4(21 + S);
            C.Plate->SetPlateHeight(145 + S);
            C.Plate->SetPlateThickness(9 + S);
            C.PlateOffset = 52.5 + S;
            C.PlateSupportWeld->Throat = 5.5;
            C.AngleLength = 175 + S;
            C.AngleOffset = 33.5 + S;
            int Group = 0;
            for (TBoltsGroup* Bolts : {C.PlateBolts.get(), C.AngleSupportBolts.get(), C.AngleBeamBolts.get(),
                                       C.StiffenerBolts.get()})
            {
                ++Group;
                Bolts->SetRows(uint16_t(2 + Group % 3));
                Bolts->EndDistance = 39.5 + Group;
                Bolts->EdgeDistance = 36 + Group;
                Bolts->RowSpacing = 64.75 + Group;
                Bolts->IsEqualSpacingV = Group % 2 == 1;
                Bolts->Bolt->SetDiameter(Group % 2 ? 20 : 16);
            }
            C.StiffenerWeld->Throat = 4.5 + S;
            C.PlateBeamWeld->Throat = 3.5 + S;
            for (TSteelMaterial* Material : C.Materials())
                if (auto* PN90 = dynamic_cast<TSteelMaterialPN90*>(Material))
                    PN90->GetRe(); // the yield point of the strength band, as a shown grade has it
            C.UpdateGeometry();
            const fs::path File = Root / ("girder" + std::to_string(Salt) + ".srn");
            NextFile = File;
            Form->SaveAsItem->trigger();
            ASSERT_TRUE(fs::exists(File)) << BoxTexts();
            Projects.push_back({Code, File});
        }
        Form->ShutDown();
        Form.reset();
    }

    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        SCOPED_TRACE(Code == CodePN90 ? "PN-90" : "EN 1993-1-8");
        Start({}, Code);
        auto* Frame = dynamic_cast<strevan::TBeamToGirderFrame*>(Form->Frame());
        ASSERT_NE(Frame, nullptr);
        StrevanTable(*Frame, Joint()).Check(*Frame, "the new project");
        formtest::TProjectDrive Drive;
        Drive.Open = [&](const fs::path& File) {
            NextFile = File;
            Form->OpenItem->trigger();
            return Form->Session().CurrentFile();
        };
        Drive.Messages = [&] { return std::string(BoxTexts()); };
        Drive.Save = [&] { Form->SaveItem->trigger(); };
        Drive.Table = [&] { return StrevanTable(*Frame, Joint()); };
        Drive.After = [&, Code] { EXPECT_EQ(Frame->ToStiffFrame->BoltsWeldsFrame->Code, Code); };
        formtest::DriveSavedProjects(*Frame, Projects, Code, Drive);
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        Form->ShutDown();
        Form.reset();
    }
}

TEST_F(TStrevanEndToEnd, ATypedEditMarksTheCaptionUntilSavedAndTheCodeStaysNamed)
{
    Start({}, CodeEC3);
    const std::string Fresh = LoadDialogStringUtf8(3) + "  EN 1993-1-8:2006";
    EXPECT_EQ(Title(), Fresh);
    QApplication::setActiveWindow(Form.get());
    auto* Frame = dynamic_cast<strevan::TBeamToGirderFrame*>(Form->Frame());
    ASSERT_NE(Frame, nullptr);
    Frame->SpaceNumEdit->setFocus();
    Frame->SpaceNumEdit->selectAll();
    QTest::keyClicks(Frame->SpaceNumEdit, "25");
    QTest::keyClick(Frame->SpaceNumEdit, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(Joint().Gap, 25.0);
    EXPECT_EQ(Title(), Fresh + " *");

    // Quitting asks to save; Cancel keeps the window and the edit.
    Fake.SaveAnswer = ui::Services::SaveChoice::Cancel;
    EXPECT_FALSE(Form->AskToQuit());
    ASSERT_EQ(Fake.SaveQuestions.size(), 1u);
    EXPECT_EQ(Fake.SaveQuestions[0].Caption, "Strevan");
    EXPECT_TRUE(Fake.Questions.empty());
    EXPECT_EQ(Joint().Gap, 25.0);

    const fs::path Project = Root / "g.srn";
    NextFile = Project;
    Form->SaveItem->trigger();
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts();
    EXPECT_EQ(Title(), LoadDialogStringUtf8(3) + "  \"g.srn\"  EN 1993-1-8:2006");
    // Saved: the closing question of an unchanged project again.
    Fake.Answer = false;
    EXPECT_FALSE(Form->AskToQuit());
    EXPECT_EQ(Fake.Questions.size(), 1u);
    EXPECT_EQ(Fake.SaveQuestions.size(), 1u);
}

// Lumavet end to end: the shared main window with Lumavet's profile, frame, drawing sheet,
// scene and shear-loads dialog, under the offscreen platform with a temporary home, settings
// file and report folder. Every modal dialog runs through the recording services, whose
// script plays the user.
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "AboutForm.h"
#include "BeamPlateWindowFixture.h"
#include "BoltsGroup.h"
#include "DialogStrings.h"
#include "DiameterClassBoltFrame.h"
#include "FormReadBack.h"
#include "Global.h"
#include "HtmlResultsForm.h"
#include "ImportFrame.h"
#include "IndexLabel.h"
#include "LumavetColumn.h"
#include "LumavetColumnFrame.h"
#include "LumavetPages.h"
#include "LumavetProfile.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "NotePreferences.h"
#include "NumEdit.h"
#include "ColumnFrames.h"
#include "ResourceLibrary.h"
#include "ShearLoadsForm.h"
#include "StatusForm.h"
#include "SteelMaterial.h"
#include "ViewForm.h"

namespace fs = std::filesystem;

namespace {

using beamplatetest::TPictures;

class TLumavetEndToEnd : public beamplatetest::TBeamPlateWindowFixture
{
protected:
    void SetUp() override
    {
        TBeamPlateWindowFixture::SetUp();
        Build = lumavet::GirderBuild();
    }
    std::filesystem::path CopyOfSample() { return TBeamPlateWindowFixture::CopyOfSample(lumavet::SampleFileName); }
};

const std::string EnCaption = "  EN 1993-1-8:2006";
const std::string PnCaption = "  PN-90/B-03200";

// Every edit and list of the frame with the model value it shows.
formtest::TReadBack LumavetTable(lumavet::TLumavetColumnFrame& F, const TLumavetColumn& C)
{
    formtest::TReadBack T;
    T.ComboIndex(F.CategoryComboBox, "category", C.Category);
    T.Edit(F.LevelNumEdit, "level", C.Level);
    T.Edit(F.LengthCutBeamNumEdit, "notch length", C.CutBeam->CutLength);
    T.Edit(F.HeightCutBeamUpNumEdit, "notch c1", C.CutBeam->TopDepth);
    T.Edit(F.HeightCutBeamDownNumEdit, "notch c2", C.CutBeam->BottomDepth);
    T.Plate(*F.PlateFrame, "plate", *C.Plate);
    T.Edit(F.PlateFrame->epUpNumEdit, "ep1", C.Ep1);
    T.Edit(F.PlateFrame->epLowNumEdit, "ep2", C.Ep2);
    lumavet::TBoltsFrame& B = *F.BoltsFrame;
    const TBoltsGroup& G = *C.Bolts;
    T.Edit(B.wNumEdit, "rows", G.Rows);
    T.Edit(B.w1NumEdit, "p2", G.ColumnSpacing);
    T.Edit(B.a1NumEdit, "e1", G.EndDistance);
    T.Edit(B.aNumEdit, "p1", G.RowSpacing);
    const TBolt& Bolt = *G.Bolt;
    ui::TDiameterClassBoltFrame& D = *B.DiameterClassBoltFrame;
    const int Standard = ui::BoltStandardItem(Bolt.ClassIndex);
    T.ComboIndex(D.TypeBoltsComboBox, "bolt standard", Standard);
    T.Combo(D.BoltsClassComboBox, "bolt class", QString::fromStdString(Bolt.Name));
    T.Combo(D.DiameterComboBox, "bolt d", QString::fromStdString(FloatToStr(Bolt.Diameter)));
    T.ComboIndex(D.ShearPartComboBox, "shear plane", Bolt.ShearPart);
    T.Edit(F.WeldsFrame->awNumEdit, "a_w", C.ShearWelds->Aw);
    T.Edit(F.WeldsFrame->afNumEdit, "a_f", C.ShearWelds->Af);
    return T;
}

} // namespace

// The start: the caption, the filters, the girder web and the proposed file name; the import
// frame sits in the window; Work = 1 gives English captions and is written back at exit.
TEST_F(TLumavetEndToEnd, StartUpNamesTheProgramAndTheWorkLanguageSurvivesTheExit)
{
    Start(CodePN90);
    EXPECT_NE(dynamic_cast<TLumavetColumnPN90*>(&Column()), nullptr);
    EXPECT_EQ(Column().SupportPosition, ctGirderWeb);
    EXPECT_FALSE(Frame().ColumnLayout());
    EXPECT_EQ(Title(), "Połączenie belka-blacha-podciąg" + PnCaption);
    EXPECT_EQ(Form->Session().SaveFilter(), ui::LoadDialogStringUtf8(144) + " Lumavet (*.lmv)");
    EXPECT_EQ(Form->Session().OpenFilter(), Form->Session().SaveFilter());
    EXPECT_EQ(Form->Session().DefaultFileName(), "IPE270+IPEo200");
    EXPECT_EQ(Form->VersionStaticText->text(), " v. 0.9.9.3");
    // The frame was made before the strings were loaded: its captions come with the language.
    EXPECT_EQ(Frame().BeamLabel->text().toStdString(), "Belka");
    EXPECT_EQ(Frame().MainTabControl->tabText(2).toStdString(), "Spoiny");
    EXPECT_EQ(Frame().BoltsFrame->RowsLabel->text().toStdString(), ui::LoadDialogStringUtf8(23));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    Stop();

    Start({}, "[Calculate]\nCode=1\n[Lang]\nWork=1\n");
    EXPECT_NE(dynamic_cast<TLumavetColumnEC3*>(&Column()), nullptr);
    EXPECT_EQ(Title(), "Beam-plate-girder connection" + EnCaption);
    EXPECT_EQ(Form->CalculateBitBtn->text().toStdString(), ui::LoadDialogStringUtf8(18));
    EXPECT_EQ(Frame().BeamLabel->text().toStdString(), "Beam");
    EXPECT_EQ(Frame().MainTabControl->tabText(1).toStdString(), "Bolts");
    EXPECT_EQ(Frame().PlateFrame->TittleLabel->text().toStdString(), "Parameters [mm]");
    Stop();
    std::ifstream In(Root / "Vedo.ini");
    const std::string Ini{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    EXPECT_NE(Ini.find("Work=1"), std::string::npos) << Ini;
    EXPECT_NE(Ini.find("Code=1"), std::string::npos) << Ini;

    // Out-of-range settings take 0.
    Start({}, "[Calculate]\nCode=7\n[Lang]\nWork=3\n");
    EXPECT_NE(dynamic_cast<TLumavetColumnPN90*>(&Column()), nullptr);
    EXPECT_EQ(Title(), "Połączenie belka-blacha-podciąg" + PnCaption);
}

// The loads dialog shows N and V, takes V_d in kN into the connection in N, and its pictures
// follow the code and the connection type.
TEST_F(TLumavetEndToEnd, TheShearLoadsDialogCarriesVAndItsPicturesFollowCodeAndType)
{
    struct TCase
    {
        uint8_t Code;
        uint8_t Type;
        TPictures Pictures; // design, characteristic
        const char* Index;
    };
    const TCase Cases[] = {
        {CodePN90, ctGirderWeb, {1771, 1772}, "d"},   {CodeEC3, ctGirderWeb, {1773, 1774}, "Ed"},
        {CodePN90, ctColumnFlange, {1793, 1794}, "d"}, {CodeEC3, ctColumnFlange, {1795, 1796}, "Ed"},
        {CodePN90, ctColumnWeb, {1797, 1798}, "d"},    {CodeEC3, ctColumnWeb, {1799, 1800}, "Ed"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Code) * 100 + Case.Type);
        Start(Case.Code);
        Column().SupportPosition = Case.Type;
        Loads().Nd = 12000;
        Loads().Vd = 34000;
        LoadsSeen.clear();
        CancelLoads = true;
        Form->CalculateBitBtn->click();
        ASSERT_EQ(LoadsSeen.size(), 1u) << BoxTexts();
        EXPECT_EQ(TPictures(LoadsSeen[0].Design, LoadsSeen[0].Characteristic), Case.Pictures);
        EXPECT_TRUE(LoadsSeen[0].Index.startsWith(QString("V{") + Case.Index + "}"))
            << LoadsSeen[0].Index.toStdString();
        EXPECT_EQ(LoadsSeen[0].Nd.toStdString(), "12");
        EXPECT_EQ(LoadsSeen[0].Vd.toStdString(), "34");
        EXPECT_EQ(Loads().Vd, 34000.0); // cancelled: nothing taken
        EXPECT_EQ(OtherLoadsDialogs, 0);
        Stop();
    }

    Start(CodeEC3);
    CancelLoads = false;
    VdTyped = "80";
    Form->CalculateBitBtn->click();
    EXPECT_EQ(Loads().Vd, 80000.0) << BoxTexts();
}

// The design-code page: the EN object made by the switch carries the page's factors; a switch
// that fails keeps the old object, its code and the caption, with one message.
TEST_F(TLumavetEndToEnd, CodeSwitchCarriesThePagesFactorsAndAFailedOneKeepsTheConnection)
{
    Start(CodePN90);
    Column().Level = 35;
    Column().ShearWelds->FlangeWelds = true;
    ASSERT_TRUE(Form->Session().ApplyCodeDialog(CodeEC3, TPartialFactors{1.25, 1.0, 1.0, 1.3, 1.3, 1.2, 1.0}))
        << BoxTexts();
    auto* EC3 = dynamic_cast<TLumavetColumnEC3*>(&Column());
    ASSERT_NE(EC3, nullptr);
    EXPECT_EQ(std::vector<double>({EC3->GammaM0, EC3->GammaM1, EC3->GammaM2, EC3->GammaM3, EC3->GammaM3ser}),
              std::vector<double>({1.0, 1.0, 1.3, 1.3, 1.2}));
    EXPECT_EQ(EC3->Level, 35.0);
    EXPECT_TRUE(EC3->ShearWelds->FlangeWelds);
    EXPECT_EQ(Form->Frame()->Connection, EC3);
    EXPECT_EQ(Title().rfind("Połączenie belka-blacha-podciąg" + EnCaption, 0), 0u) << Title();
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    Stop();

    StartWithFailingSwitch();
    ExpectTheFailedSwitchKeepsTheConnection();
}

// Save, open and save again give the same bytes; a cut file, a type byte of another program
// and an EN file with the English report language cut short change nothing, the report
// language included; the good one brings its language.
TEST_F(TLumavetEndToEnd, ProjectFilesRoundTripAndADamagedOneChangesNothing)
{
    Start(CodeEC3);
    Column().Level = 41;
    NotePreferences->Language = 1;
    const fs::path Project = SaveAs("beam.lmv");
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts();
    EXPECT_EQ(ProposedNames.value(0).toStdString().find("IPE270+IPEo200") != std::string::npos, true)
        << ProposedNames.value(0).toStdString();
    const std::string Bytes = formtest::FileBytes(Project);
    // A second Save writes to the same file without a dialog.
    ProposedNames.clear();
    Form->SaveItem->trigger();
    EXPECT_TRUE(ProposedNames.isEmpty());
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Project), Bytes), "same");
    Stop();

    Start(CodePN90);
    ASSERT_EQ(NotePreferences->Language, 0);
    ASSERT_EQ(NoteStringsLib->Name().rfind("VedoStrPL", 0), 0u);
    const fs::path Cut = Root / "cut.lmv";
    std::ofstream(Cut, std::ios::binary) << Bytes.substr(0, Bytes.size() - 9);
    TConnection* Before = &Form->Session().Connection();
    const std::string Caption = Title();
    NextFile = Cut;
    Form->OpenItem->trigger();
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    const std::string Text = Fake.Boxes[0].Text.toStdString();
    EXPECT_NE(Text.find(Cut.string()), std::string::npos) << Text;
    EXPECT_NE(Text.find("Pozycja w pliku"), std::string::npos) << Text;
    EXPECT_EQ(&Form->Session().Connection(), Before);
    EXPECT_EQ(Title(), Caption);
    EXPECT_EQ(NotePreferences->Language, 0);
    EXPECT_EQ(NoteStringsLib->Name().rfind("VedoStrPL", 0), 0u);
    Fake.Boxes.clear();

    // The good EN file: opened under PN-90 (carried over) and its report language taken.
    NextFile = Project;
    Form->OpenItem->trigger();
    EXPECT_EQ(Column().Level, 41.0);
    EXPECT_EQ(NotePreferences->Language, 1);
    EXPECT_EQ(NoteStringsLib->Name().rfind("VedoStrEN", 0), 0u);
    EXPECT_NE(Title().find("\"beam.lmv\""), std::string::npos) << Title();
}

// A type byte outside 16-18 is refused naming the file; nothing changes.
TEST_F(TLumavetEndToEnd, AProjectOfAnotherConnectionTypeIsRefused)
{
    Start(CodePN90);
    const fs::path Good = SaveAs("good.lmv");
    ASSERT_TRUE(fs::exists(Good)) << BoxTexts();
    Column().SupportPosition = 3;
    const fs::path Other = SaveAs("other.lmv");
    ASSERT_TRUE(fs::exists(Other)) << BoxTexts();
    Stop();
    Start(CodePN90);
    ExpectTheOpenRefused(Other);
    EXPECT_EQ(Column().SupportPosition, ctGirderWeb);
}

// The opened project shows in every field under each code, and leaving every field writes
// nothing: the saved bytes stay.
TEST_F(TLumavetEndToEnd, TheFrameShowsTheOpenedProjectAndTabbingWritesNothing)
{
    formtest::TSavedProjects Projects;
    int Salt = 0;
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        Start(Code);
        for (int Variant = 0; Variant < 2; ++Variant)
        {
            TLumavetColumn& C = Column();
            const double S = ++Salt;
            C.Category = uint8_t(Salt % 2);
            C.Level = 10 + S;
            C.Ep1 = 25 + S;
            C.Ep2 = 27 + S;
            C.CutBeam->CutLength = 80 + S;
            C.CutBeam->TopDepth = 22 + S;
            C.CutBeam->BottomDepth = Variant;
            C.Plate->SetPlateLength(151 + S);
            C.Plate->SetPlateThickness(9 + S);
            C.Bolts->SetRows(uint16_t(2 + Salt % 3));
            C.Bolts->IsEqualSpacingV = Variant == 0;
            C.Bolts->RowSpacing = 61.5 + S;
            C.Bolts->EndDistance = 36 + S;
            C.Bolts->ColumnSpacing = 71 + S;
            C.ShearWelds->Aw = 4 + Variant;
            C.ShearWelds->Af = 5 + Variant;
            C.ShearWelds->FlangeWelds = Variant == 1;
            C.UpdateGeometry();
            const fs::path File = SaveAs("plate" + std::to_string(Salt) + ".lmv");
            ASSERT_TRUE(fs::exists(File)) << BoxTexts();
            Projects.push_back({Code, File});
        }
        Stop();
    }
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        SCOPED_TRACE(Code == CodePN90 ? "PN-90" : "EN 1993-1-8");
        Start(Code);
        lumavet::TLumavetColumnFrame& F = Frame();
        LumavetTable(F, Column()).Check(F, "the new project");
        formtest::DriveSavedProjects(F, Projects, Code, MenuDrive(NextFile, [&] { return LumavetTable(F, Column()); }));
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        Stop();
    }
}

// The sample: an EN 1993-1-8 beam on a UPN girder with flange welds. Start with it, enter
// V_d 80 kN, calculate: the report names every chapter and links the drawing; Save, Open and
// Save give the sample's bytes.
TEST_F(TLumavetEndToEnd, TheSampleCalculatesIntoAFullReportAndResavesByteForByte)
{
    const fs::path Sample = fs::path(ProgramFolder()) / lumavet::SampleFileName;
    ASSERT_TRUE(fs::exists(Sample)) << Sample;
    const fs::path Copy = CopyOfSample();
    Start(CodeEC3, {Copy.string()});
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_NE(dynamic_cast<TLumavetColumnEC3*>(&Column()), nullptr);
    EXPECT_EQ(Column().MainProfile->Family, sfChannel);
    EXPECT_TRUE(Column().ShearWelds->FlangeWelds);
    EXPECT_EQ(Column().BeamProfile->Material->GradeName, "S 235");
    EXPECT_EQ(Title(), "Połączenie belka-blacha-podciąg  \"sample.lmv\"" + EnCaption);
    // The tabled stress area of its M16 bolts is stored with them, as the bolt page and the
    // calculation take it: calculating changes no stored byte but the confirmed loads.
    EXPECT_EQ(Column().Bolts->Bolt->AreaS, 157);

    VdTyped = "80";
    Form->CalculateBitBtn->click();
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Loads().Vd, 80000.0);
    EXPECT_EQ(StatusShown, 0);
    ASSERT_EQ(ReportShown, 1);
    const QString Page = Note();
    EXPECT_GT(Page.indexOf("<img src=\"./LumavetDraw.bmp\""), 0);
    for (const char* Chapter : {"EN 1993-1-8:2006", "Lumavet v. 0.9.9.3"})
        EXPECT_TRUE(Page.contains(Chapter)) << Chapter;
    for (const uint16_t Id : {uint16_t(27), uint16_t(320)})
        EXPECT_TRUE(Page.contains(QString::fromStdString(NoteStringsLib->String(Id).value_or("?")))) << Id;
    EXPECT_EQ(QImage(QString::fromStdString((Root / "notes" / "LumavetDraw.bmp").string()), "BMP").size(),
              QSize(670, 400));

    // The confirmed V belongs to the project: saved, reopened and saved again unchanged.
    Form->SaveItem->trigger();
    const std::string Saved = formtest::FileBytes(Copy);
    NextFile = Copy;
    Form->OpenItem->trigger();
    EXPECT_EQ(Loads().Vd, 80000.0);
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Copy), Saved), "same");
    Stop();

    // The sample untouched opens and saves its own bytes.
    const fs::path Again = CopyOfSample();
    Start(CodeEC3, {Again.string()});
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Again), formtest::FileBytes(Sample)), "same");
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

// The column build's type opened here: its pictures, its drawing "ZintoraDraw.bmp" and the
// report's link to it, and its About box; the girder model in 3D is built for every type.
TEST_F(TLumavetEndToEnd, AColumnTypeProjectTakesTheColumnBuildsPicturesDrawingAndAbout)
{
    Start(CodeEC3);
    Form->AboutItem->trigger();
    EXPECT_EQ(AboutTitle.toStdString(), ui::LoadDialogStringUtf8(9540));
    EXPECT_EQ(Form->Session().AboutBox(), TPictures(9540, 1761));
    Column().SupportPosition = ctColumnWeb;
    const fs::path Web = SaveAs("web.lmv");
    Stop();

    Start(CodeEC3, {Web.string()});
    ASSERT_EQ(Column().SupportPosition, ctColumnWeb);
    EXPECT_EQ(Form->Session().DrawingFileName(), "ZintoraDraw.bmp");
    EXPECT_EQ(Form->Session().AboutBox(), TPictures(9541, 1786));
    Column().SupportPosition = ctColumnFlange;
    EXPECT_EQ(Form->Session().AboutBox(), TPictures(9541, 1785));
    Form->AboutItem->trigger();
    EXPECT_EQ(AboutTitle.toStdString(), ui::LoadDialogStringUtf8(9541));
    Column().SupportPosition = ctColumnWeb;
    VdTyped = "20";
    Form->CalculateBitBtn->click();
    ASSERT_EQ(LoadsSeen.size(), 1u);
    EXPECT_EQ(TPictures(LoadsSeen[0].Design, LoadsSeen[0].Characteristic), TPictures(1799, 1800));
    EXPECT_EQ(LoadsSeen[0].Index.left(5).toStdString(), "V{Ed}");
    if (ReportShown == 0)
        ASSERT_EQ(StatusShown, 1) << BoxTexts();
    else
    {
        EXPECT_GT(Note().indexOf("<img src=\"./ZintoraDraw.bmp\""), 0);
        EXPECT_TRUE(fs::exists(Root / "notes" / "ZintoraDraw.bmp"));
    }
}

// The status rule: a largest ratio of exactly 1.0 writes the report; 1.0001, +infinity and NaN
// open the status dialog instead.
TEST_F(TLumavetEndToEnd, ARatioAboveOneOrNotANumberOpensTheStatusDialog)
{
    const double Ratios[] = {1.0, 1.0001, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double Ratio : Ratios)
    {
        SCOPED_TRACE(Ratio);
        TProgramProfile Profile = lumavet::LumavetProfile();
        Profile.MaxRatio = [Ratio](const TConnection&) { return Ratio; };
        Start({}, "[Calculate]\nCode=1\n", Profile);
        StatusShown = ReportShown = 0;
        Form->CalculateBitBtn->click();
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        EXPECT_EQ(StatusShown, Ratio == 1.0 ? 0 : 1);
        EXPECT_EQ(ReportShown, Ratio == 1.0 ? 1 : 0);
        Stop();
        fs::remove_all(Root / "notes");
    }
}

// Input the calculation refuses: one message listing the field, no report.
TEST_F(TLumavetEndToEnd, RefusedInputIsOneMessageAndNoReport)
{
    Start(CodePN90);
    Column().ShearWelds->Aw = 0;
    Form->CalculateBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_EQ(ReportShown, 0);
    EXPECT_FALSE(fs::exists(Root / "notes" / "Note.html"));
}

// Saving over a project in a folder that cannot be written: the old bytes stay, one message.
TEST_F(TLumavetEndToEnd, SaveIntoAReadOnlyFolderKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder anyway";
    Start(CodeEC3);
    const fs::path Locked = Root / "locked";
    fs::create_directory(Locked);
    const fs::path Kept = SaveAs("locked/kept.lmv");
    ASSERT_TRUE(fs::exists(Kept)) << BoxTexts();
    const std::string Bytes = formtest::FileBytes(Kept);
    fs::permissions(Locked, fs::perms::owner_read | fs::perms::owner_exec);
    Column().Level = 61;
    Form->SaveItem->trigger();
    fs::permissions(Locked, fs::perms::owner_all);
    EXPECT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Kept), Bytes), "same");
}

// "d" without the drawing window puts a fresh 670 x 400 sheet on the clipboard and writes
// "LumavetDraw.bmp"; "D" does nothing.
TEST_F(TLumavetEndToEnd, LowerCaseDCopiesTheDrawingAndUpperCaseDoesNothing)
{
    Start(CodePN90);
    QApplication::setActiveWindow(Form.get());
    Form->CalculateBitBtn->setFocus();
    QApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    const fs::path Picture = Root / "notes" / "LumavetDraw.bmp";
    QTest::keyClick(QApplication::focusWidget(), 'D', Qt::ShiftModifier);
    EXPECT_FALSE(fs::exists(Picture));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    ASSERT_EQ(Form->DrawForm, nullptr);
    QTest::keyClick(QApplication::focusWidget(), 'd');
    ASSERT_TRUE(fs::exists(Picture)) << BoxTexts();
    EXPECT_EQ(QImage(QString::fromStdString(Picture.string()), "BMP").size(), QSize(670, 400));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(670, 400));
    EXPECT_EQ(QApplication::focusWidget(), Form->DrawBitBtn);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

// Enter in an edit takes the value, moves the focus on and redraws the open drawing window.
TEST_F(TLumavetEndToEnd, EnterMovesTheFocusAndRedrawsTheOpenDrawing)
{
    Start(CodePN90);
    QApplication::setActiveWindow(Form.get());
    Form->DrawBitBtn->click();
    ASSERT_NE(Form->DrawForm, nullptr);
    ASSERT_TRUE(Form->DrawForm->isVisible());
    // The drawing window, once shown, takes the activation: the main window gets it back.
    QApplication::processEvents();
    QApplication::setActiveWindow(Form.get());
    ui::TNumEdit* Level = Frame().LevelNumEdit;
    Level->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Level);
    const QImage Before = Form->DrawForm->grab().toImage();
    Level->selectAll();
    QTest::keyClicks(Level, "55");
    QTest::keyClick(Level, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Column().Level, 55.0);
    EXPECT_NE(QApplication::focusWidget(), Level);
    EXPECT_NE(Form->DrawForm->grab().toImage(), Before);
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

// After an import with one bolt row the pitch stays as it was (no division by rows - 1).
TEST_F(TLumavetEndToEnd, RefreshAfterImportKeepsTheSingleRowsPitch)
{
    Start(CodePN90);
    Column().Bolts->SetRows(1);
    Column().Bolts->IsEqualSpacingV = true;
    Column().Bolts->RowSpacing = 70;
    Column().Ep1 = 40;
    Frame().RefreshAfterImport();
    EXPECT_EQ(Column().Bolts->RowSpacing, 70.0);
    EXPECT_TRUE(std::isfinite(Column().Plate->Height));
    EXPECT_EQ(Frame().PlateFrame->epUpNumEdit->text().toStdString(), "40");
    // Three rows are spread over the plate height derived again.
    Column().Bolts->SetRows(3);
    Frame().RefreshAfterImport();
    EXPECT_DOUBLE_EQ(Column().Bolts->RowSpacing, (Column().Plate->Height - 2 * Column().Bolts->EndDistance) / 2);
}

TEST_F(TLumavetEndToEnd, TheCloseRequestAsksUnderTheProgramsName)
{
    Start(CodeEC3);
    Fake.Answer = false;
    Form->close();
    ASSERT_EQ(Fake.Questions.size(), 1u);
    EXPECT_EQ(Fake.Questions[0].Caption, "Lumavet");
    EXPECT_EQ(Fake.Questions[0].Text, ui::LoadDialogString(148));
    EXPECT_TRUE(Form->isVisible());
    Fake.Answer = true;
    Form->close();
    EXPECT_TRUE(Form->Quitting());
}

// The contents and the help button open Lumavet's page, not Strevan's 600; every page the
// window opens is in the help index of both languages.
TEST_F(TLumavetEndToEnd, HelpOpensLumavetsPage)
{
    Start(CodePN90);
    std::vector<int> Opened;
    Form->HelpBitBtn->click();
    Form->SpistresciItem->trigger();
    for (const auto& Call : Fake.HelpCalls)
        Opened.push_back(Call.Context);
    EXPECT_EQ(Opened, std::vector<int>({9542, 9542}));
    for (const char* Language : {"en", "pl"})
    {
        const fs::path Folder = fs::path(ProgramFolder()) / "help" / Language;
        const std::string Index = formtest::FileBytes(Folder / "contexts.tsv");
        for (const int Context : {9542, 181, 182, 183, 184})
        {
            SCOPED_TRACE(std::string(Language) + " " + std::to_string(Context));
            const std::string Page = std::to_string(Context) + ".html";
            EXPECT_NE(Index.find("\n" + std::to_string(Context) + "\t" + Page + "\t"), std::string::npos);
            EXPECT_TRUE(fs::exists(Folder / Page));
        }
    }
}

// The import frame is in the window, bound to the connection after a code change.
TEST_F(TLumavetEndToEnd, TheImportFrameIsBoundToTheConnection)
{
    auto Window = lumavet::NewMainForm(Options);
    ASSERT_EQ(Window->StartUp({}), 0);
    auto* Import = Window->findChild<ui::TImportFrame*>("LumavetColumnImportFrame");
    ASSERT_NE(Import, nullptr);
    EXPECT_EQ(Import->Connection(), &Window->Session().Connection());
    // Made once the picture module was loaded: its picture shows.
    EXPECT_FALSE(Import->MainImage->pixmap().isNull());
    ASSERT_TRUE(Window->Session().SwitchCode(CodeEC3));
    EXPECT_EQ(Import->Connection(), &Window->Session().Connection());
    Window->ShutDown();
}

// Writes the shipped sample through the program's own Save as. Delete the old sample first
// (the save dialog would ask before replacing it), then run by hand
//   lumavet_app_tests --gtest_also_run_disabled_tests --gtest_filter=*WriteSample*
TEST_F(TLumavetEndToEnd, DISABLED_WriteSample)
{
    Start(CodeEC3);
    TLumavetColumn& C = Column();
    // UPN 300 is the rolled channel C300 of the channel series.
    C.MainProfile->SetSeries(33);
    ASSERT_TRUE(C.MainProfile->SetByCatalogueName("C300"));
    C.BeamProfile->SetSeries(2);
    ASSERT_TRUE(C.BeamProfile->SetByCatalogueName("IPE200"));
    for (TSteelMaterial* Material : C.Materials())
        Material->SetGrade(FirstEnGrade); // S 235
    C.ShearWelds->FlangeWelds = true;
    C.Bolts->Bolt->SetDiameter(16);
    C.Bolts->Bolt->StressArea(); // 157 mm2 of the table, as the bolt page takes it
    C.Bolts->SetRows(3);
    C.Ep1 = 5;
    C.Ep2 = 5;
    C.Level = 20;
    C.UpdateGeometry();
    Form->Frame()->ShowConnection();
    NextFile = fs::path(LUMAVET_SAMPLES_DIR) / fs::path(lumavet::SampleFileName).filename();
    const fs::path Sample = NextFile;
    Form->SaveAsItem->trigger();
    EXPECT_TRUE(fs::exists(Sample));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

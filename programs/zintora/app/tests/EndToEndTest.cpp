// Zintora end to end: the shared beam-plate window as the column build, under the offscreen
// platform with a temporary home, settings file and report folder; every modal dialog runs
// through the recording services (the beam-plate window fixture plays the user).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BeamPlateWindowFixture.h"
#include "DialogStrings.h"
#include "FormReadBack.h"
#include "ImportCombinationsForm.h"
#include "Global.h"
#include "LumavetColumn.h"
#include "LumavetColumnImportFrame.h"
#include "LumavetPages.h"
#include "OpenGLForm.h"
#include "Unit.h"
#include "ZintoraProfile.h"

namespace fs = std::filesystem;

namespace {

using beamplatetest::TPictures;
using TTurn = std::array<double, 3>;

const std::string Polish = "Połączenie belka-blacha-słup";
const std::string English = "Beam-plate-column connection";
const std::string EnCaption = "  EN 1993-1-8:2006";
const std::string PnCaption = "  PN-90/B-03200";

// The shipped sample: a PN-90/B-03200 IPE300 beam on an HEB300 column flange, St3SX
// throughout; the plate 150 x 240 x 12 (300 - 30 - 30 high), three rows of two M20 bolts
// (a1 40, pitch 80, w1 90), web welds 5; N_d = N_k = 5 kN, V_d 120 kN, V_k 100 kN.
void MakeSampleJoint(TLumavetColumn& C)
{
    C.MainProfile->SetSeries(8);
    ASSERT_TRUE(C.MainProfile->SetByCatalogueName("HEB300"));
    C.BeamProfile->SetSeries(2);
    ASSERT_TRUE(C.BeamProfile->SetByCatalogueName("IPE300"));
    C.Plate->SetPlateLength(150);
    C.Plate->SetPlateThickness(12);
    C.Bolts->Bolt->SetDiameter(20);
    C.Bolts->Bolt->StressArea(); // 245 mm2 of the table
    C.Bolts->SetRows(3);
    C.Bolts->EndDistance = 40;
    C.Bolts->RowSpacing = 80;
    C.Bolts->ColumnSpacing = 90;
    C.ShearLoads().Vd = 120000;
    C.ShearLoads().Vk = 100000;
    C.UpdateGeometry();
}

class TZintoraEndToEnd : public beamplatetest::TBeamPlateWindowFixture
{
protected:
    void SetUp() override
    {
        TBeamPlateWindowFixture::SetUp();
        Build = zintora::ColumnBuild();
    }
    // The application icon now, against the picture it should be.
    static bool IconIs(uint16_t PictureId)
    {
        const QImage Shown = QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage Picture =
            ui::LoadBitmap(BitmapLib.get(), PictureId).toImage().convertToFormat(QImage::Format_ARGB32);
        return !Picture.isNull() && Shown == Picture;
    }
    // The sample's joint on a new PN-90 project, saved through Save as into File.
    void SaveTheSampleJointAs(const fs::path& File)
    {
        Start(CodePN90);
        MakeSampleJoint(Column());
        Form->Frame()->ShowConnection();
        NextFile = File;
        Form->SaveAsItem->trigger();
    }
    // The scene the window's 3D command builds for the connection: each element's turn.
    std::vector<TTurn> SceneTurns()
    {
        ui::glview::TOpenGLForm Scene;
        zintora::ZintoraWindowParts().BuildModel(Scene, Form->Session().Connection());
        std::vector<TTurn> Turns;
        for (size_t i = 0; i < Scene.ElementCount(); ++i) {
            const ui::draw3d::TDrawElement& E = *Scene.GetElement(i);
            Turns.push_back({E.AngleX, E.AngleY, E.AngleZ});
        }
        return Turns;
    }
};

} // namespace

// A new project is a column-flange joint with the flange icon; "Do środnika" makes it a web
// joint with the web icon. The caption names the column joint and the code at start, after a
// language change and after a code change alike.
TEST_F(TZintoraEndToEnd, StartsAsAFlangeJointAndTheCaptionFollowsLanguageAndCode)
{
    Start(CodePN90);
    EXPECT_EQ(Column().SupportPosition, ctColumnFlange);
    EXPECT_TRUE(Frame().ColumnLayout());
    EXPECT_TRUE(Frame().ToFlangeRadioButton->isChecked());
    EXPECT_FALSE(Frame().BeamGroupBox->isVisibleTo(&Frame()));
    EXPECT_EQ(Title(), Polish + PnCaption);
    EXPECT_EQ(Form->Session().SaveFilter(), ui::LoadDialogStringUtf8(144) + " Zintora (*.lmv)");
    EXPECT_EQ(Form->Session().DrawingFileName(), "ZintoraDraw.bmp");
    EXPECT_EQ(Form->Session().AboutBox(), TPictures(lumavet::ColumnAboutTitleId, 1785));
    EXPECT_TRUE(IconIs(zintora::FlangeIconId));
    // The flange scene: the column with its depth along x.
    const std::vector<TTurn> Flange = SceneTurns();
    ASSERT_FALSE(Flange.empty());
    EXPECT_EQ(Flange[0], (TTurn{0, 90, 0}));

    EXPECT_EQ(Frame().ToWebRadioButton->text().toStdString(), "Do środnika");
    Frame().ToWebRadioButton->click();
    EXPECT_EQ(Column().SupportPosition, ctColumnWeb);
    EXPECT_TRUE(IconIs(zintora::WebIconId));
    EXPECT_EQ(Form->Session().AboutBox(), TPictures(lumavet::ColumnAboutTitleId, 1786));
    Frame().ToFlangeRadioButton->click();
    EXPECT_TRUE(IconIs(zintora::FlangeIconId));

    ASSERT_TRUE(Form->Session().SetLanguage(1));
    EXPECT_EQ(Title(), English + PnCaption);
    ASSERT_TRUE(Form->Session().SwitchCode(CodeEC3)) << BoxTexts();
    EXPECT_NE(dynamic_cast<TLumavetColumnEC3*>(&Column()), nullptr);
    EXPECT_EQ(Column().SupportPosition, ctColumnFlange);
    EXPECT_EQ(Form->Frame()->Connection, &Column());
    // The switched project is not saved yet: the shared caption marks it after the code.
    EXPECT_EQ(Title().rfind(English + EnCaption, 0), 0u) << Title();
    ASSERT_TRUE(Form->Session().SetLanguage(0));
    EXPECT_EQ(Title().rfind(Polish + EnCaption, 0), 0u) << Title();
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    Stop();

    // Started in English under EN.
    Start({}, "[Calculate]\nCode=1\n[Lang]\nWork=1\n");
    EXPECT_EQ(Title(), English + EnCaption);
}

// A type-18 file checks the web radio; a type-16 file (the girder build's) keeps its type, its
// 3D scene stays empty and its drawing is the girder build's; a type outside 16-18 is refused
// naming the file, and nothing changes.
TEST_F(TZintoraEndToEnd, EachTypeOfProjectOpensAsItWasSaved)
{
    Start(CodePN90);
    Column().SupportPosition = ctColumnWeb;
    const fs::path Web = SaveAs("web.lmv");
    Column().SupportPosition = ctGirderWeb;
    const fs::path Girder = SaveAs("girder.lmv");
    Column().SupportPosition = 3;
    const fs::path Other = SaveAs("other.lmv");
    ASSERT_TRUE(fs::exists(Web) && fs::exists(Girder) && fs::exists(Other)) << BoxTexts();
    Stop();

    Start(CodePN90, {Web.string()});
    EXPECT_EQ(Column().SupportPosition, ctColumnWeb);
    EXPECT_TRUE(Frame().ToWebRadioButton->isChecked());
    EXPECT_TRUE(IconIs(zintora::WebIconId));
    const std::vector<TTurn> WebScene = SceneTurns();
    ASSERT_EQ(WebScene.size(), 11u);
    EXPECT_EQ(WebScene[0], (TTurn{90, 0, 90}));

    NextFile = Girder;
    Form->OpenItem->trigger();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Column().SupportPosition, ctGirderWeb);
    EXPECT_TRUE(SceneTurns().empty());
    EXPECT_EQ(Form->Session().DrawingFileName(), "LumavetDraw.bmp");
    const std::string Bytes = formtest::FileBytes(Girder);
    Form->SaveItem->trigger();
    EXPECT_EQ(Column().SupportPosition, ctGirderWeb);
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Girder), Bytes), "same");

    ExpectTheOpenRefused(Other);
    EXPECT_EQ(Column().SupportPosition, ctGirderWeb);
}

// A code switch made to fail keeps the old connection, its code and the caption.
TEST_F(TZintoraEndToEnd, AFailedCodeSwitchKeepsTheConnectionAndCaption)
{
    StartWithFailingSwitch();
    Frame().ToWebRadioButton->click();
    ASSERT_EQ(Column().SupportPosition, ctColumnWeb);
    ExpectTheFailedSwitchKeepsTheConnection();
    EXPECT_EQ(Title(), Polish + PnCaption);
}

// The sample: a PN-90/B-03200 IPE300 beam on an HEB300 column flange. Start with it and
// calculate: the report carries Zintora's header and links "ZintoraDraw.bmp", written into
// the report folder; the sample saves its own bytes.
TEST_F(TZintoraEndToEnd, TheSampleCalculatesIntoAReportUnderZintorasName)
{
    const fs::path Sample = fs::path(ProgramFolder()) / zintora::SampleFileName;
    ASSERT_TRUE(fs::exists(Sample)) << Sample;
    const fs::path Copy = CopyOfSample(zintora::SampleFileName);
    Start(CodePN90, {Copy.string()});
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Column().SupportPosition, ctColumnFlange);
    EXPECT_EQ(Column().MainProfile->FindCatalogueName(), "HEB300");
    EXPECT_EQ(Column().BeamProfile->FindCatalogueName(), "IPE300");
    EXPECT_EQ(Title(), Polish + "  \"sample.lmv\"" + PnCaption);
    EXPECT_EQ(Form->Session().DefaultFileName(), "HEB300+IPE300");

    Form->CalculateBitBtn->click();
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Loads().Vd, 120000.0);
    EXPECT_EQ(StatusShown, 0);
    ASSERT_EQ(ReportShown, 1);
    const QString Page = Note();
    EXPECT_TRUE(Page.contains("Zintora v. 0.9.9.3"));
    EXPECT_FALSE(Page.contains("Lumavet"));
    EXPECT_GT(Page.indexOf("<img src=\"./ZintoraDraw.bmp\""), 0);
    EXPECT_EQ(QImage(QString::fromStdString((Root / "notes" / "ZintoraDraw.bmp").string()), "BMP").size(),
              QSize(670, 400));
    Form->SaveItem->trigger();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Copy), formtest::FileBytes(Sample)), "same");
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

// From the sample, the window's force import reads two bars of a model file as a column-web
// joint: the type, the web radio and icon, the sections and the scene. "Oblicz" calculates
// every case and opens the cases' dialog; a double-click on a case there makes its forces the
// connection's loads, calculates again and rewrites the report. The window's own calculation
// under those loads then gives the ratio the dialog shows for that case.
TEST_F(TZintoraEndToEnd, AnImportedCaseBecomesTheLoadsAndCalculatesAsTheDialogShows)
{
    // Bar 2 (the beam) starts at the common node 7: N = -FX, V = FZ there. The ultimate list
    // is G, ULS1, ULS2; the serviceability one G, SLS1.
    const fs::path Model = Root / "web.vam";
    std::ofstream(Model) << "[model]\nformat = 1\nunits = SI\nresults = 1\n"
                            "[sections]\n\"HEB 300\" 12 0.3 0.3 0.011 0.019\n"
                            "\"IPE 200\" 20 0.2 0.1 0.0056 0.0085\n"
                            "[materials]\n\"S 235\" \"fd\" 2.1e11 215e6 360e6\n"
                            "[bars]\n1 5 7 \"HEB 300\" \"S 235\" 0 0 1 0 1 0 -1 0 0\n"
                            "2 7 8 \"IPE 200\" \"S 235\" 0 1 0 1 0 0 0 0 1\n"
                            "[selection]\nbars = 1 2\n"
                            "[cases]\n1 0 \"G\"\n2 1 \"ULS1\" 0\n3 1 \"ULS2\" 0\n4 1 \"SLS1\" 1\n"
                            "[forces]\n2 1 0 1000 0 20000 0 0 0\n2 1 1 1000 0 20000 0 0 0\n"
                            "2 2 0 1350 0 27000 0 0 0\n2 2 1 1350 0 27000 0 0 0\n"
                            "2 3 0 -2000 0 60000 0 0 0\n2 3 1 -2000 0 60000 0 0 0\n"
                            "2 4 0 1000 0 20000 0 0 0\n2 4 1 1000 0 20000 0 0 0\n";
    WithImport = true;
    const fs::path Copy = CopyOfSample(zintora::SampleFileName);
    Start(CodePN90, {Copy.string()});
    ASSERT_EQ(Column().SupportPosition, ctColumnFlange);
    auto* Import = Form->findChild<lumavet::TLumavetColumnImportFrame*>();
    ASSERT_NE(Import, nullptr);
    ASSERT_EQ(Import->Connection(), &Form->Session().Connection());
    Fake.PickedFile = QString::fromStdString(Model.string());
    Import->DataBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(Column().SupportPosition, ctColumnWeb);
    EXPECT_TRUE(Frame().ToWebRadioButton->isChecked());
    EXPECT_TRUE(IconIs(zintora::WebIconId));
    EXPECT_EQ(Column().MainProfile->Name, "HEB300");
    EXPECT_EQ(Column().BeamProfile->Name, "IPE200");
    const std::vector<TTurn> Scene = SceneTurns();
    ASSERT_FALSE(Scene.empty());
    EXPECT_EQ(Scene[0], (TTurn{90, 0, 90}));

    // The user's loads stay until a case is picked.
    const TShearLoads Before = Loads();
    QStringList Names, Ratios;
    PlayCases = [&](ui::TImportCombinationsForm& Cases) {
        const ui::TCasesTableModel& Uls = *Cases.UlsModel;
        for (int Row = 1; Row < Uls.rowCount(); ++Row) {
            Names << Uls.index(Row, Uls.Layout().NameColumn).data().toString();
            Ratios << Uls.index(Row, Uls.Layout().RatioColumn).data().toString();
        }
        EXPECT_EQ(Loads().Vd, Before.Vd);
        // Category A: the ultimate grid alone, no buttons; ULS2 (the third row) double-clicked.
        EXPECT_FALSE(Cases.GetActiveSGNActiveSGUBitBtn->isVisible());
        QTableView& Grid = *Cases.LoadsDrawGrid;
        const QModelIndex Row = Uls.index(3, Uls.Layout().NameColumn);
        Grid.scrollTo(Row);
        const QPoint At = Grid.visualRect(Row).center();
        QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, At);
        QTest::mouseDClick(Grid.viewport(), Qt::LeftButton, {}, At);
        EXPECT_EQ(Cases.SelectedUlsRow(), 3);
    };
    Import->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    ASSERT_NE(Import->Report(), nullptr);
    EXPECT_EQ(CasesShown, 1);
    EXPECT_EQ(Names, QStringList({"G", "ULS1", "ULS2"}));
    ASSERT_EQ(Ratios.size(), 3);
    EXPECT_NE(Ratios[1], Ratios[2]);

    // ULS2's forces at the beam's start, its design part only.
    EXPECT_EQ(Loads().NdCaseName, "ULS2");
    EXPECT_EQ(Loads().Nd, 2000.0);
    EXPECT_EQ(Loads().Vd, 60000.0);
    EXPECT_EQ(Loads().Nk, 0.0);
    EXPECT_EQ(Loads().Vk, 0.0);
    // Calculated again and the report rewritten with the case.
    EXPECT_EQ(ReportShown, 1);
    const QString Rewritten = Note();
    EXPECT_TRUE(Rewritten.contains("Zintora v. 0.9.9.3"));
    EXPECT_TRUE(Rewritten.contains("ULS2")) << "the report names the applied case";
    const double Picked = Column().BaseResults().MaxRatio();
    EXPECT_EQ(QString::fromStdString(Units->FormatWithUnit(qRatio, Picked)), Ratios[2]);

    // "Oblicz" of the window: the loads dialog offers the case's forces and the calculation
    // under them gives the dialog's ratio.
    Form->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    ASSERT_FALSE(LoadsSeen.empty());
    EXPECT_EQ(Loads().Vd, 60000.0);
    EXPECT_EQ(Column().BaseResults().MaxRatio(), Picked);
    EXPECT_EQ(QString::fromStdString(Units->FormatWithUnit(qRatio, Column().BaseResults().MaxRatio())), Ratios[2]);
}

TEST_F(TZintoraEndToEnd, TheCloseRequestAsksUnderTheProgramsName)
{
    Start(CodeEC3);
    Fake.Answer = false;
    Form->close();
    ASSERT_EQ(Fake.Questions.size(), 1u);
    EXPECT_EQ(Fake.Questions[0].Caption, "Zintora");
    EXPECT_TRUE(Form->isVisible());
    Fake.Answer = true;
    Form->close();
    EXPECT_TRUE(Form->Quitting());
}

// The contents and the help button open Zintora's own page, in both languages' index.
TEST_F(TZintoraEndToEnd, HelpOpensZintorasPage)
{
    Start(CodePN90);
    Form->HelpBitBtn->click();
    Form->SpistresciItem->trigger();
    std::vector<int> Opened;
    for (const auto& Call : Fake.HelpCalls)
        Opened.push_back(Call.Context);
    EXPECT_EQ(Opened, std::vector<int>({zintora::ContentsHelpContext, zintora::ContentsHelpContext}));
    for (const char* Language : {"en", "pl"}) {
        SCOPED_TRACE(Language);
        const fs::path Folder = fs::path(ProgramFolder()) / "help" / Language;
        EXPECT_NE(formtest::FileBytes(Folder / "contexts.tsv").find("\n9733\t9733.html\tZintora"), std::string::npos);
        EXPECT_TRUE(fs::exists(Folder / "9733.html"));
    }
}


// The writer below makes the shipped sample's bytes, so the sample can be made again.
TEST_F(TZintoraEndToEnd, TheSampleIsWhatItsWriterSaves)
{
    const fs::path Sample = fs::path(ZINTORA_SAMPLES_DIR) / fs::path(zintora::SampleFileName).filename();
    ASSERT_TRUE(fs::exists(Sample)) << "write it with the writer below";
    const fs::path Written = Root / "written.lmv";
    SaveTheSampleJointAs(Written);
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Written), formtest::FileBytes(Sample)), "same");
}

// Writes the shipped sample through the program's own Save as. Delete the old sample first
// (the save dialog would ask before replacing it), then run by hand
//   zintora_app_tests --gtest_also_run_disabled_tests --gtest_filter=*WriteSample*
TEST_F(TZintoraEndToEnd, DISABLED_WriteSample)
{
    const fs::path Sample = fs::path(ZINTORA_SAMPLES_DIR) / fs::path(zintora::SampleFileName).filename();
    SaveTheSampleJointAs(Sample);
    EXPECT_TRUE(fs::exists(Sample));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

// In English no page of the frame shows a Polish text, for either column position, with the
// flange welds on and the slip controls of category B; back in Polish the pages read as before.
TEST_F(TZintoraEndToEnd, EveryPageOfTheFrameFollowsTheWorkLanguage)
{
    Start({}, "[Calculate]\nCode=0\n[Lang]\nWork=1\n");
    Column().ShearWelds->FlangeWelds = true;
    Column().Category = 1;
    for (const uint8_t Type : {ctColumnFlange, ctColumnWeb}) {
        Column().SupportPosition = Type;
        Frame().ShowConnection();
        for (int Page = 0; Page < Frame().MainTabControl->count(); ++Page) {
            SCOPED_TRACE(int(Type) * 10 + Page);
            Frame().MainTabControl->setCurrentIndex(Page);
            const std::vector<std::string> Polish = formtest::PolishTexts(Frame());
            EXPECT_TRUE(Polish.empty()) << ::testing::PrintToString(Polish);
        }
    }
    const auto& Bolts = *Frame().findChild<lumavet::TBoltsFrame*>();
    const auto& Welds = *Frame().findChild<lumavet::TWeldsFrame*>();
    EXPECT_EQ(Bolts.ParametersBoltsGroupBox->title().toStdString(), "Bolt parameters [mm]");
    EXPECT_EQ(Bolts.IsEqualSpacingCheckBox->text().toStdString(), "Equal spacings");
    EXPECT_EQ(Welds.ParametersGroupBox->title().toStdString(), "Weld parameters [mm]");
    EXPECT_EQ(Welds.WeldsFlangeExistCheckBox->text().toStdString(), "Flange welds");
    ASSERT_TRUE(Form->Session().SetLanguage(0));
    EXPECT_EQ(Bolts.ParametersBoltsGroupBox->title().toStdString(), "Parametry śrub [mm]");
    EXPECT_EQ(Bolts.IsEqualSpacingCheckBox->text().toStdString(), "Równe rozstawy");
    EXPECT_EQ(Welds.ParametersGroupBox->title().toStdString(), "Parametry spoin [mm]");
    EXPECT_EQ(Welds.WeldsFlangeExistCheckBox->text().toStdString(), "Spoiny półek");
}

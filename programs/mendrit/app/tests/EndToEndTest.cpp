// Mendrit end to end: the shared main window with Mendrit's profile, frame, loads dialog and
// the temporary drawing stand-ins, under the offscreen platform with a temporary home,
// settings file and report folder. Every modal dialog runs through the recording services,
// whose script plays the user.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "BoltsGroup.h"
#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "DrawColors.h"
#include "FormReadBack.h"
#include "Global.h"
#include "HtmlResultsForm.h"
#include "IndexLabel.h"
#include "LoadsForm.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "Mendrit.h"
#include "MendritFrame.h"
#include "MendritPlateFrame.h"
#include "MendritProfile.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "SpliceFixtureR.h"
#include "StatusForm.h"
#include "ViewForm.h"
#include "Weld.h"

namespace fs = std::filesystem;

namespace {

// An EN 1993-1-8 splice whose transfer read always fails: the code switch must keep the old one.
class TFailingEC3 : public TMendritEC3
{
public:
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TFailingEC3>(); }
    void ReadFrom(TStream&) override { throw StreamReadError("memory", 0, "TMendrit.Gap", "injected"); }
};

const std::string EnCaption = "  EN 1993-1-8:2006";
const std::string PnCaption = "  PN-90/B-03200";

class TMendritEndToEnd : public uitest::THomeWindowFixture
{
protected:
    void SetUp() override
    {
        THomeWindowFixture::SetUp();
        Fake.ExecScript = [this](QDialog& Dialog) { return Play(Dialog); };
    }

    void Start(const std::vector<std::string>& Arguments, const std::string& Settings,
               TProgramProfile Profile = mendrit::MendritProfile())
    {
        if (Settings.empty())
            fs::remove(Root / "Vedo.ini");
        else
            std::ofstream(Root / "Vedo.ini") << Settings;
        Import = std::make_shared<mendrit::TImportState>();
        Import->Bind = [this](TConnection& Connection) { ImportBound = &Connection; };
        Form = mendrit::NewMainForm(Options, std::move(Profile), Import);
        ASSERT_EQ(Form->StartUp(Arguments), 0);
        Form->show();
    }
    void Start(uint8_t Code, const std::vector<std::string>& Arguments = {})
    {
        Start(Arguments, "[Calculate]\nCode=" + std::to_string(Code) + "\n");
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
        if (auto* Loads = qobject_cast<ui::TMendritLoadsForm*>(&Dialog))
        {
            LoadsSeen.push_back({Loads->DesignPictureShown, Loads->CharacteristicPictureShown,
                                 Loads->NdLIndexLabel->Caption()});
            if (CancelLoads)
                return int(QDialog::Rejected);
            ui::TNumEdit* Fields[] = {Loads->NdLNumEdit, Loads->VdLNumEdit, Loads->MdLNumEdit, Loads->NdNumEdit,
                                      Loads->VdNumEdit,  Loads->MdNumEdit,  Loads->NkLNumEdit, Loads->VkLNumEdit,
                                      Loads->MkLNumEdit, Loads->NkNumEdit,  Loads->VkNumEdit,  Loads->MkNumEdit};
            for (size_t I = 0; I < Typed.size() && I < std::size(Fields); ++I)
            {
                Fields[I]->setFocus();
                Fields[I]->selectAll();
                QTest::keyClicks(Fields[I], QString::fromStdString(Typed[I]));
            }
            QTest::keyClick(Loads->NdNumEdit, Qt::Key_Return);
            return Loads->result();
        }
        if (qobject_cast<ui::TLoadsForm*>(&Dialog))
        {
            ++OtherLoadsDialogs;
            return int(QDialog::Rejected);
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
            return uitest::ChooseFile(*Files, NextFile);
        }
        return int(QDialog::Rejected);
    }

    TMendrit& Splice() { return dynamic_cast<TMendrit&>(Form->Session().Connection()); }
    mendrit::TMendritFrame& Frame() { return dynamic_cast<mendrit::TMendritFrame&>(*Form->Frame()); }
    std::string Title() const { return Form->windowTitle().toStdString(); }
    fs::path SaveAs(const std::string& Name)
    {
        NextFile = Root / Name;
        Form->SaveAsItem->trigger();
        return Root / Name;
    }
    void OpenByMenu(const fs::path& File)
    {
        NextFile = File;
        Form->OpenItem->trigger();
    }
    bool NoteWritten() const { return fs::exists(Root / "notes" / "Note.html"); }
    // Fixture R of the splice tests in the open splice, of its code: layout, bolts and forces,
    // at half its forces (V = 40 kN, M = 20 kNm), under which every check passes (the largest
    // PN-90 ratio, of the web bolts, is 1.6746 / 2; every check is linear in V and M).
    void MakeFixtureR()
    {
        if (dynamic_cast<TMendritEC3*>(&Splice()))
            CopyFixtureR(*SpliceFixtureR<TMendritEC3>(0, 40e3, 20e6));
        else
            CopyFixtureR(*SpliceFixtureR<TMendritPN90>(0, 40e3, 20e6));
    }
    void CopyFixtureR(TMendrit& R)
    {
        TMemoryStream Layout;
        R.WriteTo(Layout);
        Layout.Seek(0);
        Splice().ReadFrom(Layout);
        Splice().SpliceLoads() = R.SpliceLoads();
        Form->Frame()->ShowConnection();
    }

    struct TLoadsSeen
    {
        uint16_t Design, Characteristic;
        QString Index;
    };
    std::shared_ptr<mendrit::TImportState> Import;
    TConnection* ImportBound = nullptr;
    std::vector<TLoadsSeen> LoadsSeen;
    std::vector<std::string> Typed;
    bool CancelLoads = false;
    int OtherLoadsDialogs = 0;
    int StatusShown = 0;
    int ReportShown = 0;
    QStringList ProposedNames;
    fs::path NextFile;
};

// Every edit and list of the frame with the model value it shows.
formtest::TReadBack MendritTable(mendrit::TMendritFrame& F, const TMendrit& S)
{
    formtest::TReadBack T;
    T.ComboIndex(F.CategoryComboBox, "category", S.Category);
    T.Edit(F.SpaceNumEdit, "s", S.Gap);
    T.Edit(F.LevelNumEdit, "l", S.Level);
    const struct
    {
        mendrit::TMendritPlateFrame* Page;
        const char* Name;
        const TPlate* Plate;
        double Offset;
        const std::array<std::unique_ptr<TBoltsGroup>, 2>* Bolts;
        const std::array<std::unique_ptr<TFilletWeld>, 2>* Welds;
    } Pages[] = {
        {F.WebPlateFrame, "web", S.WebPlate.get(), S.WebPlateOffset, &S.WebBolts, &S.WebWelds},
        {F.FlangeUpPlateFrame, "upper", S.UpperPlate.get(), S.UpperPlateOffset, &S.UpperBolts, &S.UpperWelds},
        {F.FlangeDownPlateFrame, "lower", S.LowerPlate.get(), S.LowerPlateOffset, &S.LowerBolts, &S.LowerWelds},
    };
    for (const auto& P : Pages)
    {
        T.Plate(*P.Page->PlateFrame, std::string(P.Name) + " plate", *P.Plate);
        T.Edit(P.Page->DistdNumEdit, std::string(P.Name) + " offset", P.Offset);
        T.Bolts(*P.Page->LeftBoltsWeldsFrame, std::string(P.Name) + " left", *(*P.Bolts)[0], *(*P.Welds)[0]);
        T.Bolts(*P.Page->RightBoltsWeldsFrame, std::string(P.Name) + " right", *(*P.Bolts)[1], *(*P.Welds)[1]);
    }
    return T;
}

} // namespace

TEST_F(TMendritEndToEnd, StartUpTakesTheCodeOfTheSettingsAndTreatsOthersAsPN90)
{
    struct TCase
    {
        const char* Settings;
        bool EC3;
    };
    const TCase Cases[] = {{"[Calculate]\nCode=1\n", true}, {"[Calculate]\nCode=7\n", false}, {"", false}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Settings);
        Start({}, Case.Settings);
        EXPECT_EQ(dynamic_cast<TMendritEC3*>(&Splice()) != nullptr, Case.EC3);
        EXPECT_EQ(dynamic_cast<TMendritPN90*>(&Splice()) != nullptr, !Case.EC3);
        EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(5) + (Case.EC3 ? EnCaption : PnCaption));
        EXPECT_EQ(Splice().SupportPosition, spSplice);
        EXPECT_EQ(Splice().Category, 0);
        EXPECT_EQ(Form->Session().SaveFilter(), ui::LoadDialogStringUtf8(144) + " Mendrit (*.mdt)");
        // The import frame follows the connection from the start.
        EXPECT_EQ(ImportBound, &Splice());
        EXPECT_EQ(Form->Frame()->Connection, &Splice());
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        Stop();
    }
}

TEST_F(TMendritEndToEnd, TheWindowHasTheDesignedSizesAndNames)
{
    Start(CodePN90);
    EXPECT_EQ(Form->Client->size(), QSize(mendrit::ClientWidth, mendrit::ClientHeight));
    EXPECT_EQ(Form->Frame()->objectName(), "MendritFrame");
    EXPECT_EQ(Form->Frame()->geometry(), QRect(0, 0, mendrit::FrameWidth, mendrit::FrameHeight));
    EXPECT_EQ(Form->CancelBitBtn->objectName(), "CloseBitBtn");
    EXPECT_EQ(Form->CalculateBitBtn->text(), ui::LoadDialogString(18));
    EXPECT_EQ(Form->VersionStaticText->text(), " v. 0.9.9.28");
    ASSERT_NE(Import->Slot, nullptr);
    EXPECT_EQ(Import->Slot->size(), QSize(mendrit::ImportSlotWidth, mendrit::ImportSlotHeight));
    // The frame's controls fit it whole in every category and under both codes: a frame smaller
    // than its layout needs squeezes the bolt boxes to slivers.
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        Form->Session().SwitchCode(Code);
        ui::TConnectionFrame& F = *Form->Frame();
        for (int Category = 0; Category < F.CategoryComboBox->count(); ++Category)
        {
            SCOPED_TRACE(std::to_string(Code) + ", category " + std::to_string(Category));
            F.CategoryComboBox->setCurrentIndex(Category);
            emit F.CategoryComboBox->activated(Category);
            EXPECT_LE(F.minimumSizeHint().height(), mendrit::FrameHeight);
            EXPECT_LE(F.minimumSizeHint().width(), mendrit::FrameWidth);
        }
    }
    // Everything under the frame stays inside the client area, and no two controls overlap.
    std::vector<QWidget*> Row = {Form->OpenGLBitBtn, Form->DrawBitBtn, Form->GeometryBitBtn, Form->CalculateBitBtn,
                                 Form->CancelBitBtn, Form->HelpBitBtn, Import->Slot.data(), Form->VersionStaticText,
                                 reinterpret_cast<QWidget*>(Form->LinkLabel)};
    for (size_t I = 0; I < Row.size(); ++I)
    {
        SCOPED_TRACE(Row[I]->objectName().toStdString());
        EXPECT_TRUE(Form->Client->rect().contains(Row[I]->geometry())) << Row[I]->x() << "," << Row[I]->y();
        EXPECT_GE(Row[I]->y(), mendrit::FrameHeight);
        for (size_t J = I + 1; J < Row.size(); ++J)
            EXPECT_FALSE(Row[I]->geometry().intersects(Row[J]->geometry())) << Row[J]->objectName().toStdString();
    }
}

TEST_F(TMendritEndToEnd, CancellingTheLoadsDialogWritesNothingAndKeepsTheResults)
{
    Start(CodePN90);
    MakeFixtureR();
    Form->CalculateBitBtn->click();
    ASSERT_EQ(ReportShown, 1) << BoxTexts();
    const double Ratio = Splice().BaseResults().MaxRatio();
    fs::remove(Root / "notes" / "Note.html");
    TMemoryStream Before;
    Splice().WriteTo(Before);
    CancelLoads = true;
    LoadsSeen.clear();
    Form->CalculateBitBtn->click();
    ASSERT_EQ(LoadsSeen.size(), 1u);
    EXPECT_EQ(LoadsSeen[0].Design, 583);
    EXPECT_EQ(LoadsSeen[0].Characteristic, 584);
    EXPECT_FALSE(NoteWritten());
    EXPECT_EQ(Splice().BaseResults().MaxRatio(), Ratio);
    TMemoryStream After;
    Splice().WriteTo(After);
    EXPECT_EQ(After.Bytes(), Before.Bytes());
    EXPECT_EQ(OtherLoadsDialogs, 0);
    Stop();
    // The EN pictures and subscript, whatever the category.
    Start(CodeEC3);
    Splice().Category = 2;
    LoadsSeen.clear();
    Form->CalculateBitBtn->click();
    ASSERT_EQ(LoadsSeen.size(), 1u);
    EXPECT_EQ(LoadsSeen[0].Design, 585);
    EXPECT_EQ(LoadsSeen[0].Characteristic, 586);
    EXPECT_TRUE(LoadsSeen[0].Index.contains("EdL")) << LoadsSeen[0].Index.toStdString();
}

TEST_F(TMendritEndToEnd, TheTwelveTypedForcesReachBothMembers)
{
    Start(CodePN90);
    MakeFixtureR();
    Splice().Category = 1; // B: the characteristic forces too
    Splice().SpliceLoads().NdCaseName = "kept";
    Form->Frame()->ShowConnection();
    // kN and kNm, left member then right member, design then characteristic.
    Typed = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    Form->CalculateBitBtn->click();
    const TMendritLoads& L = Splice().SpliceLoads();
    EXPECT_EQ(L.MemberForces(0), (TMemberForces{{1e3, 2e3, 3e6}, {7e3, 8e3, 9e6}}));
    EXPECT_EQ(L.MemberForces(1), (TMemberForces{{4e3, 5e3, 6e6}, {10e3, 11e3, 12e6}}));
    EXPECT_EQ(L.NdCaseName, "kept");
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

TEST_F(TMendritEndToEnd, FixtureRWritesTheReportWithItsChapters)
{
    Start(CodePN90);
    MakeFixtureR();
    Form->CalculateBitBtn->click();
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(StatusShown, 0);
    ASSERT_EQ(ReportShown, 1);
    const QString Page = Note();
    for (const uint16_t Chapter : {151, 204, 203})
        EXPECT_TRUE(Page.contains(QString::fromStdString(LoadNoteString(Chapter)))) << Chapter;
    EXPECT_GT(Page.indexOf("<img src=\"./MendritDraw.bmp\""), 0);
    EXPECT_EQ(QImage(QString::fromStdString((Root / "notes" / "MendritDraw.bmp").string()), "BMP").size(),
              QSize(670, 400));
}

// One pass rule for the window and the report: 1.0 passes, anything above or not finite fails.
TEST_F(TMendritEndToEnd, TheStatusDialogOpensExactlyWhenTheRatioDoesNotPass)
{
    const struct
    {
        double Ratio;
        bool Status;
    } Cases[] = {{1.0, false}, {1.0001, true}, {std::numeric_limits<double>::quiet_NaN(), true}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Ratio);
        TProgramProfile Stub = mendrit::MendritProfile();
        Stub.MaxRatio = [Ratio = Case.Ratio](const TConnection&) { return Ratio; };
        Start({}, "[Calculate]\nCode=0\n", Stub);
        MakeFixtureR();
        StatusShown = ReportShown = 0;
        fs::remove(Root / "notes" / "Note.html");
        Form->CalculateBitBtn->click();
        EXPECT_EQ(StatusShown, Case.Status ? 1 : 0);
        EXPECT_EQ(ReportShown, Case.Status ? 0 : 1);
        EXPECT_EQ(NoteWritten(), !Case.Status);
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        Stop();
    }
}

TEST_F(TMendritEndToEnd, AOneBoltWebGroupIsRefusedWithTheListAndNoReport)
{
    Start(CodePN90);
    MakeFixtureR();
    Splice().WebBolts[0]->SetRows(1);
    Splice().WebBolts[0]->SetCols(1);
    Form->Frame()->ShowConnection();
    Form->CalculateBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_TRUE(Fake.Boxes[0].IsError);
    const auto Problems = dynamic_cast<TMendritPN90&>(Splice()).CalculationInputProblems();
    ASSERT_FALSE(Problems.empty());
    EXPECT_EQ(Fake.Boxes[0].Text.toStdString(), ProblemsText(Problems));
    EXPECT_FALSE(NoteWritten());
    EXPECT_EQ(ReportShown, 0);
    EXPECT_EQ(StatusShown, 0);
}

TEST_F(TMendritEndToEnd, SaveProposesBothSectionNamesAndOnlyTheMenuOpenDerivesTheGeometry)
{
    Start(CodePN90);
    EXPECT_EQ(Form->Session().DefaultFileName(), "IPE270+IPE270");
    // A weld length the plates do not give: the menu Open derives it, the command line not.
    Splice().WebWelds[0]->Length = 999;
    const fs::path Project = SaveAs("splice.mdt");
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts();
    ASSERT_EQ(ProposedNames.size(), 1);
    EXPECT_TRUE(ProposedNames[0].endsWith("IPE270+IPE270.mdt")) << ProposedNames[0].toStdString();
    const std::string Bytes = formtest::FileBytes(Project);
    Stop();

    Start(CodePN90, {Project.string()});
    EXPECT_EQ(Splice().WebWelds[0]->Length, 999.0);
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(5) + "  \"splice.mdt\"" + PnCaption);
    // Save writes to that file without asking.
    ProposedNames.clear();
    Form->SaveItem->trigger();
    EXPECT_TRUE(ProposedNames.isEmpty());
    EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Project), Bytes), "same");

    OpenByMenu(Project);
    EXPECT_EQ(Splice().WebWelds[0]->Length, Splice().WebPlate->Height);
    EXPECT_EQ(Form->Frame()->Connection, &Splice());
    EXPECT_EQ(ImportBound, &Splice());
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

TEST_F(TMendritEndToEnd, ADamagedOrForeignFileChangesNothing)
{
    Start(CodeEC3);
    Splice().Gap = 17;
    const fs::path Project = SaveAs("gap.mdt");
    ASSERT_TRUE(fs::exists(Project)) << BoxTexts();
    const std::string Bytes = formtest::FileBytes(Project);
    const fs::path Cut = Root / "cut.mdt";
    std::ofstream(Cut, std::ios::binary) << Bytes.substr(0, Bytes.size() / 2);
    // Another program's project (a plate joint, support position 1) under this suffix.
    const fs::path Foreign = Root / "foreign.mdt";
    fs::copy_file(fs::path(ProgramFolder()) / "samples" / "BoltedSplicePN90.rvm", Foreign);
    for (const fs::path& File : {Cut, Foreign})
    {
        SCOPED_TRACE(File.string());
        Splice().Gap = 23; // an unsaved edit: the session asks first; the test discards it
        Fake.SaveAnswer = ui::Services::SaveChoice::Discard;
        TConnection* Before = &Splice();
        const fs::path Current = Form->Session().CurrentFile();
        Fake.Boxes.clear();
        Form->Session().RefreshModified();
        const std::string Caption = Title();
        OpenByMenu(File);
        ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
        EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(File.string()))) << BoxTexts();
        EXPECT_EQ(&Splice(), Before);
        EXPECT_EQ(Splice().Gap, 23.0);
        EXPECT_EQ(Form->Session().CurrentFile(), Current);
        EXPECT_EQ(Form->Frame()->Connection, Before);
        EXPECT_EQ(Title(), Caption);
    }
    Stop();
    // A missing file on the command line: one message naming it, a fresh splice, no file.
    Fake.Boxes.clear();
    const fs::path Missing = Root / "missing.mdt";
    Start(CodePN90, {Missing.string()});
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(Missing.string()))) << BoxTexts();
    EXPECT_TRUE(Form->Session().CurrentFile().empty());
    EXPECT_EQ(Splice().Gap, TMendritPN90().Gap);
    EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(5) + PnCaption);
}

TEST_F(TMendritEndToEnd, TheCodeSwitchCarriesTheSpliceRebindsBothFramesAndFixesTheTitle)
{
    for (const int Language : {0, 1})
    {
        SCOPED_TRACE(Language);
        Start({}, "[Calculate]\nCode=0\n[Lang]\nWork=" + std::to_string(Language) + "\n");
        Splice().Gap = 14;
        Splice().WebBolts[1]->SetRows(4);
        TPartialFactors Confirmed;
        Confirmed.GammaM0 = 1.05;
        Confirmed.GammaM1 = 1.0;
        Confirmed.GammaM2 = 1.3;
        Confirmed.GammaM3 = 1.3;
        Confirmed.GammaM3ser = 1.15;
        ASSERT_TRUE(Form->Session().ApplyCodeDialog(CodeEC3, Confirmed)) << BoxTexts();
        auto* EC3 = dynamic_cast<TMendritEC3*>(&Splice());
        ASSERT_NE(EC3, nullptr);
        EXPECT_EQ(std::vector<double>({EC3->GammaM0, EC3->GammaM1, EC3->GammaM2, EC3->GammaM3, EC3->GammaM3ser}),
                  std::vector<double>({1.05, 1.0, 1.3, 1.3, 1.15}));
        EXPECT_EQ(EC3->Gap, 14.0);
        EXPECT_EQ(EC3->WebBolts[1]->Rows, 4);
        EXPECT_EQ(Title().rfind(std::string("Połączenie belka - belka") + EnCaption, 0), 0u) << Title();
        // Both frames hold the new object: an edit through the input frame reaches it.
        EXPECT_EQ(ImportBound, EC3);
        Frame().SpaceNumEdit->setFocus();
        Frame().SpaceNumEdit->selectAll();
        QTest::keyClicks(Frame().SpaceNumEdit, "12");
        Frame().SpaceNumEditExit();
        EXPECT_EQ(EC3->Gap, 12.0);
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        Stop();
    }

    // A transfer that fails: the old splice, its code, the caption and the bindings stay.
    TProgramProfile Failing = mendrit::MendritProfile();
    Failing.Codes[CodeEC3].NewConnection = [] { return std::make_unique<TFailingEC3>(); };
    Start({}, "[Calculate]\nCode=0\n", Failing);
    TConnection* Before = &Splice();
    const std::string Caption = Title();
    EXPECT_FALSE(Form->Session().SwitchCode(CodeEC3));
    EXPECT_EQ(&Splice(), Before);
    EXPECT_EQ(Form->Session().Code(), CodePN90);
    EXPECT_EQ(Title(), Caption);
    EXPECT_EQ(ImportBound, Before);
    EXPECT_EQ(Form->Frame()->Connection, Before);
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("injected")) << BoxTexts();
    // The switch writes no file into the current folder.
    EXPECT_FALSE(fs::exists(fs::current_path() / "Norma.nor"));
}

TEST_F(TMendritEndToEnd, LowerCaseDCopiesTheDrawingAndUpperCaseDDoesNothing)
{
    Start(CodePN90);
    QApplication::setActiveWindow(Form.get());
    Form->CalculateBitBtn->setFocus();
    QApplication::processEvents();
    const fs::path Picture = Root / "notes" / "MendritDraw.bmp";
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), 'D', Qt::ShiftModifier);
    EXPECT_FALSE(fs::exists(Picture));
    QTest::keyClick(QApplication::focusWidget(), 'd');
    ASSERT_TRUE(fs::exists(Picture)) << BoxTexts();
    const QImage Image(QString::fromStdString(Picture.string()), "BMP");
    ASSERT_EQ(Image.size(), QSize(670, 400));
    // The colour is kept as 0x00BBGGRR.
    const int32_t Kept = Form->Session().Colors().BackgroundColor;
    const QColor Background(Kept & 0xFF, (Kept >> 8) & 0xFF, (Kept >> 16) & 0xFF);
    for (const QPoint Corner : {QPoint(0, 0), QPoint(669, 0), QPoint(0, 399), QPoint(669, 399)})
        EXPECT_EQ(Image.pixelColor(Corner), Background) << Corner.x() << "," << Corner.y();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(670, 400));
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
}

TEST_F(TMendritEndToEnd, EnterMovesOnAndRedrawsAShowingDrawing)
{
    Start(CodePN90);
    QApplication::setActiveWindow(Form.get());
    Form->DrawBitBtn->click();
    ASSERT_NE(Form->DrawForm, nullptr);
    const size_t Drawn = Form->DrawForm->Drawing().Elements().size();
    EXPECT_GT(Drawn, 0u);
    Form->DrawForm->ClearElements();
    ui::TNumEdit* Gap = Frame().SpaceNumEdit;
    Gap->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Gap, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), Gap);
    EXPECT_EQ(Form->DrawForm->Drawing().Elements().size(), Drawn);
}

TEST_F(TMendritEndToEnd, HelpFollowsThePageInFrontAndEveryPageExists)
{
    Start(CodePN90);
    std::vector<int> Opened;
    for (int Page = 0; Page < 3; ++Page)
    {
        Frame().MainTabControl->setCurrentIndex(Page);
        Fake.HelpCalls.clear();
        Form->HelpBitBtn->click();
        ASSERT_EQ(Fake.HelpCalls.size(), 1u);
        Opened.push_back(Fake.HelpCalls[0].Context);
    }
    Fake.HelpCalls.clear();
    Form->SpistresciItem->trigger();
    ASSERT_EQ(Fake.HelpCalls.size(), 1u);
    Opened.push_back(Fake.HelpCalls[0].Context);
    EXPECT_EQ(Opened, std::vector<int>({801, 802, 803, 800}));
    for (const char* Language : {"en", "pl"})
    {
        const fs::path Folder = fs::path(ProgramFolder()) / "help" / Language;
        const std::string Index = formtest::FileBytes(Folder / "contexts.tsv");
        for (const int Context : {800, 801, 802, 803})
        {
            SCOPED_TRACE(std::string(Language) + " " + std::to_string(Context));
            const std::string Page = std::to_string(Context) + ".html";
            EXPECT_NE(Index.find("\n" + std::to_string(Context) + "\t" + Page + "\t"), std::string::npos);
            EXPECT_TRUE(fs::exists(Folder / Page));
        }
    }
}

// The opened project shows in every field, under each code, and leaving every field writes
// nothing: the saved bytes stay.
TEST_F(TMendritEndToEnd, TheFrameShowsTheOpenedProjectAndTabbingWritesNothing)
{
    formtest::TSavedProjects Projects;
    int Salt = 0;
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        Start(Code);
        for (const bool Flanges : {true, false})
        {
            TMendrit& S = Splice();
            const double X = ++Salt;
            S.FlangePlates = Flanges;
            S.OneSidedWebPlate = Salt % 2 == 0;
            S.Gap = 8 + X;
            S.Level = 100 + X;
            S.WebPlate->SetPlateLength(300 + X);
            S.WebPlate->SetPlateHeight(180 + X);
            S.WebPlate->SetPlateThickness(8 + X);
            S.UpperPlate->SetPlateLength(320 + X);
            S.LowerPlate->SetPlateThickness(12 + X);
            S.WebPlateOffset = 40 + X;
            for (int Member = 0; Member < 2; ++Member)
            {
                S.WebBolts[size_t(Member)]->SetRows(uint16_t(2 + Salt % 2));
                S.WebBolts[size_t(Member)]->RowSpacing = 65 + X + Member;
                S.UpperBolts[size_t(Member)]->EdgeDistance = 35 + X;
                S.LowerWelds[size_t(Member)]->Throat = 4 + Member;
            }
            S.WebJoint[1] = jtWelded;
            S.UpdateGeometry();
            const fs::path File = SaveAs("splice" + std::to_string(Salt) + ".mdt");
            ASSERT_TRUE(fs::exists(File)) << BoxTexts();
            Projects.push_back({Code, File});
        }
        Stop();
    }
    for (uint8_t Code : {CodePN90, CodeEC3})
    {
        SCOPED_TRACE(Code == CodePN90 ? "PN-90" : "EN 1993-1-8");
        Start(Code);
        mendrit::TMendritFrame& F = Frame();
        MendritTable(F, Splice()).Check(F, "the new project");
        formtest::TProjectDrive Drive;
        Drive.Open = [&](const fs::path& File) {
            OpenByMenu(File);
            return Form->Session().CurrentFile();
        };
        Drive.Messages = [&] { return BoxTexts(); };
        Drive.Save = [&] { Form->SaveItem->trigger(); };
        Drive.Table = [&] { return MendritTable(F, Splice()); };
        formtest::DriveSavedProjects(F, Projects, Code, Drive);
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        Stop();
    }
}

TEST_F(TMendritEndToEnd, TheSamplesOpenCalculateResaveByteForByteAndTheWindowClosesOnYes)
{
    for (const char* Name : {mendrit::SampleFileNamePN90, mendrit::SampleFileNameEC3})
    {
        SCOPED_TRACE(Name);
        const fs::path Sample = fs::path(ProgramFolder()) / Name;
        ASSERT_TRUE(fs::exists(Sample)) << Sample;
        const fs::path Copy = Root / Sample.filename();
        fs::copy_file(Sample, Copy, fs::copy_options::overwrite_existing);
        const bool EC3 = Sample.filename().string().find("EC3") != std::string::npos;
        Start(EC3 ? CodeEC3 : CodePN90, {Copy.string()});
        ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        EXPECT_EQ(Title(), ui::LoadDialogStringUtf8(5) + "  \"" + Copy.filename().string() + "\"" +
                               (EC3 ? EnCaption : PnCaption));
        Form->SaveItem->trigger();
        EXPECT_EQ(formtest::FirstDifference(formtest::FileBytes(Copy), formtest::FileBytes(Sample)), "same");
        // The loads dialog confirms the stored forces.
        ReportShown = StatusShown = 0;
        Form->CalculateBitBtn->click();
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        EXPECT_EQ(StatusShown, 0);
        EXPECT_EQ(ReportShown, 1);
        Fake.Answer = true;
        Form->close();
        ASSERT_EQ(Fake.Questions.size(), 1u);
        EXPECT_EQ(Fake.Questions[0].Caption, "Mendrit");
        EXPECT_EQ(Fake.Questions[0].Text, ui::LoadDialogString(148));
        EXPECT_TRUE(Form->Quitting());
        Fake.Questions.clear();
        Stop();
    }
}

// Writes the shipped samples through the program's own Save as. Delete the old samples first
// (the save dialog would ask before replacing them), then run by hand
//   mendrit_app_tests --gtest_also_run_disabled_tests --gtest_filter=*WriteSamples*
TEST_F(TMendritEndToEnd, DISABLED_WriteSamples)
{
    for (const char* Name : {mendrit::SampleFileNamePN90, mendrit::SampleFileNameEC3})
    {
        const bool EC3 = std::string(Name).find("EC3") != std::string::npos;
        Start(EC3 ? CodeEC3 : CodePN90);
        // Fixture R: IPE 270, M20 bolts, 80 kN and 40 kNm on both members.
        MakeFixtureR();
        const fs::path Sample = fs::path(MENDRIT_SAMPLES_DIR) / fs::path(Name).filename();
        NextFile = Sample;
        Form->SaveAsItem->trigger();
        EXPECT_TRUE(fs::exists(Sample));
        EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        Stop();
    }
}

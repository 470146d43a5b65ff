// The force import on Mendrit's window, end to end over the sample model file of the analysis
// stand-in: "Dane" takes the two bars, "Oblicz" calculates every case and opens the load-case
// dialog, and applying a case writes the report with the imported forces.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Catalogue.h"
#include "DialogStrings.h"
#include "Global.h"
#include "HtmlResultsForm.h"
#include "ImportCombinationsForm.h"
#include "LoadsForm.h"
#include "MainFrameParts.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "Mendrit.h"
#include "MendritFrame.h"
#include "MendritImportFrame.h"
#include "MendritProfile.h"
#include "Profile.h"
#include "Unit.h"

namespace fs = std::filesystem;

namespace {

class TMendritImportEndToEnd : public uitest::THomeWindowFixture
{
protected:
    void SetUp() override
    {
        THomeWindowFixture::SetUp();
        Fake.ExecScript = [this](QDialog& Dialog) { return Play(Dialog); };
        Model = Root / "model.vam";
        fs::copy_file(fs::path(VEDO_ANALYSIS_TEST_DATA) / "Sample.vam", Model);
    }

    void Start(uint8_t Code, const std::string& MoreSettings = {})
    {
        std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=" << int(Code) << "\n" << MoreSettings;
        Import = std::make_shared<mendrit::TImportState>();
        Form = mendrit::NewMainForm(Options, mendrit::MendritProfile(), Import);
        ASSERT_EQ(Form->StartUp({}), 0);
        Form->show();
    }

    int Play(QDialog& Dialog)
    {
        if (auto* Cases = qobject_cast<ui::TImportCombinationsForm*>(&Dialog))
        {
            for (int Row = 1; Row < Cases->UlsModel->rowCount(); ++Row)
                UlsNames << Cases->UlsModel->index(Row, Cases->UlsModel->Layout().NameColumn).data().toString();
            for (int Row = 1; Row < Cases->SlsModel->rowCount(); ++Row)
                SlsNames << Cases->SlsModel->index(Row, Cases->SlsModel->Layout().NameColumn).data().toString();
            // The shear columns of both members (ViL, ViR) in the ULS rows.
            for (int Row = 1; Row < Cases->UlsModel->rowCount(); ++Row)
                UlsShears << Cases->UlsModel->index(Row, 2).data().toString()
                          << Cases->UlsModel->index(Row, 5).data().toString();
            if (ApplyUlsRow > 0)
                Cases->ApplyWholeCase(true, ApplyUlsRow);
            return int(QDialog::Rejected);
        }
        if (auto* Loads = qobject_cast<ui::TMendritLoadsForm*>(&Dialog))
        {
            // The window's own calculation: the loads as they stand.
            QTest::keyClick(Loads->NdNumEdit, Qt::Key_Return);
            return Loads->result();
        }
        if (auto* Results = qobject_cast<reportwindow::THtmlResultsForm*>(&Dialog))
        {
            ReportShown += Results->NoteLoaded() ? 1 : 0;
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    }

    TMendrit& Splice() { return dynamic_cast<TMendrit&>(Form->Session().Connection()); }

    // The sample model with each From replaced by its To, as another file of the folder.
    fs::path EditedModel(const std::vector<std::pair<std::string, std::string>>& Edits, const std::string& Name)
    {
        std::ifstream In(Model);
        std::string Text(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>{});
        for (const auto& [From, To] : Edits) {
            const size_t At = Text.find(From);
            EXPECT_NE(At, std::string::npos) << From;
            if (At != std::string::npos)
                Text.replace(At, From.size(), To);
        }
        const fs::path File = Root / Name;
        std::ofstream(File) << Text;
        return File;
    }

    // "Dane" over the sample; the bars and sections it took.
    void ImportSample()
    {
        Fake.PickedFile = QString::fromStdString(Model.string());
        ImportFrame().DataBitBtn->click();
        ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
        ASSERT_TRUE(ImportFrame().CalculateBitBtn->isEnabled());
    }

    // What a refused "Dane" must leave as it was.
    struct TImported
    {
        const TProfile* Left;
        const TProfile* Right;
        std::string LeftName, RightName;
        mendrit::TSpliceBars Bars;
        bool CalculateEnabled;
        QString LeftBar, RightBar, Node;
    };
    TImported Imported()
    {
        auto& F = dynamic_cast<mendrit::TMendritFrame&>(*Form->Frame());
        return {Splice().Beams[0].get(), Splice().Beams[1].get(), Splice().Beams[0]->Name, Splice().Beams[1]->Name,
                ImportFrame().Bars(), ImportFrame().CalculateBitBtn->isEnabled(), F.NumberBeamLeftStaticText->text(),
                F.NumberBeamRightStaticText->text(), F.NodeNumberStaticText->text()};
    }
    void ExpectUnchanged(const TImported& Before)
    {
        const TImported After = Imported();
        EXPECT_EQ(After.Left, Before.Left);
        EXPECT_EQ(After.Right, Before.Right);
        EXPECT_EQ(After.LeftName, Before.LeftName);
        EXPECT_EQ(After.RightName, Before.RightName);
        EXPECT_EQ(After.Bars, Before.Bars);
        EXPECT_EQ(After.CalculateEnabled, Before.CalculateEnabled);
        EXPECT_EQ(After.LeftBar, Before.LeftBar);
        EXPECT_EQ(After.RightBar, Before.RightBar);
        EXPECT_EQ(After.Node, Before.Node);
    }
    mendrit::TMendritImportFrame& ImportFrame() { return *Import->Frame; }

    fs::path Model;
    std::shared_ptr<mendrit::TImportState> Import;
    QStringList UlsNames, SlsNames, UlsShears;
    int ApplyUlsRow = 0;
    int ReportShown = 0;
};

} // namespace

TEST_F(TMendritImportEndToEnd, DataTakesTheBarsAndCalculateListsEveryCase)
{
    Start(CodePN90);
    ASSERT_NE(Import->Frame, nullptr);
    EXPECT_EQ(ImportFrame().Connection(), &Splice());
    EXPECT_FALSE(ImportFrame().CalculateBitBtn->isEnabled());
    Fake.PickedFile = QString::fromStdString(Model.string());
    ImportFrame().DataBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_TRUE(ImportFrame().CalculateBitBtn->isEnabled());
    EXPECT_EQ(ImportFrame().Bars(), (mendrit::TSpliceBars{12, 13, 1.0, 0.0, 7}));
    EXPECT_EQ(Splice().Beams[0]->Name, "IPE300");
    EXPECT_EQ(Splice().Beams[1]->Name, "IPE300");
    auto& F = dynamic_cast<mendrit::TMendritFrame&>(*Form->Frame());
    EXPECT_TRUE(F.NodeNumberStaticText->isVisibleTo(&F));
    EXPECT_EQ(F.NodeNumberStaticText->text(), "7");
    EXPECT_EQ(F.NumberBeamLeftStaticText->text(), "12");
    EXPECT_EQ(F.NumberBeamRightStaticText->text(), "13");
    EXPECT_TRUE(F.BeamLeftBitBtn->text().contains("IPE300")) << F.BeamLeftBitBtn->text().toStdString();

    // Every case calculated; applying ULS1 writes the report with its forces.
    ApplyUlsRow = 2;
    ImportFrame().CalculateBitBtn->click();
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    EXPECT_EQ(UlsNames, QStringList({"DL", "ULS1"}));
    EXPECT_EQ(SlsNames, QStringList({"DL", "SLS1"}));
    // The dialog shows bar 12's shear negated (FZ -6750 N at its end), bar 13's as it is.
    auto Shear = [](double V) { return QString::fromStdString("Vd= " + Units->FormatWithUnit(qForce, V)); };
    EXPECT_EQ(UlsShears, QStringList({Shear(5000), Shear(-4000), Shear(6750), Shear(-5400)}));
    for (int I = 0; I < Import->Lists.UlsRatios.Count(); ++I)
        EXPECT_TRUE(std::isfinite(Import->Lists.UlsRatios.GetItem(I)));
    for (int I = 0; I < Import->Lists.SlsRatios.Count(); ++I)
        EXPECT_TRUE(std::isfinite(Import->Lists.SlsRatios.GetItem(I)));
    EXPECT_EQ(ReportShown, 1);
    EXPECT_EQ(Splice().SpliceLoads().NdCaseName, "ULS1");
    // ULS1 at bar 13's start: FX 1350 N -> N = -1350 N, FZ -5400 N; at bar 12's end the shear
    // is negated: 6750 N.
    const TMemberForces Right = Splice().SpliceLoads().MemberForces(1);
    EXPECT_EQ(Right.Design, (TForces{-1350, -5400, 3375e3}));
    EXPECT_EQ(Splice().SpliceLoads().MemberForces(0).Design, (TForces{-1350, 6750, 3375e3}));
    const QString Page = Note();
    EXPECT_FALSE(Page.isEmpty());
    EXPECT_TRUE(Page.contains("ULS1")) << "the report names the applied case";
}

TEST_F(TMendritImportEndToEnd, ARefusedSelectionAfterAGoodOneKeepsEverything)
{
    Start(CodeEC3);
    Fake.PickedFile = QString::fromStdString(Model.string());
    ImportFrame().DataBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    ASSERT_TRUE(ImportFrame().CalculateBitBtn->isEnabled());
    const TProfile* Left = Splice().Beams[0].get();
    const mendrit::TSpliceBars Bars = ImportFrame().Bars();

    // The same model with bar 13 of a section no series holds.
    std::string Text;
    {
        std::ifstream In(Model);
        Text.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }
    const std::string Bar13 = "13       7     8   \"IPE 300\"";
    ASSERT_NE(Text.find(Bar13), std::string::npos);
    Text.replace(Text.find(Bar13), Bar13.size(), "13       7     8   \"RUR 1\"  ");
    Text.replace(Text.find("[materials]"), 0, "\"RUR 1\" 99 0.1 0.1 0.01 0.01\n\n");
    const fs::path Other = Root / "other.vam";
    std::ofstream(Other) << Text;
    Fake.PickedFile = QString::fromStdString(Other.string());
    ImportFrame().DataBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Text.toStdString(), "Nieobsługiwany profil 2");
    EXPECT_EQ(Splice().Beams[0].get(), Left);
    EXPECT_EQ(ImportFrame().Bars(), Bars);
    EXPECT_TRUE(ImportFrame().CalculateBitBtn->isEnabled());
}

TEST_F(TMendritImportEndToEnd, ASelectionOfOneOrThreeBarsIsRefusedAndChangesNothing)
{
    Start(CodePN90);
    ImportSample();
    const TImported Before = Imported();
    const struct
    {
        const char* Label;
        std::vector<std::pair<std::string, std::string>> Edits;
    } Cases[] = {
        {"one bar", {{"bars = 12 13", "bars = 12"}}},
        {"three bars",
         {{"bars = 12 13", "bars = 12 13 14"},
          {"\n\n[selection]", "\n14       8     9   \"IPE 300\" \"S 235\"  1 0 0    0 1 0    0 0 1\n\n[selection]"}}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        Fake.Boxes.clear();
        Fake.PickedFile = QString::fromStdString(EditedModel(Case.Edits, "selection.vam").string());
        ImportFrame().DataBitBtn->click();
        ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
        EXPECT_EQ(Fake.Boxes[0].Text.toStdString(), "Niepoprawna selekcja");
        ExpectUnchanged(Before);
    }
}

TEST_F(TMendritImportEndToEnd, ASectionItsCatalogueLacksIsRefusedNamingSectionAndFile)
{
    Start(CodeEC3);
    ImportSample();
    const TImported Before = Imported();
    Fake.PickedFile = QString::fromStdString(
        EditedModel({{"\n\n[materials]", "\n\"IPE 999\"    20    0.999  0.300  0.0150  0.0250\n\n[materials]"},
                     {"13       7     8   \"IPE 300\"", "13       7     8   \"IPE 999\""}},
                    "ipe999.vam")
            .string());
    ImportFrame().DataBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u) << BoxTexts();
    const std::string Catalogue = CatalogueFilePath(2).string();
    EXPECT_EQ(Fake.Boxes[0].Text.toStdString(),
              FormatArgs(ui::LoadDialogStringUtf8(mendrit::dsSectionNotFound), {std::string("IPE999"), Catalogue}));
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("IPE999"));
    EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(Catalogue)));
    ExpectUnchanged(Before);
}

TEST_F(TMendritImportEndToEnd, TheCasesReportLeavesOutTheProjectInformationAndKeepsTheResults)
{
    // The preferences ask for the project information and no results.
    Start(CodePN90, "[RangeNote]\nIsProjectInfo=1\nIsResults=0\n");
    ProjectInfo.Office = "Biuro Mostowe Kalina";
    const QString Office = QString::fromStdString(ProjectInfo.Office);
    const QString ResultsHeading = QString::fromStdString(LoadNoteString(28));
    ASSERT_FALSE(ResultsHeading.isEmpty());

    // The window's own report follows the preferences.
    ImportSample();
    Form->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    QString Page = Note();
    ASSERT_FALSE(Page.isEmpty());
    EXPECT_TRUE(Page.contains(Office));
    EXPECT_FALSE(Page.contains(ResultsHeading));

    // The report of a case applied from the dialog: no project information, the results.
    ApplyUlsRow = 2;
    ImportFrame().CalculateBitBtn->click();
    EXPECT_TRUE(Fake.Boxes.empty()) << BoxTexts();
    Page = Note();
    EXPECT_TRUE(Page.contains("ULS1"));
    EXPECT_FALSE(Page.contains(Office));
    EXPECT_TRUE(Page.contains(ResultsHeading));
}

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

#include "DialogStrings.h"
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

    void Start(uint8_t Code)
    {
        std::ofstream(Root / "Vedo.ini") << "[Calculate]\nCode=" << int(Code) << "\n";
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
            if (ApplyUlsRow > 0)
                Cases->ApplyWholeCase(true, ApplyUlsRow);
            return int(QDialog::Rejected);
        }
        if (auto* Results = qobject_cast<reportwindow::THtmlResultsForm*>(&Dialog))
        {
            ReportShown += Results->NoteLoaded() ? 1 : 0;
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    }

    TMendrit& Splice() { return dynamic_cast<TMendrit&>(Form->Session().Connection()); }
    mendrit::TMendritImportFrame& ImportFrame() { return *Import->Frame; }

    fs::path Model;
    std::shared_ptr<mendrit::TImportState> Import;
    QStringList UlsNames, SlsNames;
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

// The import frame base on the offscreen platform, driven through its buttons with a fake
// analysis program and a fake descendant: the picker, the results check, the refusals, and
// the window's lists, ratios and report object after a failed and a repeated "Oblicz".
#include <unistd.h>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ConnectionNote.h"
#include "DrawColors.h"
#include "GlobalsFixture.h"
#include "ImportFrame.h"
#include "IniFile.h"
#include "MainSession.h"
#include "ModelFile.h"
#include "UiFixture.h"

namespace fs = std::filesystem;
using namespace analysis;

namespace {

// The model the fake analysis program holds; every query is counted.
struct TFakeModel
{
    bool Results = true;
    std::vector<int> Selection{12, 13};
    std::vector<CaseData> CaseList{{1, CaseSimple, "DL", std::nullopt}, {2, CaseCombination, "ULS1", CombinationUls}};
    // Forces of this case throw, as a member call that fails.
    int FailingCase = 0;
    int Queries = 0;
};

class TFakeProject : public IAnalysisProject
{
public:
    explicit TFakeProject(TFakeModel& AModel) : Model(AModel) {}
    bool ResultsAvailable() override { return ++Model.Queries, Model.Results; }
    std::vector<int> SelectedBars() override { return ++Model.Queries, Model.Selection; }
    BarData Bar(int Number) override
    {
        ++Model.Queries;
        BarData Bar;
        Bar.Number = Number;
        return Bar;
    }
    std::vector<CaseData> Cases() override { return ++Model.Queries, Model.CaseList; }
    BarForces Forces(int Bar, int Case, double Position) override
    {
        ++Model.Queries;
        if (Case == Model.FailingCase)
            throw AnalysisError("the model has no forces of bar " + std::to_string(Bar) + ", case " +
                                std::to_string(Case) + ", position " + (Position == BarEnd ? "1" : "0"));
        return {1000.0 * Case, 0, -500.0 * Case, 0, 0, 0};
    }
    std::string Units() override { return "SI"; }

private:
    TFakeModel& Model;
};

// One fake program per model file; a file named "broken.vam" does not read.
class TFakeApplication : public IAnalysisApplication
{
public:
    TFakeApplication(TFakeModel& Model, bool ABroken) : Project_(Model), Broken(ABroken) {}
    IAnalysisProject& Project() override
    {
        if (Broken)
            throw AnalysisError("broken.vam:3: [model] format 2 is not supported; this program reads format 1");
        return Project_;
    }

private:
    TFakeProject Project_;
    bool Broken;
};

class TFakeConnection : public TConnection
{
public:
    TFakeConnection() : TConnection(std::make_unique<TBeamLoads>()) {}
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TFakeConnection>(); }
    void Calculate() override {}
    void UpdateGeometry() override { Log.push_back("UpdateGeometry"); }
    void CheckGeometry() override
    {
        TConnection::CheckGeometry();
        Log.push_back("CheckGeometry");
    }
    std::vector<std::string> Log;
};

// Counts the report objects alive.
class TCountingNote : public TConnectionNote
{
public:
    TCountingNote() : TConnectionNote(false, false, false) { ++Alive; }
    ~TCountingNote() override { --Alive; }
    void WriteHeader() override {}
    void WriteDrawing() override {}
    static inline int Alive = 0;
};

// A descendant as the programs build them: two bars or a refusal; a case list with one
// ULS entry per simple case and ULS combination, each with its ratio, read bar by bar.
class TFakeImportFrame : public ui::TImportFrame
{
public:
    using TImportFrame::TImportFrame;
    std::vector<int> Selected; // what the last successful "Dane" put into the "connection"

protected:
    ui::TSelectionRead ReadSelection(IAnalysisProject& Project) override
    {
        const std::vector<int> Bars = Project.SelectedBars();
        if (Bars.size() != 2)
            return ui::TSelectionRead::Refuse("Niepoprawna selekcja");
        return ui::TSelectionRead::Accept([this, Bars] { Selected = Bars; });
    }
    std::unique_ptr<TConnectionNote> ReadCaseForces(IAnalysisProject& Project, TCaseLists& Fresh) override
    {
        Logged()->Log.push_back("ReadCaseForces");
        for (const CaseData& Case : Project.Cases())
        {
            // Appended before the forces are read, so a failing case leaves a half-filled list.
            auto Loads = std::make_unique<TBeamLoads>();
            Loads->NdCaseName = Case.Name;
            TBeamLoads& Entry = *Loads;
            Fresh.UlsCases.AddCase(std::move(Loads));
            Entry.Nd = -Project.Forces(Selected.at(0), Case.Number, BarEnd).FX;
            Fresh.UlsRatios.AddItem(0.1 * Case.Number);
        }
        return std::make_unique<TCountingNote>();
    }

public:
    TFakeConnection* Logged() const { return static_cast<TFakeConnection*>(Connection()); }
};

class TImportFrameTest : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::ResetGlobals();
        TUiFixture::SetUp();
        ui::DialogLibrary = Module("VedoDlgPL");
        BitmapLib = Module("VedoBmp");
        Root = fs::temp_directory_path() /
               ("vedo-import-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Root);
        fs::create_directories(Root);
        Settings = Root / "Vedo.ini";
        NotesDir = Root / "notes"; // where a report object would write
        std::ofstream(Settings) << "[Lang]\nWork=0\n";
        for (const char* Name : {"a.vam", "b.vam", "broken.vam"})
            std::ofstream(Root / Name) << "# a model\n";
        Frame = std::make_unique<TFakeImportFrame>(nullptr, Lists, Settings, [this](const fs::path& File) {
            Made.push_back(File.filename().string());
            return std::make_unique<TFakeApplication>(Models[File.filename().string()], File.filename() == "broken.vam");
        });
        Frame->SetConnection(Connection);
        Frame->ShowCombinations = [this](ui::TImportFrame& Shown) {
            ++Combinations;
            EXPECT_EQ(&Shown, Frame.get());
            EXPECT_EQ(Lists.UlsCases.CaseCount(), Lists.UlsRatios.Count()); // in step when shown
        };
    }
    void TearDown() override
    {
        Frame.reset();
        TUiFixture::TearDown();
        TGlobalsFixture::ResetGlobals();
        fs::remove_all(Root);
    }

    // "Dane" with File chosen in the picker (nothing: cancelled).
    void Data(const std::optional<std::string>& File)
    {
        Fake.PickedFile = File ? std::optional<QString>(QString::fromStdString((Root / *File).string())) : std::nullopt;
        Frame->DataBitBtn->click();
    }
    QString Text(uint16_t Id) const { return ui::LoadDialogString(Id); }
    std::vector<std::string> CaseNames() const
    {
        std::vector<std::string> Names;
        for (int I = 0; I < Lists.UlsCases.CaseCount(); ++I)
            Names.push_back(Lists.UlsCases.GetCase(I).NdCaseName);
        return Names;
    }

    fs::path Root, Settings;
    TCaseLists Lists;
    TFakeConnection Connection;
    std::map<std::string, TFakeModel> Models;
    std::vector<std::string> Made;
    int Combinations = 0;
    std::unique_ptr<TFakeImportFrame> Frame;
};

} // namespace

TEST_F(TImportFrameTest, LayoutAndCaptionsThatNoLanguageChanges)
{
    EXPECT_EQ(Frame->size(), QSize(191, 36));
    EXPECT_EQ(Frame->MainImage->size(), QSize(23, 23));
    EXPECT_EQ(Frame->MainImage->pixmap().size(), QSize(23, 23));
    EXPECT_TRUE(Fake.Warnings.isEmpty()) << Fake.Warnings.join("; ").toStdString(); // the picture exists
    EXPECT_FALSE(Frame->CalculateBitBtn->isEnabled());
    Frame->ApplyLanguage(1);
    EXPECT_EQ(Frame->DataBitBtn->text(), "Dane");
    EXPECT_EQ(Frame->CalculateBitBtn->text(), "Oblicz");
}

TEST_F(TImportFrameTest, NoModelChosenShowsOneBoxAndAsksNothing)
{
    WriteAnalysisModelFile(Settings, Root / "a.vam");
    Data(std::nullopt);
    ASSERT_EQ(Fake.FileRequests.size(), 1u);
    EXPECT_EQ(Fake.FileRequests[0].Caption, "Model programu obliczeniowego");
    EXPECT_EQ(Fake.FileRequests[0].Filter, "Model programu obliczeniowego (*.vam)");
    EXPECT_EQ(Fake.FileRequests[0].Initial.toStdString(), (Root / "a.vam").string()); // from the settings file
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Caption, ui::ApplicationCaption());
    EXPECT_FALSE(Fake.Boxes[0].IsError);
    EXPECT_EQ(Fake.Boxes[0].Text.toStdString(),
              "Nie wskazano modelu programu obliczeniowego (plik .vam); import sił nie jest możliwy.");
    EXPECT_TRUE(Made.empty());
    EXPECT_FALSE(Frame->CalculateBitBtn->isEnabled());

    // After a good "Dane": a cancelled one and a file that no longer exists change nothing.
    Data("a.vam");
    ASSERT_TRUE(Frame->CalculateBitBtn->isEnabled());
    const int Queries = Models["a.vam"].Queries;
    Data(std::nullopt);
    Data("gone.vam");
    EXPECT_EQ(Fake.Boxes.size(), 3u);
    EXPECT_EQ(Fake.Boxes.back().Text, Fake.Boxes[0].Text);
    EXPECT_TRUE(Frame->CalculateBitBtn->isEnabled());
    EXPECT_EQ(Models["a.vam"].Queries, Queries);
    EXPECT_EQ(Made, (std::vector<std::string>{"a.vam"}));
    EXPECT_EQ(ReadAnalysisModelFile(Settings), Root / "a.vam");
}

TEST_F(TImportFrameTest, WithoutResultsTheSelectionStillEnablesOblicz)
{
    Models["a.vam"].Results = false;
    Data("a.vam");
    EXPECT_TRUE(Fake.Boxes.empty());
    EXPECT_EQ(Frame->Selected, (std::vector<int>{12, 13}));
    EXPECT_TRUE(Frame->CalculateBitBtn->isEnabled());

    Frame->CalculateBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Text, QString::fromUtf8("Rezultaty nieaktualne"));
    EXPECT_EQ(Fake.Boxes[0].Caption, ui::ApplicationCaption());
    EXPECT_TRUE(Connection.Log.empty());
    EXPECT_EQ(Lists.UlsCases.CaseCount(), 0);
    EXPECT_EQ(Frame->Report(), nullptr);
    EXPECT_EQ(Combinations, 0);
}

TEST_F(TImportFrameTest, ARefusalKeepsTheSelectionTheButtonAndTheModel)
{
    Data("a.vam");
    ASSERT_TRUE(Frame->CalculateBitBtn->isEnabled());
    Models["a.vam"].Selection = {12};
    Data("a.vam");
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Text, "Niepoprawna selekcja");
    EXPECT_EQ(Frame->Selected, (std::vector<int>{12, 13}));
    EXPECT_TRUE(Frame->CalculateBitBtn->isEnabled());

    // A refused selection in another file leaves "Oblicz" on the model of the last "Dane".
    Models["b.vam"].Selection = {1, 2, 3};
    Data("b.vam");
    EXPECT_EQ(Fake.Boxes.size(), 2u);
    EXPECT_EQ(Frame->ModelFile(), Root / "a.vam");
    EXPECT_EQ(Made, (std::vector<std::string>{"a.vam", "b.vam"}));
    const int OtherQueries = Models["b.vam"].Queries;
    Frame->CalculateBitBtn->click();
    EXPECT_EQ(Models["b.vam"].Queries, OtherQueries);
    EXPECT_EQ(CaseNames(), (std::vector<std::string>{"DL", "ULS1"}));
}

TEST_F(TImportFrameTest, AModelThatDoesNotReadShowsWhereAndChangesNothing)
{
    Data("a.vam");
    Data("broken.vam");
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Text.toStdString(),
              "Nie można odczytać modelu programu obliczeniowego:\n"
              "broken.vam:3: [model] format 2 is not supported; this program reads format 1");
    EXPECT_EQ(Frame->ModelFile(), Root / "a.vam");
    EXPECT_TRUE(Frame->CalculateBitBtn->isEnabled());
    EXPECT_EQ(ReadAnalysisModelFile(Settings), Root / "a.vam");
}

TEST_F(TImportFrameTest, ObliczReplacesTheListsOnlyWhenEverythingWasRead)
{
    Data("a.vam");
    Frame->CalculateBitBtn->click();
    EXPECT_TRUE(Fake.Boxes.empty()) << (Fake.Boxes.empty() ? "" : Fake.Boxes[0].Text.toStdString());
    EXPECT_EQ(Connection.Log, (std::vector<std::string>{"UpdateGeometry", "CheckGeometry", "ReadCaseForces"}));
    EXPECT_EQ(CaseNames(), (std::vector<std::string>{"DL", "ULS1"}));
    ASSERT_EQ(Lists.UlsRatios.Count(), 2);
    EXPECT_EQ(Lists.UlsRatios.GetItem(1), 0.2);
    EXPECT_EQ(Combinations, 1);
    TConnectionNote* const Report = Frame->Report();
    ASSERT_NE(Report, nullptr);

    // The model grew a case whose forces cannot be read: the fresh list was half filled when
    // the call failed, and the window sees none of it.
    Models["a.vam"].CaseList.push_back({3, CaseSimple, "WIND", std::nullopt});
    Models["a.vam"].CaseList.push_back({4, CaseSimple, "SNOW", std::nullopt});
    Models["a.vam"].FailingCase = 4;
    Frame->CalculateBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Text, "the model has no forces of bar 12, case 4, position 1");
    EXPECT_EQ(CaseNames(), (std::vector<std::string>{"DL", "ULS1"}));
    EXPECT_EQ(Lists.UlsRatios.Count(), 2);
    EXPECT_EQ(Frame->Report(), Report);
    EXPECT_EQ(TCountingNote::Alive, 1);
    EXPECT_EQ(Combinations, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the wait cursor went with the failure
}

TEST_F(TImportFrameTest, EachObliczKeepsOneReportObjectAlive)
{
    Data("a.vam");
    Frame->CalculateBitBtn->click();
    TConnectionNote* const First = Frame->Report();
    Frame->CalculateBitBtn->click();
    EXPECT_EQ(TCountingNote::Alive, 1);
    EXPECT_NE(Frame->Report(), nullptr);
    EXPECT_NE(Frame->Report(), First);
    EXPECT_EQ(Combinations, 2);

    // The report was made over this connection: another one drops it.
    TFakeConnection Switched;
    Frame->SetConnection(Connection);
    EXPECT_EQ(TCountingNote::Alive, 1);
    Frame->SetConnection(Switched);
    EXPECT_EQ(TCountingNote::Alive, 0);
    Frame->SetConnection(Connection);
    Frame->CalculateBitBtn->click();
    Frame.reset();
    EXPECT_EQ(TCountingNote::Alive, 0);
}

TEST_F(TImportFrameTest, TheChosenModelIsRememberedAtOnceAndAfterTheExitWriter)
{
    Data("b.vam");
    EXPECT_EQ(ReadAnalysisModelFile(Settings), Root / "b.vam");
    TDrawColors3D Colors;
    WriteSettings(Settings, TSettings{}, Colors);
    EXPECT_EQ(ReadAnalysisModelFile(Settings), Root / "b.vam");
    EXPECT_EQ(TIniFile(Settings).ReadString("Lang", "Work"), "0");

    // The next "Dane" starts in the model of the last one.
    Data(std::nullopt);
    EXPECT_EQ(Fake.FileRequests.back().Initial.toStdString(), (Root / "b.vam").string());
}

TEST_F(TImportFrameTest, TheShippedReaderEndToEnd)
{
    // The real model file reader behind the frame: the sample's selection and cases.
    const fs::path Sample = fs::path(VEDO_ANALYSIS_TEST_DATA) / "Sample.vam";
    TCaseLists Own;
    TFakeImportFrame Real(nullptr, Own, Settings, ModelFileFactory());
    Real.SetConnection(Connection);
    Fake.PickedFile = QString::fromStdString(Sample.string());
    Real.DataBitBtn->click();
    EXPECT_TRUE(Fake.Boxes.empty());
    EXPECT_EQ(Real.Selected, (std::vector<int>{12, 13}));
    Real.CalculateBitBtn->click();
    ASSERT_EQ(Own.UlsCases.CaseCount(), 3);
    EXPECT_EQ(Own.UlsCases.GetCase(0).Nd, -1000.0); // N = -FX of bar 12 at its end, case DL

    // Another model that does not parse: its line in the box, and "Oblicz" still reads the
    // sample.
    const fs::path Bad = Root / "bad.vam";
    std::ofstream(Bad) << "[model]\nformat = 2\n";
    Fake.PickedFile = QString::fromStdString(Bad.string());
    Real.DataBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Text.toStdString(), "Nie można odczytać modelu programu obliczeniowego:\n" + Bad.string() +
                                                     ":2: [model] format 2 is not supported; this program reads format 1");
    EXPECT_EQ(Real.ModelFile(), Sample);
    EXPECT_EQ(ReadAnalysisModelFile(Settings), Sample);
    Own.UlsCases.ClearCases();
    Real.CalculateBitBtn->click();
    EXPECT_EQ(Own.UlsCases.CaseCount(), 3);
    EXPECT_EQ(Fake.Boxes.size(), 1u);
}

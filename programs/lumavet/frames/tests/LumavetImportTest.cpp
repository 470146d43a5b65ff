// The girder build's force import on the offscreen platform: "Dane" over a fake analysis
// program turns two bars into the connection or refuses with one message and changes nothing;
// "Oblicz" reads every case of the beam bar, calculates each and keeps the user's loads. One
// test takes the whole road through a model file and the program's own reader.
#include <unistd.h>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ConnectionNote.h"
#include "DialogStrings.h"
#include "Global.h"
#include "GlobalsFixture.h"
#include "ImportSteps.h"
#include "Loads.h"
#include "LumavetColumn.h"
#include "LumavetColumnFrame.h"
#include "LumavetColumnImportFrame.h"
#include "MainFrameParts.h"
#include "ModelFile.h"
#include "Profile.h"
#include "SteelMaterial.h"
#include "Stream.h"
#include "UiFixture.h"

namespace fs = std::filesystem;
using namespace analysis;

namespace {

struct TFakeModel
{
    bool Results = true;
    std::vector<int> Selection;
    std::map<int, BarData> Bars;
    std::vector<CaseData> Cases;
    // The forces of every case at both ends of every bar; the case FailingCase has none.
    std::function<BarForces(int Bar, int Case, double Position)> ForcesOf = [](int, int, double) {
        return BarForces{};
    };
    int FailingCase = 0;
};

class TFakeProject : public IAnalysisProject
{
public:
    explicit TFakeProject(TFakeModel& AModel) : Model(AModel) {}
    bool ResultsAvailable() override { return Model.Results; }
    std::vector<int> SelectedBars() override { return Model.Selection; }
    BarData Bar(int Number) override { return Model.Bars.at(Number); }
    std::vector<CaseData> Cases() override { return Model.Cases; }
    BarForces Forces(int Bar, int Case, double Position) override
    {
        if (Case == Model.FailingCase)
            throw AnalysisError("the model has no forces of bar " + std::to_string(Bar) + ", case " +
                                std::to_string(Case));
        return Model.ForcesOf(Bar, Case, Position);
    }
    std::string Units() override { return "SI"; }

private:
    TFakeModel& Model;
};

class TFakeApplication : public IAnalysisApplication
{
public:
    explicit TFakeApplication(TFakeModel& Model) : Project_(Model) {}
    IAnalysisProject& Project() override { return Project_; }

private:
    TFakeProject Project_;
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

const Vector3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

MaterialData Steel(const std::string& Name = "S 235", const std::string& Description = "fd", double Fy = 215e6)
{
    return {Name, Description, 2.1e11, Fy, 3.6e8};
}

BarData Bar(int Number, int Start, int End, Vector3 AxisX, Vector3 AxisY, SectionData Section,
            MaterialData Material = Steel())
{
    BarData B;
    B.Number = Number;
    B.StartNode = Start;
    B.EndNode = End;
    B.Axis[0] = AxisX;
    B.Axis[1] = AxisY;
    B.Axis[2] = Z;
    B.Section = std::move(Section);
    B.Material = std::move(Material);
    return B;
}

BarData Axes(BarData B, Vector3 AxisX, Vector3 AxisY, Vector3 AxisZ)
{
    B.Axis[0] = AxisX;
    B.Axis[1] = AxisY;
    B.Axis[2] = AxisZ;
    return B;
}

const SectionData HEB300{"HEB 300", 12, 0.3, 0.3, 0.011, 0.019};
const SectionData HEA300{"HEA 300", 10, 0.29, 0.3, 0.0085, 0.014};
const SectionData IPE200{"IPE 200", 20, 0.2, 0.1, 0.0056, 0.0085};

// Everything the import may change: the connection's stored bytes (type, sections, materials,
// loads), the frame's fields, the shown numbers and the state of "Oblicz".
struct TState
{
    std::vector<uint8_t> Connection;
    int BarNumber[2];
    double NodePosition[2];
    int MainBarIndex, BeamBarIndex;
    QString Node, MainBar, BeamBar;
    bool Oblicz;
};

class TLumavetImportTest : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::ResetGlobals();
        TUiFixture::SetUp();
        ui::DialogLibrary = Module("VedoDlgPL");
        BitmapLib = Module("VedoBmp");
        Root = fs::temp_directory_path() /
               ("vedo-lumavet-import-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Root);
        fs::create_directories(Root);
        std::ofstream(Root / "model.vam") << "# the fake program does not read it\n";
        NotesDir = Root / "notes"; // where a report object would write
        UseCode(false);
        Model.Selection = {1, 2};
        // The girder along x from node 6 to 7, the beam along y from 7 to 8.
        Model.Bars[1] = Bar(1, 6, 7, X, Y, HEA300);
        Model.Bars[2] = Bar(2, 7, 8, Y, {-1, 0, 0}, IPE200);
    }
    void TearDown() override
    {
        Frame.reset();
        Input.reset();
        Column.reset();
        TUiFixture::TearDown();
        TGlobalsFixture::ResetGlobals();
        fs::remove_all(Root);
    }

    void UseCode(bool EN, uint8_t Layout = ctGirderWeb)
    {
        Frame.reset();
        Input.reset();
        if (EN)
            Column = std::make_unique<TLumavetColumnEC3>();
        else
            Column = std::make_unique<TLumavetColumnPN90>();
        Input = std::make_unique<lumavet::TLumavetColumnFrame>();
        Input->SetConnectionType(Layout);
        Input->SetConnection(Column.get());
        Frame = std::make_unique<lumavet::TLumavetColumnImportFrame>(
            nullptr, Lists, Root / "Vedo.ini", Factory ? Factory : [this](const fs::path&) {
                return std::make_unique<TFakeApplication>(Model);
            });
        Frame->InputFrame = Input.get();
        if (Layout != ctGirderWeb)
            Frame->SelectionReader = lumavet::TLumavetColumnImportFrame::ReadColumnSelection;
        Frame->SetConnection(*Column);
    }
    // The column build: a column along z (bar 1, nodes 5 to 7) and a beam meeting its flange
    // (bar 2, nodes 7 to 8).
    void UseColumnBuild(bool EN)
    {
        Column.reset();
        UseCode(EN, ctColumnFlange);
        Model.Selection = {1, 2};
        Model.Bars.clear();
        Model.Bars[1] = Axes(Bar(1, 5, 7, Z, Y, HEB300), Z, Y, {-1, 0, 0});
        Model.Bars[2] = Axes(Bar(2, 7, 8, {-1, 0, 0}, Y, IPE200), {-1, 0, 0}, Y, Z);
    }
    void Data()
    {
        Fake.PickedFile = QString::fromStdString((Root / ModelName).string());
        Frame->DataBitBtn->click();
    }
    TState State() const
    {
        TMemoryStream Bytes;
        Column->Archive(1, Bytes);
        return {Bytes.Bytes(),
                {Frame->BarNumber[0], Frame->BarNumber[1]},
                {Frame->NodePosition[0], Frame->NodePosition[1]},
                Frame->MainBarIndex,
                Frame->BeamBarIndex,
                Input->NodeNumberStaticText->text(),
                Input->NumberMainStaticText->text(),
                Input->NumberBeamStaticText->text(),
                Frame->CalculateBitBtn->isEnabled()};
    }
    static void ExpectSame(const TState& A, const TState& B)
    {
        EXPECT_TRUE(A.Connection == B.Connection) << "the connection changed";
        EXPECT_EQ(A.BarNumber[0], B.BarNumber[0]);
        EXPECT_EQ(A.BarNumber[1], B.BarNumber[1]);
        EXPECT_EQ(A.NodePosition[0], B.NodePosition[0]);
        EXPECT_EQ(A.NodePosition[1], B.NodePosition[1]);
        EXPECT_EQ(A.MainBarIndex, B.MainBarIndex);
        EXPECT_EQ(A.BeamBarIndex, B.BeamBarIndex);
        EXPECT_EQ(A.Node, B.Node);
        EXPECT_EQ(A.MainBar, B.MainBar);
        EXPECT_EQ(A.BeamBar, B.BeamBar);
        EXPECT_EQ(A.Oblicz, B.Oblicz);
    }
    // A reading the model is spoiled for, and a part of the one message it must give.
    struct TRefusal
    {
        const char* Name;
        std::function<void(TFakeModel&)> Spoil;
        std::string Message;
    };
    // From the model as it is now, each spoiled reading: one information box under the
    // program's caption holding the message, and nothing changed.
    void ExpectRefusals(const std::vector<TRefusal>& Refusals)
    {
        const TFakeModel Imported = Model;
        for (const TRefusal& Case : Refusals)
        {
            SCOPED_TRACE(Case.Name);
            Model = Imported;
            Case.Spoil(Model);
            const TState Before = State();
            Fake.Boxes.clear();
            Data();
            ASSERT_EQ(Fake.Boxes.size(), 1u) << Boxes();
            EXPECT_EQ(Fake.Boxes[0].Caption, ui::ApplicationCaption());
            EXPECT_FALSE(Fake.Boxes[0].IsError);
            EXPECT_TRUE(Fake.Boxes[0].Text.contains(QString::fromStdString(Case.Message))) << Boxes();
            ExpectSame(State(), Before);
        }
    }

    // Each ultimate case's ratio is what a calculation of the connection under that case
    // gives (the connection's loads are left at the last case).
    void ExpectUlsRatiosOfTheirCases()
    {
        ASSERT_EQ(Lists.UlsRatios.Count(), Lists.UlsCases.CaseCount());
        for (int I = 0; I < Lists.UlsCases.CaseCount(); ++I)
        {
            const TShearLoads& Case = *Lists.UlsCases.GetShearCase(I);
            TShearLoads& L = Column->ShearLoads();
            L.Nd = Case.Nd;
            L.Vd = Case.Vd;
            L.Nk = L.Vk = 0;
            Column->Calculate();
            EXPECT_EQ(Column->BaseResults().MaxRatio(), Lists.UlsRatios.GetItem(I)) << I;
        }
    }
    std::string Boxes() const
    {
        std::string All;
        for (const auto& Box : Fake.Boxes)
            All += Box.Text.toStdString() + "\n";
        return All;
    }

    fs::path Root;
    std::string ModelName = "model.vam";
    TFakeModel Model;
    AnalysisFactory Factory;
    TCaseLists Lists;
    std::unique_ptr<TLumavetColumn> Column;
    std::unique_ptr<lumavet::TLumavetColumnFrame> Input;
    std::unique_ptr<lumavet::TLumavetColumnImportFrame> Frame;
};

} // namespace

// A girder along x and a beam along y at node 7: a girder-web connection with the deeper
// section (HEA300, 290 mm, from the catalogue) as the girder; the frame shows the numbers.
TEST_F(TLumavetImportTest, TwoBarsAtACommonNodeBecomeAGirderConnection)
{
    Column->SupportPosition = ctColumnFlange;
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    EXPECT_EQ(Column->SupportPosition, ctGirderWeb);
    EXPECT_EQ(Frame->MainBarIndex, 0);
    EXPECT_EQ(Frame->BeamBarIndex, 1);
    EXPECT_EQ(Frame->BarNumber[0], 1);
    EXPECT_EQ(Frame->BarNumber[1], 2);
    EXPECT_EQ(Frame->NodePosition[0], 1.0); // the girder ends at node 7
    EXPECT_EQ(Frame->NodePosition[1], 0.0); // the beam starts there
    EXPECT_EQ(Column->MainProfile->Name, "HEA300");
    EXPECT_EQ(Column->MainProfile->Series, 10);
    EXPECT_EQ(Column->MainProfile->Height, 290.0);
    EXPECT_EQ(Column->MainProfile->FlangeThickness, 14.0);
    EXPECT_EQ(Column->BeamProfile->Name, "IPE200");
    EXPECT_EQ(Column->BeamProfile->Height, 200.0);
    EXPECT_EQ(Column->BeamProfile->WebThickness, 5.6);
    EXPECT_EQ(Column->BeamProfile->Material->GradeName, "S 235");
    // The plate height follows the imported beam.
    EXPECT_EQ(Column->Plate->Height, 200.0 - Column->Ep1 - Column->Ep2);
    EXPECT_TRUE(Frame->CalculateBitBtn->isEnabled());
    EXPECT_EQ(Input->NodeNumberStaticText->text(), "7");
    EXPECT_EQ(Input->NumberMainStaticText->text(), "1");
    EXPECT_EQ(Input->NumberBeamStaticText->text(), "2");
    EXPECT_TRUE(Input->NodeNumberStaticText->isVisibleTo(Input.get()));
    EXPECT_EQ(Input->MainProfBitBtn->text().left(6), "HEA300");

    // Equal heights: the second bar is the girder.
    Model.Bars[1].Section = IPE200;
    Data();
    EXPECT_EQ(Frame->MainBarIndex, 1);
    EXPECT_EQ(Frame->BeamBarIndex, 0);
    EXPECT_EQ(Input->NumberMainStaticText->text(), "2");
}

// A welded section of the model (type 94) becomes series 26 with the model's dimensions in mm
// and no radii, under the label's name.
TEST_F(TLumavetImportTest, ADimensionedSectionIsTakenAsWelded)
{
    Model.Bars[1].Section = {"Spaw 400", SectionByDimensions, 0.4, 0.2, 0.01, 0.02};
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    const TProfile& G = *Column->MainProfile;
    EXPECT_EQ(G.Series, 26);
    EXPECT_EQ(G.Name, "Spaw 400");
    EXPECT_EQ(G.Height, 400.0);
    EXPECT_EQ(G.FlangeWidth, 200.0);
    EXPECT_EQ(G.FlangeWidth2, 200.0);
    EXPECT_EQ(G.WebThickness, 10.0);
    EXPECT_EQ(G.FlangeThickness, 20.0);
    EXPECT_EQ(G.FlangeThickness2, 20.0);
    EXPECT_EQ(G.RootRadius, 0.0);
    EXPECT_EQ(G.ToeRadius, 0.0);
}

// The materials by the code and the steel: a code steel's value is f_d (EN: f_y = f_d GammaK),
// another steel's is the yield point (PN-90: f_d = R_e / GammaK, here 355 / 1.25 = 284).
TEST_F(TLumavetImportTest, MaterialsFollowTheCodeAndWhetherTheSteelIsACodeSteel)
{
    struct TCase
    {
        bool EN;
        MaterialData Material;
        double Fd, Re, Fy; // what the material must hold (0: not of this code)
    };
    const TCase Cases[] = {
        {true, {"S 355", "steel fd", 2.1e11, 305e6, 5.1e8}, 0, 0, 381.25},
        {false, {"STAL St3S", "", 2.1e11, 215e6, 5.1e8}, 215, 235, 0},
        {false, {"S355J2", "", 2.1e11, 355e6, 5.1e8}, 284, 355, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Material.Name);
        UseCode(Case.EN);
        Model.Bars[2].Material = Case.Material;
        Data();
        ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
        const TSteelMaterial& M = *Column->BeamProfile->Material;
        EXPECT_EQ(M.Grade, 43);
        EXPECT_EQ(M.GradeName, Case.Material.Name);
        EXPECT_EQ(M.E, 210000.0);
        if (Case.EN)
        {
            const auto& EC3 = dynamic_cast<const TSteelMaterialEC3&>(M);
            EXPECT_DOUBLE_EQ(EC3.Fy, Case.Fy);
            EXPECT_DOUBLE_EQ(EC3.Fu, 510.0);
        }
        else
        {
            const auto& PN90 = dynamic_cast<const TSteelMaterialPN90&>(M);
            EXPECT_DOUBLE_EQ(PN90.Fd, Case.Fd);
            EXPECT_DOUBLE_EQ(PN90.Re, Case.Re);
            EXPECT_DOUBLE_EQ(PN90.Rm, 510.0);
        }
    }
}

// From an imported state every refused reading is one information box under the program's
// caption and changes nothing: the connection, the frame's fields, the numbers and "Oblicz".
TEST_F(TLumavetImportTest, ARefusedReadingChangesNothing)
{
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    ExpectRefusals({
        {"one bar", [](TFakeModel& M) { M.Selection = {1}; }, "Niepoprawna selekcja"},
        {"three bars", [](TFakeModel& M) { M.Selection = {1, 2, 3}; M.Bars[3] = M.Bars[2]; },
         "Niepoprawna selekcja"},
        {"no common node", [](TFakeModel& M) { M.Bars[2].StartNode = 9; }, "Pręty nie mają wspólnego węzła"},
        {"collinear", [](TFakeModel& M) { M.Bars[2].Axis[0] = X; M.Bars[2].Axis[1] = Y; },
         "Niepoprawne ułożenie prętów"},
        {"unsupported second section",
         [](TFakeModel& M) { M.Bars[2].Section = {"UPN 200", 40, 0.2, 0.075, 0.0085, 0.0115}; },
         "Nieobsługiwany profil 2"},
        {"not in the catalogue", [](TFakeModel& M) { M.Bars[1].Section.Label = "HEA 999"; }, "HEA999"},
        {"zero axis", [](TFakeModel& M) { M.Bars[2].Axis[2] = {0, 0, 0}; }, "Pręt 2: oś lokalna z"},
        {"long axis", [](TFakeModel& M) { M.Bars[1].Axis[0] = {1.01, 0, 0}; }, "Pręt 1: oś lokalna x"},
        {"E = 0", [](TFakeModel& M) { M.Bars[1].Material.E = 0; }, "Pręt 1: wartość E = 0"},
        {"negative yield of the beam", [](TFakeModel& M) { M.Bars[2].Material.Fy = -1; }, "Pręt 2: wartość f = -1"},
        {"dimension zero",
         [](TFakeModel& M) { M.Bars[2].Section = {"Spaw", SectionByDimensions, 0.3, 0, 0.01, 0.02}; },
         "Pręt 2: wartość b = 0"},
    });
}

// The beam's common node at its end: the position is 1 and the shear turns its sign.
TEST_F(TLumavetImportTest, TheBeamsEndAtTheNodeTurnsTheShear)
{
    Model.Bars[2] = Bar(2, 8, 7, {0, -1, 0}, {1, 0, 0}, IPE200);
    Model.Cases = {{1, CaseSimple, "G", std::nullopt}};
    Model.ForcesOf = [](int, int, double Position) {
        return Position == BarEnd ? BarForces{20000, 0, 30000, 0, 0, 0} : BarForces{};
    };
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    EXPECT_EQ(Frame->NodePosition[1], 1.0);
    Frame->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    ASSERT_EQ(Lists.UlsCases.CaseCount(), 1);
    EXPECT_EQ(Lists.UlsCases.GetShearCase(0)->Nd, -20000.0);
    EXPECT_EQ(Lists.UlsCases.GetShearCase(0)->Vd, -30000.0);
}

// "Oblicz": the cases sorted into the two lists, the forces of the beam at its start
// (N = -FX, V = FZ), a ratio per case equal to a calculation of that case, the user's loads
// kept; a failing case keeps the lists, the ratios and the report of the run before; a second
// run replaces the report and leaves one alive.
TEST_F(TLumavetImportTest, ObliczCalculatesEveryCaseAndKeepsTheUsersLoads)
{
    Model.Cases = {{1, CaseSimple, "G", std::nullopt},
                   {2, CaseCombination, "ULS", CombinationUls},
                   {3, CaseCombination, "SLS", CombinationSls},
                   {4, CaseCodeCombination, "other", 2},
                   {5, 5, "moving", std::nullopt}};
    Model.ForcesOf = [](int Bar, int Case, double Position) {
        EXPECT_EQ(Bar, 2);
        EXPECT_EQ(Position, BarStart);
        return BarForces{20000.0 * Case, 0, 30000.0 * Case, 0, 0, 0};
    };
    Frame->NewReport = [](TLumavetColumn&) { return std::make_unique<TCountingNote>(); };
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    TShearLoads& User = Column->ShearLoads();
    User.Nd = 1234;
    User.Vd = 5678;
    User.NdCaseName = "mine";
    TMemoryStream UserLoads;
    User.Archive(1, UserLoads);

    Frame->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    ASSERT_EQ(Lists.UlsCases.CaseCount(), 2);
    ASSERT_EQ(Lists.SlsCases.CaseCount(), 2);
    EXPECT_EQ(Lists.UlsCases.GetCase(0).NdCaseName, "G");
    EXPECT_EQ(Lists.UlsCases.GetCase(1).NdCaseName, "ULS");
    EXPECT_EQ(Lists.SlsCases.GetCase(0).NkCaseName, "G");
    EXPECT_EQ(Lists.SlsCases.GetCase(1).NkCaseName, "SLS");
    const TShearLoads& First = *Lists.UlsCases.GetShearCase(0);
    EXPECT_EQ(First.Nd, -20000.0);
    EXPECT_EQ(First.Vd, 30000.0);
    EXPECT_EQ(First.Nk, 0.0);
    EXPECT_EQ(Lists.SlsCases.GetShearCase(1)->Nk, -60000.0);
    EXPECT_EQ(Lists.SlsCases.GetShearCase(1)->Vk, 90000.0);
    EXPECT_EQ(Lists.SlsCases.GetShearCase(1)->Nd, 0.0);
    ASSERT_EQ(Lists.UlsRatios.Count(), 2);
    ASSERT_EQ(Lists.SlsRatios.Count(), 2);
    TMemoryStream After;
    User.Archive(1, After);
    EXPECT_EQ(After.Bytes(), UserLoads.Bytes());
    EXPECT_EQ(TCountingNote::Alive, 1);
    TConnectionNote* FirstReport = Frame->Report();

    // Each ratio is the calculation of its case.
    ExpectUlsRatiosOfTheirCases();
    TMemoryStream Restore(UserLoads.Bytes());
    User.Archive(0, Restore);

    // The forces of case 3 cannot be read: one message naming the case; everything stays.
    Model.FailingCase = 3;
    Frame->CalculateBitBtn->click();
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("przypadku obciążenia 3")) << Boxes();
    EXPECT_EQ(Lists.UlsCases.CaseCount(), 2);
    EXPECT_EQ(Lists.SlsRatios.Count(), 2);
    EXPECT_EQ(Frame->Report(), FirstReport);
    TMemoryStream Kept;
    User.Archive(1, Kept);
    EXPECT_EQ(Kept.Bytes(), UserLoads.Bytes());

    Model.FailingCase = 0;
    Frame->CalculateBitBtn->click();
    Frame->CalculateBitBtn->click();
    EXPECT_EQ(TCountingNote::Alive, 1);
    EXPECT_NE(Frame->Report(), nullptr);
}

// The whole road through a model file read by the program's own reader: two bars, one
// simple case, the beam's forces at its start node.
TEST_F(TLumavetImportTest, AModelFileImportsBarsAndCases)
{
    ModelName = "girder.vam";
    std::ofstream(Root / ModelName) << R"(# a girder along x and a beam along y at node 7
[model]
format = 1
units = SI
results = 1
[sections]
"HEA 300" 10 0.29 0.3 0.0085 0.014
"IPE 200" 20 0.2 0.1 0.0056 0.0085
[materials]
"S 235" "fd" 2.1e11 215e6 360e6
[bars]
1 6 7 "HEA 300" "S 235" 1 0 0 0 1 0 0 0 1
2 7 8 "IPE 200" "S 235" 0 1 0 -1 0 0 0 0 1
[selection]
bars = 1 2
[cases]
1 0 "G"
[forces]
2 1 0 20000 0 30000 0 0 0
2 1 1 20000 0 30000 0 0 0
1 1 0 0 0 0 0 0 0
1 1 1 0 0 0 0 0 0
)";
    Factory = ModelFileFactory();
    UseCode(true);
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    EXPECT_EQ(Column->MainProfile->Name, "HEA300");
    Frame->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    ASSERT_EQ(Lists.UlsCases.CaseCount(), 1);
    EXPECT_EQ(Lists.UlsCases.GetShearCase(0)->Nd, -20000.0);
    EXPECT_EQ(Lists.UlsCases.GetShearCase(0)->Vd, 30000.0);
    EXPECT_NE(Frame->Report(), nullptr);
}

// After an import with a single bolt row the pitch stays finite.
TEST_F(TLumavetImportTest, AOneRowGroupKeepsAFinitePitch)
{
    Column->Bolts->SetRows(1);
    Column->Bolts->RowSpacing = 65;
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    EXPECT_EQ(Column->Bolts->RowSpacing, 65.0);
}

TEST_F(TLumavetImportTest, PerpendicularAndUnitAxes)
{
    EXPECT_TRUE(lumavet::ArePerpendicular(X, Y));
    EXPECT_FALSE(lumavet::ArePerpendicular(X, {1e-6, 1, 0}));
    EXPECT_TRUE(lumavet::ArePerpendicular(X, {5e-8, 1, 0}));
    BarData B = Bar(4, 1, 2, X, Y, IPE200);
    EXPECT_FALSE(lumavet::CheckUnitAxes(B).has_value());
    B.Axis[1] = {0, std::nan(""), 0};
    EXPECT_TRUE(lumavet::CheckUnitAxes(B).has_value());
    B.Axis[1] = {0, 1 + 2e-6, 0};
    EXPECT_TRUE(lumavet::CheckUnitAxes(B).has_value());
    // A column along the vertical makes an angle of exactly 0 with it, not NaN.
    EXPECT_EQ(AngleBetween(Z, Z), 0.0);
    EXPECT_EQ(AngleBetween({0, 0, -1}, Z), 180.0);
}

// ---- The column build ------------------------------------------------------------------------

// The beam on the column's flange or web by the axes; the column drawn downwards or leaning is
// still found; the whole reading on a flange joint.
TEST_F(TLumavetImportTest, ColumnBuildTellsFlangeFromWebAndFindsTheColumn)
{
    UseColumnBuild(false);
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    EXPECT_EQ(Column->SupportPosition, ctColumnFlange);
    EXPECT_EQ(Frame->MainBarIndex, 0);
    EXPECT_EQ(Frame->BeamBarIndex, 1);
    EXPECT_EQ(Column->MainProfile->Name, "HEB300");
    EXPECT_EQ(Column->MainProfile->Series, 8);
    EXPECT_EQ(Column->MainProfile->Height, 300.0);
    EXPECT_EQ(Column->BeamProfile->Name, "IPE200");
    EXPECT_EQ(Input->NodeNumberStaticText->text(), "7");
    EXPECT_EQ(Input->NumberMainStaticText->text(), "1");
    EXPECT_EQ(Input->NumberBeamStaticText->text(), "2");
    EXPECT_TRUE(Input->ToFlangeRadioButton->isChecked());
    EXPECT_TRUE(Frame->CalculateBitBtn->isEnabled());

    // The beam along y with its y axis along x: the column web.
    Model.Bars[2] = Axes(Model.Bars[2], Y, X, Z);
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    EXPECT_EQ(Column->SupportPosition, ctColumnWeb);
    EXPECT_TRUE(Input->ToWebRadioButton->isChecked());

    // A column drawn downwards (180 degrees from the vertical) with the beam at 90: still the
    // column, although the beam is nearer the vertical.
    Model.Bars[1] = Axes(Model.Bars[1], {0, 0, -1}, Y, {1, 0, 0});
    Model.Bars[2] = Axes(Model.Bars[2], {-1, 0, 0}, Y, {0, 0, -1});
    Model.Selection = {2, 1};
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    EXPECT_EQ(Frame->MainBarIndex, 1);
    EXPECT_EQ(Frame->BarNumber[Frame->MainBarIndex], 1);

    // Both bars at 45 degrees (unit vectors to 17 digits): the second is the column.
    const double S = 0.70710678118654752;
    Model.Selection = {1, 2};
    Model.Bars[1] = Axes(Model.Bars[1], {S, 0, S}, Y, {-S, 0, S});
    Model.Bars[2] = Axes(Model.Bars[2], {-S, 0, S}, Y, {S, 0, S});
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    EXPECT_EQ(Column->SupportPosition, ctColumnFlange);
    EXPECT_EQ(Frame->MainBarIndex, 1);
}

// The column build's materials and sections through the shared steps.
TEST_F(TLumavetImportTest, ColumnBuildMaterialsAndSections)
{
    struct TCase
    {
        bool EN;
        MaterialData Material;
        double Factor; // GammaK
        double Fd, Re, Fy;
    };
    const TCase Cases[] = {
        {true, {"S 355", "fd wg normy", 2.1e11, 2.84e8, 5.1e8}, 1.25, 0, 0, 355.0},
        {false, {"S 355", "fd wg normy", 2.1e11, 2.84e8, 5.1e8}, 1.25, 284, 339, 0},
        {false, {"S355J2H", "fy", 2.1e11, 3.55e8, 5.1e8}, 1.25, 284, 355, 0},
        {false, {"S355J2H", "fy", 2.1e11, 3.55e8, 5.1e8}, 1.15, 355 / 1.15, 355, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Material.Name + " " + std::to_string(Case.Factor));
        UseColumnBuild(Case.EN);
        GammaK = Case.Factor;
        Model.Bars[1].Material = Case.Material;
        Data();
        GammaK = 1.25;
        ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
        const TSteelMaterial& M = *Column->MainProfile->Material;
        EXPECT_EQ(M.E, 210000.0);
        if (const auto* EC3 = dynamic_cast<const TSteelMaterialEC3*>(&M))
        {
            EXPECT_DOUBLE_EQ(EC3->Fy, Case.Fy);
            EXPECT_DOUBLE_EQ(EC3->Fu, 510.0);
        }
        else
        {
            const auto& PN90 = dynamic_cast<const TSteelMaterialPN90&>(M);
            EXPECT_NEAR(PN90.Fd, Case.Fd, 1e-9);
            EXPECT_DOUBLE_EQ(PN90.Re, Case.Re);
            EXPECT_DOUBLE_EQ(PN90.Rm, 510.0);
        }
    }

    UseColumnBuild(true);
    Model.Bars[1].Section = {"Spaw 300", SectionByDimensions, 0.300, 0.200, 0.010, 0.016};
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    const TProfile& C = *Column->MainProfile;
    EXPECT_EQ(C.Series, 26);
    EXPECT_EQ(C.Name, "Spaw 300");
    EXPECT_EQ(std::vector<double>({C.Height, C.FlangeWidth, C.WebThickness, C.FlangeThickness, C.RootRadius,
                                   C.ToeRadius}),
              std::vector<double>({300, 200, 10, 16, 0, 0}));
}

// From an imported flange joint every refusal of the column build is one message and leaves
// the type, sections, materials, fields, numbers and "Oblicz" as they were.
TEST_F(TLumavetImportTest, ColumnBuildRefusalsChangeNothing)
{
    UseColumnBuild(false);
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    ASSERT_EQ(Column->SupportPosition, ctColumnFlange);
    ExpectRefusals({
        {"web layout but unknown second section",
         [](TFakeModel& M) {
             M.Bars[2] = Axes(M.Bars[2], Y, X, Z);
             M.Bars[2].Section = {"XYZ 200", 77, 0.2, 0.1, 0.005, 0.008};
         },
         "Nieobsługiwany profil 2"},
        {"catalogue miss", [](TFakeModel& M) { M.Bars[1].Section.Label = "HEB 999"; }, "HEB999"},
        {"zero axis", [](TFakeModel& M) { M.Bars[1].Axis[1] = {0, 0, 0}; }, "Pręt 1: oś lokalna y"},
        {"axis of length 1.01", [](TFakeModel& M) { M.Bars[2].Axis[0] = {-1.01, 0, 0}; }, "Pręt 2: oś lokalna x"},
        {"E = 0", [](TFakeModel& M) { M.Bars[2].Material.E = 0; }, "Pręt 2: wartość E = 0"},
        {"three bars", [](TFakeModel& M) { M.Selection = {1, 2, 3}; }, "Niepoprawna selekcja"},
        {"one bar", [](TFakeModel& M) { M.Selection = {1}; }, "Niepoprawna selekcja"},
        {"no common node", [](TFakeModel& M) { M.Bars[2].StartNode = 9; }, "Pręty nie mają wspólnego węzła"},
        {"collinear", [](TFakeModel& M) { M.Bars[2] = Axes(M.Bars[2], Z, Y, {-1, 0, 0}); },
         "Niepoprawne ułożenie prętów"},
    });
    EXPECT_EQ(Column->SupportPosition, ctColumnFlange);
}

// "Oblicz" from the column side: the beam's node at its end turns V; the lists by case type;
// each ratio a calculation of its case; the user's loads untouched.
TEST_F(TLumavetImportTest, ColumnBuildObliczReadsTheBeam)
{
    UseColumnBuild(true);
    Model.Bars[2].StartNode = 8;
    Model.Bars[2].EndNode = 7;
    Model.Cases = {{1, CaseSimple, "G", std::nullopt},
                   {2, CaseCombination, "ULS", CombinationUls},
                   {3, CaseCombination, "SLS", CombinationSls},
                   {4, CaseCombination, "other", 7}};
    Model.ForcesOf = [](int Bar, int Case, double Position) {
        EXPECT_EQ(Bar, 2);
        EXPECT_EQ(Position, BarEnd);
        return BarForces{10000.0 * Case, 0, 25000.0 * Case, 0, 0, 0};
    };
    Data();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    TMemoryStream UserLoads;
    Column->ShearLoads().Archive(1, UserLoads);
    Frame->CalculateBitBtn->click();
    ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
    ASSERT_EQ(Lists.UlsCases.CaseCount(), 2);
    ASSERT_EQ(Lists.SlsCases.CaseCount(), 2);
    EXPECT_EQ(Lists.UlsCases.GetCase(1).NdCaseName, "ULS");
    EXPECT_EQ(Lists.SlsCases.GetCase(1).NkCaseName, "SLS");
    EXPECT_EQ(Lists.UlsCases.GetShearCase(1)->Vd, -50000.0);
    EXPECT_EQ(Lists.UlsCases.GetShearCase(1)->Nd, -20000.0);
    TMemoryStream After;
    Column->ShearLoads().Archive(1, After);
    EXPECT_EQ(After.Bytes(), UserLoads.Bytes());
    ExpectUlsRatiosOfTheirCases();
}

// The column build through model files read by the program's own reader: a beam on the
// column's flange, then one on its web.
TEST_F(TLumavetImportTest, ColumnBuildImportsModelFilesIntoFlangeAndWebJoints)
{
    const auto Write = [this](const std::string& Name, const std::string& BeamAxes) {
        std::ofstream(Root / Name) << "[model]\nformat = 1\nunits = SI\nresults = 1\n"
                                      "[sections]\n\"HEB 300\" 12 0.3 0.3 0.011 0.019\n"
                                      "\"IPE 200\" 20 0.2 0.1 0.0056 0.0085\n"
                                      "[materials]\n\"S 235\" \"fd\" 2.1e11 215e6 360e6\n"
                                      "[bars]\n1 5 7 \"HEB 300\" \"S 235\" 0 0 1 0 1 0 -1 0 0\n"
                                      "2 7 8 \"IPE 200\" \"S 235\" "
                                   << BeamAxes
                                   << "\n[selection]\nbars = 1 2\n[cases]\n1 0 \"G\"\n"
                                      "[forces]\n2 1 0 1000 0 20000 0 0 0\n2 1 1 1000 0 20000 0 0 0\n";
    };
    Write("flange.vam", "-1 0 0 0 1 0 0 0 1");
    Write("web.vam", "0 1 0 1 0 0 0 0 1");
    Factory = ModelFileFactory();
    UseColumnBuild(true);
    for (const auto& [Name, Type] : {std::pair<std::string, uint8_t>{"flange.vam", ctColumnFlange},
                                     std::pair<std::string, uint8_t>{"web.vam", ctColumnWeb}})
    {
        SCOPED_TRACE(Name);
        ModelName = Name;
        Data();
        ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
        EXPECT_EQ(Column->SupportPosition, Type);
        EXPECT_EQ(Column->MainProfile->Name, "HEB300");
        Frame->CalculateBitBtn->click();
        ASSERT_TRUE(Fake.Boxes.empty()) << Boxes();
        ASSERT_EQ(Lists.UlsCases.CaseCount(), 1);
        EXPECT_EQ(Lists.UlsCases.GetShearCase(0)->Vd, 20000.0);
    }
}

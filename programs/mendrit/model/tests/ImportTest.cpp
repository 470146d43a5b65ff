// The force import without its widgets, against model files written by each test: the
// selection's checks and the sections and materials it builds, the transactional commit, the
// default web bolts and the cases sorted, converted and calculated.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Bolt.h"
#include "BoltsGroup.h"
#include "GlobalsFixture.h"
#include "Loads.h"
#include "Mendrit.h"
#include "MendritImport.h"
#include "ModelFile.h"
#include "Plate.h"
#include "Profile.h"
#include "SpliceFixtureR.h"
#include "SteelMaterial.h"

namespace fs = std::filesystem;
using namespace mendrit;

namespace {

// The parts of a model file; each test replaces what it is about.
struct TModelText
{
    std::string Sections = "\"IPE 300\" 20 0.300 0.150 0.0071 0.0107\n";
    std::string Materials = "\"S 235\" \"steel fd\" 2.1e11 235e6 360e6\n";
    // Bar 12 from node 6 to 7, bar 13 from 7 to 8, both along x.
    std::string Bars = "12 6 7 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n"
                       "13 7 8 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n";
    std::string Selection = "12 13";
    std::string Cases = "1 0 \"DL\"\n2 1 \"ULS1\" 0\n3 1 \"SLS1\" 1\n4 2 \"ACC\" 2\n5 3 \"OTHER\"\n";
    // Every case at both ends of both bars: FX, FZ and MY by bar and case.
    std::string Forces;

    std::string Text() const
    {
        std::string F = Forces;
        if (F.empty())
            for (int Case = 1; Case <= 5; ++Case)
                for (int Bar : {12, 13})
                    for (int End : {0, 1})
                        F += std::to_string(Bar) + " " + std::to_string(Case) + " " + std::to_string(End) + " " +
                             std::to_string(1000 * Case) + " 0 " + std::to_string(Bar == 12 ? 2000 : 3000) +
                             " 0 " + std::to_string(-2500 * Case) + " 0\n";
        return "[model]\nformat = 1\nunits = SI\nresults = 1\n[sections]\n" + Sections + "[materials]\n" +
               Materials + "[bars]\n" + Bars + "[selection]\nbars = " + Selection + "\n[cases]\n" + Cases +
               "[forces]\n" + F;
    }
};

class MendritImport : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        ExeDir = ProgramFolder();
        Folder = fs::temp_directory_path() / ("mendrit-import-" + std::to_string(::getpid()));
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        fs::remove_all(Folder);
        GammaK = 1.25;
        TGlobalsFixture::TearDown();
    }

    analysis::TModelFileProject& Project(const TModelText& Model)
    {
        const fs::path File = Folder / ("model" + std::to_string(++Written) + ".vam");
        std::ofstream(File) << Model.Text();
        Projects.push_back(std::make_unique<analysis::TModelFileProject>(File));
        return *Projects.back();
    }

    fs::path Folder;
    int Written = 0;
    std::vector<std::unique_ptr<analysis::TModelFileProject>> Projects;
};

std::string Bytes(TMendrit& Splice)
{
    TMemoryStream Stream;
    Splice.WriteTo(Stream);
    const auto& B = Stream.Bytes();
    return std::string(B.begin(), B.end());
}

} // namespace

TEST_F(MendritImport, TheCommonNodeGivesThePositions)
{
    struct TCase
    {
        const char* Bars;
        int Node;
        double Left, Right;
    };
    const TCase Cases[] = {
        // Bar 12 ends at node 7 and bar 13 starts there.
        {"12 6 7 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n13 7 8 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n", 7, 1.0, 0.0},
        // Both end at node 7 (e1 = e2), the second reversed.
        {"12 6 7 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n13 8 7 \"IPE 300\" \"S 235\" -1 0 0 0 -1 0 0 0 1\n", 7, 1.0, 1.0},
        // Both start there (s1 = s2).
        {"12 7 6 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n13 7 8 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n", 7, 0.0, 0.0},
    };
    auto Splice = std::make_unique<TMendritPN90>();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Bars);
        TModelText Model;
        Model.Bars = Case.Bars;
        TSelectionImport Read = ReadSpliceSelection(Project(Model), *Splice);
        ASSERT_FALSE(Read.Refused) << Read.Refusal.Text;
        EXPECT_EQ(Read.Bars, (TSpliceBars{12, 13, Case.Left, Case.Right, Case.Node}));
    }
}

TEST_F(MendritImport, RefusedSelectionsNameTheirReasonAndChangeNothing)
{
    struct TCase
    {
        std::string Bars, Selection, Sections;
        const char* Refusal;
    };
    const std::string Second = "13 7 8 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n";
    const std::string First = "12 6 7 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n";
    const TCase Cases[] = {
        {First + Second + "14 8 9 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n", "12 13 14", "", "Niepoprawna selekcja"},
        {First + Second, "12", "", "Niepoprawna selekcja"},
        {First + "13 8 9 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n", "12 13", "", "Pręty nie mają wspólnego węzła"},
        // At right angles.
        {First + "13 7 8 \"IPE 300\" \"S 235\" 0 1 0 -1 0 0 0 0 1\n", "12 13", "", "Niepoprawne ułożenie prętów"},
        {"12 6 7 \"RUR 1\" \"S 235\" 1 0 0 0 1 0 0 0 1\n" + Second, "12 13", "\"RUR 1\" 99 0.1 0.1 0.01 0.01\n",
         "Nieobsługiwany profil 1"},
        {First + "13 7 8 \"RUR 1\" \"S 235\" 1 0 0 0 1 0 0 0 1\n", "12 13", "\"RUR 1\" 99 0.1 0.1 0.01 0.01\n",
         "Nieobsługiwany profil 2"},
    };
    auto Splice = std::make_unique<TMendritPN90>();
    const std::string Before = Bytes(*Splice);
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Refusal);
        TModelText Model;
        Model.Bars = Case.Bars;
        Model.Selection = Case.Selection;
        Model.Sections += Case.Sections;
        const TSelectionImport Read = ReadSpliceSelection(Project(Model), *Splice);
        EXPECT_TRUE(Read.Refused);
        EXPECT_EQ(Read.Refusal.Text, Case.Refusal);
        EXPECT_EQ(Bytes(*Splice), Before);
    }
}

TEST_F(MendritImport, ASectionByItsDimensionsAndTheMaterialsOfBothCodes)
{
    TModelText Model;
    Model.Sections = "\"IPE 300\" 20 0.300 0.150 0.0071 0.0107\n\"W 300\" 94 0.3 0.15 0.007 0.0107\n";
    Model.Materials = "\"S 235\" \"steel fd\" 2.1e11 235e6 360e6\n\"STAL St3S\" \"\" 2.05e11 2.15e8 3.75e8\n";
    Model.Bars = "12 6 7 \"W 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n13 7 8 \"IPE 300\" \"STAL St3S\" 1 0 0 0 1 0 0 0 1\n";
    {
        auto Splice = std::make_unique<TMendritEC3>();
        TSelectionImport Read = ReadSpliceSelection(Project(Model), *Splice);
        ASSERT_FALSE(Read.Refused) << Read.Refusal.Text;
        const TProfile& W = *Read.Sections[0];
        EXPECT_EQ(W.Series, 26);
        EXPECT_EQ(W.Name, "W 300");
        EXPECT_NEAR(W.Height, 300, 1e-9);
        EXPECT_NEAR(W.FlangeWidth, 150, 1e-9);
        EXPECT_NEAR(W.FlangeWidth2, 150, 1e-9);
        EXPECT_NEAR(W.WebThickness, 7, 1e-9);
        EXPECT_NEAR(W.FlangeThickness, 10.7, 1e-9);
        EXPECT_NEAR(W.FlangeThickness2, 10.7, 1e-9);
        EXPECT_EQ(W.RootRadius, 0);
        // "S 235" with "fd" on EN: the design strength times GammaK, 235 x 1.25.
        const auto& Steel = dynamic_cast<const TSteelMaterialEC3&>(*W.Material);
        EXPECT_NEAR(Steel.Fy, 293.75, 1e-9);
        EXPECT_NEAR(Steel.Fu, 360, 1e-9);
        EXPECT_NEAR(Steel.E, 210000, 1e-6);
        EXPECT_EQ(Steel.Grade, 43);
        EXPECT_EQ(Steel.GradeName, "S 235");
        // The other section from its catalogue.
        EXPECT_EQ(Read.Sections[1]->Name, "IPE300");
        EXPECT_NEAR(Read.Sections[1]->RootRadius, 15, 1e-9);
    }
    {
        // A PN-90 steel of the tables: f_d as the model gives it and R_e from it.
        auto Splice = std::make_unique<TMendritPN90>();
        TSelectionImport Read = ReadSpliceSelection(Project(Model), *Splice);
        ASSERT_FALSE(Read.Refused) << Read.Refusal.Text;
        auto& Steel = dynamic_cast<TSteelMaterialPN90&>(*Read.Sections[1]->Material);
        EXPECT_NEAR(Steel.Fd, 215, 1e-9);
        EXPECT_NEAR(Steel.GetRe(), 235, 1e-9);
        EXPECT_NEAR(Steel.Rm, 375, 1e-9);
        EXPECT_EQ(Steel.Grade, 43);
    }
    {
        // Without "fd" the EN yield value is taken as it stands.
        Model.Materials = "\"S 235\" \"plain\" 2.1e11 235e6 360e6\n\"STAL St3S\" \"\" 2.05e11 2.15e8 3.75e8\n";
        auto Splice = std::make_unique<TMendritEC3>();
        TSelectionImport Read = ReadSpliceSelection(Project(Model), *Splice);
        ASSERT_FALSE(Read.Refused) << Read.Refusal.Text;
        EXPECT_NEAR(dynamic_cast<const TSteelMaterialEC3&>(*Read.Sections[0]->Material).Fy, 235, 1e-9);
    }
}

TEST_F(MendritImport, ASectionItsCatalogueLacksOrAMissingCatalogueIsRefused)
{
    TModelText Model;
    Model.Sections = "\"IPE 300\" 20 0.300 0.150 0.0071 0.0107\n\"IPE 999\" 20 0.999 0.3 0.01 0.02\n";
    Model.Bars = "12 6 7 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n13 7 8 \"IPE 999\" \"S 235\" 1 0 0 0 1 0 0 0 1\n";
    auto Splice = std::make_unique<TMendritPN90>();
    const std::string Before = Bytes(*Splice);
    TSelectionImport Read = ReadSpliceSelection(Project(Model), *Splice);
    ASSERT_TRUE(Read.Refused);
    EXPECT_EQ(Read.Refusal.StringId, dsSectionNotFound);
    ASSERT_EQ(Read.Refusal.Args.size(), 2u);
    EXPECT_EQ(std::get<std::string>(Read.Refusal.Args[0]), "IPE999");
    EXPECT_EQ(fs::path(std::get<std::string>(Read.Refusal.Args[1])).filename(),
              CatalogueFilePath(2).filename());
    EXPECT_EQ(Bytes(*Splice), Before);

    // Without the catalogue folder: refused naming the file.
    ExeDir = Folder;
    Read = ReadSpliceSelection(Project(TModelText{}), *Splice);
    ASSERT_TRUE(Read.Refused);
    EXPECT_NE(Read.Refusal.Text.find(CatalogueFilePath(2).string()), std::string::npos) << Read.Refusal.Text;
    EXPECT_EQ(Bytes(*Splice), Before);
}

TEST_F(MendritImport, TheCommitPutsTheSectionsInAndLaysOutTheWebBolts)
{
    auto Splice = std::make_unique<TMendritPN90>();
    for (auto& Group : Splice->WebBolts)
        Group->Bolt->SetDiameter(20);
    TSelectionImport Read = ReadSpliceSelection(Project(TModelText{}), *Splice);
    ASSERT_FALSE(Read.Refused) << Read.Refusal.Text;
    const TProfile* Left = Read.Sections[0].get();
    EXPECT_TRUE(CommitSelection(Read, *Splice));
    EXPECT_EQ(Splice->Beams[0].get(), Left);
    EXPECT_EQ(Splice->Beams[1]->Name, "IPE300");
    // IPE 300 with M20 (h 300, t_f 10.7, r 15): x = 248.6, 3 rows.
    EXPECT_EQ(Splice->WebBolts[0]->Rows, 3);
    EXPECT_NEAR(Splice->WebPlate->Height, 230, 1e-9);
}

// h, t_f, r and d: x = h - 2 t_f - 2 r, rows, plate height and offset.
TEST_F(MendritImport, DefaultWebBoltsByTheClearWebHeight)
{
    struct TCase
    {
        const char* Name;
        double h, tf, r, d;
        int Rows;
        double Plate, Offset;
        bool Fits;
    };
    const TCase Cases[] = {
        // x = 248.6: (248.6 - 100)/65 = 2.29, 3 rows; plate (2 x 3.25 + 5) x 20 = 230.
        {"IPE 300", 300, 10.7, 15, 20, 3, 230, 35, true},
        // x = 127.2: 0.42, one row; plate 100, offset 30.
        {"IPE 160", 160, 7.4, 9, 20, 1, 100, 30, true},
        // x = 74.6 < 5d: no row fits; one is kept and the caller is told.
        {"IPE 100", 100, 5.7, 7, 20, 1, 100, 0, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto Splice = std::make_unique<TMendritPN90>();
        for (auto& Beam : Splice->Beams)
        {
            Beam->Height = Case.h;
            Beam->FlangeThickness = Beam->FlangeThickness2 = Case.tf;
            Beam->RootRadius = Case.r;
        }
        for (auto& Group : Splice->WebBolts)
        {
            Group->Bolt->SetDiameter(Case.d);
            Group->SetRows(7);
        }
        EXPECT_EQ(SetDefaultWebBolts(*Splice), Case.Fits);
        for (auto& Group : Splice->WebBolts)
        {
            EXPECT_EQ(Group->Rows, Case.Rows);
            EXPECT_NEAR(Group->RowSpacing, 65, 1e-9);
            EXPECT_NEAR(Group->ColumnSpacing, 65, 1e-9);
            EXPECT_NEAR(Group->EndDistance, 50, 1e-9);
            EXPECT_NEAR(Group->EdgeDistance, 50, 1e-9);
        }
        EXPECT_NEAR(Splice->WebPlate->Height, Case.Plate, 1e-9);
        EXPECT_NEAR(Splice->WebPlateOffset, Case.Offset, 1e-9);
        EXPECT_TRUE(Splice->WebPlateCentred);
    }
}

TEST_F(MendritImport, CasesAreSortedConvertedAndTheUsersLoadsStay)
{
    auto Splice = SpliceFixtureR<TMendritPN90>(0, 40e3, 20e6);
    Splice->SpliceLoads().NdCaseName = "mine";
    Splice->Calculate();
    const TMendritLoads Loads = Splice->SpliceLoads();
    const std::string Before = Bytes(*Splice);
    const double Ratio = Splice->BaseResults().MaxRatio();

    // Bar 12 ends at the node (its shear negated), bar 13 starts there.
    const TSpliceBars Bars{12, 13, 1.0, 0.0, 7};
    TCaseLists Fresh;
    const auto Refusal = ReadSpliceCaseForces(Project(TModelText{}), *Splice, Bars, Fresh);
    ASSERT_FALSE(Refusal) << *Refusal;
    // A simple case into both lists, a combination by its type, type 2 with type 2 and type 3
    // into neither.
    ASSERT_EQ(Fresh.UlsCases.CaseCount(), 2);
    ASSERT_EQ(Fresh.SlsCases.CaseCount(), 2);
    EXPECT_EQ(Fresh.UlsCases.GetCase(0).NdCaseName, "DL");
    EXPECT_EQ(Fresh.UlsCases.GetCase(1).NdCaseName, "ULS1");
    EXPECT_EQ(Fresh.SlsCases.GetCase(0).NkCaseName, "DL");
    EXPECT_EQ(Fresh.SlsCases.GetCase(1).NkCaseName, "SLS1");
    EXPECT_EQ(Fresh.UlsCases.GetCase(1).NkCaseName, "");
    EXPECT_EQ(Fresh.SlsCases.GetCase(1).NdCaseName, "");
    // Case 2: FX 2000 N -> N -2000; FZ 2000 at bar 12's end -> V -2000, 3000 at bar 13's start;
    // MY -5000 N·m -> M 5 000 000 N·mm.
    const TMendritLoads& Uls = *Fresh.UlsCases.GetMendritCase(1);
    EXPECT_EQ(Uls.MemberForces(0), (TMemberForces{{-2000, -2000, 5e6}, {0, 0, 0}}));
    EXPECT_EQ(Uls.MemberForces(1), (TMemberForces{{-2000, 3000, 5e6}, {0, 0, 0}}));
    const TMendritLoads& Sls = *Fresh.SlsCases.GetMendritCase(1);
    EXPECT_EQ(Sls.MemberForces(0), (TMemberForces{{0, 0, 0}, {-3000, -2000, 7.5e6}}));
    ASSERT_EQ(Fresh.UlsRatios.Count(), 2);
    ASSERT_EQ(Fresh.SlsRatios.Count(), 2);
    for (int I = 0; I < 2; ++I)
        EXPECT_TRUE(std::isfinite(Fresh.UlsRatios.GetItem(I)));

    // The user's loads and the results of them, as before the import.
    EXPECT_EQ(Bytes(*Splice), Before);
    EXPECT_EQ(Splice->SpliceLoads().NdCaseName, "mine");
    EXPECT_EQ(Splice->SpliceLoads().MemberForces(0), Loads.MemberForces(0));
    EXPECT_EQ(Splice->BaseResults().MaxRatio(), Ratio);
}

TEST_F(MendritImport, AMissingForceLineOrARefusedSpliceFillsNothing)
{
    auto Splice = SpliceFixtureR<TMendritPN90>(0, 40e3, 20e6);
    Splice->Calculate();
    const std::string Before = Bytes(*Splice);
    const double Ratio = Splice->BaseResults().MaxRatio();
    TModelText Model;
    std::string Forces = Model.Text();
    Forces = Forces.substr(Forces.find("[forces]\n") + 9);
    // Case 3 without bar 13's start.
    const std::string Missing = "13 3 0 3000 0 3000 0 -7500 0\n";
    ASSERT_NE(Forces.find(Missing), std::string::npos);
    Forces.erase(Forces.find(Missing), Missing.size());
    Model.Forces = Forces;
    TCaseLists Fresh;
    EXPECT_THROW(ReadSpliceCaseForces(Project(Model), *Splice, {12, 13, 1.0, 0.0, 7}, Fresh), analysis::AnalysisError);
    EXPECT_EQ(Bytes(*Splice), Before);
    EXPECT_EQ(Splice->BaseResults().MaxRatio(), Ratio);

    // A one-bolt web group: the input check's list, no case calculated.
    Splice->WebBolts[0]->SetRows(1);
    Splice->WebBolts[0]->SetCols(1);
    TCaseLists None;
    const auto Refusal = ReadSpliceCaseForces(Project(TModelText{}), *Splice, {12, 13, 1.0, 0.0, 7}, None);
    ASSERT_TRUE(Refusal);
    EXPECT_EQ(*Refusal, ProblemsText(Splice->CalculationInputProblems()));
    EXPECT_EQ(None.UlsCases.CaseCount(), 0);
    EXPECT_EQ(None.UlsRatios.Count(), 0);
}

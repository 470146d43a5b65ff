// The defaults of both code classes and the code-independent queries.
#include "ModelFixture.h"

#include <functional>
#include <stdexcept>

namespace
{

struct TDefaultsCase
{
    const char* Name;
    std::function<std::unique_ptr<TBeamToGirderColumn>()> Make;
    // The support's clear web depth h - 2 tf and its flange overhang (b - tw)/2.
    double ClearDepth;
    double Overhang;
    const char* SupportName;
};

} // namespace

TEST(QuorlinDefaults, BothCodeClasses)
{
    const TDefaultsCase Cases[] = {
        // IPE270: 270 - 2*10.2 = 249.6, (135 - 6.6)/2 = 64.2.
        {"PN-90", [] { return std::make_unique<TBeamToGirderColumnPN90>(); }, 249.6, 64.2, "IPE270"},
        // IPE360: 360 - 2*12.7 = 334.6, (170 - 8)/2 = 81.
        {"EN 1993-1-8", [] { return std::make_unique<TBeamToGirderColumnEC3>(); }, 334.6, 81, "IPE360"},
    };
    for (const TDefaultsCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto C = Case.Make();
        EXPECT_EQ(C->SupportPosition, 1);
        EXPECT_EQ(C->ConnectionType, 1);
        EXPECT_EQ(C->AngleArm, 0);
        EXPECT_FALSE(C->SingleAngle);
        EXPECT_DOUBLE_EQ(C->AngleLength, 130);
        EXPECT_DOUBLE_EQ(C->FirstRowLevel, 70);
        EXPECT_DOUBLE_EQ(C->Gap, 20);
        EXPECT_DOUBLE_EQ(C->AngleOffset, 70);
        EXPECT_DOUBLE_EQ(C->PlateOffset, 70);
        EXPECT_DOUBLE_EQ(C->Notch->TopDepth, 20);
        EXPECT_DOUBLE_EQ(C->Notch->CutLength, 70);
        EXPECT_EQ(C->Support->Name, Case.SupportName);
        EXPECT_EQ(C->Beam->Name, "IPE270");
        EXPECT_EQ(C->Angle->Name, "L80x80x10");
        EXPECT_EQ(C->Angle->Series, 27);
        EXPECT_DOUBLE_EQ(C->Angle->Height, 80);
        EXPECT_DOUBLE_EQ(C->Angle->FlangeWidth, 80);
        EXPECT_DOUBLE_EQ(C->Angle->WebThickness, 10);
        EXPECT_DOUBLE_EQ(C->Angle->RootRadius, 10);
        EXPECT_DOUBLE_EQ(C->Angle->ToeRadius, 5);

        EXPECT_NEAR(C->Stiffener->Height, Case.ClearDepth, 1e-9);
        // h - c1 - c2 with the notch's 20 mm, and the overhang less the 20 mm gap.
        EXPECT_NEAR(C->StiffenerWeld->Length, C->Support->Height - 20, 1e-9);
        EXPECT_NEAR(C->StiffenerWeld->FlangeWidth, Case.Overhang - 20, 1e-9);
        for (const TPlate* P : {C->UpperWebStiffenerPlate.get(), C->LowerWebStiffenerPlate.get()})
        {
            EXPECT_NEAR(P->Height, Case.ClearDepth, 1e-9);
            EXPECT_NEAR(P->Length, Case.Overhang, 1e-9);
            EXPECT_DOUBLE_EQ(P->Thickness, 10);
        }
        for (const TPlate* P : {C->UpperCoverPlate.get(), C->LowerCoverPlate.get()})
        {
            EXPECT_DOUBLE_EQ(P->Length, 150);
            EXPECT_DOUBLE_EQ(P->Height, 120);
        }
        EXPECT_DOUBLE_EQ(C->Plate->Length, 80);
        EXPECT_DOUBLE_EQ(C->Plate->Height, 130);

        EXPECT_EQ(C->StiffenerBolts->Rows, 3);
        EXPECT_DOUBLE_EQ(C->StiffenerBolts->RowSpacing, 90);
        EXPECT_DOUBLE_EQ(C->StiffenerBolts->EdgeDistance, 30);
        EXPECT_DOUBLE_EQ(C->UpperCoverBolts->EdgeDistance, 60);
        EXPECT_FALSE(C->LowerCoverBolts->IsEqualSpacingV);
        EXPECT_TRUE(C->ExtraBolts[0]->IsEqualSpacingV);
        EXPECT_FALSE(C->AngleSupportWeld->IsSingle);
        EXPECT_FALSE(C->UpperCoverBeamWeld->IsSingle);
        EXPECT_TRUE(C->PlateSupportWeld->IsSingle);
        EXPECT_TRUE(C->UpperCoverSupportWeld->IsSingle);
    }

    TBeamToGirderColumnPN90 PN90;
    EXPECT_EQ(PN90.ExtraSection1->Name, "L100x100x10");
    EXPECT_DOUBLE_EQ(PN90.ExtraSection2->RootRadius, 12);
    EXPECT_NO_THROW(CodeClass<TBoltsGroupPN90>(PN90.PlateBolts));
    EXPECT_THROW(CodeClass<TBoltsGroupEC3>(PN90.PlateBolts), std::logic_error);
    EXPECT_NE(dynamic_cast<TFilletWeldPN90*>(PN90.ExtraWelds[7].get()), nullptr);

    TBeamToGirderColumnEC3 EC3;
    EXPECT_DOUBLE_EQ(EC3.GammaM0, 1.0);
    EXPECT_DOUBLE_EQ(EC3.GammaM1, 1.0);
    EXPECT_DOUBLE_EQ(EC3.GammaM2, 1.25);
    EXPECT_DOUBLE_EQ(EC3.GammaM3, 1.25);
    EXPECT_DOUBLE_EQ(EC3.GammaM3ser, 1.1);
    EXPECT_DOUBLE_EQ(EC3.Support->FlangeThickness2, 12.7);
    EXPECT_DOUBLE_EQ(EC3.Support->FlangeWidth2, 170);
    EXPECT_NE(dynamic_cast<TProfileEC3*>(EC3.Support.get()), nullptr);
    EXPECT_NE(dynamic_cast<TBoltsGroupEC3*>(EC3.StiffenerBolts.get()), nullptr);
    EXPECT_NE(dynamic_cast<THalvunoBoltsEC3*>(EC3.RowBolts.get()), nullptr);
}

TEST(QuorlinDefaults, ConnectionGroups)
{
    using G = TConnectionGroup;
    const G Expected[] = {G::Plate, G::Angle,     G::Stiffener, G::Stiffener, G::Plate, G::Plate, G::None,
                          G::None,  G::Angle,     G::Angle,     G::Plate,     G::Angle, G::None,  G::None};
    for (int Code = 0; Code < 14; ++Code)
        EXPECT_EQ(ConnectionGroup(uint8_t(Code)), Expected[Code]) << "code " << Code;
    EXPECT_EQ(ConnectionGroup(255), G::None);
}

// The answers of HasBoltedParts and HasWeldedParts over every code for four sets of switches.
TEST(QuorlinTruthTables, BoltedAndWeldedParts)
{
    struct TSwitches
    {
        const char* Name;
        bool AllWelded; // every Welded switch of the parts, the spare ones included
    };
    // Rows: code 0..13. B0/W0 with everything bolted, B1/W1 with everything welded.
    struct TRow
    {
        bool B0, W0, B1, W1;
    };
    const TRow Rows[] = {
        {true, true, false, true},   // 0 plate: always welded to the support
        {true, false, false, true},  // 1 angles
        {true, false, false, true},  // 2 stiffener
        {true, false, false, true},  // 3 stiffener
        {true, true, false, true},   // 4 plate + spare switches
        {true, true, false, true},   // 5
        {false, false, false, false}, // 6 none
        {false, false, false, false}, // 7 none
        {true, false, false, true},  // 8 angles + spare switches
        {true, false, false, true},  // 9
        {true, true, false, true},   // 10 plate + cover plates welded to the support
        {true, true, false, true},   // 11 angles + cover plates
        {false, false, false, false}, // 12 none
        {false, false, false, false}, // 13 none
    };
    TBeamToGirderColumnPN90 C;
    auto SetAll = [&](bool Welded) {
        for (bool* Switch : {&C.PlateWelded, &C.AngleSupportWelded, &C.AngleBeamWelded, &C.StiffenerWelded,
                             &C.ExtraWelded1, &C.ExtraWelded2, &C.ExtraWelded3, &C.ExtraWelded4, &C.UpperCoverWelded,
                             &C.LowerCoverWelded})
            *Switch = Welded;
    };
    for (int Code = 0; Code < 14; ++Code)
    {
        SCOPED_TRACE(Code);
        C.ConnectionType = uint8_t(Code);
        SetAll(false);
        EXPECT_EQ(C.HasBoltedParts(), Rows[Code].B0);
        EXPECT_EQ(C.HasWeldedParts(), Rows[Code].W0);
        SetAll(true);
        EXPECT_EQ(C.HasBoltedParts(), Rows[Code].B1);
        EXPECT_EQ(C.HasWeldedParts(), Rows[Code].W1);
    }

    // Mixed switches: one bolted part is enough, and so is one welded part.
    struct TMixed
    {
        uint8_t Code;
        std::function<void(TBeamToGirderColumn&)> Set;
        bool Bolted, Welded;
    };
    const TMixed Mixed[] = {
        {1, [](TBeamToGirderColumn& X) { X.AngleSupportWelded = true; }, true, true},
        {1, [](TBeamToGirderColumn& X) { X.AngleBeamWelded = true; }, true, true},
        // A welded fin plate with one bolted cover plate still has bolts.
        {10, [](TBeamToGirderColumn& X) { X.PlateWelded = true; X.UpperCoverWelded = true; }, true, true},
        {10, [](TBeamToGirderColumn& X) { X.PlateWelded = true; X.UpperCoverWelded = X.LowerCoverWelded = true; },
         false, true},
        // The spare switches count for the codes 4 to 9 only.
        {4, [](TBeamToGirderColumn& X) { X.PlateWelded = true; X.ExtraWelded1 = X.ExtraWelded2 = X.ExtraWelded3 = true; },
         true, true},
        {0, [](TBeamToGirderColumn& X) { X.PlateWelded = true; }, false, true},
        {8, [](TBeamToGirderColumn& X) { X.ExtraWelded3 = true; }, true, true},
        {2, [](TBeamToGirderColumn& X) { X.ExtraWelded3 = true; }, true, false},
    };
    for (const TMixed& M : Mixed)
    {
        TBeamToGirderColumnPN90 X;
        X.ConnectionType = M.Code;
        M.Set(X);
        EXPECT_EQ(X.HasBoltedParts(), M.Bolted) << "code " << int(M.Code);
        EXPECT_EQ(X.HasWeldedParts(), M.Welded) << "code " << int(M.Code);
    }
}

TEST(QuorlinTruthTables, SideIndex)
{
    const int Expected[] = {7, 7, 7, 7, 0, 1, 0, 1, 0, 1, 7, 7, 7, 7};
    TBeamToGirderColumnPN90 C;
    for (int Code = 0; Code < 14; ++Code)
    {
        C.ConnectionType = uint8_t(Code);
        EXPECT_EQ(C.SideIndex(7), Expected[Code]) << "code " << Code;
    }
}

TEST(QuorlinTruthTables, EdgeDistancesOfTheBeamSideBolts)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TBeamToGirderColumn&)> Set;
        double EdgeOffset;
        double ElementEdge;
    };
    const TCase Cases[] = {
        // a2 35 - s 20; min(35, 80 - 35).
        {"plate", [](TBeamToGirderColumn& C) { C.ConnectionType = 0; }, 15, 35},
        // Two columns 60 apart on the 80 mm plate: 80 - (60 + 35) = -15.
        {"plate, two columns",
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 10;
             C.PlateBolts->SetCols(2);
         },
         15, -15},
        // L100x50, a2 40: the beam leg is b = 50 (min(40, 10)) or, with AngleArm 1, h = 100.
        {"angle, short arm",
         [](TBeamToGirderColumn& C) {
             C.Angle->SetHeight(100);
             C.Angle->SetFlangeWidth(50);
             C.AngleBeamBolts->EdgeDistance = 40;
         },
         20, 10},
        {"angle, long arm",
         [](TBeamToGirderColumn& C) {
             C.ConnectionType = 11;
             C.AngleArm = 1;
             C.Angle->SetHeight(100);
             C.Angle->SetFlangeWidth(50);
             C.AngleBeamBolts->EdgeDistance = 40;
         },
         20, 40},
        // a2 30 without the gap; x = 20 + 30 on the 80 mm stiffener: min(50, 30).
        {"stiffener", [](TBeamToGirderColumn& C) { C.ConnectionType = 3; }, 30, 30},
        {"none", [](TBeamToGirderColumn& C) { C.ConnectionType = 12; }, 0, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TBeamToGirderColumnPN90 C;
        Case.Set(C);
        EXPECT_NEAR(C.BeamSideEdgeOffset(), Case.EdgeOffset, 1e-12);
        EXPECT_NEAR(C.ElementEdgeDistance(), Case.ElementEdge, 1e-12);
    }
}

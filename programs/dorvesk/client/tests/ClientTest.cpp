// The client against the recording fake: the calls of every operation in order, the values
// each model field maps to, the result record and the references.
#include <cmath>
#include <limits>
#include <stdexcept>

#include "ClientFixture.h"
#include "SteelMaterial.h"

using namespace dorvesk;
using namespace dorvesk::test;

namespace {

class DorveskClient : public TClientFixture
{
protected:
    // Three rows spaced 80 and 90 with 2, 4 and 2 bolts, M20.
    static void ThreeRows(TBeam2Beam& J)
    {
        THalvunoBolts& B = *J.Bolts;
        B.SetRowCount(3);
        B.RowSpacings.SetItem(0, 80);
        B.RowSpacings.SetItem(1, 90);
        B.BoltsInRow.SetItem(0, 2);
        B.BoltsInRow.SetItem(1, 4);
        B.BoltsInRow.SetItem(2, 2);
        B.Bolt->SetDiameter(20);
    }

    // Table A written out from its rows, with the joint's own values where the table names a
    // field; Welded selects TypeConnection 1.
    static std::vector<std::string> BaseCalls(TBeam2Beam& J, const std::string& Category = "0")
    {
        std::vector<std::string> L{"Category " + Category, "TypeConnection " + N(J.JointKind)};
        const char* Beam[2] = {"BeamLeft", "BeamRight"};
        for (int i = 0; i < 2; ++i) {
            const std::string B = Beam[i];
            L.push_back(B);
            L.push_back(B + ".hb 270");
            L.push_back(B + ".bfb 135");
            L.push_back(B + ".tfb 10.2");
            L.push_back(B + ".twb 6.6");
            L.push_back(B + ".rb 15");
            L.push_back(B + ".Angle " + N(J.Angles[i]));
            L.push_back(B + ".ProfileType 0");
        }
        for (const char* E : {"Plate", "Plate.hp 360", "Plate.lp 135", "Plate.tp 20", "Plate.ep1 70", "Plate.ep2 20",
                              "Bolts", "Bolts.ResetSpacingAndNumber", "Bolts.AddSpacing 80", "Bolts.AddSpacing 90",
                              "Bolts.Add2BoltsInRow", "Bolts.Add4BoltsInRow", "Bolts.Add2BoltsInRow", "Bolts.d 20",
                              "Bolts.d0 22", "Bolts.Rows 3", "Bolts.AreaS 245", "Bolts.ShearPart 1", "Bolts.w1 70",
                              "Bolts.w2 30", "ElementFlangeUpperLeft 0", "ElementFlangeUpperRight 0",
                              "ElementFlangeLowerLeft 0", "ElementFlangeLowerRight 0"})
            L.push_back(E);
        const char* Stiff[4] = {"StiffUpLeft", "StiffUpRight", "StiffLowLeft", "StiffLowRight"};
        TStiffFlangeBeam* S[4] = {J.UpperStiffeners[0].get(), J.UpperStiffeners[1].get(), J.LowerStiffeners[0].get(),
                                  J.LowerStiffeners[1].get()};
        for (int k = 0; k < 4; ++k) {
            const std::string P = Stiff[k];
            L.insert(L.end(), {P, P + ".hs " + N(S[k]->Height), P + ".ls " + N(S[k]->Length),
                               P + ".ts " + N(S[k]->Thickness), P + ".cs " + N(S[k]->c)});
        }
        const char* Brk[4] = {"BracketUpLeft", "BracketUpRight", "BracketLowLeft", "BracketLowRight"};
        TBracket* B[4] = {J.UpperBrackets[0].get(), J.UpperBrackets[1].get(), J.LowerBrackets[0].get(),
                          J.LowerBrackets[1].get()};
        for (int k = 0; k < 4; ++k) {
            const std::string P = Brk[k];
            L.push_back(P);
            L.push_back(P + ".BracketType " + N(B[k]->BracketType));
            if (B[k]->BracketType == 0) L.push_back(P + ".ProfileType " + (B[k]->Section->IsRolled() ? "0" : "1"));
            L.insert(L.end(), {P + ".lb " + N(B[k]->Length), P + ".hb " + N(B[k]->Height),
                               P + ".twb " + N(B[k]->Thickness), P + ".bfb " + N(B[k]->bf), P + ".tfb " + N(B[k]->tf),
                               P + ".rb " + N(B[k]->Section->RootRadius), P + ".cb " + N(B[k]->c)});
        }
        for (const char* W : {"WeldsLeft", "WeldsRight"}) {
            const std::string P = W;
            L.insert(L.end(), {P, P + ".Awf 7", P + ".Aww 5", P + ".awsu 5", P + ".awsl 5", P + ".awbfu 5",
                               P + ".awbwu 5", P + ".awbfl 5", P + ".awbwl 5"});
        }
        return L;
    }
};

// Every row of table A in its order; the bolt rows as the reset, one spacing each, one row
// each, then the bolt. M20: d0 22 and the stress area 245 of the standard table.
TEST_F(DorveskClient, GeometryCallsInTableOrder)
{
    auto J = JointOnFake<TBeam2BeamPN90>(Fake);
    ThreeRows(*J);
    J->UpdateGeometry();
    const auto Base = BaseCalls(*J);
    ASSERT_GE(Fake.Log.Calls.size(), Base.size());
    ExpectLog(std::vector<std::string>(Fake.Log.Calls.begin(), Fake.Log.Calls.begin() + long(Base.size())), Base);
}

// PN-90 adds table C after table A: load types, materials, a1 and the bolt's strengths, the
// stiffeners' materials, the switch and both factor sets, each factor in its own member.
TEST_F(DorveskClient, PN90AddsTableC)
{
    auto J = JointOnFake<TBeam2BeamPN90>(Fake);
    ThreeRows(*J);
    J->AutoDistributionFactors = false;
    J->Bolts->A1 = 45;
    for (int i = 0; i < 2; ++i) {
        TCoeffsLoadPN90& C = *J->DistributionFactors[i];
        double* F[14] = {&C.omegat1M, &C.omegat2M, &C.omegat3M, &C.omegat4M, &C.omegar1M, &C.omegar2M,
                         &C.omegar3M, &C.omegar4M, &C.omegatN_External, &C.omegatN_Internal, &C.omegatN_Central,
                         &C.omegarN_External, &C.omegarN_Internal, &C.omegarN_Central};
        for (int k = 0; k < 14; ++k) *F[k] = 0.01 * (k + 1) + i;
    }
    J->UpdateGeometry();
    const size_t Base = BaseCalls(*J).size();
    const std::vector<std::string> Tail(Fake.Log.Calls.begin() + long(Base), Fake.Log.Calls.end());
    auto& Bolt = static_cast<TBoltPN90&>(*J->Bolts->Bolt);
    std::vector<std::string> C{"LoadsLeft", "LoadsLeft.LoadsType 0", "LoadsRight", "LoadsRight.LoadsType 0"};
    for (const char* B : {"BeamLeft", "BeamRight"}) {
        const std::string P = B;
        // St3SX beams: fd 215, Re 235, Rm 375.
        C.insert(C.end(), {P, P + ".fdb 215", P + ".Reb 235", P + ".Rmb 375"});
    }
    auto& PM = static_cast<TSteelMaterialPN90&>(*J->EndPlate->Material);
    C.insert(C.end(), {"Plate", "Plate.fdp " + N(PM.Fd), "Plate.Rep " + N(PM.GetRe()), "Plate.Rmp " + N(PM.Rm)});
    C.insert(C.end(), {"Bolts", "Bolts.a1 45", "Bolts.Reb " + N(Bolt.Re), "Bolts.Rmb " + N(Bolt.Rm)});
    TStiffFlangeBeam* S[4] = {J->UpperStiffeners[0].get(), J->UpperStiffeners[1].get(), J->LowerStiffeners[0].get(),
                              J->LowerStiffeners[1].get()};
    const char* Stiff[4] = {"StiffUpLeft", "StiffUpRight", "StiffLowLeft", "StiffLowRight"};
    for (int k = 0; k < 4; ++k) {
        auto& M = static_cast<TSteelMaterialPN90&>(*S[k]->Material);
        const std::string P = Stiff[k];
        C.insert(C.end(), {P, P + ".fds " + N(M.Fd), P + ".Res " + N(M.GetRe()), P + ".Rms " + N(M.Rm)});
    }
    C.push_back("AutoCalcFactors 0");
    const char* Names[14] = {"omegat1M", "omegat2M", "omegat3M", "omegat4M", "omegar1M", "omegar2M", "omegar3M",
                             "omegar4M", "omegatN_External", "omegatN_Internal", "omegatN_Central",
                             "omegarN_External", "omegarN_Internal", "omegarN_Central"};
    for (int i = 0; i < 2; ++i) {
        const std::string P = i == 0 ? "FactorsLeft" : "FactorsRight";
        C.push_back(P);
        for (int k = 0; k < 14; ++k) C.push_back(P + "." + Names[k] + " " + N(0.01 * (k + 1) + i));
    }
    ExpectLog(Tail, C);

    // True sends -1 and still both sets.
    J->AutoDistributionFactors = true;
    Fake.Log.Calls.clear();
    J->UpdateGeometry();
    const auto Again = From(Fake.Log.Calls, "AutoCalcFactors");
    ASSERT_EQ(Again.size(), 1 + 2 * 15u);
    EXPECT_EQ(Again[0], "AutoCalcFactors -1");
}

// EN adds table D: strengths, e1, the bolt's strengths, the stiffeners, the weld factors.
TEST_F(DorveskClient, EC3AddsTableD)
{
    auto J = JointOnFake<TBeam2BeamEC3>(Fake);
    ThreeRows(*J);
    J->Category = 4;
    for (TSteelMaterial* M : {J->Beams[0]->Material.get(), J->Beams[1]->Material.get(), J->EndPlate->Material.get()})
        M->SetGrade(28); // S 235
    J->UpdateGeometry();
    const auto Base = BaseCalls(*J, "1"); // category E
    ExpectLog(std::vector<std::string>(Fake.Log.Calls.begin(), Fake.Log.Calls.begin() + long(Base.size())), Base);
    const std::vector<std::string> Tail(Fake.Log.Calls.begin() + long(Base.size()), Fake.Log.Calls.end());
    std::vector<std::string> D;
    for (int i = 0; i < 2; ++i) {
        auto& M = static_cast<TSteelMaterialEC3&>(*J->Beams[i]->Material);
        const std::string P = i == 0 ? "BeamLeft" : "BeamRight";
        D.insert(D.end(), {P, P + ".fub " + N(M.Fu), P + ".fyb " + N(M.Fy)});
    }
    auto& PM = static_cast<TSteelMaterialEC3&>(*J->EndPlate->Material);
    D.insert(D.end(), {"Plate", "Plate.fup " + N(PM.Fu), "Plate.fyp " + N(PM.Fy)});
    TBolt& Bolt = *J->Bolts->Bolt;
    D.insert(D.end(), {"Bolts", "Bolts.e1 40", "Bolts.fyb " + N(Bolt.YieldStrength()),
                       "Bolts.fub " + N(Bolt.TensileStrength())});
    TStiffFlangeBeam* S[4] = {J->UpperStiffeners[0].get(), J->UpperStiffeners[1].get(), J->LowerStiffeners[0].get(),
                              J->LowerStiffeners[1].get()};
    const char* Stiff[4] = {"StiffUpLeft", "StiffUpRight", "StiffLowLeft", "StiffLowRight"};
    for (int k = 0; k < 4; ++k) {
        auto& M = static_cast<TSteelMaterialEC3&>(*S[k]->Material);
        const std::string P = Stiff[k];
        D.insert(D.end(), {P, P + ".fus " + N(M.Fu), P + ".fys " + N(M.Fy)});
    }
    // S 235 beam and plate: beta_w 0.8 (EN 1993-1-8 table 4.1).
    D.insert(D.end(), {"WeldsLeft", "WeldsLeft.Betaw 0.8", "WeldsRight", "WeldsRight.Betaw 0.8"});
    ExpectLog(Tail, D);
}

// The mappings that cross or that depend on a part, one case each.
TEST_F(DorveskClient, Mappings)
{
    auto J = JointOnFake<TBeam2BeamPN90>(Fake);
    auto Has = [&](const std::string& Entry) {
        return std::find(Fake.Log.Calls.begin(), Fake.Log.Calls.end(), Entry) != Fake.Log.Calls.end();
    };
    auto Run = [&] {
        Fake.Log.Calls.clear();
        J->UpdateGeometry();
    };
    J->Bolts->Bolt->ShearPart = 1; // the thread in the shear plane
    Run();
    EXPECT_TRUE(Has("Bolts.ShearPart 0"));
    J->Bolts->Bolt->ShearPart = 0;

    J->JointKind = jkWelded; // the rows and the bolt still go
    Run();
    EXPECT_TRUE(Has("TypeConnection 1"));
    EXPECT_TRUE(Has("Bolts.ResetSpacingAndNumber"));
    EXPECT_TRUE(Has("Bolts.d 10"));
    J->JointKind = jkBolted;

    J->LowerBrackets[1]->SetBracketType(1); // welded from plates: no ProfileType
    J->UpperBrackets[0]->Section->SetSeries(9); // a welded series
    Run();
    const auto Low = From(Fake.Log.Calls, "BracketLowRight");
    ASSERT_GE(Low.size(), 3u);
    EXPECT_EQ(Low[1], "BracketLowRight.BracketType 1");
    EXPECT_EQ(Low[2].rfind("BracketLowRight.lb", 0), 0u);
    // A bracket welded from plates still sends the root radius of its (unused) section.
    J->LowerBrackets[1]->Section->SetRootRadius(21);
    Run();
    EXPECT_TRUE(Has("BracketLowRight.rb 21"));
    const auto Up = From(Fake.Log.Calls, "BracketUpLeft");
    ASSERT_GE(Up.size(), 3u);
    EXPECT_EQ(Up[1], "BracketUpLeft.BracketType 0");
    EXPECT_EQ(Up[2], "BracketUpLeft.ProfileType 1");

    J->Category = 5;
    J->Bolts->Bolt->SetDiameter(20);
    Run();
    EXPECT_TRUE(Has("Category 2"));
    EXPECT_TRUE(Has("Bolts.AreaS 245"));
    EXPECT_TRUE(Has("Bolts.d0 22"));
    // The weld kind is never sent.
    for (const auto& E : Fake.Log.Calls) EXPECT_EQ(E.find("WeldsType"), std::string::npos);
    // Brackets get no strengths.
    for (const auto& E : Fake.Log.Calls)
        if (E.rfind("Bracket", 0) == 0) {
            EXPECT_EQ(E.find(".fdb"), std::string::npos) << E;
            EXPECT_EQ(E.find(".Reb"), std::string::npos) << E;
        }
}

TEST_F(DorveskClient, EC3Mappings)
{
    auto J = JointOnFake<TBeam2BeamEC3>(Fake);
    J->Bolts->Bolt->SetDiameter(20);
    J->Beams[0]->Material->SetGrade(28); // S 235 beams
    J->Beams[1]->Material->SetGrade(28);
    J->EndPlate->Material->SetGrade(30); // S 355 plate: beta_w 0.9 on both sides
    J->UpdateGeometry();
    auto Has = [&](const std::string& Entry) {
        return std::find(Fake.Log.Calls.begin(), Fake.Log.Calls.end(), Entry) != Fake.Log.Calls.end();
    };
    EXPECT_TRUE(Has("Bolts.d0 22"));
    EXPECT_TRUE(Has("WeldsLeft.Betaw 0.9"));
    EXPECT_TRUE(Has("WeldsRight.Betaw 0.9"));
    for (const auto& E : Fake.Log.Calls) EXPECT_EQ(E.find("gamma"), std::string::npos) << E;
}

// Table B: the left beam's six forces, then the right beam's, unconverted.
TEST_F(DorveskClient, LoadsInTableOrder)
{
    auto J = JointOnFake<TBeam2BeamPN90>(Fake);
    TMendritLoads& L = J->JointLoads();
    L.NdL = 1, L.VdL = 2, L.MdL = 3, L.NkL = 4, L.VkL = 5, L.MkL = 6;
    L.Nd = 7, L.Vd = 8, L.Md = 9, L.Nk = 10, L.Vk = 11, L.Mk = 12;
    J->SendLoads();
    ExpectLog(Fake.Log.Calls, {"LoadsLeft", "LoadsLeft.Nd 1", "LoadsLeft.Vd 2", "LoadsLeft.Md 3", "LoadsLeft.Nk 4",
                               "LoadsLeft.Vk 5", "LoadsLeft.Mk 6", "LoadsRight", "LoadsRight.Nd 7", "LoadsRight.Vd 8",
                               "LoadsRight.Md 9", "LoadsRight.Nk 10", "LoadsRight.Vk 11", "LoadsRight.Mk 12"});
}

TEST_F(DorveskClient, CalculateKeepsOneRatio)
{
    auto J = JointOnFake<TBeam2BeamPN90>(Fake);
    Fake.Log.MaxRatio = 0.73;
    J->Calculate();
    J->Calculate();
    EXPECT_EQ(J->Results->Ratios, std::vector<double>{0.73});
    EXPECT_DOUBLE_EQ(J->Results->MaxRatio(), 0.73);
    ExpectLog(From(Fake.Log.Calls, "CalculatePN90"), {"CalculatePN90", "ResultsPN90", "ResultsPN90.MaxRatio",
                                                      "CalculatePN90", "ResultsPN90", "ResultsPN90.MaxRatio"});
    EXPECT_TRUE(J->Results->IsComplete());
    // Fault: a ratio that is not a number or negative never passes.
    for (double Bad : {std::numeric_limits<double>::quiet_NaN(), -0.1}) {
        Fake.Log.MaxRatio = Bad;
        J->Calculate();
        EXPECT_EQ(J->Results->Ratios.size(), 1u);
        EXPECT_EQ(J->Results->MaxRatio(), std::numeric_limits<double>::infinity()) << Bad;
    }
}

// Fault: the EN calculation checks the welds only; a bolted joint's record says what it left
// out, a welded joint's is complete.
TEST_F(DorveskClient, EC3BoltedIsIncomplete)
{
    auto J = JointOnFake<TBeam2BeamEC3>(Fake);
    Fake.Log.MaxRatio = 0.4;
    J->Calculate();
    EXPECT_EQ(From(Fake.Log.Calls, "CalculateEC3").size(), 3u);
    EXPECT_FALSE(J->Results->IsComplete());
    const auto& Missing = J->Results->MissingComponents();
    EXPECT_NE(std::find(Missing.begin(), Missing.end(), "bolts"), Missing.end());
    EXPECT_NE(std::find(Missing.begin(), Missing.end(), "end plate"), Missing.end());
    J->JointKind = jkWelded;
    J->Calculate();
    EXPECT_TRUE(J->Results->IsComplete());
    EXPECT_EQ(J->Results->Ratios, std::vector<double>{0.4});
}

TEST_F(DorveskClient, FailuresEndTheOperation)
{
    auto J = JointOnFake<TBeam2BeamPN90>(Fake);
    {
        SCOPED_TRACE("at CalculatePN90");
        J->Results->AddRatio(0.2);
        Fake.Log.FailAt = 1;
        Fake.Log.Failure = vcom::E_INVALIDARG;
        try {
            J->Calculate();
            ADD_FAILURE() << "no error";
        } catch (const vcom::ComError& E) {
            EXPECT_EQ(E.Result(), vcom::E_INVALIDARG);
            EXPECT_NE(std::string(E.what()).find("CalculatePN90"), std::string::npos) << E.what();
        }
        EXPECT_TRUE(J->Results->Ratios.empty());
        EXPECT_EQ(Fake.Log.Calls, std::vector<std::string>{"CalculatePN90"});
    }
    {
        SCOPED_TRACE("at the fifth call of table A");
        Fake.Log.Calls.clear();
        Fake.Log.FailAt = 5;
        try {
            J->UpdateGeometry();
            ADD_FAILURE() << "no error";
        } catch (const vcom::ComError& E) {
            EXPECT_NE(std::string(E.what()).find("BeamLeft.bfb"), std::string::npos) << E.what();
            EXPECT_NE(std::string(E.what()).find(vcom::HexOf(vcom::E_INVALIDARG)), std::string::npos) << E.what();
        }
        EXPECT_EQ(Fake.Log.Calls,
                  (std::vector<std::string>{"Category 0", "TypeConnection 0", "BeamLeft", "BeamLeft.hb 270",
                                            "BeamLeft.bfb 135"}));
        // Only the joint's own reference is left.
        EXPECT_EQ(Fake.Refs, 1);
        EXPECT_EQ(Fake.SubReferences(), 0);
    }
    {
        SCOPED_TRACE("a failing sub-object getter");
        Fake.Log.Calls.clear();
        Fake.Log.FailAt = 1;
        EXPECT_THROW(J->SendLoads(), vcom::ComError);
        EXPECT_EQ(Fake.SubReferences(), 0);
    }
}

// Fault: every enumeration source is checked before the first call, naming the field.
TEST_F(DorveskClient, OutOfRangeSourcesAreRefusedBeforeAnyCall)
{
    struct TCase
    {
        const char* Field;
        std::function<void(TBeam2BeamPN90&)> Spoil;
    };
    const TCase Cases[] = {
        {"TBeam2Beam.Category", [](TBeam2BeamPN90& J) { J.Category = 0; }},
        {"TBeam2Beam.JointKind", [](TBeam2BeamPN90& J) { J.JointKind = 2; }},
        {"THalvunoBolts.BoltsInRow[1]", [](TBeam2BeamPN90& J) { J.Bolts->BoltsInRow.SetItem(1, 3); }},
        {"TBeam2Beam.LowerFlangeElements[1]", [](TBeam2BeamPN90& J) { J.LowerFlangeElements[1] = 3; }},
        {"TBeam2Beam.UpperBrackets[0].BracketType", [](TBeam2BeamPN90& J) { J.UpperBrackets[0]->BracketType = 2; }},
        {"TBolt.ShearPart", [](TBeam2BeamPN90& J) { J.Bolts->Bolt->ShearPart = 2; }},
        {"TBoltPN90.LoadType", [](TBeam2BeamPN90& J) { static_cast<TBoltPN90&>(*J.Bolts->Bolt).LoadType = 2; }},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Field);
        auto J = JointOnFake<TBeam2BeamPN90>(Fake);
        C.Spoil(*J);
        Fake.Log.Calls.clear();
        try {
            J->UpdateGeometry();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& E) {
            EXPECT_NE(std::string(E.what()).find(C.Field), std::string::npos) << E.what();
        }
        EXPECT_TRUE(Fake.Log.Calls.empty());
    }
}

TEST_F(DorveskClient, OnlyTheJointHoldsAReference)
{
    {
        auto J = JointOnFake<TBeam2BeamPN90>(Fake);
        EXPECT_EQ(Fake.Refs, 1);
        J->UpdateGeometry();
        J->SendLoads();
        J->Calculate();
        EXPECT_EQ(Fake.Refs, 1);
        EXPECT_EQ(Fake.SubReferences(), 0);
        auto E = JointOnFake<TBeam2BeamEC3>(Fake);
        E->UpdateGeometry();
        E->Calculate();
        EXPECT_EQ(Fake.Refs, 2);
        EXPECT_EQ(Fake.SubReferences(), 0);
    }
    EXPECT_EQ(Fake.Refs, 0);
}

} // namespace

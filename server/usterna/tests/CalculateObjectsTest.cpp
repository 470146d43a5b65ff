// CalculatePN90 of the joint object over the structs behind it: what it refuses, and that a
// refusal or a second call leaves nothing of an earlier call behind.
#include "Classes.h"
#include "HandJoint.h"
#include "ObjectMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace usterna;
using namespace usterna::impl;

class CalculateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vcom::CoRegisterClassObjects(Classes());
        ASSERT_EQ(SeRiQuorlin::CreateInstance(nullptr, vcom::IidOf<ISeRiQuorlin>(), Held.PutVoid()), vcom::S_OK);
        Joint = ImplOf<SeRiQuorlin>(Held);
        Load(usterna::testing::HandJoint());
    }
    void TearDown() override
    {
        Held = {};
        vcom::CoRevokeClassObjects(Classes());
        EXPECT_EQ(vcom::LiveObjects(), 0);
    }
    void Load(const calc::QuorlinJoint& J)
    {
        Joint->Data = J.Joint;
        Joint->ColumnImpl->Data = J.Column;
        Joint->BeamImpl->Data = J.Beam;
        Joint->BoltsImpl->Data = J.Bolts;
        Joint->PlateImpl->Data = J.Plate;
        Joint->WeldsImpl->Data = J.Welds;
        Joint->LoadsImpl->Data = J.Loads;
        Joint->FactorsImpl->Data = J.Factors;
        Joint->StiffUpImpl->Data = J.StiffUp;
        Joint->StiffLowImpl->Data = J.StiffLow;
        Joint->BracketUpImpl->Data = J.BracketUp;
        Joint->BracketLowImpl->Data = J.BracketLow;
    }
    double MaxRatio()
    {
        vcom::ComPtr<ISeRiResultsPN90> Results;
        Held->get_ResultsPN90(Results.Put());
        double Value = -1;
        Results->get_MaxRatio(&Value);
        return Value;
    }

    vcom::ComPtr<ISeRiQuorlin> Held;
    SeRiQuorlin* Joint = nullptr;
};

TEST_F(CalculateTest, TwoCallsGiveTheSameTree)
{
    ASSERT_EQ(Held->CalculatePN90(), vcom::S_OK) << vcom::TakeErrorText();
    const double First = MaxRatio();
    EXPECT_NEAR(First, 0.8106, 1e-4);
    ASSERT_EQ(Held->CalculatePN90(), vcom::S_OK);
    EXPECT_DOUBLE_EQ(MaxRatio(), First);
    const SeRiResultsPN90& Tree = *Joint->ResultsPN90Impl;
    int32_t Rows = 0, Points = 0;
    Tree.BoltsImpl->get_RowsCount(&Rows);
    Tree.WeldsImpl->get_PointsCount(&Points);
    EXPECT_EQ(Rows, 3);
    EXPECT_EQ(Points, 4);
    // Capacities are accumulated onto the reset value: a second call must not double them.
    EXPECT_NEAR(Tree.BoltsImpl->Data.MRjd, 133.333e6, 1e3);
}

// A bracket cut from a rolled section is drawn as one: the call sets its profile type.
TEST_F(CalculateTest, ACutBracketBecomesRolled)
{
    calc::QuorlinJoint J = usterna::testing::HandJoint();
    J.Joint.ElementFlangeLower = ELEMENT_BRACKET;
    J.BracketLow = {};
    J.BracketLow.lb = 600;
    J.BracketLow.hb = 300;
    J.BracketLow.twb = 7.1;
    J.BracketLow.bfb = 150;
    J.BracketLow.tfb = 10.7;
    J.BracketLow.rb = 15;
    J.BracketLow.cb = 10.7;
    J.BracketLow.fdb = 215;
    J.BracketLow.BracketType = BRACKET_CUT_PROFILE;
    J.BracketLow.ProfileType = PROFILE_WELDED;
    J.Welds.awbfl = 5;
    J.Welds.awbwl = 4;
    Load(J);
    ASSERT_EQ(Held->CalculatePN90(), vcom::S_OK) << vcom::TakeErrorText();
    EXPECT_EQ(Joint->BracketLowImpl->Data.ProfileType, PROFILE_ROLLED);
    EXPECT_EQ(Joint->BracketUpImpl->Data.ProfileType, PROFILE_ROLLED);
    const auto& Points = Joint->ResultsPN90Impl->WeldsImpl;
    int32_t Count = 0;
    Points->get_PointsCount(&Count);
    EXPECT_EQ(Count, 6);
}

// Each row spoils the hand joint in one way; the call refuses it with a text that names the
// input, resets the tree and leaves the input as it was.
TEST_F(CalculateTest, RefusedInputs)
{
    using J = calc::QuorlinJoint;
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* Names; // in the error text
        std::function<void(J&)> Spoil;
        std::function<double(const J&)> Read; // the spoilt value, read back after the call
    } Cases[] = {
        {"Bolts.Rows = 0 (at least 1 row)", [](J& j) { j.Bolts.Rows = 0; }, [](const J& j) { return j.Bolts.Rows; }},
        {"Bolts.Rows = 4 (bolts are given for 3 rows)", [](J& j) { j.Bolts.Rows = 4; j.Bolts.Spacings.push_back(60); },
         [](const J& j) { return j.Bolts.Rows; }},
        {"Bolts in row 2 = 3", [](J& j) { j.Bolts.BoltsInRow[1] = 3; }, [](const J& j) { return j.Bolts.BoltsInRow[1]; }},
        {"Bolts.Rows = 3 (3 spacings are given for 2 gaps between the rows)", [](J& j) { j.Bolts.Spacings.push_back(50); },
         [](const J& j) { return j.Bolts.Spacings.size(); }},
        {"Bolts spacing 2 = 0", [](J& j) { j.Bolts.Spacings[1] = 0; }, [](const J& j) { return j.Bolts.Spacings[1]; }},
        {"Bolts.d = 0", [](J& j) { j.Bolts.d = 0; }, [](const J& j) { return j.Bolts.d; }},
        {"Bolts.d0 = -1", [](J& j) { j.Bolts.d0 = -1; }, [](const J& j) { return j.Bolts.d0; }},
        {"Bolts.AreaS = 0", [](J& j) { j.Bolts.AreaS = 0; }, [](const J& j) { return j.Bolts.AreaS; }},
        {"Bolts.Rmb = 0", [](J& j) { j.Bolts.Rmb = 0; }, [](const J& j) { return j.Bolts.Rmb; }},
        {"Bolts.Reb = 0", [](J& j) { j.Bolts.Reb = 0; }, [](const J& j) { return j.Bolts.Reb; }},
        {"Bolts.w1 = 0", [](J& j) { j.Bolts.w1 = 0; }, [](const J& j) { return j.Bolts.w1; }},
        {"Bolts.w2 = 0", [](J& j) { j.Bolts.BoltsInRow[0] = 4; }, [](const J& j) { return j.Bolts.w2; }},
        {"Plate.hp = 0", [](J& j) { j.Plate.hp = 0; }, [](const J& j) { return j.Plate.hp; }},
        {"Plate.lp = 0", [](J& j) { j.Plate.lp = 0; }, [](const J& j) { return j.Plate.lp; }},
        {"Plate.tp = 0", [](J& j) { j.Plate.tp = 0; }, [](const J& j) { return j.Plate.tp; }},
        {"the bolts overlap the web weld", [](J& j) { j.Bolts.w1 = 40; }, [](const J& j) { return j.Bolts.w1; }},
        {"Column.fdc = 0", [](J& j) { j.Column.fdc = 0; }, [](const J& j) { return j.Column.fdc; }},
        {"Plate.fdp = 0", [](J& j) { j.Plate.fdp = 0; }, [](const J& j) { return j.Plate.fdp; }},
        {"Factors.omegat2M = -0.1",
         [](J& j) { j.Factors.CalcAutomatic = false; j.Factors.omegat2M = -0.1; },
         [](const J& j) { return j.Factors.omegat2M; }},
        {"Factors.omegarN_Central = nan",
         [](J& j) { j.Factors.CalcAutomatic = false; j.Factors.omegarN_Central = std::numeric_limits<double>::quiet_NaN(); },
         [](const J& j) { return std::isnan(j.Factors.omegarN_Central) ? 1.0 : 0.0; }},
        {"(omegatN) sum to 0 while an axial force of 1000 N",
         [](J& j) { j.Factors.CalcAutomatic = false; j.Loads.Nd = 1000; },
         [](const J& j) { return j.Loads.Nd; }},
        {"TypeConnection = 2", [](J& j) { j.Joint.TypeConnection = static_cast<SERI_TYPE_CONNECTION>(2); },
         [](const J& j) { return j.Joint.TypeConnection; }},
        {"Category = 3", [](J& j) { j.Joint.Category = static_cast<SERI_CATEGORY_CONNECTION>(3); },
         [](const J& j) { return j.Joint.Category; }},
        {"ElementFlangeUpper = -1",
         [](J& j) { j.Joint.ElementFlangeUpper = static_cast<SERI_FLANGE_BEAM_ELEMENT_TYPE>(-1); },
         [](const J& j) { return j.Joint.ElementFlangeUpper; }},
        {"ElementFlangeLower = 3",
         [](J& j) { j.Joint.ElementFlangeLower = static_cast<SERI_FLANGE_BEAM_ELEMENT_TYPE>(3); },
         [](const J& j) { return j.Joint.ElementFlangeLower; }},
        {"ColumnPosition = 2", [](J& j) { j.Joint.ColumnPosition = static_cast<SERI_COLUMN_POSITION>(2); },
         [](const J& j) { return j.Joint.ColumnPosition; }},
        {"Loads.LoadsType = 2", [](J& j) { j.Loads.LoadsType = static_cast<SERI_LOADS_TYPE>(2); },
         [](const J& j) { return j.Loads.LoadsType; }},
        {"Bolts.ShearPart = 2", [](J& j) { j.Bolts.ShearPart = static_cast<SERI_SHEAR_PART>(2); },
         [](const J& j) { return j.Bolts.ShearPart; }},
        {"Bolts.Grade = 10", [](J& j) { j.Bolts.Grade = static_cast<SERI_BOLT_GRADE>(10); },
         [](const J& j) { return j.Bolts.Grade; }},
        {"Beam.ProfileType = 2", [](J& j) { j.Beam.ProfileType = static_cast<SERI_PROFILE_TYPE>(2); },
         [](const J& j) { return j.Beam.ProfileType; }},
        {"Beam.Angle = 90", [](J& j) { j.Beam.Angle = 90; }, [](const J& j) { return j.Beam.Angle; }},
        {"Beam.Angle = -95", [](J& j) { j.Beam.Angle = -95; }, [](const J& j) { return j.Beam.Angle; }},
        {"Beam.hb = 0", [](J& j) { j.Beam.hb = 0; }, [](const J& j) { return j.Beam.hb; }},
        {"Beam.bfb = 0", [](J& j) { j.Beam.bfb = 0; }, [](const J& j) { return j.Beam.bfb; }},
        {"Beam.twb = 0", [](J& j) { j.Beam.twb = 0; }, [](const J& j) { return j.Beam.twb; }},
        {"Beam.tfb = 0", [](J& j) { j.Beam.tfb = 0; }, [](const J& j) { return j.Beam.tfb; }},
        {"Beam.hb = 50 (must exceed 2·(rb + tfb)", [](J& j) { j.Beam.hb = 50; }, [](const J& j) { return j.Beam.hb; }},
        {"Column.hc = 0", [](J& j) { j.Column.hc = 0; }, [](const J& j) { return j.Column.hc; }},
        {"Column.bfc = 0", [](J& j) { j.Column.bfc = 0; }, [](const J& j) { return j.Column.bfc; }},
        {"Column.twc = 0", [](J& j) { j.Column.twc = 0; }, [](const J& j) { return j.Column.twc; }},
        {"Column.tfc = 0", [](J& j) { j.Column.tfc = 0; }, [](const J& j) { return j.Column.tfc; }},
        {"Beam.fdb = 0", [](J& j) { j.Beam.fdb = 0; }, [](const J& j) { return j.Beam.fdb; }},
        {"Beam.Reb = 0", [](J& j) { j.Beam.Reb = 0; }, [](const J& j) { return j.Beam.Reb; }},
        {"Plate.Rep = 0", [](J& j) { j.Plate.Rep = 0; }, [](const J& j) { return j.Plate.Rep; }},
        {"Column.Rec = 0", [](J& j) { j.Joint.TypeConnection = WELDED_CONNECTION; j.Column.Rec = 0; },
         [](const J& j) { return j.Column.Rec; }},
        {"StiffUp.hs = 0", [](J& j) { j.Joint.ElementFlangeUpper = ELEMENT_STIFFENER; j.Welds.awsu = 5; },
         [](const J& j) { return j.StiffUp.hs; }},
        {"StiffLow.cs = 60", [](J& j) {
             j.Joint.ElementFlangeLower = ELEMENT_STIFFENER; j.StiffLow.hs = 60; j.StiffLow.cs = 60; j.Welds.awsl = 5; },
         [](const J& j) { return j.StiffLow.cs; }},
        {"Welds.awsu = 0", [](J& j) {
             j.Joint.ElementFlangeUpper = ELEMENT_STIFFENER; j.StiffUp.hs = 60; j.StiffUp.cs = 15; },
         [](const J& j) { return j.Welds.awsu; }},
        {"BracketUp.lb = 0 (must be above 0); BracketUp.hb = 0 (must be above 0); BracketUp.bfb = 0",
         [](J& j) { j.Joint.ElementFlangeUpper = ELEMENT_BRACKET; j.BracketUp.fdb = 215; j.Welds.awbfu = j.Welds.awbwu = 5; j.BracketUp.cb = -1; },
         [](const J& j) { return j.BracketUp.lb; }},
        {"BracketLow.cb = 300 (must be below",
         [](J& j) {
             j.Joint.ElementFlangeLower = ELEMENT_BRACKET;
             j.BracketLow = {600, 300, 7, 150, 10, 15, 300, 0, 0, 215, 0, 0, BRACKET_CUT_PROFILE, PROFILE_ROLLED};
             j.Welds.awbfl = j.Welds.awbwl = 5;
         },
         [](const J& j) { return j.BracketLow.cb; }},
        {"BracketLow.BracketType = 2",
         [](J& j) {
             j.Joint.ElementFlangeLower = ELEMENT_BRACKET;
             j.BracketLow = {600, 300, 7, 150, 10, 15, 10, 0, 0, 215, 0, 0, static_cast<SERI_BRACKET_TYPE>(2), PROFILE_ROLLED};
             j.Welds.awbfl = j.Welds.awbwl = 5;
         },
         [](const J& j) { return j.BracketLow.BracketType; }},
        {"Welds.awbwl = 0",
         [](J& j) {
             j.Joint.ElementFlangeLower = ELEMENT_BRACKET;
             j.BracketLow = {600, 300, 7, 150, 10, 15, 10, 0, 0, 215, 0, 0, BRACKET_CUT_PROFILE, PROFILE_WELDED};
             j.Welds.awbfl = 5;
         },
         [](const J& j) { return j.BracketLow.ProfileType; }},
        {"Welds.Awf = 0", [](J& j) { j.Welds.Awf = 0; }, [](const J& j) { return j.Welds.Awf; }},
        {"Welds.Aww = -3", [](J& j) { j.Welds.Aww = -3; }, [](const J& j) { return j.Welds.Aww; }},
        {"Loads.Md = inf", [](J& j) { j.Loads.Md = std::numeric_limits<double>::infinity(); },
         [](const J& j) { return j.Loads.Md; }},
        {"Loads.Vk = nan", [](J& j) { j.Loads.Vk = std::numeric_limits<double>::quiet_NaN(); },
         [](const J& j) { return std::isnan(j.Loads.Vk) ? 1.0 : 0.0; }},
        {"Beam.rb = nan", [NaN](J& j) { j.Beam.rb = NaN; }, [](const J& j) { return std::isnan(j.Beam.rb) ? 1.0 : 0.0; }},
    };
    for (const auto& Case : Cases) {
        // A good call first, so the refusal must clear what it left.
        Load(usterna::testing::HandJoint());
        ASSERT_EQ(Held->CalculatePN90(), vcom::S_OK) << vcom::TakeErrorText();
        ASSERT_GT(MaxRatio(), 0);
        J Spoilt = usterna::testing::HandJoint();
        Case.Spoil(Spoilt);
        Load(Spoilt);
        EXPECT_EQ(Held->CalculatePN90(), vcom::E_INVALIDARG) << Case.Names;
        const std::string Text = vcom::TakeErrorText();
        EXPECT_EQ(Text.rfind("CalculatePN90: ", 0), 0u) << Text;
        EXPECT_NE(Text.find(Case.Names), std::string::npos) << Case.Names << " not in: " << Text;
        EXPECT_DOUBLE_EQ(MaxRatio(), 0) << Case.Names;
        const SeRiResultsPN90& Tree = *Joint->ResultsPN90Impl;
        int32_t Rows = -1, Points = -1;
        Tree.BoltsImpl->get_RowsCount(&Rows);
        Tree.WeldsImpl->get_PointsCount(&Points);
        EXPECT_EQ(Rows, 0) << Case.Names;
        EXPECT_EQ(Points, 0) << Case.Names;
        EXPECT_DOUBLE_EQ(Tree.BoltsImpl->Data.SRt, 0) << Case.Names;
        // The inputs as they were sent.
        J Now;
        Now.Joint = Joint->Data;
        Now.Column = Joint->ColumnImpl->Data;
        Now.Beam = Joint->BeamImpl->Data;
        Now.Bolts = Joint->BoltsImpl->Data;
        Now.Plate = Joint->PlateImpl->Data;
        Now.Welds = Joint->WeldsImpl->Data;
        Now.Loads = Joint->LoadsImpl->Data;
        Now.Factors = Joint->FactorsImpl->Data;
        Now.StiffUp = Joint->StiffUpImpl->Data;
        Now.StiffLow = Joint->StiffLowImpl->Data;
        Now.BracketUp = Joint->BracketUpImpl->Data;
        Now.BracketLow = Joint->BracketLowImpl->Data;
        EXPECT_EQ(Case.Read(Now), Case.Read(Spoilt)) << Case.Names;
    }
}

// Zero loads give zero ratios, not NaN.
TEST_F(CalculateTest, ZeroLoadsGiveZeroRatios)
{
    calc::QuorlinJoint J = usterna::testing::HandJoint();
    J.Loads = {};
    Load(J);
    ASSERT_EQ(Held->CalculatePN90(), vcom::S_OK) << vcom::TakeErrorText();
    EXPECT_DOUBLE_EQ(MaxRatio(), 0);
}

// The EN check of the hand joint; the refusals of its own inputs.
calc::QuorlinJoint EnJoint() { return usterna::testing::EnHandJoint(); }

TEST_F(CalculateTest, RefusedInputsOfTheEnCheck)
{
    using J = calc::QuorlinJoint;
    const struct
    {
        const char* Names;
        std::function<void(J&)> Spoil;
        std::function<double(const J&)> Read;
    } Cases[] = {
        {"Beam.fub = 0", [](J& j) { j.Beam.fub = 0; }, [](const J& j) { return j.Beam.fub; }},
        {"Plate.fup = 0", [](J& j) { j.Plate.fup = 0; }, [](const J& j) { return j.Plate.fup; }},
        {"Column.fuc = 0", [](J& j) { j.Joint.TypeConnection = WELDED_CONNECTION; j.Column.fuc = 0; },
         [](const J& j) { return j.Column.fuc; }},
        {"Column.fyc = 0",
         [](J& j) {
             j.Joint.TypeConnection = WELDED_CONNECTION;
             j.Joint.StiffColWebBeamFlangeUpExist = false;
             j.Column.fyc = 0;
         },
         [](const J& j) { return j.Column.fyc; }},
        {"gammaM2 = 0", [](J& j) { j.Joint.gammaM2 = 0; }, [](const J& j) { return j.Joint.gammaM2; }},
        {"Welds.Betaw = -1", [](J& j) { j.Welds.Betaw = -1; }, [](const J& j) { return j.Welds.Betaw; }},
        {"TypeConnection = 5", [](J& j) { j.Joint.TypeConnection = static_cast<SERI_TYPE_CONNECTION>(5); },
         [](const J& j) { return j.Joint.TypeConnection; }},
        {"Welds.Aww = 0", [](J& j) { j.Welds.Aww = 0; }, [](const J& j) { return j.Welds.Aww; }},
        {"Welds.awsl = 0", [](J& j) {
             j.Joint.ElementFlangeLower = ELEMENT_STIFFENER; j.StiffLow.hs = 60; j.StiffLow.cs = 15; },
         [](const J& j) { return j.Welds.awsl; }},
        {"BracketUp.lb = 0", [](J& j) {
             j.Joint.ElementFlangeUpper = ELEMENT_BRACKET; j.Welds.awbfu = j.Welds.awbwu = 5; },
         [](const J& j) { return j.BracketUp.lb; }},
        {"Beam.Angle = 90", [](J& j) { j.Beam.Angle = 90; }, [](const J& j) { return j.Beam.Angle; }},
        {"Loads.Nd = inf", [](J& j) { j.Loads.Nd = std::numeric_limits<double>::infinity(); },
         [](const J& j) { return j.Loads.Nd; }},
        {"gammaM0 = 0", [](J& j) { j.Joint.gammaM0 = 0; }, [](const J& j) { return j.Joint.gammaM0; }},
        {"gammaM1 = nan", [](J& j) { j.Joint.gammaM1 = std::numeric_limits<double>::quiet_NaN(); },
         [](const J& j) { return std::isnan(j.Joint.gammaM1) ? 1.0 : 0.0; }},
        {"Column.fyc = 0", [](J& j) { j.Column.fyc = 0; }, [](const J& j) { return j.Column.fyc; }},
        {"Beam.fyb = 0", [](J& j) { j.Beam.fyb = 0; }, [](const J& j) { return j.Beam.fyb; }},
        {"Beam.Ab = 0", [](J& j) { j.Beam.Ab = 0; }, [](const J& j) { return j.Beam.Ab; }},
        {"Bolts.fub = 0", [](J& j) { j.Bolts.fub = 0; }, [](const J& j) { return j.Bolts.fub; }},
        {"Bolts.Rows = 0 (at least 1 row)", [](J& j) { j.Bolts.Rows = 0; }, [](const J& j) { return j.Bolts.Rows; }},
        {"Column.hc = 80 (must exceed 2·(tfc + rc)", [](J& j) { j.Column.hc = 80; },
         [](const J& j) { return j.Column.hc; }},
        // A plate that ends at the lower flange puts every row below the compression centre.
        {"no bolt row lies on the tension side", [](J& j) { j.Plate.ep1 = -300; j.Plate.hp = 400; },
         [](const J& j) { return j.Plate.ep1; }},
    };
    auto EnMax = [&] {
        vcom::ComPtr<ISeRiResultsQuorlinEC3> Results;
        Held->get_ResultsEC3(Results.Put());
        double Value = -1;
        Results->get_MaxRatio(&Value);
        return Value;
    };
    for (const auto& Case : Cases) {
        Load(EnJoint());
        ASSERT_EQ(Held->CalculateEC3(), vcom::S_OK) << vcom::TakeErrorText();
        ASSERT_NEAR(EnMax(), 0.6594, 1e-4);
        J Spoilt = EnJoint();
        Case.Spoil(Spoilt);
        Load(Spoilt);
        EXPECT_EQ(Held->CalculateEC3(), vcom::E_INVALIDARG) << Case.Names;
        const std::string Text = vcom::TakeErrorText();
        EXPECT_EQ(Text.rfind("CalculateEC3: ", 0), 0u) << Text;
        EXPECT_NE(Text.find(Case.Names), std::string::npos) << Case.Names << " not in: " << Text;
        EXPECT_DOUBLE_EQ(EnMax(), 0) << Case.Names;
        int32_t Points = -1;
        Joint->ResultsEC3Impl->WeldsImpl->get_PointsCount(&Points);
        EXPECT_EQ(Points, 0) << Case.Names;
        EXPECT_DOUBLE_EQ(Joint->ResultsEC3Impl->FlangeUpImpl->Data.beff, 0) << Case.Names;
        J Now = Spoilt;
        Now.Joint = Joint->Data;
        Now.Column = Joint->ColumnImpl->Data;
        Now.Beam = Joint->BeamImpl->Data;
        Now.Plate = Joint->PlateImpl->Data;
        Now.Welds = Joint->WeldsImpl->Data;
        Now.Loads = Joint->LoadsImpl->Data;
        Now.BracketUp = Joint->BracketUpImpl->Data;
        EXPECT_EQ(Case.Read(Now), Case.Read(Spoilt)) << Case.Names;
    }
}

// Two identical sides of the beam-to-beam joint: equal weld results, one largest ratio, and
// γ_M2 = 1.25 though nothing sets it (the joint has no partial factors): the flange point of
// the hand joint, 237.38/(360/(0.8·1.25)).
TEST(CalculateBeamBeam, TwoEqualSidesInS235)
{
    vcom::CoRegisterClassObjects(Classes());
    {
        vcom::ComPtr<ISeRiBeamBeam> Held;
        ASSERT_EQ(SeRiBeamBeam::CreateInstance(nullptr, vcom::IidOf<ISeRiBeamBeam>(), Held.PutVoid()), vcom::S_OK);
        SeRiBeamBeam* Pair = ImplOf<SeRiBeamBeam>(Held);
        const calc::QuorlinJoint J = EnJoint();
        Pair->Data.TypeConnection = BOLTED_CONNECTION;
        Pair->PlateImpl->Data = J.Plate;
        for (SeRiBeam* Beam : {Pair->BeamLeftImpl, Pair->BeamRightImpl})
            Beam->Data = J.Beam;
        for (SeRiWelds* Welds : {Pair->WeldsLeftImpl, Pair->WeldsRightImpl})
            Welds->Data = J.Welds;
        for (SeRiLoads* Loads : {Pair->LoadsLeftImpl, Pair->LoadsRightImpl})
            Loads->Data = J.Loads;
        ASSERT_EQ(Held->CalculateEC3(), vcom::S_OK) << vcom::TakeErrorText();
        const SeRiResultsBeamBeamEC3& Tree = *Pair->ResultsEC3Impl;
        const calc::ResultsWeldsEC3& L = Tree.WeldsSideImpl[0]->Data;
        const calc::ResultsWeldsEC3& R = Tree.WeldsSideImpl[1]->Data;
        EXPECT_NEAR(L.Aw, 6166.6, 1e-9);
        EXPECT_DOUBLE_EQ(R.Aw, L.Aw);
        EXPECT_DOUBLE_EQ(R.IwY, L.IwY);
        EXPECT_DOUBLE_EQ(L.Betaw, 0.8); // by f_u 360: none was sent
        double Max = 0;
        Pair->ResultsEC3Impl->get_MaxRatio(&Max);
        EXPECT_NEAR(Max, 0.6594, 1e-4);
        int32_t Points = 0;
        Tree.WeldsSideImpl[1]->get_PointsCount(&Points);
        EXPECT_EQ(Points, 4);

        // A refusal names the side and resets both.
        Pair->BeamRightImpl->Data.hb = 0;
        EXPECT_EQ(Held->CalculateEC3(), vcom::E_INVALIDARG);
        const std::string Text = vcom::TakeErrorText();
        EXPECT_EQ(Text.rfind("CalculateEC3: right side: Beam.hb = 0", 0), 0u) << Text;
        Pair->ResultsEC3Impl->get_MaxRatio(&Max);
        EXPECT_DOUBLE_EQ(Max, 0);
        Tree.WeldsSideImpl[0]->get_PointsCount(&Points);
        EXPECT_EQ(Points, 0);
    }
    vcom::CoRevokeClassObjects(Classes());
    EXPECT_EQ(vcom::LiveObjects(), 0);
}

// The beam-to-beam tree takes its largest ratio by the rule of the beam-to-column one: a NaN
// among the ratios of either side is never lost behind a finite one.
TEST(CalculateBeamBeam, ANaNRatioIsNeverLost)
{
    vcom::CoRegisterClassObjects(Classes());
    {
        vcom::ComPtr<ISeRiBeamBeam> Held;
        ASSERT_EQ(SeRiBeamBeam::CreateInstance(nullptr, vcom::IidOf<ISeRiBeamBeam>(), Held.PutVoid()), vcom::S_OK);
        SeRiBeamBeamResultsPN90& Tree = *ImplOf<SeRiBeamBeam>(Held)->ResultsPN90Impl;
        Tree.AddRatio(0.5);
        Tree.AddRatio(std::numeric_limits<double>::quiet_NaN());
        Tree.AddRatio(0.8);
        double Max = 0;
        Tree.get_MaxRatio(&Max);
        EXPECT_EQ(Max, std::numeric_limits<double>::infinity());
    }
    vcom::CoRevokeClassObjects(Classes());
    EXPECT_EQ(vcom::LiveObjects(), 0);
}

} // namespace

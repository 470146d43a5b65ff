// CalculatePN90 of "Usterna.SeRiBeamBeam" through the real module, as the beam-to-beam client
// calls it: the symmetric joint of BeamBeamJoint.h sent member by member, its numbers read
// back from both sides of the result tree; the refusals; the side indices and the thread.
#include "BeamBeamJoint.h"
#include "ServerFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>

namespace {

using namespace usterna;
using usterna::testing::Child;
using usterna::testing::ServerTest;

void SendBeam(ISeRiBeam& B, const calc::BeamInput& V)
{
    B.put_hb(V.hb);
    B.put_bfb(V.bfb);
    B.put_twb(V.twb);
    B.put_tfb(V.tfb);
    B.put_rb(V.rb);
    B.put_fdb(V.fdb);
    B.put_Reb(V.Reb);
    B.put_Angle(V.Angle);
    B.put_ProfileType(V.ProfileType);
}

void SendLoads(ISeRiLoads& L, const calc::LoadsInput& V)
{
    L.put_Nd(V.Nd);
    L.put_Vd(V.Vd);
    L.put_Md(V.Md);
    L.put_Nk(V.Nk);
    L.put_Vk(V.Vk);
    L.put_Mk(V.Mk);
    L.put_LoadsType(V.LoadsType);
}

void SendWelds(ISeRiWelds& W, const calc::WeldsInput& V)
{
    W.put_Awf(V.Awf);
    W.put_Aww(V.Aww);
    W.put_awsu(V.awsu);
    W.put_awsl(V.awsl);
    W.put_awbfu(V.awbfu);
    W.put_awbwu(V.awbwu);
    W.put_awbfl(V.awbfl);
    W.put_awbwl(V.awbwl);
}

void SendStiffener(ISeRiStiffener& S, const calc::StiffenerInput& V)
{
    S.put_hs(V.hs);
    S.put_cs(V.cs);
}

void SendBracket(ISeRiBracket& K, const calc::BracketInput& V)
{
    K.put_BracketType(V.BracketType);
    K.put_ProfileType(V.ProfileType);
    K.put_lb(V.lb);
    K.put_hb(V.hb);
    K.put_twb(V.twb);
    K.put_bfb(V.bfb);
    K.put_tfb(V.tfb);
    K.put_rb(V.rb);
    K.put_cb(V.cb);
}

// Every member the check reads, as a client sends it.
void Send(ISeRiBeamBeam& J, const calc::BeamBeamJoint& V)
{
    J.put_Category(V.Joint.Category);
    J.put_TypeConnection(V.Joint.TypeConnection);
    J.put_AutoCalcFactors(V.Joint.AutoCalcFactors ? vcom::VARIANT_TRUE : vcom::VARIANT_FALSE);
    J.put_ElementFlangeUpperLeft(V.Sides[0].ElementFlangeUpper);
    J.put_ElementFlangeLowerLeft(V.Sides[0].ElementFlangeLower);
    J.put_ElementFlangeUpperRight(V.Sides[1].ElementFlangeUpper);
    J.put_ElementFlangeLowerRight(V.Sides[1].ElementFlangeLower);
    auto Plate = Child(J, &ISeRiBeamBeam::get_Plate);
    Plate->put_hp(V.Plate.hp);
    Plate->put_lp(V.Plate.lp);
    Plate->put_tp(V.Plate.tp);
    Plate->put_fdp(V.Plate.fdp);
    Plate->put_Rep(V.Plate.Rep);
    Plate->put_ep1(V.Plate.ep1);
    Plate->put_ep2(V.Plate.ep2);
    auto Bolts = Child(J, &ISeRiBeamBeam::get_Bolts);
    Bolts->ResetSpacingAndNumber();
    Bolts->put_d(V.Bolts.d);
    Bolts->put_d0(V.Bolts.d0);
    Bolts->put_Rmb(V.Bolts.Rmb);
    Bolts->put_Reb(V.Bolts.Reb);
    Bolts->put_AreaS(V.Bolts.AreaS);
    Bolts->put_Grade(V.Bolts.Grade);
    Bolts->put_ShearPart(V.Bolts.ShearPart);
    Bolts->put_Rows(V.Bolts.Rows);
    Bolts->put_a1(V.Bolts.a1);
    Bolts->put_w1(V.Bolts.w1);
    Bolts->put_w2(V.Bolts.w2);
    for (const double Spacing : V.Bolts.Spacings)
        Bolts->AddSpacing(Spacing);
    for (const int32_t Count : V.Bolts.BoltsInRow)
        Count == 4 ? Bolts->Add4BoltsInRow() : Count == 2 ? Bolts->Add2BoltsInRow() : vcom::S_OK;
    SendBeam(*Child(J, &ISeRiBeamBeam::get_BeamLeft).Get(), V.Sides[0].Beam);
    SendBeam(*Child(J, &ISeRiBeamBeam::get_BeamRight).Get(), V.Sides[1].Beam);
    SendLoads(*Child(J, &ISeRiBeamBeam::get_LoadsLeft).Get(), V.Sides[0].Loads);
    SendLoads(*Child(J, &ISeRiBeamBeam::get_LoadsRight).Get(), V.Sides[1].Loads);
    SendWelds(*Child(J, &ISeRiBeamBeam::get_WeldsLeft).Get(), V.Sides[0].Welds);
    SendWelds(*Child(J, &ISeRiBeamBeam::get_WeldsRight).Get(), V.Sides[1].Welds);
    SendStiffener(*Child(J, &ISeRiBeamBeam::get_StiffUpLeft).Get(), V.Sides[0].StiffUp);
    SendStiffener(*Child(J, &ISeRiBeamBeam::get_StiffLowLeft).Get(), V.Sides[0].StiffLow);
    SendStiffener(*Child(J, &ISeRiBeamBeam::get_StiffUpRight).Get(), V.Sides[1].StiffUp);
    SendStiffener(*Child(J, &ISeRiBeamBeam::get_StiffLowRight).Get(), V.Sides[1].StiffLow);
    SendBracket(*Child(J, &ISeRiBeamBeam::get_BracketUpLeft).Get(), V.Sides[0].BracketUp);
    SendBracket(*Child(J, &ISeRiBeamBeam::get_BracketLowLeft).Get(), V.Sides[0].BracketLow);
    SendBracket(*Child(J, &ISeRiBeamBeam::get_BracketUpRight).Get(), V.Sides[1].BracketUp);
    SendBracket(*Child(J, &ISeRiBeamBeam::get_BracketLowRight).Get(), V.Sides[1].BracketLow);
}

double MaxRatio(ISeRiBeamBeam& J)
{
    double Value = -1;
    Child(J, &ISeRiBeamBeam::get_ResultsPN90)->get_MaxRatio(&Value);
    return Value;
}

using BeamBeamThroughTheModule = ServerTest;

TEST_F(BeamBeamThroughTheModule, TheSymmetricJoint)
{
    auto Joint = Create<ISeRiBeamBeam>("Usterna.SeRiBeamBeam");
    Send(*Joint.Get(), usterna::testing::SymmetricBeamBeam());
    ASSERT_EQ(Joint->CalculatePN90(), vcom::S_OK) << vcom::TakeErrorText();
    // κ·2·σ⊥/fd at the flange welds of either side: 0.7·2·118.69/205.
    EXPECT_NEAR(MaxRatio(*Joint.Get()), 0.8106, 1e-4);
    auto Results = Child(*Joint.Get(), &ISeRiBeamBeam::get_ResultsPN90);
    for (int32_t Side = 1; Side <= 2; ++Side) {
        SCOPED_TRACE(Side);
        vcom::ComPtr<ISeRiResultsBoltsPN90> Bolts;
        ASSERT_EQ(Results->BoltsSide(Side, Bolts.Put()), vcom::S_OK);
        double Value = 0;
        // w = 32.5 on both bearing sides: α = 1.625, S_Rb = 1.625·20·205·20.
        Bolts->get_alpha1(&Value);
        EXPECT_DOUBLE_EQ(Value, 1.625);
        Bolts->get_alpha2(&Value);
        EXPECT_DOUBLE_EQ(Value, 1.625);
        Bolts->get_SRb1(&Value);
        EXPECT_NEAR(Value, 133250, 1e-6);
        Bolts->get_SRb2(&Value);
        EXPECT_NEAR(Value, 133250, 1e-6);
        Bolts->get_SRt(&Value);
        EXPECT_NEAR(Value, 132177.5, 1e-6);
        // M_Rjd = 132 177.5·(2·0.8·324.65 + 2·244.65).
        Bolts->get_MRjd(&Value);
        EXPECT_NEAR(Value, 133.333e6, 1e3);
        Bolts->get_ratMRjd(&Value);
        EXPECT_NEAR(Value, 0.7500, 1e-4);
        Bolts->get_ratSvd(&Value);
        EXPECT_NEAR(Value, 0.14204, 1e-5);
        int32_t Count = 0;
        Bolts->get_RowsCount(&Count);
        EXPECT_EQ(Count, 3);
        vcom::ComPtr<IResultsBoltsInRowPN90> Row;
        ASSERT_EQ(Bolts->Rows(1, Row.Put()), vcom::S_OK);
        Row->get_z(&Value);
        EXPECT_NEAR(Value, 324.65, 1e-9);
        vcom::ComPtr<ISeRiResultsPlatePN90> Plate;
        ASSERT_EQ(Results->PlateSide(Side, Plate.Put()), vcom::S_OK);
        Plate->get_Beta(&Value);
        EXPECT_NEAR(Value, 1.6059, 1e-4);
        vcom::ComPtr<ISeRiResultsWeldsPN90> Welds;
        ASSERT_EQ(Results->WeldsSide(Side, Welds.Put()), vcom::S_OK);
        Welds->get_Aw(&Value);
        EXPECT_NEAR(Value, 6166.6, 1e-9);
        Welds->get_IwY(&Value);
        EXPECT_NEAR(Value, 9144.79e4, 0.01e4);
        Welds->get_PointsCount(&Count);
        ASSERT_EQ(Count, 4);
        vcom::ComPtr<ISeRiResultsWeldsInPointPN90> Point;
        ASSERT_EQ(Welds->Points(1, Point.Put()), vcom::S_OK);
        Point->get_ratSigma_I_(&Value);
        EXPECT_NEAR(Value, 0.5790, 1e-4);
        Point->get_ratSqrtSigma(&Value);
        EXPECT_NEAR(Value, 0.8106, 1e-4);
    }
    // A second call gives the same tree, nothing accumulated.
    ASSERT_EQ(Joint->CalculatePN90(), vcom::S_OK);
    vcom::ComPtr<ISeRiResultsBoltsPN90> Right;
    ASSERT_EQ(Results->BoltsSide(2, Right.Put()), vcom::S_OK);
    double MRjd = 0;
    Right->get_MRjd(&MRjd);
    EXPECT_NEAR(MRjd, 133.333e6, 1e3);
    int32_t Rows = 0;
    Right->get_RowsCount(&Rows);
    EXPECT_EQ(Rows, 3);
}

// N = 100 kN, M = −50 kN·m on the right beam: its lower flange point takes σ_N + σ_M =
// 16.216 + 83.93 (the moment pulls the lower flange).
TEST_F(BeamBeamThroughTheModule, TheBendingStressOfTheRightSideTakesTheSideOfThePoint)
{
    auto Joint = Create<ISeRiBeamBeam>("Usterna.SeRiBeamBeam");
    calc::BeamBeamJoint J = usterna::testing::SymmetricBeamBeam();
    J.Sides[1].Loads.Nd = 100e3;
    J.Sides[1].Loads.Md = -50e6;
    Send(*Joint.Get(), J);
    ASSERT_EQ(Joint->CalculatePN90(), vcom::S_OK) << vcom::TakeErrorText();
    vcom::ComPtr<ISeRiResultsWeldsPN90> Welds;
    ASSERT_EQ(Child(*Joint.Get(), &ISeRiBeamBeam::get_ResultsPN90)->WeldsSide(2, Welds.Put()), vcom::S_OK);
    vcom::ComPtr<ISeRiResultsWeldsInPointPN90> Point;
    ASSERT_EQ(Welds->Points(4, Point.Put()), vcom::S_OK);
    int32_t Position = -1;
    Point->get_Position(&Position);
    ASSERT_EQ(Position, POINT_BEAM_FLANGE_LOWER);
    double Sigma = 0;
    Point->get_Sigma(&Sigma);
    EXPECT_NEAR(Sigma, 100.14, 0.01);
}

// Each row spoils the symmetric joint in one way: refused with a text naming the side and the
// member, the whole tree reset, the inputs as they were sent.
TEST_F(BeamBeamThroughTheModule, RefusalsResetTheTreeAndNameTheSide)
{
    using J = calc::BeamBeamJoint;
    const struct
    {
        const char* Text; // the error text begins with it
        std::function<void(J&)> Spoil;
    } Cases[] = {
        {"CalculatePN90: Bolts.Rows = 0 (at least 1 row)", [](J& j) { j.Bolts.Rows = 0; }},
        // A row of three bolts cannot be sent (the plain-struct tests refuse one); a row
        // without its bolts can.
        {"CalculatePN90: Bolts.Rows = 3 (bolts are given for 2 rows)", [](J& j) { j.Bolts.BoltsInRow = {2, 2}; }},
        {"CalculatePN90: right side: BeamRight.hb = 0 (must be above 0)", [](J& j) { j.Sides[1].Beam.hb = 0; }},
        {"CalculatePN90: left side: LoadsLeft.LoadsType = 7 (not one of the allowed values)",
         [](J& j) { j.Sides[0].Loads.LoadsType = static_cast<SERI_LOADS_TYPE>(7); }},
        {"CalculatePN90: left side: BracketUpLeft.lb = 0 (must be above 0)",
         [](J& j) {
             calc::BeamBeamSide& S = j.Sides[0];
             S.ElementFlangeUpper = ELEMENT_BRACKET;
             S.BracketUp = {0, 150, 7.1, 150, 10.7, 15, 10.7, 0, 0, 215, 0, 0, BRACKET_CUT_PROFILE, PROFILE_ROLLED};
             S.Welds.awbfu = S.Welds.awbwu = 5;
         }},
        {"CalculatePN90: Category = 9 (not one of the allowed values)",
         [](J& j) { j.Joint.Category = static_cast<SERI_CATEGORY_CONNECTION>(9); }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        auto Joint = Create<ISeRiBeamBeam>("Usterna.SeRiBeamBeam");
        Send(*Joint.Get(), usterna::testing::SymmetricBeamBeam());
        ASSERT_EQ(Joint->CalculatePN90(), vcom::S_OK) << vcom::TakeErrorText();
        ASSERT_GT(MaxRatio(*Joint.Get()), 0);
        J Spoilt = usterna::testing::SymmetricBeamBeam();
        Case.Spoil(Spoilt);
        Send(*Joint.Get(), Spoilt);
        EXPECT_EQ(Joint->CalculatePN90(), vcom::E_INVALIDARG);
        const std::string Text = vcom::TakeErrorText();
        EXPECT_EQ(Text.rfind(Case.Text, 0), 0u) << Text;
        EXPECT_DOUBLE_EQ(MaxRatio(*Joint.Get()), 0);
        auto Results = Child(*Joint.Get(), &ISeRiBeamBeam::get_ResultsPN90);
        for (int32_t Side = 1; Side <= 2; ++Side) {
            vcom::ComPtr<ISeRiResultsBoltsPN90> Bolts;
            ASSERT_EQ(Results->BoltsSide(Side, Bolts.Put()), vcom::S_OK);
            int32_t Count = -1;
            Bolts->get_RowsCount(&Count);
            EXPECT_EQ(Count, 0);
            double SRt = -1;
            Bolts->get_SRt(&SRt);
            EXPECT_DOUBLE_EQ(SRt, 0);
            vcom::ComPtr<ISeRiResultsWeldsPN90> Welds;
            ASSERT_EQ(Results->WeldsSide(Side, Welds.Put()), vcom::S_OK);
            Count = -1;
            Welds->get_PointsCount(&Count);
            EXPECT_EQ(Count, 0);
        }
    }
}

TEST_F(BeamBeamThroughTheModule, SideIndicesAndTheThread)
{
    auto Joint = Create<ISeRiBeamBeam>("Usterna.SeRiBeamBeam");
    // Nothing sent: no bolt rows, refused by name.
    EXPECT_EQ(Joint->CalculatePN90(), vcom::E_INVALIDARG);
    EXPECT_EQ(vcom::TakeErrorText().rfind("CalculatePN90: Bolts.Rows = 0", 0), 0u);
    auto Results = Child(*Joint.Get(), &ISeRiBeamBeam::get_ResultsPN90);
    double Kept = 0;
    for (const int32_t Index : {0, 3}) {
        ISeRiResultsBoltsPN90* Bolts = reinterpret_cast<ISeRiResultsBoltsPN90*>(&Kept);
        EXPECT_EQ(Results->BoltsSide(Index, &Bolts), vcom::E_INVALIDARG);
        EXPECT_EQ(Bolts, nullptr);
    }
    vcom::HRESULT Hr = vcom::S_OK;
    std::thread([&] { Hr = Joint->CalculatePN90(); }).join();
    EXPECT_EQ(Hr, vcom::RPC_E_WRONG_THREAD);
}

} // namespace

// CalculatePN90 of "Usterna.SeRiQuorlin" through the real module, as a client calls it: the
// hand-worked joint of HandJoint.h set property by property, its numbers read back from the
// result tree, and a refusal.
#include "ServerFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace usterna;
using usterna::testing::Child;
using usterna::testing::ServerTest;

class CalculateThroughTheModule : public ServerTest
{
protected:
    // The hand joint.
    void SetUpJoint(ISeRiQuorlin& J)
    {
        J.put_TypeConnection(BOLTED_CONNECTION);
        J.put_Category(D_CATEGORY);
        J.put_ColumnPosition(COLUMN_FLANGE);
        J.put_StiffColWebBeamFlangeUpExist(vcom::VARIANT_TRUE);
        J.put_StiffColWebBeamFlangeLowExist(vcom::VARIANT_TRUE);
        auto Beam = Child(J, &ISeRiQuorlin::get_Beam);
        Beam->put_hb(300);
        Beam->put_bfb(150);
        Beam->put_twb(7.1);
        Beam->put_tfb(10.7);
        Beam->put_rb(15);
        Beam->put_fdb(215);
        Beam->put_Reb(235);
        auto Column = Child(J, &ISeRiQuorlin::get_Column);
        Column->put_hc(300);
        Column->put_bfc(300);
        Column->put_twc(11);
        Column->put_tfc(19);
        Column->put_rc(27);
        Column->put_fdc(205);
        Column->put_Rec(225);
        auto Plate = Child(J, &ISeRiQuorlin::get_Plate);
        Plate->put_hp(390);
        Plate->put_lp(135);
        Plate->put_tp(20);
        Plate->put_fdp(205);
        Plate->put_Rep(225);
        Plate->put_ep1(70);
        Plate->put_ep2(20);
        auto Bolts = Child(J, &ISeRiQuorlin::get_Bolts);
        Bolts->put_d(20);
        Bolts->put_d0(22);
        Bolts->put_Rmb(830);
        Bolts->put_Reb(660);
        Bolts->put_AreaS(245);
        Bolts->put_Grade(GRADE_8_8);
        Bolts->put_ShearPart(PART_UNTHREADED);
        Bolts->put_Rows(3);
        Bolts->put_a1(40);
        Bolts->put_w1(70);
        Bolts->AddSpacing(80);
        Bolts->AddSpacing(180);
        for (int I = 0; I < 3; ++I)
            Bolts->Add2BoltsInRow();
        auto Welds = Child(J, &ISeRiQuorlin::get_Welds);
        Welds->put_Awf(7);
        Welds->put_Aww(5);
        Child(J, &ISeRiQuorlin::get_Factors)->put_CalcAutomatic(vcom::VARIANT_TRUE);
        auto Loads = Child(J, &ISeRiQuorlin::get_Loads);
        Loads->put_LoadsType(LOADS_STATIC);
        Loads->put_Md(100e6);
        Loads->put_Vd(100e3);
    }
};

TEST_F(CalculateThroughTheModule, TheHandJoint)
{
    auto Joint = Create<ISeRiQuorlin>("Usterna.SeRiQuorlin");
    SetUpJoint(*Joint.Get());
    ASSERT_EQ(Joint->CalculatePN90(), vcom::S_OK) << vcom::TakeErrorText();
    auto Results = Child(*Joint.Get(), &ISeRiQuorlin::get_ResultsPN90);
    double Max = 0;
    Results->get_MaxRatio(&Max);
    // κ·2·σ⊥/fd at the flange welds: 0.7·2·118.69/205.
    EXPECT_NEAR(Max, 0.8106, 1e-4);

    auto Bolts = Child(*Results.Get(), &ISeRiResultsPN90::get_Bolts);
    double Value = 0;
    Bolts->get_MRjd(&Value);
    EXPECT_NEAR(Value, 133.333e6, 1e3); // 132 177.5·(2·0.8·324.65 + 2·244.65)
    Bolts->get_StMd(&Value);
    EXPECT_NEAR(Value, 99133.6, 0.1);
    int32_t Count = 0;
    Bolts->get_RowsCount(&Count);
    ASSERT_EQ(Count, 3);
    vcom::ComPtr<IResultsBoltsInRowPN90> Row;
    ASSERT_EQ(Bolts->Rows(1, Row.Put()), vcom::S_OK);
    Row->get_z(&Value);
    EXPECT_NEAR(Value, 324.65, 1e-9);
    int16_t m = 0;
    Row->get_m(&m);
    EXPECT_EQ(m, 2);

    auto Plate = Child(*Results.Get(), &ISeRiResultsPN90::get_Plate);
    Plate->get_Beta(&Value);
    EXPECT_NEAR(Value, 1.6059, 1e-4);
    auto Welds = Child(*Results.Get(), &ISeRiResultsPN90::get_Welds);
    Welds->get_IwY(&Value);
    EXPECT_NEAR(Value, 9144.79e4, 0.01e4);
    Welds->get_PointsCount(&Count);
    ASSERT_EQ(Count, 4);
    vcom::ComPtr<ISeRiResultsWeldsInPointPN90> Point;
    ASSERT_EQ(Welds->Points(4, Point.Put()), vcom::S_OK);
    int32_t Position = -1;
    Point->get_Position(&Position);
    EXPECT_EQ(Position, POINT_BEAM_FLANGE_LOWER);
    Point->get_SigmaM(&Value);
    EXPECT_NEAR(Value, -167.85, 0.01); // 100e6·(−153.5)/9144.79e4
    auto Section = Child(*Results.Get(), &ISeRiResultsPN90::get_Section);
    Section->get_A(&Value);
    EXPECT_NEAR(Value, 5382.5, 0.1);
}

TEST_F(CalculateThroughTheModule, ARefusalNamesTheInputAndClearsTheTree)
{
    auto Joint = Create<ISeRiQuorlin>("Usterna.SeRiQuorlin");
    SetUpJoint(*Joint.Get());
    ASSERT_EQ(Joint->CalculatePN90(), vcom::S_OK) << vcom::TakeErrorText();
    auto Bolts = Child(*Joint.Get(), &ISeRiQuorlin::get_Bolts);
    Bolts->put_Rows(0);
    EXPECT_EQ(Joint->CalculatePN90(), vcom::E_INVALIDARG);
    const std::string Text = vcom::TakeErrorText();
    EXPECT_EQ(Text.rfind("CalculatePN90: Bolts.Rows = 0 (at least 1 row)", 0), 0u) << Text;
    auto Results = Child(*Joint.Get(), &ISeRiQuorlin::get_ResultsPN90);
    double Max = -1;
    Results->get_MaxRatio(&Max);
    EXPECT_DOUBLE_EQ(Max, 0);
    int32_t Rows = -1;
    Child(*Results.Get(), &ISeRiResultsPN90::get_Bolts)->get_RowsCount(&Rows);
    EXPECT_EQ(Rows, 0);
    Bolts->get_Rows(&Rows);
    EXPECT_EQ(Rows, 0);
}

// The EN components of the hand joint welded to the unstiffened flange of its HEB 300, all
// S235 (f_y 235, f_u 360), the IPE 300 of 5381 mm² (the plain-struct tests work the numbers).
TEST_F(CalculateThroughTheModule, TheEnComponentsOfAWeldedJoint)
{
    auto Joint = Create<ISeRiQuorlin>("Usterna.SeRiQuorlin");
    SetUpJoint(*Joint.Get());
    Joint->put_TypeConnection(WELDED_CONNECTION);
    Joint->put_StiffColWebBeamFlangeUpExist(vcom::VARIANT_FALSE);
    Joint->put_StiffColWebBeamFlangeLowExist(vcom::VARIANT_FALSE);
    auto Beam = Child(*Joint.Get(), &ISeRiQuorlin::get_Beam);
    Beam->put_fyb(235);
    Beam->put_fub(360);
    Beam->put_Ab(5381);
    auto Column = Child(*Joint.Get(), &ISeRiQuorlin::get_Column);
    Column->put_fyc(235);
    Column->put_fuc(360);
    auto Results = Child(*Joint.Get(), &ISeRiQuorlin::get_ResultsEC3);
    auto Components = Child(*Results.Get(), &ISeRiResultsQuorlinEC3::get_Components);
    VARIANT_BOOL Complete = -1;
    Components->get_Complete(&Complete);
    EXPECT_EQ(Complete, 0); // nothing calculated yet
    ASSERT_EQ(Joint->CalculateEC3(), vcom::S_OK) << vcom::TakeErrorText();
    Components->get_Complete(&Complete);
    EXPECT_EQ(Complete, vcom::VARIANT_TRUE);
    int32_t Value = -1;
    Components->get_Missing(&Value);
    EXPECT_EQ(Value, 0);
    Components->get_BeamClass(&Value);
    EXPECT_EQ(Value, 1);
    double Number = 0;
    Components->get_MjRd(&Number);
    EXPECT_NEAR(Number, 109.12e6, 0.01e6);
    Components->get_SjIni(&Number);
    EXPECT_NEAR(Number, 47771e6, 1e6);
    Components->get_FcwcRd(&Number);
    EXPECT_NEAR(Number, 554.5e3, 0.1e3);
    auto Panel = Child(*Results.Get(), &ISeRiResultsQuorlinEC3::get_ShearPanelColumn);
    Panel->get_VwpRd(&Number);
    EXPECT_NEAR(Number, 579.1e3, 0.1e3);
    Results->get_MaxRatio(&Number);
    EXPECT_NEAR(Number, 0.9164, 1e-4); // M_j,Rd's ratio

    // A refusal of the components' own inputs resets them with the rest.
    Beam->put_Ab(0);
    EXPECT_EQ(Joint->CalculateEC3(), vcom::E_INVALIDARG);
    EXPECT_NE(vcom::TakeErrorText().find("Beam.Ab = 0"), std::string::npos);
    Components->get_MjRd(&Number);
    EXPECT_DOUBLE_EQ(Number, 0);
    Panel->get_Avc(&Number);
    EXPECT_DOUBLE_EQ(Number, 0);
}

} // namespace

// The section properties of the bar welds and the joint's result records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BarFilletWelds.h"
#include "ResultsPekoral.h"
#include "Stream.h"

TEST(BarFilletWeldsTest, SectionPropertiesWithAndWithoutTheCrossWeld)
{
    TBarFilletWeldsPN90 W;
    EXPECT_FALSE(W.IsSingle);
    EXPECT_FALSE(W.HasCrossWeld);
    W.Length = 80; // the connected leg of L80x80x10
    W.Throat = 5;
    // Hand-computed, l1 150, l2 100, a 5, l 80:
    // A = 250*5 = 1250; u_c = (5*150^2/2 + 5*100^2/2)/1250 = 65;
    // v_c = (150*5*82.5 - 100*25/2)/1250 = 48.5;
    // I_Y = 125*150/12 + 34^2*750 + 125*100/12 + 51^2*500 = 2 170 104.17;
    // I_Z = 150^3*5/12 + 10^2*750 + 100^3*5/12 + 15^2*500 = 2 010 416.67.
    EXPECT_NEAR(W.WeldArea(), 1250, 1e-9);
    EXPECT_NEAR(W.WeldCentroidY(), 65, 1e-9);
    EXPECT_NEAR(W.WeldCentroidZ(), 48.5, 1e-9);
    EXPECT_NEAR(W.WeldInertiaY(), 2170104.1667, 1e-3);
    EXPECT_NEAR(W.WeldInertiaZ(), 2010416.6667, 1e-3);

    // With a cross weld of b_pm 5: A = 1250 + 400 = 1650; u_c = (81250 - 1000)/1650;
    // v_c = (61875 - 1250 + 16000)/1650.
    W.HasCrossWeld = true;
    W.CrossThroat = 5;
    EXPECT_NEAR(W.WeldArea(), 1650, 1e-9);
    EXPECT_NEAR(W.WeldCentroidY(), 48.636, 1e-3);
    EXPECT_NEAR(W.WeldCentroidZ(), 46.439, 1e-3);

    // The modulus stays the inherited one of the cross-weld line, a*l^2/6, whatever l1 and l2.
    W.L1 = 400;
    EXPECT_NEAR(W.WeldModulus(), 5 * 80 * 80 / 6.0, 1e-9);
}

TEST(BarFilletWeldsTest, OwnFieldsFollowTheFilletWeldInBothLayouts)
{
    TBarFilletWeldsEC3 W;
    W.L1 = 170;
    W.L2 = 90;
    W.HasCrossWeld = true;
    W.CrossThroat = 4;
    for (bool Transfer : {false, true})
    {
        TMemoryStream Out;
        Transfer ? W.WriteTo(Out) : W.Archive(1, Out);
        TFilletWeldsEC3 Plain;
        TMemoryStream PlainOut;
        Transfer ? Plain.WriteTo(PlainOut) : Plain.Archive(1, PlainOut);
        ASSERT_EQ(Out.Size(), PlainOut.Size() + 8 + 8 + 1 + 8);

        TBarFilletWeldsEC3 Back;
        TMemoryStream In(Out.Bytes());
        Transfer ? Back.ReadFrom(In) : Back.Archive(0, In);
        EXPECT_EQ(In.Remaining(), 0u);
        EXPECT_EQ(Back.L1, 170);
        EXPECT_EQ(Back.L2, 90);
        EXPECT_TRUE(Back.HasCrossWeld);
        EXPECT_EQ(Back.CrossThroat, 4);
    }
}

TEST(ResultsPekoralTest, ClearGivesAFreshRecordInBothCodes)
{
    TResultsPekoralPN90 PN;
    PN.AddRatio(0.5);
    PN.Nd = PN.Nk = PN.NdSin = PN.NdCos = PN.NkSin = PN.NkCos = 1;
    PN.BoltsBar().S = 3;
    PN.BoltsBar().AddEndDistanceA1(1, "a{1{1}}", 35);
    PN.WeldsBar().Ratio = 0.2;
    PN.BlockTearing().Ratio = 0.3;
    PN.BoltsPlate().m = 2;
    PN.NetTension().Ratio = 0.4;
    PN.NetSection().RatioTau = 0.5;
    PN.WeldsPlate1().Chi = 0.7;
    PN.WeldsPlate2().Nu = 0.1;
    PN.ResultsBar() = {100, 200, 300, 400, 0.6, 2};
    EXPECT_FALSE(PN == TResultsPekoralPN90());
    PN.Clear();
    EXPECT_TRUE(PN == TResultsPekoralPN90());
    EXPECT_TRUE(PN.Ratios.empty());
    EXPECT_EQ(PN.ResultsBar(), TResultsBarPN90{});
    EXPECT_EQ(PN.BoltsBar().m, 1); // a cleared bolt record has one shear plane

    TResultsPekoralEC3 EN;
    EN.AddRatio(0.9);
    EN.NdCos = 5;
    EN.BoltsBar().RatioX = 0.4;
    EN.BlockTearing().Ratio = 0.3;
    EN.NetTension().N_u_Rd = 1000;
    EN.NetSection().RatioNet = 0.2;
    EN.WeldsPlate2().Beta_w = 0.8;
    EXPECT_FALSE(EN == TResultsPekoralEC3());
    EN.Clear();
    EXPECT_TRUE(EN == TResultsPekoralEC3());
}

TEST(ResultsPekoralTest, MaxRatioNeverPassesWhatWasNotComputed)
{
    TResultsPekoralPN90 R;
    EXPECT_EQ(R.MaxRatio(), std::numeric_limits<double>::infinity()); // nothing checked
    R.AddRatio(0.4);
    R.AddRatio(0.8);
    EXPECT_EQ(R.MaxRatio(), 0.8);
    R.AddRatio(-0.1);
    EXPECT_EQ(R.MaxRatio(), std::numeric_limits<double>::infinity());
    R.Clear();
    R.AddRatio(std::nan(""));
    EXPECT_EQ(R.MaxRatio(), std::numeric_limits<double>::infinity());
}
